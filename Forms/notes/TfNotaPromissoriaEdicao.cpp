// The edit area of the note window: its fields in focus order, the eight pickers, the creditor's
// city, the limit preview, the persons window and the hand-back of the person it saves.

#include "TfNotaPromissoria.h"

#include "AbridorJanelas.h"
#include "CaixaTexto.h"
#include "Dados.h"
#include "DataEdit.h"
#include "ErroBD.h"
#include "JanelaPrincipal.h"
#include "Mensagens.h"
#include "MoedaEdit.h"
#include "RegrasNota.h"
#include "SeletorLocalidade.h"
#include "SeletorPessoa.h"
#include "TfCadastrosGerais.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// Twenty-seven two-letter codes. comboEstados adds them after an empty first item.
const QStringList Estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The "+" button takes no focus, so Tab never stops on it.
QToolButton *botaoMais(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("+"));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// An editable combo that keeps at most two upper-case characters. NoInsert keeps typed text out of
// the list. The empty first item lets a state stay blank, which ajustaProximos in ligaSeletores
// tests for.
QComboBox *comboEstados(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    c->addItem(QString());
    c->addItems(Estados);
    c->lineEdit()->setMaxLength(2);
    maiusculas(c->lineEdit());
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFixedWidth(56);
    return c;
}

// Grey, read-only and unfocusable. Only mostraEmitente fills these boxes.
QLineEdit *somenteLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QStringLiteral("background: #eeeeee"));
    return e;
}

// Name box, list button and "+" button of a picker side by side.
QWidget *linhaSeletor(QWidget *pai, QWidget *antes, QLineEdit *edit, QToolButton *lista, QToolButton *mais)
{
    // The leading widget (a state combo) and the "+" button are optional. The name box takes the
    // stretch.
    auto *w = new QWidget(pai);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    if (antes) h->addWidget(antes);
    h->addWidget(edit, 1);
    h->addWidget(lista);
    if (mais) h->addWidget(mais);
    return w;
}

} // namespace

