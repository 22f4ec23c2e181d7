#include "PainelEdicaoPessoa.h"

#include "CamposFormulario.h"
#include "DataEdit.h"
#include "DocumentoPessoa.h"
#include "Enderecos.h"
#include "MaskEdit.h"
#include "MoedaEdit.h"
#include "Plataforma.h"
#include "Query.h"
#include "SeletoresEndereco.h"
#include "uFuncoes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace CamposFormulario;

// A tab widget with a single tab holding a person's edit fields. The constructor creates the boxes
// and binds each to a column in campos_ with an editable flag; a subclass then lays them out with
// the linha helpers and ordemFoco. mostra fills every bound box from the current row, grava checks
// the editable dates before writing any column and then writes the editable boxes, and setEditando
// unlocks only the editable ones. An event filter on the tab and on four boxes closes address
// lists and reports when the CPF box loses focus.
PainelEdicaoPessoa::PainelEdicaoPessoa(const Definicao &d, QWidget *pai) : QTabWidget(pai), def_(d)
{
    setObjectName(QStringLiteral("PainelEdicao"));
    aba_ = new QWidget(this);
    QWidget *aba = aba_;
    aba->setObjectName(QLatin1String(d.nomeAba));
    // The filter on the tab itself lets a click on its background close the open address lists.
    aba->installEventFilter(this);
    addTab(aba, d.tituloAba);

    EditCodigo = caixa(aba, "EditCodigo", 10);
    somenteLeitura(EditCodigo);
    RadioFisica = new QRadioButton(QStringLiteral("Física"), aba);
    RadioFisica->setObjectName(QStringLiteral("RadioFisica"));
    RadioJuridica = new QRadioButton(QStringLiteral("Jurídica"), aba);
    RadioJuridica->setObjectName(QStringLiteral("RadioJuridica"));
    LabelNome = rotulo(aba, QStringLiteral("Nome"), "LabelNome");
    EditNome = caixa(aba, "EditNome", 50);
    LabelFantasia = rotulo(aba, QStringLiteral("Nome Fantasia"), "LabelFantasia");
    EditFantasia = caixa(aba, "EditFantasia", 50);
    LabelCPF = rotulo(aba, QStringLiteral("CPF"), "LabelCPF");
    // The first mask follows juridicaPadrao; defineTipoPessoa at the end sets the rest of the
    // type's captions.
    EditCPF = mascarada(aba, "EditCPF", DocumentoPessoa::mascara(d.juridicaPadrao));
    LabelRG = rotulo(aba, QStringLiteral("RG"), "LabelRG");
    EditRG = caixa(aba, "EditRG", 15);
    LabelIM = rotulo(aba, d.rotuloIM, "LabelIM");
    EditIM = caixa(aba, "EditIM", 15);

    Endereco = new SeletoresEndereco(aba);
    EditNumero = caixa(aba, "EditNumero", d.tamanhoNumero);
    EditComplemento = caixa(aba, "EditComplemento", 15);
    EditCEP = mascarada(aba, "EditCEP", QStringLiteral("99999\\-999;0;_"));
    Endereco->defineProximoLogradouro(EditNumero);

    LabelDataNasc = rotulo(aba, QStringLiteral("Data Nasc."), "LabelDataNasc");
    EditDataNasc = caixaData(aba, "EditDataNasc", false);
    // The registration date is bound as editable exactly when cadastroDigitado, and caixaData gets
    // the opposite flag; the update date is never editable.
    EditDataCad = caixaData(aba, "EditDataCad", !d.cadastroDigitado);
    EditDataAtual = caixaData(aba, "EditDataAtual", true);
    MemoObs = new QPlainTextEdit(aba);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setTabChangesFocus(true);
    MemoObs->setMaximumHeight(60);
    LabelPesquisarCEP = link(aba, QStringLiteral("Pesquisar CEP"), "LabelPesquisarCEP");
    LabelPesquisarCNPJ = link(aba, QStringLiteral("Pesquisar CNPJ"), "LabelPesquisarCNPJ");
    ButAjuda2 = botao(aba, "ButAjuda2", QStringLiteral("   Ajuda   "), QStringLiteral("Clique aqui para obter ajuda"));

    // Bound as not editable, the code is shown by mostra but never written by grava nor unlocked
    // by setEditando.
    liga(EditCodigo, coluna("CODIGO"), false);
    for (auto [caixa, sufixo] : {std::pair<QWidget *, const char *>{EditNome, "NOME"}, {EditCPF, "CPF_CNPJ"},
                                 {EditRG, "RG_IE"}, {EditIM, "IM"}, {EditNumero, "NUMERO"},
                                 {EditComplemento, "COMPLEMENTO"}, {EditCEP, "CEP"}, {EditDataNasc, "DT_NASC"},
                                 {MemoObs, "OBS"}})
        liga(caixa, coluna(sufixo));
    // The trade name's column comes whole from the definition, not from the prefix.
    liga(EditFantasia, d.colunaFantasia);
    liga(EditDataCad, coluna("DT_CAD"), d.cadastroDigitado);
    liga(EditDataAtual, coluna("DT_ATUAL"), false);

    for (QWidget *w : std::initializer_list<QWidget *>{EditCPF, EditRG, EditIM, EditNumero}) w->installEventFilter(this);
    connect(RadioFisica, &QRadioButton::clicked, this, [this] { Q_EMIT tipoEscolhido(false); });
    connect(RadioJuridica, &QRadioButton::clicked, this, [this] { Q_EMIT tipoEscolhido(true); });
    connect(LabelPesquisarCEP, &QLabel::linkActivated, this, [] { Plataforma::atual().abreEndereco(Enderecos::ConsultaCEP); });
    connect(LabelPesquisarCNPJ, &QLabel::linkActivated, this, [] { Plataforma::atual().abreEndereco(Enderecos::ConsultaCNPJ); });
    // Called last because it touches widgets created above.
    defineTipoPessoa(d.juridicaPadrao);
}

