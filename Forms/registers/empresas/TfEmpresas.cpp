/*
 * Runs the companies (creditors) register window on top of JanelaCadastroPessoa. definicao
 * supplies the list query, the grid columns and the report, and the constructor adds the company
 * panels, the search panel and the logo handlers. A row goes through new or alter into editing.
 * preparaGravacao then validates it, checks for a duplicate name with ConfQryPrincipal, and writes
 * the boxes and the derived columns into it. After the write, concluiGravacao reopens the shared
 * company lookups. The logo lives in two columns, a file name and the image bytes; only the logo
 * button and the delete link change them, and only while editing.
 */
#include "TfEmpresas.h"

#include "Dados.h"
#include "EnderecoCompleto.h"
#include "ErroBD.h"
#include "ImagemLogotipo.h"
#include "JanelaPrincipal.h"
#include "LogotipoEmpresa.h"
#include "Caminhos.h"
#include "MaskEdit.h"
#include "Mensagens.h"
#include "MenuLocalidades.h"
#include "PainelDetalhesEmpresa.h"
#include "PainelEdicaoEmpresa.h"
#include "PainelPesquisaEmpresas.h"
#include "Plataforma.h"
#include "Relogio.h"
#include "RetornoCredor.h"
#include "SeletoresEndereco.h"
#include "uFuncoes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace {

const QString Titulo = QStringLiteral(" Cadastro de Empresas (Credores)");

JanelaCadastro::Definicao definicao()
{
    JanelaCadastro::Definicao d;
    d.titulo = Titulo;
    d.tituloDetalhes = QStringLiteral("Detalhes do Cliente selecionado");
    d.secaoLayout = QStringLiteral("EMPRESAS");
    d.campoChave = QStringLiteral("EM_CODIGO");
    d.campoNome = QStringLiteral("EM.EM_NOME");
    d.direito = QStringLiteral("EMPRESAS");
    d.linhaFiltro = 6;
    QStringList l(15);
    l[0] = QStringLiteral(
        "select EM.EM_CODIGO, EM.EM_TIPO_PESSOA, EM.EM_NOME, EM.EM_FANTASIA, EM.EM_CPF_CNPJ, EM.EM_RG_IE, EM.EM_IM, "
        "EM.EM_COD_CIDADE, EM.EM_COD_BAIRRO, EM.EM_COD_LOGRADOURO, EM.EM_NUMERO, EM.EM_COMPLEMENTO, EM.EM_CEP, EM.EM_OBS, "
        "EM.EM_DT_NASC, EM.EM_DT_ATUAL, EM.EM_DT_CAD, EM.EM_FONE1, EM.EM_FONE2, EM.EM_EMAIL, EM.EM_SITE, EM.EM_NOME_IMAGEM, "
        "EM.EM_LOGO, EM.EM_ENDERECO_COMPLETO2, CD.CD_NOME, CD.CD_UF, BR.BR_NOME, LG.LG_NOME from EMPRESAS EM");
    // The joins are LEFT joins, so a company without a city, neighbourhood or street is still
    // listed, with those names null.
    l[2] = QStringLiteral("LEFT JOIN CIDADES CD ON CD.CD_CODIGO=EM.EM_COD_CIDADE");
    l[3] = QStringLiteral("LEFT JOIN BAIRROS BR ON BR.BR_CODIGO=EM.EM_COD_BAIRRO");
    l[4] = QStringLiteral("LEFT JOIN LOGRADOUROS LG ON LG.LG_CODIGO=EM.EM_COD_LOGRADOURO");
    l[6] = QStringLiteral("WHERE EM.EM_NOME=:NOME");
    l[14] = QStringLiteral("ORDER BY EM.EM_NOME");
    d.sqlPrincipal = l;
    d.sqlContagem = QStringLiteral("SELECT COUNT(EM_CODIGO) AS REGISTROS FROM EMPRESAS");
    d.colunas = {{QStringLiteral("EM_NOME"), QStringLiteral("Empresa (Razão Social)")},
                 {QStringLiteral("EM_FANTASIA"), QStringLiteral("Nome Fantasia")},
                 {QStringLiteral("EM_FONE1"), QStringLiteral("Telefone 1")},
                 {QStringLiteral("EM_CPF_CNPJ"), QStringLiteral("CPF/ CNPJ")}};
    d.itemRelatorio = QStringLiteral("Relação de Empresas");
    d.relatorio = QStringLiteral("RelacaoEmpresas");
    d.conexaoRelatorio = QStringLiteral("RVEmpresas");
    d.tituloRelatorio = QStringLiteral("Relação de Empresas (Credores)");
    return d;
}

