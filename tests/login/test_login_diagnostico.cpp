// The connection diagnosis: the message list of the connection panel after a failed
// connection, for each state of the installation and of the Firebird server, and the repair
// links.
#include "test_login.h"

#include "Aplicacao.h"
#include "Enderecos.h"
#include "LabelClicavel.h"
#include "PainelConexao.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

namespace {

// The panel lines are compared with QStringList equality, so each constant must match the panel
// text character for character, including the leading " - " and the accents.
const QString Cabecalho = QStringLiteral("VERIFICAR: O Que NÃO Está Bem");
// This single space separates the groups (header, problems, the OK heading, the OK items). It also
// comes just before the final database error line, which diagnostico checks and cuts off.
const QString Branco = QStringLiteral(" ");
const QString Ok = QStringLiteral("O QUE ESTÁ OK!");
// Only the "arquivo ausente (local)" row expects this hint, right after the blank that follows the
// header.
const QString Aberto = QStringLiteral("Talvez o programa JÁ ESTEJA ABERTO! Feche esta janela e abra o programa que está "
                                      "minimizado ou então REINICIE SEU COMPUTADOR!");
const QString RegistroOk = QStringLiteral(" - Informações de registro preenchidas.");
const QString PastaOk = QStringLiteral(" - Pasta do programa encontrada.");
const QString PastaFalta = QStringLiteral(" - Pasta do programa não encontrada ou não definida. Tente REINSTALAR PROGRAMA (clique abaixo).");
const QString ArquivoOk = QStringLiteral(" - Arquivo do banco de dados encontrado.");
const QString ArquivoFalta = QStringLiteral(
    " - Arquivo do banco de dados não encontrado. Pode ter sido movido, informado incorretamente ou não estar neste "
    "computador. Tente \"Reinstalar Programa\" (veja a conexão de rede, caso seja um terminal-estação).");
const QString NomeOk = QStringLiteral(" - Sem problemas com acentos ou sinais no nome do computador.");
const QString Local = QStringLiteral(" - Conexão local.");
const QString PorNome = QStringLiteral(" - Conexão com o servidor (pelo nome do computador) OK.");
const QString Instalado = QStringLiteral(" - Firebird instalado.");
const QString NaoInstalado =
    QStringLiteral(" - Firebird não está instalado. Clique abaixo \"INSTALAR FIREBIRD\" ou \"ATIVAR MODO LOCAL\".");
const QString Ativo = QStringLiteral(" - Firebird está ativo.");
const QString Parado = QStringLiteral(
    " - Firebird não está ativo (está parado ou inativo). Clique abaixo \"ATIVAR FIREBIRD\" ou \"ATIVAR MODO REDE\".");

// Builds the invalid-version line around the given version. For example, "2.1.7.18553" gives " -
// Versão do Firebird Inválida: 2.1.7.18553. Clique ...". VersaoInvalida2 follows it in the
// expected list.
QString versaoInvalida(const QString &v)
{
    return QStringLiteral(" - Versão do Firebird Inválida: ") + v
           + QStringLiteral(". Clique \"Ativar Modo Embarcado\" para usar o programa em qualquer versão (desde que não "
                            "precise usar em rede).");
}
const QString VersaoInvalida2 =
    QStringLiteral("Ou desinstale o Firebird existente e clique em \"Instalar Firebird\". Dúvidas? Fale com nosso suporte.");

// What the test changes before the login loads.
enum class Caso { ArquivoAusente, PastaAusente, NomeAcentuado, ServidorParado, ServidorIniciado, NaoInstalado, VersaoAntiga };

} // namespace

// Registers Caso with Qt's meta-type system so that QTest::addColumn<Caso> and QFETCH can store
// and read it.
Q_DECLARE_METATYPE(Caso)

