/*
 * Points the in-process Firebird engine at a lock folder inside the installation, creates that
 * folder for the current user only, and checks that this user can use it.
 */
#include "TravasFirebird.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

QString TravasFirebird::pasta(const QString &instalacao)
{
    return QDir::cleanPath(QDir(instalacao).absolutePath() + QStringLiteral("/.travas"));
}

bool TravasFirebird::define(const QString &instalacao, QString *erro)
{
    const QString p = pasta(instalacao);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(p));
    QDir().mkpath(p);
    QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    bool ok = QFileInfo(p).isDir();
#ifndef Q_OS_WIN
    // Outside Windows, access also checks this user's read, write and search rights on the folder,
    // which isDir alone does not.
    ok = ok && ::access(QFile::encodeName(p).constData(), R_OK | W_OK | X_OK) == 0;
#endif
    if (!ok && erro) *erro = QStringLiteral("Sem permissão na pasta %1.").arg(QDir::toNativeSeparators(p));
    return ok;
}
