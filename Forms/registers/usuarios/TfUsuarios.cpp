/*
 * Builds the users register on top of JanelaCadastro and runs its reading side: setting up the
 * queries, loading and filtering the list, showing the chosen user and starting an insert or an
 * alteration. The list in QryPesquisa drives mostraRegistro, which reopens QryPrincipal,
 * QryPermissoes and the contacts for the selected code and hands the records to PaginasUsuario.
 * CarregaTabelas decides once whether the Permissions page is visible, and gravaSemFlags then
 * fixes which columns of the permission record a save writes. iniciaInclusao and iniciaAlteracao
 * put both records into edit state, and ButGravarClick and ButCancelarClick end that state.
 */
#include "TfUsuarios.h"

#include "AjusteTela.h"
#include "ConexaoRelatorio.h"
#include "ContatosUsuario.h"
#include "Dados.h"
#include "DataEdit.h"
#include "ErroBD.h"
#include "JanelaPrincipal.h"
#include "MaskEdit.h"
#include "Mensagens.h"
#include "PaginasUsuario.h"
#include "Permissoes.h"
#include "RelatorioLista.h"
#include "Relogio.h"
#include "SeletoresEndereco.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Lines are counted from 0: the select is 0, the three joins are 1 to 3 and the WHERE is 4.
// Replacing that whole line changes the filter and leaves the joins and the ORDER BY untouched.
constexpr int LinhaFiltro = 4; // of QryPesquisa; the order line follows it

// The base window's definition. The main SQL is a select line plus a WHERE bound to :CODIGO, which
// mostraRegistro fills with the selected code.
JanelaCadastro::Definicao definicao()
{
    JanelaCadastro::Definicao d;
    d.titulo = QStringLiteral(" Cadastro de Usuários");
    d.secaoLayout = QStringLiteral("USUARIOS");
    d.campoChave = QStringLiteral("US_CODIGO");
    d.campoNome = QStringLiteral("US.US_NOME");
    // No right is asked: the window opens for everyone and no part reads PUS_USUARIOS_*.
    d.sqlPrincipal = {QStringLiteral("select US_CODIGO, US_NOME, US_CPF_CNPJ, US_RG_IE, US_COD_CIDADE, US_COD_BAIRRO, "
                                     "US_COD_LOGRADOURO, US_NUMERO, US_COMPLEMENTO, US_CEP, US_PTREF, US_OBS, US_DT_NASC, "
                                     "US_DT_CAD, US_DT_ATUAL, US_CONTATOS from USUARIOS"),
                      QStringLiteral("WHERE US_CODIGO=:CODIGO")};
    // Counts every row of USUARIOS with no filter, so the total stays the same whatever the list's
    // WHERE line holds.
    d.sqlContagem = QStringLiteral("SELECT COUNT(US_CODIGO) AS REGISTROS FROM USUARIOS");
    d.colunas = {{QStringLiteral("US_NOME"), QStringLiteral("Nome do Usuário")}};
    return d;
}

// The LEFT JOINs keep a user with no city, neighbourhood or street in the list, with nulls in
// those columns.
QStringList linhasPesquisa()
{
    return {QStringLiteral("select US.US_CODIGO, US.US_NOME, US.US_CPF_CNPJ, US.US_RG_IE, US.US_DT_CAD, US.US_DT_NASC, "
                           "US.US_NUMERO, US.US_COMPLEMENTO, US.US_CEP, US.US_CONTATOS, CD.CD_NOME, CD.CD_UF, BR.BR_NOME, "
                           "LG.LG_NOME from USUARIOS US"),
            QStringLiteral("LEFT JOIN CIDADES CD ON CD.CD_CODIGO=US.US_COD_CIDADE"),
            QStringLiteral("LEFT JOIN BAIRROS BR ON BR.BR_CODIGO=US.US_COD_BAIRRO"),
            QStringLiteral("LEFT JOIN LOGRADOUROS LG ON LG.LG_CODIGO=US.US_COD_LOGRADOURO"),
            QStringLiteral("WHERE US.US_CODIGO>0"),
            QStringLiteral("ORDER BY US.US_NOME")};
}

// True for "" and for exactly one space. "  " or " A" counts as text.
bool semTexto(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

} // namespace

