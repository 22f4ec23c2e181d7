// The main window on a real installation: notice board, permissions, login record, logo,
// backup reminder, restore, the exit dialog's answers and the windows it opens.

#include "test_principal.h"

#include "AbridorJanelas.h"
#include "Aplicacao.h"
#include "AreaLogotipo.h"
#include "BancoDados.h"
#include "CalculoLembretes.h"
#include "Dados.h"
#include "DataEdit.h"
#include "ErroBD.h"
#include "GanchosJanelas.h"
#include "InstalacaoTeste.h"
#include "LabelClicavel.h"
#include "MenuPrincipal.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "Query.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfPrincipal.h"
#include "Transacao.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Login window stand-in: closes at once, counting its showings.
class LoginFalso : public QDialog {
public:
    using QDialog::QDialog;
    // Count of showings since the last reset in init; sair expects exactly one only for the
    // change-user answer 3, and zero for every other answer.
    static inline int vezes = 0;

protected:
    // The accept is queued with a zero-delay timer so the dialog finishes showing before it
    // closes, which lets any modal wait on it return with no user input.
    void showEvent(QShowEvent *e) override
    {
        ++vezes;
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

// Backup window stand-in: records the page asked for and closes, completing when told to.
class BackupFalso : public QDialog, public JanelaBackup {
public:
    using QDialog::QDialog;
    // Each preparaPagina call appends "backup" or "restauracao", plus " fechamento" when the exit
    // flow asks. For example, the backup page with fechamento true appends "backup fechamento",
    // which is what the sair server row expects.
    static inline QStringList pedidos;
    // Copied into ResultadoBackup::concluido when the dialog closes, so the main window reads the
    // backup as done or not done. init resets it to false for every row.
    static inline bool conclui = false;

    void preparaPagina(PaginaBackup pagina, bool fechamento) override
    {
        pedidos << QString(pagina == PaginaBackup::Backup ? QStringLiteral("backup") : QStringLiteral("restauracao"))
                       + (fechamento ? QStringLiteral(" fechamento") : QString());
    }

protected:
    void showEvent(QShowEvent *e) override
    {
        QDialog::showEvent(e);
        // The result is written before accept, so it is already in place when control returns to
        // whoever opened the dialog.
        QTimer::singleShot(0, this, [this] {
            ResultadoBackup::concluido = conclui;
            accept();
        });
    }
};

// Any other window: records the requests of the main window.
class JanelaFalsa : public QWidget,
                    public JanelaNovoRegistro,
                    public JanelaAlteraRegistro,
                    public JanelaPesquisaNotas,
                    public JanelaPesquisaAniversario {
public:
    explicit JanelaFalsa(QWidget *pai) : QWidget(pai, Qt::Window), ButNovo(new QPushButton(this))
    {
        ButNovo->setObjectName(QStringLiteral("ButNovo"));
        ++criadas;
    }
    QPushButton *ButNovo;
    // Every request from the main window is recorded as text. For example, alteraRegistro(4)
    // records "altera 4", the value the logo-click row expects for company 4.
    static inline QStringList chamadas;
    static inline int criadas = 0;

    void novoRegistro() override { chamadas << QStringLiteral("novo"); }
    void alteraRegistro(int codigo) override { chamadas << QStringLiteral("altera %1").arg(codigo); }
    // Dates use the dd/MM/yyyy format, so the expected strings in lembretes_data compare directly,
    // such as "vencimento 16/03/2026 22/03/2026" for the next seven days.
    void pesquisaVencimento(QDate de, QDate ate) override
    {
        chamadas << QStringLiteral("vencimento %1 %2").arg(de.toString(u"dd/MM/yyyy"), ate.toString(u"dd/MM/yyyy"));
    }
    void pesquisaComoAbertura() override { chamadas << QStringLiteral("abertura"); }
    void pesquisaAniversario(const QString &mes) override { chamadas << QStringLiteral("aniversario ") + mes; }
};

// The list is built once by an immediately invoked lambda. It holds five fixed flags plus 5 areas
// × 4 suffixes, which is 25 column names, and entra writes each of them.
const QStringList FlagsPermissao = [] {
    QStringList r{QStringLiteral("PUS_ADMIN"), QStringLiteral("PUS_BACKUP"), QStringLiteral("PUS_RESTORE"),
                  QStringLiteral("PUS_NOTASPROMIS_Q"), QStringLiteral("PUS_QUADRO_AVISOS")};
    for (const char *area : {"LOCALIDADES", "CLIENTES", "EMPRESAS", "USUARIOS", "NOTASPROMIS"})
        for (const char *d : {"_V", "_E", "_X", "_R"})
            r << QStringLiteral("PUS_") + QLatin1String(area) + QLatin1String(d);
    return r;
}();

// These are the 13 window types a row may register. cleanup removes each opener so no registration
// carries over into the next row.
const TipoJanela TodosTipos[] = {TipoJanela::NotaPromissoria, TipoJanela::NotaPromissoriaLite, TipoJanela::CadastrosGerais, TipoJanela::Empresas,
                                 TipoJanela::Cidades, TipoJanela::Bairros, TipoJanela::Logradouros,
                                 TipoJanela::Usuarios, TipoJanela::ConfiguracoesGerais, TipoJanela::ComandosSQL,
                                 TipoJanela::Migrar, TipoJanela::Rede, TipoJanela::Backup};

} // namespace

// A permission record with every flag "T" except those given ("F", or null for an
// invalid QVariant), and that user logged in.
void TestePrincipal::entra(int codigo, const QString &login, const QHash<QString, QVariant> &excecoes)
{
    // PUS_USUARIO is written as 'T'. The login is written inside single quotes, as a literal in
    // the built statement.
    QStringList colunas{QStringLiteral("PUS_CODIGO"), QStringLiteral("PUS_USUARIO"), QStringLiteral("PUS_LOGIN")};
    QStringList valores{QString::number(codigo), QStringLiteral("'T'"), QLatin1Char('\'') + login + QLatin1Char('\'')};
    for (const QString &f : FlagsPermissao) {
        colunas << f;
        // A flag missing from excecoes defaults to "T". A flag present with an invalid QVariant is
        // written as SQL NULL. For example, {"PUS_QUADRO_AVISOS", QVariant()} stores NULL in that
        // column, which the "quadro nulo" row expects to hide the notice board.
        const QVariant v = excecoes.value(f, QStringLiteral("T"));
        valores << (v.isValid() ? QLatin1Char('\'') + v.toString() + QLatin1Char('\'') : QStringLiteral("NULL"));
    }
    executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (%1) VALUES (%2)").arg(colunas.join(u','), valores.join(u',')));
    // The logged-in code and name are set only after the insert, so the next LiberaPermissoes call
    // finds this user's record already in the table.
    dm->CodUsuarioLogado = codigo;
    dm->NomeUsuarioLogado = login;
}

void TestePrincipal::entraMaster()
{
    // No permission record is inserted for MASTER. The permissoes row checks that
    // QryLiberaPermissoes holds nothing once MASTER has logged in.
    dm->CodUsuarioLogado = Dados::CodigoMaster;
    dm->NomeUsuarioLogado = QStringLiteral("MASTER");
}

void TestePrincipal::parcela(int codigo, QDate vencimento, const QString &saldo, const QString &status)
{
    // The date is written in ISO form and the balance is inserted unquoted as a numeric literal,
    // so "5.5" is stored as a number. The status is written quoted.
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_DT_VENCIMENTO, NP_SALDO_DEVEDOR, NP_STATUS) "
                           "VALUES (%1, '%2', %3, '%4')")
                .arg(codigo)
                .arg(vencimento.toString(Qt::ISODate), saldo, status));
}

