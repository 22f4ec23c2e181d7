#pragma once
// The system's fixed Windows folders ("C:\Brelo\...") live, on other systems, under a base
// folder: $PRONTANOTA_BASE, or ~/Brelo when it is not set.

#include <QString>

namespace Caminhos {
QString base();
// The installation this process works on, where its database, settings override (Registro.ini),
// Layout.ini and Firebird lock folder live: $PRONTANOTA_INSTALACAO when set; else the folder of
// the running executable when it holds a Dados folder (the programs inside their installation, as
// `make run` and Windows have them); else the working folder (the package's programs, started
// in the installation by its starter, Instalora or the main program).
QString pastaInstalacao();
// The system's program `nome` ("prontanota", "Instalora") beside the running one when the running
// one lives outside any installation (the package's programs, kept together); empty otherwise,
// and the caller starts the one of the installation's folder.
QString programaDoPacote(const QString &nome);
// "C:\Brelo\Prontanota\Dados\BD.FDB" -> "{base}/Prontanota/Dados/BD.FDB"; other texts unchanged.
// On Windows the path is returned as it is.
QString deWindows(const QString &caminho);
// The folder of a path ending with the system separator, as the registry values keep them.
QString comSeparador(const QString &pasta);
} // namespace Caminhos
