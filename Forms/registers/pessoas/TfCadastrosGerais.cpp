/*
 * Runs the clients register window: a search query over CADASTROS with the locality joins feeds
 * the list, and the selected code reopens QryPrincipal, which holds the one record shown and
 * edited, with its note totals and contacts. Saving checks the name and duplicates, builds the
 * derived fields and writes through the base; a new person may be stored early so contacts can
 * point to it, and cancelling then deletes it. A save or cancel started from the notes window ends
 * by closing this window.
 */
#include "TfCadastrosGerais.h"

#include "AjusteTela.h"
#include "ContatosCliente.h"
#include "Dados.h"
#include "DataEdit.h"
#include "DocumentoPessoa.h"
#include "EnderecoCompleto.h"
#include "Enderecos.h"
#include "ErroBD.h"
#include "JanelaPrincipal.h"
#include "MaskEdit.h"
#include "MenuLocalidades.h"
#include "Mensagens.h"
#include "OpcoesClientes.h"
#include "PainelDetalhesCliente.h"
#include "PainelEdicaoCliente.h"
#include "PainelPesquisaClientes.h"
#include "Permissoes.h"
#include "RelatoriosClientes.h"
#include "Relogio.h"
#include "SeletoresEndereco.h"
#include "TeclasNavegacao.h"
#include "TotaisNotasCliente.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

