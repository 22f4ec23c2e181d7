// Payments of the selected installment (the area TabPgto), their reversal and the receipt reprint.

#include "TfNotaPromissoria.h"

#include "ConferePagamento.h"
#include "Dados.h"
#include "DataEdit.h"
#include "Mensagens.h"
#include "MoedaEdit.h"
#include "Plataforma.h"
#include "RegrasNota.h"
#include "Relogio.h"
#include "uFuncoes.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {
// Reads the stored paid total NP_VALOR_PGTO as a Moeda. The reversal and the reprint compare it
// with a default Moeda to tell a note that has no payment, and ButRecebeClick snapshots it as
// pagoAntes_.
Moeda pago(Query &q) { return q[QStringLiteral("NP_VALOR_PGTO")].asMoeda(); }
} // namespace

// Builds the hidden payment panel and wires it. ItemEstornar has to exist before this runs,
// because connect binds the pointer it holds at that moment.
void TfNotaPromissoria::montaPgto()
{
    TabPgto = new QGroupBox(QStringLiteral("Informe o valor pago e a data do pagamento"), this);
    TabPgto->setObjectName(QStringLiteral("TabPgto"));
    auto *g = new QGridLayout(TabPgto);
    EditVlPago = new MoedaEdit(TabPgto);
    EditVlPago->setObjectName(QStringLiteral("EditVlPago"));
    // Typed amounts are capped at RegrasNota::ValorMaximo.
    EditVlPago->setMaximo(RegrasNota::ValorMaximo);
    EditDtPgto = new DataEdit(TabPgto);
    EditDtPgto->setObjectName(QStringLiteral("EditDtPgto"));
    LabelSaldoFicara = new QLabel(TabPgto);
    LabelSaldoFicara->setObjectName(QStringLiteral("LabelSaldoFicara"));
    Check1Via = new QCheckBox(QStringLiteral("1 via"), TabPgto);
    Check1Via->setObjectName(QStringLiteral("Check1Via"));
    Check2Vias = new QCheckBox(QStringLiteral("2 vias"), TabPgto);
    Check2Vias->setObjectName(QStringLiteral("Check2Vias"));
    const auto botao = [this](const char *nome, const QString &texto, const QString &dica) {
        auto *b = new QPushButton(texto, TabPgto);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        return b;
    };
    ButGravaPgto = botao("ButGravaPgto", QStringLiteral(" &Grava"), QStringLiteral("Grava a informação de pagamento"));
    ButCancelaPgto = botao("ButCancelaPgto", QStringLiteral("&Cancela"), QStringLiteral("Cancela a informação de pagamento"));
    ButCalculadoraPgto = botao("ButCalculadoraPgto", QStringLiteral("Calculadora"), {});
    // With NoFocus, a click on the calculator leaves the keyboard focus in the value field.
    ButCalculadoraPgto->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(QStringLiteral("Valor Pago (R$)"), TabPgto), 0, 0);
    g->addWidget(EditVlPago, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Dt. Pagamento"), TabPgto), 0, 1);
    g->addWidget(EditDtPgto, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Saldo devedor ficará:"), TabPgto), 0, 2);
    g->addWidget(LabelSaldoFicara, 1, 2);
    // The partial-payment note spans the value and date columns.
    g->addWidget(new QLabel(QStringLiteral("* aceita pagamento parcial"), TabPgto), 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Imprime Recibo:"), TabPgto), 0, 3);
    g->addWidget(Check1Via, 1, 3);
    g->addWidget(Check2Vias, 2, 3);
    g->addWidget(ButGravaPgto, 1, 4);
    g->addWidget(ButCancelaPgto, 1, 5);
    g->addWidget(ButCalculadoraPgto, 1, 6);
    // The empty column 7 takes all spare width, so the fields and buttons stay packed to the left.
    g->setColumnStretch(7, 1);
    // Shown only by ButRecebeClick, and hidden again on save or cancel.
    TabPgto->hide();

    // The two receipt boxes exclude each other only when one is ticked. Unticking leaves both off,
    // and then no receipt is printed on save.
    connect(Check1Via, &QCheckBox::toggled, this, [this](bool m) { if (m) Check2Vias->setChecked(false); });
    connect(Check2Vias, &QCheckBox::toggled, this, [this](bool m) { if (m) Check1Via->setChecked(false); });
    connect(EditVlPago, &MoedaEdit::editingFinished, this, &TfNotaPromissoria::atualizaSaldoFicara);
    connect(ButGravaPgto, &QPushButton::clicked, this, &TfNotaPromissoria::ButGravaPgtoClick);
    connect(ButCancelaPgto, &QPushButton::clicked, this, &TfNotaPromissoria::ButCancelaPgtoClick);
    connect(ButCalculadoraPgto, &QPushButton::clicked, this, [] { Plataforma::atual().abreCalculadora(); });
    connect(ItemEstornar, &QAction::triggered, this, &TfNotaPromissoria::EstornarRecebimento);
}

// Projects the balance left after this payment from the snapshot saldoAntes_, not from the row: a
// balance of 150,00 with 100,00 typed shows 50,00.
void TfNotaPromissoria::atualizaSaldoFicara()
{
    LabelSaldoFicara->setText((saldoAntes_ - EditVlPago->valor()).formatado());
}

// Opens a payment on the installment under the list cursor. It reloads the row and refuses one
// with status P. It snapshots the paid total, balance and notes for the conflict check in
// ButGravaPgtoClick, then puts the row in edit and shows the panel with the whole balance
// proposed.
void TfNotaPromissoria::ButRecebeClick()
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem recebidos !"));
        return;
    }
    // The installment as stored now: another station may have received it since it was listed.
    carregaRegistro(QryPesquisa[QStringLiteral("NP_CODIGO")].asInteger());
    Query &q = QryPrincipal;
    // The reload finds nothing when the installment has since been deleted, and then no payment
    // opens.
    if (q.isEmpty()) return;
    if (q[QStringLiteral("NP_STATUS")].asString() == QLatin1String("P")) {
        informacao(QStringLiteral("Esta conta já foi paga!"));
        return;
    }
    // Snapshots taken before the edit begins; ButGravaPgtoClick checks the stored row against them
    // and builds the new balance from them.
    pagoAntes_ = pago(q);
    saldoAntes_ = q[QStringLiteral("NP_SALDO_DEVEDOR")].asMoeda();
    obsAntes_ = q[QStringLiteral("NP_OBS")].valor();
    q.edit();
    q[QStringLiteral("NP_DT_PAGAMENTO")] = hoje();
    // NP_VALOR_TEMP starts as the full balance and is overwritten with the typed amount on save.
    q[QStringLiteral("NP_VALOR_TEMP")] = QVariant::fromValue(saldoAntes_);
    EditVlPago->setValor(saldoAntes_);
    EditDtPgto->setData(hoje());
    // The projected balance is reset here and only recomputed when editing of the value finishes
    // or the field loses focus.
    LabelSaldoFicara->setText(Moeda().formatado());
    recebendo_ = true;
    // With the toolbar, Gravar and Cancelar off, the panel's own Grava and Cancela are the ways
    // out of the payment.
    habilitaBarra(false);
    ButGravar->setEnabled(false);
    ButCancelar->setEnabled(false);
    Check2Vias->setChecked(false);
    // One receipt copy is proposed by default.
    Check1Via->setChecked(true);
    TabPgto->show();
    EditVlPago->setFocus();
    // Selecting the proposed balance lets a typed partial amount replace it instead of being
    // appended.
    EditVlPago->selectAll();
}

