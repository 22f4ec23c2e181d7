// A second, ordinary account of the computer prepares and opens an installation of its own
// after root has used the embedded engine, whose shared default lock folder then belongs to
// root (or to the firebird group of the server package): the setup and the program's database
// work as that account, while root's own installation stays open.

#include "Caminhos.h"
#include "Dados.h"
#include "InstalacaoTeste.h"
#include "OutraConta.h"
#include "TravasFirebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// Set for the run of this suite as the other account.
constexpr const char *NaOutraConta = "PN_TESTE_NA_OUTRA_CONTA";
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

QTEST_MAIN(TstContas)
#include "test_contas.moc"
