/*
 * Stateless helpers for a note's installments: value limits, due dates, labels, the interval
 * field, the emission text and the partial-payment observation. aceitaSemExtenso is the only one
 * that talks to the user, through a yes/no question.
 */
#include "RegrasNota.h"

#include "Mensagens.h"
#include "uFuncoes.h"

namespace RegrasNota {

QString valorAcimaDoMaximo()
{
    return QStringLiteral("O valor não pode passar de %1 !").arg(ValorMaximo.formatado());
}

bool aceitaSemExtenso(Moeda valor)
{
    // A value exactly at the limit is accepted without asking.
    if (valor <= MaiorPorExtenso) return true;
    return perguntaSimNao(QStringLiteral("O valor %1 passa de %2 e não será escrito por extenso na nota promissória. "
                                         "Deseja continuar?")
                              .arg(valor.formatado(), MaiorPorExtenso.formatado()),
                          QStringLiteral("Informação!"));
}

QDate vencimento(QDate d1, int k, int intervalo)
{
    if (!d1.isValid() || k <= 1) return d1;
    // Each due date counts from d1, not from the previous one: with d1 on 31/01, k=2 gives the
    // last day of February and k=3 gives 31/03.
    if (intervalo == 30) return d1.addMonths(k - 1); // QDate clamps to the month's last day
    // The product is taken in 64 bits so that a large k times a large interval does not overflow
    // int.
    return d1.addDays(qint64(k - 1) * intervalo);
}

QString rotulo(int k, int n, const QString &venda)
{
    // Sale "123" with k=2 gives "123/2", cut to 30 characters. A blank sale gives "2 / 5" for k=2,
    // n=5.
    if (!venda.trimmed().isEmpty()) return QString(venda + QLatin1Char('/') + QString::number(k)).left(30);
    return QStringLiteral("%1 / %2").arg(k).arg(n);
}

std::optional<int> intervalo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 30;
    // The check reports through NumeroValido, which is read right after it.
    ValidaInteiro(t);
    if (!NumeroValido) return std::nullopt;
    const int dias = t.toInt();
    // Zero or a negative number becomes 30, and so does empty text, as above.
    return dias < 1 ? 30 : dias;
}

QString emissaoExtenso(const QString &cidade, const QString &uf, QDate emissao)
{
    static const char *const meses[12] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                          "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    // The month index is in range only for a valid date, so an invalid one returns an empty string
    // first.
    if (!emissao.isValid()) return {};
    return QStringLiteral("%1 / %2, %3 de %4 de %5.")
        .arg(cidade, uf)
        .arg(emissao.day())
        .arg(QString::fromUtf8(meses[emissao.month() - 1]))
        .arg(emissao.year());
}

QString observacaoParcial(const QVariant &obs, Moeda valor, QDate dia)
{
    const QString texto = QStringLiteral("Pagamento parcial de %1 em %2").arg(valor.formatado(), dia.toString(QStringLiteral("dd/MM/yyyy")));
    const QString antes = obs.toString();
    // An empty observation becomes "\rPagamento parcial de 30,00 em 05/03/2024"; an existing "X"
    // becomes "X *Pagamento parcial de ...".
    return antes.isEmpty() ? QString(QStringLiteral("\r") + texto) : QString(antes + QStringLiteral(" *") + texto);
}

} // namespace RegrasNota