// The members are built in declaration order, so TransQryPesquisa and TransPermissoes exist before
// the queries bound to them. ConfQryPrincipal shares the base's TransQryPrincipal.
TfUsuarios::TfUsuarios(QWidget *parent)
    : JanelaCadastro(definicao(), parent), TransQryPesquisa(dados().DataBase, QStringLiteral("TransQryPesquisa")),
      TransPermissoes(dados().DataBase, QStringLiteral("TransPermissoes")),
      QryPesquisa(dados().DataBase, TransQryPesquisa, this), QryPermissoes(dados().DataBase, TransPermissoes, this),
      ConfQryPrincipal(dados().DataBase, TransQryPrincipal, this)
{
    setObjectName(QStringLiteral("TfUsuarios"));
    QryPesquisa.sql.defineLinhas(linhasPesquisa());
    QryPrincipal.defineTabela(QStringLiteral("USUARIOS"), {QStringLiteral("US_CODIGO")}, QStringLiteral("COD_USUARIOS"));
    QryPermissoes.sql.defineLinhas({QStringLiteral("select * from USUARIOSPERMISSOES"), QStringLiteral("WHERE PUS_CODIGO=:CODIGO")});
    // Nothing here fills PUS_CODIGO: ButGravarClick copies the stored user's code into it before
    // posting.
    QryPermissoes.defineTabela(QStringLiteral("USUARIOSPERMISSOES"), {QStringLiteral("PUS_CODIGO")});
    ConfQryPrincipal.sql.defineLinhas({QStringLiteral("select US_CODIGO, US_NOME from  USUARIOS"), QStringLiteral("WHERE US_NOME=:NOME"),
                                       QString(), QStringLiteral("ORDER BY US_CODIGO")});
    RVUsuarios = new ConexaoRelatorio(QStringLiteral("RVUsuarios"), QryPesquisa, this);
    // The lines below use Paginas and Contatos, which only montaDetalhes assigns, so the window
    // must be built first.
    monta();

    ButExibir->hide();
    // Finds the base's help labels by their opening text and rewrites them. A label starting with
    // neither text is left as it is.
    for (QLabel *l : findChildren<QLabel *>()) {
        if (l->text().startsWith(u"F1 Ajuda"))
            l->setText(QStringLiteral("F1 Ajuda - F2 Novo - F3 Altera - F4 Relatórios - F5 Pesquisa - F6 Grava - F7 Cancela - "
                                      "F11 Sair  |  ENTER Avançar campos - ESC Voltar "));
        else if (l->text().startsWith(u"ENTER Avançar"))
            l->setText(QStringLiteral("Na tabela:  Clique nas colunas para ordená-las  -  DEL Excluir  -  Duplo clique: Alterar"));
    }
    // "Limpar busca" only for a text other than one blank.
    connect(EditLocaliza, &QLineEdit::textChanged, this, [this](const QString &t) { LabelLimpar->setVisible(!semTexto(t)); });
    // A contact needs its user's code, and a new user has none until it is stored.
    // gravaParaContato stores the user and returns the code, or 0 when the store is refused.
    Contatos->gravaTitular = [this] { return gravaParaContato(); };
    // Once a contact is added, the user is stored and has a code, so EditCodigo shows it. The
    // state gets the default only when none is chosen.
    connect(Contatos, &ContatosUsuario::adicionado, this, [this] {
        if (Paginas->Endereco->uf().isEmpty()) Paginas->Endereco->defineUf(SeletoresEndereco::ufPadrao());
        Paginas->EditCodigo->setText(QryPrincipal[QStringLiteral("US_CODIGO")].asString());
    });
    // A box change reaches the record only while it is edited and the page is visible. Without the
    // page, gravaSemFlags also keeps every flag out of the SQL.
    connect(Paginas, &PaginasUsuario::flagMudou, this, [this](const QString &flag, const QString &valor) {
        if (QryPermissoes.editando() && Paginas->permissoesVisiveis()) QryPermissoes[flag] = valor;
    });
    montaMenus();
    AjusteTela::dimensiona(this, QSize(1200, 640));
}

// Cancels any open permission edit, closes the window's own queries and commits their
// transactions. Database errors are swallowed, so no exception leaves the destructor.
TfUsuarios::~TfUsuarios()
{
    try {
        if (QryPermissoes.editando()) QryPermissoes.cancel();
        QryPermissoes.close();
        QryPesquisa.close();
        TransPermissoes.commit();
        TransQryPesquisa.commit();
    } catch (const ErroBD &) {
    }
}

// Contatos is the pages' own contact widget, kept here as a shortcut for the rest of the window.
void TfUsuarios::montaDetalhes(QWidget *painel)
{
    Paginas = new PaginasUsuario(painel);
    Contatos = Paginas->Contatos;
    auto *l = new QVBoxLayout(painel);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(Paginas);
}