// Pessoas must already exist, because every person picker dereferences it. TransLeitura must also
// be ready for the two place pickers, and ButGravar and ButCancelar must be built first, since
// they close the focus order.
void TfNotaPromissoria::montaEdicao()
{
    TabEdicao = new QGroupBox(QStringLiteral("Informe os dados da nota promissória"), this);
    TabEdicao->setObjectName(QStringLiteral("TabEdicao"));
    auto *g = new QGridLayout(TabEdicao);
    g->setVerticalSpacing(4);
    const auto rotulo = [this](const QString &t) { return new QLabel(t, TabEdicao); };

    EditValor = new MoedaEdit(TabEdicao);
    EditValor->setObjectName(QStringLiteral("EditValor"));
    EditValor->setMaximo(RegrasNota::ValorMaximo);
    EditTotalParcelas = new QLineEdit(QStringLiteral("1"), TabEdicao);
    EditTotalParcelas->setObjectName(QStringLiteral("EditTotalParcelas"));
    // The installment count starts at "1" and accepts only 1 through RegrasNota::MaxParcelas.
    EditTotalParcelas->setValidator(new QIntValidator(1, RegrasNota::MaxParcelas, EditTotalParcelas));
    // The interval box has no validator. intervaloValido and saiuIntervalo check and normalise it
    // instead.
    EditIntervalo = new QLineEdit(QStringLiteral("30"), TabEdicao);
    EditIntervalo->setObjectName(QStringLiteral("EditIntervalo"));
    EditVencimento = new DataEdit(TabEdicao);
    EditVencimento->setObjectName(QStringLiteral("EditVencimento"));
    LkpCredor = new QComboBox(TabEdicao);
    LkpCredor->setObjectName(QStringLiteral("LkpCredor"));
    ButCredorNovo = botaoMais(TabEdicao, "ButCredorNovo");
    EditCodVenda = new QLineEdit(TabEdicao);
    EditCodVenda->setObjectName(QStringLiteral("EditCodVenda"));
    EditCodVenda->setMaxLength(30);
    maiusculas(EditCodVenda);

    LabelTotalParcelas = rotulo(QStringLiteral("Nº de Parcelas"));
    LabelIntervalo = rotulo(QStringLiteral("Dias entre parcelas"));
    LabelVencimentoEd = rotulo(QStringLiteral("Dt. 1º Vencimento"));
    g->addWidget(rotulo(QStringLiteral("Valor Parcela ")), 0, 0);
    g->addWidget(EditValor, 1, 0);
    g->addWidget(LabelTotalParcelas, 0, 1);
    g->addWidget(EditTotalParcelas, 1, 1);
    g->addWidget(LabelIntervalo, 0, 2);
    g->addWidget(EditIntervalo, 1, 2);
    g->addWidget(LabelVencimentoEd, 0, 3);
    g->addWidget(EditVencimento, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Credor (Empresa)")), 0, 4);
    auto *credor = new QWidget(TabEdicao);
    auto *hc = new QHBoxLayout(credor);
    hc->setContentsMargins(0, 0, 0, 0);
    hc->addWidget(LkpCredor, 1);
    hc->addWidget(ButCredorNovo);
    g->addWidget(credor, 1, 4, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Nº Venda")), 0, 6);
    g->addWidget(EditCodVenda, 1, 6);

    // Pickers.
    Emitente = new SeletorPessoa(*Pessoas, QStringLiteral("Cliente"), TabEdicao);
    Avalista1 = new SeletorPessoa(*Pessoas, QStringLiteral("Avalista1"), TabEdicao);
    Avalista2 = new SeletorPessoa(*Pessoas, QStringLiteral("Avalista2"), TabEdicao);
    Avalista3 = new SeletorPessoa(*Pessoas, QStringLiteral("Avalista3"), TabEdicao);
    Avalista4 = new SeletorPessoa(*Pessoas, QStringLiteral("Avalista4"), TabEdicao);
    Emitente2 = new SeletorPessoa(*Pessoas, QStringLiteral("Emitente2"), TabEdicao);
    Emitente2->Edit->setMaxLength(32767);
    // ComboEstados2 is the praça's state and ComboEstados is the emission city's state, as the
    // rows below place them.
    ComboEstados2 = comboEstados(TabEdicao, "ComboEstados2");
    ComboEstados = comboEstados(TabEdicao, "ComboEstados");
    Praca = new SeletorLocalidade(SeletorLocalidade::Tipo::Cidade, QStringLiteral("Praca"), TransLeitura, TabEdicao);
    Cidade = new SeletorLocalidade(SeletorLocalidade::Tipo::Cidade, QStringLiteral("Cidade"), TransLeitura, TabEdicao);
    ButClienteNovo = botaoMais(TabEdicao, "ButClienteNovo");
    ButNovaPraca = botaoMais(TabEdicao, "ButNovaPraca");
    ButCidadeNova = botaoMais(TabEdicao, "ButCidadeNova");
    BitBtn19 = botaoMais(TabEdicao, "BitBtn19");
    BitBtn17 = botaoMais(TabEdicao, "BitBtn17");
    BitBtn18 = botaoMais(TabEdicao, "BitBtn18");
    BitBtn6 = botaoMais(TabEdicao, "BitBtn6");
    BitBtn7 = botaoMais(TabEdicao, "BitBtn7");
    EditDocEmitente = somenteLeitura(TabEdicao, "EditDocEmitente");
    EditEndEmitente = somenteLeitura(TabEdicao, "EditEndEmitente");
    EditDocEmitente2 = somenteLeitura(TabEdicao, "EditDocEmitente2");
    EditEndEmitente2 = somenteLeitura(TabEdicao, "EditEndEmitente2");
    EditEmissao = new DataEdit(TabEdicao);
    EditEmissao->setObjectName(QStringLiteral("EditEmissao"));

    g->addWidget(rotulo(QStringLiteral("Emitente")), 2, 0);
    g->addWidget(linhaSeletor(TabEdicao, nullptr, Emitente->Edit, Emitente->But, ButClienteNovo), 3, 0, 1, 3);
    g->addWidget(EditDocEmitente, 3, 3);
    g->addWidget(EditEndEmitente, 3, 4, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Pagável em (praça)")), 4, 0);
    g->addWidget(linhaSeletor(TabEdicao, ComboEstados2, Praca->Edit, Praca->But, ButNovaPraca), 5, 0, 1, 3);
    g->addWidget(rotulo(QStringLiteral("UF, Cidade emissão")), 4, 3);
    g->addWidget(linhaSeletor(TabEdicao, ComboEstados, Cidade->Edit, Cidade->But, ButCidadeNova), 5, 3, 1, 2);
    g->addWidget(rotulo(QStringLiteral("Dt. Emissão")), 4, 5);
    g->addWidget(EditEmissao, 5, 5);

    LabelObservacoes = rotulo(QStringLiteral("Observações Promissória"));
    LabelObservacoes->setObjectName(QStringLiteral("LabelObservacoes"));
    MemoDescricao = new QPlainTextEdit(TabEdicao);
    MemoDescricao->setObjectName(QStringLiteral("MemoDescricao"));
    MemoObsRecibo = new QPlainTextEdit(TabEdicao);
    MemoObsRecibo->setObjectName(QStringLiteral("MemoObsRecibo"));
    // Both memos occupy the same grid cell. Only the promissory-note memo shows at first, and
    // ButObs2Click swaps them.
    MemoObsRecibo->hide();
    for (QPlainTextEdit *m : {MemoDescricao, MemoObsRecibo}) {
        // Tab leaves the memo instead of typing a tab character.
        m->setTabChangesFocus(true);
        m->setFixedHeight(96);
    }
    ButObs2 = new QPushButton(QStringLiteral("Observação Recibo"), TabEdicao);
    ButObs2->setObjectName(QStringLiteral("ButObs2"));
    ButObs2->setFocusPolicy(Qt::NoFocus);
    g->addWidget(LabelObservacoes, 6, 0);
    g->addWidget(ButObs2, 6, 1);
    g->addWidget(MemoDescricao, 7, 0, 5, 3);
    g->addWidget(MemoObsRecibo, 7, 0, 5, 3);

    // The five rows start at row 6, so after the loop linha is 11. The second emitter's document
    // then lands on row 10 beside it, and its address goes on row 11.
    const QList<std::tuple<QString, SeletorPessoa *, QToolButton *>> garantes = {
        {QStringLiteral("1º Avalista "), Avalista1, BitBtn19}, {QStringLiteral("2º Avalista"), Avalista2, BitBtn17},
        {QStringLiteral("3º Avalista"), Avalista3, BitBtn18},  {QStringLiteral("4º Avalista"), Avalista4, BitBtn6},
        {QStringLiteral("2º Emitente"), Emitente2, BitBtn7}};
    int linha = 6;
    for (const auto &[texto, s, mais] : garantes) {
        g->addWidget(rotulo(texto), linha, 3);
        g->addWidget(linhaSeletor(TabEdicao, nullptr, s->Edit, s->But, mais), linha, 4, 1, 2);
        ++linha;
    }
    g->addWidget(EditDocEmitente2, linha - 1, 6);
    g->addWidget(EditEndEmitente2, linha, 4, 1, 3);

    LabelLimiteTitulo = rotulo(QStringLiteral("Como ficará o limite do cliente?"));
    LabelLimite = rotulo(QStringLiteral("R$ 0,00"));
    LabelLimite->setObjectName(QStringLiteral("LabelLimite"));
    LabelTotal = rotulo(QString());
    LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
    for (QLabel *l : {LabelLimite, LabelTotal}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    auto *limite = new QWidget(TabEdicao);
    auto *hl = new QHBoxLayout(limite);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(LabelTotal);
    hl->addStretch();
    hl->addWidget(LabelLimiteTitulo);
    hl->addWidget(LabelLimite);
    // The total and limit preview share row 2, across from the "Emitente" caption.
    g->addWidget(limite, 2, 3, 1, 4);

    // Focus order of the edit area.
    const QList<QWidget *> ordem = {EditValor,     EditTotalParcelas, EditIntervalo,   EditVencimento, LkpCredor,
                                    EditCodVenda,  Emitente->Edit,    ComboEstados2,   Praca->Edit,    ComboEstados,
                                    Cidade->Edit,  EditEmissao,       MemoDescricao,   Avalista1->Edit, Avalista2->Edit,
                                    Avalista3->Edit, Avalista4->Edit, Emitente2->Edit, ButGravar,      ButCancelar};
    // The focus chain is linked pair by pair. The list and "+" buttons are left out of it.
    for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem.at(i - 1), ordem.at(i));

    // Routes these six fields' events through the window's eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{EditValor, EditTotalParcelas, EditIntervalo, EditVencimento,
                                                       EditEmissao, LkpCredor})
        w->installEventFilter(this);
    // The edit area starts hidden.
    TabEdicao->hide();
}

// Uses the widgets built by montaEdicao, so it must run after it. Each picker's proximo is where
// focus goes once a choice is made.
void TfNotaPromissoria::ligaSeletores()
{
    // This first value is rewritten by ajustaProximos just below.
    Emitente->proximo = ComboEstados2; // see below: the praça name when its state is set
    Avalista1->proximo = Avalista2->Edit;
    Avalista2->proximo = Avalista3->Edit;
    Avalista3->proximo = Avalista4->Edit;
    Avalista4->proximo = Emitente2->Edit;
    Emitente2->proximo = ButGravar;
    // Each place picker reads its state combo's current text through this callback.
    Praca->parametro = [this] { return QVariant(ComboEstados2->currentText()); };
    Cidade->parametro = [this] { return QVariant(ComboEstados->currentText()); };
    Praca->campoPai = ComboEstados2;
    Cidade->campoPai = ComboEstados;
    Cidade->proximo = EditEmissao;
    // Skips a state combo that already holds a state. If the praça state is "SP", the emitter
    // moves straight to the praça name; if it is empty, it moves to ComboEstados2. The same rule
    // applies from the praça to the emission city.
    const auto ajustaProximos = [this] {
        Emitente->proximo = ComboEstados2->currentText().isEmpty() ? static_cast<QWidget *>(ComboEstados2) : Praca->Edit;
        Praca->proximo = ComboEstados->currentText().isEmpty() ? static_cast<QWidget *>(ComboEstados) : Cidade->Edit;
    };
    ajustaProximos();
    // Rerun on each state change, so the chain follows what is in the combos.
    connect(ComboEstados2, &QComboBox::currentTextChanged, this, ajustaProximos);
    connect(ComboEstados, &QComboBox::currentTextChanged, this, ajustaProximos);

    const QList<std::pair<SeletorPessoa *, int>> pessoas = {
        {Emitente, JanelaNotasCadastro::Emitente},   {Avalista1, JanelaNotasCadastro::Avalista1}, {Avalista2, JanelaNotasCadastro::Avalista2},
        {Avalista3, JanelaNotasCadastro::Avalista3}, {Avalista4, JanelaNotasCadastro::Avalista4},
        {Emitente2, JanelaNotasCadastro::Emitente2}};
    for (const auto &[s, retorno] : pessoas) {
        // Structured bindings are copied through init-captures, since C++17 lambdas cannot capture
        // them. Entering one picker closes every other picker's list.
        connect(s, &SeletorPessoa::entrou, this, [this, s = s] { escondeListas(s); });
        connect(s->But, &QToolButton::clicked, this, [this, s = s] { escondeListas(s); });
        // A name typed but not found opens the persons window for a new person with that name, and
        // tags it with this picker's return code.
        connect(s, &SeletorPessoa::cadastrar, this, [this, r = retorno](const QString &nome) { abreCadastroPessoas(r, nome, true); });
    }
    connect(Emitente, &SeletorPessoa::escolhido, this, [this](int codigo) {
        // Written only while the record is in edit. A code of zero or less stores null instead of
        // 0.
        if (QryPrincipal.editando()) QryPrincipal[QStringLiteral("NP_COD_EMITENTE")] = codigo > 0 ? QVariant(codigo) : QVariant();
        mostraEmitente(codigo, false);
        // The limit preview depends on the emitter, so it is recomputed here. The second emitter's
        // handler does not recompute it.
        CalculaLimite();
    });
    connect(Emitente2, &SeletorPessoa::escolhido, this, [this](int codigo) {
        if (QryPrincipal.editando()) QryPrincipal[QStringLiteral("NP_COD_EMITENTE2")] = codigo > 0 ? QVariant(codigo) : QVariant();
        mostraEmitente(codigo, true);
    });
    for (SeletorLocalidade *s : {Praca, Cidade}) {
        connect(s, &SeletorLocalidade::entrou, this, [this, s] { escondeListas(s); });
        connect(s->But, &QToolButton::clicked, this, [this, s] { escondeListas(s); });
    }
    // When the picker emits voltou, the stored code is cleared, so an abandoned choice is not
    // saved.
    connect(Praca, &SeletorLocalidade::voltou, this, [this] {
        if (QryPrincipal.editando()) QryPrincipal[QStringLiteral("NP_COD_PRACA")].clear();
    });
    connect(Cidade, &SeletorLocalidade::voltou, this, [this] {
        if (QryPrincipal.editando()) QryPrincipal[QStringLiteral("NP_COD_CIDADE")].clear();
    });

    // Each "+" button opens the persons window straight on a new blank person, tied to its
    // picker's return code.
    connect(ButClienteNovo, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Emitente, {}, false); });
    connect(BitBtn19, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Avalista1, {}, false); });
    connect(BitBtn17, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Avalista2, {}, false); });
    connect(BitBtn18, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Avalista3, {}, false); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Avalista4, {}, false); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { abreCadastroPessoas(JanelaNotasCadastro::Emitente2, {}, false); });
    // Companies and cities open by type through the main window. Without one, abreJanela does
    // nothing.
    connect(ButCredorNovo, &QToolButton::clicked, this, [this] { abreJanela(QStringLiteral("EMPRESAS")); });
    connect(ButNovaPraca, &QToolButton::clicked, this, [this] { abreJanela(QStringLiteral("CIDADES")); });
    connect(ButCidadeNova, &QToolButton::clicked, this, [this] { abreJanela(QStringLiteral("CIDADES")); });
    connect(ButObs2, &QPushButton::clicked, this, &TfNotaPromissoria::ButObs2Click);
}

