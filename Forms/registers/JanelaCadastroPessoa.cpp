/*
 * Builds the register of natural or legal persons on top of JanelaCadastro. A subclass hands its
 * view panel and edit tab to poePaineis from montaDetalhes, then calls montaPesquisa after monta()
 * to put the search panel where the search box was and to wire the panels' signals; montaPesquisa
 * dereferences edicao_, so poePaineis must run first. The two panels take turns through
 * habilitaDetalhes, and each mode change hides the search panel and the address lists. The type
 * radios and the address pickers write straight into the row of QryPrincipal being edited, each
 * column named by the definition's prefix plus a fixed suffix.
 */
#include "JanelaCadastroPessoa.h"

#include "DocumentoPessoa.h"
#include "Mensagens.h"
#include "PainelDetalhesPessoa.h"
#include "PainelEdicaoPessoa.h"
#include "PainelPesquisaPessoa.h"
#include "SeletoresEndereco.h"
#include "TeclasNavegacao.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

JanelaCadastroPessoa::JanelaCadastroPessoa(const Definicao &d, const DefinicaoPessoa &p, QWidget *parent)
    : JanelaCadastro(d, parent), pessoa_(p)
{
}

// With prefixo "CG_" and sufixo "COD_CIDADE" this gives "CG_COD_CIDADE".
QString JanelaCadastroPessoa::coluna(const char *sufixo) const { return pessoa_.prefixo + QLatin1String(sufixo); }

void JanelaCadastroPessoa::poePaineis(QWidget *painel, PainelDetalhesPessoa *detalhes, PainelEdicaoPessoa *edicao)
{
    detalhes_ = detalhes;
    edicao_ = edicao;
    // The edit tab starts hidden, so the view panel is what shows until habilitaDetalhes swaps
    // them.
    edicao->hide();
    auto *l = new QVBoxLayout(painel);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(detalhes);
    l->addWidget(edicao);
}

void JanelaCadastroPessoa::montaPesquisa(PainelPesquisaPessoa *pesquisa)
{
    pesquisa_ = pesquisa;
    // No search box and no show/hide button; the grid greys no row.
    for (QWidget *w : std::initializer_list<QWidget *>{EditLocaliza, ButBuscar, LabelLimpar, ButExibir}) w->hide();
    modelo_->estilo = nullptr;
    ButNovo->setText(pessoa_.textoNovo);
    ButPesquisar = new QPushButton(QStringLiteral(" &Pesquisar"), this);
    ButPesquisar->setObjectName(QStringLiteral("ButPesquisar"));
    ButPesquisar->setToolTip(QStringLiteral("Habilita/ desabilita área para realizar pesquisa"));
    ButPesquisar->setAutoDefault(false);
    // The top button row is taken as the first item of the buttons' parent layout; Pesquisar goes
    // just before Relatórios there, and if that item is no box layout the button is placed in no
    // layout at all.
    if (auto *topo = qobject_cast<QBoxLayout *>(ButExclui->parentWidget()->layout()->itemAt(0)->layout()))
        topo->insertWidget(topo->indexOf(ButRelatorios), ButPesquisar);
    pesquisa->hide();
    // The search panel goes just above Grid1 in the first box layout found holding the grid; the
    // loop stops there.
    for (QBoxLayout *l : findChildren<QBoxLayout *>())
        if (const int i = l->indexOf(Grid1); i >= 0) {
            l->insertWidget(i, pesquisa);
            break;
        }

    connect(ButPesquisar, &QPushButton::clicked, this, &JanelaCadastroPessoa::ButPesquisarClick);
    connect(pesquisa, &PainelPesquisaPessoa::buscar, this, &JanelaCadastroPessoa::ButBuscarPesquisaClick);
    connect(pesquisa, &PainelPesquisaPessoa::limpar, this, &JanelaCadastroPessoa::LimpaPesquisa);
    // F5 toggles the search panel only while the hidden ButBuscar is still enabled, so the key
    // follows whatever state the base window gives that button.
    teclas_->associa(Qt::Key_F5, [this] {
        if (ButBuscar->isEnabled()) ButPesquisarClick();
    });
    connect(edicao_, &PainelEdicaoPessoa::tipoEscolhido, this, [this](bool juridica) {
        // A type click in normal mode changes nothing; otherwise both panels and the row take the
        // type and the name box gets the focus.
        if (modo_ == Normal) return;
        juridica ? PessoaJuridica() : PessoaFisica();
        edicao_->EditNome->setFocus();
    });
    connect(edicao_, &PainelEdicaoPessoa::saiuCPF, this, &JanelaCadastroPessoa::saiuCPF);
    connect(edicao_->ButAjuda2, &QPushButton::clicked, this,
            [this] { MenuAjuda->popup(edicao_->ButAjuda2->mapToGlobal(QPoint(0, edicao_->ButAjuda2->height()))); });
    SeletoresEndereco *e = edicao_->Endereco;
    for (auto [seletor, sufixo] : {std::pair{e->Cidade, "COD_CIDADE"}, std::pair{e->Bairro, "COD_BAIRRO"},
                                   std::pair{e->Logradouro, "COD_LOGRADOURO"}}) {
        const QString campo = coluna(sufixo);
        connect(seletor, &SeletorLocalidade::escolhido, this, [this, campo](int codigo) {
            // A choice is written only while the row is in editing; a code of 0 or less stores
            // null, and going back from a picker clears its column.
            if (QryPrincipal.editando()) QryPrincipal[campo] = codigo > 0 ? QVariant(codigo) : QVariant();
        });
        connect(seletor, &SeletorLocalidade::voltou, this, [this, campo] {
            if (QryPrincipal.editando()) QryPrincipal[campo] = QVariant();
        });
    }
}

