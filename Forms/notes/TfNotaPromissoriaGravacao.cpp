// Issuing and changing installments: new note, save with its checks, generation of the
// installments, the review TabParcelas, altering one installment, cancelling and deleting.

#include "TfNotaPromissoria.h"
#include "ConferePagamento.h"

#include "Dados.h"
#include "DataEdit.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "MoedaEdit.h"
#include "NotaPendente.h"
#include "RegrasNota.h"
#include "Relogio.h"
#include "SeletorLocalidade.h"
#include "SeletorPessoa.h"
#include "TfCarregando.h"
#include "uFuncoes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Issues promissory notes in installments, and changes, cancels or deletes existing ones.
// ButNovoClick appends a blank record through novaLinha. ButGravarClick copies the edit boxes into
// QryPrincipal (gravaCamposNoRegistro), validates them (confereGravacao), and for a new note calls
// geraParcelas. geraParcelas posts installment 1, appends installments 2..N in QryParcelas under
// one NP_SEQ, commits once, records the pending note and opens the review grid. In the grid,
// editouParcela stores each cell edit. Confirmar finalizes and prints, Voltar deletes 2..N and
// reloads installment 1 for editing, and Cancelar deletes all of them. The shared state is modo_,
// seq_, emissao_, primeira_, geradas_ and emitentePendente_.
const QString MsgVinculos = QStringLiteral("Não é possível excluir. Existem vínculos para esta tabela !");
// Treats both an empty text and a single space as blank, so a combo or selector showing only a
// space counts as unfilled.
bool vazio(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }
// Codes below 1 become NULL, so an unpicked selector stores NULL rather than 0 or a negative code:
// 0 gives NULL and 7 gives 7.
QVariant codigoOuNulo(int c) { return c >= 1 ? QVariant(c) : QVariant(); }
} // namespace

// Builds the review panel hidden; abreRevisao fills it and shows it. Every widget is parented to
// TabParcelas, so Qt owns and deletes them.
void TfNotaPromissoria::montaParcelas()
{
    TabParcelas = new QGroupBox(QStringLiteral("Confirme ou altere os valores"), this);
    TabParcelas->setObjectName(QStringLiteral("TabParcelas"));
    TabParcelas->setToolTip(QStringLiteral("Ajuda: Clique e digite o que deseja alterar. NÃO utilize Copiar e Colar."));
    auto *v = new QVBoxLayout(TabParcelas);
    // Columns are installment number, value and due date; editouParcela depends on value being
    // column 1 and date being column 2.
    GridParcelas = new QTableWidget(0, 3, TabParcelas);
    GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
    GridParcelas->setHorizontalHeaderLabels({QStringLiteral("Nº Parcela"), QStringLiteral("Valor"), QStringLiteral("Dt Vencimento")});
    GridParcelas->verticalHeader()->hide();
    GridParcelas->verticalHeader()->setDefaultSectionSize(20);
    GridParcelas->horizontalHeader()->setStretchLastSection(true);
    GridParcelas->setColumnWidth(1, 160);
    v->addWidget(GridParcelas, 1);
    auto *botoes = new QHBoxLayout;
    ButConfirmaParcelas = new QPushButton(QStringLiteral(" &Confirmar"), TabParcelas);
    ButConfirmaParcelas->setObjectName(QStringLiteral("ButConfirmaParcelas"));
    ButVoltarParcelas = new QPushButton(QStringLiteral("&Voltar"), TabParcelas);
    ButVoltarParcelas->setObjectName(QStringLiteral("ButVoltarParcelas"));
    ButVoltarParcelas->setToolTip(QStringLiteral("Cancela estes registros"));
    botoes->addStretch();
    botoes->addWidget(ButConfirmaParcelas);
    botoes->addWidget(ButVoltarParcelas);
    v->addLayout(botoes);
    TabParcelas->setMinimumHeight(280);
    TabParcelas->hide();
    connect(ButConfirmaParcelas, &QPushButton::clicked, this, &TfNotaPromissoria::ButConfirmaParcelasClick);
    connect(ButVoltarParcelas, &QPushButton::clicked, this, &TfNotaPromissoria::ButVoltarParcelasClick);
    // cellChanged also fires when code sets items or text, which is why abreRevisao and
    // editouParcela block the grid's signals while they write to it.
    connect(GridParcelas, &QTableWidget::cellChanged, this, &TfNotaPromissoria::editouParcela);
}

// ---- new note, altering ----