// An empty name or one made of a single space counts as not given; two spaces do not.
bool semTexto(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

} // namespace

TfEmpresas::TfEmpresas(QWidget *parent)
    : JanelaCadastroPessoa(definicao(),
                           {QStringLiteral("EM_"), QStringLiteral(" &Nova Empresa"),
                            QStringLiteral("Não há credores cadastrados. Deseja realmente sair?"), true, true},
                           parent),
      ConfQryPrincipal(dados().DataBase, TransQryPrincipal, this)
{
    setObjectName(QStringLiteral("TfEmpresas"));
    QryPrincipal.defineTabela(QStringLiteral("EMPRESAS"), {QStringLiteral("EM_CODIGO")}, QStringLiteral("COD_EMPRESAS"));
    ConfQryPrincipal.sql.defineLinhas({QStringLiteral("select EM_CODIGO, EM_NOME from  EMPRESAS"), QStringLiteral("WHERE EM_NOME=:NOME"),
                                       QString(), QStringLiteral("ORDER BY EM_CODIGO")});
    monta();
    Pesquisa = new PainelPesquisaEmpresas(this);
    montaPesquisa(Pesquisa);
    Edicao->poeBotoes(ButGravar, ButCancelar);
    // The options menu keeps only the localities entries.
    MenuOpcoes->clear();
    MenuLocalidades::adiciona(MenuOpcoes);
    Detalhes->installEventFilter(this); // a double-click on the view panel alters, as on the grid
    connect(Edicao->ButLogotipo, &QPushButton::clicked, this, &TfEmpresas::ButLogotipoClick);
    connect(Edicao->LabelExcluirLogotipo, &QLabel::linkActivated, this, &TfEmpresas::ExcluirLogotipoClick);
    resize(1100, 700);
}

// Both company panels get the same parent, and poePaineis arranges them in it.
void TfEmpresas::montaDetalhes(QWidget *painel)
{
    Detalhes = new PainelDetalhesEmpresa(painel);
    Edicao = new PainelEdicaoEmpresa(painel);
    poePaineis(painel, Detalhes, Edicao);
}

// A double-click on the view panel acts as the Alterar button, but only while that button is
// enabled, and the event is then consumed. Every other event goes to JanelaCadastro's filter.
bool TfEmpresas::eventFilter(QObject *o, QEvent *e)
{
    if (o == Detalhes && e->type() == QEvent::MouseButtonDblClick && ButAltera->isEnabled()) {
        ButAlteraClick();
        return true;
    }
    return JanelaCadastro::eventFilter(o, e);
}

// ---- the selected company ------------------------------------------------------

void TfEmpresas::mostraRegistro()
{
    if (!Detalhes) return;
    // While the row is being edited the boxes are not refilled from it, so typed values stay. The
    // logo and the person type are still refreshed.
    if (!QryPrincipal.editando()) {
        Detalhes->mostra(QryPrincipal);
        Edicao->mostra(QryPrincipal);
    }
    mostraLogotipo();
    aplicaTipoPessoa(juridicaGravada());
}

