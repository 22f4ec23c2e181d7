// The login window: choosing the account and the company, the first account, entering.
#include "TfLogin.h"

#include "Dados.h"
#include "Enderecos.h"
#include "JanelaPrincipal.h"
#include "Mensagens.h"
#include "PainelDicaSenha.h"
#include "PainelPrimeirosDados.h"
#include "Plataforma.h"
#include "Registro.h"
#include "TfCarregando.h"
#include "uFuncoes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Counts as no name the empty text, a lone space and TfLogin::TextoNomeVazio, so ButGravarClick
// refuses all three before any account lookup.
bool semNome(const QString &t) { return t.isEmpty() || t == QLatin1String(" ") || t == TfLogin::TextoNomeVazio; }

// Focus plus select-all lets the user retype a refused entry at once, without deleting it first.
void focaSelecionando(QLineEdit *e)
{
    e->setFocus();
    e->selectAll();
}

} // namespace

// Resolves the box text to an account. contaSelecionada_ ends as the found PUS_CODIGO, or 0 for
// blank text, unknown text or no accounts, and ButGravarClick reads that value right after calling
// this. Before a connection exists it returns without resetting contaSelecionada_.
void TfLogin::EditUsuarioExit()
{
    if (!conectado_) return;
    const QString nome = EditUsuario->text();
    contaSelecionada_ = 0;
    if (nome.isEmpty() || nome == QLatin1String(" ")) {
        EditUsuario->clear(); // the placeholder shows again
        return;
    }
    // No rows means no account exists yet, so the typed text is kept as it is for PrimeiroUsuario.
    if (QryVerificaUsuario.isEmpty()) return;

    // A whole number is an account code; any other text a login name, letter case ignored.
    ValidaInteiro(nome);
    // Example: when ValidaInteiro flags 12 as a number, PUS_CODIGO 12 is looked up; text such as
    // ana is looked up in PUS_LOGIN instead.
    const bool achou = NumeroValido ? QryVerificaUsuario.locate(QStringLiteral("PUS_CODIGO"), nome.trimmed().toInt())
                                    : QryVerificaUsuario.locate(QStringLiteral("PUS_LOGIN"), nome);
    if (!achou) return;
    contaSelecionada_ = QryVerificaUsuario[QStringLiteral("PUS_CODIGO")].asInteger();
    // The box then shows the stored login, so a typed code, or a login typed in another case, is
    // replaced by the account's own PUS_LOGIN.
    EditUsuario->setText(QryVerificaUsuario[QStringLiteral("PUS_LOGIN")].asString());
}

// There are three ways in. With no account at all, PrimeiroUsuario creates the first one. The
// master login and password enter as Dados::CodigoMaster without any row. Otherwise the named
// account's password is checked. After that, with no company, the first-data panel takes over;
// with companies, the chosen one is opened, QryConfigs reread and the login concluded.
void TfLogin::ButGravarClick()
{
    // Without the accounts and companies read, an empty list would not mean a new database.
    if (!conectado_ || !contasLidas_) return;
    auto &d = dados();
    const QString nome = EditUsuario->text();
    const QString senha = EditSenha->text();
    if (semNome(nome)) {
        informacao(QStringLiteral("É necessário informar um Nome para entrar no programa!"));
        focaSelecionando(EditUsuario);
        return;
    }

    if (QryVerificaUsuario.isEmpty()) {
        if (!PrimeiroUsuario()) return;
    } else if (nome == LoginMaster && senha == SenhaMaster) {
        d.CodUsuarioLogado = Dados::CodigoMaster;
        d.NomeUsuarioLogado = LoginMaster;
    } else {
        // The account is the one the box names now, whatever was selected before.
        EditUsuarioExit();
        if (contaSelecionada_ == 0) {
            informacao(QStringLiteral("Usuário não localizado ou inexistente !"));
            focaSelecionando(EditUsuario);
            return;
        }
        // Moves the query's current row onto the chosen account, so PUS_SENHA and PUS_LOGIN below
        // are read from that account.
        QryVerificaUsuario.locate(QStringLiteral("PUS_CODIGO"), contaSelecionada_);
        // This is an exact, case-sensitive comparison: an empty stored password accepts only an
        // empty box.
        if (senha != QryVerificaUsuario[QStringLiteral("PUS_SENHA")].asString()) {
            informacao(QStringLiteral("Senha incorreta !"));
            focaSelecionando(EditSenha);
            return;
        }
        d.CodUsuarioLogado = contaSelecionada_;
        d.NomeUsuarioLogado = QryVerificaUsuario[QStringLiteral("PUS_LOGIN")].asString();
    }

    // Returning here leaves the dialog open; PrimeirosDadosConcluidos later returns to the login
    // page and calls ConcluiLogin.
    if (d.QryVerificaEmpresas.isEmpty()) {
        PrimeirosDados();
        return;
    }
    if (!EscolheEmpresa()) return;
    // Reread only after EscolheEmpresa has set the logged company and called AbreEmpresaLogada.
    Dados::reabre(d.QryConfigs);
    ConcluiLogin();
}

