// Amount in words, as printed on the promissory notes.
#include "uFuncoes.h"

#include "Mensagens.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

namespace {

const char *const Unidades[] = {"Um", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
// Starts at Onze because a tens digit 1 with unit 0 ("010") goes through Dezenas and reads Dez.
const char *const DezADezenove[] = {"Onze", "Doze", "Treze", "Quatorze", "Quinze",
                                    "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char *const Dezenas[] = {"Dez", "Vinte", "Trinta", "Quarenta", "Cinquenta",
                               "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char *const Centenas[] = {"Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos",
                                "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};

// Word of digit `c` in `tabela`; digit 0 has none.
QString palavra(const char *const tabela[], QChar c)
{
    // Tables are indexed by digit minus one, so c must be '0'..'9'; ehGrupo checks this before
    // CentenaPorExtenso calls here.
    return c == QLatin1Char('0') ? QString() : QString::fromLatin1(tabela[c.unicode() - '1']);
}

bool ehGrupo(const QString &g)
{
    if (g.size() != 3) return false;
    for (QChar c : g)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The amount as "000000.00", rounded to the nearest cent (halves up). Rounding is done on the
// shortest decimal text that reads back as `valor`, so 1234.56 gives 56 cents and 1.005 gives
// 1 cent, as the amount was typed, whatever the binary value's last bits are.
QString formataSeisDigitos(double valor)
{
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    const std::string texto(buf, r.ptr);
    const auto ponto = texto.find('.');
    const std::string inteiro = texto.substr(0, ponto);
    std::string fracao = ponto == std::string::npos ? std::string() : texto.substr(ponto + 1);
    // Pads to three fraction digits so the rounding digit exists: "5" becomes "500", and no
    // fraction becomes "000".
    fracao.resize(3, '0');
    // Worked example: 1234.567 gives inteiro "1234" and fracao "567", so 123400 + 56 + 1 = 123457
    // cents.
    const qint64 centavos = std::stoll(inteiro) * 100 + std::stoi(fracao.substr(0, 2))
                          + (fracao[2] >= '5' ? 1 : 0);
    // The result has a comma at index 6, e.g. "001234,57": the real groups start at 0 and 3, and
    // the cents at 7.
    return QStringLiteral("%1,%2")
        .arg(centavos / 100, 6, 10, QLatin1Char('0'))
        .arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

// The open ExtensoAgrupado scopes (user-interface thread only).
int g_agrupados = 0;
// Set by the outermost ExtensoAgrupado. g_foraDoIntervalo records that ValorPorExtenso met an
// out-of-range amount while a scope was open.
bool g_avisaAgrupado = true;
bool g_foraDoIntervalo = false;

void avisaForaDoIntervalo()
{
    mensagemSimples(QStringLiteral("O valor está fora do intervalo permitido.")
                    + QStringLiteral("O número deve ser maior ou igual a zero e menor que 999.999,99.")
                    + QStringLiteral(" Se não for corrigido o número não será escrito por extenso."));
}

} // namespace

ExtensoAgrupado::ExtensoAgrupado(bool avisa)
{
    // Only the outermost scope (the counter was 0) takes avisa and clears the flag; nested ones
    // just count.
    if (g_agrupados++ > 0) return;
    g_avisaAgrupado = avisa;
    g_foraDoIntervalo = false;
}

ExtensoAgrupado::~ExtensoAgrupado()
{
    // Only the last scope to close decides. The flag is cleared either way, so the next outermost
    // scope starts fresh.
    if (--g_agrupados > 0) return;
    // Not while an error leaves the print: that error is what the user is told.
    const bool avisa = g_avisaAgrupado && g_foraDoIntervalo && std::uncaught_exceptions() == 0;
    g_foraDoIntervalo = false;
    if (!avisa) return;
    // Exceptions from the message are swallowed, because one leaving a destructor would end the
    // program through std::terminate.
    try {
        avisaForaDoIntervalo();
    } catch (...) {
    }
}

QString CentenaPorExtenso(const QString &grupo)
{
    if (!ehGrupo(grupo)) return QString();
    const QChar h = grupo[0], d = grupo[1], u = grupo[2];
    QString dezena, unidade;
    // A tens digit 1 with a nonzero unit reads as one word from DezADezenove, so "115" gives
    // "Cento e Quinze".
    if (d == QLatin1Char('1') && u != QLatin1Char('0')) {
        unidade = palavra(DezADezenove, u);
    } else {
        dezena = palavra(Dezenas, d);
        unidade = palavra(Unidades, u);
    }
    QString centena;
    // "100" alone reads "Cem"; any lower digits make it "Cento", as "101" gives "Cento e Um".
    if (h == QLatin1Char('1') && dezena.isEmpty() && unidade.isEmpty())
        centena = QStringLiteral("Cem");
    else
        centena = palavra(Centenas, h);

    const QString e = QStringLiteral(" e ");
    // " e " goes between the hundreds and whatever follows, and between the tens and units, each
    // only when both sides have words; "000" gives an empty text.
    return centena
         + SeTexto(!centena.isEmpty() && (!dezena.isEmpty() || !unidade.isEmpty()), e, QString())
         + dezena
         + SeTexto(!dezena.isEmpty() && !unidade.isEmpty(), e, QString())
         + unidade;
}

QString ValorPorExtenso(double valor)
{
    // The upper bound is compared in extended precision, so 999999.99 itself is accepted.
    if (std::isnan(valor) || static_cast<long double>(valor) > 999999.99L || valor < 0) {
        // isnan is needed because NaN fails both comparisons. Inside an ExtensoAgrupado scope the
        // amount is only recorded; otherwise the message shows at once.
        if (g_agrupados > 0) g_foraDoIntervalo = true;
        else avisaForaDoIntervalo();
        return QString();
    }
    if (valor == 0) return QString();

    const QString s = formataSeisDigitos(valor);
    const QString milhar = CentenaPorExtenso(s.mid(0, 3));
    const QString real = CentenaPorExtenso(s.mid(3, 3));
    // The two cent digits get a leading '0' to form a group, so "05" becomes "005" and reads
    // "Cinco".
    const QString centavos = CentenaPorExtenso(QLatin1Char('0') + s.mid(7, 2));

    QString r = milhar;
    // When the lower group is zero, a thousands group closes as " Mil Reais"; otherwise " Mil, "
    // comes before it. For example, 2500 gives "Dois Mil, Quinhentos Reais.".
    if (!milhar.isEmpty())
        r += SeTexto(s.mid(3, 3) == QLatin1String("000"), QStringLiteral(" Mil Reais"), QStringLiteral(" Mil, "));
    // When the lower group holds only a unit digit ("00X", X not 0), an extra " e " goes before
    // it.
    if (!milhar.isEmpty() && s.mid(3, 2) == QLatin1String("00") && s[5] != QLatin1Char('0'))
        r += QStringLiteral(" e ");
    r += real;
    // Singular only for exactly one real below a thousand. A "000" group adds no word here, since
    // " Mil Reais" already did or there are no reais.
    if (milhar.isEmpty() && s.mid(3, 3) == QLatin1String("001"))
        r += QStringLiteral(" Real");
    else if (s.mid(3, 3) != QLatin1String("000"))
        r += QStringLiteral(" Reais");

    if (centavos.isEmpty()) return r + QLatin1Char('.');
    // Below one real, only the cents words remain: 0.01 gives "Um Centavo.".
    if (milhar.isEmpty() && real.isEmpty())
        r = centavos;
    else
        r += QStringLiteral(", e ") + centavos;
    return r + SeTexto(s.mid(7, 2) == QLatin1String("01"), QStringLiteral(" Centavo."),
                       QStringLiteral(" Centavos."));
}