void TfEmpresas::mostraLogotipo()
{
    // A logo is looked for only on an open, non-empty query with a current row. Otherwise, or when
    // the stored name is blank, both images get an empty path.
    const bool ha = QryPrincipal.ativa() && !QryPrincipal.isEmpty() && QryPrincipal.recNo() >= 0;
    const QString nome = ha ? QryPrincipal[QStringLiteral("EM_NOME_IMAGEM")].asString().trimmed() : QString();
    const QString arquivo = nome.isEmpty() ? QString() : ArquivoPrograma(nome);
    Detalhes->ImagemLogoDet->mostra(arquivo);
    Edicao->ImagemLogo->mostra(arquivo);
}

// ---- new, alter, save ----------------------------------------------------------

QString TfEmpresas::ufInicial()
{
    // The selectors' default UF comes first. Without one, the UF is taken from the states lookup's
    // current row, or from its first row when recNo is below 0. An empty lookup gives an empty UF.
    const QString uf = SeletoresEndereco::ufPadrao();
    if (!uf.isEmpty()) return uf;
    Query &estados = dados().LookupEstados;
    Dados::abre(estados);
    if (estados.isEmpty()) return {};
    return estados.valor(qMax(estados.recNo(), 0), QStringLiteral("ES_SIGLA")).toString();
}

void TfEmpresas::iniciaInclusao()
{
    // The window enters editing before the row is appended. The new row gets its type, today's
    // date and the default logo before Edicao->mostra, so the boxes show those values.
    modo_ = Inserindo;
    ModoEdicao();
    setWindowTitle(QStringLiteral(" Cadastro de Empresas (Incluindo...)"));
    QryPrincipal.append();
    QryPrincipal[QStringLiteral("EM_TIPO_PESSOA")] = QStringLiteral("J");
    QryPrincipal[QStringLiteral("EM_DT_CAD")] = hoje();
    // The default logo of the program folder, when it can be read; no message otherwise.
    QFile padrao(ArquivoPrograma(QStringLiteral("BRELO.BMP")));
    if (padrao.open(QIODevice::ReadOnly)) QryPrincipal[QStringLiteral("EM_LOGO")] = padrao.readAll();
    Edicao->mostra(QryPrincipal);
    mostraLogotipo();
    // The address pickers are emptied after the boxes are shown, and then set to the starting UF.
    Edicao->Endereco->limpa();
    Edicao->Endereco->defineUf(ufInicial());
    PessoaJuridica();
    Edicao->EditNome->setFocus();
}

void TfEmpresas::iniciaAlteracao()
{
    // Without a current row there is nothing to alter, and the mode is left unchanged.
    if (QryPrincipal.isEmpty() || QryPrincipal.recNo() < 0) return;
    modo_ = Alterando;
    ModoEdicao();
    mostraEndereco();
    setWindowTitle(QStringLiteral(" Cadastro de Empresas (Alterando...)"));
    QryPrincipal.edit();
    Edicao->mostra(QryPrincipal);
    aplicaTipoPessoa(juridicaGravada());
    Edicao->EditNome->setFocus();
}

void TfEmpresas::alteraRegistro(int codigo)
{
    // Acts only in normal mode and only when the code is found. locate makes that row current, and
    // the Alterar button's path then runs on it.
    if (modo_ != Normal || !QryPrincipal.locate(QStringLiteral("EM_CODIGO"), codigo)) return;
    ButAlteraClick();
}

