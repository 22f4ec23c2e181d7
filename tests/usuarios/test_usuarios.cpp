// The users register driven as a user does, on a real database with scripted dialogs, and the
// rights it hands out as the other windows and the login read them.

#include "AbridorJanelas.h"
#include "ContatosUsuario.h"
#include "MenuPrincipal.h"
#include "Dados.h"
#include "DadosImpressao.h"
#include "Digitacao.h"
#include "InstalacaoTeste.h"
#include "JanelaPrincipal.h"
#include "MaskEdit.h"
#include "MensagensRoteiro.h"
#include "PaginasUsuario.h"
#include "Permissoes.h"
#include "PlataformaGravadora.h"
#include "RelogioFixo.h"
#include "SeletoresEndereco.h"
#include "TesteJanelas.h"
#include "TfCadastrosGerais.h"
#include "TfLogin.h"
#include "TfPrincipal.h"
#include "TfUsuarios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window as the login and the Options menus see it.
class PrincipalSubstituta final : public JanelaPrincipal {
public:
    // Passes itself to define on construction and nullptr on destruction, so it stands as the main
    // window only while it lives.
    PrincipalSubstituta() { define(this); }
    ~PrincipalSubstituta() override { define(nullptr); }
    // Records the logged-in name each time a login completes. An empty list shows that no login
    // got through.
    void concluiLogin() override { logins << dados().NomeUsuarioLogado; }
    void AbreTabelasLembretes() override {}
    void AjudaSistema() override {}
    void FaleConosco() override {}
    void mostraComputador(const QString &, const QString &) override {}
    bool atualizacaoSilenciosaIniciada() const override { return false; }
    void RestaurarBD() override {}
    QWidget *janela() override { return nullptr; }
    // Records each requested window type and opens nothing, so a test can compare the types a menu
    // asked for.
    QWidget *abreJanela(const QString &tipo) override
    {
        abertas << tipo;
        return nullptr;
    }
    QStringList logins, abertas;
};

// Another station: its own connection holding an uncommitted change.
struct OutraEstacao {
    BancoDados banco;
    std::unique_ptr<Transacao> tr;
    // Connects a second BancoDados to the same database file and opens a transaction that stays
    // open until tr is rolled back or destroyed.
    explicit OutraEstacao(const QString &arquivo)
    {
        banco.nome = arquivo;
        banco.conecta();
        tr = std::make_unique<Transacao>(banco);
    }
    // Runs the statement inside tr and does not commit it. Its change stays pending and stands in
    // the way of other connections touching the same row.
    void alteraSemConfirmar(const QString &sql)
    {
        Query q(banco, *tr);
        q.sql.defineTexto(sql);
        q.execSQL();
    }
};

} // namespace

