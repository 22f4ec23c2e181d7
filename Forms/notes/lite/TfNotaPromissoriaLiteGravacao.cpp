// Issuing and changing simplified notes: the edit panel, save with its checks, generation of the
// installments, their review, altering one installment, cancelling and deleting.

#include "TfNotaPromissoriaLite.h"
#include "ConferePagamento.h"

#include "CamposNotaLite.h"
#include "Dados.h"
#include "DataEdit.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "MoedaEdit.h"
#include "NotaPendente.h"
#include "Plataforma.h"
#include "RegrasNota.h"
#include "Relogio.h"
#include "uFuncoes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString MsgVinculos = QStringLiteral("Não é possível excluir. Existem vínculos para esta tabela !");
// A single space counts as empty, so a box holding only that fails the required-field checks.
bool vazio(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }
// An empty box is stored as null rather than as an empty string.
QVariant textoOuNulo(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }
const QString Dma = QStringLiteral("dd/MM/yyyy");
} // namespace

void TfNotaPromissoriaLite::montaEdicao()
{
    TabEdicao = new QGroupBox(QStringLiteral("Informe os dados da nota promissória"), this);
    TabEdicao->setObjectName(QStringLiteral("TabEdicao"));
    auto *g = new QGridLayout(TabEdicao);
    // Makes a line box. A maximum of 0 leaves the length unlimited, and with maiusculas each user
    // edit is upper-cased in place.
    const auto texto = [this](const char *nome, int maximo, bool maiusculas) {
        auto *e = new QLineEdit(TabEdicao);
        e->setObjectName(QLatin1String(nome));
        if (maximo > 0) e->setMaxLength(maximo);
        if (maiusculas)
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                // setText moves the cursor to the end, so the position is saved and put back to
                // let typing continue mid-text. textEdited is not emitted by setText, so this does
                // not loop.
                const int c = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(c);
            });
        return e;
    };
    const auto digitos = [](QLineEdit *e) {
        // An empty text matches the pattern too; for the installment count, that reaches
        // confereGravacao as 0.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    };
    EditTotalParcelas = texto("EditTotalParcelas", 3, false);
    digitos(EditTotalParcelas);
    EditVencimento = new DataEdit(TabEdicao);
    EditVencimento->setObjectName(QStringLiteral("EditVencimento"));
    EditValor = new MoedaEdit(TabEdicao);
    EditValor->setObjectName(QStringLiteral("EditValor"));
    EditValor->setMaximo(RegrasNota::ValorMaximo);
    EditEmissao = new DataEdit(TabEdicao);
    EditEmissao->setObjectName(QStringLiteral("EditEmissao"));
    EditCredor = texto("EditCredor", 50, true);
    EditCredorDoc = texto("EditCredorDoc", 14, false);
    digitos(EditCredorDoc);
    EditCidade = texto("EditCidade", 60, true);
    EditEmitente = texto("EditEmitente", 50, true);
    EditEmitenteDoc = texto("EditEmitenteDoc", 14, false);
    digitos(EditEmitenteDoc);
    EditEndereco = texto("EditEndereco", 100, true);
    EditPraca = texto("EditPraca", 60, true);
    EditIntervalo = texto("EditIntervalo", 4, false);
    digitos(EditIntervalo);
    EditIntervalo->setText(QStringLiteral("30"));
    EditIntervalo->setMaximumWidth(60);
    // Its events also pass through this window's eventFilter.
    EditIntervalo->installEventFilter(this);
    MemoObs = new QPlainTextEdit(TabEdicao);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(60);
    ButGravar = new QPushButton(QStringLiteral(" &Gravar"), TabEdicao);
    ButGravar->setObjectName(QStringLiteral("ButGravar"));
    ButCancelar = new QPushButton(QStringLiteral("&Cancelar"), TabEdicao);
    ButCancelar->setObjectName(QStringLiteral("ButCancelar"));
    ButCalculadora = new QPushButton(QStringLiteral("Calculadora"), TabEdicao);
    ButCalculadora->setObjectName(QStringLiteral("ButCalculadora"));
    // With no focus, tabbing through the boxes skips this button.
    ButCalculadora->setFocusPolicy(Qt::NoFocus);
    // None of these buttons is auto-default, so Enter in a box does not press one of them.
    for (QPushButton *b : {ButGravar, ButCancelar, ButCalculadora}) b->setAutoDefault(false);

    const QList<QPair<QString, QWidget *>> campos{
        {QStringLiteral("Nº de Parcelas"), EditTotalParcelas}, {QStringLiteral("Dt. 1º Vencimento"), EditVencimento},
        {QStringLiteral("Valor Parcela"), EditValor},          {QStringLiteral("Dt. Emissão"), EditEmissao},
        {QStringLiteral("Credor/ Empresa"), EditCredor},       {QStringLiteral("Credor CNPJ ou CPF"), EditCredorDoc},
        {QStringLiteral("Cidade da emissão"), EditCidade},     {QStringLiteral("Emitente/ Cliente"), EditEmitente},
        {QStringLiteral("Emitente CNPJ ou CPF"), EditEmitenteDoc}, {QStringLiteral("Endereço Emitente"), EditEndereco},
        {QStringLiteral("Pagável em (praça)"), EditPraca}};
    // The layout has four columns, and each field takes a label row with its box row below. Field
    // 5 (the creditor's document) has its label at row 2 and its box at row 3, column 1. The
    // eleven fields end at row 5, column 2, which leaves row 5, column 3 free for the interval.
    for (int i = 0; i < campos.size(); ++i) {
        g->addWidget(new QLabel(campos[i].first, TabEdicao), (i / 4) * 2, i % 4);
        g->addWidget(campos[i].second, (i / 4) * 2 + 1, i % 4);
    }
    g->addWidget(new QLabel(QStringLiteral("Observações"), TabEdicao), 6, 0);
    g->addWidget(MemoObs, 7, 0, 1, 3);
    auto *intervalo = new QHBoxLayout;
    intervalo->addWidget(new QLabel(QStringLiteral("Intervalo entre as parcelas"), TabEdicao));
    intervalo->addWidget(EditIntervalo);
    intervalo->addWidget(new QLabel(QStringLiteral("Dias"), TabEdicao));
    g->addLayout(intervalo, 5, 3);
    auto *botoes = new QVBoxLayout;
    for (QPushButton *b : {ButGravar, ButCancelar, ButCalculadora}) botoes->addWidget(b);
    g->addLayout(botoes, 7, 3);
    // The panel starts hidden; ButVoltarParcelasClick shows it again after a review.
    TabEdicao->hide();
    connect(ButGravar, &QPushButton::clicked, this, &TfNotaPromissoriaLite::ButGravarClick);
    connect(ButCancelar, &QPushButton::clicked, this, &TfNotaPromissoriaLite::ButCancelarClick);
    connect(ButCalculadora, &QPushButton::clicked, this, [] { Plataforma::atual().abreCalculadora(); });
}