void TfNotaPromissoria::ButNovoClick()
{
    // The handler does nothing while the button is disabled, so calls that do not come from a
    // click obey the same enabled state.
    if (!ButNovo->isEnabled()) return;
    QryPrincipal.close();
    // novaLinha appends the new record to this reopened query; ButVoltarParcelasClick later
    // reopens the same query with primeira_ instead.
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), -1);
    QryPrincipal.open();
    // Inserindo is what makes ButGravarClick generate installments and ButCancelarClick delete
    // them.
    modo_ = Inserindo;
    ModoEdicao();
    setWindowTitle(QStringLiteral(" Nota Promissória (Incluindo...)"));

    // The configured default observation is returned so that the memo shows the same text the new
    // record holds.
    const QString obs = novaLinha();

    EditValor->setValor(Moeda());
    // These boxes repeat novaLinha's defaults, but only the boxes matter in the end, because
    // gravaCamposNoRegistro copies them into the record at save time.
    EditTotalParcelas->setText(QStringLiteral("1"));
    EditVencimento->setData(hoje().addDays(30));
    EditEmissao->setData(hoje());
    EditCodVenda->clear();
    MemoDescricao->setPlainText(obs);
    MemoObsRecibo->clear();
    // When the logged company is not in the list, findData yields -1 and leaves no credor
    // selected, so confereGravacao will refuse the save.
    LkpCredor->setCurrentIndex(LkpCredor->findData(dados().CodEmpresaLogada));
    preencheCidadesDoCredor();
    CalculaLimite();
    EditValor->setFocus();
    EditValor->selectAll();
}

// Appends the new installment with its defaults; the default note observation.
QString TfNotaPromissoria::novaLinha()
{
    Dados::abre(dados().QryConfigs);
    // With no configuration row the observation is empty, and NP_OBS is then stored as NULL.
    const QString obs = dados().QryConfigs.isEmpty() ? QString() : dados().QryConfigs[QStringLiteral("CF_OBS_PROMIS")].asString();
    Query &q = QryPrincipal;
    // The appended record stays in insert state until geraParcelas posts it. geraParcelas's error
    // path also calls this to recreate a blank record.
    q.append();
    q[QStringLiteral("NP_STATUS")] = QStringLiteral("N");
    q[QStringLiteral("NP_VALOR_PGTO")] = QVariant::fromValue(Moeda());
    q[QStringLiteral("NP_VALOR_TEMP")] = QVariant::fromValue(Moeda());
    q[QStringLiteral("NP_OBS")] = obs.isEmpty() ? QVariant() : QVariant(obs);
    q[QStringLiteral("NP_COD_CREDOR")] = dados().CodEmpresaLogada;
    q[QStringLiteral("NP_DT_EMISSAO")] = hoje();
    q[QStringLiteral("NP_DT_VENCIMENTO")] = hoje().addDays(30);
    q[QStringLiteral("NP_PARCELA")] = 1;
    q[QStringLiteral("NP_TOTAL_PARCELAS")] = 1;
    q[QStringLiteral("NP_VALOR")] = QVariant::fromValue(Moeda());
    return obs;
}

void TfNotaPromissoria::ButAlteraClick()
{
    if (!ButAltera->isEnabled()) return;
    if (QryPesquisa.isEmpty() || QryPrincipal.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem alterados !"));
        return;
    }
    // Changes only the current installment; confereGravacao takes the total from the record here,
    // because EditTotalParcelas applies only to new notes.
    modo_ = Alterando;
    ModoEdicao();
    setWindowTitle(QStringLiteral(" Nota Promissória (Alterando...)"));
    Query &q = QryPrincipal;
    // NP_PARCELA_EXT is the label that geraParcelas built with RegrasNota::rotulo.
    LabelTotalParcelas->setText(QStringLiteral("Parcela ") + q[QStringLiteral("NP_PARCELA_EXT")].asString());
    LabelTotalParcelas->show();
    LabelVencimentoEd->setText(QStringLiteral("Data Vencimento"));
    mostraSeletores();
    EditValor->setValor(q[QStringLiteral("NP_VALOR")].asMoeda());
    EditVencimento->setData(q[QStringLiteral("NP_DT_VENCIMENTO")].asDate());
    EditEmissao->setData(q[QStringLiteral("NP_DT_EMISSAO")].asDate());
    EditCodVenda->setText(q[QStringLiteral("NP_COD_AUXILIAR2")].asString());
    MemoDescricao->setPlainText(q[QStringLiteral("NP_OBS")].asString());
    MemoObsRecibo->setPlainText(q[QStringLiteral("NP_OBS2")].asString());
    LkpCredor->setCurrentIndex(LkpCredor->findData(q[QStringLiteral("NP_COD_CREDOR")].asInteger()));
    CalculaLimite();
    // Filling the boxes does not touch the record; their contents are written only when the user
    // saves.
    q.edit();
    EditVencimento->setFocus();
}

