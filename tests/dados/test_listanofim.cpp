// A list opened on its last row: only the screen at its end is read, the number of rows is
// exact, and the rows between its two ends come from either end as they are used.

#include "BancoDados.h"
#include "InstalacaoTeste.h"
#include "ModeloTabela.h"
#include "Query.h"
#include "Transacao.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

constexpr int kCidades = 6000;

// Codes in one order, names in another (each name four times), states with nulls and ties.
const char *kCriaCidades =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
    "WHILE (I <= 6000) DO BEGIN "
    "INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (:I, 'C' || LPAD(MOD(:I * 37, 1500), 4, '0'), "
    "DECODE(MOD(:I * 7, 9), 0, NULL, 1, 'ES', 2, 'MG', 3, 'RJ', 'SP'), 'T'); I = I + 1; END END";
// Indexes the reverse of two of the orders below can navigate, with the key last.
const char *kIndices[] = {"CREATE DESCENDING INDEX IX_TESTE_NOME ON CIDADES (CD_NOME, CD_CODIGO)",
                          "CREATE INDEX IX_TESTE_UF ON CIDADES (CD_UF, CD_NOME, CD_CODIGO)"};

const QString kColunas = QStringLiteral("select CD_CODIGO, CD_NOME, CD_UF from CIDADES");

} // namespace

