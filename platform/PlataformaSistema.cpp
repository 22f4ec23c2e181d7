/*
 * Implements Plataforma through Qt and Unix command-line tools. File operations, shortcuts, the
 * process list, toggle keys and dialogs go straight to helper namespaces. Web pages, documents,
 * programs and the calculator are started detached, without waiting. The database methods rely on
 * FirebirdSistema and locate the installation afresh on each call. iniciaServicoBanco starts the
 * service only when servidorBancoAtivo finds no system-run guardian or server. ping and
 * executaScriptOculto run a tool and wait for it, up to a time limit.
 */
#include "PlataformaSistema.h"

#include "ArquivosSistema.h"
#include "AtalhoDesktop.h"
#include "DialogosArquivo.h"
#include "FirebirdSistema.h"
#include "Mensagens.h"
#include "ProcessosSistema.h"
#include "TeclasAlternadas.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// Refuses invalid or empty URLs. In a GUI application QDesktopServices opens the URL; otherwise,
// including when there is no application object, xdg-open is started detached, and the result only
// says it started.
bool abre(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty()) return false;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return QDesktopServices::openUrl(url);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

// A web browser to open pages with: $BROWSER, Debian's x-www-browser alternative, one of the
// usual browsers on PATH, or the desktop's handler of web addresses.
bool navegadorInstalado()
{
    // Any non-blank BROWSER value is enough; its contents are not checked.
    if (!qEnvironmentVariable("BROWSER").trimmed().isEmpty()) return true;
    for (const char *b : {"x-www-browser", "firefox", "firefox-esr", "chromium", "chromium-browser", "google-chrome",
                          "google-chrome-stable", "epiphany-browser", "epiphany", "konqueror", "falkon", "midori",
                          "brave-browser", "microsoft-edge", "opera", "vivaldi"})
        if (!QStandardPaths::findExecutable(QLatin1String(b)).isEmpty()) return true;
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty()) return false;
    QProcess p;
    p.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")});
    // xdg-mime gets three seconds; on timeout it is killed and reaped, and no browser is assumed.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    // Any printed handler name counts as a browser.
    return !p.readAllStandardOutput().trimmed().isEmpty();
}

