/*
 * Keeps per-user settings under a key path: on Windows in the native registry under
 * HKEY_CURRENT_USER, elsewhere in an INI file under the user's config folder derived from that
 * key. The key is the built-in default unless `defineChave` or `carregaSubstituicao` sets another
 * in a process-wide variable; a `Registro.ini` in the installation folder may name it. Every read
 * or write opens the store anew with the key current at that moment, and writes are synced before
 * returning.
 */
#include "Registro.h"

#include "Caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Empty means the default key is used (see `chave`).
QString g_chave;

std::unique_ptr<QSettings> abre()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + Registro::chave(),
                                       QSettings::NativeFormat);
#else
    const QString arquivo = Registro::local(Registro::chave());
    // Parent folders are made first so the empty file and later writes can be created there.
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    if (!QFile::exists(arquivo)) { // opening the key creates it
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
    }
    return std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
#endif
}

} // namespace

QString Registro::chavePadrao() { return QStringLiteral("Software\\Brelo\\Prontanota"); }

QString Registro::chaveDoArquivo(const QString &pasta)
{
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("Registro.ini"));
    if (!QFile::exists(arquivo)) return chavePadrao();
    // Read as plain text: the value holds backslashes that QSettings would take as escapes.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return chavePadrao();
    QString secao, valor;
    // A trailing '\r' is dropped so CRLF files, as `escreveArquivoChave` writes them, read the
    // same; when `Registro1` appears more than once in the section, the last one wins.
    for (QString bruta : QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'))) {
        if (bruta.endsWith(QLatin1Char('\r'))) bruta.chop(1);
        const QString linha = bruta.trimmed();
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']')))
            secao = linha.mid(1, linha.size() - 2).trimmed();
        else if (secao.compare(QLatin1String("REGISTRO"), Qt::CaseInsensitive) == 0 && linha.contains(QLatin1Char('='))
                 && linha.section(QLatin1Char('='), 0, 0).trimmed().compare(QLatin1String("Registro1"), Qt::CaseInsensitive) == 0) {
            // Blanks at the end belong to the key (a nickname may end in one), as written.
            valor = bruta.section(QLatin1Char('='), 1);
            while (valor.startsWith(QLatin1Char(' ')) || valor.startsWith(QLatin1Char('\t'))) valor.remove(0, 1);
        }
    }
    // A missing or empty value falls back to the default key.
    return valor.isEmpty() ? chavePadrao() : valor;
}

bool Registro::escreveArquivoChave(const QString &pasta, const QString &chave)
{
    QSaveFile f(QDir(pasta).filePath(QStringLiteral("Registro.ini")));
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("[REGISTRO]\r\nRegistro1=%1\r\n").arg(chave).toLocal8Bit());
    return f.commit();
}

QString Registro::chave() { return g_chave.isEmpty() ? chavePadrao() : g_chave; }
void Registro::defineChave(const QString &chave) { g_chave = chave; }

void Registro::carregaSubstituicao()
{
    defineChave(chaveDoArquivo(Caminhos::pastaInstalacao()));
}

QString Registro::local(const QString &chave)
{
    QString relativo = chave;
    relativo.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Slashes become backslashes first so the prefix test matches either separator; e.g.
    // "Software/A\B" gives "A/B", then "~/.config/A/B.ini" when XDG_CONFIG_HOME is unset.
    if (relativo.startsWith(QStringLiteral("Software\\"), Qt::CaseInsensitive)) relativo = relativo.mid(9);
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(home + QLatin1Char('/') + relativo) + QStringLiteral(".ini");
}

QVariant Registro::le(const QString &nome) { return abre()->value(nome); }

void Registro::escreve(const QString &nome, const QVariant &valor)
{
    auto s = abre();
    s->setValue(nome, valor);
    s->sync();
}

QString Registro::leTexto(const QString &nome) { return le(nome).toString(); }

int Registro::leInteiro(const QString &nome)
{
    bool ok = false;
    // Text is trimmed before conversion: " 12 " gives 12, while a missing or non-numeric value
    // gives 0.
    const int v = le(nome).toString().trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool Registro::leBooleano(const QString &nome)
{
    const QString v = le(nome).toString().trimmed().toLower();
    // Only "true" or "1", in any case, count as true; a missing value is false.
    return v == QLatin1String("true") || v == QLatin1String("1");
}

bool Registro::existe(const QString &nome) { return abre()->contains(nome); }
void Registro::escreveTexto(const QString &nome, const QString &valor) { escreve(nome, valor); }
void Registro::escreveInteiro(const QString &nome, int valor) { escreve(nome, valor); }
void Registro::escreveBooleano(const QString &nome, bool valor) { escreve(nome, valor); }

void Registro::apaga(const QString &nome)
{
    auto s = abre();
    s->remove(nome);
    s->sync();
}