// Installments around 15/03/2026.
void TestePrincipal::parcelasDoQuadro()
{
    // Hoje is 15/03/2026. Each of the six rows targets one edge of the board. Installment 1 is due
    // today but paid, with zero balance. Installment 4 is due in 1900, before the 01/01/2000 start
    // of the overdue search. Installment 5 at +7 days is 22/03, the last day of the week window.
    // Installment 6 at +8 days is 23/03, just outside it.
    parcela(1, Hoje, QStringLiteral("0"), QStringLiteral("P")); // paid today
    parcela(2, Hoje, QStringLiteral("50"));
    parcela(3, Hoje.addDays(-1), QStringLiteral("20"));
    parcela(4, QDate(1900, 1, 1), QStringLiteral("5.5"));
    parcela(5, Hoje.addDays(7), QStringLiteral("30"));
    parcela(6, Hoje.addDays(8), QStringLiteral("40"));
}

void TestePrincipal::ultimoBackup(QDate data)
{
    // An invalid date clears CF_BACKUP to NULL, which stands for a backup never made.
    // perguntaBackup passes it for its -1 rows.
    executa(data.isValid() ? QStringLiteral("UPDATE CONFIGS SET CF_BACKUP='%1'").arg(data.toString(Qt::ISODate))
                           : QStringLiteral("UPDATE CONFIGS SET CF_BACKUP=NULL"));
}

// The figures are computed on a worker; waits until they are on screen.
void TestePrincipal::aguardaQuadro()
{
    // The loop polls in 1 ms waits, and each wait processes events so the worker's results can
    // reach the screen. It gives up after 10 seconds. The QVERIFY then fails if the worker is
    // still busy.
    QElapsedTimer t;
    t.start();
    while (fp->CalculoQuadro->ocupado() && t.elapsed() < 10000) QTest::qWait(1);
    QVERIFY(!fp->CalculoQuadro->ocupado());
}

void TestePrincipal::atualizaQuadro()
{
    // Opening the reminder tables starts the calculation; the wait afterwards keeps the assertions
    // from reading figures that are not yet computed.
    fp->AbreTabelasLembretes();
    aguardaQuadro();
}

bool TestePrincipal::visivel(const QString &nome) const
{
    QObject *o = elemento(nome);
    // Actions report their own visible flag. Widgets are checked with isHidden, because isVisible
    // stays false for every child while the main window itself is not shown, as in permissoes.
    if (auto *a = qobject_cast<QAction *>(o)) return a->isVisible();
    return !qobject_cast<QWidget *>(o)->isHidden();
}

void TestePrincipal::init()
{
    // Each row gets a fresh installation, a clock fixed at Hoje, scripted messages and a recording
    // platform. The data module is connected before the main window is created.
    inst = std::make_unique<InstalacaoTeste>();
    relogio = std::make_unique<RelogioFixo>(Hoje);
    msg = std::make_unique<MensagensRoteiro>();
    plat = std::make_unique<PlataformaGravadora>();
    dm = std::make_unique<Dados>();
    dm->carregaRegistro();
    dm->conecta();
    Aplicacao::reinicia();
    esqueceFimDoPrograma();
    ResultadoBackup::concluido = false;
    LoginFalso::vezes = 0;
    BackupFalso::pedidos.clear();
    BackupFalso::conclui = false;
    JanelaFalsa::chamadas.clear();
    JanelaFalsa::criadas = 0;
    TfPrincipal::defineFabricaLogin([](QWidget *pai) { return new LoginFalso(pai); });
    AbridorJanelas::registra(TipoJanela::Backup, [](QWidget *pai) { return new BackupFalso(pai); });
    fp = std::make_unique<TfPrincipal>();
}

void TestePrincipal::cleanup()
{
    // The main window goes first, while the data module still exists. Then the openers are removed
    // and the login factory is cleared with an empty function.
    fp.reset();
    for (TipoJanela t : TodosTipos) AbridorJanelas::remove(t);
    TfPrincipal::defineFabricaLogin({});
    dm.reset();
    plat.reset();
    QString porque;
    // The scripted messages are checked only after every object is torn down, so messages raised
    // during destruction are counted too. The QVERIFY2 comes last because a failing QVERIFY
    // returns early, and placing it last keeps the remaining resets from being skipped.
    const bool ok = msg->verificaFim(&porque);
    msg.reset();
    relogio.reset();
    inst.reset();
    QVERIFY2(ok, qPrintable(porque));
}

