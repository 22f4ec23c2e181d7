/*
 * Reads /proc to name the running programs and to tell whether given executables run as a system
 * service; it also runs command-line tools under a deadline and turns a program name into an
 * executable path. lista and servidorDoSistema both walk only the numeric folders of pastaProc.
 * lista names each process from its comm and cmdline files. servidorDoSistema first builds a
 * pid-to-Processo table from status and the exe link, and then checks each matching process
 * together with its parent. executa puts the child in a process group of its own, so that killing
 * it on time-out also reaches whatever the child started.
 */
#include "ProcessosSistema.h"

#include "ArquivosSistema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

namespace {

// The kernel keeps at most this many characters of a process's short name.
constexpr int TamanhoNomeCurto = 15;

// Returns an empty array when the file cannot be opened, for example when the process ended.
// Callers read that as "nothing there".
QByteArray le(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only folders named by digits are processes; other /proc entries such as sys are skipped. An
// empty name is refused.
bool soDigitos(const QString &texto)
{
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (!c.isDigit()) return false;
    return true;
}

// The kernel cuts comm to 15 characters, so a 15-character comm that begins the file name of
// argv[0] is replaced by the whole file name. For example, comm "abcdefghijklmno" and argv[0]
// "/usr/bin/abcdefghijklmnopq" give "abcdefghijklmnopq". Shorter or different comm values are kept
// as they are.
QString nomeDoProcesso(const QString &pasta)
{
    QString curto = QString::fromLocal8Bit(le(pasta + QStringLiteral("/comm")));
    if (curto.endsWith(QLatin1Char('\n'))) curto.chop(1);
    const QByteArray linha = le(pasta + QStringLiteral("/cmdline"));
    const QString arg0 = QString::fromLocal8Bit(linha.left(linha.indexOf('\0')));
    // Takes the part after the last '/'. With no '/', lastIndexOf gives -1, and -1 + 1 = 0 keeps
    // the whole word.
    const QString arquivo = arg0.mid(arg0.lastIndexOf(QLatin1Char('/')) + 1);
    // comm is empty when it could not be read. In that case argv[0]'s file name is used, and it is
    // empty too when the process is gone.
    if (curto.isEmpty()) return arquivo;
    if (curto.size() >= TamanhoNomeCurto && arquivo.startsWith(curto)) return arquivo;
    return curto;
}

// User ids below this are the system's accounts (Debian's policy), root included.
constexpr uint PrimeiroUsuario = 1000;

struct Processo {
    qint64 pai = -1;
    qint64 usuario = -1;
    QString executavel;
};

// Both the searched paths and each process's exe go through this, so that symlinked or
// unnormalised paths compare equal. The kernel adds " (deleted)" to the exe link of a removed or
// replaced file; chop(10) drops exactly that suffix. canonicalFilePath is empty for a file that no
// longer exists, so the cleaned path is used instead.
QString caminhoComparavel(QString caminho)
{
    if (caminho.endsWith(QStringLiteral(" (deleted)"))) caminho.chop(10);
    const QString real = QFileInfo(caminho).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(caminho) : real;
}

// pai and usuario stay -1 when status cannot be read. simplified() turns
// "Uid:\t1000\t1000\t1000\t1000" into space-separated fields, and the first id, the real user, is
// taken.
Processo leProcesso(const QString &pasta)
{
    Processo p;
    for (const QByteArray &linha : le(pasta + QStringLiteral("/status")).split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.size() < 2) continue;
        if (campos.first() == "PPid:") p.pai = campos.at(1).toLongLong();
        else if (campos.first() == "Uid:") p.usuario = campos.at(1).toLongLong();
    }
    // The exe link cannot be read for other users' processes without privileges. The first word of
    // cmdline stands in for it then.
    QString exe = QFileInfo(pasta + QStringLiteral("/exe")).symLinkTarget();
    if (exe.isEmpty()) {
        const QByteArray linha = le(pasta + QStringLiteral("/cmdline"));
        exe = QString::fromLocal8Bit(linha.left(linha.indexOf('\0')));
    }
    // A relative or empty argv[0] leaves executavel empty, so that process never matches.
    if (exe.startsWith(QLatin1Char('/'))) p.executavel = caminhoComparavel(exe);
    return p;
}

} // namespace