// Called only while QryVerificaUsuario is empty. The master pair enters without creating anything;
// any other name, with any password including none, becomes the first account. A failure in
// GravaPrimeiraConta propagates, so no notice is shown and nothing is assigned.
bool TfLogin::PrimeiroUsuario()
{
    auto &d = dados();
    const QString nome = EditUsuario->text();
    const QString senha = EditSenha->text();
    if (nome == LoginMaster && senha == SenhaMaster) {
        d.CodUsuarioLogado = Dados::CodigoMaster;
        d.NomeUsuarioLogado = LoginMaster;
        return true;
    }

    const int codigo = GravaPrimeiraConta(nome, senha);

    PedidoAviso pedido;
    pedido.texto = (senha.isEmpty() ? QStringLiteral("Você cadastrou o usuário \"%1\", sem senha!\r"
                                                     "Use \"%1\" para entrar no programa.")
                                    : QStringLiteral("Você cadastrou o usuário \"%1\", e uma senha!\r"
                                                     "Use \"%1\" para entrar no programa e a senha definida."))
                       .arg(nome);
    pedido.legendaSim = QStringLiteral("Continuar");
    pedido.naoHabilitado = false;
    aviso(pedido);
    informacao(
        QStringLiteral("Depois, acesse o menu Cadastros, Usuários, para completar o cadastro deste usuário !"));

    contaSelecionada_ = codigo;
    d.CodUsuarioLogado = codigo;
    d.NomeUsuarioLogado = nome;
    Registro::escreveInteiro(QStringLiteral("CodUsuarioLogado"), codigo);
    Registro::escreveTexto(QStringLiteral("NomeUsuarioLogado"), nome);
    // Runs only after GravaPrimeiraConta has committed, so the new account is already stored.
    CarregaContas();
    return true;
}

// Returns the new US_CODIGO, read after post() and reused as PUS_CODIGO so the user row and the
// permission row share one key. PUS_RESENHA receives the same password as PUS_SENHA. The UPDATE
// has no WHERE, so it sets CF_ULT_USUARIO on every CONFIGS row.
int TfLogin::GravaPrimeiraConta(const QString &nome, const QString &senha)
{
    // The user, the permission row and CF_ULT_USUARIO are stored together or not at all, so
    // that ENTRAR again after a refusal cannot make a second account with the same login.
    auto &d = dados();
    Transacao tr(d.DataBase, QStringLiteral("TransPrimeiraConta"));
    try {
        Query usuario(d.DataBase, tr);
        usuario.sql = d.QryUsuariosPrincipal.sql;
        usuario.defineTabela(QStringLiteral("USUARIOS"), {QStringLiteral("US_CODIGO")}, QStringLiteral("COD_USUARIOS"));
        usuario.aoNovoRegistro = d.QryUsuariosPrincipal.aoNovoRegistro;
        usuario.append();
        usuario[QStringLiteral("US_NOME")] = nome;
        usuario.post();
        const int codigo = usuario[QStringLiteral("US_CODIGO")].asInteger();
        usuario.close();

        Query permissoes(d.DataBase, tr);
        permissoes.sql = d.QryUsuariosSecundaria.sql;
        permissoes.defineTabela(QStringLiteral("USUARIOSPERMISSOES"), {QStringLiteral("PUS_CODIGO")});
        permissoes.aoNovoRegistro = d.QryUsuariosSecundaria.aoNovoRegistro; // every flag "T"
        permissoes.append();
        permissoes[QStringLiteral("PUS_CODIGO")] = codigo;
        permissoes[QStringLiteral("PUS_LOGIN")] = nome;
        permissoes[QStringLiteral("PUS_SENHA")] = senha;
        permissoes[QStringLiteral("PUS_RESENHA")] = senha;
        permissoes[QStringLiteral("PUS_USUARIO")] = QStringLiteral("T");
        permissoes.post();
        permissoes.close();

        Query configs(d.DataBase, tr);
        configs.sql.defineLinhas({QStringLiteral("UPDATE CONFIGS SET CF_ULT_USUARIO=:NOME")});
        configs.defineParametro(QStringLiteral("NOME"), nome);
        configs.execSQL();

        tr.commit();
        return codigo;
    } catch (...) {
        // Rolled back only while still active, then rethrown so PrimeiroUsuario stops before any
        // notice or assignment.
        if (tr.ativa()) tr.rollback();
        throw;
    }
}