void TesteLogin::diagnostico_data()
{
    // Each row pairs a Caso with the panel lines expected before the trailing blank and the "Erro
    // ao conectar" line, which diagnostico strips.
    QTest::addColumn<Caso>("caso");
    QTest::addColumn<QStringList>("lista");
    // Contains the accented name that diagnostico writes to the registry, so both must say
    // "SERVIDÃO".
    const QString nomeAcentuado = QStringLiteral(
        " - Nome do servidor inválido: possui acento ou algum sinal estranho. Mude o nome do computador (vá ao Painel de "
        "Controle do Windows, Sistema). Nome está: SERVIDÃO. Mude também abaixo no campo \"Nome do Servidor\" e clique "
        "\"Alterar Caminho\".");
    // Must match the version that diagnostico gives plataforma->instalacao. Only rows whose
    // installation is found with an accepted version end with it.
    const QString v3 = QStringLiteral(" - Versão do Firebird 3.0.11.33637");

    // In local mode with the database file gone, the OK list ends at Local and has no Firebird
    // lines.
    QTest::newRow("arquivo ausente (local)")
        << Caso::ArquivoAusente
        << QStringList{Cabecalho, Branco, Aberto, ArquivoFalta, Branco, Ok, Branco, RegistroOk, PastaOk, NomeOk, Local};
    // When the program folder is missing, the list stops after that single problem and has no OK
    // section.
    QTest::newRow("pasta ausente") << Caso::PastaAusente << QStringList{Cabecalho, Branco, PastaFalta};
    QTest::newRow("nome acentuado")
        << Caso::NomeAcentuado
        << QStringList{Cabecalho, Branco, nomeAcentuado, Branco, Ok, Branco, RegistroOk, PastaOk, ArquivoOk, PorNome, Instalado, Ativo, v3};
    // In "servidor parado" the problem group holds Parado and Ativo is missing. "servidor
    // iniciado" has an empty problem group (two blanks in a row) and does list Ativo. Its setup
    // only clears the running processes and keeps the start stub's settings.
    QTest::newRow("servidor parado")
        << Caso::ServidorParado
        << QStringList{Cabecalho, Branco, Parado, Branco, Ok, Branco, RegistroOk, PastaOk, ArquivoOk, NomeOk, Local, Instalado, v3};
    QTest::newRow("servidor iniciado")
        << Caso::ServidorIniciado
        << QStringList{Cabecalho, Branco, Branco, Ok, Branco, RegistroOk, PastaOk, ArquivoOk, NomeOk, Local, Instalado, Ativo, v3};
    // With no installation reported, the OK items stop at Local: there are no Instalado, Ativo or
    // version lines.
    QTest::newRow("não instalado")
        << Caso::NaoInstalado
        << QStringList{Cabecalho, Branco, NaoInstalado, Branco, Ok, Branco, RegistroOk, PastaOk, ArquivoOk, NomeOk, Local};
    // An old version gives two problem lines. The OK items include Instalado and Ativo but no
    // version line.
    QTest::newRow("versão antiga")
        << Caso::VersaoAntiga
        << QStringList{Cabecalho, Branco, versaoInvalida(QStringLiteral("2.1.7.18553")), VersaoInvalida2, Branco, Ok, Branco,
                       RegistroOk, PastaOk, ArquivoOk, NomeOk, Local, Instalado, Ativo};
}