class TstListaNoFim : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<BancoDados> banco;

    std::unique_ptr<BancoDados> conecta()
    {
        auto b = std::make_unique<BancoDados>();
        b->nome = inst->banco();
        b->conecta();
        return b;
    }

    // The sort values of every row, read from the start in the statement's own order: what the
    // list must show whatever order it gives to ties.
    QStringList valoresEmOrdem(const QString &ordem)
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, ordem});
        q.open();
        QStringList r;
        for (int i = 0; i < q.recordCount(); ++i) r.append(valores(q, i, ordem));
        return r;
    }

    int umValor(const QString &sql)
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineTexto(sql);
        q.open();
        return q.valor(0, 0).toInt();
    }

    // "name|state" of a row, each only when `ordem` sorts by it.
    static QString valores(Query &q, int linha, const QString &ordem)
    {
        QString r;
        for (const char *c : {"CD_NOME", "CD_UF"})
            if (ordem.contains(QLatin1String(c))) r += q.valor(linha, QLatin1String(c)).toString() + QLatin1Char('|');
        return r;
    }

    // Every row of `q` from the start: sort values in order and each code once.
    void confereTodas(Query &q, const QString &ordem, const QStringList &esperados)
    {
        QSet<int> codigos;
        for (int i = 0; i < q.linhasDaLista(); ++i) {
            QCOMPARE(valores(q, i, ordem), esperados.at(i));
            codigos.insert(q.valor(i, QStringLiteral("CD_CODIGO")).toInt());
        }
        QCOMPARE(codigos.size(), kCidades);
        QCOMPARE(q.linhasPorLer(), 0);
    }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        banco = conecta();
        banco->executa(QLatin1String(kCriaCidades));
        for (const char *i : kIndices) banco->executa(QLatin1String(i));
    }
    void cleanup()
    {
        banco.reset();
        inst.reset();
    }

    void abreNaUltimaTelaERolaNosDoisSentidos_data()
    {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<bool>("pelaUltima"); // open + last instead of abreNoFim
        QTest::addColumn<int>("lidas");       // rows read at opening
        QTest::newRow("nome") << "ORDER BY CD_NOME" << false << int(Query::LinhasPorBusca);
        QTest::newRow("estado desc com nulos, nome desc") << "ORDER BY CD_UF DESC, CD_NOME DESC" << false
                                                          << int(Query::LinhasPorBusca);
        QTest::newRow("last de uma lista longa") << "ORDER BY CD_NOME" << true << int(Query::LinhasPorBusca);
        // no index: the engine sorts the whole list before its first row, and the rows read at
        // once spare a second reading to count them
        QTest::newRow("ordenada pelo motor") << "order by CD_UF nulls last, CD_NOME desc" << false
                                             << int(Query::LinhasOrdenadas);
    }
    void abreNaUltimaTelaERolaNosDoisSentidos()
    {
        QFETCH(QString, ordem);
        QFETCH(bool, pelaUltima);
        QFETCH(int, lidas);
        const QStringList esperados = valoresEmOrdem(ordem);
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, ordem});
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")});
        if (pelaUltima) {
            q.open();
            q.last();
        } else {
            q.abreNoFim();
        }
        QCOMPARE(q.recNo(), kCidades - 1);
        QCOMPARE(valores(q, q.recNo(), ordem), esperados.last());
        QCOMPARE(q.linhasCarregadas(), lidas);  // only the end of the list
        QCOMPARE(q.linhasDaLista(), kCidades);  // the scroll bar's number, exact
        QCOMPARE(q.contaLinhas(), qint64(kCidades));
        QCOMPARE(q.recordCount(), kCidades);
        QCOMPARE(q.linhasCarregadas(), lidas);

        ModeloTabela modelo(q);
        QTableView grade;
        grade.setModel(&modelo);
        grade.resize(400, 300);
        grade.scrollTo(modelo.index(kCidades - 1, 0)); // as a window shows the row it is on
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        QCOMPARE(modelo.rowCount(), kCidades);
        QVERIFY(!modelo.canFetchMore({}));
        const auto pinta = [&] {
            QCoreApplication::processEvents();
            grade.viewport()->repaint();
        };
        pinta();
        QCOMPARE(q.linhasCarregadas(), lidas);
        QCOMPARE(modelo.index(kCidades - 1, 0).data().toInt(), q.valor(kCidades - 1, 0).toInt());
        // scrolling up reads on from the end
        QScrollBar *barra = grade.verticalScrollBar();
        for (int i = 0; i < 10; ++i) {
            barra->triggerAction(QAbstractSlider::SliderPageStepSub);
            pinta();
        }
        const int lidasAoSubir = q.linhasCarregadas();
        QVERIFY(lidasAoSubir > lidas || lidas == Query::LinhasOrdenadas);
        const QModelIndex acima = grade.indexAt(QPoint(1, 1));
        QVERIFY(acima.row() < kCidades - Query::LinhasPorBusca);
        QCOMPARE(valores(q, acima.row(), ordem), esperados.at(acima.row()));
        // the top reads from the start, scrolling down reads on; the middle is still unread
        grade.scrollToTop();
        pinta();
        const int lidasNoTopo = q.linhasCarregadas();
        QVERIFY(lidasNoTopo > lidasAoSubir);
        QCOMPARE(valores(q, 0, ordem), esperados.first());
        for (int i = 0; i < 10; ++i) {
            barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
            pinta();
        }
        QVERIFY(q.linhasCarregadas() > lidasNoTopo);
        const QModelIndex abaixo = grade.indexAt(QPoint(1, 1));
        QVERIFY(abaixo.row() > Query::LinhasPorBusca);
        QCOMPARE(valores(q, abaixo.row(), ordem), esperados.at(abaixo.row()));
        QVERIFY(q.linhasPorLer() > 0);

        // a key located from both ends, then every row once and in order
        QVERIFY(q.locate(QStringLiteral("CD_CODIGO"), 2500));
        QCOMPARE(q[QStringLiteral("CD_CODIGO")].asInteger(), 2500);
        QCOMPARE(valores(q, q.recNo(), ordem), esperados.at(q.recNo()));
        QVERIFY(!q.locate(QStringLiteral("CD_CODIGO"), 9999));
        confereTodas(q, ordem, esperados);
        QCOMPARE(modelo.rowCount(), kCidades);
    }

    // A key the list does not hold (a row the filter leaves out) is not searched row by row.
    void chaveForaDaListaNaoLeTudo()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, QStringLiteral("WHERE CD_UF='ES'"), QStringLiteral("ORDER BY CD_NOME")});
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")});
        q.abreNoFim();
        const int porLer = q.linhasPorLer();
        QVERIFY(porLer > 0);
        const int foraDaLista = umValor(QStringLiteral("SELECT MIN(CD_CODIGO) FROM CIDADES WHERE CD_UF='MG'"));
        QVERIFY(!q.locate(QStringLiteral("CD_CODIGO"), foraDaLista));
        QCOMPARE(q.linhasPorLer(), porLer);
        QCOMPARE(q.recNo(), q.linhasDaLista() - 1);
    }

    void ordenarDepoisDeAbrirNoFim()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, QStringLiteral("ORDER BY CD_NOME")});
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")});
        q.abreNoFim();
        q.setRecNo(10);
        const int codigo = q.valor(10, QStringLiteral("CD_CODIGO")).toInt();
        q.sql[1] = QStringLiteral("ORDER BY CD_UF DESC");
        q.reabre(); // reopened at its end, on the same row
        QCOMPARE(q.linhasDaLista(), kCidades);
        QCOMPARE(q[QStringLiteral("CD_CODIGO")].asInteger(), codigo);
        QVERIFY(q.linhasPorLer() > 0);
        confereTodas(q, q.sql[1], valoresEmOrdem(q.sql[1]));
    }

    // Another station deletes and inserts rows between the two ends after the list opened:
    // no row is shown twice and the rows keep their places until the list is opened again.
    void outraEstacaoMudaLinhasEntreAsPontas()
    {
        const QString ordem = QStringLiteral("ORDER BY CD_NOME");
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, ordem});
        q.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")});
        q.abreNoFim();
        auto outro = conecta();
        outro->executa(QStringLiteral("DELETE FROM CIDADES WHERE CD_NOME BETWEEN 'C0600' AND 'C0602'"));
        outro->executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF) VALUES (9001, 'C0700', 'ES')"));
        QSet<int> codigos;
        int vazias = 0;
        QString anterior;
        for (int i = 0; i < kCidades; ++i) {
            const QVariant c = q.valor(i, QStringLiteral("CD_CODIGO"));
            if (c.isNull()) {
                ++vazias;
                continue;
            }
            QVERIFY2(!codigos.contains(c.toInt()), qPrintable(QStringLiteral("%1 duas vezes").arg(c.toInt())));
            codigos.insert(c.toInt());
            const QString nome = q.valor(i, QStringLiteral("CD_NOME")).toString();
            QVERIFY(nome >= anterior);
            anterior = nome;
        }
        QCOMPARE(q.linhasDaLista(), kCidades);
        QCOMPARE(vazias, 12 - 1); // the places of the rows gone, less the row that came
        QVERIFY(codigos.contains(9001));
        q.abreNoFim();
        QCOMPARE(q.linhasDaLista(), kCidades - 12 + 1);
    }

    // Without a key or an ORDER BY line the list is read whole, as before.
    void semChaveLeTudo()
    {
        Transacao tr(*banco);
        Query q(*banco, tr);
        q.sql.defineLinhas({kColunas, QStringLiteral("ORDER BY CD_NOME")});
        q.abreNoFim();
        QCOMPARE(q.recNo(), kCidades - 1);
        QCOMPARE(q.linhasCarregadas(), kCidades);
        QCOMPARE(q.linhasPorLer(), 0);
    }
};

QTEST_MAIN(TstListaNoFim)
#include "test_listanofim.moc"
