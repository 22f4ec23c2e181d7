#pragma once
// Whether this account may write where an installation keeps its files: the setup, the login's
// connection diagnosis and the connection panel's reinstall name a folder of another account as
// a permission problem instead of a broken installation.

#include <QString>
#include <QStringList>

namespace AcessoPastas {

// The first of `caminhos` this account cannot write: an existing folder or file that is not
// writable, or, for a path that does not exist yet, its nearest existing folder when that one
// is not. Empty when every one can be written.
QString semPermissao(const QStringList &caminhos);

// " - Sem permissão na pasta {folder}: ..." (or "no arquivo" for a file), naming this account
// and the owner.
QString mensagem(const QString &caminho);

} // namespace AcessoPastas