void TestePrincipal::permissoes_data()
{
    // Each row changes one flag. The "quadro nulo" row uses an invalid QVariant, so the column
    // holds NULL, which hides the board just as "F" would.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QStringList>("ocultos");
    QTest::newRow("quadro nulo") << "PUS_QUADRO_AVISOS" << QVariant() << QStringList{"PainelQuadroAvisos"};
    QTest::newRow("localidades") << "PUS_LOCALIDADES_V" << QVariant("F")
                                 << QStringList{"Estados1", "Cidades1", "Bairros1", "Logradouros1"};
    QTest::newRow("clientes") << "PUS_CLIENTES_V" << QVariant("F")
                              << QStringList{"CadastrodeClientes1", "ButMenuClientes", "LembreteAniverHoje",
                                             "LembreteAniverMes", "ButNovoCliente"};
    QTest::newRow("empresas") << "PUS_EMPRESAS_V" << QVariant("F")
                              << QStringList{"CadastrodeEmpresas1", "ButMenuEmpresa", "ButNovaEmpresa"};
    QTest::newRow("notas") << "PUS_NOTASPROMIS_V" << QVariant("F")
                           << QStringList{"NotaPromissria1", "LembretePromissoriasHoje", "LembretePromissoriasHoje2",
                                          "LembretePromissoriasHoje3", "LembretePromissoriasSemana",
                                          "LembretePromissoriasSemana2", "LembretePromissoriasSemana3",
                                          "LembretePromissoriasVencidas", "LembretePromissoriasVencidas2",
                                          "LembretePromissoriasVencidas3", "LembretePromissoriasEmitidas",
                                          "LembretePromissoriasEmitidas2", "ButNovaNP", "ButMenuPromissoria"};
    QTest::newRow("backup") << "PUS_BACKUP" << QVariant("F") << QStringList{"Backup1"};
    QTest::newRow("restore") << "PUS_RESTORE" << QVariant("F") << QStringList{"RestaurarBackup1"};
}

void TestePrincipal::permissoes()
{
    QFETCH(QString, flag);
    QFETCH(QVariant, valor);
    QFETCH(QStringList, ocultos);
    // These elements stay visible in every row, whichever flag is turned off.
    const QStringList sempreVisiveis{"LabelSomaAtrasadasEHoje", "LembretePromissoriasEmitidas3", "PesqEditDataEntre1",
                                     "LabelBackup", "ItemUsuarios", "ItemConfiguracoes"};
    // One or more representatives of each area. Each must be visible unless the current row lists
    // it among the hidden ones.
    const QStringList todos{"PainelQuadroAvisos", "Cidades1", "CadastrodeClientes1", "ButNovoCliente",
                            "CadastrodeEmpresas1", "ButNovaEmpresa", "NotaPromissria1", "ButNovaNP",
                            "LembretePromissoriasHoje2", "Backup1", "RestaurarBackup1"};
    entra(2, QStringLiteral("RESTRITO"), {{flag, valor}});
    fp->LiberaPermissoes();
    for (const QString &n : ocultos) QVERIFY2(!visivel(n), qPrintable(n));
    for (const QString &n : todos + sempreVisiveis)
        if (!ocultos.contains(n)) QVERIFY2(visivel(n), qPrintable(n));
    // Localidades1 stays hidden in every row, including rows that leave the localidades flags set.
    QVERIFY(!visivel(QStringLiteral("Localidades1")));

    // MASTER after the restricted user: nothing changes, no record held.
    entraMaster();
    // Logging in as MASTER after the restricted user leaves no record in the query, and what the
    // restricted pass hid stays hidden.
    fp->LiberaPermissoes();
    QVERIFY(dm->QryLiberaPermissoes.isEmpty());
    for (const QString &n : ocultos) QVERIFY2(!visivel(n), qPrintable(n));
}

void TestePrincipal::bancoAntigo_data()
{
    // Each row drops a column that is read in a different place: the board during
    // LiberaPermissoes, company editing on a logo click, and backup in the reminder.
    QTest::addColumn<QString>("coluna");
    QTest::newRow("quadro de avisos") << "PUS_QUADRO_AVISOS";
    QTest::newRow("editar empresas, lido no logotipo") << "PUS_EMPRESAS_E";
    QTest::newRow("backup, lido no lembrete") << "PUS_BACKUP";
}