// Replaces whatever the base put in both menus.
void TfUsuarios::montaMenus()
{
    MenuRelatorios->clear();
    MenuRelatorios->addAction(QStringLiteral("Relação de Usuários"), this, &TfUsuarios::imprimeRelacao);
    MenuOpcoes->clear();
    for (const auto &[item, tipo] : {std::pair{"Cidades", "CIDADES"}, std::pair{"Bairros", "BAIRROS"},
                                     std::pair{"Logradouros", "LOGRADOUROS"}}) {
        // Copied into a QString and captured by value, because the pair exists only while the loop
        // runs.
        const QString janela = QLatin1String(tipo);
        MenuOpcoes->addAction(QLatin1String(item), this, [janela] {
            // The right is checked at click time, not when the menu is built. Without a main
            // window or the right, the click does nothing.
            if (auto *p = JanelaPrincipal::atual(); p && Permissoes::concede(QStringLiteral("PUS_LOCALIDADES_V")))
                p->abreJanela(janela);
        });
    }
}

// ---- list ---------------------------------------------------------------------

void TfUsuarios::CarregaTabelas()
{
    // Restores the unfiltered line, undoing an earlier search.
    QryPesquisa.sql[LinhaFiltro] = QStringLiteral("WHERE US.US_CODIGO>0");
    carregaTodos_ = false;
    QryPesquisa.close();
    QryPesquisa.open();
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    preencheEstados();
    Contatos->carregaTipos();
    Dados &d = dados();
    for (Query *q : {&d.LookupCidades, &d.LookupBairros, &d.LookupLogradouros, &d.LookupUsuarios}) Dados::abre(*q);
    Paginas->mostraPagina(PaginasUsuario::DadosPrincipais);
    // Decided once: an administrator's window; MASTER always sees it.
    Paginas->definePermissoesVisiveis(Permissoes::janela(QStringLiteral("PUS_ADMIN")));
    // Must follow definePermissoesVisiveis. Without the page, the permission record is stored with
    // its account columns only.
    gravaSemFlags(!Paginas->permissoesVisiveis());
    escreveContador();
}

// Fills the state combo with one ES_SIGLA per row of LookupEstados.
void TfUsuarios::preencheEstados()
{
    Query &estados = dados().LookupEstados;
    Dados::abre(estados);
    QComboBox *c = Paginas->Endereco->ComboEstado;
    {
        // The blocker keeps the combo silent while it is cleared and refilled. The default UF is
        // then set after the block ends.
        const QSignalBlocker bloqueio(c);
        c->clear();
        for (int i = 0; i < estados.recordCount(); ++i) c->addItem(estados.valor(i, QStringLiteral("ES_SIGLA")).toString());
    }
    Paginas->Endereco->defineUf(SeletoresEndereco::ufPadrao());
}

void TfUsuarios::LocalizaTabelas()
{
    QString texto = EditLocaliza->text();
    // O'BRIEN becomes LIKE('%O''BRIEN%').
    texto.replace(QLatin1Char('\''), QStringLiteral("''")); // a quote is text, never the end of the literal
    QryPesquisa.sql[LinhaFiltro] = QStringLiteral("WHERE US.US_NOME LIKE('%") + texto + QStringLiteral("%')");
    QryPesquisa.close();
    QryPesquisa.open();
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    escreveContador();
}

// recarregando_ is raised while the list reopens and moves, so mostraRegistro ignores the row
// changes this causes. The caller decides what to show afterwards. An invalid code skips the
// locate.
void TfUsuarios::reabreLista(const QVariant &codigo)
{
    recarregando_ = true;
    QryPesquisa.close();
    QryPesquisa.open();
    if (codigo.isValid()) QryPesquisa.locate(QStringLiteral("US_CODIGO"), codigo);
    recarregando_ = false;
}

int TfUsuarios::codigoSelecionado() const
{
    // 0 when no row is current.
    return QryPesquisa.recNo() >= 0 ? QryPesquisa.valor(QryPesquisa.recNo(), QStringLiteral("US_CODIGO")).toInt() : 0;
}

// Skipped before the pages exist, during reabreLista and while a user is edited, so a move in the
// list cannot replace what was typed. Code 0 becomes a null key, and "US_CODIGO=null" matches no
// row, so both queries come back empty and the pages are emptied.
void TfUsuarios::mostraRegistro()
{
    if (!Paginas || recarregando_ || QryPrincipal.editando()) return;
    const int codigo = codigoSelecionado();
    const QVariant chave = codigo > 0 ? QVariant(codigo) : QVariant();
    QryPrincipal.close();
    QryPrincipal.defineParametro(QStringLiteral("CODIGO"), chave);
    QryPrincipal.open();
    QryPermissoes.close();
    QryPermissoes.defineParametro(QStringLiteral("CODIGO"), chave);
    QryPermissoes.open();
    Contatos->carrega(chave);
    Paginas->mostra(QryPrincipal, QryPermissoes);
}

// ---- modes --------------------------------------------------------------------

