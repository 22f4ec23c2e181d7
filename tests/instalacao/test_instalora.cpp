// TfInstalora: the silent update, the server, terminal and nickname paths, and the whole road
// of a restore (backup, changes, restore, silent upgrade, restart).

#include "BancoDados.h"
#include "BaseAnterior.h"
#include "CopiaBanco.h"
#include "Dados.h"
#include "InstalacaoTeste.h"
#include "LabelClicavel.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "Query.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "TfBackup.h"
#include "TfInstalora.h"
#include "Transacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens a connection of its own to the given database file, runs one query and returns the first
// column of the first row; an empty result gives an invalid QVariant, which toInt() reads as 0 and
// toString() as empty text. The transaction is committed and the connection closed before
// returning, so no call leaves the test holding the file while the code under test copies,
// replaces or upgrades it.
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
    b.desconecta();
    return v;
}

// SHA-1 of the whole file, compared before and after a run to prove that a database was not
// touched at all. If the file cannot be opened, readAll() gives empty bytes, so two missing files
// would hash the same.
QByteArray resumo(const QString &arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// Looks the column up in the engine's catalogue of relation fields, so the names must be given as
// stored there (upper case, as all the calls pass them). CF_OBS_PROMIS serves throughout as the
// mark that the schema upgrade ran on a file.
bool temColuna(const QString &arquivo, const char *tabela, const char *coluna)
{
    return um(arquivo, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                           .arg(QLatin1String(tabela), QLatin1String(coluna))).toInt() == 1;
}

// One installation per test: the installation folder and database, the scripted answers to
// messages, a clock fixed on 10 Dec 2026 and a platform that records its calls as text. With
// anterior true the database is first turned into an older base, so an upgrade has something to
// do; false leaves it as the installation made it. Versao is written as 20261210, the clock's date
// as yyyymmdd.
struct Cenario {
    InstalacaoTeste inst;
    MensagensRoteiro msg;
    RelogioFixo relogio{QDate(2026, 12, 10)};
    PlataformaGravadora plataforma;
    explicit Cenario(bool anterior = true)
    {
        if (anterior) BaseAnterior::cria(inst.banco());
        Registro::escreveInteiro(QStringLiteral("Versao"), 20261210);
    }
    // The program the restart must launch; tests look for "iniciaPrograma " followed by this path
    // among the recorded calls.
    QString programa() const { return inst.pasta() + QStringLiteral("/PRONTANOTA.exe"); }
};

} // namespace