void TestePrincipal::bancoAntigo()
{
    // A database of an older release: the permission record lacks a flag this window reads.
    QFETCH(QString, coluna);
    entra(2, QStringLiteral("ANA"));
    // The column is dropped after entra has inserted the row, so the record exists but lacks the
    // field.
    executa(QStringLiteral("ALTER TABLE USUARIOSPERMISSOES DROP ") + coluna);
    dm->Server = QStringLiteral("S");
    // Backup1 is hidden beforehand so the check further down shows that LiberaPermissoes stopped
    // without showing it again.
    fp->MainMenu1->Backup1->setVisible(false);
    // With Server set to "S", three messages are expected in this order, with the titles compared
    // next, and the platform must record one opened address.
    msg->espera(QStringLiteral("Ops! Parece que você está com um banco de dados antigo. Que tal atualizar?"))
        .espera(QStringLiteral("Baixe novamente o instalador e reinstale o programa. Vai dar tudo certo!"))
        .espera(QStringLiteral("Faça isso no servidor, OK?"));
    fp->LiberaPermissoes();
    QCOMPARE(msg->registradas.size(), 3);
    QCOMPARE(msg->registradas.at(0).titulo, QStringLiteral("Ops..."));
    QCOMPARE(msg->registradas.at(1).titulo, QStringLiteral("Seus dados estarão salvos!"));
    QCOMPARE(msg->registradas.at(2).titulo, QStringLiteral("No servidor..."));
    QVERIFY(plat->chamou(QStringLiteral("abreEndereco https://www.brelo.com.br/prontanota/instalacao/")));
    // Nothing changed: what was hidden stays hidden, what was shown stays shown.
    QVERIFY(!fp->MainMenu1->Backup1->isVisible());
    QVERIFY(visivel(QStringLiteral("PainelQuadroAvisos")));

    // The other readers of the flags take the missing one as not set, with no error.
    AbridorJanelas::registra(TipoJanela::Empresas, [](QWidget *pai) { return new JanelaFalsa(pai); });
    fp->atualizaDisponiveis();
    ultimoBackup(QDate());
    // A missing PUS_BACKUP counts as not set. In that row no backup is started, no warning is
    // queued and no page is requested. In the other two rows, a backup never made starts one.
    const bool backup = coluna != QLatin1String("PUS_BACKUP");
    if (backup) msg->espera(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
    fp->PerguntaBackup();
    QCOMPARE(BackupFalso::pedidos, backup ? QStringList{QStringLiteral("backup")} : QStringList());
    QTest::mouseClick(fp->PainelLogotipo->ImagemPadrao, Qt::LeftButton);
    // The click records no request exactly when the dropped column is PUS_EMPRESAS_E; with the
    // other columns dropped, the flag is still "T" and the click reaches the window.
    QCOMPARE(JanelaFalsa::chamadas.isEmpty(), coluna == QLatin1String("PUS_EMPRESAS_E"));
}

void TestePrincipal::gravaRegistroLogin_data()
{
    QTest::addColumn<bool>("master");
    QTest::newRow("usuário") << false;
    QTest::newRow("MASTER") << true;
}

void TestePrincipal::gravaRegistroLogin()
{
    QFETCH(bool, master);
    // The registry is seeded with "ANTERIOR" so the MASTER row can show the stored login name was
    // left untouched.
    Registro::escreveTexto(QStringLiteral("NomeUsuarioLogado"), QStringLiteral("ANTERIOR"));
    if (master) entraMaster();
    else entra(7, QStringLiteral("JOANA"));
    dm->CodEmpresaLogada = 3;
    dm->NomeEmpresaLogada = QStringLiteral("LOJA DA JOANA");
    fp->GravaRegistroLogin();

    // The configs query is reopened so CF_ULT_USUARIO is read back from the database rather than
    // from an earlier snapshot.
    Dados::reabre(dm->QryConfigs);
    const QString ultimo = dm->QryConfigs[QStringLiteral("CF_ULT_USUARIO")].asString();
    if (master) {
        QCOMPARE(Registro::leTexto(QStringLiteral("NomeUsuarioLogado")), QStringLiteral("ANTERIOR"));
        // For MASTER, the company code must be absent from the registry or different from 3.
        QVERIFY(!Registro::existe(QStringLiteral("CodEmpresaLogada")) || Registro::leInteiro(QStringLiteral("CodEmpresaLogada")) != 3);
        QVERIFY(ultimo.isEmpty());
    } else {
        QCOMPARE(Registro::leInteiro(QStringLiteral("CodUsuarioLogado")), 7);
        QCOMPARE(Registro::leTexto(QStringLiteral("NomeUsuarioLogado")), QStringLiteral("JOANA"));
        QCOMPARE(Registro::leInteiro(QStringLiteral("CodEmpresaLogada")), 3);
        QCOMPARE(Registro::leTexto(QStringLiteral("NomeEmpresaLogada")), QStringLiteral("LOJA DA JOANA"));
        QCOMPARE(ultimo, QStringLiteral("JOANA"));
    }
    // The status panels show company and user in both rows; panel 2 stays empty.
    QCOMPARE(fp->PainelStatus[0]->text(), QStringLiteral("Empresa: LOJA DA JOANA"));
    QCOMPARE(fp->PainelStatus[1]->text(), QStringLiteral("Usuário: ") + dm->NomeUsuarioLogado);
    QVERIFY(fp->PainelStatus[2]->text().isEmpty());
}

void TestePrincipal::logotipo_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<bool>("padrao");
    // The rows cover a real image, a missing file, a file that is not an image, a NULL image name,
    // and company 0.
    QTest::newRow("imagem da empresa") << 1 << "E1.BMP" << QByteArray("bmp") << false;
    QTest::newRow("arquivo ausente") << 1 << "E1.BMP" << QByteArray() << true;
    QTest::newRow("arquivo ilegível") << 1 << "E1.BMP" << QByteArray("não é imagem") << true;
    QTest::newRow("sem nome de imagem") << 1 << "" << QByteArray() << true;
    QTest::newRow("sem empresa") << 0 << "E1.BMP" << QByteArray("bmp") << true;
}