void TfUsuarios::ModoNormal()
{
    // Also clears the contact entry fields and closes the address pickers' lists.
    JanelaCadastro::ModoNormal();
    Contatos->LimpaCamposContato();
    Paginas->Endereco->escondeListas();
}

void TfUsuarios::habilitaDetalhes(bool editando)
{
    Paginas->setEditando(editando);
    Contatos->setEditando(editando);
}

QWidget *TfUsuarios::primeiroCampo() { return Paginas->EditNome; }

void TfUsuarios::iniciaInclusao()
{
    modo_ = Inserindo;
    // Nothing is stored yet. gravaUsuario raises the flag when a contact forces an early store.
    gravado_ = false;
    // A null key loads an empty contact list.
    Contatos->carrega(QVariant());
    Paginas->mostraPagina(PaginasUsuario::DadosPrincipais);
    ModoEdicao();
    setWindowTitle(def_.titulo + QStringLiteral(" (Incluindo...)"));
    QryPrincipal.append();
    QryPrincipal[QStringLiteral("US_DT_CAD")] = hoje();
    // The permission record is appended alongside. PUS_CODIGO is set only at save time.
    QryPermissoes.append();
    // An administrator's new users start with every right; anyone else's with none (null).
    if (Permissoes::concede(QStringLiteral("PUS_ADMIN")))
        for (const QString &f : PaginasUsuario::flags()) QryPermissoes[f] = QStringLiteral("T");
    // Runs after the defaults, so the boxes show them.
    Paginas->mostra(QryPrincipal, QryPermissoes);
    SeletoresEndereco *e = Paginas->Endereco;
    e->limpa();
    e->defineUf(SeletoresEndereco::ufPadrao());
    Paginas->EditNome->setFocus();
}

void TfUsuarios::iniciaAlteracao()
{
    // Nothing to alter when no user is loaded.
    if (QryPrincipal.isEmpty() || QryPrincipal.recNo() < 0) return;
    modo_ = Alterando;
    gravado_ = true;
    // The page in front is read before ModoEdicao and brought back after it, and the focus below
    // follows it.
    const PaginasUsuario::Pagina pagina = Paginas->paginaAtual();
    ModoEdicao();
    Paginas->mostraPagina(pagina);
    setWindowTitle(def_.titulo + QStringLiteral(" (Alterando...)"));
    // The pickers are positioned on the stored codes before editing starts.
    Paginas->Endereco->mostra(QryPrincipal[QStringLiteral("US_COD_CIDADE")].asInteger(),
                              QryPrincipal[QStringLiteral("US_COD_BAIRRO")].asInteger(),
                              QryPrincipal[QStringLiteral("US_COD_LOGRADOURO")].asInteger());
    QryPrincipal.edit();
    // A user stored without its permission record (by another program) gets one now.
    if (QryPermissoes.isEmpty()) QryPermissoes.append();
    else QryPermissoes.edit();
    switch (pagina) {
    case PaginasUsuario::Permissoes: Paginas->CheckAdmin->setFocus(); break;
    case PaginasUsuario::ContatoEndereco: Contatos->ComboTipoContato->setFocus(); break;
    default: Paginas->EditNome->setFocus(); break;
    }
}

void TfUsuarios::gravaSemFlags(bool semFlags)
{
    // Clearing both statements first means that a call with false undoes an earlier call with
    // true.
    QryPermissoes.sqlInserir.clear();
    QryPermissoes.sqlAlterar.clear();
    if (!semFlags) return; // every column of the record
    const QStringList conta{QStringLiteral("PUS_USUARIO"), QStringLiteral("PUS_LOGIN"), QStringLiteral("PUS_SENHA"),
                            QStringLiteral("PUS_RESENHA"), QStringLiteral("PUS_DICA_SENHA"), QStringLiteral("PUS_CPF_CNPJ")};
    QStringList valores, atribuicoes;
    for (const QString &c : conta) {
        valores << QLatin1Char(':') + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    // Gives "INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN, …) VALUES
    // (:PUS_CODIGO, :PUS_USUARIO, :PUS_LOGIN, …)", naming exactly the six account columns.
    QryPermissoes.sqlInserir = QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, %1) VALUES (:PUS_CODIGO, %2)")
                                   .arg(conta.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    // Gives "UPDATE USUARIOSPERMISSOES SET PUS_USUARIO = :PUS_USUARIO, …, PUS_CPF_CNPJ =
    // :PUS_CPF_CNPJ WHERE PUS_CODIGO = :OLD_PUS_CODIGO", so no flag column is ever written.
    QryPermissoes.sqlAlterar = QStringLiteral("UPDATE USUARIOSPERMISSOES SET %1 WHERE PUS_CODIGO = :OLD_PUS_CODIGO")
                                   .arg(atribuicoes.join(QStringLiteral(", ")));
}
