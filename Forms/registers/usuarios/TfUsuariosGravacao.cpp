// The users register: save, cancel, delete, the report and closing.

#include "TfUsuarios.h"

#include "ContatosUsuario.h"
#include "Dados.h"
#include "ErroBD.h"
#include "MaskEdit.h"
#include "Mensagens.h"
#include "PaginasUsuario.h"
#include "RelatorioLista.h"
#include "Relogio.h"
#include "SeletoresEndereco.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// True for "" and for exactly one space.
bool semTexto(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

// Every field passed here sits on the first page, which is brought forward before the field gets
// the focus. Only a QLineEdit is selected, and only when asked, so the user can type over it.
void recusa(const QString &texto, PaginasUsuario *paginas, QWidget *campo, bool seleciona)
{
    informacao(texto);
    paginas->mostraPagina(PaginasUsuario::DadosPrincipais);
    campo->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(campo); e && seleciona) e->selectAll();
}

} // namespace

// The checks run in order and the first failure stops the save. The duplicate-name query comes
// last, so the database is asked only once everything else passes.
bool TfUsuarios::verificaGravacao()
{
    PaginasUsuario *p = Paginas;
    const QString nome = p->EditNome->text();
    // An exact, case-sensitive match. The login below, by contrast, is trimmed and compared
    // without case, so " master " is refused as a login.
    if (nome == QLatin1String("MASTER")) {
        recusa(QStringLiteral("Este nome é inválido !"), p, p->EditNome, true);
        return false;
    }
    if (semTexto(nome)) {
        recusa(QStringLiteral("É necessário informar o nome !"), p, p->EditNome, false);
        return false;
    }
    if (semTexto(p->EditLogin->text())) {
        recusa(QStringLiteral("É necessário informar o nome de login !"), p, p->EditLogin, true);
        return false;
    }
    // The maintenance login: an account of that name would run with every right, unchecked.
    if (p->EditLogin->text().trimmed().compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0) {
        recusa(QStringLiteral("Este nome de login é inválido !"), p, p->EditLogin, true);
        return false;
    }
    const QString senha = p->EditSenha->text();
    if (senha != p->EditConfirmaSenha->text()) {
        recusa(QStringLiteral("A confirmação da senha está incorreta. Digite novamente!"), p, p->EditSenha, true);
        return false;
    }
    const QString dica = p->EditDicaSenha->text();
    // A password without a hint asks a question. "Yes" stops the save and focuses the hint, while
    // "no" lets the save go on.
    if (!senha.isEmpty() && dica.isEmpty()
        && perguntaSimNao(QStringLiteral("Você cadastrou uma senha. Deseja informar uma dica de senha?"), Mensagens::tituloAplicacao())) {
        p->mostraPagina(PaginasUsuario::DadosPrincipais);
        p->EditDicaSenha->setFocus();
        return false;
    }
    // The CPF counts as missing when the mask reports it empty or its text is only blanks.
    if (!dica.isEmpty() && (p->EditCPF->vazio() || p->EditCPF->texto().trimmed().isEmpty())) {
        recusa(QStringLiteral("Você informou uma Dica de Senha. Precisa informar um CPF!"), p, p->EditCPF, false);
        return false;
    }
    // Asked only for an insert. "No" stops the save.
    if (modo_ == Inserindo
        && !perguntaSimNao(QStringLiteral("Você verificou as Permissões para este Usuário?"), Mensagens::tituloAplicacao())) {
        // Only an administrator's window has the page to bring forward.
        if (p->permissoesVisiveis()) {
            p->mostraPagina(PaginasUsuario::Permissoes);
            p->CheckAdmin->setFocus();
        }
        return false;
    }
    if (nomeRepetido(nome)) {
        recusa(QStringLiteral("Já existe um usuário com este nome !"), p, p->EditNome, true);
        return false;
    }
    return true;
}

bool TfUsuarios::nomeRepetido(const QString &nome)
{
    ConfQryPrincipal.defineParametro(QStringLiteral("NOME"), nome);
    // gravado_ is true for an alteration and for a new user already stored, so that user's own row
    // is not a duplicate. For example, renaming user 7 looks for the name with US_CODIGO<>7.
    if (gravado_) {
        ConfQryPrincipal.sql[2] = QStringLiteral("AND US_CODIGO<>:CODIGO");
        ConfQryPrincipal.defineParametro(QStringLiteral("CODIGO"), QryPrincipal[QStringLiteral("US_CODIGO")].valor());
    } else {
        ConfQryPrincipal.sql[2] = QString();
    }
    return existeDuplicado(ConfQryPrincipal);
}

