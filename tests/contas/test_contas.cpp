// A second, ordinary account of the computer prepares and opens an installation of its own
// after root has used the embedded engine, whose shared default lock folder then belongs to
// root (or to the firebird group of the server package): the setup and the program's database
// work as that account, while root's own installation stays open. Where a folder of the
// installation belongs to another account, the setup and the login's connection panel say so.

#include "Aplicacao.h"
#include "Caminhos.h"
#include "Dados.h"
#include "InstalacaoTeste.h"
#include "MensagensRoteiro.h"
#include "OutraConta.h"
#include "PainelConexao.h"
#include "PlataformaGravadora.h"
#include "RelogioFixo.h"
#include "TesteJanelas.h"
#include "TfLogin.h"
#include "TravasFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

namespace {
// Set for the run of this suite as the other account.
constexpr const char *NaOutraConta = "PN_TESTE_NA_OUTRA_CONTA";
// The case of the connection panel the other account's run checks.
constexpr const char *CasoPainel = "PN_TESTE_CASO_PAINEL";

QString semPermissao(const QString &pasta, const QString &dono)
{
    return QStringLiteral(" - Sem permissão na pasta %1: o usuário \"%2\" não pode gravar nela, que pertence ao usuário "
                          "\"%3\". Cada usuário do computador tem a sua própria instalação: peça ao administrador do "
                          "computador para devolver a pasta a este usuário (veja \"Problemas comuns\" no manual).")
        .arg(pasta, QLatin1String(OutraConta::Nome), dono);
}

void paraRoot(const QString &caminho)
{
    QVERIFY(chown(QFile::encodeName(caminho).constData(), 0, 0) == 0);
}
} // namespace

