// TfBackup: the choices and refusals of both pages, trusted backups and the restore.

#include "BancoDados.h"
#include "CopiaBanco.h"
#include "Dados.h"
#include "ErroBD.h"
#include "InstalacaoTeste.h"
#include "MensagensRoteiro.h"
#include "PlataformaGravadora.h"
#include "Query.h"
#include "Registro.h"
#include "RelogioFixo.h"
#include "ServidorTeste.h"
#include "TfBackup.h"
#include "TfPrincipal.h"
#include "Transacao.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// Runs one query in a transaction of its own and returns the first column of the first row. The
// result is an invalid QVariant when there are no rows, and the transaction is committed in both
// cases.
QVariant um(BancoDados &b, const QString &sql)
{
    Transacao tr(b);
    Query q(b, tr);
    q.sql.defineTexto(sql);
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0).valor();
    q.close();
    tr.commit();
    return v;
}

// SHA-1 of the whole file, used to show an earlier backup's bytes did not change.
QByteArray resumo(const QString &arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// The open database as its content shows it: which file it is (its creation time) and the rows
// of every table. The engine itself may rewrite pages of a live file at any moment, so its
// bytes say nothing about whether the program touched it.
QString estadoBanco(BancoDados &b)
{
    // User tables only: system tables are left out by RDB$SYSTEM_FLAG = 0, and views by a null
    // RDB$VIEW_BLR. The creation date tells a restored file apart from the one that was in place.
    Transacao tr(b);
    Query tabelas(b, tr);
    tabelas.sql.defineTexto(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS NOME FROM RDB$RELATIONS "
                                           "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    tabelas.open();
    QStringList partes;
    Query q(b, tr);
    q.sql.defineTexto(QStringLiteral("SELECT MON$CREATION_DATE AS CRIADO FROM MON$DATABASE"));
    q.open();
    partes << q[QStringLiteral("CRIADO")].asString();
    for (; !tabelas.eof(); tabelas.next()) {
        const QString nome = tabelas[QStringLiteral("NOME")].asString();
        // q is reused, so it is closed before each table's COUNT. The trimmed table names go into
        // FROM unquoted.
        q.close();
        q.sql.defineTexto(QStringLiteral("SELECT COUNT(*) AS N FROM ") + nome);
        q.open();
        partes << nome + QLatin1Char('=') + q[QStringLiteral("N")].asString();
    }
    return partes.join(u' ');
}

QStringList linhas(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r.append(l->item(i)->text());
    return r;
}

// Another computer with the program open: isql connected to the database through the
// suite's server, in a process of its own, taking statements on its input.
class OutraEstacao {
public:
    // Closing isql's input lets it end by itself. It is killed after 5 s, and the second wait
    // reaps it.
    ~OutraEstacao()
    {
        if (isql_.state() == QProcess::NotRunning) return;
        isql_.closeWriteChannel();
        if (!isql_.waitForFinished(5000)) isql_.kill();
        isql_.waitForFinished(5000);
    }
    bool conecta(const QString &nome)
    {
        // The password is the text after '=' in the "password=" entry of the default connection
        // parameters.
        const QString senha = BancoDados::parametrosPadrao().filter(QStringLiteral("password=")).value(0).section(u'=', 1);
        isql_.setProcessChannelMode(QProcess::MergedChannels);
        // -q starts isql-fb quietly. The last argument is the database name, which here comes
        // through the test server.
        isql_.start(QStandardPaths::findExecutable(QStringLiteral("isql-fb")),
                    {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"), senha, nome});
        // The connection counts as made only once a query's answer shows in the output.
        return executa(QStringLiteral("SELECT 'CONECTADA' FROM RDB$DATABASE;"), "CONECTADA");
    }
    // Runs `sql` and waits until `marca` shows in the output.
    bool executa(const QString &sql, const QByteArray &marca)
    {
        isql_.write(sql.toUtf8() + '\n');
        QByteArray saida;
        // Reads in 200 ms slices for up to 20 s and stops early if isql ends. On failure,
        // everything read is logged.
        for (QDeadlineTimer prazo(20000); !prazo.hasExpired();) {
            if (isql_.waitForReadyRead(200)) saida += isql_.readAll();
            if (saida.contains(marca)) return true;
            if (isql_.state() == QProcess::NotRunning) break;
        }
        qWarning("isql: %s", saida.constData());
        return false;
    }

private:
    QProcess isql_;
};

// Counts the times a widget is hidden.
class ContaOcultacoes : public QObject {
public:
    explicit ContaOcultacoes(QWidget *w) { w->installEventFilter(this); }
    int vezes = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide) ++vezes;
        // Returning false lets the hide go on as normal.
        return false;
    }
};

// One installation, its data module as an ordinary user, a scripted message service and clock.
struct Cenario {
    // Member order matters: inst is built before dm, which comes from inst.conectaDados().
    // Destruction runs in reverse, so the data module closes before the installation goes.
    InstalacaoTeste inst;
    std::unique_ptr<Dados> dm = inst.conectaDados();
    MensagensRoteiro msg;
    // The clock is fixed at 10 December 2026.
    RelogioFixo relogio{QDate(2026, 12, 10)};
    QTemporaryDir destino;
    Cenario()
    {
        dm->CodUsuarioLogado = 1;
        Dados::reabre(dm->QryConfigs);
        // ResultadoBackup::concluido is static and outlives each test, so it is cleared here.
        ResultadoBackup::concluido = false;
    }
    // The destination as the window takes it: the temporary folder with a trailing '/'.
    QString pastaDestino() const { return destino.path() + QLatin1Char('/'); }
    void insereNota(BancoDados &b, int codigo)
    {
        b.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO, NP_STATUS) VALUES (%1, 10, 0, 'N')").arg(codigo));
    }
    // A backup through the window into the destination folder, answering every dialog.
    void fazBackup(const QString &pasta)
    {
        TfBackup w;
        w.preparaPagina(PaginaBackup::Backup, false);
        w.EditDestino->setText(pasta);
        // Every dialog is answered. Afterwards the flag and the message log are cleared and
        // accept-all is turned off, so the calling test's own script applies.
        msg.aceitaTudo();
        w.ButGeraBackup->click();
        QVERIFY(ResultadoBackup::concluido);
        ResultadoBackup::concluido = false;
        msg.limpa();
        msg.aceitaTudo(false);
    }
};

} // namespace

class TstBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paginaUnica()
    {
        Cenario c;
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        // Only the restore tab shows. The database label and the destination come from the data
        // module's paths.
        QVERIFY(!w.PageControl1->isTabVisible(0));
        QVERIFY(w.PageControl1->isTabVisible(1));
        QCOMPARE(w.LabelBanco2->text(), QStringLiteral(" Seu banco de dados é o arquivo  ") + c.dm->PathBancoDados);
        QCOMPARE(w.EditDestino->text(), c.dm->PathBackup);
        QTest::keyClicks(w.EditArquivoBkp, QStringLiteral("a'b.FDB"));
        // The backup file field drops the apostrophe typed into it: "a'b.FDB" becomes "ab.FDB".
        QCOMPARE(w.EditArquivoBkp->text(), QStringLiteral("ab.FDB"));
    }

    void escolhaDoDestino()
    {
        Cenario c;
        PlataformaGravadora p;
        TfBackup w;
        // Dialog answers are used in order. The first, the database itself, is refused and the
        // destination stays empty. The second, a file in the temporary folder, makes that file's
        // folder, with '/' added, the destination.
        p.respostasDialogos = {c.inst.banco(), c.destino.filePath(QStringLiteral("BD.FDB"))};
        c.msg.espera(QStringLiteral("O local do Backup não pode ser\ra pasta do banco de dados."));
        w.ButEscolheLocalBkpClick();
        QCOMPARE(w.EditDestino->text(), QString());
        w.ButEscolheLocalBkpClick();
        QCOMPARE(w.EditDestino->text(), c.pastaDestino());
        QVERIFY(c.msg.verificaFim());
    }

    void recusasDoBackup_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazio") << "" << "Informe o destino do backup!";
        QTest::newRow("um espaço") << " " << "Informe o destino do backup!";
        // '@' is replaced by the temporary folder. "@banco" stands for the installation's Dados
        // folder.
        QTest::newRow("pasta inexistente") << "@/nao/existe/" << "Este caminho ou pasta não existe.";
        QTest::newRow("pasta do banco") << "@banco" << "O local do Backup não pode ser";
    }
    void recusasDoBackup()
    {
        QFETCH(QString, destino);
        QFETCH(QString, mensagem);
        Cenario c;
        if (destino == QLatin1String("@banco")) destino = c.inst.pasta() + QStringLiteral("/Dados/");
        else destino.replace(QLatin1Char('@'), c.destino.path());
        // Same database state before and after, no progress lines and no completion: the refusal
        // comes before any work.
        const QString antes = estadoBanco(c.dm->DataBase);
        TfBackup w;
        w.EditDestino->setText(destino);
        c.msg.espera(mensagem);
        w.ButGeraBackup->click();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!ResultadoBackup::concluido);
        QCOMPARE(linhas(w.ListaProgresso), QStringList());
        QCOMPARE(estadoBanco(c.dm->DataBase), antes);
    }

    // A backup on the disk of the database is asked about through the standard dialog (on
    // Windows, drive C:); one on a disk of its own runs without the question. /dev/shm is the
    // second disk, holding the database in some rows and the destination in others.
    void perguntaDoDiscoDoBanco_data()
    {
        QTest::addColumn<bool>("bancoNoShm");
        QTest::addColumn<bool>("destinoNoShm");
        QTest::newRow("banco e destino no disco do sistema") << false << false;
        QTest::newRow("destino em outro disco") << false << true;
        QTest::newRow("banco em outro disco, destino no do sistema") << true << false;
        QTest::newRow("banco e destino no outro disco") << true << true;
    }
    void perguntaDoDiscoDoBanco()
    {
        QFETCH(bool, bancoNoShm);
        QFETCH(bool, destinoNoShm);
        const QString shm = QStringLiteral("/dev/shm");
        // Skipped when /dev/shm is missing or sits on the same device as the temporary folder,
        // since then there is no second disk.
        if (!QFileInfo(shm).isDir() || QStorageInfo(shm).device() == QStorageInfo(QDir::tempPath()).device())
            QSKIP("no second file system here");
        const QByteArray tmpdir = qgetenv("TMPDIR");
        // TMPDIR points at /dev/shm only while the scenario builds its installation, then goes
        // back to its old value, or is unset when it had none.
        if (bancoNoShm) qputenv("TMPDIR", shm.toLocal8Bit());
        Cenario c;
        if (tmpdir.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdir);
        QTemporaryDir destino((destinoNoShm ? shm : QDir::tempPath()) + QStringLiteral("/pn-backup-XXXXXX"));
        QVERIFY(destino.isValid());
        // The question comes exactly when the database and the destination share a disk: both off
        // /dev/shm, or both on it.
        const bool pergunta = bancoNoShm == destinoNoShm;
        TfBackup w;
        w.EditDestino->setText(destino.path() + QLatin1Char('/'));
        c.msg.espera(QStringLiteral("Atenção, se você tiver o programa aberto"));
        // Answering No means no copy is made and the backup is not completed.
        if (pergunta) c.msg.espera(QStringLiteral("Quer mesmo fazer"), BotaoNao);
        else c.msg.espera(QStringLiteral("Backup concluído com sucesso!"));
        w.ButGeraBackup->click();
        QVERIFY(c.msg.verificaFim());
        QCOMPARE(ResultadoBackup::concluido, !pergunta);
        QCOMPARE(QFile::exists(destino.filePath(QStringLiteral("BD.FDB"))), !pergunta);
        if (pergunta) {
            const MensagensRoteiro::Aviso a = c.msg.avisos.last();
            QCOMPARE(a.texto, QStringLiteral("Faça o backup preferencialmente numa unidade externa\r(Pen Drive, HD Externo)\r"
                                             "Quer mesmo fazer no mesmo disco do banco de dados ?"));
            // The question offers a choice (not OK alone), with code 0. After No, the whole
            // destination text is selected, ready to be retyped.
            QCOMPARE(a.codigo, 0);
            QVERIFY(!a.somenteOk);
            QCOMPARE(w.EditDestino->selectedText(), w.EditDestino->text());
        }
    }

    void extensaoDoArquivo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceito");
        // The extension is checked ignoring case.
        QTest::newRow("FDB") << "BD.FDB" << true;
        QTest::newRow("fdb") << "copia.fdb" << true;
        QTest::newRow("zip") << "BD.zip" << false;
    }
    void extensaoDoArquivo()
    {
        QFETCH(QString, nome);
        QFETCH(bool, aceito);
        Cenario c;
        PlataformaGravadora p;
        const QString arquivo = c.destino.filePath(nome);
        // The single answer is the file the open dialog returns. When accepted, it is shown with
        // native separators.
        p.respostasDialogos = {arquivo};
        if (!aceito) c.msg.espera(QStringLiteral("A extensão do arquivo deve ser \"FDB\"!"));
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.ButLocalClick();
        QCOMPARE(w.EditArquivoBkp->text(), aceito ? QDir::toNativeSeparators(arquivo) : QString());
        QVERIFY(c.msg.verificaFim());

        // Picking the database file itself is refused even though its extension is right.
        p.respostasDialogos = {c.inst.banco()};
        c.msg.espera(QStringLiteral("Este é o arquivo atual do Banco de Dados."));
        w.ButLocalClick();
        QCOMPARE(w.EditArquivoBkp->text(), QString());
        QVERIFY(c.msg.verificaFim());
    }

    void backupConferido()
    {
        Cenario c;
        c.insereNota(c.dm->DataBase, 1);
        // An old backup date, so a successful run visibly moves it to today.
        c.dm->DataBase.executa(QStringLiteral("UPDATE CONFIGS SET CF_BACKUP = '2026-01-01'"));
        TfBackup w;
        w.EditDestino->setText(c.pastaDestino());
        // The chained espera calls script three dialogs in order: the warning, the same-disk
        // question answered Sim, and the success message.
        c.msg.espera(QStringLiteral("Atenção, se você tiver o programa aberto"))
            .espera(QStringLiteral("Quer mesmo fazer no mesmo disco do banco de dados ?"), BotaoSim)
            .espera(QStringLiteral("Backup concluído com sucesso!"));
        w.ButGeraBackup->click();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(ResultadoBackup::concluido);
        const QString copia = c.destino.filePath(QStringLiteral("BD.FDB"));
        QCOMPARE(CopiaBanco::confere(copia), QString());
        // Only BD.FDB is left in the destination, with no temporary file beside it.
        QCOMPARE(QDir(c.destino.path()).entryList(QDir::Files), QStringList{QStringLiteral("BD.FDB")});
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT CF_BACKUP FROM CONFIGS")).toDate(), QDate::currentDate());
        QCOMPARE(Registro::leTexto(QStringLiteral("PathBackup")), c.pastaDestino());
        QVERIFY(linhas(w.ListaProgresso).contains(QStringLiteral(">>>>>>>>>> FIM <<<<<<<<<<")));
        // No .delta file beside the database, and the copy's MON$BACKUP_STATE is 0 (normal):
        // neither file is left in Firebird's backup state.
        QVERIFY(!QFile::exists(c.inst.banco() + QStringLiteral(".delta")));
        BancoDados b;
        b.nome = copia;
        b.conecta();
        QCOMPARE(um(b, QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")).toInt(), 1);
        QCOMPARE(um(b, QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE")).toInt(), 0);
    }

    // A copy that cannot be written is a failure: the earlier backup stays as it was and the
    // date of the last backup is not moved.
    void backupFalhoMantemOAnterior()
    {
        Cenario c;
        c.fazBackup(c.pastaDestino());
        const QString anterior = c.destino.filePath(QStringLiteral("BD.FDB"));
        QVERIFY(QFile::exists(anterior));
        // The first backup succeeds, and its SHA-1 is kept for comparison after the failed run.
        const QByteArray bom = resumo(anterior);
        c.dm->DataBase.executa(QStringLiteral("UPDATE CONFIGS SET CF_BACKUP = '2026-01-01'"));
        c.insereNota(c.dm->DataBase, 7);
        // The temporary name taken by a folder: the copy cannot be written.
        QVERIFY(QDir(c.destino.path()).mkdir(QStringLiteral("BD.FDB.copiando")));
        ResultadoBackup::concluido = false;
        TfBackup w;
        w.EditDestino->setText(c.pastaDestino());
        c.msg.aceitaTudo();
        w.ButGeraBackup->click();
        QVERIFY(!ResultadoBackup::concluido);
        QVERIFY(c.msg.textos().join('\n').contains(QStringLiteral("NÃO foi possível fazer o backup!")));
        QVERIFY(!c.msg.textos().join('\n').contains(QStringLiteral("Backup concluído com sucesso!")));
        QCOMPARE(resumo(anterior), bom);
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT CF_BACKUP FROM CONFIGS")).toDate(), QDate(2026, 1, 1));
        // The button is enabled again, so the user can try once more.
        QVERIFY(w.ButGeraBackup->isEnabled());
    }

    // Another connection writes notes of four installments, each note in one transaction,
    // while the backup runs: the copy holds whole notes only and opens as a clean database.
    void backupComOutraConexaoGravando()
    {
        Cenario c;
        // Both flags are shared between the writer thread and this one, hence atomic.
        std::atomic<bool> parar{false};
        std::atomic<int> gravadas{0};
        const QString arquivo = c.inst.banco();
        QThread *escritor = QThread::create([&] {
            BancoDados b;
            b.nome = arquivo;
            b.conecta();
            // Note n writes codes n*4+1 to n*4+4 with NP_SEQ n and installments 1 to 4, all in one
            // transaction. Note 5, for example, writes codes 21 to 24.
            for (int nota = 0; !parar; ++nota) {
                Transacao tr(b);
                Query q(b, tr);
                q.sql.defineTexto(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_VALOR, NP_VALOR_PGTO) "
                                                 "VALUES (:C, :S, :P, 10, 0)"));
                for (int p = 1; p <= 4; ++p) {
                    q.defineParametro(QStringLiteral("C"), nota * 4 + p);
                    q.defineParametro(QStringLiteral("S"), nota);
                    q.defineParametro(QStringLiteral("P"), p);
                    q.execSQL();
                }
                tr.commit();
                ++gravadas;
                QThread::msleep(5);
            }
            b.desconecta();
        });
        escritor->start();
        while (gravadas < 20) QThread::msleep(5);
        const QString copia = c.destino.filePath(QStringLiteral("BD.FDB"));
        const QString problema = CopiaBanco::gera(c.dm->DataBase, arquivo, copia);
        // The count is taken after the copy. gravadas grows only after a commit, so at most one
        // more note (four rows) than counted can be in the copy.
        const int antesDoFim = gravadas;
        parar = true;
        escritor->wait();
        delete escritor;
        QCOMPARE(problema, QString());
        BancoDados b;
        b.nome = copia;
        b.conecta();
        const int parcelas = um(b, QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA")).toInt();
        QVERIFY(parcelas >= 80);
        QVERIFY(parcelas <= antesDoFim * 4 + 4);
        // No NP_SEQ has other than four rows, so no note is half copied.
        QCOMPARE(um(b, QStringLiteral("SELECT COUNT(*) FROM (SELECT NP_SEQ FROM NOTAPROMISSORIA GROUP BY NP_SEQ HAVING COUNT(*) <> 4)")).toInt(), 0);
        // (MAX + 1) × 4 equal to the row count means notes 0 to MAX are all there. For example, 25
        // notes give MAX 24 and 100 rows.
        QCOMPARE(um(b, QStringLiteral("SELECT MAX(NP_SEQ) + 1 FROM NOTAPROMISSORIA")).toInt() * 4, parcelas);
    }

    void recusasDaRestauracao_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("mensagem");
        // '@' is replaced by the temporary folder. "@banco" stands for the database file itself.
        QTest::newRow("vazio") << "" << "Informe o local onde está o arquivo de backup que deseja restaurar!";
        QTest::newRow("pasta inexistente") << "@/nao/existe/BD.FDB" << "Este caminho ou pasta não existe.";
        QTest::newRow("o próprio banco") << "@banco" << "Este é o arquivo atual do Banco de Dados.";
        QTest::newRow("extensão zip") << "@/BD.zip" << "A extensão do arquivo deve ser \"FDB\"!";
    }
    void recusasDaRestauracao()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        Cenario c;
        if (arquivo == QLatin1String("@banco")) arquivo = c.inst.banco();
        else arquivo.replace(QLatin1Char('@'), c.destino.path());
        const QString antes = estadoBanco(c.dm->DataBase);
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(arquivo);
        c.msg.espera(mensagem);
        w.ButRestauraClick();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!ResultadoBackup::concluido);
        // The connection survives each refusal.
        QVERIFY(c.dm->DataBase.conectado());
        QCOMPARE(estadoBanco(c.dm->DataBase), antes);
    }

    // A file that is not a readable database of this system is refused before the database is touched.
    void restauracaoRecusaArquivoInvalido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("backup truncado") << "truncado";
        QTest::newRow("texto com nome de banco") << "texto";
        QTest::newRow("banco de outro sistema") << "outro";
    }
    void restauracaoRecusaArquivoInvalido()
    {
        QFETCH(QString, tipo);
        Cenario c;
        const QString copia = c.destino.filePath(QStringLiteral("BD.FDB"));
        // Three files that are not usable backups: half of a real backup, a line of text, and a
        // database holding only an unrelated table.
        if (tipo == QLatin1String("truncado")) {
            c.fazBackup(c.pastaDestino());
            QFile f(copia);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() / 2));
        } else if (tipo == QLatin1String("texto")) {
            QFile f(copia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é um banco de dados\n");
        } else {
            BancoDados b;
            b.cria(copia);
            b.executa(QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER)"));
            b.desconecta();
        }
        const QString antes = estadoBanco(c.dm->DataBase);
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(copia);
        // The refusal comes after the user confirms with Sim but before the database is touched.
        c.msg.espera(QStringLiteral("feche-o agora!"))
            .espera(QStringLiteral("Tem CERTEZA que quer VOLTAR este BACKUP?"), BotaoSim)
            .espera(QStringLiteral("Este arquivo não é um backup que possa ser restaurado."));
        w.ButRestauraClick();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!ResultadoBackup::concluido);
        QVERIFY(c.dm->DataBase.conectado());
        QCOMPARE(estadoBanco(c.dm->DataBase), antes);
        // Dados holds only BD.FDB: no file was moved aside as BDANTESREST.FDB.
        QCOMPARE(QDir(c.inst.pasta() + QStringLiteral("/Dados")).entryList(QDir::Files), QStringList{QStringLiteral("BD.FDB")});
    }

    // The database file cannot be moved aside: the copy fails too, the file stays where it
    // was with its data (a row written after the backup) and the program goes on connected to it.
    void restauracaoComMovimentoFalho()
    {
        Cenario c;
        c.fazBackup(c.pastaDestino());
        c.insereNota(c.dm->DataBase, 9);
        PlataformaGravadora p;
        // With resultadoArquivos false, the platform's file operations report failure, so moving
        // the database aside fails.
        p.resultadoArquivos = false;
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(c.destino.filePath(QStringLiteral("BD.FDB")));
        c.msg.espera(QStringLiteral("feche-o agora!"))
            .espera(QStringLiteral("Tem CERTEZA"), BotaoSim)
            .espera(QStringLiteral("NÃO foi possível fazer a restauração!"));
        w.ButRestauraClick();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!ResultadoBackup::concluido);
        const QStringList progresso = linhas(w.ListaProgressoRest);
        QVERIFY(progresso.contains(QStringLiteral("Não foi possível realizar uma cópia interna de segurança da base atual!")));
        QVERIFY(progresso.contains(QStringLiteral("Não foi possível copiar o arquivo!")));
        QVERIFY(c.dm->DataBase.conectado());
        // Note 9, written after the backup, is still in the database, so the file was not
        // replaced.
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA WHERE NP_CODIGO = 9")).toInt(), 1);
        QCOMPARE(QDir(c.inst.pasta() + QStringLiteral("/Dados")).entryList(QDir::Files), QStringList{QStringLiteral("BD.FDB")});
    }

    // Network mode with the program open on another computer, whose writes would go on into the
    // file moved aside and be lost at the next restore: the restore is refused, before the
    // database is touched (a station connected when RESTAURAR BACKUP is pressed) or right before
    // the swap (one that connected during the pause after disconnecting). What the station writes
    // afterwards lands in the database in place. With no other station the restore is done.
    void restauracaoComOutraEstacao_data()
    {
        QTest::addColumn<QString>("estacao");
        QTest::newRow("conectada antes") << "antes";
        QTest::newRow("conecta durante a pausa") << "durante";
        QTest::newRow("nenhuma") << "nenhuma";
    }
    void restauracaoComOutraEstacao()
    {
        QFETCH(QString, estacao);
        ServidorTeste servidor;
        QVERIFY2(servidor.inicia(), qPrintable(servidor.erro()));
        Cenario c;
        // Network mode: the embedded mode is off, the port is the test server's, and the registry
        // is reloaded before reconnecting. The check below confirms the connection goes through
        // the server.
        Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), false);
        Registro::escreveTexto(QStringLiteral("Porta"), QString::number(servidor.porta()));
        c.dm->carregaRegistro();
        c.dm->conecta();
        QCOMPARE(c.dm->DataBase.nome, servidor.nomeBanco(c.dm->PathBancoDados));
        // Note 1 is in the backup and note 2 comes after it. A completed restore therefore shows
        // "1" alone, and a refused one keeps "1,2".
        c.insereNota(c.dm->DataBase, 1);
        c.fazBackup(c.pastaDestino());
        c.insereNota(c.dm->DataBase, 2);

        OutraEstacao outra;
        const QString nome = servidor.nomeBanco(c.inst.banco());
        if (estacao == QLatin1String("antes")) QVERIFY(outra.conecta(nome));
        bool conectou = false;
        if (estacao == QLatin1String("durante"))
            c.relogio.aoEsperar = [&](int ms) { if (ms == 3000 && !conectou) conectou = outra.conecta(nome); };
        const bool recusa = estacao != QLatin1String("nenhuma");

        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(c.destino.filePath(QStringLiteral("BD.FDB")));
        c.msg.espera(QStringLiteral("feche-o agora!")).espera(QStringLiteral("Tem CERTEZA"), BotaoSim);
        c.msg.espera(recusa ? QStringLiteral("O programa está aberto em outro computador (") : QStringLiteral("Restauração concluída com sucesso!"));
        w.ButRestauraClick();
        QVERIFY(c.msg.verificaFim());
        QCOMPARE(conectou, estacao == QLatin1String("durante"));
        QCOMPARE(ResultadoBackup::concluido, !recusa);
        // A refusal leaves only BD.FDB. A completed restore also keeps the old file as
        // BDANTESREST.FDB.
        const QStringList arquivos = recusa ? QStringList{QStringLiteral("BD.FDB")}
                                            : QStringList{QStringLiteral("BD.FDB"), QStringLiteral("BDANTESREST.FDB")};
        QCOMPARE(QDir(c.inst.pasta() + QStringLiteral("/Dados")).entryList(QDir::Files), arquivos);
        const QString notas = QStringLiteral("SELECT LIST(NP_CODIGO) FROM (SELECT NP_CODIGO FROM NOTAPROMISSORIA ORDER BY 1)");
        if (!recusa) {
            c.dm->conecta();
            QCOMPARE(um(c.dm->DataBase, notas).toString(), QStringLiteral("1"));
            return;
        }
        QVERIFY(c.dm->DataBase.conectado());
        // Note 3, written by the other station after the refusal, is seen by the data module as
        // "1,2,3", so both wrote to the same file.
        QVERIFY(outra.executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_VALOR, NP_VALOR_PGTO, NP_STATUS) "
                                             "VALUES (3, 10, 0, 'N'); COMMIT; SELECT 'GRAVOU' FROM RDB$DATABASE;"),
                              "GRAVOU"));
        QCOMPARE(um(c.dm->DataBase, notas).toString(), QStringLiteral("1,2,3"));
    }

    // The database file deleted while the program holds it open: the backup says so and copies
    // nothing (no file, no new date of the last backup); the window goes, so that the main window
    // writes the data back.
    void backupComArquivoApagado()
    {
        Cenario c;
        c.dm->DataBase.executa(QStringLiteral("UPDATE CONFIGS SET CF_BACKUP = '2026-01-01'"));
        // The file is removed while the engine still holds it open.
        QVERIFY(QFile::remove(c.inst.banco()));
        TfBackup w;
        w.show();
        w.EditDestino->setText(c.pastaDestino());
        c.msg.espera(QStringLiteral("O arquivo do banco de dados não existe mais:\r") + QDir::toNativeSeparators(c.inst.banco())
                     + QStringLiteral("\rEle foi apagado ou movido com o programa aberto.\rO backup não foi feito."));
        w.ButGeraBackup->click();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(!ResultadoBackup::concluido);
        // The window hides itself after the message.
        QVERIFY(!w.isVisible());
        QCOMPARE(QDir(c.destino.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT CF_BACKUP FROM CONFIGS")).toDate(), QDate(2026, 1, 1));
    }

    // The data of a deleted database file, still open in the engine, written back whole: to the
    // file's place, or beside it when another file was put there meanwhile.
    void resgateDoArquivoApagado_data()
    {
        QTest::addColumn<bool>("outroNoLugar");
        QTest::newRow("no lugar do arquivo") << false;
        QTest::newRow("ao lado de outro arquivo") << true;
    }
    void resgateDoArquivoApagado()
    {
        QFETCH(bool, outroNoLugar);
        Cenario c;
        c.insereNota(c.dm->DataBase, 1);
        c.insereNota(c.dm->DataBase, 2);
        const QString arquivo = c.inst.banco();
        QVERIFY(QFile::remove(arquivo));
        // With another file in the old place, the rescue writes beside it as "BD (2).FDB".
        if (outroNoLugar) QVERIFY(QFile::copy(InstalacaoTeste::modelo(), arquivo));
        QString destino;
        QCOMPARE(CopiaBanco::resgata(c.dm->DataBase, &destino), QString());
        QCOMPARE(destino, outroNoLugar ? c.inst.pasta() + QStringLiteral("/Dados/BD (2).FDB") : arquivo);
        QCOMPARE(QDir(c.inst.pasta() + QStringLiteral("/Dados")).entryList(QDir::Files).size(), outroNoLugar ? 2 : 1);
        // Writes stay refused on the connection to the lost file.
        QVERIFY_THROWS_EXCEPTION(ErroBD, c.insereNota(c.dm->DataBase, 3));
        BancoDados b;
        b.nome = destino;
        b.conecta();
        QCOMPARE(um(b, QStringLiteral("SELECT LIST(NP_CODIGO) FROM (SELECT NP_CODIGO FROM NOTAPROMISSORIA ORDER BY 1)")).toString(),
                 QStringLiteral("1,2"));
        QCOMPARE(um(b, QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE")).toInt(), 0);
    }

    // The database file damaged (or gone) while the program was closed: the program starts
    // without a connection, and the restore still puts the backup in place.
    void restauracaoSemBancoUtilizavel_data()
    {
        QTest::addColumn<bool>("apagado");
        QTest::newRow("danificado") << false;
        QTest::newRow("apagado") << true;
    }
    void restauracaoSemBancoUtilizavel()
    {
        QFETCH(bool, apagado);
        Cenario c;
        c.insereNota(c.dm->DataBase, 1);
        c.fazBackup(c.pastaDestino());
        // Tables are closed and the connection dropped before the file is removed or overwritten.
        c.dm->FechaTabelas();
        c.dm->DataBase.desconecta();
        const QString banco = c.inst.pasta() + QStringLiteral("/Dados/BD.FDB");
        QVERIFY(QFile::remove(banco));
        if (!apagado) {
            QFile f(banco);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 4000 copies of a 30-byte line give a 120000-byte file that is not a database.
            f.write(QByteArray("restos de um disco danificado\n").repeated(4000));
        }
        // Connecting must throw an ErroBD whose message points to restoring the last backup.
        try {
            c.dm->conecta();
            QFAIL("conectou a um banco inutilizável");
        } catch (const ErroBD &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("Restaure a última cópia de segurança")), qPrintable(e.mensagem()));
        }
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(c.destino.filePath(QStringLiteral("BD.FDB")));
        // Every dialog is accepted, and the restore must succeed even though the data module has
        // no connection.
        c.msg.aceitaTudo();
        w.ButRestauraClick();
        QVERIFY(ResultadoBackup::concluido);
        QVERIFY(c.msg.textos().join(QLatin1Char('\n')).contains(QStringLiteral("Restauração concluída com sucesso!")));
        c.dm->conecta();
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT LIST(NP_CODIGO) FROM NOTAPROMISSORIA")).toString(), QStringLiteral("1"));
    }

    // The main window's work panel is hidden while a restore works; a restore that did not
    // take place gives it back, a completed one leaves it hidden until the program ends.
    void painelDeTrabalhoNaRestauracao_data()
    {
        QTest::addColumn<bool>("valido");
        QTest::newRow("restauração concluída") << true;
        QTest::newRow("arquivo que não é backup") << false;
    }
    void painelDeTrabalhoNaRestauracao()
    {
        QFETCH(bool, valido);
        Cenario c;
        const QString copia = c.destino.filePath(QStringLiteral("BD.FDB"));
        if (valido) {
            c.fazBackup(c.pastaDestino());
        } else {
            QFile f(copia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("isto não é um banco de dados\n");
        }
        TfPrincipal principal;
        principal.show();
        QWidget *painel = principal.centralWidget();
        QVERIFY(painel->isVisible());
        // Counts hides of the central widget. Exactly one is expected, whether or not the restore
        // completes.
        ContaOcultacoes ocultacoes(painel);
        QList<bool> visivelNasEsperas;
        // Records the panel's visibility at each clock wait; a completed restore must have found
        // it hidden every time.
        c.relogio.aoEsperar = [&](int) { visivelNasEsperas << painel->isVisible(); };
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(copia);
        c.msg.aceitaTudo();
        w.ButRestauraClick();
        QCOMPARE(ResultadoBackup::concluido, valido);
        QCOMPARE(ocultacoes.vezes, 1);
        if (valido) QVERIFY(!visivelNasEsperas.isEmpty() && !visivelNasEsperas.contains(true));
        QCOMPARE(painel->isVisible(), !valido);
        // The menu bar stays visible throughout.
        QVERIFY(principal.menuBar()->isVisible());
    }

    void restauracao()
    {
        Cenario c;
        c.insereNota(c.dm->DataBase, 1);
        c.fazBackup(c.pastaDestino());
        c.insereNota(c.dm->DataBase, 2);
        TfBackup w;
        w.preparaPagina(PaginaBackup::Restauracao, false);
        w.EditArquivoBkp->setText(c.destino.filePath(QStringLiteral("BD.FDB")));
        c.msg.espera(QStringLiteral("feche-o agora!"))
            .espera(QStringLiteral("Tem CERTEZA"), BotaoSim)
            .espera(QStringLiteral("Restauração concluída com sucesso!"));
        w.ButRestauraClick();
        QVERIFY(c.msg.verificaFim());
        QVERIFY(ResultadoBackup::concluido);
        // After a restore, the data module is left disconnected. Reconnecting shows only note 1,
        // and the replaced file is kept as BDANTESREST.FDB.
        QVERIFY(!c.dm->DataBase.conectado());
        QVERIFY(QFile::exists(c.inst.pasta() + QStringLiteral("/Dados/BDANTESREST.FDB")));
        c.dm->conecta();
        QCOMPARE(um(c.dm->DataBase, QStringLiteral("SELECT LIST(NP_CODIGO) FROM NOTAPROMISSORIA")).toString(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstBackup)
#include "test_backup.moc"