void TesteLogin::diagnostico()
{
    QFETCH(Caso, caso);
    QFETCH(QStringList, lista);

    // A server installation as the platform reports it: its folder with firebird.conf.
    const QString pastaFb = inst->raiz() + QStringLiteral("/firebird");
    // Creates the Firebird folder under the test root with an empty firebird.conf; the file only
    // has to exist.
    QVERIFY(QDir().mkpath(pastaFb));
    QFile conf(pastaFb + QStringLiteral("/firebird.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.close();
    // The platform stub reports this installation: its folder, version 3.0.11.33637, and the guard
    // and server binaries. With fbguard listed as running, the server counts as active unless a
    // case clears the list.
    plataforma->instalacao = InstalacaoFirebird{pastaFb, QStringLiteral("3.0.11.33637"), pastaFb + QStringLiteral("/bin/fbguard"),
                                                pastaFb + QStringLiteral("/bin/firebird")};
    plataforma->processosAtivos = {QStringLiteral("fbguard")};

    // Only this case stays in local mode. Removing the database makes the local connection fail,
    // and QVERIFY fails the row if the file was not there.
    if (caso == Caso::ArquivoAusente) {
        QVERIFY(QFile::remove(inst->banco()));
    } else {
        // Server mode towards a port where no server listens: the connection fails.
        Registro::escreveBooleano("VersaoEmbarcada", false);
        Registro::escreveTexto("Porta", "1");
        switch (caso) {
        // This folder under the root is never created.
        case Caso::PastaAusente: Registro::escreveTexto("PathPrograma", inst->raiz() + QStringLiteral("/nao/existe/")); break;
        case Caso::NomeAcentuado: Registro::escreveTexto("NomeServidor", QStringLiteral("SERVIDÃO")); break;
        // Nothing is running, the service start reports failure, and no process appears on start,
        // so the server stays stopped.
        case Caso::ServidorParado:
            plataforma->processosAtivos.clear();
            plataforma->resultadoServicoBanco = false;
            plataforma->processosAoIniciarServico.clear();
            break;
        // Only the running list is emptied; the start stub keeps the settings the fixture gave it.
        case Caso::ServidorIniciado: plataforma->processosAtivos.clear(); break;
        // Empties instalacao, so the platform reports no Firebird at all.
        case Caso::NaoInstalado: plataforma->instalacao.reset(); break;
        // Only the version changes; the folder and binaries stay as reported.
        case Caso::VersaoAntiga: plataforma->instalacao->versao = QStringLiteral("2.1.7.18553"); break;
        default: break;
        }
    }
    // The expectation is set before abreLogin, since the failed connection shows this message
    // while the login opens.
    msgs->espera("Não foi Possível Conectar ao Servidor da Base de Dados !");
    abreLogin();
    QVERIFY(!login->conectado());
    // The list always ends with a blank and "Erro ao conectar: " plus the database's own reason.
    // That text varies, so both lines are checked loosely and then removed before the exact
    // comparison.
    QStringList mostradas = login->painelConexao->mensagens();
    // The database's own reason closes the list.
    QVERIFY2(mostradas.last().startsWith(QStringLiteral("Erro ao conectar: ")), qPrintable(mostradas.last()));
    QCOMPARE(mostradas.at(mostradas.size() - 2), Branco);
    // mid(0, size - 2) drops the last two lines. For example, a 15-line list becomes the 13
    // expected lines.
    mostradas = mostradas.mid(0, mostradas.size() - 2);
    QCOMPARE(mostradas, lista);

    // One start attempt, only when the server was found stopped.
    const bool parado = caso == Caso::ServidorParado || caso == Caso::ServidorIniciado;
    QCOMPARE(plataforma->chamadasDe(QStringLiteral("iniciaServicoBanco")).size(), parado ? 1 : 0);
}

void TesteLogin::semRegistroSoORegistro()
{
    // Deleting these three registry values leaves the registry incomplete, and the panel then
    // shows only the registry problem.
    for (const char *v : {"NomeServidor", "IPServidor", "PathBancoDados"}) Registro::apaga(QLatin1String(v));
    abreLogin();
    QCOMPARE(login->painelConexao->mensagens(),
             (QStringList{Cabecalho, Branco,
                          QStringLiteral(" - Registro com problema. É necessário REINSTALAR o programa. Clique abaixo REINSTALAR PROGRAMA")}));
    // With a broken registry, the diagnosis stops before asking the platform about Firebird.
    QVERIFY(plataforma->chamadasDe(QStringLiteral("instalacaoFirebird")).isEmpty());
}

void TesteLogin::linksDeReparo()
{
    // The same broken registry makes the panel show all three repair links.
    for (const char *v : {"NomeServidor", "IPServidor", "PathBancoDados"}) Registro::apaga(QLatin1String(v));
    abreLogin();
    PainelConexao *painel = login->painelConexao;
    for (LabelClicavel *link : {painel->LabelInstalarFirebird, painel->LabelAtivarFirebird, painel->LabelReinstalarPrograma})
        QVERIFY(link->isVisible());
    // Each link opens one address. The list comparison checks the click order as well as the
    // count.
    clica(painel->LabelInstalarFirebird);
    clica(painel->LabelAtivarFirebird);
    QCOMPARE(plataforma->chamadasDe(QStringLiteral("abreEndereco")),
             (QStringList{QStringLiteral("abreEndereco ") + Enderecos::Firebird,
                          QStringLiteral("abreEndereco ") + Enderecos::FirebirdAtivacao}));
    QVERIFY(!Aplicacao::programaEncerrado());
}

// "Reinstalar Programa" runs this installation's setup again: the settings and the database
// that were missing are made, the login connects, and the program goes on; the maker's page
// opens only when the setup fails (here: a file where the Dados folder should be).
void TesteLogin::reinstalarPrograma_data()
{
    // falha selects the row where the setup cannot create the Dados folder.
    QTest::addColumn<bool>("falha");
    QTest::newRow("sem registro nem banco") << false;
    QTest::newRow("a preparação falha") << true;
}
void TesteLogin::reinstalarPrograma()
{
    QFETCH(bool, falha);
    // Points the setup at the test installation. The scope guard unsets the variable when the test
    // returns, including the early return of a failed QVERIFY or QCOMPARE.
    qputenv("PRONTANOTA_INSTALACAO", QFile::encodeName(inst->pasta()));
    const auto fim = qScopeGuard([] { qunsetenv("PRONTANOTA_INSTALACAO"); });
    // Unlike the other tests this also removes PathPrograma. With the database gone as well, the
    // first login cannot connect.
    for (const char *v : {"NomeServidor", "IPServidor", "PathBancoDados", "PathPrograma"}) Registro::apaga(QLatin1String(v));
    QVERIFY(QFile::remove(inst->banco()));
    if (falha) {
        // A plain file named Dados takes the folder's place, so the setup cannot create the
        // folder. The QFile closes when the if block ends.
        QVERIFY(QDir(inst->pasta() + QStringLiteral("/Dados")).removeRecursively());
        QFile arquivo(inst->pasta() + QStringLiteral("/Dados"));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
    }
    abreLogin();
    QVERIFY(!login->conectado());
    if (falha)
        msgs->espera(QStringLiteral("Não foi possível reinstalar o programa em ") + inst->pasta() + QStringLiteral(":\r"));
    else
        msgs->espera(QStringLiteral("Programa reinstalado. Conectado com sucesso!"));
    // The click runs the setup. Connection state, the database file and PathPrograma then all
    // follow falha together.
    clica(login->painelConexao->LabelReinstalarPrograma);
    QCOMPARE(login->conectado(), !falha);
    QCOMPARE(QFileInfo(inst->banco()).isFile(), !falha);
    QCOMPARE(Registro::leTexto(QStringLiteral("PathPrograma")).isEmpty(), falha);
    // Only a failed setup opens the installation address; success opens nothing.
    QCOMPARE(plataforma->chamadasDe(QStringLiteral("abreEndereco")),
             falha ? QStringList{QStringLiteral("abreEndereco ") + Enderecos::Instalacao} : QStringList{});
    QVERIFY(!Aplicacao::programaEncerrado());
}
