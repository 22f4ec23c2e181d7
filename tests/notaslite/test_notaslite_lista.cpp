// The list of simplified notes: counters and totals, the search, its date pairs, the status filters.

#include "test_notaslite.h"

#include "DataEdit.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// Every note's dates below are offsets from this fixed day, and the expected counters and totals
// only work out if the list takes this day as today.
const QDate Hoje(2027, 1, 10);
} // namespace

// Due dates fall at -5, 0, +3, +20, +1 and +90 days from Hoje. Note 5 is fully paid, and note 3
// has 5 paid of its 30.
void TstNotasLite::aberturaContadoresETotais()
{
    nota(1, QStringLiteral("ANA"), Hoje.addDays(-5), QStringLiteral("10"));
    nota(2, QStringLiteral("ANA"), Hoje, QStringLiteral("20"));
    nota(3, QStringLiteral("BETO"), Hoje.addDays(3), QStringLiteral("30"), QStringLiteral("N"), QStringLiteral("5"));
    nota(4, QStringLiteral("CIDA"), Hoje.addDays(20), QStringLiteral("40"));
    nota(5, QStringLiteral("DAVI"), Hoje.addDays(1), QStringLiteral("50"), QStringLiteral("P"), QStringLiteral("50"));
    nota(6, QStringLiteral("EVA"), Hoje.addDays(90), QStringLiteral("60"));
    auto j = abre();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2, 5, 3, 4, 6})); // by due date, paid ones too
    // QTRY polls the counter because it may be filled after the list opens. There are 5 open
    // notes, which is all six minus note 5, the one paid.
    QTRY_COMPARE(j->LabelContador->text(), QStringLiteral("Exibindo 6 de 6 registros  -  5 Abertas  -  1  Pagas"));
    QCOMPARE(j->LabelHoje->text(), QStringLiteral("1  Promissória(s) vencendo hoje   (R$ 20,00)"));
    QCOMPARE(j->LabelVencidas->text(), QStringLiteral("1  Vencida(s)/ Atrasada(s)  (R$ 10,00)"));
    QCOMPARE(j->LabelVencidasHoje->text(), QStringLiteral("2  Vencida(s) + Hoje  (R$ 30,00)"));
    // Only note 3 (+3 days) counts here, since note 5 at +1 is paid. The total is what is left to
    // pay: 30 - 5 = 25.
    QCOMPARE(j->Label7Dias->text(), QStringLiteral("1  Vencendo prox. 7 dias  (R$ 25,00)"));
    // Notes 3 and 4 (+3 and +20 days) count, giving 25 + 40 = 65. Note 6 at +90 falls outside the
    // window.
    QCOMPARE(j->Label30Dias->text(), QStringLiteral("2  Vencendo prox. 30 dias  (R$ 65,00)"));
    // The detail panel of the selected note, the paid row in grey, the installment text.
    QCOMPARE(j->LabelEmissao->text(), QStringLiteral("SAO PAULO, 10 de JANEIRO de 2027."));
    QCOMPARE(j->LabelParcela->text(), QStringLiteral("1 de 1"));
    // Row 2 is note 5, because the rows follow the due-date order 1, 2, 5, ...
    const QModelIndex pago = j->GridLista->model()->index(2, 0);
    QCOMPARE(pago.data(Qt::ForegroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));
    // Column 2 shows the installment as "number de total", matching LabelParcela.
    QCOMPARE(j->GridLista->model()->index(0, 2).data().toString(), QStringLiteral("1 de 1"));
    // A search restricts the listed, open and paid counts, not the whole.
    j->ButPesquisar->click();
    // "A" matches ANA twice, CIDA, DAVI and EVA but not BETO, so 5 notes are listed: 4 open and
    // DAVI's paid one. The "de 6" total does not change.
    j->PesqEditEmitente->setText(QStringLiteral("A"));
    j->ButBuscar->click();
    QTRY_COMPARE(j->LabelContador->text(), QStringLiteral("Exibindo 5 de 6 registros  -  4 Abertas  -  1  Pagas"));
    // No espera was set in this test, so the whole run must have shown no message.
    verificaMensagens();
}

