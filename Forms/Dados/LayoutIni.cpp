/*
 * Reads and rewrites a small INI file of per-section flags. Each call parses the whole file into
 * ordered sections of key/value pairs. The writer changes or adds one key, then writes every
 * section back in the order it was read. The folder is the one given to definePasta, or the
 * installation folder when none was given, so tests can redirect it before any read or write.
 */
#include "LayoutIni.h"

#include "Caminhos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Stays empty until definePasta is called; while empty, arquivo() falls back to the installation
// folder.
QString g_pasta;

// A plain INI reader/writer: QSettings would quote and reorder what other tools wrote.
QList<QPair<QString, QList<QPair<QString, QString>>>> le()
{
    QList<QPair<QString, QList<QPair<QString, QString>>>> secoes;
    QFile f(LayoutIni::arquivo());
    // A missing or unreadable file reads as no sections: readers get their default and the writer
    // starts a new file.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return secoes;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            secoes.append({linha.mid(1, linha.size() - 2), {}});
        } else if (linha.contains(QLatin1Char('=')) && !secoes.isEmpty()) {
            // Pairs before the first section header are ignored. The split is at the first '=', so
            // "A=b=c" gives key "A" and value "b=c".
            const qsizetype i = linha.indexOf(QLatin1Char('='));
            secoes.last().second.append({linha.left(i).trimmed(), linha.mid(i + 1).trimmed()});
        }
    }
    return secoes;
}

} // namespace

QString LayoutIni::arquivo()
{
    const QString pasta = g_pasta.isEmpty() ? Caminhos::pastaInstalacao() : g_pasta;
    return QDir(pasta).filePath(QStringLiteral("Layout.ini"));
}

void LayoutIni::definePasta(const QString &pasta) { g_pasta = pasta; }

void LayoutIni::escreveExibeTodosAbrir(const QString &secao, bool exibe)
{
    auto secoes = le();
    const QString chave = QStringLiteral("ExibeTodosAbrir");
    const QString valor = exibe ? QStringLiteral("1") : QStringLiteral("0");
    bool feito = false;
    for (auto &s : secoes) {
        // Section and key names match without regard to case, and each keeps its spelling as read.
        if (s.first.compare(secao, Qt::CaseInsensitive) != 0) continue;
        for (auto &kv : s.second)
            if (kv.first.compare(chave, Qt::CaseInsensitive) == 0) { kv.second = valor; feito = true; }
        if (!feito) { s.second.append({chave, valor}); feito = true; }
    }
    // When no section matches, a new one holding only this key is appended at the end.
    if (!feito) secoes.append({secao, {{chave, valor}}});
    QFile f(arquivo());
    // If the file cannot be opened for writing, nothing is written and no error is reported.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return;
    QTextStream out(&f);
    for (const auto &s : secoes) {
        out << '[' << s.first << "]\n";
        for (const auto &kv : s.second) out << kv.first << '=' << kv.second << '\n';
        out << '\n';
    }
}

bool LayoutIni::leExibeTodosAbrir(const QString &secao, bool padrao)
{
    // The first matching key of the first matching section decides: "1" or "true" in any case is
    // true, and any other text is false. padrao is returned only when the key is absent.
    for (const auto &s : le())
        if (s.first.compare(secao, Qt::CaseInsensitive) == 0)
            for (const auto &kv : s.second)
                if (kv.first.compare(QStringLiteral("ExibeTodosAbrir"), Qt::CaseInsensitive) == 0)
                    return kv.second == QLatin1String("1") || kv.second.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return padrao;
}