void JanelaCadastroPessoa::showEvent(QShowEvent *e)
{
    // Taken before the base showEvent runs, so the test sees aberta_ as it was on entry and only
    // that first show focuses the grid.
    const bool primeira = !aberta_;
    JanelaCadastro::showEvent(e);
    if (primeira) Grid1->setFocus();
}

void JanelaCadastroPessoa::closeEvent(QCloseEvent *e)
{
    // Only when the count query is open and reports zero REGISTROS is the question asked;
    // answering no ignores the event and the window stays open, anything else falls through to the
    // base closing.
    if (CountQryPrincipal.ativa() && CountQryPrincipal.valor(0, QStringLiteral("REGISTROS")).toLongLong() == 0
        && !perguntaSimNao(pessoa_.perguntaSair, Mensagens::tituloAplicacao())) {
        e->ignore();
        return;
    }
    JanelaCadastro::closeEvent(e);
}

// ---- modes -----------------------------------------------------------------

void JanelaCadastroPessoa::ModoNormal()
{
    // The base mode comes first; the grid gets the focus last, even when ModoPesquisarOff did not
    // focus it.
    JanelaCadastro::ModoNormal();
    ModoPesquisarOff();
    ButPesquisar->setEnabled(true);
    edicao_->Endereco->escondeListas();
    Grid1->setFocus();
}

void JanelaCadastroPessoa::ModoEdicao()
{
    // The search is hidden and the pickers cleared before the base call, so the base's focusing of
    // the first field is the last focus change, after any grid focus from ModoPesquisarOff.
    ModoPesquisarOff();
    ButPesquisar->setEnabled(false);
    edicao_->Endereco->limpa();
    JanelaCadastro::ModoEdicao();
}

void JanelaCadastroPessoa::habilitaDetalhes(bool editando)
{
    // Hidden first: showing a panel lays the window out at once, and both panels together
    // would make it grow.
    (editando ? static_cast<QWidget *>(detalhes_) : edicao_)->hide();
    (editando ? static_cast<QWidget *>(edicao_) : detalhes_)->show();
    // The view panel is disabled while editing; the edit tab unlocks only its editable fields.
    detalhes_->setEnabled(!editando);
    edicao_->setEditando(editando);
}

QWidget *JanelaCadastroPessoa::primeiroCampo() { return edicao_->EditNome; }

