// The database layer against a real embedded Firebird database.

#include "BancoDados.h"
#include "ErroBD.h"
#include "InstalacaoTeste.h"
#include "Query.h"
#include "SQLTexto.h"
#include "Transacao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

// Each test slot runs against a fresh installation and connection of its own, which init builds
// and cleanup destroys. Tests that need a second station open one more connection to the same file
// through conecta.
class TstBancoDados : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    // The connection the tests use as their own station. cleanup resets it before inst, so the
    // connection is closed before the installation that holds its database file is torn down.
    std::unique_ptr<BancoDados> banco;

    // Opens a connection of its own to the installation's database file, separate from banco. A
    // test can then act as a second station and see only what the first one committed.
    std::unique_ptr<BancoDados> conecta()
    {
        auto b = std::make_unique<BancoDados>();
        b->nome = inst->banco();
        b->conecta();
        return b;
    }

    // Reads a generator's current value without moving it. geraValor with an increment of 0, in a
    // short transaction of its own, returns the last value drawn (see geradorDoSistema), so two
    // calls in a row give the same number.
    qint64 gerador(BancoDados &b, const char *nome)
    {
        Transacao tr(b);
        return b.geraValor(QLatin1String(nome), 0, tr);
    }

private Q_SLOTS:
    // Qt Test calls this before every test slot. Because each test gets a new installation, rows a
    // test inserts with fixed codes, such as city 1 or 7, never meet rows left by an earlier test.
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        banco = conecta();
    }
    // Runs after every test slot, also after a failed check has returned early, so the next test
    // never inherits an open connection.
    void cleanup()
    {
        banco.reset();
        inst.reset();
    }

    // Each row gives SQL with named parameters, the positional text expected and the names in the
    // order their question marks appear. A colon inside a string literal, a quoted identifier or a
    // comment, as in '10:30', stays as written. Names come out in upper case (:nome gives NOME),
    // and a name used twice is listed twice.
    void parametrosNomeados_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("simples") << "WHERE A=:CODIGO AND B=:nome" << "WHERE A=? AND B=?" << QStringList{"CODIGO", "NOME"};
        QTest::newRow("literal") << "SELECT ':X', 'a''b:Y' FROM T WHERE C=:Z" << "SELECT ':X', 'a''b:Y' FROM T WHERE C=?"
                                 << QStringList{"Z"};
        QTest::newRow("identificador") << "SELECT \":A\" FROM T WHERE D = :D1" << "SELECT \":A\" FROM T WHERE D = ?"
                                       << QStringList{"D1"};
        QTest::newRow("comentarios") << "-- :A\nSELECT /* :B */ 1 FROM T WHERE X=:C" << "-- :A\nSELECT /* :B */ 1 FROM T WHERE X=?"
                                     << QStringList{"C"};
        QTest::newRow("repetido") << ":A + :A" << "? + ?" << QStringList{"A", "A"};
        QTest::newRow("hora literal") << "'10:30' || :P" << "'10:30' || ?" << QStringList{"P"};
    }
    // traduzParametros replaces each recognized :NAME with ? and keeps the names in order, so
    // values can be bound by position. For "WHERE A=:CODIGO AND B=:nome" the names are CODIGO,
    // then NOME.
    void parametrosNomeados()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        QFETCH(QStringList, nomes);
        const SQLPosicional p = traduzParametros(sql);
        QCOMPARE(p.sql, esperado);
        QCOMPARE(p.nomes, nomes);
    }

    void linhasNumeradas()
    {
        SQLTexto s{QStringLiteral("SELECT CD_NOME FROM CIDADES"), QStringLiteral("WHERE 1=1")};
        s[4] = QStringLiteral("ORDER BY CD_NOME");
        QCOMPARE(s.count(), 5);
        QCOMPARE(s.texto(), QStringLiteral("SELECT CD_NOME FROM CIDADES\nWHERE 1=1\n\n\nORDER BY CD_NOME"));
    }

    // Every kind of value the system stores comes back exactly as it was written.
    void tiposIdaEVolta()
    {
        Transacao tr(*banco);
        Query emp(*banco, tr);
        // A comparison with NULL is never true, so the query opens with no rows but with all of
        // the table's columns, ready for append. defineTabela names the table, its key column and
        // the generator that gives the key its value when the row is posted.
        emp.sql.defineTexto(QStringLiteral("SELECT * FROM EMPRESAS WHERE EM_CODIGO=NULL"));
        emp.defineTabela(QStringLiteral("EMPRESAS"), {QStringLiteral("EM_CODIGO")}, QStringLiteral("COD_EMPRESAS"));
        emp.append();
        // Letters and signs beyond ASCII that Windows-1252 holds, such as € and –, must survive
        // the connection's character conversion in both directions.
        const QString nome = QStringLiteral("AÇÚCAR & CIA – € ÀÉÎÕÜ ÿ");
        QByteArray logo;
        // The bytes run from 0 to 255 over and over, so every byte value, zero included, has to
        // come back unchanged.
        for (int i = 0; i < 100000; ++i) logo.append(char(i % 256)); // crosses blob segments
        emp[QStringLiteral("EM_NOME")] = nome;
        emp[QStringLiteral("EM_TIPO_PESSOA")] = QStringLiteral("J");
        emp[QStringLiteral("EM_CEP")] = QStringLiteral("12345678");
        emp[QStringLiteral("EM_DT_CAD")] = QDate(2026, 2, 28);
        emp[QStringLiteral("EM_LOGO")] = logo;
        emp[QStringLiteral("EM_OBS")] = QStringLiteral("linha 1\r\nsegunda linha com ç e €");
        emp.post();
        const int codEmpresa = emp[QStringLiteral("EM_CODIGO")].asInteger();
        QVERIFY(codEmpresa > 0);

        Query cad(*banco, tr);
        cad.sql.defineTexto(QStringLiteral("SELECT * FROM CADASTROS WHERE CG_CODIGO=NULL"));
        cad.defineTabela(QStringLiteral("CADASTROS"), {QStringLiteral("CG_CODIGO")}, QStringLiteral("COD_CADASTROS"));
        cad.append();
        cad[QStringLiteral("CG_NOME")] = QStringLiteral("JOÃO D'ÁVILA");
        // deEscalado takes an integer count of thousandths here (scale 3). 123456789012345678 is
        // 123456789012345.678, eighteen digits, and -1 is -0.001, the smallest negative step.
        // escalado(3) below turns each stored value back into the same integer.
        cad[QStringLiteral("CG_LIMITE_TOTAL")] = QVariant::fromValue(Moeda::deEscalado(123456789012345678LL, 3));
        cad[QStringLiteral("CG_LIMITE_PARCELA")] = QVariant::fromValue(Moeda::deEscalado(-1, 3));
        cad.post();
        const int codCad = cad[QStringLiteral("CG_CODIGO")].asInteger();

        Query np(*banco, tr);
        np.sql.defineTexto(QStringLiteral("SELECT * FROM NOTAPROMISSORIA WHERE NP_CODIGO=NULL"));
        np.defineTabela(QStringLiteral("NOTAPROMISSORIA"), {QStringLiteral("NP_CODIGO")}, QStringLiteral("COD_NOTAPROMISSORIA"));
        np.append();
        np[QStringLiteral("NP_COD_CREDOR")] = codEmpresa;
        np[QStringLiteral("NP_COD_EMITENTE")] = codCad;
        // deTexto reads the Brazilian format, with a dot for thousands and a comma for decimals.
        // "1.234,567" is 1234.567, which escalado(3) gives back as 1234567.
        np[QStringLiteral("NP_VALOR")] = QVariant::fromValue(*Moeda::deTexto(QStringLiteral("1.234,567")));
        np[QStringLiteral("NP_COD_AUXILIAR")] = QVariant::fromValue(*Moeda::deTexto(QStringLiteral("999999,999")));
        // 29 February 2000 exists because 2000 is divisible by 400, so this date must be stored
        // and read back as it is.
        np[QStringLiteral("NP_DT_VENCIMENTO")] = QDate(2000, 2, 29);
        np.post();
        // One commit covers all three rows, because the note refers to the company and the person
        // inserted earlier in this same transaction.
        tr.commit();

        // Reading through a second connection shows the values as the database stored them, not as
        // the writing query still holds them.
        auto outro = conecta();
        Transacao tr2(*outro);
        Query q(*outro, tr2);
        q.sql.defineTexto(QStringLiteral(
            "SELECT E.*, C.CG_NOME, C.CG_LIMITE_TOTAL, C.CG_LIMITE_PARCELA, C.CG_DT_NASC, C.CG_OBS, "
            "N.NP_VALOR, N.NP_COD_AUXILIAR, N.NP_DT_VENCIMENTO, N.NP_DT_PAGAMENTO "
            "FROM NOTAPROMISSORIA N JOIN EMPRESAS E ON E.EM_CODIGO=N.NP_COD_CREDOR "
            "JOIN CADASTROS C ON C.CG_CODIGO=N.NP_COD_EMITENTE"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q[QStringLiteral("EM_NOME")].asString(), nome);
        QCOMPARE(q[QStringLiteral("EM_CEP")].asString(), QStringLiteral("12345678"));
        QCOMPARE(q[QStringLiteral("EM_TIPO_PESSOA")].asString(), QStringLiteral("J"));
        QCOMPARE(q[QStringLiteral("EM_DT_CAD")].asDate(), QDate(2026, 2, 28));
        QCOMPARE(q[QStringLiteral("EM_LOGO")].asBytes(), logo);
        QCOMPARE(q[QStringLiteral("EM_OBS")].asString(), QStringLiteral("linha 1\r\nsegunda linha com ç e €"));
        QCOMPARE(q[QStringLiteral("CG_NOME")].asString(), QStringLiteral("JOÃO D'ÁVILA"));
        QCOMPARE(q[QStringLiteral("CG_LIMITE_TOTAL")].asMoeda().escalado(3), 123456789012345678LL);
        QCOMPARE(q[QStringLiteral("CG_LIMITE_PARCELA")].asMoeda().escalado(3), -1LL);
        QCOMPARE(q[QStringLiteral("NP_VALOR")].asMoeda().escalado(3), 1234567LL);
        QCOMPARE(q[QStringLiteral("NP_COD_AUXILIAR")].asMoeda().escalado(3), 999999999LL);
        QCOMPARE(q[QStringLiteral("NP_DT_VENCIMENTO")].asDate(), QDate(2000, 2, 29));
        // Columns that were never assigned must read back as NULL, not as an empty text or a zero
        // date.
        for (const char *nulo : {"CG_DT_NASC", "CG_OBS", "NP_DT_PAGAMENTO", "EM_FANTASIA", "EM_SITE"})
            QVERIFY2(q[QLatin1String(nulo)].isNull(), nulo);
    }

    // The three-letter value is longer than ES_SIGLA takes. The engine refuses it with a
    // truncation error, which execSQL raises as ErroBD, instead of storing a cut text.
    void textoLongoDemaisRecusadoPeloBanco()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("INSERT INTO ESTADOS (ES_CODIGO, ES_SIGLA) VALUES (99, :S)"));
        q.defineParametro(QStringLiteral("S"), QStringLiteral("ABC"));
        try {
            q.execSQL();
            QFAIL("a sigla de três letras foi aceita");
        } catch (const ErroBD &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("truncation")), qPrintable(e.mensagem()));
        }
    }

    void aspasEmBuscaLike()
    {
        Transacao tr(*banco);
        Query ins(*banco, tr);
        ins.sql.defineTexto(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_EXIBIR) VALUES (:C, :N, 'T')"));
        // The same statement runs twice, and only the parameter values change between runs.
        for (auto [c, n] : {std::pair{1, "PINGO D'AGUA"}, std::pair{2, "SANTA LUZIA"}}) {
            ins.defineParametro(QStringLiteral("C"), c);
            ins.defineParametro(QStringLiteral("N"), QString::fromUtf8(n));
            ins.execSQL();
        }
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("SELECT CD_NOME FROM CIDADES WHERE CD_NOME LIKE :TEXTO"));
        // The apostrophe travels inside the parameter value, so it needs no doubling in the SQL
        // text.
        q.defineParametro(QStringLiteral("TEXTO"), QStringLiteral("%D'AG%"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q[QStringLiteral("CD_NOME")].asString(), QStringLiteral("PINGO D'AGUA"));
        // A text shaped like an injected condition is matched as plain text, so it finds no city.
        q.defineParametro(QStringLiteral("TEXTO"), QStringLiteral("%' OR '1'='1%"));
        q.open();
        QCOMPARE(q.recordCount(), 0);
    }

    // Cancelling an appended row draws no code. The generator reads the same before and after
    // cancel, and the first posted row gets antes + 1, so the key is drawn only at post.
    void insercaoCanceladaNaoGastaCodigo()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("select CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR from CIDADES where CD_CODIGO=NULL"));
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")}, QStringLiteral("COD_CIDADES"));
        const qint64 antes = gerador(*banco, "COD_CIDADES");
        q.append();
        QVERIFY(q[QStringLiteral("CD_CODIGO")].isNull());
        q[QStringLiteral("CD_NOME")] = QStringLiteral("VITÓRIA");
        q.cancel();
        QCOMPARE(q.recordCount(), 0);
        QCOMPARE(gerador(*banco, "COD_CIDADES"), antes);
        q.append();
        q[QStringLiteral("CD_NOME")] = QStringLiteral("VITÓRIA");
        q.post();
        QCOMPARE(q[QStringLiteral("CD_CODIGO")].asLargeInt(), antes + 1);
    }

    // ORDER BY CD_CODIGO keeps A first and B last, since the generator hands out increasing codes.
    void alteracaoEExclusao()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("SELECT * FROM CIDADES ORDER BY CD_CODIGO"));
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")}, QStringLiteral("COD_CIDADES"));
        q.open();
        for (const char *n : {"A", "B"}) {
            q.append();
            q[QStringLiteral("CD_NOME")] = QLatin1String(n);
            q.post();
        }
        q.first();
        q.edit();
        q[QStringLiteral("CD_NOME")] = QStringLiteral("A2");
        // cancel puts back the values the row had before edit.
        q.cancel();
        QCOMPARE(q[QStringLiteral("CD_NOME")].asString(), QStringLiteral("A"));
        q.edit();
        q[QStringLiteral("CD_NOME")] = QStringLiteral("A3");
        q.post();
        q.last();
        q.remove();
        // Reopening rereads the rows from the database inside the same transaction. B's removal
        // and A3's change are both there, so one row is left.
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q[QStringLiteral("CD_NOME")].asString(), QStringLiteral("A3"));
    }

    void gravacaoDuravelVistaPorOutraConexao()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME) VALUES (7, 'SERRA')"));
        // The insert stays uncommitted in tr until commitRetaining below, so the other
        // connection's first count is 0.
        q.execSQL();

        auto outro = conecta();
        Transacao tr2(*outro);
        Query leitura(*outro, tr2);
        leitura.sql.defineTexto(QStringLiteral("SELECT COUNT(*) FROM CIDADES WHERE CD_CODIGO=7"));
        leitura.open();
        QCOMPARE(leitura.valor(0, 0).toInt(), 0);
        tr.commitRetaining();
        QVERIFY(!tr.gravando()); // a real commit: no write left open
        leitura.open(); // same read-committed transaction sees it now
        QCOMPARE(leitura.valor(0, 0).toInt(), 1);
    }

    void conflitoDeBloqueioFalhaNaHora()
    {
        // The row is written through executa, which must commit it. Otherwise the second
        // connection would not see the row, and its update would change nothing instead of meeting
        // the lock.
        banco->executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME) VALUES (1, 'ARACRUZ')"));
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("UPDATE CIDADES SET CD_NOME='X' WHERE CD_CODIGO=1"));
        q.execSQL(); // not committed

        auto outro = conecta();
        Transacao tr2(*outro);
        Query q2(*outro, tr2);
        q2.sql.defineTexto(QStringLiteral("UPDATE CIDADES SET CD_NOME='Y' WHERE CD_CODIGO=1"));
        QElapsedTimer t;
        t.start();
        try {
            // tr still holds its uncommitted update of the same row, so this update meets the
            // lock. It must fail at once, as a lock conflict and not as a key violation, instead
            // of waiting for tr to end.
            q2.execSQL();
            QFAIL("a alteração concorrente não falhou");
        } catch (const ErroBD &e) {
            QVERIFY2(e.conflitoBloqueio(), qPrintable(e.mensagem()));
            QVERIFY(!e.violacaoChave());
        }
        QVERIFY(t.elapsed() < 5000); // no wait on the lock
    }

    // Station A edits a row read before station B committed a change to it. A writes only what
    // it changed, and refuses (showing the stored row) when B changed what A writes or derives.
    void alteracaoEntreEstacoes_data()
    {
        QTest::addColumn<QString>("deB");       // B's committed statement
        QTest::addColumn<QString>("colunaA");   // what A changes, empty: nothing
        QTest::addColumn<QVariant>("valorA");
        QTest::addColumn<int>("conflito");      // ErroBD::Conflito
        QTest::addColumn<QString>("guardado");  // "A|B|S|M" stored afterwards
        const auto nada = QString();
        // B changed a column A does not write, so A's write goes through and B's value stays,
        // giving A1|B2.
        QTest::newRow("outra coluna") << "UPDATE T SET B='B2'" << "A" << QVariant("A1") << 0 << "A1|B2|10.000|m";
        // B changed the very column A writes, to another value. This is a conflict, and B's A2
        // stays stored.
        QTest::newRow("mesma coluna") << "UPDATE T SET A='A2'" << "A" << QVariant("A1") << 1 << "A2|b|10.000|m";
        // B wrote the same value A writes, so nothing would be lost and there is no conflict.
        QTest::newRow("mesmo valor") << "UPDATE T SET A='A1', B='B2'" << "A" << QVariant("A1") << 0 << "A1|B2|10.000|m";
        // A writes S, which is derived from P, and B changed P. The derivation counts as a
        // conflict even though B did not touch S itself.
        QTest::newRow("origem da derivada") << "UPDATE T SET P=5" << "S" << QVariant::fromValue(Moeda::deEscalado(7, 0)) << 1
                                           << "a|b|10.000|m";
        // B changed P again, but A writes only A and not the derived S, so there is no conflict.
        QTest::newRow("origem sem derivada escrita") << "UPDATE T SET P=5" << "A" << QVariant("A1") << 0 << "A1|b|10.000|m";
        // A text blob changed by B conflicts like any other column.
        QTest::newRow("texto longo") << "UPDATE T SET M='m2'" << "M" << QVariant("m1") << 1 << "a|b|10.000|m2";
        // The row is gone. This is a conflict of another kind, and nothing is left stored, so the
        // final read gives an empty text.
        QTest::newRow("excluída") << "DELETE FROM T" << "A" << QVariant("A1") << 2 << "";
        // A posts without changing anything, so nothing is written, and B's A2 and S=1 (read back
        // as 1.000) stay.
        QTest::newRow("nada alterado") << "UPDATE T SET A='A2', S=1" << nada << QVariant() << 0 << "A2|b|1.000|m";
    }
    void alteracaoEntreEstacoes()
    {
        QFETCH(QString, deB);
        QFETCH(QString, colunaA);
        QFETCH(QVariant, valorA);
        QFETCH(int, conflito);
        QFETCH(QString, guardado);
        banco->executa(QStringLiteral("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, A VARCHAR(10), B VARCHAR(10), "
                                      "P NUMERIC(18,3), S NUMERIC(18,3), M BLOB SUB_TYPE TEXT)"));
        // The single row every case starts from: A 'a', B 'b', P 0, S 10 and M 'm'. The
        // concatenation in ler renders S as 10.000.
        banco->executa(QStringLiteral("INSERT INTO T VALUES (1, 'a', 'b', 0, 10, 'm')"));
        const QString ler = QStringLiteral("SELECT A || '|' || B || '|' || S || '|' || M FROM T");

        Transacao tr(*banco);
        Query a(*banco, tr);
        // Station A reads the row together with CALCULADO, a computed column that T does not have.
        // defineTabela names no generator, since the row and its key K already exist.
        a.sql.defineTexto(QStringLiteral("SELECT T.*, 'x' AS CALCULADO FROM T"));
        a.defineTabela(QStringLiteral("T"), {QStringLiteral("K")});
        // derivaDe marks S as derived from P. When A writes S, a change of P by another station
        // counts as a conflict as well.
        a.derivaDe(QStringLiteral("S"), {QStringLiteral("P")});
        a.open();

        auto outro = conecta();
        // B's statement runs through its own connection after A has read the row, so A's copy is
        // stale when A edits it.
        outro->executa(deB);

        a.edit();
        if (!colunaA.isEmpty()) a[colunaA] = valorA;
        try {
            // A post that succeeds is only right for a case that expects no conflict.
            a.postEConfirma();
            QCOMPARE(conflito, 0);
        } catch (const ErroBD &e) {
            // A conflict must be reported as a changed row, leave A out of edit mode and leave tr
            // with no write pending.
            QVERIFY2(e.registroMudou(), qPrintable(e.mensagem()));
            QCOMPARE(int(e.conflito()), conflito);
            QVERIFY(!a.editando());
            QVERIFY(!tr.gravando());
            // formatadoSemSimbolo writes S with a decimal comma and two decimals, so the engine's
            // 10.000 in guardado becomes 10,00 before the comparison. In the "mesma coluna" case,
            // for example, the row must show A2|b|10,00|m.
            if (e.conflito() == ErroBD::Conflito::Alterado) // the row shows the stored values
                QCOMPARE(a[QStringLiteral("A")].asString() + QLatin1Char('|') + a[QStringLiteral("B")].asString() +
                             QLatin1Char('|') + a[QStringLiteral("S")].asMoeda().formatadoSemSimbolo() + QLatin1Char('|') +
                             a[QStringLiteral("M")].asString(),
                         QString(guardado).replace(QStringLiteral("10.000"), QStringLiteral("10,00")));
        }
        Transacao tr2(*outro);
        Query q(*outro, tr2);
        q.sql.defineTexto(ler);
        q.open();
        // A new transaction of the second connection reads what is finally stored. After the
        // delete the table is empty, which reads as an empty text to match the empty guardado.
        QCOMPARE(q.isEmpty() ? QString() : q.valor(0, 0).toString(), guardado);
    }

    void recusasDeChave()
    {
        banco->executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME) VALUES (1, 'CREDORA')"));
        banco->executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME) VALUES (1, 'EMITENTE')"));
        banco->executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_COD_CREDOR, NP_COD_EMITENTE) VALUES (1, 1, 1)"));
        struct Caso { const char *sql; bool estrangeira; };
        // Deleting the company or the person a note refers to breaks a foreign key. A NULL key and
        // a repeated company code are refused too, but not as foreign-key cases, and the repeated
        // code is reported as a key violation.
        for (const Caso &c : {Caso{"DELETE FROM EMPRESAS WHERE EM_CODIGO=1", true},
                              Caso{"DELETE FROM CADASTROS WHERE CG_CODIGO=1", true},
                              Caso{"INSERT INTO CIDADES (CD_CODIGO) VALUES (NULL)", false},
                              Caso{"INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME) VALUES (1, 'DUPLICADA')", false}}) {
            try {
                banco->executa(QLatin1String(c.sql));
                QFAIL(c.sql);
            } catch (const ErroBD &e) {
                QCOMPARE(e.violacaoChaveEstrangeira(), c.estrangeira);
                if (QByteArray(c.sql).contains("DUPLICADA")) QVERIFY(e.violacaoChave());
                QVERIFY(!e.mensagem().isEmpty());
            }
        }
        // nothing declares the locality references: deleting a city is accepted
        banco->executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME) VALUES (5, 'X')"));
        banco->executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_COD_CIDADE=5"));
        banco->executa(QStringLiteral("DELETE FROM CIDADES WHERE CD_CODIGO=5"));
    }

    // A reference another station deleted, a read-only database and a full disk each say their
    // cause in Portuguese, the engine's text after it.
    void recusasExplicadas()
    {
        banco->executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME) VALUES (1, 'CREDORA')"));
        banco->executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME) VALUES (1, 'EMITENTE')"));
        auto outro = conecta();
        // The second connection deletes the person after it was inserted, as another station
        // would. The note inserted below then names a person who no longer exists.
        outro->executa(QStringLiteral("DELETE FROM CADASTROS WHERE CG_CODIGO=1"));
        try {
            banco->executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_COD_CREDOR, NP_COD_EMITENTE) VALUES (1, 1, 1)"));
            QFAIL("aceitou a nota de uma pessoa excluída");
        } catch (const ErroBD &e) {
            QVERIFY(e.violacaoChaveEstrangeira());
            // The Portuguese cause comes first, and the engine's own text closes the message.
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("Um registro escolhido aqui")), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().endsWith(e.textoBanco()));
        }
        try {
            // Company 1 can be deleted because the first note was refused, so no note refers to
            // it. Every statement up to the last must succeed, so the refusal expected here is the
            // deletion of person 2, whom note 2 refers to.
            banco->executa(QStringLiteral("DELETE FROM EMPRESAS WHERE EM_CODIGO=1"));
            banco->executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME) VALUES (2, 'OUTRO')"));
            banco->executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME) VALUES (2, 'CREDORA')"));
            banco->executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_COD_CREDOR, NP_COD_EMITENTE) VALUES (2, 2, 2)"));
            banco->executa(QStringLiteral("DELETE FROM CADASTROS WHERE CG_CODIGO=2"));
            QFAIL("excluiu a pessoa de uma nota");
        } catch (const ErroBD &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("Não é possível excluir")), qPrintable(e.mensagem()));
        }

        // Read only.
        outro.reset();
        // Both connections are closed before gfix marks the file read-only, and a new connection
        // is opened on it afterwards.
        banco.reset();
        QProcess gfix;
        // gfix is looked up on the PATH. waitForFinished gives it up to 30 seconds, and a nonzero
        // exit code fails the test.
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-mode"), QStringLiteral("read_only"), inst->banco()});
        QVERIFY(gfix.waitForFinished(30000));
        QCOMPARE(gfix.exitCode(), 0);
        banco = conecta();
        try {
            banco->executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME) VALUES (1, 'X')"));
            QFAIL("gravou num banco somente para leitura");
        } catch (const ErroBD &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("está somente para leitura")), qPrintable(e.mensagem()));
        }
    }

    void discoCheio()
    {
        const QString pasta = inst->raiz() + QStringLiteral("/disco");
        QVERIFY(QDir().mkpath(pasta));
        // Mounts a 3 MB memory file system on the folder. Mounting needs privileges, so the test
        // is skipped wherever mount fails.
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=3M"), QStringLiteral("tmpfs"), pasta}) != 0)
            QSKIP("este usuário não pode montar um disco pequeno");
        // The guard unmounts when the test leaves, also after a failed check, and -l detaches the
        // file system even if a file on it is still open. Because it is declared before the block
        // below, it runs only after b has been destroyed.
        const auto desmonta = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), pasta}); });
        {
            BancoDados b;
            b.cria(pasta + QStringLiteral("/BD.FDB"));
            b.executa(QStringLiteral("CREATE TABLE T (N INTEGER, B BLOB SUB_TYPE TEXT)"));
            Transacao tr(b);
            Query q(b, tr);
            q.sql.defineTexto(QStringLiteral("INSERT INTO T VALUES (1, :B)"));
            q.defineParametro(QStringLiteral("B"), QString(30000, QLatin1Char('X')));
            try {
                // 400 rows of 30000 characters each, committed one at a time, add up to about 12
                // MB, far more than the 3 MB disk holds. The loop must therefore fail before it
                // ends.
                for (int i = 0; i < 400; ++i) {
                    q.execSQL();
                    tr.commitRetaining();
                }
                QFAIL("o disco não encheu");
            } catch (const ErroBD &e) {
                // The message begins with the cause and the folder, written with the platform's
                // separators, and then says that nothing was written.
                QVERIFY2(e.mensagem().startsWith(QStringLiteral("Não há espaço livre no disco do banco de dados (") +
                                                 QDir::toNativeSeparators(pasta) + QStringLiteral("). Nada foi gravado.")),
                         qPrintable(e.mensagem()));
            }
            // The rollback can throw too after the failure. That error is ignored so that b can
            // still be destroyed.
            try { tr.rollback(); } catch (const ErroBD &) {}
        }
    }

    void bancoInvalido_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("explicacao");
        // An empty content means no file is written at all, which is the missing-file case. The
        // other row fills the file with a repeated line of text that holds nothing of a database.
        QTest::newRow("ausente") << QByteArray() << QStringLiteral("não foi encontrado");
        QTest::newRow("não é Firebird") << QByteArray("isto não é um banco de dados\n").repeated(500)
                                        << QStringLiteral("está danificado");
    }
    void bancoInvalido()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, explicacao);
        const QString arquivo = inst->raiz() + QStringLiteral("/outro.fdb");
        if (!conteudo.isEmpty()) {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        BancoDados b;
        b.nome = arquivo;
        // Connecting must fail. The message must carry the case's explanation, the advice to
        // restore a backup and the engine's text after "Detalhe: ", and at least one status code
        // must come with the error.
        try {
            b.conecta();
            QFAIL("conectou");
        } catch (const ErroBD &e) {
            QVERIFY2(e.mensagem().contains(explicacao), qPrintable(e.mensagem()));
            QVERIFY(e.mensagem().contains(QStringLiteral("Restaure a última cópia de segurança")));
            QVERIFY(e.mensagem().contains(QStringLiteral("Detalhe: ") + e.textoBanco()));
            QVERIFY(e.codigos().size() > 0);
        }
        // A failed conecta leaves the object not connected.
        QVERIFY(!b.conectado());
    }

    // A folder named with accents (or letters outside Windows-1252) holds a database like any other.
    void pastaComAcento()
    {
        // ã and ł cover a letter inside Windows-1252 and one outside it.
        const QString pasta = inst->raiz() + QStringLiteral("/Loja São João ł");
        QVERIFY(QDir().mkpath(pasta));
        const QString arquivo = pasta + QStringLiteral("/BD.FDB");
        {
            // Creating the database in an inner scope closes that connection before the file is
            // opened again by name below.
            BancoDados b;
            b.cria(arquivo);
            b.executa(QStringLiteral("CREATE TABLE T (N INTEGER)"));
        }
        QVERIFY(QFile::exists(arquivo));
        BancoDados b;
        b.nome = arquivo;
        // Opening by name must find the same file, and the write shows that the connection can be
        // used, not just opened.
        b.conecta();
        b.executa(QStringLiteral("INSERT INTO T VALUES (1)"));
        QVERIFY(b.conectado());
    }

    // The database file deleted, or another file put in its place, under an open connection:
    // the engine would go on writing into the file it opened, which nobody finds again. Every
    // write is refused before anything is written, with a message that names the file; reads go on.
    void gravacaoSemArquivoRecusada_data()
    {
        QTest::addColumn<bool>("substituido");
        QTest::newRow("apagado") << false;
        QTest::newRow("outro arquivo no lugar") << true;
    }
    void gravacaoSemArquivoRecusada()
    {
        QFETCH(bool, substituido);
        banco->executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME) VALUES (100, 'ARACRUZ')"));
        // Before the file is touched, the open connection sees it in place.
        QVERIFY(!banco->arquivoAusente());
        const QString arquivo = inst->banco();
        // The file is removed while the connection stays open. In the replaced case a copy of the
        // model database takes its path, so a file exists there again, but not the one that was
        // opened.
        QVERIFY(QFile::remove(arquivo));
        if (substituido) QVERIFY(QFile::copy(InstalacaoTeste::modelo(), arquivo));
        // arquivoAusente must notice both cases: the path gone, and the path holding a different
        // file.
        QVERIFY(banco->arquivoAusente());

        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(QStringLiteral("SELECT * FROM CIDADES ORDER BY CD_CODIGO"));
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")}, QStringLiteral("COD_CIDADES"));
        // Opening and counting still work on the file the connection holds.
        q.open();
        QCOMPARE(q.recordCount(), 1);
        q.append();
        q[QStringLiteral("CD_NOME")] = QStringLiteral("SERRA");
        QString mensagem;
        // post must throw. If it does not, mensagem stays empty and the comparison below fails.
        try {
            q.post();
        } catch (const ErroBD &e) {
            mensagem = e.mensagem();
        }
        // The message uses \r for its line breaks and names the file with native separators.
        QCOMPARE(mensagem, QStringLiteral("O arquivo do banco de dados não existe mais:\r%1\r"
                                          "Ele foi apagado ou movido com o programa aberto.\rNada foi gravado.")
                               .arg(QDir::toNativeSeparators(arquivo)));
        // A direct statement is refused in the same way as a post.
        QVERIFY_THROWS_EXCEPTION(ErroBD, banco->executa(QStringLiteral("DELETE FROM CIDADES")));

        Transacao leitura(*banco);
        Query conta(*banco, leitura);
        // LIST joins the names of all cities. Only ARACRUZ comes back, so the refused SERRA was
        // not written anywhere the connection reads.
        conta.sql.defineTexto(QStringLiteral("SELECT LIST(CD_NOME) FROM CIDADES"));
        conta.open();
        QCOMPARE(conta.valor(0, 0).toString(), QStringLiteral("ARACRUZ"));
    }

    void geradorDoSistema()
    {
        Transacao tr(*banco);
        // An increment of 1 draws the next value, and an increment of 0 reads the current one, so
        // the calls give a, then a + 1, then a + 1 again.
        const qint64 a = banco->geraValor(QStringLiteral("COD_CADASTROS"), 1, tr);
        QCOMPARE(banco->geraValor(QStringLiteral("COD_CADASTROS"), 1, tr), a + 1);
        QCOMPARE(banco->geraValor(QStringLiteral("COD_CADASTROS"), 0, tr), a + 1);
    }
};

// QTEST_MAIN builds main, which runs the private slots with init and cleanup around each one. The
// moc include compiles the meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TstBancoDados)
#include "test_bancodados.moc"