// Once the configuration holds a non-zero default UF, nothing is written and the method returns
// true. Otherwise the UF chosen for this company becomes the default, written by its code from the
// states lookup. For example, UF SP on a lookup row with ES_CODIGO 25 stores 25 in CF_UF_PADRAO.
bool TfEmpresas::gravaEstadoPadrao()
{
    Dados &d = dados();
    Dados::abre(d.QryConfigs);
    if (!d.QryConfigs.isEmpty() && d.QryConfigs.valor(0, QStringLiteral("CF_UF_PADRAO")).toInt() != 0) return true;
    Query &estados = d.LookupEstados;
    Dados::abre(estados);
    const QString uf = Edicao->Endereco->uf();
    int codigo = 0;
    // The loop keeps the code of the last matching row; an empty UF skips it and leaves codigo at
    // 0.
    for (int i = 0; !uf.isEmpty() && i < estados.recordCount(); ++i)
        if (estados.valor(i, QStringLiteral("ES_SIGLA")).toString() == uf) codigo = estados.valor(i, QStringLiteral("ES_CODIGO")).toInt();
    // This covers both an empty UF and one that is not in the lookup.
    if (codigo == 0) {
        informacao(QStringLiteral("É necessário informar o seu estado (UF)!"));
        Edicao->Endereco->ComboEstado->setFocus();
        return false;
    }
    Query &cf = d.QryGravaConfigs;
    Dados::reabre(cf);
    cf.edit();
    // If the post fails, the write query is cancelled and closed before the error goes on to the
    // caller.
    try {
        cf[QStringLiteral("CF_UF_PADRAO")] = codigo;
        cf.post();
    } catch (...) {
        cf.cancel();
        cf.close();
        throw;
    }
    cf.close();
    // The read query is reopened so that later reads see the new default.
    Dados::reabre(d.QryConfigs);
    return true;
}

// The checks run in this order: name, then the trade name of a legal person, then the document,
// then a duplicate name. Each failure shows a message, focuses the box with its text selected and
// returns false before anything goes into the row. Only after these pass are the boxes written and
// the derived columns set.
bool TfEmpresas::preparaGravacao()
{
    const QString nome = Edicao->EditNome->text();
    // A name equal to MINHA EMPRESA is refused like an empty one.
    if (semTexto(nome) || nome == QLatin1String("MINHA EMPRESA")) {
        informacao(QStringLiteral("É necessário informar o nome / razão social !"));
        focaSelecionando(Edicao->EditNome);
        return false;
    }
    if (Edicao->juridica() && Edicao->EditFantasia->text() == QLatin1String("MINHA EMPRESA FANTASIA")) {
        informacao(QStringLiteral("É necessário informar o nome fantasia correto !"));
        focaSelecionando(Edicao->EditFantasia);
        return false;
    }
    // A document of only spaces counts as not given.
    if (Edicao->EditCPF->texto().trimmed().isEmpty()) {
        informacao(QStringLiteral("É necessário informar o CPF / CNPJ !"));
        focaSelecionando(Edicao->EditCPF);
        return false;
    }
    ConfQryPrincipal.defineParametro(QStringLiteral("NOME"), nome);
    if (modo_ == Alterando) {
        ConfQryPrincipal.sql[2] = QStringLiteral("AND EM_CODIGO<>:CODIGO");
        ConfQryPrincipal.defineParametro(QStringLiteral("CODIGO"), QryPrincipal[QStringLiteral("EM_CODIGO")].valor());
    } else {
        ConfQryPrincipal.sql[2] = QString();
    }
    if (existeDuplicado(ConfQryPrincipal)) {
        informacao(QStringLiteral("Já existe uma empresa com este nome !"));
        focaSelecionando(Edicao->EditNome);
        return false;
    }
    // A false from either call stops the save. The default UF is written to the configuration
    // here, before the company row itself is written.
    if (!Edicao->grava(QryPrincipal) || !gravaEstadoPadrao()) return false;

    QryPrincipal[QStringLiteral("EM_DT_ATUAL")] = hoje();
    gravaEnderecoETipo();
    // A natural person has no separate trade name, so the name is copied and the trade name column
    // and the search panel's Nome filter still find it.
    if (!Edicao->juridica()) QryPrincipal[QStringLiteral("EM_FANTASIA")] = nome;
    const SeletoresEndereco *e = Edicao->Endereco;
    // The full address is built from the picker codes, the number and the complement, with an
    // empty last part.
    QryPrincipal[QStringLiteral("EM_ENDERECO_COMPLETO2")] = EnderecoCompleto::montaComSeparadores(EnderecoCompleto::partes(
        e->Cidade->codigo(), e->Bairro->codigo(), e->Logradouro->codigo(), Edicao->EditNumero->text(),
        Edicao->EditComplemento->text(), QString()));
    return true;
}

