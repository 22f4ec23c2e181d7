// Loading the settings and connecting: missing settings, an unreachable database, the
// connection panel, the wait after an installation, a database of an older release.
#include "test_login.h"

#include "Aplicacao.h"
#include "Dados.h"
#include "Enderecos.h"
#include "MensagensRoteiro.h"
#include "PainelConexao.h"
#include "PainelDicaSenha.h"
#include "PlataformaGravadora.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "LabelClicavel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

void TesteLogin::semRegistro()
{
    // Removing the server name, IP and database path leaves the login nothing to connect to, so it
    // must show the connection panel with its title and raise no message box.
    for (const char *v : {"NomeServidor", "IPServidor", "PathBancoDados"}) Registro::apaga(QLatin1String(v));
    abreLogin();

    PainelConexao *painel = login->painelConexao;
    QVERIFY(painel->isVisible());
    QVERIFY(painel->LabelTituloConexao->isVisible());
    QVERIFY(!login->conectado());
    QVERIFY(!login->ButGravar->isEnabled());
    QVERIFY(msgs->registradas.isEmpty());

    // Nothing that needs the database acts.
    digita(login->EditUsuario, "ANA");
    // Enter twice, F6 and the optional label each need the database; the checks below prove none
    // of them opened the hint panel, completed the login or showed a message.
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    tecla(Qt::Key_F6);
    clica(login->LabelOpcional);
    QVERIFY(!login->painelDicaSenha->isVisible());
    QVERIFY(principal->chamadas.filter("concluiLogin").isEmpty());
    QVERIFY(msgs->registradas.isEmpty());
}

