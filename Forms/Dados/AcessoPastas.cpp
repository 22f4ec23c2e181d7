/*
 * Finds the first of a list of paths that this process's account cannot write, and builds the
 * Portuguese message that names that path, the account and the path's owner. semPermissao climbs
 * from each path to its nearest existing ancestor and tests it with gravavel. mensagem takes a
 * path such as the one semPermissao returns.
 */
#include "AcessoPastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

bool gravavel(const QString &caminho)
{
#ifdef Q_OS_WIN
    return QFileInfo(caminho).isWritable();
#else
    const QFileInfo fi(caminho);
    // On POSIX a folder needs search (execute) permission as well as read and write before files
    // can be created in it, so folders are tested for all three and files for read and write only.
    const int modo = fi.isDir() ? (R_OK | W_OK | X_OK) : (R_OK | W_OK);
    return ::access(QFile::encodeName(caminho).constData(), modo) == 0;
#endif
}

QString contaAtual()
{
#ifndef Q_OS_WIN
    // The effective user's name from the password database comes first. The environment variables
    // are the fallback when that lookup fails, and the only source on Windows.
    if (const passwd *p = getpwuid(geteuid())) return QString::fromLocal8Bit(p->pw_name);
#endif
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}

} // namespace

QString AcessoPastas::semPermissao(const QStringList &caminhos)
{
    for (const QString &c : caminhos) {
        if (c.isEmpty()) continue;
        QString atual = QDir::cleanPath(QDir::fromNativeSeparators(c));
        // A path that does not exist yet is judged by its nearest existing ancestor. For example,
        // /home/a/novo/BD.FDB, where only /home/a exists, tests /home/a.
        while (!QFileInfo::exists(atual)) {
            const QString acima = QFileInfo(atual).absolutePath();
            // At the root, absolutePath returns the same path, which ends the climb when nothing
            // on the way exists.
            if (acima == atual) break;
            atual = acima;
        }
        if (QFileInfo::exists(atual) && !gravavel(atual)) return QDir::toNativeSeparators(atual);
    }
    return QString();
}

QString AcessoPastas::mensagem(const QString &caminho)
{
    const QFileInfo fi(caminho);
    const QString dono = fi.owner();
    return (fi.isDir() ? QStringLiteral(" - Sem permissão na pasta %1") : QStringLiteral(" - Sem permissão no arquivo %1"))
               .arg(caminho)
           + QStringLiteral(": o usuário \"%1\" não pode gravar ").arg(contaAtual())
           + (fi.isDir() ? QStringLiteral("nela") : QStringLiteral("nele"))
           + (dono.isEmpty() ? QString() : QStringLiteral(", que pertence ao usuário \"%1\"").arg(dono))
           + QStringLiteral(". Cada usuário do computador tem a sua própria instalação: peça ao administrador do "
                            "computador para devolver a pasta a este usuário (veja \"Problemas comuns\" no manual).");
}
