/*
 * Checks around paying an installment. confereDigitado validates the amount and date boxes and
 * builds the Recebimento. alterado rereads the stored row to tell whether another station paid it
 * in the meantime. declaraDerivadas tells the query that balance and status come from value and
 * paid amount. grava posts and commits, turning a changed-record error into a message and false. A
 * Colunas value picks the table and column names, so the same code serves both note tables.
 */
#include "ConferePagamento.h"

#include "DataEdit.h"
#include "Mensagens.h"
#include "MoedaEdit.h"
#include "RegrasNota.h"
#include "uFuncoes.h"

#include "ErroBD.h"
#include "Query.h"

namespace ConferePagamento {

QString mensagem()
{
    return QStringLiteral("O pagamento desta parcela foi alterado em outro computador. Informe o recebimento novamente.");
}

bool alterado(Query &q, const Colunas &c, int codigo, Moeda pagoAntes, Moeda saldoAntes)
{
    const QString pago = QLatin1String(c.pago), saldo = QLatin1String(c.saldo), status = QLatin1String(c.status);
    // The query may still be open from an earlier use, so it is closed before its SQL is replaced.
    q.close();
    q.sql.defineTexto(QStringLiteral("select %1, %2, %3 from %4 where %5=:CODIGO")
                          .arg(pago, saldo, status, QLatin1String(c.tabela), QLatin1String(c.chave)));
    q.limpaParametros();
    q.defineParametro(QStringLiteral("CODIGO"), codigo);
    q.open();
    // An empty result means the row was deleted. Status "P" counts as a change even when both
    // totals still match.
    const bool mudou = q.isEmpty() || q[pago].asMoeda() != pagoAntes || q[saldo].asMoeda() != saldoAntes ||
                       q[status].asString() == QLatin1String("P");
    q.close();
    return mudou;
}

void declaraDerivadas(Query &q, const Colunas &c)
{
    const QStringList origens{QLatin1String(c.valor), QLatin1String(c.pago)};
    q.derivaDe(QLatin1String(c.saldo), origens);
    q.derivaDe(QLatin1String(c.status), origens);
}

bool grava(Query &q)
{
    try {
        q.postEConfirma();
    } catch (const ErroBD &e) {
        // Only the changed-record error is handled here; every other ErroBD leaves unchanged.
        if (!e.registroMudou()) throw;
        informacao(e.mensagem());
        return false;
    }
    return true;
}

} // namespace ConferePagamento

std::optional<ConferePagamento::Recebimento> ConferePagamento::confereDigitado(MoedaEdit *valorPago, DataEdit *dataPgto,
                                                                                Moeda pagoAntes, Moeda valorParcela,
                                                                                const QVariant &obsAntes)
{
    // Every refusal below goes through this helper: the box to correct takes the focus with its
    // text selected, and the result is an empty optional.
    const auto foca = [](QLineEdit *e) {
        e->setFocus();
        e->selectAll();
        return std::nullopt;
    };
    const Moeda a = valorPago->valor();
    Recebimento r;
    // With 40 paid before and 60 typed, the total is 100.
    r.total = pagoAntes + a; // from the total before this payment: a retry counts A once
    // A zero or negative total is refused even when something was typed, such as a negative amount
    // that cancels the earlier payment.
    if (r.total <= Moeda()) {
        informacao(QStringLiteral("É necessário informar o valor do pagamento !"));
        return foca(valorPago);
    }
    if (dataPgto->vazio()) {
        informacao(QStringLiteral("É necessário informar a data do pagamento !"));
        return foca(dataPgto);
    }
    QVariant data;
    // An unreadable date keeps the focus on the date box.
    if (!ValidaData(data, dataPgto->textoVisivel())) return foca(dataPgto);
    r.dia = data.toDate();
    r.obs = obsAntes;
    // For an installment of 100 and a total of 70, the partial question is asked. Declining goes
    // back to the amount. The observation records only the 30 typed now, not the total.
    if (r.total < valorParcela) {
        if (!perguntaSimNao(QStringLiteral("VALOR INFERIOR! Deseja informar pagamento PARCIAL?"), QStringLiteral("Informação!")))
            return foca(valorPago);
        r.obs = RegrasNota::observacaoParcial(obsAntes, a, r.dia);
    }
    // A total exactly equal to the installment's value asks neither question.
    if (r.total > valorParcela &&
        !perguntaSimNao(QStringLiteral("Valor do pagamento é superior. Deseja continuar?"), QStringLiteral("Informação!")))
        return foca(valorPago);
    return r;
}
