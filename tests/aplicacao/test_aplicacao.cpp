// The application as a whole: errors no window handles, and the end the operating system asks for.

#include "AplicacaoProntanota.h"
#include "BancoDados.h"
#include "Dados.h"
#include "ErroBD.h"
#include "InstalacaoTeste.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfCidades.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <stdexcept>

// init builds a new installation, clock, message script and platform for each test function and
// data row. cleanup destroys them in reverse order, so the installation goes last.
class TesteAplicacao : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<RelogioFixo> relogio;
    std::unique_ptr<MensagensRoteiro> msg;
    std::unique_ptr<PlataformaGravadora> plat;

    // QVERIFY2 inside a helper only returns from the helper, but the failure is still recorded,
    // with the reason verificaFim writes.
    void verificaMensagens()
    {
        QString porque;
        QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
    }

    // Whether process `pid` holds the database file open.
    bool bancoAberto(qint64 pid) const
    {
        // Each entry of /proc/<pid>/fd is a link to an open file, and the links are compared with
        // the canonical database path. System also lists links whose targets are not plain files,
        // such as sockets. An unreadable fd folder gives false.
        const QString banco = QFileInfo(inst->banco()).canonicalFilePath();
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == banco) return true;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        relogio = std::make_unique<RelogioFixo>();
        msg = std::make_unique<MensagensRoteiro>();
        plat = std::make_unique<PlataformaGravadora>();
    }
    void cleanup()
    {
        plat.reset();
        msg.reset();
        relogio.reset();
        inst.reset();
    }

    void erroSemTratamento_data()
    {
        QTest::addColumn<bool>("doBanco");
        QTest::addColumn<bool>("temporizador");
        // A database error and another exception, each raised through a click, plus a database
        // error raised from a zero-delay timer.
        QTest::newRow("do banco, num clique") << true << false;
        QTest::newRow("do banco, num temporizador") << true << true;
        QTest::newRow("outra exceção, num clique") << false << false;
    }
    void erroSemTratamento()
    {
        // An error that leaves an event reaches the user as its message; the next events go on.
        QFETCH(bool, doBanco);
        QFETCH(bool, temporizador);
        const auto falha = [doBanco] {
            // The ErroBD text is the message the script below expects word for word.
            if (doBanco) throw ErroBD(QStringLiteral("lock conflict on no wait transaction"));
            throw std::runtime_error("falha inesperada");
        };
        QPushButton botao;
        QObject::connect(&botao, &QPushButton::clicked, &botao, falha);
        botao.show();
        // The expected text is registered before the event that raises it.
        msg->espera(doBanco ? QStringLiteral("lock conflict on no wait transaction") : QStringLiteral("falha inesperada"));
        if (temporizador) {
            // botao is the timer's context object. qWait(20) runs the event loop long enough for
            // the timer to fire.
            QTimer::singleShot(0, &botao, falha);
            QTest::qWait(20);
        } else {
            QTest::mouseClick(&botao, Qt::LeftButton);
        }
        // Exactly one message, shown with the error icon and the application's title.
        QCOMPARE(msg->registradas.size(), 1);
        QCOMPARE(msg->registradas.first().icone, Icone::Erro);
        QCOMPARE(msg->registradas.first().titulo, Mensagens::tituloAplicacao());
        bool seguiu = false;
        // A second queued event that still runs shows the event loop survived the exception.
        // QTRY_VERIFY polls until it does.
        QTimer::singleShot(0, &botao, [&] { seguiu = true; });
        QTRY_VERIFY(seguiu);
        verificaMensagens();
    }

    void janelaSobreviveConexaoPerdida()
    {
        auto dm = inst->conectaComoMaster();
        // A city row gives the window something to list before its connection is cut.
        dm->DataBase.executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (90, 'LINS', 'SP', 'T')"));
        auto j = std::make_unique<TfCidades>();
        // With WA_DeleteOnClose off, a close cannot delete the window under the unique_ptr that
        // owns it.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j.get()));
        const QString contador = j->LabelRegistros->text();

        // The database ends this window's connection (as a server restart or an administrator would).
        {
            BancoDados outro;
            outro.parametros = BancoDados::parametrosPadrao();
            outro.nome = dm->DataBase.nome;
            outro.conecta();
            // Deleting from MON$ATTACHMENTS disconnects every attachment except this one,
            // including the data module's and the window's.
            outro.executa(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
            outro.desconecta();
        }

        // Each of the two actions, the search button and then F5, must raise exactly one error
        // message containing "connection".
        msg->espera(QStringLiteral("connection"));
        QTest::mouseClick(j->ButBuscar, Qt::LeftButton);
        QCOMPARE(msg->registradas.size(), 1);
        QCOMPARE(msg->registradas.first().icone, Icone::Erro);
        // The window is still there and still answers.
        QVERIFY(j->isVisible());
        // Normal mode shows the failed search left the window out of any editing state.
        QCOMPARE(j->modo(), int(JanelaCadastro::Normal));
        msg->espera(QStringLiteral("connection"));
        QTest::keyClick(j.get(), Qt::Key_F5);
        QCOMPARE(msg->registradas.size(), 2);
        QVERIFY(j->isVisible());
        QVERIFY(!contador.isEmpty());
        // The window goes before the data module whose connection it uses.
        j.reset();
        dm.reset();
        verificaMensagens();
    }

    // Qt's own dialogs and standard buttons speak Portuguese: the standard buttons, and the file
    // dialog the open and save choices use.
    void dialogosDoQtEmPortugues_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Cancelar");
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("Salvar");
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << QStringLiteral("Abrir");
        QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("Fechar");
    }
    void dialogosDoQtEmPortugues()
    {
        QFETCH(int, botao);
        QFETCH(QString, texto);
        QDialogButtonBox caixa{QDialogButtonBox::StandardButton(botao)};
        // The '&' that marks a button's shortcut letter is removed before comparing, for example
        // "&Cancelar".
        QCOMPARE(caixa.button(QDialogButtonBox::StandardButton(botao))->text().remove(QLatin1Char('&')), texto);

        QFileDialog arquivo(nullptr, QStringLiteral("Salvar Como"));
        // The non-native dialog builds Qt's own widgets, so its "fileNameLabel" child exists to be
        // read.
        arquivo.setOption(QFileDialog::DontUseNativeDialog);
        arquivo.setAcceptMode(QFileDialog::AcceptSave);
        const auto *nome = arquivo.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        QVERIFY(nome);
        QVERIFY2(!nome->text().contains(QStringLiteral("File name")), qPrintable(nome->text()));
    }

    void terminoPeloSistema_data()
    {
        QTest::addColumn<int>("sinal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminoPeloSistema()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's open files from /proc");
#else
        // The real program on this installation, started from another folder, with its login
        // window up and the embedded database attached.
        QFETCH(int, sinal);
        // The registry value is written before the program starts, so the program reads it at
        // start.
        Registro::escreveTexto(QStringLiteral("RecenteInstal"), QStringLiteral("N"));
        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(ambiente);
        // The installation root is a different folder from the test's own working folder.
        programa.setWorkingDirectory(inst->raiz());
        // The program's error output appears in the test's log.
        programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa.start(QStringLiteral(PN_PRONTANOTA), {});
        QVERIFY(programa.waitForStarted());
        // Having the database file open shows the program got as far as attaching. This is allowed
        // up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(bancoAberto(programa.processId()), 20000);
        QTest::qWait(200); // the login window has its settings loaded by now

        QElapsedTimer tempo;
        tempo.start();
        ::kill(pid_t(programa.processId()), sinal);
        const bool terminou = programa.waitForFinished(5000);
        // The process is killed before QVERIFY2 can return, so that no program is left running.
        if (!terminou) programa.kill();
        QVERIFY2(terminou, "the program did not end within 5 s");
        qInfo("ended %lld ms after the signal", tempo.elapsed());
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);

        // Detached: this process can open the database now.
        auto dm = inst->conectaDados();
        // A working connection from the test process after the end shows the program released the
        // database.
        QVERIFY(dm->DataBase.conectado());
#endif
    }
};

PN_TESTE_JANELAS(TesteAplicacao)
#include "test_aplicacao.moc"
