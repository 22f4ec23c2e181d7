#pragma once
// Layout.ini beside the running program: per-window choices of the list windows.

#include <QString>

namespace LayoutIni {
QString arquivo();
void definePasta(const QString &pasta); // tests; default: the installation folder (Caminhos::pastaInstalacao)
// "ExibeTodosAbrir" of a window's section ("CIDADES", "CADASTROS", ...).
void escreveExibeTodosAbrir(const QString &secao, bool exibe);
bool leExibeTodosAbrir(const QString &secao, bool padrao);
} // namespace LayoutIni
