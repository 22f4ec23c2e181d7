/*
 * Builds the companies edit tab on top of the person's tab. It creates the telephone, e-mail, site
 * and logo widgets on the base's tab page and binds four of them to their columns with liga. It
 * lays the page out as a grid beside a logo column, above a button row. poeBotoes later moves the
 * window's save and cancel buttons into that row. setEditando adds the logo button to what the
 * base enables or disables.
 */
#include "PainelEdicaoEmpresa.h"

#include "AjusteTela.h"
#include "CaixaTexto.h"
#include "CamposFormulario.h"
#include "DataEdit.h"
#include "ImagemLogotipo.h"
#include "MaskEdit.h"
#include "SeletoresEndereco.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace CamposFormulario;

// The house number takes up to 6 characters and the registration date is only shown. The tab
// starts as a legal person, and entering the RG/IE or IM box hides the city list.
PainelEdicaoEmpresa::PainelEdicaoEmpresa(QWidget *pai)
    : PainelEdicaoPessoa({"AbaDadosEmpresa", QStringLiteral("Informe os dados da empresa"), QStringLiteral("EM_"),
                          QStringLiteral("EM_FANTASIA"), QStringLiteral("IM "), 6, false, true, true},
                         pai)
{
    QWidget *aba = aba_;
    EditFone1 = mascarada(aba, "EditFone1", MascaraFone);
    EditFone2 = mascarada(aba, "EditFone2", MascaraFone);
    EditEmail = caixa(aba, "EditEmail", 50, false);
    minusculas(EditEmail);
    EditSite = caixa(aba, "EditSite", 50, false);
    minusculas(EditSite);
    ButLogotipo = botao(aba, "ButLogotipo", QStringLiteral(" Selecione o logotipo ou imagem >"),
                        QStringLiteral("Adiciona Imagem de Logotipo"));
    ImagemLogo = new ImagemLogotipo("ImagemLogo", 190, aba);
    LabelExcluirLogotipo = link(aba, QStringLiteral("Excluir Logotipo"), "LabelExcluirLogotipo");
    // Only these four columns are bound here; the two logo columns are written to the row by the
    // window's logo handlers.
    for (auto [caixa, coluna] : {std::pair<QWidget *, const char *>{EditFone1, "EM_FONE1"}, {EditFone2, "EM_FONE2"},
                                 {EditEmail, "EM_EMAIL"}, {EditSite, "EM_SITE"}})
        liga(caixa, QLatin1String(coluna));

    auto *g = new QGridLayout;
    int l = 0;
    linha(g, l, {{rotulo(aba, QStringLiteral("Código")), EditCodigo}});
    QHBoxLayout *tipo = linhaTipo();
    tipo->addStretch();
    // linha has already moved l past the code row, so l - 1 puts the person type's buttons on that
    // same row, across columns 2 to 5.
    g->addLayout(tipo, l - 1, 2, 1, 4);
    linhasIdentidade(g, l);
    linhaEstado(g, l);
    linhasBairroLogradouro(g, l, true);
    linhaNumero(g, l);
    linha(g, l, {{rotulo(aba, QStringLiteral("Telefone 1")), EditFone1}, {rotulo(aba, QStringLiteral("Telefone 2")), EditFone2}});
    // After the telephone line, l - 1 is that line, so the postal code lookup link sits at its
    // right end.
    g->addWidget(LabelPesquisarCEP, l - 1, 5);
    // The e-mail and site row is placed by hand, with each box across two columns, and l advances
    // only on the last widget.
    g->addWidget(rotulo(aba, QStringLiteral("E-mail")), l, 0);
    g->addWidget(EditEmail, l, 1, 1, 2);
    g->addWidget(rotulo(aba, QStringLiteral("HomePage")), l, 3);
    g->addWidget(EditSite, l++, 4, 1, 2);
    linhaDatas(g, l);
    linhaObservacoes(g, l);
    // The CNPJ lookup link takes its own row below the remarks.
    g->addWidget(LabelPesquisarCNPJ, l++, 1);
    // The value columns 1, 3 and 5 share the spare width equally; the caption columns keep their
    // natural width.
    for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{EditCPF, EditFone1, EditFone2}) w->setMinimumWidth(140);
    for (QWidget *w : std::initializer_list<QWidget *>{EditDataNasc, EditDataCad, EditDataAtual, EditCEP}) w->setMinimumWidth(95);
    // Boxes that share a row with another long box ask for less than a whole value, so that the
    // window in edit mode fits a 1366 x 768 screen; they grow with the window.
    for (QLineEdit *e : {EditEmail, EditSite, Endereco->Cidade->Edit, Endereco->Bairro->Edit, Endereco->Logradouro->Edit})
        e->setMinimumWidth(AjusteTela::larguraTexto(e, 28, false));

    auto *logo = new QVBoxLayout;
    logo->addWidget(ButLogotipo);
    // Two fixed lines: a wrapped label would make the panel's height follow its width.
    logo->addWidget(rotulo(aba, QStringLiteral("Resolução: 190x190 pixels  -\nRedimensionado automaticamente")));
    logo->addWidget(ImagemLogo, 0, Qt::AlignHCenter);
    logo->addWidget(LabelExcluirLogotipo, 0, Qt::AlignHCenter);
    logo->addStretch();

    // The grid takes all the spare width, and the logo column keeps its natural width.
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(g, 1);
    corpo->addLayout(logo);
    botoes_ = new QHBoxLayout;
    botoes_->addWidget(ButAjuda2);
    botoes_->addStretch();
    auto *v = new QVBoxLayout(aba);
    v->addLayout(corpo);
    // The stretch pushes the button row down to the foot of the tab.
    v->addStretch();
    v->addLayout(botoes_);

    // Identity, address, telephones, e-mail and site, date, remarks, then the logo and help.
    ordemFoco({RadioFisica, RadioJuridica, EditNome, EditFantasia, EditCPF, EditRG, EditIM, Endereco->ComboEstado,
               Endereco->Cidade->Edit, Endereco->Bairro->Edit, Endereco->Logradouro->Edit, EditNumero, EditComplemento,
               EditCEP, EditFone1, EditFone2, EditEmail, EditSite, EditDataNasc, MemoObs, ButLogotipo, ButAjuda2});
}

// The buttons are added after ButAjuda2 and the stretch, so they sit at the right end in the order
// save, cancel.
void PainelEdicaoEmpresa::poeBotoes(QPushButton *gravar, QPushButton *cancelar)
{
    for (QPushButton *b : {gravar, cancelar}) {
        // Before reparenting, each button is removed from every layout under its current parent,
        // including nested ones, so no old layout keeps a slot for it. A button without a parent,
        // or whose parent has no layout, goes straight to the tab.
        if (QWidget *pai = b->parentWidget(); pai && pai->layout())
            for (QLayout *l : pai->findChildren<QLayout *>()) l->removeWidget(b);
        b->setParent(aba_);
        botoes_->addWidget(b);
    }
}

void PainelEdicaoEmpresa::setEditando(bool editando)
{
    PainelEdicaoPessoa::setEditando(editando);
    // The logo button follows the edit state. The delete link is left as it is, and
    // ExcluirLogotipoClick ignores it outside editing.
    ButLogotipo->setEnabled(editando);
}