// Saves the payment only while one is open with the row in edit. confereDigitado checks the typed
// value and date against the snapshots and returns the total, date and notes to store. When it
// returns nothing, the panel stays open for correction.
void TfNotaPromissoria::ButGravaPgtoClick()
{
    Query &q = QryPrincipal;
    if (!recebendo_ || !q.editando()) return;
    const Moeda a = EditVlPago->valor();
    const Moeda valor = q[QStringLiteral("NP_VALOR")].asMoeda();
    const auto r = ConferePagamento::confereDigitado(EditVlPago, EditDtPgto, pagoAntes_, valor, obsAntes_);
    if (!r) return;
    const Moeda total = r->total;
    const QDate dia = r->dia;
    const QVariant obs = r->obs;
    // A row changed by another station since the snapshot is not saved over. The payment is
    // dropped and the list is reopened on the same installment.
    if (alteradaEmOutraEstacao()) {
        informacao(ConferePagamento::mensagem());
        // The code is read before ButCancelaPgtoClick cancels the edit.
        const int codigo = q[QStringLiteral("NP_CODIGO")].asInteger();
        ButCancelaPgtoClick();
        reabreLista(codigo);
        return;
    }
    q[QStringLiteral("NP_VALOR_PGTO")] = QVariant::fromValue(total);
    q[QStringLiteral("NP_VALOR_TEMP")] = QVariant::fromValue(a);
    q[QStringLiteral("NP_DT_PAGAMENTO")] = dia;
    q[QStringLiteral("NP_OBS")] = obs;
    // The status turns P once the total reaches the note's value. A value of 300,00 with a total
    // of 300,00 gives P; with a total of 200,00 it stays N.
    q[QStringLiteral("NP_STATUS")] = valor <= total ? QStringLiteral("P") : QStringLiteral("N");
    // The new balance is the snapshot minus this payment: 300,00 before and 100,00 paid leaves
    // 200,00.
    q[QStringLiteral("NP_SALDO_DEVEDOR")] = QVariant::fromValue(saldoAntes_ - a);
    // A conflicting save (another station writing this installment) fails here with the
    // database's message and leaves the payment open, nothing stored.
    const int codigo = q[QStringLiteral("NP_CODIGO")].asInteger();
    if (!ConferePagamento::grava(q)) {
        ButCancelaPgtoClick();
        reabreLista(codigo);
        return;
    }
    // Cleared before printing and ModoNormal, so nothing after this treats the payment as still
    // open.
    recebendo_ = false;
    // The second argument, false, marks a first print, against true in ReimprimeRecibo.
    if (Check1Via->isChecked() || Check2Vias->isChecked()) imprimeRecibo(Check2Vias->isChecked(), false);
    TabPgto->hide();
    ModoNormal();
    // Reopened on the same installment so its new status and balance show in the list.
    reabreLista(codigo);
    refrescaLembretes();
    GridLista->setFocus();
}

