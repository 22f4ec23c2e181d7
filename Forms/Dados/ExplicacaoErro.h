#pragma once
// What a database error means to the shop, in Portuguese: its cause and what to do. The
// engine's own text follows as a detail.

#include <QList>
#include <QString>

namespace ExplicacaoErro {

// The explanation of the error with these Firebird codes, the operating system's error number
// (0 when none) and the engine's text (where the file name is read from); empty when the error
// has no explanation of its own.
QString para(const QList<qint64> &codigos, int erroSistema, const QString &textoBanco);

} // namespace ExplicacaoErro