bool TfUsuarios::gravaCampos()
{
    if (!Paginas->grava(QryPrincipal, QryPermissoes)) return false;
    const SeletoresEndereco *e = Paginas->Endereco;
    const QList<std::pair<const char *, int>> codigos{{"US_COD_CIDADE", e->Cidade->codigo()},
                                                      {"US_COD_BAIRRO", e->Bairro->codigo()},
                                                      {"US_COD_LOGRADOURO", e->Logradouro->codigo()}};
    // A picker code of 0 or below is stored as null. For example, with no neighbourhood chosen,
    // US_COD_BAIRRO is null.
    for (const auto &[campo, codigo] : codigos) QryPrincipal[QLatin1String(campo)] = codigo > 0 ? QVariant(codigo) : QVariant();
    return true;
}

bool TfUsuarios::defineEstadoPadrao()
{
    Dados &d = dados();
    Dados::abre(d.QryConfigs);
    // A non-zero CF_UF_PADRAO in the first settings row already counts as a default, and nothing
    // is asked.
    if (!d.QryConfigs.isEmpty() && d.QryConfigs.valor(0, QStringLiteral("CF_UF_PADRAO")).toInt() != 0) return true;
    const QString uf = Paginas->Endereco->uf();
    QVariant estado;
    Dados::abre(d.LookupEstados);
    // Finds the ES_CODIGO of the chosen sigla. An empty UF skips the scan and ends in the refusal
    // below.
    for (int i = 0; i < d.LookupEstados.recordCount() && !uf.isEmpty(); ++i)
        if (d.LookupEstados.valor(i, QStringLiteral("ES_SIGLA")).toString() == uf) estado = d.LookupEstados.valor(i, QStringLiteral("ES_CODIGO"));
    if (!estado.isValid()) {
        informacao(QStringLiteral("É necessário informar o seu estado (UF)!"));
        Paginas->mostraPagina(PaginasUsuario::ContatoEndereco);
        Paginas->Endereco->ComboEstado->setFocus();
        return false;
    }
    Query &g = d.QryGravaConfigs;
    g.close();
    g.open();
    g.edit();
    g[QStringLiteral("CF_UF_PADRAO")] = estado;
    g.post(); // committed by the module
    g.close();
    // Reopened so the next save finds the new default and skips all of this.
    Dados::reabre(d.QryConfigs);
    return true;
}

void TfUsuarios::ButGravarClick()
{
    // A save needs edit state, passing checks and valid dates, in that order.
    if (!QryPrincipal.editando() || !verificaGravacao() || !gravaCampos()) return;
    QryPrincipal[QStringLiteral("US_DT_ATUAL")] = hoje();
    QryPrincipal[QStringLiteral("US_CONTATOS")] = Contatos->resumo();
    if (!defineEstadoPadrao()) return;

    // A database error reaches the user through the application's guard; the window stays
    // in its mode with what was typed.
    if (!gravaUsuario()) return;
    const QVariant codigo = QryPrincipal[QStringLiteral("US_CODIGO")].valor();
    QryPermissoes[QStringLiteral("PUS_CODIGO")] = codigo;
    // Every stored permission row is marked "T" here, and the CPF is copied from the user.
    QryPermissoes[QStringLiteral("PUS_USUARIO")] = QStringLiteral("T");
    QryPermissoes[QStringLiteral("PUS_CPF_CNPJ")] = QryPrincipal[QStringLiteral("US_CPF_CNPJ")].valor();
    try {
        QryPermissoes.post();
        TransPermissoes.commitRetaining();
    } catch (const ErroBD &) {
        // Back into edit so that the window keeps its mode. gravado_ is already true, so the next
        // save alters the user instead of inserting it.
        QryPrincipal.edit(); // the user is stored: the next save alters it and stores the permissions
        throw;
    }

    // Reopened so LookupUsuarios holds the new or renamed user.
    Dados::reabre(dados().LookupUsuarios);
    if (modo_ == Alterando)
        informacao(QStringLiteral("Para que as permissões alteradas surtam efeito, o usuário deve sair e entrar novamente no programa!"),
                   QStringLiteral("ATENÇÃO!"));
    // The list comes back positioned on the saved user.
    reabreLista(codigo);
    ModoNormal();
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    LabelRegistros->setText(QStringLiteral("Listados %1 de %2 registros")
                                .arg(QryPesquisa.recordCount())
                                .arg(CountQryPrincipal.valor(0, QStringLiteral("REGISTROS")).toLongLong()));
}

int TfUsuarios::gravaParaContato()
{
    // Returns 0 on any refusal. Otherwise the stored user goes straight back into edit, so the
    // insert continues with the same row.
    if (!QryPrincipal.editando() || !gravaCampos() || !gravaUsuario()) return 0;
    QryPrincipal.edit();
    return QryPrincipal[QStringLiteral("US_CODIGO")].asInteger();
}

bool TfUsuarios::gravaUsuario()
{
    try {
        QryPrincipal.post();
    } catch (const ErroBD &e) {
        // Only a "record changed" error is handled here: registroMudou reports it and the save
        // stops. Any other error goes up.
        if (!e.registroMudou()) throw;
        registroMudou(e);
        return false;
    }
    TransQryPrincipal.commitRetaining();
    // Marks the row as stored, which nomeRepetido, ButCancelarClick and closeEvent rely on.
    gravado_ = true;
    return true;
}

