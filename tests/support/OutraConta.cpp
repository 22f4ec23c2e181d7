/*
 * Creates a fixed ordinary account when the process runs as root, and runs programs under it for
 * the tests. The constructor looks the account up with getpwnam and runs useradd only when it is
 * missing. It then opens the temporary root folder to everyone and makes its programas folder.
 * uid_ and gid_ are set only once all of that succeeds, and disponivel() reads uid_. Callers copy
 * executables with copia, make a home owned by the account with pastaDaConta, build its
 * environment with ambiente, and pass all of it to executa, which starts the program through
 * setpriv.
 */
#include "OutraConta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {
// Fills uid and gid from the account's password entry. Without an entry it leaves both untouched
// and returns false.
bool conta(int &uid, int &gid)
{
    const passwd *p = getpwnam(OutraConta::Nome);
    if (!p) return false;
    uid = int(p->pw_uid);
    gid = int(p->pw_gid);
    return true;
}
} // namespace

OutraConta::OutraConta()
{
    // Adding a user and switching ids through setpriv both need effective uid 0. Without it erro_
    // is set and uid_ stays -1, so disponivel() is false.
    if (geteuid() != 0) {
        erro_ = QStringLiteral("só como root se cria e se usa outra conta");
        return;
    }
    int uid = -1, gid = -1;
    if (!conta(uid, gid)) {
        // Two suites may make it at once: "already exists" (9) is as good as made.
        QProcess p;
        p.start(QStringLiteral("useradd"), {QStringLiteral("--no-create-home"), QStringLiteral("--user-group"),
                                            QStringLiteral("--shell"), QStringLiteral("/bin/sh"), QLatin1String(Nome)});
        // Fails on a 30-second timeout, on an exit code other than 0 or 9, or when the lookup
        // still finds nothing. The error text is whatever useradd wrote to stderr.
        if (!p.waitForFinished(30000) || (p.exitCode() != 0 && p.exitCode() != 9) || !conta(uid, gid)) {
            erro_ = QStringLiteral("useradd falhou: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return;
        }
    }
    // Read and execute for group and others let the account enter the root folder to reach
    // programas and the folders made for it.
    QFile::setPermissions(raiz_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QDir(raiz_.path()).mkpath(QStringLiteral("programas"));
    // Set last, so a failure at any earlier step leaves disponivel() false.
    uid_ = uid;
    gid_ = gid;
}

QString OutraConta::pastaProgramas() const { return raiz_.filePath(QStringLiteral("programas")); }

QString OutraConta::copia(const QString &executavel) const
{
    const QString destino = QDir(pastaProgramas()).filePath(QFileInfo(executavel).fileName());
    // QFile::copy does not overwrite an existing file, so a former copy with the same file name is
    // removed first.
    QFile::remove(destino);
    QFile::copy(executavel, destino);
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return destino;
}

QString OutraConta::pastaDaConta(const QString &nome) const
{
    const QString pasta = raiz_.filePath(nome);
    QDir().mkpath(pasta);
    // An empty result tells the caller that the folder could not be handed over to the account.
    if (chown(QFile::encodeName(pasta).constData(), uid_t(uid_), gid_t(gid_)) != 0) return QString();
    return pasta;
}

QProcessEnvironment OutraConta::ambiente(const QString &home) const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Paths of this run's database, installation, lock, runtime and XDG folders are dropped. No
    // path of the calling process reaches the account's program, and HOME, USER and LOGNAME are
    // set to the account's.
    for (const char *v : {"PRONTANOTA_BASE", "PRONTANOTA_INSTALACAO", "FIREBIRD_LOCK", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                          "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        e.remove(QLatin1String(v));
    e.insert(QStringLiteral("HOME"), home);
    e.insert(QStringLiteral("USER"), QLatin1String(Nome));
    e.insert(QStringLiteral("LOGNAME"), QLatin1String(Nome));
    return e;
}

OutraConta::Saida OutraConta::executa(const QString &programa, const QStringList &argumentos,
                                      const QProcessEnvironment &ambiente, int msLimite) const
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    // Merged channels make readAll return stdout and stderr interleaved as one text.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(ambiente.value(QStringLiteral("HOME")));
    // setpriv sets the real and effective uid and gid and the account's supplementary groups
    // before running the program. Everything after "--" is the program and its arguments, never
    // setpriv options.
    p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(uid_), QStringLiteral("--regid=%1").arg(gid_),
                                                   QStringLiteral("--init-groups"), QStringLiteral("--"), programa}
                                           + argumentos);
    // On timeout the process is killed and reaped, and -1 comes back with whatever output it
    // produced until then.
    if (!p.waitForFinished(msLimite)) {
        p.kill();
        p.waitForFinished();
        return {-1, QString::fromLocal8Bit(p.readAll())};
    }
    // A crash also yields -1, so codigo is the program's own exit code only after a normal exit.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}