// Compared as QObject, so any picker can be spared. nullptr closes every list.
void TfNotaPromissoria::escondeListas(QObject *exceto)
{
    for (SeletorPessoa *s : {Emitente, Avalista1, Avalista2, Avalista3, Avalista4, Emitente2})
        if (s != exceto) s->escondeLista();
    for (SeletorLocalidade *s : {Praca, Cidade})
        if (s != exceto) s->escondeLista();
}

void TfNotaPromissoria::limpaSeletores()
{
    for (SeletorPessoa *s : {Emitente, Avalista1, Avalista2, Avalista3, Avalista4, Emitente2}) s->limpa();
    Praca->limpa();
    Cidade->limpa();
    for (QLineEdit *e : {EditDocEmitente, EditEndEmitente, EditDocEmitente2, EditEndEmitente2}) e->clear();
}

// The stored parties of the record into the pickers (a record being altered).
void TfNotaPromissoria::mostraSeletores()
{
    // The state combos are set before the praça and city pickers. Their text change reruns
    // ajustaProximos.
    Query &q = QryPrincipal;
    const auto cod = [&q](const char *campo) { return q[QLatin1String(campo)].asInteger(); };
    const auto nome = [&q](const char *campo) { return q[QLatin1String(campo)].asString(); };
    Emitente->mostra(cod("NP_COD_EMITENTE"), nome("EMITENTE"));
    Emitente2->mostra(cod("NP_COD_EMITENTE2"), nome("EMITENTE2"));
    Avalista1->mostra(cod("NP_COD_AVALISTA1"), nome("AVALISTA1"));
    Avalista2->mostra(cod("NP_COD_AVALISTA2"), nome("AVALISTA2"));
    Avalista3->mostra(cod("NP_COD_AVALISTA3"), nome("AVALISTA3"));
    Avalista4->mostra(cod("NP_COD_AVALISTA4"), nome("AVALISTA4"));
    ComboEstados2->setCurrentText(nome("PRACA_UF"));
    ComboEstados->setCurrentText(nome("CIDADE_UF"));
    Praca->mostra(cod("NP_COD_PRACA"), nome("PRACA"));
    Cidade->mostra(cod("NP_COD_CIDADE"), nome("CIDADE"));
    // The document and address are reread from CADASTROS using the codes the pickers now hold.
    mostraEmitente(Emitente->codigo(), false);
    mostraEmitente(Emitente2->codigo(), true);
}