QString localizaPing()
{
    const QString noPath = QStandardPaths::findExecutable(QStringLiteral("ping"));
    if (!noPath.isEmpty()) return noPath;
    // Retries the usual bin and sbin folders for a PATH that lacks them.
    return QStandardPaths::findExecutable(QStringLiteral("ping"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                                                  QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

} // namespace

bool PlataformaSistema::abreEndereco(const QString &url)
{
    // Tells the user which address could not be opened, rather than failing silently.
    if (!navegadorInstalado()) {
        informacao(QStringLiteral("Não há navegador de internet instalado neste computador para abrir a página:\r%1\r\r"
                                  "Abra esse endereço em outro computador, ou instale um navegador.")
                       .arg(url.trimmed()));
        return false;
    }
    return abre(QUrl::fromUserInput(url.trimmed()));
}

bool PlataformaSistema::abreDocumento(const QString &caminho)
{
    const QFileInfo fi(Arquivos::caminhoLocal(caminho));
    // A missing file gives false without starting anything.
    return fi.exists() && abre(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

bool PlataformaSistema::iniciaPrograma(const QString &programa, const QStringList &argumentos, const QString &pastaTrabalho)
{
    const QString executavel = Processos::localizaExecutavel(programa);
    if (executavel.isEmpty()) return false;
    // The default below applies only when no folder is given and the converted program path has a
    // separator. So "Sistema\app" runs in its executable's folder, while a bare "app" keeps the
    // caller's folder.
    QString pasta = Arquivos::caminhoLocal(pastaTrabalho);
    // The system's programs find their data relative to the folder they run in.
    if (pasta.isEmpty() && Arquivos::caminhoLocal(programa).contains(QLatin1Char('/')))
        pasta = QFileInfo(executavel).path();
    return QProcess::startDetached(executavel, argumentos, pasta);
}

bool PlataformaSistema::copiaArquivo(const QString &origem, const QString &destino, SeExistir seExistir)
{
    return Arquivos::copia(origem, destino, seExistir);
}

bool PlataformaSistema::copiaPasta(const QString &origem, const QString &destino, SeExistir seExistir)
{
    return Arquivos::copiaPasta(origem, destino, seExistir);
}

bool PlataformaSistema::moveArquivo(const QString &origem, const QString &destino)
{
    return Arquivos::move(origem, destino);
}

bool PlataformaSistema::renomeia(const QString &origem, const QString &destino)
{
    return Arquivos::renomeia(origem, destino);
}

bool PlataformaSistema::apagaArquivo(const QString &caminho)
{
    return Arquivos::apaga(caminho);
}

QString PlataformaSistema::pastaDesktop()
{
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return pasta.isEmpty() ? QDir::homePath() + QStringLiteral("/Desktop") : pasta;
}

bool PlataformaSistema::criaAtalho(const QString &nome, const QString &programa, const QString &pastaTrabalho,
                                   const QString &descricao)
{
    QString alvo = Processos::localizaExecutavel(programa);
    // A program that localizaExecutavel cannot resolve still gets a shortcut to its absolute path.
    if (alvo.isEmpty()) alvo = QFileInfo(Arquivos::caminhoLocal(programa)).absoluteFilePath();
    QString pasta = Arquivos::caminhoLocal(pastaTrabalho);
    // The default working folder is the target's own folder.
    if (pasta.isEmpty()) pasta = QFileInfo(alvo).path();
    return Atalhos::cria(pastaDesktop(), nome, alvo, pasta, descricao);
}

QStringList PlataformaSistema::processos()
{
    return Processos::lista();
}

bool PlataformaSistema::servidorBancoAtivo()
{
    // Each check locates the installation again; with none, the server counts as off without
    // looking at processes.
    const std::optional<InstalacaoFirebird> i = Firebird::localiza();
    if (!i) return false;
    return Processos::servidorDoSistema({i->guardiao, i->servidor});
}

bool PlataformaSistema::iniciaServicoBanco()
{
    // A server that is already running counts as success, and nothing is started.
    if (servidorBancoAtivo()) return true;
    // Locates again; with no installation, comandosPartida still tries the default service name
    // and /usr/sbin/fbguard.
    return Firebird::iniciaServico(Firebird::comandosPartida(Firebird::localiza()));
}

std::optional<InstalacaoFirebird> PlataformaSistema::instalacaoFirebird()
{
    std::optional<InstalacaoFirebird> instalacao = Firebird::localiza();
    // localiza only sets the folder name as the version; versao replaces it, and may run fb_config
    // for up to three seconds.
    if (instalacao) instalacao->versao = Firebird::versao(*instalacao);
    return instalacao;
}

ResultadoPing PlataformaSistema::ping(const QString &host, int tempoLimiteMs)
{
    ResultadoPing r;
    const QString alvo = host.trimmed();
    static const QRegularExpression branco(QStringLiteral("\\s"));
    // Refuses empty hosts, hosts beginning with '-' and hosts containing white space before
    // anything runs, so the host can neither be read as an option nor split into words.
    if (alvo.isEmpty() || alvo.startsWith(QLatin1Char('-')) || alvo.contains(branco)) {
        r.saida = QStringLiteral("Nome ou IP inválido: \"") + host + QLatin1Char('"');
        return r;
    }
    const QString programa = localizaPing();
    if (programa.isEmpty()) {
        r.saida = QStringLiteral("O programa \"ping\" não está instalado neste computador.");
        return r;
    }
    const int limite = qMax(1, tempoLimiteMs);
    // Whole seconds when exact, otherwise three decimals: 2000 gives "2" and 1500 gives "1.500".
    const QString segundos = limite % 1000 == 0 ? QString::number(limite / 1000) : QString::number(limite / 1000.0, 'f', 3);
    // Extra time for the name lookup; past that the tool is killed.
    const Processos::Execucao e = Processos::executa(
        programa, {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), segundos, alvo},
        limite + 3000);
    // Answered only when ping ended by itself with code 0.
    r.respondeu = e.terminou && e.codigo == 0;
    r.saida = e.saida;
    // A tool that failed to start or was cut gets an explanation added before or after its output.
    if (!e.iniciou) r.saida = QStringLiteral("Não foi possível executar o ping: ") + e.saida;
    else if (!e.terminou) r.saida += QStringLiteral("\nO ping não terminou no tempo limite.");
    return r;
}

int PlataformaSistema::executaScriptOculto(const QString &conteudo, int tempoLimiteMs)
{
    // QTemporaryFile replaces XXXXXX with a unique suffix and deletes the file when script is
    // destroyed, after the run.
    QTemporaryFile script(QDir::tempPath() + QStringLiteral("/prontanota-XXXXXX.sh"));
    // Any failure to create, write or flush the file gives -1 without running anything.
    if (!script.open() || script.write(conteudo.toUtf8()) < 0 || !script.flush()) return -1;
    // Closed before the run so the shell reads the complete contents; closing does not delete the
    // file.
    script.close();
    const Processos::Execucao e = Processos::executa(QStringLiteral("/bin/sh"), {script.fileName()}, tempoLimiteMs);
    // A run that did not finish within the limit gives -1.
    return e.terminou ? e.codigo : -1;
}

QString PlataformaSistema::nomeComputador()
{
    return QSysInfo::machineHostName();
}

QString PlataformaSistema::enderecoIPv4()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto f = i.flags();
        // Skips interfaces that are down, not running, or loopback.
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning)
            || f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback()) return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

bool PlataformaSistema::abreCalculadora()
{
    // The first calculator found on PATH, in this list's order, is started; the result only says
    // whether it started.
    for (const char *nome : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString programa = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!programa.isEmpty()) return QProcess::startDetached(programa, {});
    }
    return false;
}

bool PlataformaSistema::teclaAlternada(int codigoVirtual)
{
    return Teclas::alternada(codigoVirtual);
}

QString PlataformaSistema::escolheArquivoAbrir(const QString &titulo, const QString &pasta, const QString &filtro)
{
    return Dialogos::abrir(titulo, pasta, filtro);
}

QString PlataformaSistema::escolheArquivoSalvar(const QString &titulo, const QString &pasta, const QString &filtro,
                                                const QString &sufixoPadrao)
{
    return Dialogos::salvar(titulo, pasta, filtro, sufixoPadrao);
}

QString PlataformaSistema::escolhePasta(const QString &titulo, const QString &pasta)
{
    return Dialogos::pasta(titulo, pasta);
}