void TfNotaPromissoriaLite::montaParcelas()
{
    TabParcelas = new QGroupBox(QStringLiteral("Confirme ou altere os valores"), this);
    TabParcelas->setObjectName(QStringLiteral("TabParcelas"));
    auto *v = new QVBoxLayout(TabParcelas);
    v->addWidget(new QLabel(QStringLiteral("Ajuda: Clique e digite o que deseja alterar. NÃO utilize Copiar e Colar."), TabParcelas));
    // The columns are installment number, value and due date; editouParcela tells them apart by
    // this index.
    GridParcelas = new QTableWidget(0, 3, TabParcelas);
    GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
    GridParcelas->setHorizontalHeaderLabels({QStringLiteral("Nº Parcela"), QStringLiteral("Valor"), QStringLiteral("Dt Vencimento")});
    GridParcelas->verticalHeader()->hide();
    GridParcelas->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(GridParcelas, 1);
    auto *botoes = new QHBoxLayout;
    ButConfirmaParcelas = new QPushButton(QStringLiteral(" &Confirmar"), TabParcelas);
    ButConfirmaParcelas->setObjectName(QStringLiteral("ButConfirmaParcelas"));
    ButVoltarParcelas = new QPushButton(QStringLiteral("&Voltar"), TabParcelas);
    ButVoltarParcelas->setObjectName(QStringLiteral("ButVoltarParcelas"));
    botoes->addStretch();
    botoes->addWidget(ButConfirmaParcelas);
    botoes->addWidget(ButVoltarParcelas);
    v->addLayout(botoes);
    TabParcelas->setMinimumHeight(240);
    TabParcelas->hide();
    connect(ButConfirmaParcelas, &QPushButton::clicked, this, &TfNotaPromissoriaLite::ButConfirmaParcelasClick);
    connect(ButVoltarParcelas, &QPushButton::clicked, this, &TfNotaPromissoriaLite::ButVoltarParcelasClick);
    // Each user edit to a cell is written straight to the database by editouParcela; abreRevisao
    // blocks this signal while it fills the grid.
    connect(GridParcelas, &QTableWidget::cellChanged, this, &TfNotaPromissoriaLite::editouParcela);
}