// ---- save ----

void TfNotaPromissoria::focaInformando(const QString &texto, QWidget *campo)
{
    // Returns nothing, so callers write "return focaInformando(...), false" to show the message,
    // move focus and fail in one statement.
    informacao(texto);
    if (campo) campo->setFocus();
}

bool TfNotaPromissoria::gravaCamposNoRegistro()
{
    Query &q = QryPrincipal;
    QVariant vencimento, emissao;
    // If either date fails, nothing has been written yet and the record keeps its previous values.
    if (!ValidaData(vencimento, EditVencimento->textoVisivel())) {
        EditVencimento->setFocus();
        return false;
    }
    if (!ValidaData(emissao, EditEmissao->textoVisivel())) {
        EditEmissao->setFocus();
        return false;
    }
    q[QStringLiteral("NP_COD_EMITENTE")] = codigoOuNulo(Emitente->codigo());
    q[QStringLiteral("NP_COD_PRACA")] = codigoOuNulo(Praca->codigo());
    q[QStringLiteral("NP_COD_CIDADE")] = codigoOuNulo(Cidade->codigo());
    q[QStringLiteral("NP_COD_AVALISTA1")] = codigoOuNulo(Avalista1->codigo());
    q[QStringLiteral("NP_COD_AVALISTA2")] = codigoOuNulo(Avalista2->codigo());
    q[QStringLiteral("NP_COD_AVALISTA3")] = codigoOuNulo(Avalista3->codigo());
    q[QStringLiteral("NP_COD_AVALISTA4")] = codigoOuNulo(Avalista4->codigo());
    q[QStringLiteral("NP_COD_EMITENTE2")] = codigoOuNulo(Emitente2->codigo());
    q[QStringLiteral("NP_DT_VENCIMENTO")] = vencimento;
    q[QStringLiteral("NP_DT_EMISSAO")] = emissao;
    q[QStringLiteral("NP_VALOR")] = QVariant::fromValue(EditValor->valor());
    // With no credor selected (index -1) the column is stored as NULL.
    q[QStringLiteral("NP_COD_CREDOR")] = LkpCredor->currentIndex() >= 0 ? LkpCredor->currentData() : QVariant();
    // Empty texts are stored as NULL, the same way as the observations below.
    q[QStringLiteral("NP_COD_AUXILIAR2")] = EditCodVenda->text().isEmpty() ? QVariant() : QVariant(EditCodVenda->text());
    const QString obs = MemoDescricao->toPlainText(), obs2 = MemoObsRecibo->toPlainText();
    q[QStringLiteral("NP_OBS")] = obs.isEmpty() ? QVariant() : QVariant(obs);
    q[QStringLiteral("NP_OBS2")] = obs2.isEmpty() ? QVariant() : QVariant(obs2);
    return true;
}

