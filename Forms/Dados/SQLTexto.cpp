/*
 * Rewrites SQL text for positional binding and builds paired ORDER BY clauses. traduzParametros
 * scans the text once, left to right. It copies quoted literals, quoted identifiers and comments
 * unchanged, and it replaces each ":name" found outside them with "?" while recording the name in
 * upper case. ordemDupla splits an ORDER BY line into items with itens, flips each item's
 * direction and explicit null placement, and then appends the tie-break columns to both clauses.
 */
#include "SQLTexto.h"

#include <QRegularExpression>

namespace {
// A parameter name must start with a letter or an underscore, so "::" and ":1" are copied as plain
// text.
bool inicioNome(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool parteNome(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }
} // namespace

SQLPosicional traduzParametros(const QString &sql)
{
    SQLPosicional r;
    r.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        // j stops at the closing quote, or at n when the quote never closes; a doubled quote, as
        // in 'it''s', is stepped over two characters at a time. qMin keeps the copy inside the
        // text when the quote is unterminated.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // literal or quoted identifier; a doubled quote stays inside
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    if (j + 1 < n && sql.at(j + 1) == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            r.sql += QStringView(sql).mid(i, qMin(j + 1, n) - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // A line comment runs up to the newline, and the newline itself is left for the next
            // pass to copy.
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            // An unterminated block comment takes the rest of the text.
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && inicioNome(sql.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && parteNome(sql.at(j))) ++j;
            r.nomes.append(sql.mid(i + 1, j - i - 1).toUpper());
            r.sql += QLatin1Char('?');
            i = j;
        } else {
            r.sql += c;
            ++i;
        }
    }
    return r;
}

namespace {

// The items of a list separated by commas outside parentheses and quotes.
QStringList itens(const QString &lista)
{
    // Inside quotes only the matching quote counts, so "a, f(b, c), 'x,y'" splits into ["a", "f(b,
    // c)", "'x,y'"]. A doubled quote closes and then reopens the quote, so the text stays quoted.
    QStringList r;
    int nivel = 0;
    QChar aspas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista.at(i);
        if (!aspas.isNull()) {
            if (c == aspas) aspas = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            aspas = c;
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            --nivel;
        } else if (c == QLatin1Char(',') && nivel == 0) {
            r.append(lista.mid(inicio, i - inicio).trimmed());
            inicio = i + 1;
        }
    }
    // The last piece is always added, so a trailing comma yields an empty item, which ordemDupla
    // rejects.
    r.append(lista.mid(inicio).trimmed());
    return r;
}

} // namespace

std::optional<OrdemDupla> ordemDupla(const QString &linha, const QStringList &desempate)
{
    // The whole line must be the clause: anything before ORDER BY means no match, and a final
    // semicolon is dropped.
    static const QRegularExpression ordem(QStringLiteral("^\\s*ORDER\\s+BY\\s+(.+?)\\s*;?\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // The lazy first group leaves any trailing direction word and NULLS FIRST/LAST to the optional
    // groups.
    static const QRegularExpression item(QStringLiteral("^(.+?)(?:\\s+(ASC|ASCENDING|DESC|DESCENDING))?"
                                                        "(?:\\s+NULLS\\s+(FIRST|LAST))?$"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto m = ordem.match(linha);
    if (!m.hasMatch()) return std::nullopt;
    QStringList diretos, inversos;
    // After the loop, desc holds the direction of the last item, which the tie-break columns
    // follow.
    bool desc = false;
    for (const QString &i : itens(m.captured(1))) {
        const auto p = item.match(i);
        if (i.isEmpty() || !p.hasMatch()) return std::nullopt;
        desc = p.captured(2).startsWith(QLatin1String("DESC"), Qt::CaseInsensitive);
        // Examples: "b DESC" reverses to "b", "a" to "a DESC", and "a NULLS FIRST" to "a DESC
        // NULLS LAST".
        QString inverso = p.captured(1) + (desc ? QString() : QStringLiteral(" DESC"));
        if (!p.captured(3).isEmpty())
            inverso += p.captured(3).compare(QLatin1String("FIRST"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" NULLS LAST")
                                                                                             : QStringLiteral(" NULLS FIRST");
        diretos.append(i);
        inversos.append(inverso);
    }
    // The key goes the way of the last item, so that one index can serve the whole order.
    for (const QString &d : desempate) {
        diretos.append(desc ? d + QStringLiteral(" DESC") : d);
        inversos.append(desc ? d : d + QStringLiteral(" DESC"));
    }
    return OrdemDupla{QStringLiteral("ORDER BY ") + diretos.join(QStringLiteral(", ")),
                      QStringLiteral("ORDER BY ") + inversos.join(QStringLiteral(", "))};
}