void TfEmpresas::ButGravarClick()
{
    // A refused write shows the database's message and stays in editing with the row as typed.
    if (!QryPrincipal.editando() || !preparaGravacao() || !gravaLinha()) return;
    concluiGravacao();
}

// The saved row changes more than this window shows. The main window's logo, the company lookups
// and the logged-in company's query, bound again to its code, are all refreshed.
void TfEmpresas::concluiGravacao()
{
    Dados &d = dados();
    if (auto *p = JanelaPrincipal::atual()) p->Logotipo();
    // The receipt lookup is reopened once, below, whether or not it was open.
    Dados::reabre(d.LookupEmpresas);
    Dados::reabre(d.LookupEmpresasNP);
    d.LookupEmpresasNP.last();
    Dados::reabre(d.LookupEmpresasRecibo);
    d.QryEmpresa.close();
    d.QryEmpresa.defineParametro(QStringLiteral("CODIGO"), d.CodEmpresaLogada);
    d.QryEmpresa.open();

    JanelaNotasCredor *notas = JanelaNotasCredor::aberta();
    // When a creditor note window is editing a note, the saved company's code is handed to it as
    // the creditor and this window closes. modo_ is set back to Normal before the close.
    if (notas && notas->editandoNota()) {
        const int codigo = QryPrincipal[QStringLiteral("EM_CODIGO")].asInteger();
        modo_ = Normal;
        notas->recebeCredor(codigo);
        close();
        return;
    }
    ModoNormal();
    mostraRegistro();
}

// Only the main companies lookup is reopened here.
void TfEmpresas::recarregaListasCompartilhadas() { Dados::reabre(dados().LookupEmpresas); }

// ---- logo ----------------------------------------------------------------------

void TfEmpresas::ButLogotipoClick()
{
    // Acts only while editing. The chosen file goes to GravaLogotipoEmpresa with the program path
    // and the company code. On an ErroFuncoes its text is shown and the row is left unchanged. On
    // success the image name and the bitmap both go into the row, and both panels show the new
    // file.
    if (!QryPrincipal.editando()) return;
    const QString origem = Plataforma::atual().escolheArquivoAbrir(
        QString(), QString(), QStringLiteral("Arquivos JPG|*.jpg|Arquivos BMP|*.bmp"));
    if (origem.isEmpty()) return;
    LogotipoEmpresa logo;
    try {
        logo = GravaLogotipoEmpresa(origem, Caminhos::deWindows(dados().PathPrograma),
                                    QryPrincipal[QStringLiteral("EM_CODIGO")].asInteger());
    } catch (const ErroFuncoes &e) {
        mensagemErro(e.texto());
        return;
    }
    QryPrincipal[QStringLiteral("EM_NOME_IMAGEM")] = logo.nomeImagem;
    QryPrincipal[QStringLiteral("EM_LOGO")] = logo.bitmap;
    mostraLogotipo();
}

void TfEmpresas::ExcluirLogotipoClick()
{
    // Acts only while editing. Both logo columns become null, and the two images are hidden
    // directly rather than through mostraLogotipo.
    if (!QryPrincipal.editando()) return;
    QryPrincipal[QStringLiteral("EM_NOME_IMAGEM")] = QVariant();
    QryPrincipal[QStringLiteral("EM_LOGO")] = QVariant();
    Detalhes->ImagemLogoDet->esconde();
    Edicao->ImagemLogo->esconde();
    informacao(QStringLiteral("Logotipo excluído do cadastro!"));
}