void TestePrincipal::logotipo()
{
    QFETCH(int, empresa);
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(bool, padrao);
    // An empty file name inserts NULL into EM_NOME_IMAGEM instead of an empty string.
    executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_NOME_IMAGEM) VALUES (1, 'LOJA', %1)")
                .arg(arquivo.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + arquivo + QLatin1Char('\'')));
    // The file is always written as E1.BMP in the program path. The name column decides whether
    // the main window looks for it there.
    const QString caminho = dm->PathPrograma + QStringLiteral("E1.BMP");
    // The content "bmp" is a marker meaning a real image is written. Any other non-empty content
    // is written raw, and empty content writes nothing.
    if (conteudo == "bmp") {
        // An 8×8 red image: finding red at pixel (0,0) after loading proves this exact file is
        // what the label shows.
        QImage imagem(8, 8, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        QVERIFY(imagem.save(caminho, "BMP"));
    } else if (!conteudo.isEmpty()) {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    dm->CodEmpresaLogada = empresa;
    fp->Logotipo();
    AreaLogotipo *area = fp->PainelLogotipo;
    // The default image and the hidden logo label must agree: padrao true means ImagemLogotipo is
    // hidden.
    QCOMPARE(area->mostraPadrao(), padrao);
    QCOMPARE(area->ImagemLogotipo->isHidden(), padrao);
    if (!padrao) QCOMPARE(area->ImagemLogotipo->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestePrincipal::concluiLogin()
{
    entra(2, QStringLiteral("ANA"), {{QStringLiteral("PUS_EMPRESAS_V"), QStringLiteral("F")}});
    dm->NomeEmpresaLogada = QStringLiteral("LOJA");
    // The clock timer is stopped first so the check below shows concluiLogin restarts it.
    fp->TimerHora->stop();
    fp->concluiLogin();
    // Tag 1 marks a completed login, the value the sair rows use for a logged-in session.
    QCOMPARE(fp->Tag, 1);
    QVERIFY(fp->TimerHora->isActive());
    // Panel 3 shows the fixed clock's date and time, followed by trailing spaces.
    QCOMPARE(fp->PainelStatus[3]->text(), QStringLiteral("15/03/2026   10:00:00    "));
    QCOMPARE(quadro()->PesqEditDataEntre2->textoVisivel(), QStringLiteral("31/12/2090"));
    // With PUS_EMPRESAS_V set to "F", the new-company button is hidden after the login completes.
    QVERIFY(!visivel(QStringLiteral("ButNovaEmpresa")));
    QCOMPARE(fp->PainelStatus[1]->text(), QStringLiteral("Usuário: ANA"));
    QVERIFY(fp->PainelLogotipo->mostraPadrao());
}

void TestePrincipal::perguntaBackup_data()
{
    QTest::addColumn<int>("dias"); // -1: never
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("permitido");
    QTest::addColumn<int>("resposta"); // to the question; 0: no question expected
    QTest::addColumn<bool>("inicia");
    // The rows bound the thresholds. Never or 16 days starts the backup with no question. 15 and 6
    // days ask. 5 days does nothing. A terminal ("N") or a user without permission never gets a
    // backup here.
    QTest::newRow("nunca") << -1 << "S" << true << 0 << true;
    QTest::newRow("16 dias") << 16 << "S" << true << 0 << true;
    QTest::newRow("15 dias, SIM") << 15 << "S" << true << int(BotaoSim) << true;
    QTest::newRow("6 dias, NÃO") << 6 << "S" << true << int(BotaoNao) << false;
    QTest::newRow("5 dias") << 5 << "S" << true << 0 << false;
    QTest::newRow("terminal, nunca") << -1 << "N" << true << 0 << false;
    QTest::newRow("terminal, 10 dias") << 10 << "N" << true << 0 << false;
    QTest::newRow("sem permissão") << -1 << "S" << false << 0 << false;
}

void TestePrincipal::perguntaBackup()
{
    QFETCH(int, dias);
    QFETCH(QString, server);
    QFETCH(bool, permitido);
    QFETCH(int, resposta);
    QFETCH(bool, inicia);
    // The flag is written "T" or "F" and applied through LiberaPermissoes before PerguntaBackup
    // reads it.
    entra(2, QStringLiteral("ANA"), {{QStringLiteral("PUS_BACKUP"), permitido ? "T" : "F"}});
    fp->LiberaPermissoes();
    dm->Server = server;
    ultimoBackup(dias < 0 ? QDate() : Hoje.addDays(-dias));
    // The days value fills %1. For example, 15 gives "Você não efetua BACKUP há 15 dia(s)."
    // followed by the question.
    const QString pergunta = QStringLiteral("Você não efetua BACKUP há %1 dia(s).\n       Deseja efetuar agora ?       ").arg(dias);
    // The answer is only scripted for rows that expect a question; a zero resposta means none is
    // asked.
    if (resposta) msg->espera(pergunta, resposta);
    if (inicia) msg->espera(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
    fp->PerguntaBackup();
    if (resposta) {
        QCOMPARE(msg->avisos.size(), 1);
        // The question is raised with code 8.
        QCOMPARE(msg->avisos.first().codigo, 8);
        QCOMPARE(msg->avisos.first().texto, pergunta);
    }
    QCOMPARE(BackupFalso::pedidos, inicia ? QStringList{QStringLiteral("backup")} : QStringList());
}

void TestePrincipal::backupConcluidoMostraLogin()
{
    BackupFalso::conclui = true;
    msg->espera(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
    // Clicking the backup label takes the same path as the reminder: a warning first, then the
    // backup page.
    QTest::mouseClick(quadro()->LabelBackup, Qt::LeftButton);
    QCOMPARE(BackupFalso::pedidos, QStringList{QStringLiteral("backup")});
    // A completed backup brings the login window back once, and both timers stop until the new
    // login is concluded.
    QCOMPARE(LoginFalso::vezes, 1);
    QVERIFY(!fp->TimerHora->isActive());
    QVERIFY(!fp->TimerLembretes->isActive());
}

void TestePrincipal::restaurar_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("embarcada");
    QTest::addColumn<bool>("telaAberta");
    QTest::addColumn<bool>("conclui");
    QTest::addColumn<QStringList>("avisos");
    const QString atencao = QStringLiteral("ATENÇÃO! Se você tiver o programa aberto\rem outro computador, feche-o agora!");
    // A terminal without the embedded version is refused. With the embedded version, "N" still
    // reaches the window, as the "não concluída" row shows.
    QTest::newRow("terminal em rede") << "N" << false << false << false
                                      << QStringList{"Este não é o Servidor! Não é possível restaurar!"};
    QTest::newRow("tela aberta") << "S" << true << true << false << QStringList{"FECHE as telas abertas primeiro!"};
    // An unfinished restore only shows the warning and requests the page. A finished one adds the
    // closing notice.
    QTest::newRow("não concluída") << "N" << true << false << false << QStringList{atencao};
    QTest::newRow("concluída")
        << "S" << true << false << true
        << QStringList{atencao, "Programa será fechado agora\re abrirá novamente em seguida!\r\rClique OK e aguarde!"};
}

void TestePrincipal::restaurar()
{
    QFETCH(QString, server);
    QFETCH(bool, embarcada);
    QFETCH(bool, telaAberta);
    QFETCH(bool, conclui);
    QFETCH(QStringList, avisos);
    dm->Server = server;
    dm->VersaoEmbarcada = embarcada;
    // The restore runs as a logged-in session.
    fp->Tag = 1;
    BackupFalso::conclui = conclui;
    AbridorJanelas::registra(TipoJanela::Empresas, [](QWidget *pai) { return new JanelaFalsa(pai); });
    fp->atualizaDisponiveis();
    // Opening the Empresas window creates the open-window case that the "tela aberta" row refuses.
    if (telaAberta) fp->MainMenu1->CadastrodeEmpresas1->trigger();
    for (const QString &a : avisos) msg->espera(a);
    fp->RestaurarBD();
    QStringList vistos;
    for (const auto &a : msg->avisos) {
        // Every notice raised during the restore uses code 91, and the texts must match the row's
        // list in order.
        QCOMPARE(a.codigo, 91);
        vistos << a.texto;
    }
    QCOMPARE(vistos, avisos);
    // The restore page is requested only in rows whose first notice is the ATENÇÃO warning, that
    // is, those that passed the server and open-window checks.
    const bool chegouJanela = avisos.first().startsWith(QStringLiteral("ATENÇÃO"));
    QCOMPARE(BackupFalso::pedidos, chegouJanela ? QStringList{QStringLiteral("restauracao")} : QStringList());
    // A finished restore ends the program, starts the silent update, writes "S" under
    // ModoAtualizSilencioso, and launches one program.
    QCOMPARE(Aplicacao::programaEncerrado(), conclui);
    QCOMPARE(fp->atualizacaoSilenciosaIniciada(), conclui);
    QCOMPARE(Registro::leTexto(QStringLiteral("ModoAtualizSilencioso")), conclui ? QStringLiteral("S") : QString());
    QCOMPARE(plat->chamadasDe(QStringLiteral("iniciaPrograma")).size(), conclui ? 1 : 0);
    if (conclui) {
        // The launch recorded by the platform names a file in the program path.
        QVERIFY(plat->chamou(dm->PathPrograma + QStringLiteral("Instalora")));
        QVERIFY(!fp->TimerLembretes->isActive());
        // No exit dialog is shown: the only registered messages are the expected notices.
        QCOMPARE(msg->registradas.size(), avisos.size()); // no exit dialog
    }
}

// Either note window open refuses the restore: the swap of the file would take its pending
// edit and its open lists with it.
void TestePrincipal::restaurarComNotasAbertas_data()
{
    QTest::addColumn<TipoJanela>("tipo");
    QTest::newRow("notas") << TipoJanela::NotaPromissoria;
    QTest::newRow("notas simplificadas") << TipoJanela::NotaPromissoriaLite;
}

void TestePrincipal::restaurarComNotasAbertas()
{
    QFETCH(TipoJanela, tipo);
    dm->Server = QStringLiteral("S");
    AbridorJanelas::registra(tipo, [](QWidget *pai) { return new JanelaFalsa(pai); });
    // abre must succeed so a note window is really open when the restore is asked for.
    QVERIFY(fp->abre(tipo));
    msg->espera(QStringLiteral("FECHE as telas abertas primeiro!"));
    fp->RestaurarBD();
    // The refusal comes before any page request, and the program keeps running.
    QCOMPARE(BackupFalso::pedidos, QStringList());
    QVERIFY(!Aplicacao::programaEncerrado());
}

// The database file deleted while the program runs, noticed by the clock's next tick or when
// the program is being closed: the data still open are written back to the file's place
// (what was saved before the deletion, nothing after it), the user is told, and only then the
// program ends, without the exit dialog.
void TestePrincipal::arquivoDoBancoApagado_data()
{
    QTest::addColumn<bool>("aoFechar");
    QTest::newRow("relógio") << false;
    QTest::newRow("ao fechar") << true;
}

void TestePrincipal::arquivoDoBancoApagado()
{
    QFETCH(bool, aoFechar);
    // Installment 1 is saved before the deletion. Installment 2 is attempted after it, and ErroBD
    // is expected when that insert fails.
    parcela(1, Hoje, QStringLiteral("10"));
    fp->Tag = 1;
    fp->show();
    QVERIFY(QFile::remove(inst->banco()));
    QVERIFY_THROWS_EXCEPTION(ErroBD, parcela(2, Hoje, QStringLiteral("20")));
    // The messages show the path with native separators, so the expected text is built the same
    // way.
    const QString arquivo = QDir::toNativeSeparators(inst->banco());
    msg->espera(QStringLiteral("O arquivo do banco de dados não existe mais:\r") + arquivo
                + QStringLiteral("\rEle foi apagado ou movido com o programa aberto.\r"
                                 "Os dados abertos neste programa serão gravados de volta nesse local agora."));
    msg->espera(QStringLiteral("Os dados foram gravados de volta em:\r") + arquivo
                + QStringLiteral("\rO programa será fechado agora. Abra-o novamente em seguida!"));
    // Closing must succeed, or the timer's timeout is emitted directly so the check runs at once
    // instead of waiting for the next tick.
    if (aoFechar) QVERIFY(fp->close());
    else fp->TimerHora->timeout({});
    QVERIFY(Aplicacao::programaEncerrado());
    // A separate connection opens the file written back. LIST joins the stored codes, so "1" alone
    // shows that the row saved before the deletion returned and the failed insert did not.
    BancoDados b;
    b.nome = inst->banco();
    b.conecta();
    Transacao tr(b);
    Query q(b, tr);
    q.sql.defineTexto(QStringLiteral("SELECT LIST(NP_CODIGO) FROM NOTAPROMISSORIA"));
    q.open();
    QCOMPARE(q.valor(0, 0).toString(), QStringLiteral("1"));
}

// The data cannot be written back (here the name the copy is written under is taken by a
// folder): the program says so and stays open; leaving asks first, and NÃO keeps it open.
void TestePrincipal::arquivoDoBancoApagadoSemGravarDeVolta()
{
    fp->Tag = 1;
    fp->show();
    QVERIFY(QFile::remove(inst->banco()));
    // A folder under the copy's name blocks the write-back, so both messages come and the program
    // stays open.
    QVERIFY(QDir().mkdir(inst->banco() + QStringLiteral(".copiando")));
    msg->espera(QStringLiteral("O arquivo do banco de dados não existe mais:"));
    msg->espera(QStringLiteral("NÃO foi possível gravar os dados de volta!"));
    fp->TimerHora->timeout({});
    QVERIFY(!Aplicacao::programaEncerrado());
    // No messages are queued for this second tick, because the clock reports the missing file only
    // once.
    fp->TimerHora->timeout({}); // the clock does not ask again
    msg->espera(QStringLiteral("O arquivo do banco de dados não existe mais:"));
    msg->espera(QStringLiteral("NÃO foi possível gravar os dados de volta!"));
    // Closing repeats both messages and then asks for confirmation. NÃO keeps the program running
    // and visible.
    msg->espera(QStringLiteral("Fechar o programa mesmo assim?\rOs dados abertos nele serão perdidos."), BotaoNao);
    QVERIFY(!fp->close());
    QVERIFY(!Aplicacao::programaEncerrado());
    QVERIFY(fp->isVisible());
}

void TestePrincipal::sair_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("encerra");
    QTest::addColumn<QStringList>("backup");
    // resposta -1 means no exit dialog is expected. Without a login (tag 0), the program closes
    // without asking.
    QTest::newRow("sem login, sem perguntar") << 0 << -1 << "S" << "" << true << QStringList();
    QTest::newRow("2 sair") << 1 << 2 << "S" << "" << true << QStringList();
    // Answers 0 and 2 end the program. Answers 4 and 3 keep it open, and 3 also shows the login.
    // Answer 1 shows a message on a terminal, or starts the backup page in closing mode on the
    // server, before ending.
    QTest::newRow("0 sem resposta") << 1 << 0 << "S" << "" << true << QStringList();
    QTest::newRow("4 retornar") << 1 << 4 << "S" << "" << false << QStringList();
    QTest::newRow("3 trocar usuário") << 1 << 3 << "S" << "" << false << QStringList();
    QTest::newRow("1 no terminal") << 1 << 1 << "N" << "Você precisa efetuar o Backup no Servidor!" << true
                                   << QStringList();
    QTest::newRow("1 no servidor") << 1 << 1 << "S" << "Feche todas as telas para efetuar o Backup!" << true
                                   << QStringList{"backup fechamento"};
}

void TestePrincipal::sair()
{
    QFETCH(int, tag);
    QFETCH(int, resposta);
    QFETCH(QString, server);
    QFETCH(QString, mensagem);
    QFETCH(bool, encerra);
    QFETCH(QStringList, backup);
    dm->Server = server;
    fp->Tag = tag;
    fp->show();
    // A window open as the program ends goes through its own closing.
    AbridorJanelas::registra(TipoJanela::Empresas, [](QWidget *pai) { return new JanelaFalsa(pai); });
    fp->atualizaDisponiveis();
    fp->MainMenu1->CadastrodeEmpresas1->trigger();
    // QPointer reads as null once the window is destroyed, so the visibility check after closing
    // holds whether the window was hidden or deleted.
    const QPointer<QWidget> janela = fp->janelaAberta(TipoJanela::Empresas);
    QVERIFY(janela && janela->isVisible());
    if (resposta >= 0) msg->esperaSair(resposta);
    if (!mensagem.isEmpty()) msg->espera(mensagem);
    QCOMPARE(fp->close(), encerra);
    QCOMPARE(Aplicacao::programaEncerrado(), encerra);
    QCOMPARE(fp->isVisible(), !encerra);
    QCOMPARE(janela && janela->isVisible(), !encerra);
    QCOMPARE(BackupFalso::pedidos, backup);
    // When a message is expected, it is the last one registered, titled "Informação!".
    if (!mensagem.isEmpty()) QCOMPARE(msg->registradas.last().titulo, QStringLiteral("Informação!"));
    QCOMPARE(LoginFalso::vezes, resposta == 3 ? 1 : 0);
    if (resposta == 3) {
        // Changing user stops both timers while the login window is up.
        QVERIFY(!fp->TimerHora->isActive());
        QVERIFY(!fp->TimerLembretes->isActive());
    }
}

// Without a backup window "Backup e Sair" does not end the program as if it had made one.
void TestePrincipal::backupESairSemJanela()
{
    // With no backup opener, the closing backup cannot start. The program says so and refuses to
    // close instead of ending as if the backup had been made.
    AbridorJanelas::remove(TipoJanela::Backup);
    dm->Server = QStringLiteral("S");
    fp->Tag = 1;
    fp->show();
    msg->esperaSair(1);
    msg->espera(QStringLiteral("Feche todas as telas para efetuar o Backup!"));
    msg->espera(QStringLiteral("Não foi possível abrir a tela de Backup."));
    QVERIFY(!fp->close());
    QVERIFY(!Aplicacao::programaEncerrado());
    QVERIFY(fp->isVisible());
}

void TestePrincipal::janelasPorTipo()
{
    // Before any opener is registered, the menu items and the new-note button are disabled.
    // atualizaDisponiveis enables them once an opener exists.
    QVERIFY(!fp->MainMenu1->Cidades1->isEnabled());
    QVERIFY(!fp->ButNovaNP->isEnabled());
    AbridorJanelas::registra(TipoJanela::NotaPromissoria, [](QWidget *pai) { return new JanelaFalsa(pai); });
    fp->atualizaDisponiveis();
    QVERIFY(fp->ButNovaNP->isEnabled());
    QVERIFY(fp->MainMenu1->NotaPromissria1->isEnabled());

    QTest::mouseClick(fp->ButMenuPromissoria, Qt::LeftButton);
    QPointer<QWidget> janela = fp->janelaAberta(TipoJanela::NotaPromissoria);
    QVERIFY(janela);
    QVERIFY(janela->isWindow());
    // The opened window is a top-level window whose parent is the main window.
    QCOMPARE(janela->parentWidget(), fp.get());
    fp->MainMenu1->NotaPromissria1->trigger(); // already open: nothing
    QCOMPARE(JanelaFalsa::criadas, 1);

    // The new-record button reaches the open window too.
    QTest::mouseClick(fp->ButNovaNP, Qt::LeftButton);
    QCOMPARE(JanelaFalsa::chamadas, QStringList{QStringLiteral("novo")});

    janela->close();
    // QTRY_VERIFY waits for the closed window to be destroyed. After that, janelaAberta no longer
    // returns it.
    QTRY_VERIFY(!janela);
    QVERIFY(!fp->janelaAberta(TipoJanela::NotaPromissoria));
    // With no window open, the new-record button opens a fresh one and sends it "novo", giving two
    // calls in all.
    QTest::mouseClick(fp->ButNovaNP, Qt::LeftButton);
    QVERIFY(fp->janelaAberta(TipoJanela::NotaPromissoria));
    QCOMPARE(JanelaFalsa::chamadas.size(), 2);

    // The simplified notes: the Cadastros item right after the note item.
    const QList<QAction *> itens = fp->MainMenu1->Cadastros1->actions();
    // ItemNotaLite sits right after NotaPromissria1 in the Cadastros menu. It stays disabled until
    // its own opener is registered.
    QCOMPARE(itens.indexOf(fp->MainMenu1->ItemNotaLite), itens.indexOf(fp->MainMenu1->NotaPromissria1) + 1);
    QVERIFY(!fp->MainMenu1->ItemNotaLite->isEnabled());
    AbridorJanelas::registra(TipoJanela::NotaPromissoriaLite, [](QWidget *pai) { return new JanelaFalsa(pai); });
    fp->atualizaDisponiveis();
    fp->MainMenu1->ItemNotaLite->trigger();
    QVERIFY(fp->janelaAberta(TipoJanela::NotaPromissoriaLite));
}

void TestePrincipal::lembretes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("chamada");
    // With Hoje at 15/03/2026, the ranges are today, 16–22/03 for the next seven days, and
    // 01/01/2000 to yesterday 14/03 for overdue. The month name is MARÇO.
    QTest::newRow("hoje") << "LembretePromissoriasHoje3" << "vencimento 15/03/2026 15/03/2026";
    QTest::newRow("próximos 7 dias") << "LembretePromissoriasSemana" << "vencimento 16/03/2026 22/03/2026";
    QTest::newRow("atrasadas desde 2000") << "LembretePromissoriasVencidas2" << "vencimento 01/01/2000 14/03/2026";
    QTest::newRow("emitidas") << "LembretePromissoriasEmitidas" << "abertura";
    QTest::newRow("aniversários do mês") << "LembreteAniverMes" << "aniversario MARÇO";
}

void TestePrincipal::lembretes()
{
    QFETCH(QString, label);
    QFETCH(QString, chamada);
    // Both types are registered, so each row's label finds a window, whichever type it opens.
    for (TipoJanela t : {TipoJanela::NotaPromissoria, TipoJanela::CadastrosGerais})
        AbridorJanelas::registra(t, [](QWidget *pai) { return new JanelaFalsa(pai); });
    auto *l = elemento<LabelClicavel>(label);
    QTest::mouseClick(l, Qt::LeftButton);
    QCOMPARE(JanelaFalsa::chamadas, QStringList{chamada});
    // A second click while the window is open adds no request.
    QTest::mouseClick(l, Qt::LeftButton); // window open: the click does nothing
    QCOMPARE(JanelaFalsa::chamadas.size(), 1);
}

void TestePrincipal::cliqueNoLogotipo_data()
{
    QTest::addColumn<bool>("master");
    QTest::addColumn<QString>("editaEmpresas");
    QTest::addColumn<QStringList>("chamadas");
    // With edit permission, the click asks to change the logged company, code 4. View-only users
    // and MASTER get no request.
    QTest::newRow("pode alterar") << false << "T" << QStringList{"altera 4"};
    QTest::newRow("só visualiza") << false << "F" << QStringList();
    QTest::newRow("MASTER") << true << "T" << QStringList();
}

void TestePrincipal::cliqueNoLogotipo()
{
    QFETCH(bool, master);
    QFETCH(QString, editaEmpresas);
    QFETCH(QStringList, chamadas);
    AbridorJanelas::registra(TipoJanela::Empresas, [](QWidget *pai) { return new JanelaFalsa(pai); });
    // The permission row is inserted before switching to MASTER, so the MASTER row's empty result
    // does not come from a missing record.
    entra(2, QStringLiteral("ANA"), {{QStringLiteral("PUS_EMPRESAS_E"), editaEmpresas}});
    if (master) entraMaster();
    fp->LiberaPermissoes();
    dm->CodEmpresaLogada = 4;
    QTest::mouseClick(fp->PainelLogotipo->ImagemPadrao, Qt::LeftButton);
    QCOMPARE(JanelaFalsa::chamadas, chamadas);
}

// The smallest screen the system is laid out for holds the whole main window, status bar
// included (its four panels once summed wider than 1366 pixels).
void TestePrincipal::cabeNaTelaMenor()
{
    // At 1366 pixels wide, both the size hint and the actual width must fit, and the last status
    // panel must end inside the status bar.
    fp->resize(1366, 700);
    fp->show();
    QVERIFY(fp->minimumSizeHint().width() <= 1366);
    QVERIFY(fp->width() <= 1366);
    QVERIFY(fp->PainelStatus[3]->geometry().right() <= fp->StatusBar1->width());
}

void TestePrincipal::ajuda()
{
    // The help item shows this message first, titled "Suporte!" with the information icon. Then it
    // opens exactly one address.
    msg->espera(QStringLiteral("Você será direcionado para a página \"Suporte\". Se não estiver conectado agora, "
                               "envie seu questionamento para suporte@brelo.com.br"));
    fp->MainMenu1->ItemAjudaOnline->trigger();
    QCOMPARE(msg->registradas.last().titulo, QStringLiteral("Suporte!"));
    QCOMPARE(msg->registradas.last().icone, Icone::Informacao);
    QCOMPARE(plat->chamadasDe(QStringLiteral("abreEndereco")),
             QStringList{QStringLiteral("abreEndereco https://www.brelo.com.br/suporte/")});
}

PN_TESTE_JANELAS(TestePrincipal)
