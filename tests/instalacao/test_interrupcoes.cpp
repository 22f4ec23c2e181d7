// A restore or a schema upgrade killed half-way (in a process of their own), and the next
// start: the setup, as the package's starter runs it before the program, and the program's
// login put the database that was in use back in its place and say so, never creating a new
// database where data exist; a database whose upgrade did not end gets its forced writes back
// and is upgraded again before anyone works on it.

#include "Aplicacao.h"
#include "BancoDados.h"
#include "BaseAnterior.h"
#include "Dados.h"
#include "Esquema.h"
#include "InstalacaoTeste.h"
#include "JanelaPrincipal.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "Query.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfInstalora.h"
#include "TfLogin.h"
#include "Transacao.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Interrompida = QStringLiteral("A restauração do backup foi interrompida antes de terminar.\r"
                                            "O banco de dados voltou a ser o que estava em uso antes dela.");
const QString ComContas = QStringLiteral("Informe o seu Nome de Usuário e Senha e clique em ENTRAR.");

// The main window as the login sees it: records the silent update it is asked for.
class PrincipalFalsa final : public JanelaPrincipal {
public:
    int atualizacoes = 0;
    void concluiLogin() override {}
    void AbreTabelasLembretes() override {}
    void AjudaSistema() override {}
    void FaleConosco() override {}
    void mostraComputador(const QString &, const QString &) override {}
    bool atualizacaoSilenciosaIniciada() const override { return atualizacoes > 0; }
    void RodaAtualizadorSilencioso() override { ++atualizacoes; }
    void RestaurarBD() override {}
    QWidget *janela() override { return nullptr; }
};

struct Processo {
    bool morto = false; // ended by a signal
    int codigo = -1;
    QString saida;
};

Processo executa(const QString &programa, const QStringList &argumentos, const QString &pasta)
{
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) p.kill();
    p.waitForFinished();
    return {p.exitStatus() == QProcess::CrashExit, p.exitCode(), QString::fromUtf8(p.readAll())};
}

QVariant um(const QString &arquivo, const QString &sql)
{
    BancoDados b;
    b.nome = arquivo;
    b.conecta();
    Transacao tr(b);
    Query q(b, tr);
    q.sql.defineTexto(sql);
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0).valor();
    q.close();
    tr.commit();
    return v;
}

const QString Notas = QStringLiteral("SELECT LIST(NP_CODIGO) FROM (SELECT NP_CODIGO FROM NOTAPROMISSORIA ORDER BY 1)");

} // namespace

class TstInterrupcoes : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<MensagensRoteiro> msg;
    std::unique_ptr<RelogioFixo> relogio;
    std::unique_ptr<PlataformaGravadora> plataforma;
    std::unique_ptr<Dados> dm;
    std::unique_ptr<PrincipalFalsa> principal;
    std::unique_ptr<TfLogin> login;

    void executaNoBanco(const QStringList &comandos)
    {
        BancoDados b;
        b.nome = inst->banco();
        b.conecta();
        for (const QString &c : comandos) b.executa(c);
    }
    QStringList arquivosDados() const { return QDir(inst->pasta() + QStringLiteral("/Dados")).entryList(QDir::Files); }
    // A new login window, as at the program's start.
    void abreLogin()
    {
        login = std::make_unique<TfLogin>();
        login->show();
        QCoreApplication::processEvents();
    }
    void fechaLogin()
    {
        login.reset();
        dm->FechaTabelas();
    }