class TstInstalora : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A silent update on the server: the upgrade runs, the version written into CONFIGS is the
    // registry's Versao, and forced writes end up on.
    void atualizacaoSilenciosaNoServidor()
    {
        Cenario c;
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        // Emptied first, so the "S" read back later can only have been written by this run.
        Registro::escreveTexto(QStringLiteral("RecenteInstal"), QString());
        TfInstalora w;
        w.inicia();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(temColuna(c.inst.banco(), "CONFIGS", "CF_OBS_PROMIS"));
        QCOMPARE(um(c.inst.banco(), QStringLiteral("SELECT CF_VERSAO FROM CONFIGS")).toInt(), 20261210);
        QCOMPARE(um(c.inst.banco(), QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE")).toInt(), 1);
        QCOMPARE(Registro::leTexto(QStringLiteral("ModoAtualizSilencioso")), QString());
        QCOMPARE(Registro::leTexto(QStringLiteral("RecenteInstal")), QStringLiteral("S"));
        QCOMPARE(w.LabelCarregando->text(), QStringLiteral("Começando a atualizar"));
        QCOMPARE(w.Paineis->currentWidget(), w.PainelCarregando);
        QCOMPARE(w.BarraProgresso->value(), w.BarraProgresso->maximum());
        // The fixed clock records each wait in milliseconds instead of sleeping: 2000 then 1000,
        // in that order.
        QCOMPARE(c.relogio.esperas, (QList<int>{2000, 1000}));
        // The safety copies into BKP, each under a new name when taken (the database's through the
        // engine, see copiasDeSeguranca), then the restart.
        QVERIFY(QFileInfo(c.inst.pasta() + QStringLiteral("/BKP/BD.FDB")).isFile());
        // Each recorded call is one line of text; the program and the report file are copied, each
        // into BKP under a new name, and the database is not among these copies.
        const QStringList copias = c.plataforma.chamadasDe(QStringLiteral("copiaArquivo"));
        QCOMPARE(copias.size(), 2);
        for (const QString &l : copias) QVERIFY2(l.endsWith(QStringLiteral("/BKP/ | NovoNome")), qPrintable(l));
        QVERIFY(copias.at(0).contains(QStringLiteral("PRONTANOTA.exe")));
        QVERIFY(copias.at(1).contains(QStringLiteral("Relatorios.rav")));
        QCOMPARE(c.plataforma.chamadasDe(QStringLiteral("iniciaPrograma")).size(), 1);
        QVERIFY(c.plataforma.chamou(QStringLiteral("iniciaPrograma ") + c.programa()));
    }

    // The safety copy of the database is taken through the engine, as the backup window takes
    // it, never as the raw bytes of a file in use: a database that opens clean, as it was before
    // the upgrade. A second upgrade adds its copy under a new name and keeps the first.
    void copiasDeSeguranca()
    {
        Cenario c;
        const QString bkp = c.inst.pasta() + QStringLiteral("/BKP/");
        // Two silent updates in a row: the second finds BD.FDB already in BKP and must add its
        // copy beside it.
        for (int vez = 0; vez < 2; ++vez) {
            Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
            TfInstalora w;
            w.inicia();
            QVERIFY(c.msg.verificaFim());
        }
        // The list comes back sorted by name, and "BD (2).FDB" sorts first because a blank comes
        // before a dot.
        QCOMPARE(QDir(bkp).entryList({QStringLiteral("*.FDB*")}, QDir::Files),
                 (QStringList{QStringLiteral("BD (2).FDB"), QStringLiteral("BD.FDB")}));
        QCOMPARE(CopiaBanco::confere(bkp + QStringLiteral("BD.FDB")), QString());
        // A backup state of 0 means the copy is a normal database, not one left locked in the
        // middle of a backup.
        QCOMPARE(um(bkp + QStringLiteral("BD.FDB"), QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE")).toInt(), 0);
        QVERIFY(!temColuna(bkp + QStringLiteral("BD.FDB"), "CONFIGS", "CF_OBS_PROMIS"));   // before the first upgrade
        QVERIFY(temColuna(bkp + QStringLiteral("BD (2).FDB"), "CONFIGS", "CF_OBS_PROMIS")); // before the second
        // No file copy of the platform names BD.FDB, so the database copy did not go through
        // copiaArquivo.
        QVERIFY(c.plataforma.chamadasDe(QStringLiteral("copiaArquivo")).filter(QStringLiteral("BD.FDB")).isEmpty());
    }

    // With Server set to N this computer is a terminal: the silent update clears its request and
    // restarts the program but leaves the database byte for byte as it was and takes no safety
    // copies.
    void atualizacaoSilenciosaNoTerminal()
    {
        Cenario c;
        Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("N"));
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        const QByteArray antes = resumo(c.inst.banco());
        TfInstalora w;
        w.inicia();
        QVERIFY(c.msg.verificaFim());
        QCOMPARE(resumo(c.inst.banco()), antes);
        QCOMPARE(Registro::leTexto(QStringLiteral("ModoAtualizSilencioso")), QString());
        QCOMPARE(Registro::leTexto(QStringLiteral("RecenteInstal")), QStringLiteral("S"));
        QVERIFY(c.plataforma.chamadasDe(QStringLiteral("copiaArquivo")).isEmpty());
        QVERIFY(c.plataforma.chamou(QStringLiteral("iniciaPrograma ") + c.programa()));
    }

    // A missing Versao stops the start with a message of its own, before the silent update.
    void semVersao()
    {
        Cenario c;
        Registro::apaga(QStringLiteral("Versao"));
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        const QByteArray antes = resumo(c.inst.banco());
        c.msg.espera(QStringLiteral("(valor Versao)"));
        TfInstalora w;
        w.show();
        // Started through show() and the event loop rather than by calling inicia(), so the test
        // waits until the window reports it has started.
        QTRY_VERIFY(w.iniciado);
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!w.isVisible());
        // The silent request stays set, since the update never ran; the database hash proves it
        // untouched.
        QCOMPARE(Registro::leTexto(QStringLiteral("ModoAtualizSilencioso")), QStringLiteral("S"));
        QCOMPARE(resumo(c.inst.banco()), antes);
        QVERIFY(c.plataforma.chamadas.isEmpty() || !c.plataforma.chamou(QStringLiteral("iniciaPrograma")));
    }

    // An error of the list stops the silent update: the request stays and nothing restarts.
    void erroNaAtualizacaoSilenciosa()
    {
        Cenario c;
        BancoDados b;
        b.nome = c.inst.banco();
        b.conecta();
        // A column of the list's name but of another type makes a later statement fail.
        b.executa(QStringLiteral("ALTER TABLE NOTAPROMISSORIA ADD NP_SIM_NAO DATE"));
        b.desconecta();
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        c.msg.espera(QString());
        TfInstalora w;
        w.inicia();
        QVERIFY(c.msg.verificaFim());
        QCOMPARE(Registro::leTexto(QStringLiteral("ModoAtualizSilencioso")), QStringLiteral("S"));
        QVERIFY(!c.plataforma.chamou(QStringLiteral("iniciaPrograma")));
        // The table still has its balance column after the failed run.
        QVERIFY(temColuna(c.inst.banco(), "NOTAPROMISSORIA", "NP_SALDO_DEVEDOR"));
    }

    void recusasDoGravar_data()
    {
        QTest::addColumn<bool>("servidor");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mensagem");
        // A name or IP made only of blanks is refused like an empty one, on both the server and
        // the terminal side.
        QTest::newRow("servidor sem nome") << true << " " << "10.0.0.1" << "É necessário informar o Nome deste Computador !";
        QTest::newRow("servidor sem IP") << true << "LOJA" << "" << "É necessário informar o IP deste Computador !";
        QTest::newRow("terminal sem nome") << false << "" << "10.0.0.1" << "É necessário informar o Nome do Servidor !";
        QTest::newRow("terminal sem IP") << false << "LOJA" << " " << "É necessário informar o IP do Servidor !";
    }
    void recusasDoGravar()
    {
        QFETCH(bool, servidor);
        QFETCH(QString, nome);
        QFETCH(QString, ip);
        QFETCH(QString, mensagem);
        // No older base is needed: the save is refused before any upgrade could start.
        Cenario c(false);
        TfInstalora w;
        w.inicia();
        (servidor ? w.CheckServidor : w.CheckTerminal)->click();
        (servidor ? w.EditNome1 : w.EditNome2)->setText(nome);
        (servidor ? w.EditIP1 : w.EditIP2)->setText(ip);
        c.msg.espera(mensagem);
        w.ButGravar->click();
        QVERIFY(c.msg.verificaFim());
        // After a refusal the button stays enabled, the main page stays shown and no folder is
        // renamed, so the user can correct the field and save again.
        QVERIFY(w.ButGravar->isEnabled());
        QCOMPARE(w.Paineis->currentWidget(), w.VisaoPrincipal);
        QVERIFY(c.plataforma.chamadas.isEmpty() || !c.plataforma.chamou(QStringLiteral("renomeia")));
    }

    void caminhoDoServidorLocal()
    {
        Cenario c;
        TfInstalora w;
        w.show();
        QTRY_VERIFY(w.iniciado);
        QVERIFY(w.CheckServidor->isChecked());
        QVERIFY(w.GrupoServidor->isVisible() && !w.GrupoTerminal->isVisible());
        w.EditNome1->setText(QStringLiteral("LOJA"));
        w.EditIP1->setText(QStringLiteral("192.168.0.2"));
        w.ButGravar->click();
        // An accepted save moves on to the local-or-network choice and disables Gravar.
        QCOMPARE(w.Paineis->currentWidget(), w.TabLocalRede);
        QVERIFY(!w.ButGravar->isEnabled());
        c.msg.espera(QStringLiteral("Marque uma das opções !"));
        w.BitBtn1->click();
        QVERIFY(c.msg.verificaFim());
        // Confirming with no option marked only shows the message; the database is still not
        // upgraded.
        QVERIFY(!temColuna(c.inst.banco(), "CONFIGS", "CF_OBS_PROMIS"));
        w.RadioModoLocal->click();
        w.BitBtn1->click();
        QVERIFY(c.msg.verificaFim());
        // Local mode then upgrades the database, turns on the embedded version and points
        // NomeServidor at the loopback address before restarting the program.
        QVERIFY(temColuna(c.inst.banco(), "CONFIGS", "CF_OBS_PROMIS"));
        QVERIFY(Registro::leBooleano(QStringLiteral("VersaoEmbarcada")));
        QCOMPARE(Registro::leTexto(QStringLiteral("NomeServidor")), QStringLiteral("127.0.0.1"));
        QVERIFY(c.plataforma.chamou(QStringLiteral("iniciaPrograma ") + c.programa()));
        QVERIFY(!w.isVisible());
    }

    // The server's own name carries the upgrade's network connection, unless it has an accented letter.
    void hostDaConexaoDoServidor_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("host");
        QTest::newRow("sem acento") << "LOJA" << "LOJA";
        QTest::newRow("com acento") << "ESTAÇÃO" << "127.0.0.1";
    }
    void hostDaConexaoDoServidor()
    {
        QFETCH(QString, nome);
        QFETCH(QString, host);
        Cenario c(false);
        TfInstalora w;
        w.inicia();
        w.EditNome1->setText(nome);
        w.EditIP1->setText(QStringLiteral("192.168.0.2"));
        w.ButGravar->click();
        QCOMPARE(w.hostConexao, host);
        QCOMPARE(w.Paineis->currentWidget(), w.TabLocalRede);
    }

    // A server name with an accented letter: the terminal keeps the server's IP address as its name.
    void terminalComNomeAcentuado()
    {
        Cenario c;
        Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("N"));
        const QByteArray antes = resumo(c.inst.banco());
        TfInstalora w;
        w.inicia();
        QVERIFY(w.CheckTerminal->isChecked());
        QTest::keyClicks(w.EditIP2, QStringLiteral("192.16a8.0.5"));
        QCOMPARE(w.EditIP2->text(), QStringLiteral("192.168.0.5"));
        w.EditNome2->setText(QStringLiteral("SERVIDÔR"));
        w.ButGravar->click();
        QVERIFY(c.msg.verificaFim());
        QCOMPARE(Registro::leTexto(QStringLiteral("Server")), QStringLiteral("N"));
        QCOMPARE(Registro::leTexto(QStringLiteral("NomeServidor")), QStringLiteral("192.168.0.5"));
        QCOMPARE(Registro::leTexto(QStringLiteral("IPServidor")), QStringLiteral("192.168.0.5"));
        // The terminal renames its own data folder from Dados to Dados01.
        QVERIFY(c.plataforma.chamou(QStringLiteral("renomeia ") + c.inst.pasta() + QStringLiteral("/Dados | ")
                                    + c.inst.pasta() + QStringLiteral("/Dados01")));
        QCOMPARE(resumo(c.inst.banco()), antes);
    }

    void janelaNaoFecha()
    {
        Cenario c(false);
        TfInstalora w;
        w.show();
        QTRY_VERIFY(w.iniciado);
        // close() is refused and the window stays up; only the exit label hides it.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        w.LabelSair->clicado();
        QVERIFY(!w.isVisible());
    }

    void apelido_data()
    {
        QTest::addColumn<QString>("apelido");
        QTest::addColumn<QString>("atalho");
        // An empty nickname and one of a single blank both end in the "apelido" message with
        // nothing created; a dot cuts the shortcut's name there ("LOJA.CENTRO" gives "Atalho
        // LOJA"), while the folder and key keep the whole nickname.
        QTest::newRow("vazio") << "" << "";
        QTest::newRow("um espaço") << " " << "";
        QTest::newRow("simples") << "LOJA2" << "Atalho LOJA2";
        QTest::newRow("com ponto") << "LOJA.CENTRO" << "Atalho LOJA";
        // Characters that an INI writer would quote: the program reads the file as plain text.
        QTest::newRow("com vírgula") << "LOJA, CENTRO" << "Atalho LOJA, CENTRO";
        QTest::newRow("com ponto e vírgula") << "LOJA;2" << "Atalho LOJA;2";
        QTest::newRow("com branco no fim") << "LOJA " << "Atalho LOJA ";
    }
    void apelido()
    {
        QFETCH(QString, apelido);
        QFETCH(QString, atalho);
        Cenario c(false);
        // An empty personalization file is enough to make the window open on the nickname page, as
        // checked just below.
        QFile companheiro(TfInstalora::arquivoPersonalizacao());
        QVERIFY(companheiro.open(QIODevice::WriteOnly));
        companheiro.close();
        TfInstalora w;
        w.inicia();
        QCOMPARE(w.Paineis->currentWidget(), w.PainelApelido);
        // Typed in lower case and read back in upper case: the edit converts what is typed.
        QTest::keyClicks(w.EditApelido, apelido.toLower());
        QCOMPARE(w.EditApelido->text(), apelido);
        if (atalho.isEmpty()) {
            c.msg.espera(QStringLiteral("É necessário informar um apelido !"));
            w.ButGravaApelido->click();
            QVERIFY(c.msg.verificaFim());
            QVERIFY(w.ButGravaApelido->isEnabled());
            return;
        }
        w.EditNome1->setText(QStringLiteral("LOJA"));
        w.EditIP1->setText(QStringLiteral("10.0.0.1"));
        w.ButGravaApelido->click();
        QVERIFY(c.msg.verificaFim());
        // The named installation lives in a folder of its nickname under the installations' root.
        const QString pasta = c.inst.raiz() + QLatin1Char('/') + apelido;
        // The key the main program of the named installation will read is the one written.
        QCOMPARE(Registro::chaveDoArquivo(pasta), QStringLiteral("Software\\Brelo\\") + apelido);
        QCOMPARE(Registro::chave(), QStringLiteral("Software\\Brelo\\") + apelido);
        QCOMPARE(Registro::leTexto(QStringLiteral("PathPrograma")), QStringLiteral("C:\\Brelo\\%1\\").arg(apelido));
        // The new installation starts with Versao 20160419, not the scenario's 20261210.
        QCOMPARE(Registro::leInteiro(QStringLiteral("Versao")), 20160419);
        for (const char *sub : {"Dados", "Relatorios", "BKP"}) QVERIFY(QFileInfo(pasta + QLatin1Char('/') + QLatin1String(sub)).isDir());
        const QStringList atalhos = c.plataforma.chamadasDe(QStringLiteral("criaAtalho"));
        QCOMPARE(atalhos.size(), 1);
        // The shortcut call records the shortcut's name first and ends with " | Atalho " and the
        // full nickname.
        QVERIFY2(atalhos.first().startsWith(QStringLiteral("criaAtalho ") + atalho + QStringLiteral(" | ")), qPrintable(atalhos.first()));
        QVERIFY(atalhos.first().endsWith(QStringLiteral(" | Atalho ") + apelido));
        // The default installation's database is copied into the new folder's Dados under a new
        // name.
        QVERIFY(c.plataforma.chamou(QStringLiteral("/Prontanota/Dados/BD.FDB | ") + pasta + QStringLiteral("/Dados/ | NovoNome")));
        QCOMPARE(w.Paineis->currentWidget(), w.TabLocalRede);
        // The window switched the current key to the nickname's; putting back the default keeps
        // later tests from reading and writing under it.
        Registro::defineChave(Registro::chavePadrao());
    }

    // The upgrade after the nickname step works on the named installation's database: the
    // default installation's keeps its version and its note model.
    void apelidoAtualizaOProprioBanco()
    {
        Cenario c(false);
        // The platform now carries out the file calls it records, because this test reads the
        // database that the copy into FILIAL creates.
        c.plataforma.repassaArquivos = true;
        {
            BancoDados b;
            b.nome = c.inst.banco();
            b.conecta();
            // The default database gets a later version and another note model, so any upgrade run
            // on it by mistake would show in its values.
            b.executa(QStringLiteral("UPDATE CONFIGS SET CF_VERSAO = 20261210, CF_MODELO_PROMIS = '21cm x 15cm (4 AVALISTAS)'"));
            b.desconecta();
        }
        QFile companheiro(TfInstalora::arquivoPersonalizacao());
        QVERIFY(companheiro.open(QIODevice::WriteOnly));
        companheiro.close();
        TfInstalora w;
        w.inicia();
        QTest::keyClicks(w.EditApelido, QStringLiteral("filial"));
        w.EditNome1->setText(QStringLiteral("LOJA"));
        w.EditIP1->setText(QStringLiteral("10.0.0.1"));
        w.ButGravaApelido->click();
        QCOMPARE(w.Paineis->currentWidget(), w.TabLocalRede);
        w.RadioModoLocal->click();
        w.BitBtn1->click();
        // The default key is put back before the check, since a failing QVERIFY returns at once
        // and would skip it.
        Registro::defineChave(Registro::chavePadrao());
        QVERIFY(c.msg.verificaFim());
        const QString nomeado = c.inst.raiz() + QStringLiteral("/FILIAL/Dados/BD.FDB");
        // The nickname "filial" became the FILIAL folder; its database has the older version and
        // the default model after the upgrade.
        QCOMPARE(um(nomeado, QStringLiteral("SELECT CF_VERSAO || ' ' || CF_MODELO_PROMIS FROM CONFIGS")).toString(),
                 QStringLiteral("20160419 MODELO PADRÃO"));
        QCOMPARE(um(c.inst.banco(), QStringLiteral("SELECT CF_VERSAO || ' ' || CF_MODELO_PROMIS FROM CONFIGS")).toString(),
                 QStringLiteral("20261210 21cm x 15cm (4 AVALISTAS)"));
    }

    // Backup, changes, restore, the silent upgrade and the restart: the data of the backup is back.
    void cicloDaRestauracao()
    {
        Cenario c(false);
        c.plataforma.repassaArquivos = true;
        QTemporaryDir destino;
        {
            auto dm = c.inst.conectaDados();
            dm->CodUsuarioLogado = 1;
            // Note 1 exists before the backup, with NP_SIM_NAO inserted as 'T'; note 2, added
            // after the backup, must be gone once the restore is done.
            dm->DataBase.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO, NP_SIM_NAO) VALUES (1, 10, 0, 'T')"));
            c.msg.aceitaTudo();
            TfBackup backup;
            backup.EditDestino->setText(destino.path() + QLatin1Char('/'));
            backup.ButGeraBackup->click();
            QVERIFY(ResultadoBackup::concluido);
            dm->DataBase.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO) VALUES (2, 20, 0)"));
            // The result flag is shared by both windows; clearing it makes the next check depend
            // on the restore alone, not the backup.
            ResultadoBackup::concluido = false;
            TfBackup restauracao;
            restauracao.preparaPagina(PaginaBackup::Restauracao, false);
            restauracao.EditArquivoBkp->setText(destino.filePath(QStringLiteral("BD.FDB")));
            restauracao.ButRestauraClick();
            QVERIFY(ResultadoBackup::concluido);
            // A completed restore leaves the program's connection closed.
            QVERIFY(!dm->DataBase.conectado());
        }
        // What the main program does after a completed restore.
        Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QStringLiteral("S"));
        {
            TfInstalora w;
            w.inicia();
        }
        QVERIFY(c.plataforma.chamou(QStringLiteral("iniciaPrograma ") + c.programa()));
        QCOMPARE(Registro::leTexto(QStringLiteral("RecenteInstal")), QStringLiteral("S"));
        // The database the restore replaced is kept beside the data as BDANTESREST.FDB.
        QVERIFY(QFileInfo(c.inst.pasta() + QStringLiteral("/Dados/BDANTESREST.FDB")).isFile());
        auto dm = c.inst.conectaDados();
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(QStringLiteral("SELECT LIST(NP_CODIGO || NP_SIM_NAO) FROM NOTAPROMISSORIA"));
        q.open();
        // LIST of code and flag gives "1F": only note 1 is left, and its NP_SIM_NAO reads 'F' at
        // the end, though 'T' was inserted.
        QCOMPARE(q.field(0).asString(), QStringLiteral("1F"));
        q.close();
        tr.commit();
    }
};

// Builds the application object and runs every private slot, each data-driven one once per row of
// its _data slot.
QTEST_MAIN(TstInstalora)
#include "test_instalora.moc"