void TesteLogin::bancoInacessivelEModoLocal()
{
    // Server mode towards a port where no server listens.
    Registro::escreveBooleano("VersaoEmbarcada", false);
    // Port 1 with server mode makes the first connection fail, which is what puts the panel on
    // screen.
    Registro::escreveTexto("Porta", "1");
    msgs->espera("Não foi Possível Conectar ao Servidor da Base de Dados !");
    abreLogin();

    PainelConexao *painel = login->painelConexao;
    QVERIFY(!login->conectado());
    QVERIFY(painel->isVisible());
    QVERIFY(!login->ButGravar->isEnabled());
    QCOMPARE(painel->EditNomeServidor->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(painel->EditCaminhoBD->text(), Registro::leTexto("PathBancoDados"));
    QVERIFY(painel->ButModoLocal->isVisible());
    QVERIFY(!painel->ButModoRede->isVisible());
    // The panel's list starts with its heading and ends with the connection error text.
    QCOMPARE(painel->mensagens().first(), QStringLiteral("VERIFICAR: O Que NÃO Está Bem"));
    QVERIFY(painel->mensagens().last().startsWith(QStringLiteral("Erro ao conectar: ")));
    QCOMPARE(msgs->registradas.first().titulo, QStringLiteral("Informação!"));

    // A retry shows two messages in this order; chaining espera queues both before the click.
    msgs->espera("Não foi Possível Conectar").espera("A tentativa de conexão não deu certo. Tente novamente!");
    clica(painel->ButTentarNovamente);
    QVERIFY(!login->conectado());
    QVERIFY(painel->isVisible());

    // Started from another folder: the embedded database is still the program folder's.
    QVERIFY(QDir::setCurrent(inst->raiz()));
    msgs->espera("Modo Local (Embarcado) Ativado! Agora você não precisa do Firebird instalado.");
    clica(painel->ButModoLocal);
    QVERIFY(login->conectado());
    QVERIFY(!painel->isVisible());
    QVERIFY(login->ButGravar->isEnabled());
    QVERIFY(Registro::leBooleano("VersaoEmbarcada"));
    // The installation's database has no accounts yet, so the label gives the first-access
    // instructions.
    QCOMPARE(login->LabelLogin->text(),
             QStringLiteral("Este é seu primeiro acesso. Para começar, informe um Nome.\n A senha é opcional. Depois clique em ENTRAR."));

    // isVisibleTo(painel) is needed because the panel is now hidden, which would make isVisible
    // false for both buttons; this checks that the buttons were swapped for the next time the
    // panel opens.
    QVERIFY(painel->ButModoRede->isVisibleTo(painel));
    QVERIFY(!painel->ButModoLocal->isVisibleTo(painel));
}

// A damaged database file on the server computer: the login says what happened and how to get
// the data back, and its restore link works without a connection.
void TesteLogin::bancoDanificadoOfereceRestauracao()
{
    Registro::escreveTexto("Server", "S");
    QFile f(inst->banco());
    // Each line is 30 bytes, so 4000 repetitions give a 120000-byte file that exists but is not a
    // database.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("restos de um disco danificado\n").repeated(4000));
    f.close();
    msgs->espera("Não foi Possível Conectar ao Servidor da Base de Dados !");
    abreLogin();
    QVERIFY(!login->conectado());
    const QString erro = login->painelConexao->mensagens().last();
    QVERIFY2(erro.contains(QStringLiteral("está danificado")) && erro.contains(QStringLiteral("Restaure a última cópia de segurança")),
             qPrintable(erro));
    QVERIFY(login->LabelRestore->isVisible());
    // Answering No to the reinstallation question goes straight to the restore, which must run
    // with no connection.
    msgs->espera("Está reinstalando o programa?", BotaoNao);
    clica(login->LabelRestore);
    QVERIFY(!principal->chamadas.filter("RestaurarBD").isEmpty());
}

// "Reinstalando (ou restaurar backup)": the question comes first; a reinstallation gets its two
// notes and the maker's page, and the restore follows on either answer.
void TesteLogin::reinstalandoOuRestaurando_data()
{
    // Each row gives the answer to the first question, every message text expected in order, and
    // the pages expected to be opened.
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QStringList>("avisos");
    QTest::addColumn<QStringList>("paginas");
    const QString pergunta = QStringLiteral("Está reinstalando o programa?");
    QTest::newRow("reinstalando")
        << int(BotaoSim)
        << QStringList{pergunta, "COMO REINSTALAR\r\ruma página com passo a passo vai abrir agora",
                       "Assim que abrir a página da internet\r\rVOLTE AQUI nesta tela, OK?"}
        << QStringList{"abreEndereco " + Enderecos::Reinstalacao};
    // With No, only the question appears and no page is opened.
    QTest::newRow("só restaurar") << int(BotaoNao) << QStringList{pergunta} << QStringList{};
}

void TesteLogin::reinstalandoOuRestaurando()
{
    QFETCH(int, resposta);
    QFETCH(QStringList, avisos);
    QFETCH(QStringList, paginas);
    Registro::escreveTexto("Server", "S");
    abreLogin();
    // Only the question gets the row's answer; the notes after it are queued with the default
    // answer.
    msgs->espera(avisos.first(), resposta);
    for (const QString &a : avisos.mid(1)) msgs->espera(a);
    clica(login->LabelRestore);
    QStringList vistos;
    for (const auto &a : msgs->avisos) vistos << a.texto;
    QCOMPARE(vistos, avisos);
    // The question has code 0 and is not OK-only, so it offers a choice; each later note has code
    // 91.
    QCOMPARE(msgs->avisos.first().codigo, 0);
    QVERIFY(!msgs->avisos.first().somenteOk);
    for (const auto &a : msgs->avisos.mid(1)) QCOMPARE(a.codigo, 91);
    QCOMPARE(plataforma->chamadasDe("abreEndereco"), paginas);
    // The restore runs exactly once on either answer.
    QCOMPARE(principal->chamadas.filter("RestaurarBD").size(), 1);
}

void TesteLogin::alterarCaminhoComBancoAberto()
{
    abreLogin();
    PainelConexao *painel = login->painelConexao;
    // With the database already open, the panel opens in its editing form: fields and the change
    // button, without the title, message list or commands.
    clica(login->LabelAlterarCaminho);
    QVERIFY(painel->isVisible());
    QVERIFY(painel->EditNomeServidor->isVisible());
    QVERIFY(painel->ButAlterarCaminho->isVisible());
    QVERIFY(!painel->LabelTituloConexao->isVisible());
    QVERIFY(!painel->ListaMensagens->isVisible());
    QVERIFY(!painel->LabelComandos->isVisible());

    painel->EditIPServidor->clear();
    digita(painel->EditIPServidor, "19a2.168.0.5x");
    QCOMPARE(painel->EditIPServidor->text(), QStringLiteral("192.168.0.5"));
    painel->EditNomeServidor->clear();
    digita(painel->EditNomeServidor, "servidor");
    msgs->espera("Conectado com sucesso!");
    clica(painel->ButAlterarCaminho);

    QCOMPARE(Registro::leTexto("IPServidor"), QStringLiteral("192.168.0.5"));
    // The server name is stored in upper case, so "servidor" becomes "SERVIDOR".
    QCOMPARE(Registro::leTexto("NomeServidor"), QStringLiteral("SERVIDOR"));
    // The global data module gets the new IP too, not just the stored settings.
    QCOMPARE(dados().IPServidor, QStringLiteral("192.168.0.5"));
    QVERIFY(login->conectado());
    QVERIFY(!painel->isVisible());
}

void TesteLogin::recenteInstal_data()
{
    QTest::addColumn<QString>("recente");
    QTest::addColumn<QList<int>>("esperas");
    // "S" makes the login wait once for 2000 ms through the fixed clock; "N" makes it wait not at
    // all.
    QTest::newRow("logo após instalar") << "S" << QList<int>{2000};
    QTest::newRow("depois") << "N" << QList<int>{};
}

void TesteLogin::recenteInstal()
{
    QFETCH(QString, recente);
    QFETCH(QList<int>, esperas);
    Registro::escreveTexto("RecenteInstal", recente);
    abreLogin();
    QVERIFY(login->conectado());
    QCOMPARE(relogio->esperas, esperas);
    // The flag is reset after connecting, so only the first start after installing waits.
    QCOMPARE(Registro::leTexto("RecenteInstal"), QStringLiteral("N"));
    // Connecting also makes the short date format dd/MM/yyyy.
    QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy"));
    // Exactly one call is recorded, and it names this machine's host.
    QCOMPARE(principal->chamadas.filter("mostraComputador"), QStringList{"mostraComputador " + QSysInfo::machineHostName()});
}

void TesteLogin::bancoAntigo_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("abrePagina");
    QTest::newRow("no servidor") << "S" << true;
    QTest::newRow("num terminal") << "N" << false;
}