// ---- new note, altering ----

void TfNotaPromissoriaLite::ButNovoClick()
{
    // The toolbar, the keys and novoRegistro all land here, so the disabled state of the button is
    // the guard.
    if (!ButNovo->isEnabled()) return;
    QryPrincipal.close();
    // Reopens the note query on code -1, and novaLinha appends the new row to that set instead of
    // alongside the note on show.
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), -1);
    QryPrincipal.open();
    novaLinha();
    modo_ = Inserindo;
    ModoEdicao();
    setWindowTitle(QStringLiteral(" Nota Promissória (Incluindo...)"));
    mostraNaEdicao();
    // mostraNaEdicao has written the new row's values; the count and the interval are then reset
    // to 1 and 30.
    EditTotalParcelas->setText(QStringLiteral("1"));
    EditIntervalo->setText(QStringLiteral("30"));
    EditValor->setFocus();
    EditValor->selectAll();
}

// Appends the new note with its defaults.
void TfNotaPromissoriaLite::novaLinha()
{
    Query &q = QryPrincipal;
    q.append();
    // The amounts start at a zero Moeda, so the balance computed on save (value minus paid) works
    // on values rather than on nulls.
    q[QStringLiteral("NPL_STATUS")] = QStringLiteral("N");
    q[QStringLiteral("NPL_DT_EMISSAO")] = hoje();
    q[QStringLiteral("NPL_PARCELA")] = 1;
    q[QStringLiteral("NPL_TOTAL_PARCELAS")] = 1;
    for (const char *c : {"NPL_VALOR", "NPL_VALOR_PGTO", "NPL_VALOR_TEMP"}) q[QLatin1String(c)] = QVariant::fromValue(Moeda());
}

void TfNotaPromissoriaLite::ButAlteraClick()
{
    if (!ButAltera->isEnabled()) return;
    if (QryPesquisa.isEmpty() || QryPrincipal.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem alterados !"));
        return;
    }
    modo_ = Alterando;
    ModoEdicao();
    setWindowTitle(QStringLiteral(" Nota Promissória (Alterando...)"));
    mostraNaEdicao();
    // The row is put in edit state after the boxes are filled from it, because ButGravarClick
    // requires that state.
    QryPrincipal.edit();
    EditVencimento->setFocus();
}

// The row of QryPrincipal into the edit boxes.
void TfNotaPromissoriaLite::mostraNaEdicao()
{
    Query &q = QryPrincipal;
    EditTotalParcelas->setText(QString::number(q[QStringLiteral("NPL_TOTAL_PARCELAS")].asInteger()));
    EditVencimento->setData(q[QStringLiteral("NPL_DT_VENCIMENTO")].asDate());
    EditValor->setValor(q[QStringLiteral("NPL_VALOR")].asMoeda());
    EditEmissao->setData(q[QStringLiteral("NPL_DT_EMISSAO")].asDate());
    const QList<QPair<QLineEdit *, const char *>> textos{
        {EditCredor, "NPL_CREDOR"},           {EditCredorDoc, "NPL_CREDOR_DOC"},         {EditCidade, "NPL_CIDADE"},
        {EditEmitente, "NPL_EMITENTE"},       {EditEmitenteDoc, "NPL_EMITENTE_DOC"},     {EditEndereco, "NPL_EMITENTE_ENDERECO"},
        {EditPraca, "NPL_PRACA"}};
    for (const auto &[e, c] : textos) e->setText(q[QLatin1String(c)].asString());
    MemoObs->setPlainText(q[QStringLiteral("NPL_OBS")].asString());
}

// ---- save ----

