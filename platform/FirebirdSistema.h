#pragma once
// The Firebird server of this computer: where it is installed, its version, starting it.

#include "Plataforma.h"


namespace Firebird {

// The installation under `raiz`: the newest of /usr/lib/<multiarch>/firebird/<version>,
// /usr/lib/firebird/<version> and /opt/firebird holding the engine (firebird.conf, the engine
// plugin or the guardian). The version is the folder's name when it looks like one; empty
// otherwise (see `versao`).
std::optional<InstalacaoFirebird> localiza(const QString &raiz = QStringLiteral("/"));

// The version of an installation: `fb_config --version`, else the file name of the client
// library (libfbclient.so.3.0.11), else the folder's name.
QString versao(const InstalacaoFirebird &instalacao);
// From the client library in the installation's lib folder, following its links; empty when
// there is none.
QString versaoPelaBiblioteca(const QString &pastaInstalacao);
// The leading version number of a text: "3.0.11.33637-0.amd64" gives "3.0.11.33637".
QString versaoDoTexto(const QString &texto);

struct Comando {
    QString programa;
    QStringList argumentos;
};

// The ways to start the server, in order: `systemctl start`, `service ... start`, the guardian
// itself; each only when present.
QList<Comando> comandosPartida(const std::optional<InstalacaoFirebird> &instalacao);

// Runs `comandos` one after the other in a process of its own and returns at once: each is cut
// after `limiteMs`, and the first that ends well ends the chain. False when there is none or the
// process could not be started.
bool iniciaServico(const QList<Comando> &comandos, int limiteMs = 10000);

} // namespace Firebird