// The row is written whole: a payment another station stored since this one was opened would be
// overwritten by the totals read at opening.
bool TfNotaPromissoria::alteradaEmOutraEstacao()
{
    // Compares the row as stored now, read through QryConsulta, with the paid total and balance
    // snapshotted when the payment opened.
    return ConferePagamento::alterado(QryConsulta, ConferePagamento::Nota, QryPrincipal[QStringLiteral("NP_CODIGO")].asInteger(),
                                      pagoAntes_, saldoAntes_);
}

// Abandons a payment. It also serves the failure paths of ButGravaPgtoClick, so it cancels only
// when the row is still in edit, then redraws the panel from the restored row.
void TfNotaPromissoria::ButCancelaPgtoClick()
{
    if (QryPrincipal.editando()) QryPrincipal.cancel();
    recebendo_ = false;
    TabPgto->hide();
    ModoNormal();
    mostraRegistro();
    GridLista->setFocus();
}

// Undoes the payments of the installment under the cursor in one step. Status goes back to N, date
// and paid total are cleared, and the balance is reset to the note's full value, so partial
// payments recorded so far are reversed together.
void TfNotaPromissoria::EstornarRecebimento()
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem estornados !"));
        return;
    }
    const int codigo = QryPesquisa[QStringLiteral("NP_CODIGO")].asInteger();
    carregaRegistro(codigo);
    Query &q = QryPrincipal;
    if (q.isEmpty()) return;
    if (pago(q) == Moeda()) {
        informacao(QStringLiteral("Esta conta não foi paga ainda !"));
        return;
    }
    q.edit();
    q[QStringLiteral("NP_STATUS")] = QStringLiteral("N");
    q[QStringLiteral("NP_DT_PAGAMENTO")] = QVariant();
    q[QStringLiteral("NP_VALOR_PGTO")] = QVariant();
    q[QStringLiteral("NP_SALDO_DEVEDOR")] = q[QStringLiteral("NP_VALOR")].valor();
    bool estornado = false;
    // An exception from grava cancels the pending edit before it propagates. A false result still
    // reopens the list but skips the reminder refresh and the success message.
    try {
        estornado = ConferePagamento::grava(q);
    } catch (...) {
        q.cancel(); // nothing of the reversal stays pending
        throw;
    }
    reabreLista(codigo);
    if (!estornado) return;
    refrescaLembretes();
    informacao(QStringLiteral("Recebimento estornado com sucesso !"));
}

// Reprints the receipt of an installment that has some payment, in one or two copies. The true
// argument marks it as a reprint.
void TfNotaPromissoria::ReimprimeRecibo(bool duasVias)
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem impressos !"));
        return;
    }
    carregaRegistro(QryPesquisa[QStringLiteral("NP_CODIGO")].asInteger());
    if (QryPrincipal.isEmpty()) return;
    if (pago(QryPrincipal) == Moeda()) {
        informacao(QStringLiteral("Esta conta não foi paga ainda !"));
        return;
    }
    imprimeRecibo(duasVias, true);
}