void TesteLogin::bancoAntigo()
{
    QFETCH(QString, server);
    QFETCH(bool, abrePagina);
    Registro::escreveTexto("Server", server);
    // Without the CONFIGS table, the database is taken for one from an older release.
    prepara({"DROP TABLE CONFIGS"});
    msgs->espera("Ops! Parece que você está com um banco de dados antigo. Que tal atualizar?")
        .espera("Baixe novamente o instalador e reinstale o programa. Vai dar tudo certo!")
        .espera("Faça isso no servidor, OK?");
    abreLogin();

    QStringList titulos;
    for (const Mensagem &m : msgs->registradas) titulos << m.titulo;
    // The three messages come with these titles in this order; the last one, about the server,
    // appears on both the server and a terminal.
    QCOMPARE(titulos, (QStringList{"Ops...", "Seus dados estarão salvos!", "No servidor..."}));
    QCOMPARE(plataforma->chamadasDe("abreEndereco"),
             abrePagina ? QStringList{"abreEndereco " + Enderecos::Instalacao} : QStringList{});
    // The program ends without showing the login or completing it.
    QVERIFY(Aplicacao::programaEncerrado());
    QVERIFY(!login->isVisible());
    QVERIFY(principal->chamadas.filter("concluiLogin").isEmpty());
}

void TesteLogin::atualizacaoSilenciosa()
{
    // Instalora was started for a silent update: showing the login ends the program.
    principal->silenciosa = true;
    abreLogin();
    QVERIFY(Aplicacao::programaEncerrado());
    QVERIFY(!login->isVisible());
}

void TesteLogin::entradaSoDepoisDeCarregar()
{
    // While the window connects (here: the wait after an installation) it takes no typing;
    // once connected, the name box has the focus and takes it.
    Registro::escreveTexto("RecenteInstal", "S");
    // esperou proves the callback ran; if it did not, the checks inside it would prove nothing.
    bool esperou = false;
    // The clock calls this during the post-installation wait, while the window is still
    // connecting; typing at that point must leave the name box empty.
    relogio->aoEsperar = [&](int) {
        esperou = true;
        QVERIFY(!login->EditUsuario->isEnabled());
        QVERIFY(!login->ButGravar->isEnabled());
        QTest::keyClicks(login->EditUsuario, "ANA");
        QCOMPARE(login->EditUsuario->text(), QString());
    };
    abreLogin();
    QVERIFY(esperou);
    QVERIFY(login->conectado());
    QVERIFY(login->EditUsuario->isEnabled());
    // Once connected, the name box holds the focus, so the same keystrokes now land in it.
    QCOMPARE(foco(), login->EditUsuario);
    QTest::keyClicks(login->EditUsuario, "ANA");
    QCOMPARE(login->EditUsuario->text(), QStringLiteral("ANA"));
}

void TesteLogin::caminhosLongosGravadosInteiros()
{
    // Values longer than the boxes of the connection panel come back whole when written.
    const QString nome = QStringLiteral("SERVIDOR-DO-ESCRITORIO-CENTRAL-02");
    const QString caminho = QStringLiteral("/srv/dados/empresas/filial-centro/prontanota/bancos-de-dados/"
                                           "instalacao-principal-do-escritorio/BD.FDB");
    // The name is 33 characters and the path over 100, long enough that anything cut at the width
    // of the panel's boxes would show up.
    QVERIFY(nome.size() > 30 && caminho.size() > 100);
    Registro::escreveTexto("NomeServidor", nome);
    Registro::escreveTexto("PathBancoDados", caminho);
    abreLogin();
    clica(login->LabelAlterarCaminho);
    QCOMPARE(login->painelConexao->EditNomeServidor->text(), nome);
    QCOMPARE(login->painelConexao->EditCaminhoBD->text(), caminho);
    msgs->espera("Conectado com sucesso!");
    // The name is already upper case, so the upper-casing applied when writing leaves it equal to
    // what was stored.
    clica(login->painelConexao->ButAlterarCaminho);
    QCOMPARE(Registro::leTexto("NomeServidor"), nome);
    QCOMPARE(Registro::leTexto("PathBancoDados"), caminho);
}