// Returns true at once, leaving CodEmpresaLogada untouched, when the company box is hidden.
// Otherwise the box text must match an EM_NOME exactly. On success the logged company is set and
// opened; on failure the focus returns to the box and the login stops.
bool TfLogin::EscolheEmpresa()
{
    if (!ComboEmpresas->isVisible()) return true;
    auto &d = dados();
    const QString nome = ComboEmpresas->currentText();
    if (nome.isEmpty() || nome == QLatin1String(" ")) {
        informacao(QStringLiteral("É necessário informar a empresa!"));
        ComboEmpresas->setFocus();
        return false;
    }
    Query &q = d.QryVerificaEmpresas;
    if (!q.locate(QStringLiteral("EM_NOME"), nome)) {
        informacao(QStringLiteral("Empresa não localizada!"));
        ComboEmpresas->setFocus();
        return false;
    }
    d.CodEmpresaLogada = q[QStringLiteral("EM_CODIGO")].asInteger();
    d.NomeEmpresaLogada = q[QStringLiteral("EM_NOME")].asString();
    AbreEmpresaLogada();
    return true;
}

void TfLogin::LabelOpcionalClick()
{
    // The password hint panel opens only with a connection and at least one account to give a hint
    // about.
    if (!conectado_ || QryVerificaUsuario.isEmpty()) return;
    painelDicaSenha->abre();
}

// Fills the box and the selection, then moves on to the password. ButGravarClick still resolves
// the box text again through EditUsuarioExit.
void TfLogin::ContaDaDica(int codigo, const QString &login)
{
    EditUsuario->setText(login);
    contaSelecionada_ = codigo;
    EditSenha->setFocus();
}

// The panel starts with the logged account's name; the login page is left, not closed, so it can
// be shown again.
void TfLogin::PrimeirosDados()
{
    painelPrimeirosDados->inicia(dados().NomeUsuarioLogado);
    paginas_->setCurrentWidget(painelPrimeirosDados);
    painelPrimeirosDados->EditNome1->setFocus();
}

void TfLogin::PrimeirosDadosConcluidos()
{
    paginas_->setCurrentWidget(paginaLogin_);
    ConcluiLogin();
}

// The loading window covers the main window's concluiLogin and is closed on both paths. On an
// exception the dialog stays open and loginConcluido_ stays unset. With no main window registered,
// the dialog is still accepted.
void TfLogin::ConcluiLogin()
{
    TfCarregando &carregando = TfCarregando::instancia();
    carregando.mostra();
    try {
        if (JanelaPrincipal *principal = JanelaPrincipal::atual()) principal->concluiLogin();
    } catch (...) {
        carregando.fecha();
        throw;
    }
    carregando.fecha();
    loginConcluido_ = true;
    accept();
}

// Without a main window nothing happens. Both notices are acknowledged before the page opens, and
// RestaurarBD runs whatever the answer.
void TfLogin::LabelRestoreClick()
{
    JanelaPrincipal *principal = JanelaPrincipal::atual();
    if (!principal) return;
    // A reinstallation is guided by the maker's page first; the restore follows either way.
    if (aviso(0, QStringLiteral("Está reinstalando o programa?")) == RespostaAviso::Sim) {
        avisoOk(QStringLiteral("COMO REINSTALAR\r\ruma página com passo a passo vai abrir agora"));
        avisoOk(QStringLiteral("Assim que abrir a página da internet\r\rVOLTE AQUI nesta tela, OK?"));
        Plataforma::atual().abreEndereco(Enderecos::Reinstalacao);
    }
    principal->RestaurarBD();
}