private Q_SLOTS:
    void init()
    {
        Aplicacao::reinicia();
        inst = std::make_unique<InstalacaoTeste>();
        msg = std::make_unique<MensagensRoteiro>();
        relogio = std::make_unique<RelogioFixo>();
        plataforma = std::make_unique<PlataformaGravadora>();
        dm = std::make_unique<Dados>();
        principal = std::make_unique<PrincipalFalsa>();
        JanelaPrincipal::define(principal.get());
    }
    void cleanup()
    {
        login.reset();
        QString porque;
        const bool completo = msg->verificaFim(&porque);
        JanelaPrincipal::define(nullptr);
        principal.reset();
        dm.reset();
        plataforma.reset();
        relogio.reset();
        msg.reset();
        inst.reset();
        QVERIFY2(completo, qPrintable(porque));
    }

    // The restore killed at each step of the swap: after the earlier safety copy was deleted,
    // after the database was moved aside, after the restored copy took its place. The next
    // start, by the setup or by the program's login, puts the shop's database back (its account
    // and both notes, not the backup's single note nor a new empty database) and says so.
    void restauracaoInterrompida_data()
    {
        QTest::addColumn<int>("espera");
        QTest::addColumn<bool>("peloSetup");
        const struct { int espera; const char *nome; } etapas[] = {
            {2, "segurança anterior apagada"}, {3, "banco afastado"}, {4, "cópia no lugar"}};
        for (const auto &e : etapas) {
            QTest::addRow("%s, setup", e.nome) << e.espera << true;
            QTest::addRow("%s, programa", e.nome) << e.espera << false;
        }
    }
    void restauracaoInterrompida()
    {
        QFETCH(int, espera);
        QFETCH(bool, peloSetup);
        executaNoBanco({QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN) VALUES (1, 'T', 'ANA')"),
                        QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO) VALUES (1, 10, 0)")});
        QTemporaryDir pastaBackup;
        const QString backup = pastaBackup.filePath(QStringLiteral("BD.FDB"));
        QVERIFY(QFile::copy(inst->banco(), backup));
        executaNoBanco({QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO) VALUES (2, 10, 0)")});
        // The safety copy of an earlier restore.
        QVERIFY(QFile::copy(InstalacaoTeste::modelo(), inst->pasta() + QStringLiteral("/Dados/BDANTESREST.FDB")));

        const Processo p = executa(QStringLiteral(PN_AUXILIAR), {QStringLiteral("restaura"), backup, QString::number(espera)},
                                   inst->pasta());
        QVERIFY2(p.morto, qPrintable(p.saida));
        QCOMPARE(QFile::exists(inst->banco()), espera != 3);

        if (peloSetup) {
            const Processo s = executa(QStringLiteral(PN_SETUP), {QStringLiteral("--instalacao"), inst->pasta()}, inst->pasta());
            QCOMPARE(s.codigo, 0);
            QVERIFY2(s.saida.contains(QString(Interrompida).replace(u'\r', u'\n')), qPrintable(s.saida));
            QVERIFY2(!s.saida.contains(QStringLiteral("Banco de dados criado")), qPrintable(s.saida));
            QCOMPARE(arquivosDados(), (QStringList{QStringLiteral("BD.FDB"), QStringLiteral("BD.FDB.aviso")}));
        }
        msg->espera(Interrompida);
        abreLogin();
        QVERIFY(login->conectado());
        QCOMPARE(login->LabelLogin->text(), ComContas);
        fechaLogin();
        QCOMPARE(arquivosDados(), QStringList{QStringLiteral("BD.FDB")});
        QCOMPARE(um(inst->banco(), Notas).toString(), QStringLiteral("1,2"));
    }

    // An installation left without its database file but with the safety copy of a restore (a
    // restore interrupted before the swap left a mark of itself): the setup puts the safety copy
    // back and says so instead of creating an empty database.
    void bancoAusenteVoltaDaCopiaDeSeguranca()
    {
        executaNoBanco({QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO) VALUES (7, 10, 0)")});
        QVERIFY(QFile::rename(inst->banco(), inst->pasta() + QStringLiteral("/Dados/BDANTESREST.FDB")));
        const Processo s = executa(QStringLiteral(PN_SETUP), {QStringLiteral("--instalacao"), inst->pasta()}, inst->pasta());
        QCOMPARE(s.codigo, 0);
        QVERIFY2(s.saida.contains(QStringLiteral("A cópia de segurança feita pela última restauração (BDANTESREST.FDB, de ")),
                 qPrintable(s.saida));
        QVERIFY2(!s.saida.contains(QStringLiteral("Banco de dados criado")), qPrintable(s.saida));
        QCOMPARE(um(inst->banco(), Notas).toString(), QStringLiteral("7"));
        msg->espera(QStringLiteral("O arquivo do banco de dados não foi encontrado:"));
        abreLogin();
        QVERIFY(login->conectado());
    }

    // Instalora killed in the middle of the upgrade list of a database of an earlier release:
    // forced writes off, half the columns added, the settings row still of the old release. The
    // login turns forced writes on again and lets nobody work: on the server Instalora is asked
    // to run the upgrade again (it then ends, and the next start is an ordinary one); a terminal
    // is told to have it done on the server.
    void atualizacaoInterrompida_data()
    {
        QTest::addColumn<bool>("servidor");
        QTest::newRow("servidor") << true;
        QTest::newRow("terminal") << false;
    }
    void atualizacaoInterrompida()
    {
        QFETCH(bool, servidor);
        BaseAnterior::cria(inst->banco());
        const Processo p = executa(QStringLiteral(PN_AUXILIAR),
                                   {QStringLiteral("atualiza"), inst->banco(), QString::number(Esquema::Versao), QStringLiteral("40")},
                                   inst->pasta());
        QVERIFY2(p.morto, qPrintable(p.saida));
        const QString escritaForcada = QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
        const QString colunas = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME IN ('PUS_RESTORE', 'CF_OBS_PROMIS')");
        QCOMPARE(um(inst->banco(), escritaForcada).toInt(), 0);
        QCOMPARE(um(inst->banco(), colunas).toInt(), 1);
        QCOMPARE(um(inst->banco(), QStringLiteral("SELECT CF_VERSAO FROM CONFIGS")).toInt(), 20150101);

        Registro::escreveTexto(QStringLiteral("Server"), servidor ? QStringLiteral("S") : QStringLiteral("N"));
        msg->espera(servidor ? QStringLiteral("A atualização do banco de dados não terminou.\rEla será feita novamente agora")
                             : QStringLiteral("A atualização do banco de dados não terminou no servidor.\r"
                                              "Abra o programa no servidor para que ela seja concluída"));
        abreLogin();
        QVERIFY(Aplicacao::programaEncerrado());
        QVERIFY(!login->isVisible());
        QCOMPARE(principal->atualizacoes, servidor ? 1 : 0);
        fechaLogin();
        QCOMPARE(um(inst->banco(), escritaForcada).toInt(), 1);
        if (!servidor) return;

        // What Instalora does when started so.
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        {
            TfInstalora instalora;
            instalora.inicia();
        }
        QCOMPARE(um(inst->banco(), colunas).toInt(), 2);
        QCOMPARE(um(inst->banco(), QStringLiteral("SELECT CF_VERSAO FROM CONFIGS")).toInt(), Esquema::Versao);
        QCOMPARE(um(inst->banco(), escritaForcada).toInt(), 1);
        Aplicacao::reinicia();
        principal->atualizacoes = 0;
        abreLogin();
        QVERIFY(login->conectado());
        QVERIFY(login->isVisible());
        QVERIFY(!Aplicacao::programaEncerrado());
        QCOMPARE(principal->atualizacoes, 0);
    }
};

PN_TESTE_JANELAS(TstInterrupcoes)
#include "test_interrupcoes.moc"