bool TfNotaPromissoria::confereGravacao()
{
    Query &q = QryPrincipal;
    // A new note takes its count from the box, where text that does not parse as a number gives 0
    // and is reported as missing; a changed installment uses the stored total.
    const int parcelas = modo_ == Inserindo ? EditTotalParcelas->text().trimmed().toInt() : q[QStringLiteral("NP_TOTAL_PARCELAS")].asInteger();
    if (parcelas < 1) return focaInformando(QStringLiteral("É necessário informar o total de parcelas !"), EditTotalParcelas), false;
    if (parcelas > RegrasNota::MaxParcelas)
        return focaInformando(QStringLiteral("O número de parcelas deve ser de 1 a 500 !"), EditTotalParcelas), false;
    if (q[QStringLiteral("NP_DT_VENCIMENTO")].isNull())
        return focaInformando(QStringLiteral("É necessário informar o vencimento !"), EditVencimento), false;
    if (EditValor->valor() <= Moeda()) return focaInformando(QStringLiteral("É necessário informar o valor !"), EditValor), false;
    if (EditValor->valor() > RegrasNota::ValorMaximo) return focaInformando(RegrasNota::valorAcimaDoMaximo(), EditValor), false;
    if (vazio(LkpCredor->currentText()) || LkpCredor->currentIndex() < 0)
        return focaInformando(QStringLiteral("É necessário informar o credor !"), LkpCredor), false;
    if (vazio(Cidade->Edit->text()) || Cidade->codigo() < 1)
        return focaInformando(QStringLiteral("É necessário informar a cidade (praça) !"), Cidade->Edit), false;
    if (q[QStringLiteral("NP_DT_EMISSAO")].isNull())
        return focaInformando(QStringLiteral("É necessário informar a data de emissão !"), EditEmissao), false;
    if (vazio(Emitente->Edit->text()) || Emitente->codigo() < 1)
        return focaInformando(QStringLiteral("É necessário informar o emitente !"), Emitente->Edit), false;
    // A due date before the issue date is not refused; the user is only asked, and answering no
    // returns focus to the due date.
    if (q[QStringLiteral("NP_DT_VENCIMENTO")].asDate() < q[QStringLiteral("NP_DT_EMISSAO")].asDate() &&
        !perguntaSimNao(QStringLiteral("Data de vencimento inferior a emissão. Deseja continuar?"), QStringLiteral("Informação!"))) {
        EditVencimento->setFocus();
        return false;
    }
    // Only a positive code on the first selector can match, so two empty selectors never count as
    // equal.
    const auto iguais = [](SeletorPessoa *a, SeletorPessoa *b) { return a->codigo() > 0 && a->codigo() == b->codigo(); };
    if (iguais(Emitente, Emitente2))
        return focaInformando(QStringLiteral("Emitente 1 não pode ser igual ao Emitente 2 !"), Emitente2->Edit), false;
    // Checks each of the six pairs among the four guarantors once. On the first match the message
    // names both numbers and focuses the second selector: Avalista2 equal to Avalista4 gives
    // "Avalista 2 … Avalista 4" with focus on Avalista4.
    const QList<std::tuple<SeletorPessoa *, SeletorPessoa *, int, int>> pares = {
        {Avalista1, Avalista2, 1, 2}, {Avalista1, Avalista3, 1, 3}, {Avalista1, Avalista4, 1, 4},
        {Avalista2, Avalista3, 2, 3}, {Avalista2, Avalista4, 2, 4}, {Avalista3, Avalista4, 3, 4}};
    for (const auto &[a, b, i, j] : pares)
        if (iguais(a, b))
            return focaInformando(QStringLiteral("Avalista %1 não pode ser igual ao Avalista %2 !").arg(i).arg(j), b->Edit), false;
    // No message is shown here when this check fails; only focus moves back to the value.
    if (!RegrasNota::aceitaSemExtenso(EditValor->valor())) {
        EditValor->setFocus();
        return false;
    }
    return true;
}

void TfNotaPromissoria::ButGravarClick()
{
    // Works only while the main record is being edited or inserted.
    if (!ButGravar->isEnabled() || !QryPrincipal.editando()) return;
    // For new notes the interval is checked, and saiuIntervalo is run, before any box is copied
    // into the record.
    if (modo_ == Inserindo && !intervaloValido()) return;
    if (modo_ == Inserindo) saiuIntervalo();
    if (!gravaCamposNoRegistro() || !confereGravacao()) return;
    // The total is stored only after validation, so a refused count never reaches the record.
    if (modo_ == Inserindo) QryPrincipal[QStringLiteral("NP_TOTAL_PARCELAS")] = EditTotalParcelas->text().trimmed().toInt();
    CalculaLimite();
    // The limit question is asked only for new notes, only when the emitter has a positive limit,
    // and only when the limite_ just recomputed by CalculaLimite is negative.
    if (modo_ == Inserindo && limite_ < Moeda() && limiteDoEmitente(Emitente->codigo()) > Moeda() &&
        !perguntaSimNao(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), QStringLiteral("Informação!"))) {
        EditValor->setFocus();
        return;
    }
    escondeListas();
    if (modo_ == Inserindo) {
        // geraParcelas posts, commits and opens the review; any database error it rethrows leaves
        // this method at this point.
        geraParcelas();
        return;
    }
    Query &q = QryPrincipal;
    const int codigo = q[QStringLiteral("NP_CODIGO")].asInteger();
    // The balance is recomputed from the stored payments: a value of 500 with 200 already paid
    // gives 300.
    q[QStringLiteral("NP_SALDO_DEVEDOR")] = QVariant::fromValue(q[QStringLiteral("NP_VALOR")].asMoeda() - q[QStringLiteral("NP_VALOR_PGTO")].asMoeda());
    ConferePagamento::grava(q); // refused: the list shows what another computer stored
    modo_ = Normal;
    // The list is reopened with the code of the changed installment.
    reabreLista(codigo);
    ModoNormal();
}

// ---- generation and review ----