// Both boxes are cleared first, so a code of zero or less, or a person not found, leaves them
// empty. It runs on QryConsulta, which it closes and redefines, so whatever that query held before
// is lost.
void TfNotaPromissoria::mostraEmitente(int codigo, bool segundo)
{
    QLineEdit *doc = segundo ? EditDocEmitente2 : EditDocEmitente;
    QLineEdit *end = segundo ? EditEndEmitente2 : EditEndEmitente;
    doc->clear();
    end->clear();
    if (codigo <= 0) return;
    QryConsulta.close();
    QryConsulta.sql.defineTexto(QStringLiteral("select CG_CPF_CNPJ, CG_ENDERECO_COMPLETO2 from CADASTROS where CG_CODIGO=:CODIGO"));
    QryConsulta.defineParametro(QStringLiteral("CODIGO"), codigo);
    QryConsulta.open();
    if (QryConsulta.isEmpty()) return;
    // Columns 0 and 1 follow the order of the select above.
    doc->setText(QryConsulta.valor(0, 0).toString());
    end->setText(QryConsulta.valor(0, 1).toString());
}

// Takes the chosen creditor's EM_COD_CIDADE from LookupEmpresasNP and finds that city in
// LookupCidades. It sets that one city and its state as both the praça and the emission city, and
// while editing writes both codes into the record.
void TfNotaPromissoria::preencheCidadesDoCredor()
{
    // A combo with no creditor data gives 0 here, which then returns below.
    const int credor = LkpCredor->currentData().toInt();
    Query &emp = dados().LookupEmpresasNP;
    Query &cid = dados().LookupCidades;
    Dados::abre(emp);
    Dados::abre(cid);
    if (cid.isEmpty()) return;
    int cidade = 0;
    if (emp.locate(QStringLiteral("EM_CODIGO"), credor)) cidade = emp[QStringLiteral("EM_COD_CIDADE")].asInteger();
    // A creditor without a visible city leaves both pickers empty instead of taking whatever
    // city the list happens to be on.
    if (cidade <= 0 || !cid.locate(QStringLiteral("CD_CODIGO"), cidade)) return;
    const QString nome = cid[QStringLiteral("CD_NOME")].asString();
    const QString uf = cid[QStringLiteral("CD_UF")].asString();
    ComboEstados2->setCurrentText(uf);
    ComboEstados->setCurrentText(uf);
    Praca->mostra(cidade, nome);
    Cidade->mostra(cidade, nome);
    if (QryPrincipal.editando()) {
        QryPrincipal[QStringLiteral("NP_COD_PRACA")] = cidade;
        QryPrincipal[QStringLiteral("NP_COD_CIDADE")] = cidade;
    }
    // Lists opened by mostra are closed again, since the choice was made for the user.
    Praca->escondeLista();
    Cidade->escondeLista();
}