class TstContas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outraContaPreparaEUsaSuaInstalacao()
    {
        if (qEnvironmentVariableIsSet(NaOutraConta)) QSKIP("the part of root");
        OutraConta conta;
        if (!conta.disponivel()) QSKIP(qPrintable(conta.erro()));

        // Root works on its own installation first, and keeps it open.
        InstalacaoTeste inst;
        auto dm = inst.conectaDados();
        Dados::reabre(dm->LookupEstados);

        const QString home = conta.pastaDaConta(QStringLiteral("home"));
        QVERIFY(!home.isEmpty());
        const QString pasta = home + QStringLiteral("/Brelo/Prontanota");
        QProcessEnvironment ambiente = conta.ambiente(home);
        const OutraConta::Saida setup = conta.executa(conta.copia(QStringLiteral(PN_SETUP)),
                                                      {QStringLiteral("--instalacao"), pasta}, ambiente);
        QVERIFY2(setup.codigo == 0, qPrintable(setup.texto));
        QVERIFY(QFileInfo(pasta + QStringLiteral("/Dados/BD.FDB")).isFile());
        const QFileInfo travas(TravasFirebird::pasta(pasta));
        QVERIFY(travas.isDir());
        QCOMPARE(travas.ownerId(), QFileInfo(home).ownerId());

        // The program's own database work, as the account: this suite run again there.
        ambiente.insert(QLatin1String(NaOutraConta), QStringLiteral("1"));
        ambiente.insert(QStringLiteral("PRONTANOTA_INSTALACAO"), pasta);
        const OutraConta::Saida trabalho = conta.executa(conta.copia(QCoreApplication::applicationFilePath()),
                                                         {QStringLiteral("trabalhoDaOutraConta")}, ambiente);
        QVERIFY2(trabalho.codigo == 0 && trabalho.texto.contains(QStringLiteral("PASS   : TstContas::trabalhoDaOutraConta")),
                 qPrintable(trabalho.texto));

        Dados::reabre(dm->LookupEstados);
        QCOMPARE(dm->LookupEstados.recordCount(), 27);
    }

    // A setup that cannot write the installation folder (made by root): it fails, says which
    // folder and whose it is, and leaves that in the log of the preparations.
    void setupSemPermissaoDiz()
    {
        if (qEnvironmentVariableIsSet(NaOutraConta)) QSKIP("the part of root");
        OutraConta conta;
        if (!conta.disponivel()) QSKIP(qPrintable(conta.erro()));
        const QString home = conta.pastaDaConta(QStringLiteral("home"));
        const QString pasta = home + QStringLiteral("/Brelo/Prontanota");
        QVERIFY(QDir().mkpath(pasta));
        paraRoot(pasta);
        const OutraConta::Saida setup = conta.executa(conta.copia(QStringLiteral(PN_SETUP)),
                                                      {QStringLiteral("--instalacao"), pasta}, conta.ambiente(home));
        const QString razao = semPermissao(pasta, QStringLiteral("root")).mid(3);
        QCOMPARE(setup.codigo, 1);
        QVERIFY2(setup.texto.contains(razao), qPrintable(setup.texto));
        const QString log = home + QStringLiteral("/.local/state/prontanota/preparacao.log");
        QVERIFY2(setup.texto.contains(QStringLiteral("Registro da preparação: ") + log), qPrintable(setup.texto));
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY2(texto.contains(QStringLiteral("prontanota-setup --instalacao ") + pasta + QLatin1Char('\n')), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("ERRO: ") + razao), qPrintable(texto));
    }

    // The connection panel of the other account, when its installation (or its Dados folder)
    // belongs to root: the permission problem, named as one, instead of "reinstale" or "the
    // program may be open already".
    void painelNomeiaPermissao_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("pasta Dados de outro usuário") << QStringLiteral("dados");
        QTest::newRow("instalação de outro usuário, sem registro") << QStringLiteral("instalacao");
    }
    void painelNomeiaPermissao()
    {
        if (qEnvironmentVariableIsSet(NaOutraConta)) QSKIP("the part of root");
        OutraConta conta;
        if (!conta.disponivel()) QSKIP(qPrintable(conta.erro()));
        QFETCH(QString, caso);
        const QString home = conta.pastaDaConta(QStringLiteral("home-") + caso);
        const QString pasta = home + QStringLiteral("/Brelo/Prontanota");
        QProcessEnvironment ambiente = conta.ambiente(home);
        if (caso == QLatin1String("dados")) {
            const OutraConta::Saida setup = conta.executa(conta.copia(QStringLiteral(PN_SETUP)),
                                                          {QStringLiteral("--instalacao"), pasta}, ambiente);
            QVERIFY2(setup.codigo == 0, qPrintable(setup.texto));
            paraRoot(pasta + QStringLiteral("/Dados"));
            paraRoot(pasta + QStringLiteral("/Dados/BD.FDB"));
        } else {
            QVERIFY(QDir().mkpath(pasta));
            paraRoot(pasta);
        }
        ambiente.insert(QLatin1String(NaOutraConta), QStringLiteral("1"));
        ambiente.insert(QLatin1String(CasoPainel), caso);
        ambiente.insert(QStringLiteral("PRONTANOTA_INSTALACAO"), pasta);
        const OutraConta::Saida r = conta.executa(conta.copia(QCoreApplication::applicationFilePath()),
                                                  {QStringLiteral("painelDaOutraConta")}, ambiente);
        QVERIFY2(r.codigo == 0 && r.texto.contains(QStringLiteral("PASS   : TstContas::painelDaOutraConta")), qPrintable(r.texto));
    }

    // Run as the other account by the case above: the login as the program shows it.
    void painelDaOutraConta()
    {
        if (!qEnvironmentVariableIsSet(NaOutraConta)) QSKIP("run as the other account by the case above");
        TravasFirebird::define(Caminhos::pastaInstalacao());
        Aplicacao::reinicia();
        RelogioFixo relogio;
        MensagensRoteiro msg;
        PlataformaGravadora plataforma;
        Dados dm;
        const QString pasta = Caminhos::pastaInstalacao();
        const bool dados = qEnvironmentVariable(CasoPainel) == QLatin1String("dados");
        if (dados) msg.espera(QStringLiteral("Não foi Possível Conectar ao Servidor da Base de Dados !"));
        TfLogin login;
        login.show();
        QCoreApplication::processEvents();
        QVERIFY(!login.conectado());
        QStringList lista = login.painelConexao->mensagens();
        QCOMPARE(lista.mid(0, 3), (QStringList{QStringLiteral("VERIFICAR: O Que NÃO Está Bem"), QStringLiteral(" "),
                                               semPermissao(dados ? pasta + QStringLiteral("/Dados") : pasta,
                                                            QStringLiteral("root"))}));
        if (!dados) QCOMPARE(lista.size(), 3);
        for (const QString &l : lista) {
            QVERIFY2(!l.contains(QStringLiteral("REINSTALAR")), qPrintable(l));
            QVERIFY2(!l.contains(QStringLiteral("JÁ ESTEJA ABERTO")), qPrintable(l));
        }
        QString porque;
        QVERIFY2(msg.verificaFim(&porque), qPrintable(porque));
    }

    // Run as the other account by the case above: the lock folder set as the program sets it at
    // its start, the settings the setup wrote, a connection as the login makes it, a person
    // saved and read back after a new connection.
    void trabalhoDaOutraConta()
    {
        if (!qEnvironmentVariableIsSet(NaOutraConta)) QSKIP("run as the other account by the case above");
        QString erro;
        QVERIFY2(TravasFirebird::define(Caminhos::pastaInstalacao(), &erro), qPrintable(erro));
        auto dm = std::make_unique<Dados>();
        dm->carregaRegistro();
        QCOMPARE(QDir(dm->PathPrograma).absolutePath(), Caminhos::pastaInstalacao());
        QDir::setCurrent(dm->PathPrograma);
        dm->conecta();
        Query pessoas(dm->DataBase, dm->TransUsuarios);
        pessoas.sql.defineTexto(QStringLiteral("SELECT CG_CODIGO, CG_NOME FROM CADASTROS WHERE CG_CODIGO = 0"));
        pessoas.defineTabela(QStringLiteral("CADASTROS"), {QStringLiteral("CG_CODIGO")}, QStringLiteral("COD_CADASTROS"));
        pessoas.open();
        pessoas.append();
        pessoas[QStringLiteral("CG_NOME")] = QStringLiteral("JOÃO DA CONTA");
        pessoas.postEConfirma();
        pessoas.close();
        dm->FechaTabelas();

        dm->conecta();
        Dados::reabre(dm->LookupCadastros);
        QVERIFY(dm->LookupCadastros.locate(QStringLiteral("CG_NOME"), QStringLiteral("JOÃO DA CONTA")));
        dm->FechaTabelas();
    }
};

PN_TESTE_JANELAS(TstContas)
#include "test_contas.moc"