namespace Processos {

// Empty entries are skipped; if none are left, the answer is false without reading /proc. All
// processes are read before any is checked, because each check needs the parent's record.
bool servidorDoSistema(const QStringList &executaveis, const QString &pastaProc)
{
    QStringList procurados;
    for (const QString &e : executaveis)
        if (!e.isEmpty()) procurados.append(caminhoComparavel(e));
    if (procurados.isEmpty()) return false;
    QHash<qint64, Processo> lista;
    const QDir proc(pastaProc);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (soDigitos(pid)) lista.insert(pid.toLongLong(), leProcesso(proc.filePath(pid)));
    // The user id must have been read (0 or more) and must be below 1000.
    const auto doSistema = [&](const Processo &p) {
        return !p.executavel.isEmpty() && procurados.contains(p.executavel) && p.usuario >= 0
               && p.usuario < PrimeiroUsuario;
    };
    for (const Processo &p : std::as_const(lista)) {
        if (!doSistema(p)) continue;
        // A parent of 1 (the service manager) or 0 accepts the process directly.
        if (p.pai <= 1) return true;
        const auto pai = lista.constFind(p.pai);
        // Only one level up is followed. For example, a guardian with pid 500 and parent 1 passes
        // directly, and a server with pid 501 and parent 500 passes through it. A server whose
        // parent is a user's process fails.
        if (pai != lista.constEnd() && doSistema(*pai) && pai->pai <= 1) return true;
    }
    return false;
}

QStringList lista(const QString &pastaProc)
{
    QStringList nomes;
    const QDir proc(pastaProc);
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!soDigitos(pid)) continue;
        const QString nome = nomeDoProcesso(proc.filePath(pid)); // empty when it just ended
        if (!nome.isEmpty()) nomes.append(nome);
    }
    // Several processes of the same program give one name; the first position is kept.
    nomes.removeDuplicates();
    return nomes;
}

Execucao executa(const QString &programa, const QStringList &argumentos, int tempoLimiteMs,
                 const QString &pastaTrabalho)
{
    Execucao r;
    QProcess p;
    // Output and errors are read as one text.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Standard input is the null device, so a tool that asks for input sees end of file instead of
    // hanging.
    p.setStandardInputFile(QProcess::nullDevice());
    if (!pastaTrabalho.isEmpty()) p.setWorkingDirectory(pastaTrabalho);
    // Its own process group, so that a time-out also ends what it started.
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    // One deadline covers both the start and the finish.
    const QDeadlineTimer prazo(tempoLimiteMs);
    p.start(programa, argumentos);
    if (!p.waitForStarted(int(prazo.remainingTime()))) {
        // When the program could not start, iniciou stays false and saida holds QProcess's error
        // text.
        r.saida = p.errorString();
        return r;
    }
    r.iniciou = true;
    if (!p.waitForFinished(int(qMax<qint64>(0, prazo.remainingTime())))) {
        ::kill(-pid_t(p.processId()), SIGKILL);
        p.kill();
        p.waitForFinished(1000);
        r.saida = QString::fromLocal8Bit(p.readAll());
        return r;
    }
    r.saida = QString::fromLocal8Bit(p.readAll());
    // A crash counts as not ended, with codigo -1.
    r.terminou = p.exitStatus() == QProcess::NormalExit;
    r.codigo = r.terminou ? p.exitCode() : -1;
    return r;
}

QString localizaExecutavel(const QString &programa)
{
    const QString p = Arquivos::caminhoLocal(programa);
    if (p.isEmpty()) return {};
    // A name ending in ".exe" (any case) gets a second try without those four characters.
    const bool exe = p.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
    if (!p.contains(QLatin1Char('/'))) {
        const QString achado = QStandardPaths::findExecutable(p);
        // A bare name is looked up on PATH. If an ".exe" name is not found, its lower-case stem is
        // tried, so "Calc.EXE" looks for "calc".
        if (!achado.isEmpty() || !exe) return achado;
        return QStandardPaths::findExecutable(p.chopped(4).toLower());
    }
    const QFileInfo fi(p);
    // An existing executable file is returned as an absolute path, whatever its suffix.
    if (fi.isFile() && fi.isExecutable()) return fi.absoluteFilePath();
    if (!exe) return {};
    const QString base = fi.fileName().chopped(4);
    // Otherwise, for ".exe", the same folder is scanned for an executable whose name equals the
    // stem, ignoring case. "/opt/x/Tool.exe" finds "/opt/x/tool".
    const QFileInfoList candidatos = fi.dir().entryInfoList(QDir::Files | QDir::Executable);
    for (const QFileInfo &c : candidatos)
        if (c.fileName().compare(base, Qt::CaseInsensitive) == 0) return c.absoluteFilePath();
    return {};
}

} // namespace Processos