void TfNotaPromissoria::geraParcelas()
{
    // The scope guard closes the loading window and reactivates this one on every exit, including
    // when the database error is rethrown.
    TfCarregando::instancia().mostra();
    const auto fecha = qScopeGuard([this] {
        TfCarregando::instancia().fecha();
        activateWindow();
    });
    Query &q = QryPrincipal;
    const int n = q[QStringLiteral("NP_TOTAL_PARCELAS")].asInteger();
    const QDate d1 = q[QStringLiteral("NP_DT_VENCIMENTO")].asDate();
    // When RegrasNota::intervalo gives no value for the box text, installments are spaced 30 days
    // apart.
    const int intervalo = RegrasNota::intervalo(EditIntervalo->text()).value_or(30);
    const QString venda = q[QStringLiteral("NP_COD_AUXILIAR2")].asString();
    const Moeda v = q[QStringLiteral("NP_VALOR")].asMoeda();

    QryConsulta.close();
    QryConsulta.sql.defineTexto(QStringLiteral("SELECT MAX(NP_SEQ) AS SEQMAX FROM NOTAPROMISSORIA"));
    QryConsulta.open();
    // All installments of the note share this sequence, which is the highest stored NP_SEQ plus
    // one; for example, a highest value of 41 gives 42.
    seq_ = (QryConsulta.isEmpty() ? 0 : QryConsulta[QStringLiteral("SEQMAX")].asInteger()) + 1;
    // emissao_ is kept for registraPendente and for printing on confirmation.
    emissao_ = q[QStringLiteral("NP_DT_EMISSAO")].asDate();

    q[QStringLiteral("NP_PARCELA")] = 1;
    // Every installment gets the full typed value, both as NP_VALOR and as balance: 3 installments
    // at 100 make three rows of 100, not one total of 100 split three ways.
    q[QStringLiteral("NP_SALDO_DEVEDOR")] = QVariant::fromValue(v);
    q[QStringLiteral("NP_PARCELA_EXT")] = RegrasNota::rotulo(1, n, venda);
    q[QStringLiteral("NP_SEQ")] = seq_;
    // The note is stored whole or not at all: one commit once every installment is written.
    try {
    q.post();
    // NP_CODIGO is read only after the post, when the database has assigned it.
    const int primeira = q[QStringLiteral("NP_CODIGO")].asInteger();

    // Installments 2..N copy the first one.
    QryParcelas.close();
    // QryParcelas is selected by sequence, emitter and issue date, so the installments appended
    // below match its own filter.
    QryParcelas.defineParametro(QStringLiteral("SEQ"), seq_);
    QryParcelas.defineParametro(QStringLiteral("EMITENTE"), q[QStringLiteral("NP_COD_EMITENTE")].valor());
    QryParcelas.defineParametro(QStringLiteral("EMISSAO"), emissao_);
    QryParcelas.open();
    const QStringList copiados = {QStringLiteral("NP_DT_EMISSAO"),    QStringLiteral("NP_COD_CREDOR"),    QStringLiteral("NP_COD_CIDADE"),
                                  QStringLiteral("NP_COD_EMITENTE"),  QStringLiteral("NP_COD_PRACA"),     QStringLiteral("NP_OBS"),
                                  QStringLiteral("NP_OBS2"),          QStringLiteral("NP_COD_AUXILIAR2"), QStringLiteral("NP_COD_EMITENTE2"),
                                  QStringLiteral("NP_COD_AVALISTA1"), QStringLiteral("NP_COD_AVALISTA2"), QStringLiteral("NP_COD_AVALISTA3"),
                                  QStringLiteral("NP_COD_AVALISTA4")};
    QList<QVariant> valores;
    // The values are read once from installment 1, because q stays on that record while
    // QryParcelas moves through its new rows.
    for (const QString &c : copiados) valores.append(q[c].valor());
    geradas_.clear();
    for (int k = 2; k <= n; ++k) {
        QryParcelas.append();
        Query &p = QryParcelas;
        for (int i = 0; i < copiados.size(); ++i) p[copiados.at(i)] = valores.at(i);
        p[QStringLiteral("NP_PARCELA")] = k;
        p[QStringLiteral("NP_TOTAL_PARCELAS")] = n;
        p[QStringLiteral("NP_VALOR")] = QVariant::fromValue(v);
        p[QStringLiteral("NP_SALDO_DEVEDOR")] = QVariant::fromValue(v);
        p[QStringLiteral("NP_STATUS")] = QStringLiteral("N");
        p[QStringLiteral("NP_VALOR_PGTO")] = QVariant::fromValue(Moeda());
        p[QStringLiteral("NP_VALOR_TEMP")] = QVariant::fromValue(Moeda());
        p[QStringLiteral("NP_PARCELA_EXT")] = RegrasNota::rotulo(k, n, venda);
        p[QStringLiteral("NP_SEQ")] = seq_;
        // Each due date is derived by RegrasNota::vencimento from the first due date, the
        // installment number and the interval.
        p[QStringLiteral("NP_DT_VENCIMENTO")] = RegrasNota::vencimento(d1, k, intervalo);
        p.post();
        // The codes are kept so that Voltar and Cancelar can delete exactly these rows.
        geradas_.append(p[QStringLiteral("NP_CODIGO")].asInteger());
    }
    TransQryPrincipal.commitRetaining();
    // primeira_ changes only after the commit, so the catch block still sees the earlier value:
    // positive after a Voltar, 0 on a first save.
    primeira_ = primeira;
    } catch (const ErroBD &) {
        // A failing rollback is ignored, so the original error is the one rethrown.
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        geradas_.clear();
        QryParcelas.close();
        // Back to installment 1 as it was before this save, with what the user typed still in
        // the boxes: unsaved, or stored by an earlier save and sent back with "Voltar".
        QryPrincipal.close();
        QryPrincipal.open();
        // QryPrincipal reopens with its current CODIGO parameter. With primeira_ set it edits that
        // stored installment again; otherwise novaLinha recreates the blank record.
        if (primeira_ > 0 && !QryPrincipal.isEmpty()) QryPrincipal.edit();
        else novaLinha();
        throw;
    }
    // The emitter is kept apart from the form, because registraPendente runs again from
    // excluiGeradas.
    emitentePendente_ = q[QStringLiteral("NP_COD_EMITENTE")].asInteger();
    registraPendente();
    abreRevisao();
}

