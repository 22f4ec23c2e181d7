/*
 * Finds the Firebird server installed under a root folder, works out its version and starts it.
 * localiza searches version-named folders under usr/lib, multiarch parents first and newest
 * version first, then opt/firebird. It returns the first folder that holds engine files, along
 * with its guardian and server executables. versao checks fb_config's output, then the client
 * library's file name, against the folder's version, and falls back to the folder name.
 * comandosPartida builds the start commands for that installation, and iniciaServico chains them
 * in one detached shell.
 */
#include "FirebirdSistema.h"

#include "ProcessosSistema.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace {

// True when the folder looks like an engine installation: it has a firebird.conf, a bin/fbguard,
// or any libEngine*.so file in its plugins subfolder.
bool temMotor(const QDir &pasta)
{
    if (pasta.exists(QStringLiteral("firebird.conf")) || pasta.exists(QStringLiteral("bin/fbguard")))
        return true;
    return !QDir(pasta.filePath(QStringLiteral("plugins")))
                .entryList({QStringLiteral("libEngine*.so")}, QDir::Files)
                .isEmpty();
}

// Returns the first path that is an existing regular file, in the given order, or an empty string
// when none is, which callers read as not installed.
QString primeiroExistente(const QStringList &caminhos)
{
    for (const QString &c : caminhos)
        if (QFileInfo(c).isFile()) return c;
    return {};
}

// Gives the last name component only when the whole of it is a version number. "3.0" gives "3.0",
// while "firebird" and "3.0-beta" give empty, because versaoDoTexto keeps only the digits and
// dots.
QString versaoDaPasta(const QString &pasta)
{
    const QString nome = QFileInfo(pasta).fileName();
    return Firebird::versaoDoTexto(nome) == nome ? nome : QString();
}

// With folder "3.0", the versions "3.0" and "3.0.11" agree, but "3.01" and "4.0.2" do not, because
// the prefix must be followed by a dot. Any non-empty version agrees when the folder gives none;
// an empty version never agrees.
bool coerente(const QString &versao, const QString &daPasta)
{
    if (versao.isEmpty()) return false;
    return daPasta.isEmpty() || versao == daPasta || versao.startsWith(daPasta + QLatin1Char('.'));
}

} // namespace

namespace Firebird {

std::optional<InstalacaoFirebird> localiza(const QString &raiz)
{
    const QDir r(raiz);
    QStringList versionadas; // <parent>/<version>
    QDir lib(r.filePath(QStringLiteral("usr/lib")));
    QStringList pais{lib.filePath(QStringLiteral("firebird"))};
    // Each child of usr/lib is prepended, so multiarch parents are searched before
    // usr/lib/firebird, in the reverse of entryList's order.
    for (const QString &multiarch : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        pais.prepend(lib.filePath(multiarch + QStringLiteral("/firebird")));
    for (const QString &pai : pais)
        for (const QString &v : QDir(pai).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!versaoDaPasta(v).isEmpty()) versionadas.append(QDir(pai).filePath(v));
    // Sorts newest first by numeric comparison, so "10.0" precedes "9.0" and "4.0" precedes
    // "3.0.11". The stable sort keeps the parents' search order for equal versions.
    std::stable_sort(versionadas.begin(), versionadas.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(QFileInfo(a).fileName()) > QVersionNumber::fromString(QFileInfo(b).fileName());
    });
    // Appended after the sort, so opt/firebird is tried only when no versioned folder qualifies.
    versionadas.append(r.filePath(QStringLiteral("opt/firebird")));

    for (const QString &pasta : versionadas) {
        const QDir d(pasta);
        // The first folder that exists and holds engine files wins.
        if (!d.exists() || !temMotor(d)) continue;
        InstalacaoFirebird i;
        i.pasta = QDir::cleanPath(pasta);
        // Empty for opt/firebird, because its name is not a version;
        // PlataformaSistema::instalacaoFirebird later replaces it with versao's answer.
        i.versao = versaoDaPasta(pasta);
        // The installation's own bin folder is tried before the root's usr/sbin. Either field
        // stays empty when no candidate exists.
        i.guardiao = primeiroExistente({d.filePath(QStringLiteral("bin/fbguard")), r.filePath(QStringLiteral("usr/sbin/fbguard"))});
        i.servidor = primeiroExistente({d.filePath(QStringLiteral("bin/firebird")), d.filePath(QStringLiteral("bin/fbserver")),
                                        r.filePath(QStringLiteral("usr/sbin/firebird")), r.filePath(QStringLiteral("usr/sbin/fbserver"))});
        return i;
    }
    return std::nullopt;
}

// Takes the first run of digits and dots anywhere in the text, so "v3.0.11" gives "3.0.11". A text
// without digits gives an empty string.
QString versaoDoTexto(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("\\d+(?:\\.\\d+)*"));
    return numero.match(texto).captured();
}