// Sums NP_SALDO_DEVEDOR over every installment of this emitter, whatever its status. A SUM with no
// GROUP BY returns one row even when no installment matches, with a null SALDO.
Moeda TfNotaPromissoria::saldoDoEmitente(int emitente)
{
    QryConsulta.close();
    QryConsulta.sql.defineLinhas({QStringLiteral("SELECT SUM(NP_SALDO_DEVEDOR) AS SALDO FROM NOTAPROMISSORIA "),
                                  QStringLiteral("WHERE NP_COD_EMITENTE=:CLIENTE")});
    QryConsulta.defineParametro(QStringLiteral("CLIENTE"), emitente);
    QryConsulta.open();
    return QryConsulta.isEmpty() ? Moeda() : QryConsulta[QStringLiteral("SALDO")].asMoeda();
}

// An unknown code gives a zero limit.
Moeda TfNotaPromissoria::limiteDoEmitente(int emitente)
{
    QryConsulta.close();
    QryConsulta.sql.defineTexto(QStringLiteral("select CG_LIMITE_TOTAL from CADASTROS where CG_CODIGO=:CODIGO"));
    QryConsulta.defineParametro(QStringLiteral("CODIGO"), emitente);
    QryConsulta.open();
    return QryConsulta.isEmpty() ? Moeda() : QryConsulta[QStringLiteral("CG_LIMITE_TOTAL")].asMoeda();
}