void TfNotaPromissoria::abreRevisao()
{
    // Reopened so the grid shows the committed rows, including their assigned codes.
    QryParcelas.close();
    QryParcelas.open();
    const QSignalBlocker bloqueio(GridParcelas);
    GridParcelas->setRowCount(QryParcelas.recordCount());
    for (int i = 0; i < QryParcelas.recordCount(); ++i) {
        auto *num = new QTableWidgetItem(QString::number(QryParcelas.valor(i, QStringLiteral("NP_PARCELA")).toInt()));
        // Number cells are read-only; editouParcela also ignores column 0.
        num->setFlags(num->flags() & ~Qt::ItemIsEditable);
        GridParcelas->setItem(i, 0, num);
        // The value is shown without the currency symbol, in the same format editouParcela uses
        // when it writes or restores a cell.
        auto *valor = new QTableWidgetItem(QryParcelas.valor(i, QStringLiteral("NP_VALOR")).value<Moeda>().formatadoSemSimbolo());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridParcelas->setItem(i, 1, valor);
        GridParcelas->setItem(i, 2, new QTableWidgetItem(QryParcelas.valor(i, QStringLiteral("NP_DT_VENCIMENTO")).toDate().toString(QStringLiteral("dd/MM/yyyy"))));
    }
    revisando_ = true;
    TabEdicao->hide();
    TabParcelas->show();
    // With Gravar and Cancelar disabled, the review can only be left through Confirmar or Voltar,
    // since both handlers check isEnabled first.
    ButGravar->setEnabled(false);
    ButCancelar->setEnabled(false);
    ButConfirmaParcelas->setFocus();
}