void TfNotaPromissoriaLite::focaInformando(const QString &texto, QWidget *campo)
{
    informacao(texto);
    if (campo) campo->setFocus();
}

bool TfNotaPromissoriaLite::gravaCamposNoRegistro()
{
    Query &q = QryPrincipal;
    QVariant vencimento, emissao;
    // An invalid date stops the save before any field is written: focus goes to the box and the
    // comma expression returns false.
    if (!ValidaData(vencimento, EditVencimento->textoVisivel())) return EditVencimento->setFocus(), false;
    if (!ValidaData(emissao, EditEmissao->textoVisivel())) return EditEmissao->setFocus(), false;
    q[QStringLiteral("NPL_DT_VENCIMENTO")] = vencimento;
    q[QStringLiteral("NPL_DT_EMISSAO")] = emissao;
    q[QStringLiteral("NPL_VALOR")] = QVariant::fromValue(EditValor->valor());
    const QList<QPair<QLineEdit *, const char *>> textos{
        {EditCredor, "NPL_CREDOR"},           {EditCredorDoc, "NPL_CREDOR_DOC"},         {EditCidade, "NPL_CIDADE"},
        {EditEmitente, "NPL_EMITENTE"},       {EditEmitenteDoc, "NPL_EMITENTE_DOC"},     {EditEndereco, "NPL_EMITENTE_ENDERECO"},
        {EditPraca, "NPL_PRACA"}};
    // The seven party fields are upper-cased here as well, which covers text that did not come
    // from typing; empty ones become null.
    for (const auto &[e, c] : textos) q[QLatin1String(c)] = textoOuNulo(e->text().toUpper());
    q[QStringLiteral("NPL_OBS")] = textoOuNulo(MemoObs->toPlainText());
    return true;
}

bool TfNotaPromissoriaLite::confereGravacao()
{
    Query &q = QryPrincipal;
    // Empty or non-numeric text reads as 0 and fails the next check.
    const int parcelas = EditTotalParcelas->text().trimmed().toInt();
    if (parcelas < 1) return focaInformando(QStringLiteral("É necessário informar o total de parcelas !"), EditTotalParcelas), false;
    if (parcelas > RegrasNota::MaxParcelas)
        return focaInformando(QStringLiteral("O número de parcelas deve ser de 1 a 500 !"), EditTotalParcelas), false;
    // The dates are checked on the row, where gravaCamposNoRegistro wrote whatever ValidaData
    // returned.
    if (q[QStringLiteral("NPL_DT_VENCIMENTO")].isNull())
        return focaInformando(QStringLiteral("É necessário informar o vencimento !"), EditVencimento), false;
    if (EditValor->valor() <= Moeda()) return focaInformando(QStringLiteral("É necessário informar o valor !"), EditValor), false;
    if (EditValor->valor() > RegrasNota::ValorMaximo) return focaInformando(RegrasNota::valorAcimaDoMaximo(), EditValor), false;
    if (vazio(EditCredor->text())) return focaInformando(QStringLiteral("É necessário informar o credor !"), EditCredor), false;
    if (vazio(EditPraca->text()))
        return focaInformando(QStringLiteral("É necessário informar a cidade (praça) !"), EditPraca), false;
    if (q[QStringLiteral("NPL_DT_EMISSAO")].isNull())
        return focaInformando(QStringLiteral("É necessário informar a data de emissão !"), EditEmissao), false;
    if (vazio(EditEmitente->text()))
        return focaInformando(QStringLiteral("É necessário informar o emitente (cliente) !"), EditEmitente), false;
    // A due date before the issue date only prompts the user; answering yes lets the save go on.
    if (q[QStringLiteral("NPL_DT_VENCIMENTO")].asDate() < q[QStringLiteral("NPL_DT_EMISSAO")].asDate() &&
        !perguntaSimNao(QStringLiteral("Data de vencimento inferior a emissão. Deseja continuar?"), QStringLiteral("Informação!"))) {
        EditVencimento->setFocus();
        EditVencimento->selectAll();
        return false;
    }
    // When RegrasNota refuses the value, only the focus moves here.
    if (!RegrasNota::aceitaSemExtenso(EditValor->valor())) {
        EditValor->setFocus();
        return false;
    }
    return true;
}