class TstUsuarios : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<Dados> dm;
    std::unique_ptr<MensagensRoteiro> msg;
    std::unique_ptr<RelogioFixo> relogio;
    std::unique_ptr<PlataformaGravadora> plataforma;

    // Runs the query in a transaction of its own. Returns the first column of the first row, or a
    // null QVariant when there is no row.
    QVariant valor(const QString &sql)
    {
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.valor(0, 0);
    }
    // A null result from an empty query becomes 0 through toInt.
    int conta(const QString &sql) { return valor(sql).toInt(); }
    void executa(const QString &sql) { dm->DataBase.executa(sql); }

    // A user and its account with every flag "T" but those refused ("F"), PUS_ADMIN as asked.
    void conta(int codigo, const QString &nome, bool admin, const QStringList &negados = {})
    {
        QStringList colunas{QStringLiteral("PUS_CODIGO"), QStringLiteral("PUS_USUARIO"), QStringLiteral("PUS_LOGIN")};
        // PUS_USUARIO is always 'T', and the login is the same text as the name.
        QStringList valores{QString::number(codigo), QStringLiteral("'T'"), QLatin1Char('\'') + nome + QLatin1Char('\'')};
        for (const QString &f : PaginasUsuario::flags()) {
            colunas << f;
            // Example: negados {PUS_CLIENTES_X} with admin false gives PUS_CLIENTES_X='F',
            // PUS_ADMIN='F' and 'T' for every other flag. PUS_ADMIN follows admin even if it is
            // listed in negados.
            const bool sim = f == QLatin1String("PUS_ADMIN") ? admin : !negados.contains(f);
            valores << (sim ? QStringLiteral("'T'") : QStringLiteral("'F'"));
        }
        // The user row comes first, then the account row with the same code.
        executa(QStringLiteral("INSERT INTO USUARIOS (US_CODIGO, US_NOME) VALUES (%1, '%2')").arg(codigo).arg(nome));
        executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (%1) VALUES (%2)").arg(colunas.join(u','), valores.join(u',')));
        // Moves the generator to the code just used, so a user later inserted through the window
        // takes a following code instead of one already taken.
        executa(QStringLiteral("SET GENERATOR COD_USUARIOS TO %1").arg(codigo));
    }
    // Logged in as that account, its record read as the main window reads it at login.
    void logaComo(int codigo, const QString &nome)
    {
        // Sets the logged-in code and name.
        dm->CodUsuarioLogado = codigo;
        dm->NomeUsuarioLogado = nome;
        // The query is closed before its parameter changes and then reopened, so it holds this
        // code's record instead of the one read before.
        dm->QryLiberaPermissoes.close();
        dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), codigo);
        dm->QryLiberaPermissoes.open();
    }

    // Opens a window of type T, shown and active. WA_DeleteOnClose is turned off because the
    // unique_ptr owns the window, and a close must not delete it as well.
    template <class T = TfUsuarios> std::unique_ptr<T> abre()
    {
        auto j = std::make_unique<T>();
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->show();
        j->activateWindow();
        // QVERIFY returns from the function it sits in. The lambda keeps that return inside a void
        // function, because abre returns a pointer.
        [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
        return j;
    }

    static void entra(QWidget *w, const QString &texto)
    {
        // Focus first, so the key events reach this widget.
        w->setFocus();
        // A QLineEdit is emptied and its cursor put at the start, so the typed text replaces the
        // old one. Other widgets receive the text as it is.
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->clear();
            QTest::keyClick(e, Qt::Key_Home);
        }
        digita(w, texto);
    }
    // New user: name and login typed on the first page.
    static void novo(TfUsuarios &j, const QString &nome, const QString &login)
    {
        // F2 starts a new record. Name and login are then typed on the page that is in front.
        QTest::keyClick(&j, Qt::Key_F2);
        entra(j.Paginas->EditNome, nome);
        entra(j.Paginas->EditLogin, login);
    }
    static void adicionaContato(TfUsuarios &j, const QString &tipo, const QString &contato, const QString &detalhes = {})
    {
        // The contacts page is brought forward before its widgets are typed into.
        j.Paginas->setCurrentIndex(PaginasUsuario::ContatoEndereco);
        entra(j.Contatos->ComboTipoContato->lineEdit(), tipo);
        entra(j.Contatos->EditContato, contato); // leaving the type box sets the mask
        if (!detalhes.isEmpty()) entra(j.Contatos->EditDetalhes, detalhes);
        // The button stores the contact that was typed.
        j.Contatos->ButAdicionarContato->click();
    }
    void verificaMensagens()
    {
        QString porque;
        // Fails the test with the reason verificaFim gives, for example a message that was not
        // scripted.
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a new installation connected as master, a message script, a fixed clock
        // and a recording platform.
        inst = std::make_unique<InstalacaoTeste>();
        dm = inst->conectaComoMaster();
        msg = std::make_unique<MensagensRoteiro>();
        relogio = std::make_unique<RelogioFixo>(QDate(2026, 3, 15));
        plataforma = std::make_unique<PlataformaGravadora>();
        executa(QStringLiteral("UPDATE CONFIGS SET CF_UF_PADRAO=8")); // ES
        // QryConfigs is reopened so the windows read the new default state.
        Dados::reabre(dm->QryConfigs);
    }
    void cleanup()
    {
        // Released in reverse order of creation, so the database connection goes before the
        // installation it uses.
        plataforma.reset();
        relogio.reset();
        msg.reset();
        dm.reset();
        inst.reset();
    }

    // ---- the shared rule -----------------------------------------------------------

    void regraDasPermissoes_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("janela");
        QTest::addColumn<bool>("clique");
        // MASTER is modelled as no account: QryLiberaPermissoes is opened with a null code. That
        // passes the window check but not the click check.
        QTest::newRow("MASTER passa na janela, não no clique") << "MASTER" << "PUS_CLIENTES_E" << true << false;
        QTest::newRow("T concede") << "ANA" << "PUS_CLIENTES_E" << true << true;
        QTest::newRow("F recusa") << "ANA" << "PUS_CLIENTES_X" << false << false;
        QTest::newRow("nulo recusa") << "ANA" << "PUS_EMPRESAS_R" << false << false;
        QTest::newRow("vazio recusa") << "ANA" << "PUS_BACKUP" << false << false;
        QTest::newRow("coluna inexistente recusa") << "ANA" << "PUS_NAO_EXISTE" << false << false;
    }
    void regraDasPermissoes()
    {
        QFETCH(QString, login);
        QFETCH(QString, flag);
        QFETCH(bool, janela);
        QFETCH(bool, clique);
        // ANA has PUS_CLIENTES_X as 'F', and the next line makes PUS_EMPRESAS_R null and
        // PUS_BACKUP empty. Only 'T' grants, so each of these refuses just as a column that does
        // not exist does.
        conta(1, QStringLiteral("ANA"), false, {QStringLiteral("PUS_CLIENTES_X")});
        executa(QStringLiteral("UPDATE USUARIOSPERMISSOES SET PUS_EMPRESAS_R=NULL, PUS_BACKUP=''"));
        if (login == QLatin1String("MASTER")) {
            // The query is opened without a prior close, so it runs with a null code.
            dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), QVariant());
            dm->QryLiberaPermissoes.open();
        } else {
            logaComo(1, login);
        }
        // janela and concede read the same record but can differ, as the MASTER row shows.
        QCOMPARE(Permissoes::janela(flag), janela);
        QCOMPARE(Permissoes::concede(flag), clique);
    }

    void opcoesDeLocalidadesPedemVisualizar_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("abreLocalidades");
        QTest::newRow("com PUS_LOCALIDADES_V") << "ANA" << true;
        QTest::newRow("sem PUS_LOCALIDADES_V") << "BETO" << false;
        QTest::newRow("MASTER: um clique lê o registro vazio") << "MASTER" << false;
    }
    void opcoesDeLocalidadesPedemVisualizar()
    {
        QFETCH(QString, login);
        QFETCH(bool, abreLocalidades);
        conta(1, QStringLiteral("ANA"), false);
        conta(2, QStringLiteral("BETO"), false, {QStringLiteral("PUS_LOCALIDADES_V")});
        // MASTER keeps the state init left, with no login code set.
        if (login != QLatin1String("MASTER")) logaComo(login == QLatin1String("ANA") ? 1 : 2, login);
        // Stands as the main window, so the menu's requests for windows land in principal.abertas.
        PrincipalSubstituta principal;
        auto j = abre();
        // Triggering every Options action asks for the three locality registers only when
        // PUS_LOCALIDADES_V is granted.
        for (QAction *a : j->MenuOpcoes->actions()) a->trigger();
        QCOMPARE(principal.abertas, abreLocalidades ? QStringList({"CIDADES", "BAIRROS", "LOGRADOUROS"}) : QStringList());
    }

    // ---- the save sequence ------------------------------------------------------------

    // The name MASTER, and the maintenance login MASTER for an account in any letter case or
    // between blanks (it would run with every right, unchecked).
    void nomeNaGravacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("MASTER") << "MASTER" << "LOGIN" << "Este nome é inválido !";
        // Only the exact name MASTER is refused. A trailing blank or a longer name passes.
        QTest::newRow("MASTER e um branco") << "MASTER " << "LOGIN" << QString();
        QTest::newRow("começa com MASTER") << "MASTERCARD" << "LOGIN" << QString();
        // Two blanks pass, while one blank counts as no name.
        QTest::newRow("dois brancos") << "  " << "LOGIN" << QString();
        QTest::newRow("um branco") << " " << "LOGIN" << "É necessário informar o nome !";
        QTest::newRow("vazio") << "" << "LOGIN" << "É necessário informar o nome !";
        // The login MASTER is refused in any letter case and with surrounding blanks. MASTERS is a
        // different login and passes.
        QTest::newRow("login MASTER") << "ANA" << "MASTER" << "Este nome de login é inválido !";
        QTest::newRow("login master digitado") << "ANA" << "master" << "Este nome de login é inválido !";
        QTest::newRow("login MASTER entre brancos") << "ANA" << " MASTER " << "Este nome de login é inválido !";
        QTest::newRow("login mais longo") << "ANA" << "MASTERS" << QString();
    }
    void nomeNaGravacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, login);
        QFETCH(QString, recusa);
        auto j = abre();
        novo(*j, nome, login);
        QCOMPARE(j->Paginas->EditNome->text(), nome);
        // With no refusal the permissions question is answered Sim and the record is saved.
        // Otherwise the refusal text is expected and closed with Ok.
        msg->espera(recusa.isEmpty() ? QStringLiteral("Você verificou as Permissões para este Usuário?") : recusa,
                    recusa.isEmpty() ? BotaoSim : BotaoOk);
        // F6 saves.
        QTest::keyClick(j.get(), Qt::Key_F6);
        if (recusa.isEmpty()) {
            QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
            // The name is stored exactly as typed, blanks included.
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE US_NOME='%1'").arg(nome)), 1);
            // Both records, one key, an account the login considers.
            QCOMPARE(valor(QStringLiteral("SELECT PUS_USUARIO || PUS_LOGIN FROM USUARIOSPERMISSOES P JOIN USUARIOS U "
                                          "ON U.US_CODIGO=P.PUS_CODIGO")).toString(),
                     QStringLiteral("T") + login);
            // After a save the counter reads "Listados" where it read "Exibindo" before.
            QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Listados 1 de 1 registros"));
        } else {
            QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
            // Focus goes to the login field when the refusal mentions login, and to the name field
            // otherwise.
            QLineEdit *campo = recusa.contains(QStringLiteral("login")) ? j->Paginas->EditLogin : j->Paginas->EditNome;
            QCOMPARE(QApplication::focusWidget(), campo);
            // A refused save leaves neither table with a row.
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 0);
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSPERMISSOES")), 0);
        }
        verificaMensagens();
    }

    void senhaDicaECpf_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<int>("respostaDica"); // 0: not asked
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sem senha nem dica") << "" << "" << "" << "" << 0 << QString() << QString();
        // The confirmation is compared with letter case, so "ABC" does not confirm "abc".
        QTest::newRow("confirmação com outra caixa") << "abc" << "ABC" << "" << "" << 0
                                                     << "A confirmação da senha está incorreta. Digite novamente!" << "EditSenha";
        // Sim sends the user to the hint field without saving. Não goes on and saves.
        QTest::newRow("senha sem dica, quer informar") << "abc" << "abc" << "" << "" << int(BotaoSim) << QString() << "EditDicaSenha";
        QTest::newRow("senha sem dica, segue") << "abc" << "abc" << "" << "" << int(BotaoNao) << QString() << QString();
        // A hint without a CPF is refused even when no password was set.
        QTest::newRow("dica sem CPF e sem senha") << "" << "" << "GATO" << "" << 0
                                                  << "Você informou uma Dica de Senha. Precisa informar um CPF!" << "EditCPF";
        QTest::newRow("dica com CPF") << "abc" << "abc" << "GATO" << "12345678909" << 0 << QString() << QString();
    }
    void senhaDicaECpf()
    {
        QFETCH(QString, senha);
        QFETCH(QString, confirma);
        QFETCH(QString, dica);
        QFETCH(QString, cpf);
        QFETCH(int, respostaDica);
        QFETCH(QString, recusa);
        QFETCH(QString, foco);
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("ANA"));
        if (!cpf.isEmpty()) entra(j->Paginas->EditCPF, cpf);
        if (!senha.isEmpty()) entra(j->Paginas->EditSenha, senha);
        if (!confirma.isEmpty()) entra(j->Paginas->EditConfirmaSenha, confirma);
        if (!dica.isEmpty()) entra(j->Paginas->EditDicaSenha, dica);
        // The hint question is scripted only for the rows that expect it, so an unexpected one
        // fails verificaMensagens.
        if (respostaDica) msg->espera(QStringLiteral("Você cadastrou uma senha. Deseja informar uma dica de senha?"), respostaDica);
        if (!recusa.isEmpty()) msg->espera(recusa);
        // Saves unless refused, or unless the user chose to go back and write a hint.
        const bool grava = recusa.isEmpty() && respostaDica != BotaoSim;
        if (grava) msg->espera(QStringLiteral("Você verificou as Permissões"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSPERMISSOES")), grava ? 1 : 0);
        if (grava) {
            QCOMPARE(valor(QStringLiteral("SELECT PUS_SENHA FROM USUARIOSPERMISSOES")).toString(), senha);
            // PUS_RESENHA receives the same value as PUS_SENHA.
            QCOMPARE(valor(QStringLiteral("SELECT PUS_RESENHA FROM USUARIOSPERMISSOES")).toString(), senha);
            QCOMPARE(valor(QStringLiteral("SELECT PUS_CPF_CNPJ FROM USUARIOSPERMISSOES")).toString(), cpf);
            // The CPF goes into both the account and the user row.
            QCOMPARE(valor(QStringLiteral("SELECT US_CPF_CNPJ FROM USUARIOS")).toString(), cpf);
            QCOMPARE(valor(QStringLiteral("SELECT PUS_DICA_SENHA FROM USUARIOSPERMISSOES")).toString(), dica);
        } else {
            QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
            // A refused save leaves the window inserting, on the first page, with focus on the
            // field named in the row's foco.
            QCOMPARE(j->Paginas->currentIndex(), int(PaginasUsuario::DadosPrincipais));
            QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        }
        verificaMensagens();
    }

    void nomeRepetidoRecusadoMasOProprioPassa()
    {
        conta(1, QStringLiteral("ANA"), false);
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("OUTRA"));
        // Messages are scripted in the order they appear: the permissions question first, then the
        // refusal of the repeated name.
        msg->espera(QStringLiteral("Você verificou"), BotaoSim).espera(QStringLiteral("Já existe um usuário com este nome !"));
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
        msg->espera(QStringLiteral("Deseja realmente cancelar este registro ?"), BotaoSim);
        // F7 cancels the insert once the confirmation is answered Sim.
        QTest::keyClick(j.get(), Qt::Key_F7);
        // Altering ANA without renaming her passes: her own code is left out.
        QTest::keyClick(j.get(), Qt::Key_F3);
        // Altering shows the notice about logging in again instead of the permissions question.
        msg->espera(QStringLiteral("Para que as permissões alteradas surtam efeito"));
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        verificaMensagens();
    }

    void padroesDeQuemCria_data()
    {
        QTest::addColumn<QString>("criador");
        QTest::addColumn<bool>("paginaVisivel");
        QTest::addColumn<QString>("flags"); // every flag of the new user
        // An administrator's new user starts with every box checked. For a non-administrator and
        // for MASTER, none is checked.
        QTest::newRow("administrador") << "ANA" << true << "T";
        QTest::newRow("não administrador") << "BETO" << false << "";
        QTest::newRow("MASTER: vê a página, sem flags") << "MASTER" << true << "";
    }
    void padroesDeQuemCria()
    {
        QFETCH(QString, criador);
        QFETCH(bool, paginaVisivel);
        QFETCH(QString, flags);
        conta(1, QStringLiteral("ANA"), true);
        conta(2, QStringLiteral("BETO"), false);
        if (criador != QLatin1String("MASTER")) logaComo(criador == QLatin1String("ANA") ? 1 : 2, criador);
        auto j = abre();
        // The permissions page is visible to an administrator and to MASTER, and hidden from
        // anyone else.
        QCOMPARE(j->Paginas->permissoesVisiveis(), paginaVisivel);
        novo(*j, QStringLiteral("CAIO"), QStringLiteral("CAIO"));
        // flags "T" means every box checked, and "" means none.
        for (QCheckBox *c : std::as_const(j->Paginas->CheckFlags)) QCOMPARE(c->isChecked(), flags == QLatin1String("T"));

        // "No" to the question: the administrator's page comes forward; nobody else's does.
        msg->espera(QStringLiteral("Você verificou as Permissões"), BotaoNao);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
        QCOMPARE(j->Paginas->currentIndex(), paginaVisivel ? int(PaginasUsuario::Permissoes) : int(PaginasUsuario::DadosPrincipais));
        // When the page comes forward, focus lands on the administrator box.
        if (paginaVisivel) QCOMPARE(QApplication::focusWidget(), j->Paginas->CheckAdmin);
        // Space unchecks PUS_BACKUP, so the save can be seen writing 'F' for an unchecked box.
        if (paginaVisivel && flags == QLatin1String("T")) QTest::keyClick(j->Paginas->CheckFlags.value("PUS_BACKUP"), Qt::Key_Space);

        msg->espera(QStringLiteral("Você verificou as Permissões"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(QStringLiteral("SELECT * FROM USUARIOSPERMISSOES WHERE PUS_LOGIN='CAIO'"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        for (const QString &f : PaginasUsuario::flags()) {
            // Example: when ANA creates, PUS_BACKUP expects "F" and every other flag "T". When
            // BETO or MASTER creates, every flag reads as the empty string of a null.
            const QString esperado = f == QLatin1String("PUS_BACKUP") && !flags.isEmpty() ? QStringLiteral("F") : flags;
            QCOMPARE(q.valor(0, f).toString(), esperado);
            QCOMPARE(q.valor(0, f).isNull(), flags.isEmpty()); // null: refused, never "F" by default
        }
        verificaMensagens();
    }

    // A non-administrator's window: no key brings the Permissions page forward, whatever the
    // page in front and whether the window is browsing or editing.
    void paginaDePermissoesForaDoAlcance_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificadores");
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier);
        QTest::newRow("Tab (cadeia de foco)") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab (cadeia de foco)") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    }
    void paginaDePermissoesForaDoAlcance()
    {
        QFETCH(int, tecla);
        QFETCH(int, modificadores);
        conta(1, QStringLiteral("ANA"), true);
        conta(2, QStringLiteral("BETO"), false);
        logaComo(2, QStringLiteral("BETO"));
        auto j = abre();
        // The page is found by its object name.
        auto *pagina = j->Paginas->findChild<QWidget *>(QStringLiteral("PaginaPermissoes"));
        QVERIFY(pagina);
        QVERIFY(!j->Paginas->permissoesVisiveis());
        const auto foraDoAlcance = [&](const char *quando) {
            // Forty presses in a row, each sent to whatever widget has focus at that moment, so
            // any cycle of pages or of the focus chain that passes the page would show.
            for (int i = 0; i < 40; ++i) {
                QWidget *foco = QApplication::focusWidget();
                QVERIFY2(foco, quando);
                QTest::keyClick(foco, Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
                // The page must be neither current nor visible, nor hold the focus through any
                // descendant.
                QVERIFY2(j->Paginas->currentWidget() != pagina, quando);
                QVERIFY2(!pagina->isVisible(), quando);
                QVERIFY2(!pagina->isAncestorOf(QApplication::focusWidget()), quando);
            }
        };
        j->Paginas->EditNome->setFocus();
        foraDoAlcance("navegando");
        // BETO is located before F3, so the record he alters is his own.
        j->QryPesquisa.locate(QStringLiteral("US_NOME"), QStringLiteral("BETO"));
        QTest::keyClick(j.get(), Qt::Key_F3);
        QCOMPARE(j->modo(), int(JanelaCadastro::Alterando));
        j->Paginas->EditNome->setFocus();
        foraDoAlcance("alterando");
        // The contacts page is shown so the keys also start from a later page.
        j->Paginas->mostraPagina(PaginasUsuario::ContatoEndereco);
        j->Paginas->EditPtRef->setFocus();
        foraDoAlcance("alterando, na página de contatos");
        // Nor does a program's request.
        j->Paginas->mostraPagina(PaginasUsuario::Permissoes);
        QVERIFY(j->Paginas->currentWidget() != pagina);
    }

    // A non-administrator's save writes no flag, even when the boxes of the page he cannot
    // see were changed, and keeps what an administrator changed meanwhile on another station;
    // an administrator's save writes them.
    void flagsSoPeloAdministrador_data()
    {
        QTest::addColumn<QString>("quem");
        QTest::addColumn<QString>("alterado");
        QTest::addColumn<bool>("gravaFlags");
        QTest::newRow("não administrador altera a si mesmo") << "BETO" << "BETO" << false;
        QTest::newRow("não administrador altera outro") << "BETO" << "CAIO" << false;
        QTest::newRow("não administrador inclui") << "BETO" << QString() << false;
        QTest::newRow("administrador altera") << "ANA" << "BETO" << true;
    }
    void flagsSoPeloAdministrador()
    {
        QFETCH(QString, quem);
        QFETCH(QString, alterado);
        QFETCH(bool, gravaFlags);
        conta(1, QStringLiteral("ANA"), true);
        // BETO lacks three flags, and CAIO lacks every flag.
        conta(2, QStringLiteral("BETO"), false, {QStringLiteral("PUS_BACKUP"), QStringLiteral("PUS_RESTORE"),
                                                  QStringLiteral("PUS_USUARIOS_E")});
        conta(3, QStringLiteral("CAIO"), false, PaginasUsuario::flags());
        logaComo(quem == QLatin1String("ANA") ? 1 : 2, quem);
        // Lists each flag as NAME=value, with "nulo" for null and "?" when the login has no row,
        // so two snapshots compare as plain lists.
        const auto flagsDe = [this](const QString &login) {
            Transacao tr(dm->DataBase);
            Query q(dm->DataBase, tr);
            q.sql.defineTexto(QStringLiteral("SELECT * FROM USUARIOSPERMISSOES WHERE PUS_LOGIN='%1'").arg(login));
            q.open();
            QStringList r;
            for (const QString &f : PaginasUsuario::flags())
                r << f + QLatin1Char('=') + (q.isEmpty() ? QStringLiteral("?") : q.valor(0, f).isNull() ? QStringLiteral("nulo") : q.valor(0, f).toString());
            return r;
        };
        auto j = abre();
        if (alterado.isEmpty()) {
            novo(*j, QStringLiteral("DAVI"), QStringLiteral("DAVI"));
            msg->espera(QStringLiteral("Você verificou as Permissões"), BotaoSim);
        } else {
            // The record to alter is located before F3.
            QVERIFY(j->QryPesquisa.locate(QStringLiteral("US_NOME"), alterado));
            QTest::keyClick(j.get(), Qt::Key_F3);
            msg->espera(QStringLiteral("Para que as permissões alteradas surtam efeito"));
        }
        QCOMPARE(j->modo(), int(alterado.isEmpty() ? JanelaCadastro::Inserindo : JanelaCadastro::Alterando));
        // A change made outside the window after it loaded the record. A save that writes no flag
        // has to keep it.
        if (!alterado.isEmpty())
            executa(QStringLiteral("UPDATE USUARIOSPERMISSOES SET PUS_RESTORE='T', PUS_CLIENTES_X='F' WHERE PUS_LOGIN='%1'").arg(alterado));
        const QStringList antes = flagsDe(alterado.isEmpty() ? QStringLiteral("DAVI") : alterado);
        // Every box of the page turned over, as a user who reached it would.
        for (QCheckBox *c : std::as_const(j->Paginas->CheckFlags)) {
            // Enabled first, because a disabled box ignores click.
            c->setEnabled(true);
            c->click();
        }
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        const QStringList depois = flagsDe(alterado.isEmpty() ? QStringLiteral("DAVI") : alterado);
        if (gravaFlags) {
            // An administrator's save changes the snapshot. Every box was flipped, so BETO's
            // PUS_ADMIN goes from F to T.
            QVERIFY(depois != antes);
            QVERIFY(depois.contains(QStringLiteral("PUS_ADMIN=T")));
        } else if (alterado.isEmpty()) {
            // A non-administrator's insert leaves every flag null.
            for (const QString &f : depois) QVERIFY2(f.endsWith(QLatin1String("=nulo")), qPrintable(f));
        } else {
            // A non-administrator's alteration leaves the row as the outside change made it.
            QCOMPARE(depois, antes);
        }
        verificaMensagens();
    }

    void atencaoDepoisDeAlterar()
    {
        conta(1, QStringLiteral("ANA"), true);
        conta(2, QStringLiteral("BETO"), false);
        auto j = abre();
        // "Exibindo" while browsing, before any save.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 2 de 2 registros"));
        j->QryPesquisa.locate(QStringLiteral("US_NOME"), QStringLiteral("BETO"));
        QCOMPARE(j->Paginas->EditLogin->text(), QStringLiteral("BETO"));
        QTest::keyClick(j.get(), Qt::Key_F3);
        // The title gains the altering mark once F3 is pressed.
        QCOMPARE(j->windowTitle(), QStringLiteral(" Cadastro de Usuários (Alterando...)"));
        msg->espera(QStringLiteral("Para que as permissões alteradas surtam efeito, o usuário deve sair e entrar novamente no programa!"));
        QTest::keyClick(j.get(), Qt::Key_F6); // nothing changed: the message all the same
        // The notice comes with that title.
        QCOMPARE(msg->registradas.last().titulo, QStringLiteral("ATENÇÃO!"));
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        // The window stays on the saved record.
        QCOMPARE(j->QryPesquisa[QStringLiteral("US_NOME")].asString(), QStringLiteral("BETO"));
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Listados 2 de 2 registros"));
        // An alteration stamps US_DT_ATUAL with the fixed clock's date.
        QCOMPARE(valor(QStringLiteral("SELECT US_DT_ATUAL FROM USUARIOS WHERE US_CODIGO=2")).toDate(), QDate(2026, 3, 15));
        // PUS_ADMIN stays F, because nothing was changed.
        QCOMPARE(valor(QStringLiteral("SELECT PUS_ADMIN FROM USUARIOSPERMISSOES WHERE PUS_CODIGO=2")).toString(), QStringLiteral("F"));

        // A new user gets no such message (an unexpected one fails the check below).
        novo(*j, QStringLiteral("CAIO"), QStringLiteral("CAIO"));
        msg->espera(QStringLiteral("Você verificou as Permissões"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        // "Listados 3 de 3": the new user is counted and listed.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Listados 3 de 3 registros"));
        verificaMensagens();
    }

    void estadoPadraoDaInstalacao()
    {
        // A zero default state: a new user starts with no state and must choose one.
        executa(QStringLiteral("UPDATE CONFIGS SET CF_UF_PADRAO=0"));
        Dados::reabre(dm->QryConfigs);
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("ANA"));
        QCOMPARE(j->Paginas->Endereco->uf(), QString());
        // The permissions question comes first, then the refusal for the missing state.
        msg->espera(QStringLiteral("Você verificou"), BotaoSim).espera(QStringLiteral("É necessário informar o seu estado (UF)!"));
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
        // The refusal brings the address page forward and puts focus on the state box.
        QCOMPARE(j->Paginas->currentIndex(), int(PaginasUsuario::ContatoEndereco));
        QCOMPARE(QApplication::focusWidget(), j->Paginas->Endereco->ComboEstado);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 0);

        // A state is chosen through the address selector itself.
        j->Paginas->Endereco->defineUf(QStringLiteral("SP"));
        msg->espera(QStringLiteral("Você verificou"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        // The first state saved becomes the installation's default code.
        QCOMPARE(conta(QStringLiteral("SELECT CF_UF_PADRAO FROM CONFIGS")), 26);
        QCOMPARE(SeletoresEndereco::ufPadrao(), QStringLiteral("SP")); // the shared settings were reread

        // From now on the installation has its default: a user without a state passes.
        novo(*j, QStringLiteral("BETO"), QStringLiteral("BETO"));
        QCOMPARE(j->Paginas->Endereco->uf(), QStringLiteral("SP"));
        // With a default in place, a second user with the state cleared still saves.
        j->Paginas->Endereco->defineUf(QString());
        msg->espera(QStringLiteral("Você verificou"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 2);
        verificaMensagens();
    }

    // ---- contacts -------------------------------------------------------------------

    void resumoDosContatos()
    {
        // SITE is added with TC_TIPO 2. The window then gives it the electronic-address captions
        // and lowercases what is typed.
        executa(QStringLiteral("INSERT INTO TIPOCONTATO (TC_CODIGO, TC_NOME, TC_TIPO) VALUES (20, 'SITE', 2)"));
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("ANA"));
        adicionaContato(*j, QStringLiteral("CELULAR"), QStringLiteral("11987654321"), QStringLiteral("ana"));
        // The first contact stored the user being inserted, so that the contact has its owner.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 1);
        // The phone mask formats the eleven digits as (11)9876-54321 in the stored contact.
        QCOMPARE(valor(QStringLiteral("SELECT USC_CONTATO FROM USUARIOSCONTATOS")).toString(), QStringLiteral("(11)9876-54321"));
        QCOMPARE(j->Contatos->LabelContato->text(), QString()); // the entry is cleared
        // After storing, focus returns to the type box for the next contact.
        QCOMPARE(QApplication::focusWidget(), j->Contatos->ComboTipoContato);

        entra(j->Contatos->ComboTipoContato->lineEdit(), QStringLiteral("SITE"));
        // Moving focus to the contact field applies the type, setting the captions and the mask.
        j->Contatos->EditContato->setFocus();
        QCOMPARE(j->Contatos->LabelContato->text(), QStringLiteral("Endereço Eletrônico"));
        QCOMPARE(j->Contatos->LabelDetalhes->text(), QStringLiteral("Responsável, Detalhes"));
        digita(j->Contatos->EditContato, QStringLiteral("XYZ"));
        // Typed "XYZ" is stored as "xyz".
        QCOMPARE(j->Contatos->EditContato->text(), QStringLiteral("xyz"));
        j->Contatos->ButAdicionarContato->click();
        // Two contacts now, the first stored and the second just added.
        QCOMPARE(j->Contatos->QryContatos.recordCount(), 2);

        msg->espera(QStringLiteral("Você verificou"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F6);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 1);
        // Each contact becomes TYPE: value, then its details in capitals, joined by " - ". The
        // phone appears here as digits without the mask, and the empty details of SITE leave the
        // two trailing blanks.
        QCOMPARE(valor(QStringLiteral("SELECT US_CONTATOS FROM USUARIOS")).toString(),
                 QStringLiteral("CELULAR: 11987654321 ANA - SITE: xyz  "));
        verificaMensagens();
    }

    void mascarasELegendasPorTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("contato");
        QTest::addColumn<QString>("detalhes");
        QTest::newRow("telefone") << "CELULAR" << "(##)####-#####" << "Número do telefone" << "Responsável, Ramal, Detalhes";
        QTest::newRow("endereço eletrônico") << "EMAIL" << "" << "Endereço Eletrônico" << "Responsável, Detalhes";
        // RADIO gets one more digit in its mask and shorter captions than CELULAR.
        QTest::newRow("telefone de um dígito a mais") << "RADIO" << "(##)####-######" << "Nº telefone" << "Responsável, Detalhes";
        // A type with no record gets no mask and the captions of a free contact.
        QTest::newRow("tipo não cadastrado") << "PAGER" << "" << "Contato Livre" << "Detalhes, Observações";
        QTest::newRow("sem tipo") << "" << "" << "" << "";
    }
    void mascarasELegendasPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, mascara);
        QFETCH(QString, contato);
        QFETCH(QString, detalhes);
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("ANA"));
        j->Paginas->setCurrentIndex(PaginasUsuario::ContatoEndereco);
        // EMAIL first, so the captions change from a known state. Leaving the box by focusing the
        // contact field applies the type.
        entra(j->Contatos->ComboTipoContato->lineEdit(), QStringLiteral("EMAIL")); // the captions before
        j->Contatos->EditContato->setFocus();
        entra(j->Contatos->ComboTipoContato->lineEdit(), tipo);
        j->Contatos->EditContato->setFocus();
        QCOMPARE(j->Contatos->EditContato->mascara(), mascara);
        QCOMPARE(j->Contatos->LabelContato->text(), contato);
        QCOMPARE(j->Contatos->LabelDetalhes->text(), detalhes);
        // An untouched telephone or an empty contact stores nothing and clears the entry.
        j->Contatos->ButAdicionarContato->click();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSCONTATOS")), 0);
        // No user row either, because nothing was added.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 0);
        // The type box is cleared too.
        QCOMPARE(j->Contatos->ComboTipoContato->currentText(), QString());
        verificaMensagens();
    }

    // ---- cancel, delete, closing ---------------------------------------------------------

    // A new user stored early by its first contact and then left, by "Cancelar" or by closing
    // the window: neither the user nor its contacts stay behind without the permission row.
    void desisteDaInclusaoComContato_data()
    {
        QTest::addColumn<bool>("fechando");
        QTest::newRow("cancelar") << false;
        QTest::newRow("fechar a janela") << true;
    }
    void desisteDaInclusaoComContato()
    {
        QFETCH(bool, fechando);
        auto j = abre();
        novo(*j, QStringLiteral("ANA"), QStringLiteral("ANA"));
        adicionaContato(*j, QStringLiteral("EMAIL"), QStringLiteral("ana@exemplo.com"));
        // The first contact already stored the user row and its contact.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSCONTATOS")), 1);
        if (fechando) {
            // Closing with the insert unsaved asks the no-users question, and Sim lets the window
            // close.
            msg->espera(QStringLiteral("Não há usuários cadastrados. Deseja realmente sair?"), BotaoSim);
            QVERIFY(j->close());
        } else {
            msg->espera(QStringLiteral("Deseja realmente cancelar este registro ?"), BotaoNao);
            QTest::keyClick(j.get(), Qt::Key_F7);
            QCOMPARE(j->modo(), int(JanelaCadastro::Inserindo));
            // Refusing the cancel keeps the insert, and the warning recorded has code 10.
            QCOMPARE(msg->avisos.last().codigo, 10);
            msg->espera(QStringLiteral("Deseja realmente cancelar este registro ?"), BotaoSim);
            QTest::keyClick(j.get(), Qt::Key_F7);
            QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
            // The counter shows no record after the cancel.
            QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 0 de 0 registros"));
        }
        // Both ways remove the user row and its contact.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSCONTATOS")), 0);
        verificaMensagens();
    }

    void contatoBloqueadoDizPorqueEFica()
    {
        conta(1, QStringLiteral("ANA"), true);
        // A contact of user 1, the only user.
        executa(QStringLiteral("INSERT INTO USUARIOSCONTATOS (USC_CODIGO, USC_COD_CAD, USC_TIPO, USC_CONTATO, USC_TIPO2) "
                               "VALUES (1, 1, 'EMAIL', 'ana@x.com', 2)"));
        auto j = abre();
        // F3 alters that user, so its contacts can be deleted from the page.
        QTest::keyClick(j.get(), Qt::Key_F3);
        j->Paginas->setCurrentIndex(PaginasUsuario::ContatoEndereco);
        OutraEstacao outra(inst->banco());
        // Holds an uncommitted update of the contact, so the window's delete runs into the pending
        // change.
        outra.alteraSemConfirmar(QStringLiteral("UPDATE USUARIOSCONTATOS SET USC_DETALHES='X' WHERE USC_CODIGO=1"));
        // The database's own reason: no other record refers to a contact.
        msg->espera(QStringLiteral("EXCLUIR este registro ?"), BotaoSim);
        // Only part of the database's error text is expected.
        msg->espera(QStringLiteral("concurrent update"));
        j->Contatos->ButExcluirContato->click();
        // After the failed delete the contact stays in both the query and the grid.
        QCOMPARE(j->Contatos->QryContatos.recordCount(), 1);
        QCOMPARE(j->Contatos->GridContatos->model()->rowCount(), 1);
        // Rolled back before the count, so the other connection no longer holds the row.
        outra.tr->rollback();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSCONTATOS")), 1);
        verificaMensagens();
    }

    void usuarioExcluidoNaoEntraMais()
    {
        conta(1, QStringLiteral("ANA"), true);
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME) VALUES (1, 'ALFA')"));
        // ANA, an administrator, does the work of this test.
        logaComo(1, QStringLiteral("ANA"));
        {
            auto j = abre();
            novo(*j, QStringLiteral("BETO"), QStringLiteral("BETO"));
            adicionaContato(*j, QStringLiteral("EMAIL"), QStringLiteral("beto@exemplo.com"));
            msg->espera(QStringLiteral("Você verificou"), BotaoSim);
            QTest::keyClick(j.get(), Qt::Key_F6);
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSPERMISSOES WHERE PUS_LOGIN='BETO' AND PUS_USUARIO='T'")), 1);
            // The shared user lookup already finds BETO after the save.
            QVERIFY(dm->LookupUsuarios.locate(QStringLiteral("US_NOME"), QStringLiteral("BETO")));

            QVERIFY(j->QryPesquisa.locate(QStringLiteral("US_NOME"), QStringLiteral("BETO")));
            msg->espera(QString(), BotaoSim); // the standard confirmation, its current text
            QTest::keyClick(j->Grid1, Qt::Key_Delete);
            // Warning code 0 after the delete.
            QCOMPARE(msg->avisos.last().codigo, 0);
            QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOS")), 1);
            QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 1 de 1 registros"));
            // The lookup is refreshed and no longer finds BETO.
            QVERIFY(!dm->LookupUsuarios.locate(QStringLiteral("US_NOME"), QStringLiteral("BETO")));
        }

        // The login, as anyone at the computer uses it.
        PrincipalSubstituta principal;
        TfLogin login;
        login.show();
        QCoreApplication::processEvents(); // the settings load once the window is on screen
        login.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&login));
        // keyClicks is enough here, because the login is plain ASCII.
        QTest::keyClicks(login.EditUsuario, QStringLiteral("BETO"));
        QTest::keyClick(login.EditUsuario, Qt::Key_Return);
        msg->espera(QStringLiteral("Usuário não localizado ou inexistente !"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // No login completed. The list is printed on failure.
        QVERIFY2(principal.logins.isEmpty(), qPrintable(principal.logins.join(u',')));
        verificaMensagens();
        // Nothing of BETO is left: neither the account nor the contacts.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSPERMISSOES")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM USUARIOSCONTATOS")), 0);
    }

    void fecharSemUsuariosPergunta()
    {
        auto j = abre();
        msg->espera(QStringLiteral("Não há usuários cadastrados. Deseja realmente sair?"), BotaoNao);
        // F11 closes the window. With no users it asks first, and Não keeps the window open.
        QTest::keyClick(j.get(), Qt::Key_F11);
        QVERIFY(j->isVisible());
        msg->espera(QStringLiteral("Não há usuários cadastrados. Deseja realmente sair?"), BotaoSim);
        QTest::keyClick(j.get(), Qt::Key_F11);
        QVERIFY(!j->isVisible());
        verificaMensagens();
    }

    void buscaEContador()
    {
        conta(1, QStringLiteral("ANA"), false);
        conta(2, QStringLiteral("JOANA"), false);
        conta(3, QStringLiteral("BETO"), false);
        auto j = abre();
        // Three users, all shown before any search.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 3 de 3 registros"));
        QStringList textos;
        for (QLabel *l : j->findChildren<QLabel *>()) textos << l->text();
        QVERIFY(textos.contains(QStringLiteral("F1 Ajuda - F2 Novo - F3 Altera - F4 Relatórios - F5 Pesquisa - F6 Grava - "
                                               "F7 Cancela - F11 Sair  |  ENTER Avançar campos - ESC Voltar ")));
        QVERIFY(textos.contains(QStringLiteral("Na tabela:  Clique nas colunas para ordená-las  -  DEL Excluir  -  Duplo clique: Alterar")));
        // A single blank typed through digita, without the clearing that entra does.
        digita(j->EditLocaliza, QStringLiteral(" "));
        QVERIFY(!j->LabelLimpar->isVisible()); // one blank is no search text
        entra(j->EditLocaliza, QStringLiteral("an'a"));
        QVERIFY(j->LabelLimpar->isVisible());
        QTest::keyClick(j.get(), Qt::Key_F5); // a quote is searched, it breaks nothing
        // "0 de 3": the count found, then the total of the table.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 0 de 3 registros"));
        entra(j->EditLocaliza, QStringLiteral("ana"));
        QTest::keyClick(j.get(), Qt::Key_F5);
        // Lowercase "ana" finds ANA and JOANA but not BETO, so the search matches inside the name
        // regardless of letter case.
        QCOMPARE(j->LabelRegistros->text(), QStringLiteral("Exibindo 2 de 3 registros"));
        // The first match is the record shown.
        QCOMPARE(j->Paginas->EditNome->text(), QStringLiteral("ANA"));
        verificaMensagens();
    }

    void relacaoDeUsuarios()
    {
        // Skipped when there is no pdftotext to read the PDF back.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
        QTemporaryDir saida;
        // Reports are written as PDF files into the temporary folder, where the test looks for
        // them.
        qputenv("PRONTANOTA_RELATORIOS_PDF", QFile::encodeName(saida.path()));
        DadosImpressao impressao(dm.get());
        conta(1, QStringLiteral("ANA"), false);
        executa(QStringLiteral("UPDATE USUARIOS SET US_CONTATOS='EMAIL: ana@exemplo.com  ' WHERE US_CODIGO=1"));
        auto j = abre();
        // Triggering every Reports action produces the users list.
        for (QAction *a : j->MenuRelatorios->actions()) a->trigger();
        const QString pdf = QDir(saida.path()).filePath(QStringLiteral("RelacaoUsuarios.pdf"));
        // On failure the messages shown are printed, since they would say why no file appeared.
        QVERIFY2(QFile::exists(pdf), qPrintable(msg->textos().join(QStringLiteral(" / "))));
        QProcess p;
        // -layout keeps the report's columns, and "-" sends the text to stdout.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *t : {"Relação de Usuários do Sistema", "Nome do Usuário", "ANA", "EMAIL: ana@exemplo.com"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), qPrintable(texto));
        // Unset, so later tests print as usual.
        qunsetenv("PRONTANOTA_RELATORIOS_PDF");
        verificaMensagens();
    }

    void abertaPeloMenuSemPermissao()
    {
        // Opening the register needs no right: a user refused every flag opens it too, once.
        conta(2, QStringLiteral("BETO"), false, PaginasUsuario::flags());
        logaComo(2, QStringLiteral("BETO"));
        // The opener is registered so the menu item can create the window.
        AbridorJanelas::registra(TipoJanela::Usuarios, [](QWidget *pai) { return new TfUsuarios(pai); });
        {
            TfPrincipal principal;
            QAction *item = principal.MainMenu1->ItemUsuarios;
            QVERIFY(item->isEnabled());
            // Triggered twice, yet only one window is a child of the main window.
            item->trigger();
            item->trigger();
            const auto janelas = principal.findChildren<TfUsuarios *>();
            QCOMPARE(janelas.size(), 1);
            QCOMPARE(janelas.first()->windowTitle(), QStringLiteral(" Cadastro de Usuários"));
            // The window opens with the permissions page hidden and the New button enabled.
            QVERIFY(!janelas.first()->Paginas->permissoesVisiveis());
            QVERIFY(janelas.first()->ButNovo->isEnabled());
        }
        // Removed, so no later test inherits the opener.
        AbridorJanelas::remove(TipoJanela::Usuarios);
        verificaMensagens();
    }

    // ---- the rights in the persons register -------------------------------------------------

    void pessoasSemDireitoDeEditar()
    {
        // BETO lacks only PUS_CLIENTES_E.
        conta(2, QStringLiteral("BETO"), false, {QStringLiteral("PUS_CLIENTES_E")});
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_EXIBIR) "
                               "VALUES (1, 'CLIENTE', 'C', 'F', 'T')"));
        logaComo(2, QStringLiteral("BETO"));
        auto j = abre<TfCadastrosGerais>();
        // New and Alter are disabled, and Delete stays enabled, because only the edit right is
        // refused.
        QVERIFY(!j->ButNovo->isEnabled());
        QVERIFY(!j->ButAltera->isEnabled());
        QVERIFY(j->ButExclui->isEnabled());
        // Every path to inserting or altering is tried: keys, a double click on the first row, the
        // requests of other windows and the button handlers called directly.
        QTest::keyClick(j.get(), Qt::Key_F2);
        QTest::keyClick(j.get(), Qt::Key_F3);
        QTest::mouseDClick(j->Grid1->viewport(), Qt::LeftButton, {}, j->Grid1->visualRect(j->Grid1->model()->index(0, 0)).center());
        static_cast<JanelaNovoRegistro *>(j.get())->novoRegistro(); // the main window's new-customer button
        j->novoClienteComNome(QStringLiteral("OUTRO"));               // the notes window's "Cadastrar"
        j->ButNovoClick();
        j->ButAlteraClick();
        // None of them leaves Normal mode or stores a second row.
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        QVERIFY(!j->ButGravar->isEnabled());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM CADASTROS")), 1);
        verificaMensagens();
    }
};

PN_TESTE_JANELAS(TstUsuarios)
#include "test_usuarios.moc"