namespace {

// The fixed settings passed to the base: titles, layout section, key and name fields, access
// right, the one-record query of QryPrincipal, the count query and the list columns.
JanelaCadastro::Definicao definicao()
{
    JanelaCadastro::Definicao d;
    d.titulo = QStringLiteral(" Cadastro de Clientes");
    d.tituloDetalhes = QStringLiteral("Detalhes do Cliente selecionado");
    d.secaoLayout = QStringLiteral("CADASTROS");
    d.campoChave = QStringLiteral("CG_CODIGO");
    d.campoNome = QStringLiteral("CG.CG_NOME");
    d.direito = QStringLiteral("CLIENTES");
    d.sqlPrincipal = {
        QStringLiteral("select CG.CG_CODIGO, CG.CG_REFERENCIA, CG.CG_TIPO_PESSOA, CG.CG_NOME, CG.CG_NOME2, CG.CG_CPF_CNPJ, "
                       "CG.CG_RG_IE, CG.CG_IM, CG.CG_COD_CIDADE, CG.CG_COD_BAIRRO, CG.CG_COD_LOGRADOURO, CG.CG_NUMERO, "
                       "CG.CG_COMPLEMENTO, CG.CG_CEP, CG.CG_PTREF, CG.CG_DT_NASC, CG.CG_DT_CAD, CG.CG_DT_ATUAL, CG.CG_OBS, "
                       "CG.CG_CONTATOS, CG.CG_EXIBIR, CG.CG_DESCRICAO, CG.CG_ESPECIE, CG.CG_LIMITE_TOTAL, "
                       "CG.CG_ENDERECO_COMPLETO2 from CADASTROS CG"),
        QStringLiteral("WHERE CG.CG_CODIGO=:CODIGO")};
    // The count takes only the ESPECIE filter and skips blank names, the same base condition as
    // the list.
    d.sqlContagem = QStringLiteral("SELECT COUNT(CG_CODIGO) AS REGISTROS FROM CADASTROS\nWHERE CG_ESPECIE=:ESPECIE AND CG_NOME<>''");
    d.colunas = {{QStringLiteral("CG_NOME"), QStringLiteral("Nome do Cliente")},
                 {QStringLiteral("CD_NOME"), QStringLiteral("Cidade")},
                 {QStringLiteral("CG_DT_CAD"), QStringLiteral("Data Cad.")},
                 {QStringLiteral("CG_DT_NASC"), QStringLiteral("Nascimento")},
                 {QStringLiteral("CG_CODIGO"), QStringLiteral("Código"), Qt::AlignCenter}};
    return d;
}

QStringList linhasPesquisa()
{
    // Twenty SQL lines: 0 the columns, 2 to 4 the locality joins, 8 the base condition, 19 the
    // order; the empty lines are slots for filters, 13 to 15 among them for the client search.
    QStringList l(20);
    l[0] = QStringLiteral("select ") + TfCadastrosGerais::ColunasLista.join(QStringLiteral(", ")) + QStringLiteral(" from CADASTROS CG");
    l[2] = QStringLiteral("LEFT JOIN CIDADES CD ON CD.CD_CODIGO=CG.CG_COD_CIDADE");
    l[3] = QStringLiteral("LEFT JOIN BAIRROS BR ON BR.BR_CODIGO=CG.CG_COD_BAIRRO");
    l[4] = QStringLiteral("LEFT JOIN LOGRADOUROS LG ON LG.LG_CODIGO=CG.CG_COD_LOGRADOURO");
    l[8] = QStringLiteral("WHERE CG.CG_ESPECIE=:ESPECIE AND CG.CG_NOME<>''");
    l[19] = QStringLiteral("ORDER BY CG.CG_NOME");
    return l;
}

// A name that is empty or a single blank counts as missing.
bool semTexto(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

// The number of listed persons. The locality joins (lines 2 to 4) meet one row by its key and
// cannot add rows, so they are left out unless a filter or grouping line refers to them.
QString contagemLista(const SQLTexto &sql)
{
    QStringList linhas = sql.linhas();
    static const QRegularExpression localidade(QStringLiteral("\\b(CD|BR|LG)\\."));
    // Lines from 5 up to the one before the order line are checked; any mention of CD., BR. or LG.
    // gives an empty text instead of a count query.
    for (int i = 5; i < linhas.size() - 1; ++i)
        if (linhas.at(i).contains(localidade)) return {};
    if (linhas.size() < 6) return {};
    linhas[0] = QStringLiteral("select COUNT(*) from CADASTROS CG");
    for (int i = 1; i <= 4; ++i) linhas[i] = QString();
    linhas.removeLast(); // the order line
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

const QStringList TfCadastrosGerais::ColunasLista = {
    QStringLiteral("CG.CG_CODIGO"), QStringLiteral("CG.CG_NOME"), QStringLiteral("CG.CG_NOME2"),
    QStringLiteral("CG.CG_REFERENCIA"), QStringLiteral("CG.CG_TIPO_PESSOA"), QStringLiteral("CG.CG_CPF_CNPJ"),
    QStringLiteral("CG.CG_RG_IE"), QStringLiteral("CG.CG_IM"), QStringLiteral("CG.CG_COD_CIDADE"),
    QStringLiteral("CG.CG_COD_BAIRRO"), QStringLiteral("CG.CG_COD_LOGRADOURO"), QStringLiteral("CG.CG_NUMERO"),
    QStringLiteral("CG.CG_COMPLEMENTO"), QStringLiteral("CG.CG_CEP"), QStringLiteral("CG.CG_DT_NASC"),
    QStringLiteral("CG.CG_DT_CAD"), QStringLiteral("CG.CG_DT_ATUAL"), QStringLiteral("CG.CG_LIMITE_TOTAL"),
    QStringLiteral("CG.CG_CONTATOS"), QStringLiteral("CG.CG_ENDERECO_COMPLETO2"), QStringLiteral("CD.CD_NOME"),
    QStringLiteral("CD.CD_UF"), QStringLiteral("BR.BR_NOME"), QStringLiteral("LG.LG_NOME")};

TfCadastrosGerais::TfCadastrosGerais(QWidget *parent)
    : JanelaCadastroPessoa(definicao(),
                           {QStringLiteral("CG_"), QStringLiteral(" &Novo Cliente"),
                            QStringLiteral("Não há clientes cadastrados. Deseja realmente sair?"), false, false},
                           parent),
      TransQryPesquisa(dados().DataBase, QStringLiteral("TransQryPesquisa")),
      QryPesquisa(dados().DataBase, TransQryPesquisa, this), ConfQryPrincipal(dados().DataBase, TransQryPrincipal, this)
{
    setObjectName(QStringLiteral("TfCadastrosGerais"));
    QryPesquisa.sql.defineLinhas(linhasPesquisa());
    // The list count is built from the search SQL by contagemLista.
    QryPesquisa.textoContagem = contagemLista;
    QryPrincipal.defineTabela(QStringLiteral("CADASTROS"), {QStringLiteral("CG_CODIGO")}, QStringLiteral("COD_CADASTROS"));
    ConfQryPrincipal.sql.defineLinhas({QStringLiteral("select CG_CODIGO, CG_NOME from  CADASTROS"), QStringLiteral("WHERE CG_NOME=:NOME"),
                                       QString(), QStringLiteral("AND CG_ESPECIE=:ESPECIE"), QStringLiteral("ORDER BY CG_CODIGO")});
    Totais = new TotaisNotasCliente(this);
    Contatos = new ContatosCliente(this);
    // Contacts call gravaParaContato when they need the holder stored; it returns the person's
    // code, or 0 when it could not store.
    Contatos->gravaTitular = [this] { return gravaParaContato(); };
    monta();
    Pesquisa = new PainelPesquisaClientes(this);
    montaPesquisa(Pesquisa);
    ButRelatorios->setText(QStringLiteral(" Imprimi&r"));
    Relatorios = new RelatoriosClientes(QryPesquisa, QryPrincipal, Contatos->QryContatos, this);
    montaMenus();
    // Key presses pass through teclaAntes before the window's own navigation handling.
    teclas_->setAntes([this](QKeyEvent *e) { return teclaAntes(e); });
    // The edit tab's map uses the typed city, state, street and number; the view panel's map uses
    // the shown ones.
    connect(Edicao, &PainelEdicaoCliente::verMapa, this, [this] {
        SeletoresEndereco *e = Edicao->Endereco;
        OpcoesClientes::abreMapa(e->Cidade->Edit->text(), e->uf(), e->Logradouro->Edit->text(), Edicao->EditNumero->text());
    });
    connect(Detalhes, &PainelDetalhesCliente::verMapa, this, [this] {
        OpcoesClientes::abreMapa(Detalhes->DetCidade->text(), Detalhes->DetEstado->text(), Detalhes->DetLogradouro->text(),
                                 Detalhes->DetNumero->text());
    });
    // A contact added while the state box is empty sets the default state.
    connect(Contatos, &ContatosCliente::adicionado, this, [this] {
        if (Edicao->Endereco->uf().isEmpty()) Edicao->Endereco->defineUf(SeletoresEndereco::ufPadrao());
    });
    AjusteTela::dimensiona(this, QSize(1366, 740));
}

TfCadastrosGerais::~TfCadastrosGerais()
{
    // An error while committing is ignored; letting it out of the destructor would end the
    // program.
    try {
        QryPesquisa.close();
        TransQryPesquisa.commit();
    } catch (const ErroBD &) {
    }
}

void TfCadastrosGerais::montaDetalhes(QWidget *painel)
{
    // The view panel lays out the contacts' second grid; the edit tab takes the contacts entry.
    Detalhes = new PainelDetalhesCliente(Contatos->GridContatosDetalhe, painel);
    Edicao = new PainelEdicaoCliente(Contatos, painel);
    poePaineis(painel, Detalhes, Edicao);
}

void TfCadastrosGerais::montaMenus()
{
    MenuRelatorios->clear();
    MenuRelatorios->addAction(QStringLiteral("Ficha deste Cliente"), this, &TfCadastrosGerais::imprimeFicha);
    MenuRelatorios->addSeparator();
    const QList<std::pair<QString, std::pair<QString, QString>>> listas{
        {QStringLiteral("Clientes com Nºs Documentos"), {QStringLiteral("Relação de Clientes"), QStringLiteral("RelacaoClientes")}},
        {QStringLiteral("Clientes com Endereço"),
         {QStringLiteral("Relação de Clientes e Endereços"), QStringLiteral("RelacaoClientesEndereco")}},
        {QStringLiteral("Clientes com Contatos"),
         {QStringLiteral("Relação de Clientes e seus Contatos"), QStringLiteral("RelacaoClientesContatos")}}};
    // Each list report item calls imprimeRelacao with its printed title and report name.
    for (const auto &[item, relatorio] : listas) {
        const auto [titulo, nome] = relatorio;
        MenuRelatorios->addAction(item, this, [this, titulo, nome] { imprimeRelacao(titulo, nome); });
    }
    MenuRelatorios->addAction(QStringLiteral("Aniversariantes"), this, [this] { imprimeAgrupado(Agrupamento::Aniversario); });
    MenuRelatorios->addSeparator();
    MenuRelatorios->addAction(QStringLiteral("Clientes por Bairro"), this, [this] { imprimeAgrupado(Agrupamento::Bairro); });
    MenuRelatorios->addAction(QStringLiteral("Clientes por Cidade"), this, [this] { imprimeAgrupado(Agrupamento::Cidade); });
    MenuRelatorios->addSeparator();
    MenuRelatorios->addAction(QStringLiteral("Sugira um novo relatório para o seu negócio"));
    MenuRelatorios->addAction(QStringLiteral("Envie sua sugestão para ") + Enderecos::EmailContato);

    MenuOpcoes->clear();
    MenuOpcoes->addAction(QStringLiteral("Exportar lista de EMAILs destes clientes"), this, &TfCadastrosGerais::exportaEmails);
    MenuOpcoes->addSeparator();
    MenuLocalidades::adiciona(MenuOpcoes);
    MenuOpcoes->addSeparator();
    MenuOpcoes->addAction(QStringLiteral("Atualizar endereços"), this, &TfCadastrosGerais::atualizaEnderecos);
}

bool TfCadastrosGerais::teclaAntes(QKeyEvent *e)
{
    // Only a press of Return or Enter is considered; anything else goes on to the normal handling.
    if (e->type() != QEvent::KeyPress || (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)) return false;
    QWidget *foco = QApplication::focusWidget();
    // In the edit modes, Enter in the IM box, or in the RG box of a natural person, jumps to the
    // contact type list and opens it; returning true consumes the key.
    if (modo_ == Normal || !(foco == Edicao->EditIM || (foco == Edicao->EditRG && !Edicao->juridica()))) return false;
    Contatos->ComboTipoContato->setFocus();
    Contatos->ComboTipoContato->showPopup();
    return true;
}

void TfCadastrosGerais::closeEvent(QCloseEvent *e)
{
    JanelaCadastroPessoa::closeEvent(e);
    // A refused close leaves the main window's reminders alone.
    if (!e->isAccepted()) return;
    if (auto *p = JanelaPrincipal::atual()) p->AbreTabelasLembretes();
}

// ---- modes -----------------------------------------------------------------

void TfCadastrosGerais::ModoNormal()
{
    JanelaCadastroPessoa::ModoNormal();
    // Leaving edit mode also empties the contacts entry.
    Contatos->LimpaCamposContato();
}

void TfCadastrosGerais::habilitaDetalhes(bool editando)
{
    JanelaCadastroPessoa::habilitaDetalhes(editando);
    Contatos->setEditando(editando);
}

// ---- the selected person ---------------------------------------------------------

int TfCadastrosGerais::codigoSelecionado() const
{
    // With no selected row the code is 0.
    return QryPesquisa.recNo() >= 0 ? QryPesquisa.valor(QryPesquisa.recNo(), QStringLiteral("CG_CODIGO")).toInt() : 0;
}

void TfCadastrosGerais::mostraRegistro()
{
    // No reload while the panels are not built, while recarregando_ is set, or while the record is
    // being edited, so an edited row is not closed under the user.
    if (!Detalhes || recarregando_ || QryPrincipal.editando()) return;
    const int codigo = codigoSelecionado();
    // Code 0 becomes a null key, so the record query matches no row.
    const QVariant chave = codigo > 0 ? QVariant(codigo) : QVariant();
    QryPrincipal.close();
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), chave);
    QryPrincipal.open();
    Totais->carrega(chave, hoje());
    Detalhes->mostraTotais(*Totais);
    // The person type is applied before the panels show the row.
    aplicaTipoPessoa(juridicaGravada());
    Detalhes->mostra(QryPrincipal);
    Edicao->mostra(QryPrincipal);
    Contatos->carrega(chave);
}

// ---- new, alter, save, cancel, delete -----------------------------------------

void TfCadastrosGerais::iniciaInclusao()
{
    modo_ = Inserindo;
    gravado_ = false;
    Contatos->carrega(QVariant());
    ModoEdicao();
    setWindowTitle(def_.titulo + QStringLiteral(" (Incluindo...)"));
    // The new row gets this window's kind, natural person, today's date and CG_EXIBIR "T" before
    // the tab shows it.
    QryPrincipal.append();
    QryPrincipal[QStringLiteral("CG_ESPECIE")] = especie_;
    QryPrincipal[QStringLiteral("CG_TIPO_PESSOA")] = QStringLiteral("F");
    QryPrincipal[QStringLiteral("CG_DT_CAD")] = hoje();
    QryPrincipal[QStringLiteral("CG_EXIBIR")] = QStringLiteral("T");
    Edicao->mostra(QryPrincipal);
    // The address selectors are cleared and then set to the default state.
    Edicao->Endereco->limpa();
    Edicao->Endereco->defineUf(SeletoresEndereco::ufPadrao());
    PessoaFisica();
    Edicao->EditNome->setFocus();
}

void TfCadastrosGerais::novoClienteComNome(const QString &nome)
{
    ButNovoClick();
    // The name is typed in only if the click really started an insert.
    if (modo_ == Inserindo) Edicao->EditNome->setText(nome);
}

void TfCadastrosGerais::iniciaAlteracao()
{
    // There is nothing to alter without a current row.
    if (QryPrincipal.isEmpty() || QryPrincipal.recNo() < 0) return;
    modo_ = Alterando;
    // gravado_ true marks a row already stored, so the duplicate check leaves out its own code.
    gravado_ = true;
    ModoEdicao();
    mostraEndereco();
    setWindowTitle(def_.titulo + QStringLiteral(" (Alterando...)"));
    QryPrincipal.edit();
    Edicao->mostra(QryPrincipal);
    aplicaTipoPessoa(juridicaGravada());
    Edicao->EditNome->setFocus();
}

bool TfCadastrosGerais::gravaCampos()
{
    // A refusal from the tab's grava stops before the address and type are written.
    if (!Edicao->grava(QryPrincipal)) return false;
    gravaEnderecoETipo();
    return true;
}

bool TfCadastrosGerais::preparaGravacao()
{
    const QString nome = Edicao->EditNome->text();
    if (semTexto(nome)) {
        informacao(QStringLiteral("É necessário informar o nome / razão social !"));
        Edicao->EditNome->setFocus();
        return false;
    }
    ConfQryPrincipal.defineParametro(QStringLiteral("NOME"), nome);
    ConfQryPrincipal.defineParametro(QStringLiteral("ESPECIE"), especie_);
    if (gravado_) {
        ConfQryPrincipal.sql[2] = QStringLiteral("AND CG_CODIGO<>:CODIGO");
        ConfQryPrincipal.defineParametro(QStringLiteral("CODIGO"), QryPrincipal[QStringLiteral("CG_CODIGO")].valor());
    } else {
        ConfQryPrincipal.sql[2] = QString();
    }
    if (existeDuplicado(ConfQryPrincipal)) {
        informacao(QStringLiteral("Já existe um contato com este nome !"));
        Edicao->EditNome->setFocus();
        return false;
    }
    if (!gravaCampos()) return false;
    // The derived fields: update date, the contacts summary, the full address from the chosen
    // localities and the typed number, complement and CEP, and CG_DESCRICAO as the first 100
    // characters of the name.
    QryPrincipal[QStringLiteral("CG_DT_ATUAL")] = hoje();
    QryPrincipal[QStringLiteral("CG_CONTATOS")] = Contatos->resumo();
    const SeletoresEndereco *e = Edicao->Endereco;
    QryPrincipal[QStringLiteral("CG_ENDERECO_COMPLETO2")] = EnderecoCompleto::monta(EnderecoCompleto::partes(
        e->Cidade->codigo(), e->Bairro->codigo(), e->Logradouro->codigo(), Edicao->EditNumero->text(),
        Edicao->EditComplemento->text(), Edicao->EditCEP->texto()));
    QryPrincipal[QStringLiteral("CG_DESCRICAO")] = nome.left(100);
    return true;
}

void TfCadastrosGerais::ButGravarClick()
{
    // Written and durable, counter rewritten; a refusal leaves the row in editing as typed.
    if (!QryPrincipal.editando() || !preparaGravacao() || !gravaLinha()) return;
    gravado_ = true;
    const int codigo = QryPrincipal[QStringLiteral("CG_CODIGO")].asInteger();
    const QString nome = QryPrincipal[QStringLiteral("CG_NOME")].asString();
    // After the write, the shared lookups are reopened, the list is moved to the saved code, and
    // an open notes window recomputes its limit before the person is handed back or shown.
    recarregaListasCompartilhadas();
    reabreLista(codigo);
    escreveContador();
    if (auto *notas = JanelaNotasCadastro::aberta()) notas->recalculaLimite();
    entregaRetorno(codigo, nome);
}

void TfCadastrosGerais::entregaRetorno(int codigo, const QString &nome)
{
    // retorno_ is cleared before recebePessoa, so the hand-back happens once; the window then
    // closes instead of going back to normal mode.
    if (retorno_ != 0 && JanelaNotasCadastro::aberta()) {
        const int r = retorno_;
        retorno_ = 0;
        modo_ = Normal;
        JanelaNotasCadastro::aberta()->recebePessoa(r, codigo, nome);
        close();
        return;
    }
    ModoNormal();
    mostraRegistro();
}

void TfCadastrosGerais::releRegistro()
{
    // The code is read before reabre so the list can be put back on the same person.
    const QVariant codigo = QryPrincipal[QStringLiteral("CG_CODIGO")].valor();
    QryPrincipal.reabre();
    reabreLista(codigo);
}

void TfCadastrosGerais::recarregaListasCompartilhadas()
{
    Dados::reabre(dados().LookupCadastros);
    Dados::reabre(dados().LookupClientesNP);
}

int TfCadastrosGerais::gravaParaContato()
{
    // Returns 0 without storing when not editing or when the tab refuses its values.
    if (!QryPrincipal.editando()) return 0;
    if (!gravaCampos()) return 0;
    try {
        QryPrincipal.postEConfirma();
    } catch (const ErroBD &e) {
        if (e.registroMudou()) registroMudou(e);
        else mensagemErro(e.mensagem()); // not stored: still inserting as typed
        return 0;
    }
    // On success gravado_ is set so a later cancel deletes the row, and edit() puts it back in
    // editing for the rest of the form.
    gravado_ = true;
    QryPrincipal.edit();
    return QryPrincipal[QStringLiteral("CG_CODIGO")].asInteger();
}

void TfCadastrosGerais::excluiPessoa()
{
    const int codigo = QryPrincipal[QStringLiteral("CG_CODIGO")].asInteger();
    // The contacts and the person in one write, committed together or undone together (no
    // contact may be left pointing at a person that is gone); the row leaves QryPrincipal only
    // once the delete is durable.
    try {
        // A failure in the contacts is undone and rethrown to the caller; removeEConfirma runs
        // only once they are gone.
        ContatosCliente::excluiDaPessoa(TransQryPrincipal, codigo);
    } catch (const ErroBD &) {
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        throw;
    }
    QryPrincipal.removeEConfirma();
}

void TfCadastrosGerais::ButCancelarClick()
{
    if (modo_ == Inserindo) {
        // gravado_ here means the new person was stored early for its contacts, so cancelling
        // deletes it; its code is read after cancel returns the row to its stored values.
        if (gravado_) {
            QryPrincipal.cancel(); // back to the stored row, which goes away
            const int codigo = QryPrincipal[QStringLiteral("CG_CODIGO")].asInteger();
            try {
                excluiPessoa();
            } catch (const ErroBD &e) {
                mensagemErro(e.mensagem());
                try {
                    reabreLista(codigo); // still stored: the list shows it
                } catch (const ErroBD &) {
                    // the connection is gone; its message was just shown
                }
            }
            // Whether or not the delete worked, the contacts are emptied and the count is reread.
            gravado_ = false;
            Contatos->carrega(QVariant());
            CountQryPrincipal.close();
            CountQryPrincipal.open();
            escreveContador();
        } else {
            // An unstored new row is dropped and the transaction rolled back, ignoring a rollback
            // error.
            QryPrincipal.cancel();
            try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        }
        // A cancelled insert started from the notes window closes without handing back a person.
        if (retorno_ != 0 && JanelaNotasCadastro::aberta()) {
            retorno_ = 0;
            modo_ = Normal;
            close();
            return;
        }
    } else {
        QryPrincipal.cancel();
        // An altered row is dropped; unlike the insert path, a rollback error is shown.
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &e) { mensagemErro(e.mensagem()); }
    }
    ModoNormal();
    mostraRegistro();
}

void TfCadastrosGerais::Delecao()
{
    // Nothing is deleted without a selected list row and a loaded record.
    if (QryPesquisa.isEmpty() || QryPesquisa.recNo() < 0 || QryPrincipal.isEmpty()) return;
    const QString nome = QryPrincipal[QStringLiteral("CG_NOME")].asString();
    if (aviso(0, QStringLiteral("Deseja Excluir: \"") + nome + QStringLiteral("\" ?")) != RespostaAviso::Sim) return;
    try {
        excluiPessoa();
    } catch (const ErroBD &e) {
        avisaExclusaoRecusada(e); // nothing deleted: the person stays listed and shown
        return;
    }
    // After the delete the list reopens with no target code, and the lookup and the counter are
    // refreshed.
    reabreLista(QVariant());
    mostraRegistro();
    Dados::reabre(dados().LookupCadastros);
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    escreveContador();
}