void TfNotaPromissoriaLite::ButGravarClick()
{
    // The row must be in edit or insert state, which ButNovoClick and ButAlteraClick set up.
    if (!ButGravar->isEnabled() || !QryPrincipal.editando()) return;
    // The fields go into the row first, because confereGravacao reads the dates back from it.
    if (!gravaCamposNoRegistro() || !confereGravacao()) return;
    Query &q = QryPrincipal;
    // A new note is not saved here: geraParcelas stores it with its installments and opens the
    // review.
    if (modo_ == Inserindo) {
        geraParcelas();
        return;
    }
    const int codigo = q[QStringLiteral("NPL_CODIGO")].asInteger();
    // An alteration keeps what was already paid: a value of 100.00 with 30.00 paid leaves a
    // balance of 70.00.
    q[QStringLiteral("NPL_SALDO_DEVEDOR")] =
        QVariant::fromValue(q[QStringLiteral("NPL_VALOR")].asMoeda() - q[QStringLiteral("NPL_VALOR_PGTO")].asMoeda());
    ConferePagamento::grava(q); // refused: the list shows what another computer stored
    modo_ = Normal;
    ModoNormal();
    // The list reopens on the altered note, and the totals are recounted.
    reabreLista(codigo);
    CalculaContadores();
}

// ---- generation and review ----

// Installment 1 is stored (again, after "Voltar"), then 2..n copying it; the note is stored
// whole or not at all, with one commit once every installment is written.
void TfNotaPromissoriaLite::geraParcelas()
{
    Query &q = QryPrincipal;
    const int n = EditTotalParcelas->text().trimmed().toInt();
    const QDate d1 = q[QStringLiteral("NPL_DT_VENCIMENTO")].asDate();
    // An interval that RegrasNota does not accept falls back to 30 days.
    const int intervalo = RegrasNota::intervalo(EditIntervalo->text()).value_or(30);
    const Moeda v = q[QStringLiteral("NPL_VALOR")].asMoeda();
    q[QStringLiteral("NPL_PARCELA")] = 1;
    q[QStringLiteral("NPL_TOTAL_PARCELAS")] = n;
    q[QStringLiteral("NPL_SALDO_DEVEDOR")] = QVariant::fromValue(v - q[QStringLiteral("NPL_VALOR_PGTO")].asMoeda());
    QList<int> geradas;
    try {
        // Inserts installment 1, or updates it after Voltar left it in edit state; its code is
        // known only after this post.
        q.post();
        const int primeira = q[QStringLiteral("NPL_CODIGO")].asInteger();

        const QStringList copiados{QStringLiteral("NPL_DT_EMISSAO"),   QStringLiteral("NPL_CREDOR"),
                                   QStringLiteral("NPL_CREDOR_DOC"),   QStringLiteral("NPL_EMITENTE"),
                                   QStringLiteral("NPL_EMITENTE_DOC"), QStringLiteral("NPL_EMITENTE_ENDERECO"),
                                   QStringLiteral("NPL_PRACA"),        QStringLiteral("NPL_CIDADE"),
                                   QStringLiteral("NPL_OBS")};
        QryParcelas.close();
        // Opened on code 0 only to have a set to append the new installments to.
        QryParcelas.sql[1] = QStringLiteral("WHERE NPL_CODIGO=0");
        QryParcelas.open();
        // With one installment the loop does not run, and only installment 1 goes to the review.
        for (int k = 2; k <= n; ++k) {
            Query &p = QryParcelas;
            p.append();
            // The issue date, parties, city and notes are copied from installment 1; the amounts
            // and the status are set fresh below.
            for (const QString &c : copiados) p[c] = q[c].valor();
            p[QStringLiteral("NPL_PARCELA")] = k;
            p[QStringLiteral("NPL_TOTAL_PARCELAS")] = n;
            p[QStringLiteral("NPL_VALOR")] = QVariant::fromValue(v);
            p[QStringLiteral("NPL_SALDO_DEVEDOR")] = QVariant::fromValue(v);
            p[QStringLiteral("NPL_VALOR_PGTO")] = QVariant::fromValue(Moeda());
            p[QStringLiteral("NPL_VALOR_TEMP")] = QVariant::fromValue(Moeda());
            p[QStringLiteral("NPL_STATUS")] = QStringLiteral("N");
            // The due date of installment k comes from the first due date and the interval, as
            // RegrasNota computes it.
            p[QStringLiteral("NPL_DT_VENCIMENTO")] = RegrasNota::vencimento(d1, k, intervalo);
            p.post();
            geradas.append(p[QStringLiteral("NPL_CODIGO")].asInteger());
        }
        // This is the only commit: installment 1 and every copy become permanent together.
        TransQryPrincipal.commitRetaining();
        // Set only after the commit, so the catch below still sees the code from an earlier save,
        // or 0 for a note never stored.
        primeira_ = primeira;
    } catch (const ErroBD &) {
        // A failing rollback is ignored so that the original database error is the one rethrown.
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        QryParcelas.close();
        // Back to installment 1 as it was before this save, with what the user typed still in
        // the boxes: unsaved, or stored by an earlier save and sent back with "Voltar".
        q.close();
        // With no earlier save the query opens on -1 and a fresh row is appended; otherwise the
        // stored installment 1 goes back into edit state.
        q.defineParametro(QStringLiteral("CODIGO"), primeira_ > 0 ? primeira_ : -1);
        q.open();
        if (primeira_ > 0 && !q.isEmpty()) q.edit();
        else novaLinha();
        // The error goes on to the caller with the window back in edit state.
        throw;
    }
    geradas_ = geradas;
    // Recorded before the review so that confereNotaPendente can find these installments if the
    // program ends without a confirm or a cancel.
    registraPendente();
    abreRevisao();
}