// While issuing a note not yet stored, the new installments are subtracted as well. For example,
// limit 1000, balance 300 and value 100 with NP_TOTAL_PARCELAS 3 give 1000 - 300 - 300 = 400. Once
// stored, or while altering, only the limit minus the balance is shown.
void TfNotaPromissoria::CalculaLimite()
{
    const int emitente = Emitente->codigo();
    // Stored or reviewed installments still count the typed value. Otherwise the value is zero.
    const bool editando = QryPrincipal.editando() || parcelasGravadas_ || revisando_;
    const Moeda valor = editando ? EditValor->valor() : Moeda();
    limite_ = Moeda();
    if (emitente > 0) {
        const Moeda s = saldoDoEmitente(emitente);
        const Moeda l = limiteDoEmitente(emitente);
        if (modo_ == Inserindo && !parcelasGravadas_) {
            // Reads the record's installment count, at least 1. The total below reads the text box
            // instead, so the two can differ until the box is written to the record.
            const int parcelas = QryPrincipal.editando() ? qMax(1, QryPrincipal[QStringLiteral("NP_TOTAL_PARCELAS")].asInteger()) : 1;
            limite_ = l - s - valor * parcelas;
        } else {
            limite_ = l - s;
        }
    }
    if (modo_ == Inserindo) {
        // For example, 100 × "3" gives a total of 300. Empty or non-numeric text converts to 0,
        // and qMax raises it to 1.
        total_ = valor * qMax(1, EditTotalParcelas->text().toInt());
        LabelTotal->setText(QStringLiteral("TOTAL  ") + total_.formatado());
    } else {
        total_ = Moeda();
        LabelTotal->clear();
    }
    // With no emitter, limite_ stays zero and the label reads R$ 0,00.
    LabelLimite->setText(emitente > 0 ? limite_.formatado() : QStringLiteral("R$ 0,00"));
    // Red when the limit is negative, navy otherwise.
    LabelLimite->setStyleSheet(limite_ < Moeda() ? QStringLiteral("color: red") : QStringLiteral("color: navy"));
}