void JanelaCadastroPessoa::ModoPesquisarOn()
{
    pesquisaVisivel_ = true;
    pesquisa_->show();
    ButPesquisar->setText(QStringLiteral(" Oculta &Pesq."));
    // Showing the panel clears its fields and lists again through LimpaPesquisa, with buscaPedida_
    // false.
    LimpaPesquisa();
}

void JanelaCadastroPessoa::ModoPesquisarOff()
{
    pesquisaVisivel_ = false;
    pesquisa_->hide();
    ButPesquisar->setText(QStringLiteral(" &Pesquisar"));
    if (pessoa_.focaGradeAoOcultarPesquisa && Grid1->isEnabled()) Grid1->setFocus();
}

void JanelaCadastroPessoa::ButPesquisarClick()
{
    if (pesquisaVisivel_) ModoPesquisarOff();
    else ModoPesquisarOn();
}

void JanelaCadastroPessoa::ButBuscarPesquisaClick()
{
    // Set before LocalizaTabelas so that the virtual search, as a register overrides it, can tell
    // a Buscar from a clear.
    buscaPedida_ = true;
    LocalizaTabelas();
}

void JanelaCadastroPessoa::LimpaPesquisa()
{
    buscaPedida_ = false;
    pesquisa_->limpa();
    LocalizaTabelas();
    pesquisa_->PesqEditNome->setFocus();
}

// ---- the person type and the address -------------------------------------------

void JanelaCadastroPessoa::aplicaTipoPessoa(bool juridica)
{
    detalhes_->defineTipoPessoa(juridica);
    edicao_->defineTipoPessoa(juridica);
    // The row takes "J" or "F" only outside normal mode and while the query is editing; in normal
    // mode just the captions change.
    if (modo_ != Normal && QryPrincipal.editando())
        QryPrincipal[coluna("TIPO_PESSOA")] = juridica ? QStringLiteral("J") : QStringLiteral("F");
}

void JanelaCadastroPessoa::PessoaFisica() { aplicaTipoPessoa(false); }
void JanelaCadastroPessoa::PessoaJuridica() { aplicaTipoPessoa(true); }

bool JanelaCadastroPessoa::juridicaGravada()
{
    // With no current row the stored type reads as an empty string, and DocumentoPessoa::juridica
    // decides it together with juridicaPadrao.
    const bool ha = QryPrincipal.ativa() && !QryPrincipal.isEmpty() && QryPrincipal.recNo() >= 0;
    return DocumentoPessoa::juridica(ha ? QryPrincipal[coluna("TIPO_PESSOA")].asString() : QString(), pessoa_.juridicaPadrao);
}

void JanelaCadastroPessoa::saiuCPF()
{
    // The CPF/CNPJ is checked against the chosen type only outside normal mode.
    if (modo_ != Normal) DocumentoPessoa::confere(edicao_->EditCPF, edicao_->juridica());
}

void JanelaCadastroPessoa::mostraEndereco()
{
    edicao_->Endereco->mostra(QryPrincipal[coluna("COD_CIDADE")].asInteger(), QryPrincipal[coluna("COD_BAIRRO")].asInteger(),
                              QryPrincipal[coluna("COD_LOGRADOURO")].asInteger());
}

void JanelaCadastroPessoa::gravaEnderecoETipo()
{
    const SeletoresEndereco *e = edicao_->Endereco;
    // Each picker's code goes to its column; a code under 1 stores null, so a city picked as 37
    // writes 37 and a code of 0 writes null. The type is then read from the radios, not from the
    // row.
    for (auto [sufixo, codigo] : {std::pair{"COD_CIDADE", e->Cidade->codigo()}, std::pair{"COD_BAIRRO", e->Bairro->codigo()},
                                  std::pair{"COD_LOGRADOURO", e->Logradouro->codigo()}})
        QryPrincipal[coluna(sufixo)] = codigo >= 1 ? QVariant(codigo) : QVariant();
    QryPrincipal[coluna("TIPO_PESSOA")] = edicao_->juridica() ? QStringLiteral("J") : QStringLiteral("F");
}
