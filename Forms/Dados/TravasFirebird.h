#pragma once
// The lock folder of the Firebird engine that opens a database in-process. The engine's default,
// /tmp/firebird, is one folder for the whole computer: it belongs to the account that used the
// engine first, or to the firebird group of the server package, and every other account is then
// refused. Each installation keeps a folder of its own instead, made by and for its user, and
// every process that opens its database (the program, Instalora, the setup) points the engine
// at it through FIREBIRD_LOCK.

#include <QString>

namespace TravasFirebird {

// "{installation folder}/.travas".
QString pasta(const QString &instalacao);

// Makes the folder (owner only) when it is missing and sets FIREBIRD_LOCK to it. The engine reads
// the variable once, at the first database the process opens: call this before that. False, with
// the reason in `erro`, when the folder cannot be made or written by this user; the variable is
// set all the same, so that the engine's own error names this folder.
bool define(const QString &instalacao, QString *erro = nullptr);

} // namespace TravasFirebird