QString PainelEdicaoPessoa::coluna(const char *sufixo) const { return def_.prefixo + QLatin1String(sufixo); }

void PainelEdicaoPessoa::liga(QWidget *caixa, const QString &coluna, bool editavel) { campos_.append({caixa, coluna, editavel}); }

QHBoxLayout *PainelEdicaoPessoa::linhaTipo()
{
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(rotulo(aba_, QStringLiteral("Tipo Pessoa")));
    tipo->addWidget(RadioFisica);
    tipo->addWidget(RadioJuridica);
    return tipo;
}

void PainelEdicaoPessoa::linhasIdentidade(QGridLayout *g, int &l)
{
    linha(g, l, {{LabelNome, EditNome}}, 5);
    linha(g, l, {{LabelFantasia, EditFantasia}}, 5);
    linha(g, l, {{LabelCPF, EditCPF}, {LabelRG, EditRG}, {LabelIM, EditIM}});
}

void PainelEdicaoPessoa::linhaEstado(QGridLayout *g, int &l)
{
    linha(g, l, {{rotulo(aba_, QStringLiteral("Estado")), Endereco->ComboEstado},
                 {rotulo(aba_, QStringLiteral("Cidade")), Endereco->Cidade->linha(aba_)}}, 3);
}

void PainelEdicaoPessoa::linhasBairroLogradouro(QGridLayout *g, int &l, bool juntos)
{
    QLabel *bairro = rotulo(aba_, QStringLiteral("Bairro ")), *logradouro = rotulo(aba_, QStringLiteral("Endereço "));
    if (juntos) {
        g->addWidget(bairro, l, 0);
        g->addWidget(Endereco->Bairro->linha(aba_), l, 1, 1, 2);
        g->addWidget(logradouro, l, 3);
        g->addWidget(Endereco->Logradouro->linha(aba_), l++, 4, 1, 2);
        return;
    }
    linha(g, l, {{bairro, Endereco->Bairro->linha(aba_)}}, 5);
    linha(g, l, {{logradouro, Endereco->Logradouro->linha(aba_)}}, 5);
}

void PainelEdicaoPessoa::linhaNumero(QGridLayout *g, int &l)
{
    linha(g, l, {{rotulo(aba_, QStringLiteral("Número")), EditNumero},
                 {rotulo(aba_, QStringLiteral("Complemento")), EditComplemento},
                 {rotulo(aba_, QStringLiteral("CEP ")), EditCEP}});
}

void PainelEdicaoPessoa::linhaDatas(QGridLayout *g, int &l)
{
    linha(g, l, {{LabelDataNasc, EditDataNasc},
                 {rotulo(aba_, QStringLiteral("Data Cadastro")), EditDataCad},
                 {rotulo(aba_, QStringLiteral("Última Atualização")), EditDataAtual}});
}

void PainelEdicaoPessoa::linhaObservacoes(QGridLayout *g, int &l)
{
    linha(g, l, {{rotulo(aba_, QStringLiteral("Observações")), MemoObs}}, 5);
}

