/*
 * Resolves the folders the programs use: a base folder taken from an environment variable or the
 * home folder, the installation folder, a sibling program's path, the mapping of fixed Windows
 * paths under the base, and a trailing separator.
 */
#include "Caminhos.h"

#include <QCoreApplication>
#include <QDir>

QString Caminhos::base()
{
    const QString b = qEnvironmentVariable("PRONTANOTA_BASE");
    return QDir::cleanPath(b.isEmpty() ? QDir::homePath() + QStringLiteral("/Brelo") : b);
}

QString Caminhos::pastaInstalacao()
{
    const QString p = qEnvironmentVariable("PRONTANOTA_INSTALACAO");
    if (!p.isEmpty()) return QDir::cleanPath(QDir(p).absolutePath());
    const QString programa = QCoreApplication::applicationDirPath();
    // A Dados folder beside the executable marks the executable as living inside an installation.
    if (QDir(programa).exists(QStringLiteral("Dados"))) return QDir::cleanPath(programa);
    return QDir::cleanPath(QDir::currentPath());
}

QString Caminhos::programaDoPacote(const QString &nome)
{
    const QDir programa(QCoreApplication::applicationDirPath());
    // Empty both when the executable sits inside an installation and when no file named nome lies
    // beside it.
    if (programa.exists(QStringLiteral("Dados")) || !programa.exists(nome)) return QString();
    return programa.filePath(nome);
}

QString Caminhos::deWindows(const QString &caminho)
{
#ifdef Q_OS_WIN
    return caminho;
#else
    static const QString prefixo = QStringLiteral("C:\\Brelo");
    // Matched case-insensitively. For example, "c:\brelo\X\a.ini" becomes base() + "/X/a.ini".
    if (!caminho.startsWith(prefixo, Qt::CaseInsensitive)) return caminho;
    QString resto = caminho.mid(prefixo.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return base() + resto;
#endif
}

QString Caminhos::comSeparador(const QString &pasta)
{
    const QChar sep = QDir::separator();
    // An empty text is returned unchanged, and a trailing '/' is accepted even where the separator
    // is '\'.
    if (pasta.isEmpty() || pasta.endsWith(sep) || pasta.endsWith(QLatin1Char('/'))) return pasta;
    return pasta + sep;
}