// The installments of the note under review, kept in this station's settings store until the
// note is confirmed or cancelled.
void TfNotaPromissoriaLite::registraPendente()
{
    NotaPendente::Nota n;
    n.emitente = QryPrincipal[QStringLiteral("NPL_EMITENTE")].asString();
    n.emissao = QryPrincipal[QStringLiteral("NPL_DT_EMISSAO")].asDate();
    // A code of 0 means no stored installment 1, so it is left out of the list.
    if (primeira_ > 0) n.codigos.append(primeira_);
    n.codigos += geradas_;
    NotaPendente::registra(NotaPendente::PromissoriaLite, n);
}

void TfNotaPromissoriaLite::abreRevisao()
{
    // Installment 1 comes first, then 2..n in the order they were generated.
    QStringList codigos{QString::number(primeira_)};
    for (int c : geradas_) codigos.append(QString::number(c));
    QryParcelas.close();
    // The IN list is built only from integer codes.
    QryParcelas.sql[1] = QStringLiteral("WHERE NPL_CODIGO IN (") + codigos.join(QLatin1Char(',')) + QLatin1Char(')');
    QryParcelas.open();
    // All rows are fetched before recordCount sizes the grid.
    QryParcelas.buscaTodas();
    // Filling the cells must not fire editouParcela, which would write them back.
    const QSignalBlocker bloqueio(GridParcelas);
    GridParcelas->setRowCount(QryParcelas.recordCount());
    for (int i = 0; i < QryParcelas.recordCount(); ++i) {
        GridParcelas->setItem(i, 0, new QTableWidgetItem(QString::number(QryParcelas.valor(i, QStringLiteral("NPL_PARCELA")).toInt())));
        auto *valor = new QTableWidgetItem(QryParcelas.valor(i, QStringLiteral("NPL_VALOR")).value<Moeda>().formatadoSemSimbolo());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridParcelas->setItem(i, 1, valor);
        GridParcelas->setItem(i, 2, new QTableWidgetItem(QryParcelas.valor(i, QStringLiteral("NPL_DT_VENCIMENTO")).toDate().toString(Dma)));
    }
    revisando_ = true;
    TabEdicao->hide();
    TabParcelas->show();
    // Save and cancel are disabled during the review; only Confirmar or Voltar leave it.
    ButGravar->setEnabled(false);
    ButCancelar->setEnabled(false);
    ButConfirmaParcelas->setFocus();
}