QString versaoPelaBiblioteca(const QString &pastaInstalacao)
{
    const QDir lib(pastaInstalacao + QStringLiteral("/lib"));
    QString melhor;
    for (const QFileInfo &f : lib.entryInfoList({QStringLiteral("libfbclient.so*")}, QDir::Files)) {
        // canonicalFilePath follows links, so a libfbclient.so.2 link to libfbclient.so.3.0.11
        // reads as 3.0.11. A dangling link yields an empty name and fails the prefix test.
        const QString real = QFileInfo(f.canonicalFilePath()).fileName();
        const QString prefixo = QStringLiteral("libfbclient.so.");
        if (!real.startsWith(prefixo)) continue;
        const QString v = versaoDoTexto(real.mid(prefixo.size()));
        // Keeps the candidate with the most dots, which is the most specific version; on a tie,
        // the first one listed stays.
        if (v.count(QLatin1Char('.')) > melhor.count(QLatin1Char('.'))) melhor = v;
    }
    return melhor;
}

QString versao(const InstalacaoFirebird &instalacao)
{
    const QString daPasta = versaoDaPasta(instalacao.pasta);
    QString fbConfig = instalacao.pasta + QStringLiteral("/bin/fb_config");
    // Falls back to an fb_config on PATH; findExecutable gives empty when there is none, which
    // skips this source.
    if (!QFileInfo(fbConfig).isExecutable()) fbConfig = QStandardPaths::findExecutable(QStringLiteral("fb_config"));
    if (!fbConfig.isEmpty()) {
        const Processos::Execucao e = Processos::executa(fbConfig, {QStringLiteral("--version")}, 3000);
        // Output counts only when the tool exited with code 0.
        const QString v = e.codigo == 0 ? versaoDoTexto(e.saida) : QString();
        // An answer that disagrees with the folder's version is discarded, and the library is
        // tried next.
        if (coerente(v, daPasta)) return v;
    }
    const QString v = versaoPelaBiblioteca(instalacao.pasta);
    // When neither source agrees, the answer is the folder's name, which may be empty.
    return coerente(v, daPasta) ? v : daPasta;
}

QList<Comando> comandosPartida(const std::optional<InstalacaoFirebird> &instalacao)
{
    const QString daPasta = instalacao ? versaoDaPasta(instalacao->pasta) : QString();
    // For example, folder "4.0" gives the service name "firebird4.0"; "firebird3.0" is used when
    // there is no installation or its folder name is not a version.
    const QString servico = QStringLiteral("firebird") + (daPasta.isEmpty() ? QStringLiteral("3.0") : daPasta);
    QList<Comando> comandos;
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    // systemctl is used only when /run/systemd/system exists, which shows systemd is running.
    if (!systemctl.isEmpty() && QFileInfo::exists(QStringLiteral("/run/systemd/system")))
        comandos.append({systemctl, {QStringLiteral("--no-ask-password"), QStringLiteral("start"), servico}});
    const QString service = QStandardPaths::findExecutable(QStringLiteral("service"));
    // service is used only when an init script of that exact name exists.
    if (!service.isEmpty() && QFileInfo::exists(QStringLiteral("/etc/init.d/") + servico))
        comandos.append({service, {servico, QStringLiteral("start")}});
    // Falls back to /usr/sbin/fbguard and adds it only if executable, so the returned list may be
    // empty.
    const QString guardiao = instalacao && !instalacao->guardiao.isEmpty() ? instalacao->guardiao
                                                                             : QStringLiteral("/usr/sbin/fbguard");
    if (QFileInfo(guardiao).isExecutable())
        comandos.append({guardiao, {QStringLiteral("-daemon"), QStringLiteral("-forever")}});
    return comandos;
}

bool iniciaServico(const QList<Comando> &comandos, int limiteMs)
{
    // With nothing to run, no shell is started.
    if (comandos.isEmpty()) return false;
    // One shell line, "a || b || c", each word quoted; `timeout` cuts a command that hangs.
    const QString timeout = QStandardPaths::findExecutable(QStringLiteral("timeout"));
    // Converts the limit to seconds for timeout: 10000 gives "10.000", and limits below 1 ms are
    // raised to 1, giving "0.001".
    const QString segundos = QString::number(qMax(1, limiteMs) / 1000.0, 'f', 3);
    QStringList partes;
    for (const Comando &c : comandos) {
        QStringList palavras;
        // -k 1 makes timeout send KILL one second after the limit if the command outlives the
        // first signal.
        if (!timeout.isEmpty()) palavras << timeout << QStringLiteral("-k") << QStringLiteral("1") << segundos;
        palavras << c.programa << c.argumentos;
        // Single-quotes every word and writes an embedded quote as '\'', so the path it's becomes
        // 'it'\''s', one literal word to the shell.
        for (QString &w : palavras) w = QLatin1Char('\'') + w.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
        partes << palavras.join(QLatin1Char(' '));
    }
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    // Each || runs the next command only when the previous one failed.
    p.setArguments({QStringLiteral("-c"), partes.join(QStringLiteral(" || "))});
    // All three streams go to the null device, so the detached shell never waits for input or
    // writes to the caller's terminal.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // True as soon as the shell starts; the commands' own results are never reported.
    return p.startDetached();
}

} // namespace Firebird
