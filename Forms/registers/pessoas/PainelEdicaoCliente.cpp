/*
 * Builds the persons register's edit tab on the person edit base: it adds the reference, reference
 * point and limit boxes bound to their fields, lays out the contacts entry owned by
 * ContatosCliente, the address, dates and remarks, and sets the focus order and key handling. The
 * map link only emits verMapa for the window to act on.
 */
#include "PainelEdicaoCliente.h"

#include "AjusteTela.h"
#include "CamposFormulario.h"
#include "ContatosCliente.h"
#include "DataEdit.h"
#include "DocumentoPessoa.h"
#include "MaskEdit.h"
#include "MoedaEdit.h"
#include "SeletoresEndereco.h"
#include "TeclasNavegacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace CamposFormulario;

PainelEdicaoCliente::PainelEdicaoCliente(ContatosCliente *contatos, QWidget *pai)
    : PainelEdicaoPessoa({"AbaDadosCliente", QStringLiteral("Informe os dados do cliente"), QStringLiteral("CG_"),
                          QStringLiteral("CG_NOME2"), QStringLiteral("IM"), 8, true, false, false},
                         pai)
{
    // Every field and layout below goes on the base's tab widget aba_.
    QWidget *aba = aba_;
    EditReferencia = caixa(aba, "EditReferencia", 15);
    EditPtRef = caixa(aba, "EditPtRef", 100);
    EditLimite = new MoedaEdit(aba);
    EditLimite->setObjectName(QStringLiteral("EditLimite"));
    LabelVerMapa = link(aba, QStringLiteral("Ver no Mapa"), "LabelVerMapa");
    liga(EditReferencia, QStringLiteral("CG_REFERENCIA"));
    liga(EditPtRef, QStringLiteral("CG_PTREF"));
    liga(EditLimite, QStringLiteral("CG_LIMITE_TOTAL"));

    auto *g = new QGridLayout(aba);
    int l = 0;
    linha(g, l, {{rotulo(aba, QStringLiteral("Código")), EditCodigo}, {rotulo(aba, QStringLiteral("Meu Cod. Cliente")), EditReferencia}});
    // linha has already moved l past the code row, so l - 1 puts the person type choice on that
    // same row, in columns 4 and 5.
    g->addLayout(linhaTipo(), l - 1, 4, 1, 2);
    linhasIdentidade(g, l);
    // The contact widgets belong to ContatosCliente; only their place in this grid is set here.
    linha(g, l, {{rotulo(aba, QStringLiteral("Tipo Contato")), contatos->ComboTipoContato},
                 {contatos->LabelContato, contatos->EditContato},
                 {rotulo(aba, QStringLiteral("Obs.")), contatos->EditObsContato}});
    auto *botoesContato = new QHBoxLayout;
    botoesContato->addWidget(contatos->ButAdicionarContato);
    botoesContato->addWidget(contatos->ButExcluirContato);
    botoesContato->addStretch();
    // The buttons and the grid span all six columns, each on a row of its own.
    g->addLayout(botoesContato, l++, 0, 1, 6);
    g->addWidget(contatos->GridContatos, l++, 0, 1, 6);
    linhaEstado(g, l);
    linhasBairroLogradouro(g, l, false);
    linhaNumero(g, l);
    linha(g, l, {{rotulo(aba, QStringLiteral("Ponto Ref.")), EditPtRef}}, 5);
    linhaDatas(g, l);
    linha(g, l, {{rotulo(aba, QStringLiteral("Limite crédito")), EditLimite}});
    linhaObservacoes(g, l);
    auto *links = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{LabelPesquisarCEP, LabelPesquisarCNPJ, LabelVerMapa}) links->addWidget(w);
    links->addStretch();
    links->addWidget(ButAjuda2);
    g->addLayout(links, l++, 0, 1, 6);
    g->setRowStretch(l, 1);
    for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
    // The contacts grid is held to 110 pixels high whatever the tab's size.
    contatos->GridContatos->setMaximumHeight(110);
    AjusteTela::caixaMascaras(EditCPF, {DocumentoPessoa::MascaraCPF, DocumentoPessoa::MascaraCNPJ});
    // Beside the list there is room for the short boxes whole; the long ones grow with the tab.
    AjusteTela::caixas(aba, 24);

    // Identity, contacts, address, dates, limit, remarks.
    ordemFoco({EditReferencia, RadioFisica, RadioJuridica, EditNome, EditFantasia, EditCPF, EditRG, EditIM,
               contatos->ComboTipoContato, contatos->EditContato, contatos->EditObsContato, contatos->ButAdicionarContato,
               contatos->GridContatos, contatos->ButExcluirContato, Endereco->ComboEstado, Endereco->Cidade->Edit,
               Endereco->Bairro->Edit, Endereco->Logradouro->Edit, EditNumero, EditComplemento, EditCEP, EditPtRef,
               EditDataNasc, EditDataCad, EditLimite, MemoObs, ButAjuda2});

    // Enter is marked as a key the remarks memo handles itself, apart from TeclasNavegacao's
    // handling.
    MemoObs->setProperty(TeclasNavegacao::PropriedadeTeclasProprias, int(TeclasNavegacao::Enter));
    // Entering the contacts entry hides the city list.
    connect(contatos, &ContatosCadastro::entrouContatos, Endereco->Cidade, &SeletorLocalidade::escondeLista);
    connect(LabelVerMapa, &QLabel::linkActivated, this, &PainelEdicaoCliente::verMapa);
}