void PainelEdicaoPessoa::ordemFoco(const QList<QWidget *> &ordem)
{
    // Chains each widget to the next; a list of fewer than two widgets sets no order.
    for (int i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
}

bool PainelEdicaoPessoa::eventFilter(QObject *o, QEvent *e)
{
    // The checks are independent and the event always goes on to QTabWidget::eventFilter, so none
    // of them consumes it.
    if (e->type() == QEvent::MouseButtonPress && o == aba_) Endereco->escondeListas();
    // Leaving the document box emits saiuCPF, which the window uses to check the document outside
    // normal mode.
    if (e->type() == QEvent::FocusOut && o == EditCPF) Q_EMIT saiuCPF();
    if (e->type() == QEvent::FocusIn && o == EditNumero) Endereco->Logradouro->escondeLista();
    if (e->type() == QEvent::FocusIn && def_.documentosEscondemCidade && (o == EditRG || o == EditIM))
        Endereco->Cidade->escondeLista();
    return QTabWidget::eventFilter(o, e);
}

// The radio state is the type; grava and the CPF check read it here, not from the row.
bool PainelEdicaoPessoa::juridica() const { return RadioJuridica->isChecked(); }

void PainelEdicaoPessoa::defineTipoPessoa(bool juridica)
{
    DocumentoPessoa::aplicaTipoPessoa({RadioFisica, RadioJuridica, LabelNome, LabelFantasia, EditFantasia, LabelCPF, EditCPF,
                                       LabelRG, LabelIM, EditIM, LabelDataNasc, LabelPesquisarCNPJ},
                                      juridica);
}

void PainelEdicaoPessoa::mostra(Query &q)
{
    // Without a current record every box is cleared; the specific box kinds are tried before
    // QLineEdit so each gets its own setter, and masked text is trimmed.
    const bool ha = q.ativa() && q.recNo() >= 0;
    for (const Campo &c : campos_) {
        if (auto *d = qobject_cast<DataEdit *>(c.caixa)) d->setData(ha ? q[c.coluna].asDate() : QDate());
        else if (auto *m = qobject_cast<MaskEdit *>(c.caixa)) m->setTexto(ha ? q[c.coluna].asString().trimmed() : QString());
        else if (auto *v = qobject_cast<MoedaEdit *>(c.caixa)) v->setValor(ha ? q[c.coluna].asMoeda() : Moeda());
        else if (auto *t = qobject_cast<QPlainTextEdit *>(c.caixa)) t->setPlainText(ha ? q[c.coluna].asString() : QString());
        else if (auto *e = qobject_cast<QLineEdit *>(c.caixa)) e->setText(ha ? q[c.coluna].asString() : QString());
    }
}

bool PainelEdicaoPessoa::grava(Query &q)
{
    // Dates are checked in a first pass so a bad one leaves the row untouched: its box is focused
    // and selected and false returns before any column is written.
    QList<std::pair<QString, QVariant>> datas;
    for (const Campo &c : campos_) {
        auto *d = qobject_cast<DataEdit *>(c.caixa);
        if (!d || !c.editavel) continue;
        QVariant data;
        if (!ValidaData(data, d->textoVisivel())) {
            d->setFocus();
            d->selectAll();
            return false;
        }
        datas.append({c.coluna, data});
    }
    // An empty text stores null; a text of spaces is kept as typed.
    auto texto = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    for (const Campo &c : campos_) {
        if (!c.editavel || qobject_cast<DataEdit *>(c.caixa)) continue;
        // The name is written even when empty.
        if (c.caixa == EditNome) q[c.coluna] = EditNome->text(); // the name is never null
        else if (auto *m = qobject_cast<MaskEdit *>(c.caixa)) q[c.coluna] = texto(m->texto());
        else if (auto *v = qobject_cast<MoedaEdit *>(c.caixa)) q[c.coluna] = QVariant::fromValue(v->valor());
        else if (auto *t = qobject_cast<QPlainTextEdit *>(c.caixa)) q[c.coluna] = texto(t->toPlainText());
        else if (auto *e = qobject_cast<QLineEdit *>(c.caixa)) q[c.coluna] = texto(e->text());
    }
    // The checked dates are written last, after the other columns.
    for (const auto &[coluna, data] : datas) q[coluna] = data;
    return true;
}

void PainelEdicaoPessoa::setEditando(bool editando)
{
    for (const Campo &c : campos_) {
        // Boxes bound as not editable keep the state they were created with.
        if (!c.editavel) continue;
        if (auto *t = qobject_cast<QPlainTextEdit *>(c.caixa)) t->setReadOnly(!editando);
        else if (auto *e = qobject_cast<QLineEdit *>(c.caixa)) e->setReadOnly(!editando);
    }
    RadioFisica->setEnabled(editando);
    RadioJuridica->setEnabled(editando);
    Endereco->setEditando(editando);
}