bool TfNotaPromissoria::intervaloValido()
{
    // Valid only when RegrasNota::intervalo accepts the text. Otherwise the box is selected and
    // focused, and the method returns false.
    if (RegrasNota::intervalo(EditIntervalo->text())) return true;
    informacao(QStringLiteral("\"Dias entre parcelas\" aceita apenas números inteiros!"));
    EditIntervalo->selectAll();
    EditIntervalo->setFocus();
    return false;
}

// Blank becomes "0". Text that RegrasNota::intervalo accepts is rewritten as its number, and
// anything else is left as typed.
void TfNotaPromissoria::saiuIntervalo()
{
    const QString t = EditIntervalo->text().trimmed();
    if (t.isEmpty()) EditIntervalo->setText(QStringLiteral("0"));
    if (const auto dias = RegrasNota::intervalo(EditIntervalo->text())) EditIntervalo->setText(QString::number(*dias));
}

void TfNotaPromissoria::ButObs2Click()
{
    // recibo is true when switching to the receipt memo. The caption changes to match and is bold
    // only while the receipt memo shows.
    const bool recibo = MemoDescricao->isVisible();
    MemoDescricao->setVisible(!recibo);
    MemoObsRecibo->setVisible(recibo);
    LabelObservacoes->setText(recibo ? QStringLiteral("Observações Recibo") : QStringLiteral("Observações Promissória"));
    QFont f = LabelObservacoes->font();
    f.setBold(recibo);
    LabelObservacoes->setFont(f);
}

// ---- persons window and its hand-back ----