void TstNotasLite::buscaNaOrdemDasCondicoes_data()
{
    // Each entry names a search widget by its objectName. Only the first '=' splits name from
    // value.
    QTest::addColumn<QStringList>("campos"); // name=value
    QTest::addColumn<QList<int>>("esperados");
    // A substring match: "NA" is found in both ANA and JOANA.
    QTest::newRow("emitente") << QStringList{"PesqEditEmitente=NA"} << QList<int>{1, 2};
    // Both ends are inclusive: note 2 is due 10/01 and note 3 is due Hoje+5 = 15/01.
    QTest::newRow("vencimento") << QStringList{"PesqEditDataVenc1=10/01/2027", "PesqEditDataVenc2=15/01/2027"} << QList<int>{2, 3};
    QTest::newRow("parcela") << QStringList{"PesqEditParcela=2"} << QList<int>{3};
    // Only note 4 was issued in December 2026 (2026-12-05).
    QTest::newRow("emissão") << QStringList{"PesqEditDataEmis1=01/12/2026", "PesqEditDataEmis2=31/12/2026"} << QList<int>{4};
    // Values 20 and 30 lie between 15 and 35, while 10 and 40 do not.
    QTest::newRow("valores") << QStringList{"PesqEditValor1=15", "PesqEditValor2=35"} << QList<int>{2, 3};
    // With the upper value at 0 no value condition applies at all, so note 1 comes back even
    // though its 10 is below 15.
    QTest::newRow("valores: segundo zero fica de fora") << QStringList{"PesqEditValor1=15", "PesqEditValor2=0"} << QList<int>{1, 2, 3, 4};
    QTest::newRow("credor") << QStringList{"PesqEditCredor=FILIAL"} << QList<int>{4};
    // Note 3 is the only paid one, paid on Hoje-2 = 08/01/2027.
    QTest::newRow("pagamento") << QStringList{"PesqEditDataPgto1=01/01/2027", "PesqEditDataPgto2=10/01/2027"} << QList<int>{3};
    // ANA still matches JOANA, and installment 1 keeps both because only note 3 was moved to
    // installment 2.
    QTest::newRow("emitente e parcela") << QStringList{"PesqEditEmitente=ANA", "PesqEditParcela=1"} << QList<int>{1, 2};
}

void TstNotasLite::buscaNaOrdemDasCondicoes()
{
    QFETCH(QStringList, campos);
    QFETCH(QList<int>, esperados);
    nota(1, QStringLiteral("ANA"), Hoje.addDays(-1), QStringLiteral("10"));
    nota(2, QStringLiteral("JOANA"), Hoje, QStringLiteral("20"));
    nota(3, QStringLiteral("PEDRO"), Hoje.addDays(5), QStringLiteral("30"), QStringLiteral("P"), QStringLiteral("30"), {}, Hoje.addDays(-2));
    nota(4, QStringLiteral("RITA"), Hoje.addDays(40), QStringLiteral("40"), QStringLiteral("N"), QStringLiteral("0"), QDate(2026, 12, 5));
    // The installment and the creditor are set in the table directly, as these nota() calls set
    // neither.
    executa(QStringLiteral("UPDATE NOTAPROMISSORIALITE SET NPL_PARCELA=2 WHERE NPL_CODIGO=3"));
    executa(QStringLiteral("UPDATE NOTAPROMISSORIALITE SET NPL_CREDOR='FILIAL NORTE' WHERE NPL_CODIGO=4"));
    auto j = abre();
    j->ButPesquisar->click();
    QVERIFY(j->TabPesquisa->isVisible());
    // The same button toggles the search panel, and its caption switches to the hide text while
    // the panel is shown.
    QCOMPARE(j->ButPesquisar->text(), QStringLiteral(" Oculta &Pesq."));
    for (const QString &c : campos) {
        const QString nome = c.section(QLatin1Char('='), 0, 0), v = c.section(QLatin1Char('='), 1);
        // Date fields are DataEdit and take a parsed date; every other name must be a QLineEdit,
        // or findChild returns null.
        if (auto *d = j->findChild<DataEdit *>(nome)) d->setData(DataEdit::interpreta(v));
        else j->findChild<QLineEdit *>(nome)->setText(v);
    }
    j->ButBuscar->click();
    verificaMensagens();
    QCOMPARE(codigos(j->QryPesquisa), esperados);
    // Clearing runs the unfiltered list again and empties the fields.
    j->ButLimparBusca->click();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2, 3, 4}));
    QVERIFY(j->PesqEditEmitente->text().isEmpty());
}

void TstNotasLite::umaDataDoParFocaAOutra_data()
{
    QTest::addColumn<QString>("preenchida");
    QTest::addColumn<QString>("focada");
    QTest::newRow("só a primeira do vencimento") << "PesqEditDataVenc1" << "PesqEditDataVenc2";
    QTest::newRow("só a segunda do vencimento") << "PesqEditDataVenc2" << "PesqEditDataVenc1";
    QTest::newRow("só a primeira da emissão") << "PesqEditDataEmis1" << "PesqEditDataEmis2";
    QTest::newRow("só a segunda do pagamento") << "PesqEditDataPgto2" << "PesqEditDataPgto1";
}