void TfNotaPromissoria::editouParcela(int linha, int coluna)
{
    // Grid rows match QryParcelas records by position: row 2 is record 2.
    if (linha < 0 || linha >= QryParcelas.recordCount() || coluna < 1) return;
    QTableWidgetItem *item = GridParcelas->item(linha, coluna);
    QryParcelas.setRecNo(linha);
    // Blocked because the handler rewrites the cell's text below, which would otherwise call it
    // again.
    const QSignalBlocker bloqueio(GridParcelas);
    QVariant novo;
    if (coluna == 1) {
        // deTexto yields no value for text it cannot parse, and such text is refused like a zero
        // value.
        const auto v = Moeda::deTexto(item->text());
        // A refusal shows its message, when there is one, and puts the stored value back, so the
        // cell never shows an amount that was not stored.
        const auto recusa = [&](const QString &texto) {
            if (!texto.isEmpty()) informacao(texto);
            item->setText(QryParcelas[QStringLiteral("NP_VALOR")].asMoeda().formatadoSemSimbolo());
        };
        if (!v || *v <= Moeda()) return recusa(QStringLiteral("Informe um valor maior que zero!"));
        if (*v > RegrasNota::ValorMaximo) return recusa(RegrasNota::valorAcimaDoMaximo());
        // A refusal here shows no message of its own; only the cell is reset.
        if (!RegrasNota::aceitaSemExtenso(*v)) return recusa({});
        novo = QVariant::fromValue(*v);
        // Accepted text is rewritten in the standard format, so the cell matches what is stored.
        item->setText(v->formatadoSemSimbolo());
    } else {
        QVariant d;
        // For an invalid or empty date the cell gets back the stored due date, and nothing is
        // written.
        if (!ValidaData(d, item->text()) || d.isNull()) {
            if (d.isNull() && item->text().trimmed().isEmpty()) informacao(QStringLiteral("Não é uma data válida!"));
            item->setText(QryParcelas[QStringLiteral("NP_DT_VENCIMENTO")].asDate().toString(QStringLiteral("dd/MM/yyyy")));
            return;
        }
        novo = d;
    }
    QryParcelas.edit();
    if (coluna == 1) {
        // Value and balance in one post: no moment has the one changed without the other.
        QryParcelas[QStringLiteral("NP_VALOR")] = novo;
        // For example, a new value of 250 with 0 paid gives a balance of 250.
        QryParcelas[QStringLiteral("NP_SALDO_DEVEDOR")] =
            QVariant::fromValue(novo.value<Moeda>() - QryParcelas[QStringLiteral("NP_VALOR_PGTO")].asMoeda());
    } else {
        QryParcelas[QStringLiteral("NP_DT_VENCIMENTO")] = novo;
    }
    QryParcelas.post();
    // Each cell edit is committed at once, which is why Voltar and Cancelar must delete stored
    // rows rather than roll back.
    TransQryPrincipal.commitRetaining();
}

void TfNotaPromissoria::ButConfirmaParcelasClick()
{
    TfCarregando::instancia().mostra();
    // Sets the balance equal to the value on any row where they differ, committing each corrected
    // row by itself.
    for (int i = 0; i < QryParcelas.recordCount(); ++i) {
        QryParcelas.setRecNo(i);
        const Moeda valor = QryParcelas[QStringLiteral("NP_VALOR")].asMoeda();
        if (QryParcelas[QStringLiteral("NP_SALDO_DEVEDOR")].asMoeda() == valor) continue;
        QryParcelas.edit();
        QryParcelas[QStringLiteral("NP_SALDO_DEVEDOR")] = QVariant::fromValue(valor);
        QryParcelas.post();
        TransQryPrincipal.commitRetaining();
    }
    parcelasGravadas_ = true;
    CalculaLimite();
    // If the user declines, the review stays open and the installments stay stored and pending.
    if (limite_ < Moeda() && limiteDoEmitente(Emitente->codigo()) > Moeda()) {
        TfCarregando::instancia().fecha();
        activateWindow();
        if (!perguntaSimNao(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), QStringLiteral("Informação!"))) {
            GridParcelas->setFocus();
            return;
        }
        TfCarregando::instancia().mostra();
    }
    TabParcelas->hide();
    revisando_ = false;
    // The pending record is dropped once the note is confirmed, before printing.
    NotaPendente::esquece(NotaPendente::Promissoria);
    const int emitente = Emitente->codigo();
    // The print takes seq_ and emissao_ before the state below is reset.
    imprimeNotaConfirmada(seq_, emitente, emissao_);
    // Captured before modo_ is reset, so the offer at the end still knows the note was new.
    const bool inserindo = modo_ == Inserindo;
    primeira_ = 0;
    geradas_.clear();
    modo_ = Normal;
    reabreLista();
    refrescaLembretes();
    CalculaContadores();
    TfCarregando::instancia().fecha();
    activateWindow();
    ModoNormal();
    // After a new note, a Sim answer to this notice starts another note at once.
    if (inserindo && aviso(2) == RespostaAviso::Sim) ButNovoClick();
}

void TfNotaPromissoria::ButVoltarParcelasClick()
{
    // Only installments 2..N are deleted; installment 1 stays stored and primeira_ keeps its code.
    excluiGeradas(false);
    revisando_ = false;
    TabParcelas->hide();
    TabEdicao->show();
    ButGravar->setEnabled(true);
    ButCancelar->setEnabled(true);
    QryPrincipal.close();
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), primeira_);
    QryPrincipal.open();
    // Reopened on installment 1 and put in edit, so the next save posts over that row.
    // geraParcelas then creates new rows 2..N and takes NP_SEQ again from MAX plus one.
    if (!QryPrincipal.isEmpty()) QryPrincipal.edit();
    EditValor->setFocus();
    EditValor->selectAll();
}