void TfNotaPromissoria::abreJanela(const QString &tipo)
{
    if (auto *p = JanelaPrincipal::atual()) p->abreJanela(tipo);
}

void TfNotaPromissoria::abreCadastroPessoas(int retorno, const QString &nome, bool novo)
{
    // With a main window, an already open persons window comes back as nullptr and nothing more
    // happens. Without one, this window opens at most one of its own. pessoas_ empties when that
    // window is deleted on close, which allows a new one.
    QWidget *w = nullptr;
    if (auto *p = JanelaPrincipal::atual()) {
        w = p->abreJanela(QStringLiteral("CADASTROS")); // nullptr when it is open already
    } else if (!pessoas_) {
        w = AbridorJanelas::cria(TipoJanela::CadastrosGerais, this);
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            pessoas_ = w;
        }
    }
    // Anything that is not a TfCadastrosGerais is ignored.
    auto *j = dynamic_cast<TfCadastrosGerais *>(w);
    if (!j) return;
    // The return code decides which picker recebePessoa fills when the person is saved.
    j->defineRetorno(retorno);
    if (novo) j->novoClienteComNome(nome);
    else j->ButNovoClick();
}

// Opens the persons window like abreCadastroPessoas. With an emitter chosen, it searches for that
// person. With none while editing, it starts a new person for the emitter slot. In Normal mode
// with no emitter, it only opens.
void TfNotaPromissoria::ButCadastrosClick()
{
    QWidget *w = nullptr;
    if (auto *p = JanelaPrincipal::atual()) w = p->abreJanela(QStringLiteral("CADASTROS"));
    else if (!pessoas_) {
        w = AbridorJanelas::cria(TipoJanela::CadastrosGerais, this);
        if (w) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            pessoas_ = w;
        }
    }
    auto *j = dynamic_cast<TfCadastrosGerais *>(w);
    if (!j) return;
    if (Emitente->codigo() > 0) j->pesquisaCodigo(Emitente->codigo());
    else if (modo_ != Normal) {
        j->defineRetorno(JanelaNotasCadastro::Emitente);
        j->ButNovoClick();
    }
}

// An unknown return code gives nullptr, and recebePessoa then ignores the hand-back.
SeletorPessoa *TfNotaPromissoria::seletorDoRetorno(int retorno) const
{
    switch (retorno) {
    case JanelaNotasCadastro::Emitente: return Emitente;
    case JanelaNotasCadastro::Avalista1: return Avalista1;
    case JanelaNotasCadastro::Avalista2: return Avalista2;
    case JanelaNotasCadastro::Avalista3: return Avalista3;
    case JanelaNotasCadastro::Avalista4: return Avalista4;
    case JanelaNotasCadastro::Emitente2: return Emitente2;
    default: return nullptr;
    }
}

void TfNotaPromissoria::recebePessoa(int retorno, int codigo, const QString &nome)
{
    SeletorPessoa *s = seletorDoRetorno(retorno);
    if (!s) return;
    // Pessoas is reopened before the picker shows the person handed back.
    Pessoas->reabre();
    s->mostra(codigo, nome);
    if (QryPrincipal.editando()) {
        // Only the two emitters are written into the record here. Guarantors are only shown.
        if (retorno == JanelaNotasCadastro::Emitente) QryPrincipal[QStringLiteral("NP_COD_EMITENTE")] = codigo;
        if (retorno == JanelaNotasCadastro::Emitente2) QryPrincipal[QStringLiteral("NP_COD_EMITENTE2")] = codigo;
    }
    if (retorno == JanelaNotasCadastro::Emitente) mostraEmitente(codigo, false);
    if (retorno == JanelaNotasCadastro::Emitente2) mostraEmitente(codigo, true);
    CalculaLimite();
    // After the emitter, focus always goes to the praça state combo, whatever ajustaProximos
    // chose. Other pickers follow their proximo.
    QWidget *proximo = retorno == JanelaNotasCadastro::Emitente ? static_cast<QWidget *>(ComboEstados2) : s->proximo;
    // Brings this window back in front of the persons window before focusing.
    activateWindow();
    if (proximo) proximo->setFocus(Qt::OtherFocusReason);
}