void TstNotasLite::umaDataDoParFocaAOutra()
{
    QFETCH(QString, preenchida);
    QFETCH(QString, focada);
    nota(1, QStringLiteral("ANA"), Hoje, QStringLiteral("10"));
    nota(2, QStringLiteral("BETO"), Hoje.addDays(60), QStringLiteral("10"));
    auto j = abre();
    j->ButPesquisar->click();
    j->PesqEditEmitente->setText(QStringLiteral("ANA"));
    // Only one date of the pair is filled. The search must then focus the empty partner instead of
    // running.
    auto *d = j->findChild<DataEdit *>(preenchida);
    d->setData(Hoje);
    j->ButBuscar->click();
    verificaMensagens(); // no message at all
    QCOMPARE(QApplication::focusWidget(), j->findChild<QWidget *>(focada));
    // With the name ANA set, a search that ran would have listed note 1 alone.
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2})); // no search ran
    // A date that does not convert stops the search with the message.
    j->findChild<DataEdit *>(focada)->setText(QStringLiteral("31/02/2027"));
    msg->espera(QStringLiteral("Formato de Data Inválida !"));
    j->ButBuscar->click();
    verificaMensagens();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2}));
}

void TstNotasLite::filtrosDeStatus()
{
    nota(1, QStringLiteral("ANA"), Hoje, QStringLiteral("10"));
    nota(2, QStringLiteral("BETO"), Hoje.addDays(1), QStringLiteral("10"), QStringLiteral("P"), QStringLiteral("10"));
    auto j = abre();
    // The three status actions behave as one exclusive group: checking one unchecks the others.
    j->ExibeapenasEmAberto2->trigger();
    QCOMPARE(codigos(j->QryPesquisa), QList<int>{1});
    QVERIFY(j->ExibeapenasEmAberto2->isChecked() && !j->ExibeEmAbertoePagas2->isChecked());
    j->ExibeapenasPagas2->trigger();
    QCOMPARE(codigos(j->QryPesquisa), QList<int>{2});
    j->ButPesquisar->click();
    j->PesqEditEmitente->setText(QStringLiteral("ANA"));
    // With paid-only active, ANA's only note is open, so the search finds nothing and must say so.
    msg->espera(QStringLiteral("Nenhuma promissória encontrada !"));
    j->ButBuscar->click();
    verificaMensagens();
    QVERIFY(j->QryPesquisa.isEmpty());
    // Showing all resets the status filter as well as the list.
    j->ItemExibirTodos->trigger();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2}));
    QVERIFY(j->ExibeEmAbertoePagas2->isChecked());
    QCOMPARE(j->statusFiltro(), int(TfNotaPromissoriaLite::Todas));
    verificaMensagens();
}

// A long list opens with its first screen read, the rest coming as the grid scrolls; the
// counter line still counts every listed note.
void TstNotasLite::listaLongaSemLerTudo()
{
    executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
                           "INSERT INTO NOTAPROMISSORIALITE (NPL_CODIGO, NPL_PARCELA, NPL_TOTAL_PARCELAS, NPL_DT_EMISSAO, "
                           "NPL_DT_VENCIMENTO, NPL_VALOR, NPL_VALOR_PGTO, NPL_SALDO_DEVEDOR, NPL_VALOR_TEMP, NPL_STATUS, "
                           "NPL_EMITENTE, NPL_CREDOR) VALUES (:I, 1, 1, '2027-01-10', DATEADD(MOD(:I * 37, 400) DAY TO DATE "
                           "'2026-06-01'), 10, 0, 10, 0, 'N', 'ANA', 'LOJA'); I = I + 1; END END"));
    auto j = abre();
    // Opening reads at most one fetch of rows, not all 2000.
    QVERIFY(j->QryPesquisa.linhasCarregadas() <= Query::LinhasPorBusca);
    QCOMPARE(j->QryPesquisa.recNo(), 0);
    // The first row has the earliest due date, offset 0, which is 2026-06-01.
    QCOMPARE(j->QryPesquisa.valor(0, QStringLiteral("NPL_DT_VENCIMENTO")).toDate(), QDate(2026, 6, 1));
    QTRY_COMPARE(j->LabelContador->text(), QStringLiteral("Exibindo 2000 de 2000 registros  -  2000 Abertas  -  0  Pagas"));
    // Still within one fetch after the counter is filled, so the counts are not obtained by
    // reading every row.
    QVERIFY(j->QryPesquisa.linhasCarregadas() <= Query::LinhasPorBusca);
    QCOMPARE(j->QryPesquisa.recordCount(), 2000);
    verificaMensagens();
}
