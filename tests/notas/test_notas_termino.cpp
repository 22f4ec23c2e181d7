// A note under review when the program ends: killed (a crash), or asked to end by the system
// (a logout, a shutdown). The station is a program of its own (estacao_notas), ended by a real signal.

#include "Dados.h"
#include "InstalacaoTeste.h"
#include "MensagensRoteiro.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfNotaPromissoria.h"
#include "TfNotaPromissoriaLite.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <memory>

// Every test starts from a fresh installation with one city, one company and one person, and a
// clock fixed at 10/01/2027. cleanup releases all of these in reverse order.
class TstTerminoNotas : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    // Connection as master, replaced around each run of the station.
    std::unique_ptr<Dados> dm;
    // Scripted answers to the dialogs the windows show, checked by verificaMensagens.
    std::unique_ptr<MensagensRoteiro> msg;
    // Fixes today's date, which gives the emission date and due dates seen in the review question.
    std::unique_ptr<RelogioFixo> relogio;

    void executa(const QString &sql) { dm->DataBase.executa(sql); }

    // Installment number, value and balance of every row of the window's table, in order.
    QStringList parcelas(bool lite)
    {
        // A new transaction and query on each call read the table as it stands at that moment.
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(lite ? QStringLiteral("select NPL_PARCELA, NPL_VALOR, NPL_SALDO_DEVEDOR from NOTAPROMISSORIALITE "
                                                "order by NPL_PARCELA")
                               : QStringLiteral("select NP_PARCELA, NP_VALOR, NP_SALDO_DEVEDOR from NOTAPROMISSORIA order by NP_PARCELA"));
        q.open();
        QStringList r;
        // Each row becomes "parcela valor saldo", for example "2 R$ 150,00 R$ 150,00".
        for (int i = 0; i < q.recordCount(); ++i)
            r.append(QStringLiteral("%1 %2 %3")
                         .arg(q.valor(i, 0).toInt())
                         .arg(q.valor(i, 1).value<Moeda>().formatado(), q.valor(i, 2).value<Moeda>().formatado()));
        return r;
    }

    // The station with its note in `cenario` ("revisao", "voltar"), ended by `sinal`. This
    // process lets the embedded database go meanwhile.
    void rodaEstacao(bool lite, const QString &cenario, int sinal)
    {
        dm.reset();
        QProcess estacao;
        estacao.setWorkingDirectory(inst->pasta());
        estacao.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The first argument picks the window ("lite" or "nota") and the second picks the
        // scenario.
        estacao.start(QStringLiteral(PN_ESTACAO_NOTAS), {lite ? QStringLiteral("lite") : QStringLiteral("nota"), cenario});
        QVERIFY(estacao.waitForStarted());
        QByteArray saida;
        // Collects the station's output until "PRONTO" appears or the station has exited, for up
        // to 30 s. The check that follows tells the two cases apart and reports the exit code.
        QTRY_VERIFY_WITH_TIMEOUT((saida += estacao.readAllStandardOutput()).contains("PRONTO") ||
                                     estacao.state() == QProcess::NotRunning,
                                 30000);
        QVERIFY2(saida.contains("PRONTO"), qPrintable(QStringLiteral("the station ended with %1").arg(estacao.exitCode())));
        ::kill(pid_t(estacao.processId()), sinal);
        const bool terminou = estacao.waitForFinished(10000);
        // A station still running after 10 s is killed so that it does not outlive the test.
        if (!terminou) estacao.kill();
        QVERIFY2(terminou, "the station did not end within 10 s");
        // Only SIGTERM is expected to end in a normal exit with code 0. A process killed by
        // SIGKILL has no normal exit.
        if (sinal == SIGTERM) {
            QCOMPARE(estacao.exitStatus(), QProcess::NormalExit);
            QCOMPARE(estacao.exitCode(), 0);
        }
        // Reconnects and restores logged company 1, as init does.
        dm = inst->conectaComoMaster();
        dm->CodEmpresaLogada = 1;
    }

    // Opens the full or the simplified window and waits until it is active. QVERIFY sits in a
    // lambda because it returns from a void function, and abre returns a value.
    std::unique_ptr<QWidget> abre(bool lite)
    {
        std::unique_ptr<QWidget> j;
        if (lite) j = std::make_unique<TfNotaPromissoriaLite>();
        else j = std::make_unique<TfNotaPromissoria>();
        j->show();
        j->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
        // Lets whatever the window posts on showing, such as the pending-note question, run before
        // the caller checks the messages.
        QCoreApplication::processEvents();
        return j;
    }

    void verificaMensagens()
    {
        QString porque;
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        dm = inst->conectaComoMaster();
        msg = std::make_unique<MensagensRoteiro>();
        relogio = std::make_unique<RelogioFixo>(QDate(2027, 1, 10));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, 'SAO PAULO', 'SP', 'T')"));
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA, EM_COD_CIDADE) VALUES (1, 'LOJA CENTRAL', 'J', 1)"));
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_EXIBIR, CG_LIMITE_TOTAL) "
                               "VALUES (21, 'MARIA DA SILVA', 'C', 'F', 'T', 0)"));
        // New people get codes above 100, clear of the fixtures.
        executa(QStringLiteral("SET GENERATOR COD_CADASTROS TO 100"));
        dm->CodEmpresaLogada = 1;
    }

    void cleanup()
    {
        relogio.reset();
        msg.reset();
        dm.reset();
        inst.reset();
    }

    void mortaNaRevisao_data()
    {
        QTest::addColumn<bool>("lite");
        QTest::addColumn<bool>("exclui");
        QTest::newRow("nota, exclui") << false << true;
        QTest::newRow("nota, mantém") << false << false;
        QTest::newRow("simplificada, exclui") << true << true;
        QTest::newRow("simplificada, mantém") << true << false;
    }
    // After a SIGKILL in the review, the three installments stay in the table with installment 2
    // changed to 150, giving 100 + 150 + 100 = 350. The next opening shows them in a question: Yes
    // deletes all three rows and No keeps them.
    void mortaNaRevisao()
    {
        // Killed after installment 2 was changed in the review.
        QFETCH(bool, lite);
        QFETCH(bool, exclui);
        rodaEstacao(lite, QStringLiteral("revisao"), SIGKILL);
        // A failed check inside rodaEstacao only leaves that function, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(parcelas(lite), (QStringList{"1 R$ 100,00 R$ 100,00", "2 R$ 150,00 R$ 150,00", "3 R$ 100,00 R$ 100,00"}));

        // The next opening shows that note and asks.
        msg->espera(QStringLiteral("Deseja EXCLUIR estas parcelas?"), exclui ? BotaoSim : BotaoNao);
        auto j = abre(lite);
        verificaMensagens();
        // The question is the last message recorded.
        const QString pergunta = msg->registradas.last().texto;
        for (const char *trecho : {"Emitente: MARIA DA SILVA", "Emissão: 10/01/2027", "Parcela 1 / 3 - vencimento 31/01/2027 - R$ 100,00",
                                   "Parcela 2 / 3 - vencimento 28/02/2027 - R$ 150,00", "Total: R$ 350,00"})
            QVERIFY2(pergunta.contains(QString::fromUtf8(trecho)), qPrintable(pergunta));
        QCOMPARE(parcelas(lite).size(), exclui ? 0 : 3);

        // Asked once: the next opening goes straight to the list.
        j->close();
        j = abre(lite);
        verificaMensagens();
        QCOMPARE(parcelas(lite).size(), exclui ? 0 : 3);
    }

    // Note 900, seq 5, is linked through the "NotaPendente" registry entry to the pid of a live
    // sleep process that stands for the other program.
    void notaDeProgramaAindaAberto()
    {
        // A note under review in a program still running on this station is its own: nobody
        // else is asked about it. Once that program is gone, the note is offered.
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_VALOR, "
                               "NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_STATUS, NP_COD_EMITENTE, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                               "VALUES (900, 5, 1, 1, 80, 80, 0, 'N', 21, '2027-01-10', '2027-02-10')"));
        QProcess outro;
        outro.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(outro.waitForStarted());
        Registro::escreveTexto(QStringLiteral("NotaPendente"),
                               QStringLiteral("[{\"pid\":%1,\"seq\":5,\"emitente\":21,\"emissao\":\"2027-01-10\",\"codigos\":[900]}]")
                                   .arg(outro.processId()));
        auto j = abre(false);
        verificaMensagens();
        // The window is closed before that program is killed, so the next opening is a fresh one.
        j.reset();
        outro.kill();
        outro.waitForFinished();
        // With that pid gone, the next opening asks about the note. Answering No keeps its single
        // row.
        msg->espera(QStringLiteral("Parcela 1 / 1 - vencimento 10/02/2027 - R$ 80,00"), BotaoNao);
        j = abre(false);
        verificaMensagens();
        QCOMPARE(parcelas(false), QStringList{QStringLiteral("1 R$ 80,00 R$ 80,00")});
    }

    void terminoPeloSistema_data()
    {
        QTest::addColumn<bool>("lite");
        QTest::addColumn<QString>("cenario");
        QTest::newRow("nota, após Voltar") << false << QStringLiteral("voltar");
        QTest::newRow("nota, na revisão") << false << QStringLiteral("revisao");
        QTest::newRow("simplificada, após Voltar") << true << QStringLiteral("voltar");
        QTest::newRow("simplificada, na revisão") << true << QStringLiteral("revisao");
    }
    // After SIGTERM, in both scenarios and both windows, no row is left in the table and the
    // pending-note registry key is gone.
    void terminoPeloSistema()
    {
        // The end the system asks for closes the window as the user would: the pending note goes.
        QFETCH(bool, lite);
        QFETCH(QString, cenario);
        rodaEstacao(lite, cenario, SIGTERM);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(parcelas(lite), QStringList());
        QVERIFY(!Registro::existe(lite ? QStringLiteral("NotaPendenteLite") : QStringLiteral("NotaPendente")));
        // With an empty message script, verificaMensagens proves that reopening asks nothing.
        auto j = abre(lite);
        verificaMensagens();
    }
};

PN_TESTE_JANELAS(TstTerminoNotas)
#include "test_notas_termino.moc"