// Deletes the installments 2..N of the note being issued and, with `inclusivePrimeira`, its
// installment 1 too.
void TfNotaPromissoria::excluiGeradas(bool inclusivePrimeira)
{
    // Works on a copy so that primeira_ is added without changing geradas_.
    QList<int> codigos = geradas_;
    if (inclusivePrimeira && primeira_ > 0) codigos.append(primeira_);
    if (codigos.isEmpty()) return;
    // The delete runs in the main transaction, so a single commitRetaining stores all the
    // deletions.
    Query del(dados().DataBase, TransQryPrincipal);
    del.sql.defineTexto(QStringLiteral("DELETE FROM NOTAPROMISSORIA WHERE NP_CODIGO=:CODIGO"));
    for (int c : codigos) {
        del.defineParametro(QStringLiteral("CODIGO"), c);
        del.execSQL();
    }
    TransQryPrincipal.commitRetaining();
    geradas_.clear();
    if (inclusivePrimeira) primeira_ = 0;
    QryParcelas.close();
    // The pending note is recorded again with what remains: installment 1 alone after a Voltar, or
    // no codes once everything is deleted.
    registraPendente();
}

// The installments of the note under review, kept in this station's settings store until the
// note is confirmed or cancelled.
void TfNotaPromissoria::registraPendente()
{
    NotaPendente::Nota n;
    n.seq = seq_;
    n.emitente = emitentePendente_;
    n.emissao = emissao_;
    // Installment 1 is listed first, followed by 2..N in the order they were created.
    if (primeira_ > 0) n.codigos.append(primeira_);
    n.codigos += geradas_;
    NotaPendente::registra(NotaPendente::Promissoria, n);
}

// ---- cancel, delete ----

void TfNotaPromissoria::ButCancelarClick()
{
    if (!ButCancelar->isEnabled()) return;
    if (QryPrincipal.editando()) QryPrincipal.cancel();
    // Discards uncommitted changes; errors from the rollback are ignored.
    try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
    // Computed before excluiGeradas resets primeira_ to 0.
    const bool apagou = modo_ == Inserindo && primeira_ > 0;
    // An unfinished note sent back with "Voltar" leaves no installment behind.
    if (modo_ == Inserindo) excluiGeradas(true);
    modo_ = Normal;
    // Keeps the current row of the search list for reabreLista; with no current row it passes 0.
    const int atual = QryPesquisa.recNo() >= 0 ? QryPesquisa.valor(QryPesquisa.recNo(), QStringLiteral("NP_CODIGO")).toInt() : 0;
    reabreLista(atual);
    ModoNormal();
    // Reminders are refreshed only when stored installments were deleted.
    if (apagou) refrescaLembretes();
}

void TfNotaPromissoria::excluiAtual()
{
    Query del(dados().DataBase, TransQryPrincipal);
    del.sql.defineTexto(QStringLiteral("DELETE FROM NOTAPROMISSORIA WHERE NP_CODIGO=:CODIGO"));
    // Deletes the installment at the current row of QryPesquisa and commits it by itself.
    del.defineParametro(QStringLiteral("CODIGO"), QryPesquisa.valor(QryPesquisa.recNo(), QStringLiteral("NP_CODIGO")));
    del.execSQL();
    TransQryPrincipal.commitRetaining();
}

void TfNotaPromissoria::ExcluirSelecionada(bool refresca)
{
    if (QryPesquisa.isEmpty() || QryPesquisa.recNo() < 0) {
        informacao(QStringLiteral("Não há registros a serem excluídos !"));
        return;
    }
    if (aviso() != RespostaAviso::Sim) return;
    // Any database error from the delete is taken as a dependency: the transaction is rolled back
    // and MsgVinculos is shown.
    try {
        excluiAtual();
    } catch (const ErroBD &) {
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        informacao(MsgVinculos);
        return;
    }
    reabreLista();
    CalculaContadores();
    if (refresca) refrescaLembretes();
}

void TfNotaPromissoria::ExcluirTodas()
{
    if (QryPesquisa.isEmpty()) {
        informacao(QStringLiteral("Não há registros a serem excluídos !"));
        return;
    }
    if (aviso(7) != RespostaAviso::Sim) return;
    try {
        // Each row is deleted and committed separately, so an error stops the loop but keeps the
        // rows already deleted; the rollback covers only the failing delete.
        for (int i = 0; i < QryPesquisa.recordCount(); ++i) {
            QryPesquisa.setRecNo(i);
            excluiAtual();
        }
    } catch (const ErroBD &) {
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        informacao(MsgVinculos);
    }
    // The list, reminders and counters are refreshed even after an error, since some rows may
    // already be deleted.
    reabreLista();
    refrescaLembretes();
    CalculaContadores();
}