// An edited cell is written to its installment at once; a value that does not convert is put back.
void TfNotaPromissoriaLite::editouParcela(int linha, int coluna)
{
    // Grid row i is record i of QryParcelas, because abreRevisao filled the grid in record order.
    if (linha < 0 || linha >= QryParcelas.recordCount()) return;
    QTableWidgetItem *item = GridParcelas->item(linha, coluna);
    QryParcelas.setRecNo(linha);
    // Blocks cellChanged so that putting back or reformatting a cell does not call this method
    // again.
    const QSignalBlocker bloqueio(GridParcelas);
    QVariant novo;
    QString campo;
    if (coluna == 0) {
        bool ok = false;
        const int k = item->text().trimmed().toInt(&ok);
        // Non-numeric text or a number below 1 is refused, and the stored number is put back.
        if (!ok || k < 1) {
            informacao(QStringLiteral("Informe um número de parcela maior que zero!"));
            item->setText(QString::number(QryParcelas[QStringLiteral("NPL_PARCELA")].asInteger()));
            return;
        }
        novo = k;
        campo = QStringLiteral("NPL_PARCELA");
    } else if (coluna == 1) {
        const auto v = Moeda::deTexto(item->text());
        const auto recusa = [&](const QString &texto) {
            if (!texto.isEmpty()) informacao(texto);
            item->setText(QryParcelas[QStringLiteral("NPL_VALOR")].asMoeda().formatadoSemSimbolo());
        };
        // The value must convert, be above zero and not exceed RegrasNota::ValorMaximo. When
        // aceitaSemExtenso refuses it, the old value is put back with no message from here.
        if (!v || *v <= Moeda()) return recusa(QStringLiteral("Informe um valor maior que zero!"));
        if (*v > RegrasNota::ValorMaximo) return recusa(RegrasNota::valorAcimaDoMaximo());
        if (!RegrasNota::aceitaSemExtenso(*v)) return recusa({});
        novo = QVariant::fromValue(*v);
        // The cell is shown again in the same format as the other value cells.
        item->setText(v->formatadoSemSimbolo());
        campo = QStringLiteral("NPL_VALOR");
    } else {
        QVariant d;
        // This method shows its own message only when the date comes back null; other refusals
        // just put the stored date back.
        if (!ValidaData(d, item->text()) || d.isNull()) {
            if (d.isNull()) informacao(QStringLiteral("Não é uma data válida!"));
            item->setText(QryParcelas[QStringLiteral("NPL_DT_VENCIMENTO")].asDate().toString(Dma));
            return;
        }
        novo = d;
        campo = QStringLiteral("NPL_DT_VENCIMENTO");
    }
    QryParcelas.edit();
    QryParcelas[campo] = novo;
    // Value and balance in one post: no moment has the one changed without the other.
    if (coluna == 1)
        QryParcelas[QStringLiteral("NPL_SALDO_DEVEDOR")] =
            QVariant::fromValue(novo.value<Moeda>() - QryParcelas[QStringLiteral("NPL_VALOR_PGTO")].asMoeda());
    // Each accepted edit is posted and confirmed at once, so the review's changes are stored even
    // if the user then goes back.
    QryParcelas.postEConfirma();
}

void TfNotaPromissoriaLite::ButConfirmaParcelasClick()
{
    QList<int> codigos;
    // Walks every installment under review, collecting its code for printing, and sets the balance
    // to the value wherever the two differ.
    for (int i = 0; i < QryParcelas.recordCount(); ++i) {
        QryParcelas.setRecNo(i);
        codigos.append(QryParcelas[QStringLiteral("NPL_CODIGO")].asInteger());
        const Moeda valor = QryParcelas[QStringLiteral("NPL_VALOR")].asMoeda();
        if (QryParcelas[QStringLiteral("NPL_SALDO_DEVEDOR")].asMoeda() == valor) continue;
        QryParcelas.edit();
        QryParcelas[QStringLiteral("NPL_SALDO_DEVEDOR")] = QVariant::fromValue(valor);
        QryParcelas.postEConfirma();
    }
    // The note is complete, so its pending record is dropped.
    NotaPendente::esquece(NotaPendente::PromissoriaLite);
    TabParcelas->hide();
    revisando_ = false;
    primeira_ = 0;
    geradas_.clear();
    modo_ = Normal;
    // The confirmed installments are printed before the window returns to normal mode.
    imprimeParcelas(codigos);
    ModoNormal();
    // The list reopens on installment 1.
    reabreLista(codigos.isEmpty() ? 0 : codigos.first());
    refrescaLembretes();
    CalculaContadores();
    // Answering Sim to this notice starts another new note.
    if (aviso(2) == RespostaAviso::Sim) ButNovoClick();
}