void TfUsuarios::releRegistro()
{
    const QVariant codigo = QryPrincipal[QStringLiteral("US_CODIGO")].valor();
    // Reads the row again and puts the list back on the same code.
    QryPrincipal.reabre();
    reabreLista(codigo);
}

void TfUsuarios::excluiUsuario()
{
    // Read before remove, since the row is gone afterwards.
    const int codigo = QryPrincipal[QStringLiteral("US_CODIGO")].asInteger();
    try {
        QryPrincipal.remove();
        // A permission row left behind would keep the login usable.
        Query permissoes(dados().DataBase, TransQryPrincipal);
        permissoes.sql.defineLinhas({QStringLiteral("DELETE FROM USUARIOSPERMISSOES"), QStringLiteral("WHERE PUS_CODIGO=:COD")});
        permissoes.defineParametro(QStringLiteral("COD"), codigo);
        permissoes.execSQL();
        ContatosUsuario::excluiDoUsuario(TransQryPrincipal, codigo);
        // One commit covers the three deletes.
        TransQryPrincipal.commitRetaining();
    } catch (const ErroBD &) {
        // Any failure undoes all three. An error from the rollback itself is dropped so the
        // original one is rethrown.
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        throw;
    }
}

void TfUsuarios::ButCancelarClick()
{
    if (modo_ == Inserindo) {
        // The insert is kept unless the answer is "yes".
        if (aviso(10) != RespostaAviso::Sim) return;
        QryPermissoes.cancel();
        QryPrincipal.cancel();
        if (gravado_) {
            // Cancelling the edit does not remove a row already stored, so it is deleted together
            // with its contacts.
            excluiUsuario(); // stored when a contact was added: it goes away with its contacts
            gravado_ = false;
            CountQryPrincipal.close();
            CountQryPrincipal.open();
            escreveContador();
        } else {
            try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
        }
    } else {
        QryPermissoes.cancel();
        QryPrincipal.cancel();
        // An alteration discards both records' pending changes in their own transactions.
        try { TransPermissoes.rollbackRetaining(); } catch (const ErroBD &) {}
        try { TransQryPrincipal.rollbackRetaining(); } catch (const ErroBD &) {}
    }
    ModoNormal();
    // Shows the selected user again, replacing what was typed.
    mostraRegistro();
}

void TfUsuarios::Delecao()
{
    if (QryPesquisa.isEmpty() || QryPesquisa.recNo() < 0 || QryPrincipal.isEmpty()) return;
    if (aviso() != RespostaAviso::Sim) return;
    try {
        excluiUsuario();
    } catch (const ErroBD &) {
        // Any database error is reported as linked records, and the selected user is shown again.
        informacao(QStringLiteral("Não é possível excluir. Existem vínculos para esta tabela !"));
        mostraRegistro();
        return;
    }
    reabreLista(QVariant());
    mostraRegistro();
    // Refreshes LookupUsuarios so it no longer holds the deleted user.
    Dados::reabre(dados().LookupUsuarios);
    CountQryPrincipal.close();
    CountQryPrincipal.open();
    escreveContador();
}

void TfUsuarios::imprimeRelacao()
{
    // Prints only the rows the list holds, that is the current search, and nothing when it is
    // empty.
    if (QryPesquisa.isEmpty()) return;
    RelatorioLista::imprime(QryPesquisa, QStringLiteral("RelacaoUsuarios"), QStringLiteral("Relação de Usuários do Sistema"),
                            QStringLiteral("Exibindo  registros  pesquisados"));
}

void TfUsuarios::closeEvent(QCloseEvent *e)
{
    // With no user in the table, closing asks for confirmation. "No" keeps the window open.
    if (CountQryPrincipal.ativa() && CountQryPrincipal.valor(0, QStringLiteral("REGISTROS")).toLongLong() == 0
        && !perguntaSimNao(QStringLiteral("Não há usuários cadastrados. Deseja realmente sair?"), Mensagens::tituloAplicacao())) {
        e->ignore();
        return;
    }
    if (modo_ != Normal && QryPermissoes.editando()) {
        QryPermissoes.cancel();
        try { TransPermissoes.rollbackRetaining(); } catch (const ErroBD &) {}
    }
    // A new user stored early for its contacts has no permission row yet: it goes away with
    // its contacts, as a cancel takes it.
    if (modo_ == Inserindo && gravado_) {
        QryPrincipal.cancel();
        try {
            excluiUsuario();
        } catch (const ErroBD &erro) {
            // The error is shown, but the window still closes.
            mensagemErro(erro.mensagem());
        }
        gravado_ = false;
    }
    JanelaCadastro::closeEvent(e);
}