void TfNotaPromissoriaLite::ButVoltarParcelasClick()
{
    // Voltar deletes installments 2..n but keeps installment 1 stored; the pending record is then
    // rewritten to hold only that installment.
    excluiCodigos(geradas_);
    geradas_.clear();
    QryParcelas.close();
    registraPendente();
    revisando_ = false;
    TabParcelas->hide();
    TabEdicao->show();
    ButGravar->setEnabled(true);
    ButCancelar->setEnabled(true);
    // Installment 1 reopens in edit state, so the next Gravar updates it through post instead of
    // inserting a second copy, and geraParcelas then regenerates 2..n.
    QryPrincipal.close();
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), primeira_);
    QryPrincipal.open();
    if (!QryPrincipal.isEmpty()) QryPrincipal.edit();
    mostraNaEdicao();
    EditValor->setFocus();
    EditValor->selectAll();
}

void TfNotaPromissoriaLite::excluiCodigos(const QList<int> &codigos)
{
    if (codigos.isEmpty()) return;
    // Deletes one code per statement on the note transaction and commits once at the end. Errors
    // are not caught here and reach the caller.
    Query del(dados().DataBase, TransQryPrincipal);
    del.sql.defineTexto(QStringLiteral("DELETE FROM NOTAPROMISSORIALITE WHERE NPL_CODIGO=:CODIGO"));
    for (int c : codigos) {
        del.defineParametro(QStringLiteral("CODIGO"), c);
        del.execSQL();
    }
    TransQryPrincipal.commitRetaining();
}

// ---- cancel, delete ----

void TfNotaPromissoriaLite::ButCancelarClick()
{
    if (!ButCancelar->isEnabled()) return;
    // Discards the unsaved changes of the row before deciding what to delete.
    if (QryPrincipal.editando()) QryPrincipal.cancel();
    // A new note sent back with "Voltar" has its installment 1 stored: cancelling removes it, so
    // that no debt the user gave up stays open.
    const bool apagou = modo_ == Inserindo && primeira_ > 0;
    if (apagou) {
        excluiCodigos({primeira_});
        NotaPendente::esquece(NotaPendente::PromissoriaLite);
    }
    modo_ = Normal;
    // The code is read before ModoNormal so that the list can reopen on the same note.
    const int atual = codigoAtual();
    ModoNormal();
    reabreLista(atual);
    // Totals and reminders are refreshed only when a stored installment was removed.
    if (apagou) {
        CalculaContadores();
        refrescaLembretes();
    }
}

void TfNotaPromissoriaLite::ExcluirSelecionada()
{
    if (QryPesquisa.isEmpty() || codigoAtual() <= 0) {
        informacao(QStringLiteral("Não há registros a serem excluídos !"));
        return;
    }
    // Nothing is deleted unless the notice is answered Sim.
    if (aviso() != RespostaAviso::Sim) return;
    try {
        excluiCodigos({codigoAtual()});
    } catch (const ErroBD &) {
        // Any database error is rolled back and reported as linked records blocking the delete.
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        informacao(MsgVinculos);
        return;
    }
    reabreLista();
    CalculaContadores();
    refrescaLembretes();
}

void TfNotaPromissoriaLite::ExcluirTodas()
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem excluídos !"));
        return;
    }
    if (aviso(7) != RespostaAviso::Sim) return;
    // Every listed row is fetched first, so the delete reaches all notes of the list and not only
    // those already loaded.
    QryPesquisa.buscaTodas();
    Query del(dados().DataBase, TransQryPrincipal);
    del.sql.defineTexto(QStringLiteral("DELETE FROM NOTAPROMISSORIALITE WHERE NPL_CODIGO=:CODIGO"));
    try {
        // All the deletes share one transaction, so a failure on any row rolls back the ones
        // before it.
        for (int i = 0; i < QryPesquisa.recordCount(); ++i) {
            del.defineParametro(QStringLiteral("CODIGO"), QryPesquisa.valor(i, QStringLiteral("NPL_CODIGO")));
            del.execSQL();
        }
        TransQryPrincipal.commitRetaining();
    } catch (const ErroBD &) {
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        informacao(MsgVinculos);
    }
    // The list is reopened whether or not the delete went through.
    reabreLista();
    CalculaContadores();
    refrescaLembretes();
}
