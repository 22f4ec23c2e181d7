// The list of installments: loading at opening, the counters, the search, the status boxes, the sort.

#include "test_notas.h"

#include "DataEdit.h"
#include "Digitacao.h"
#include "ModeloTabela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "DadosImpressao.h"

// Inserts one installment straight into NOTAPROMISSORIA. NP_CODIGO and NP_SEQ both take codigo,
// NP_PARCELA_EXT is "numero / total", and creditor, city and place are all 1. Emission is
// 2027-01-02, and value and debt balance both take v. The paid amount is v only when status is
// "P", else 0: parcela(5, 20, ..., "50", "P") writes 50 as paid, while an open row writes 0.
void TstNotas::parcela(int codigo, int emitente, QDate vencimento, const QString &v, const QString &status, int numero, int total)
{
    // The four single arg calls fill %1 to %4 in order, and the last call fills %5 to %8 at once.
    // v goes into the SQL as written, so values use a point, as "30.5", not a comma.
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_PARCELA_EXT, "
                           "NP_COD_EMITENTE, NP_COD_CREDOR, NP_COD_CIDADE, NP_COD_PRACA, NP_DT_EMISSAO, NP_DT_VENCIMENTO, "
                           "NP_VALOR, NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_STATUS) VALUES (%1, %1, %2, %3, '%2 / %3', %4, 1, 1, 1, "
                           "'2027-01-02', '%5', %6, %6, %7, '%8')")
                .arg(codigo)
                .arg(numero)
                .arg(total)
                .arg(emitente)
                .arg(vencimento.toString(Qt::ISODate), v, status == QLatin1String("P") ? v : QStringLiteral("0"), status));
    // Keeps the generator at 1000 or more, and at or above the code just inserted. parcela(3, ...)
    // sets it to 1000 and parcela(1200, ...) to 1200, so later codes drawn from
    // COD_NOTAPROMISSORIA lie above that row.
    executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO %1").arg(qMax(codigo, 1000)));
}

// Collects NP_CODIGO row by row, from 0 up to recordCount, so the list keeps the query's order.
// The tests compare it with the order they expect, not just the set.
QList<int> TstNotas::codigos(Query &q)
{
    QList<int> r;
    for (int i = 0; i < q.recordCount(); ++i) r.append(q.valor(i, QStringLiteral("NP_CODIGO")).toInt());
    return r;
}

// Runs acao with a DadosImpressao over dm alive and PRONTANOTA_RELATORIOS_PDF pointing at a fresh
// temporary folder, then looks there for relatorio plus ".pdf". No file gives an empty string.
// Otherwise the file is copied to *arquivo when one is given, and its text, laid out by pdftotext,
// is returned.
QString TstNotas::imprimePdf(const std::function<void()> &acao, const QString &relatorio, QString *arquivo)
{
    // The folder and the PDF in it are deleted when this function returns, so the copy and the
    // text extraction both happen before that.
    QTemporaryDir saida;
    qputenv("PRONTANOTA_RELATORIOS_PDF", QFile::encodeName(saida.path()));
    {
        DadosImpressao impressao(dm.get());
        acao();
    }
    // Unset so the variable does not keep pointing at a folder that is deleted on return.
    qunsetenv("PRONTANOTA_RELATORIOS_PDF");
    const QString pdf = QDir(saida.path()).filePath(relatorio + QStringLiteral(".pdf"));
    if (!QFile::exists(pdf)) return {};
    if (arquivo) {
        // QFile::copy does not overwrite an existing file, so the old one is removed first.
        QFile::remove(*arquivo);
        QFile::copy(pdf, *arquivo);
    }
    QProcess p;
    // "-layout" keeps the page's columns in place and "-" sends the text to standard output. If
    // pdftotext cannot run, the output read is empty and so is the result.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

namespace {
// Today is 10/01/2027 in every test.
const QDate Hoje(2027, 1, 10);
} // namespace

void TstNotas::aberturaListaEContadores()
{
    // Five rows around today: overdue on 09/01 (10), today (20), 13/01 (30.5), 20/01 (40, past the
    // seven days) and a paid one on 08/01. Opening lists the open rows up to today plus 7, which
    // leaves codes 1, 2 and 3, one in each counter.
    parcela(1, 20, Hoje.addDays(-1), QStringLiteral("10"));
    parcela(2, 21, Hoje, QStringLiteral("20"));
    parcela(3, 22, Hoje.addDays(3), QStringLiteral("30.5"));
    parcela(4, 22, Hoje.addDays(10), QStringLiteral("40"));
    parcela(5, 20, Hoje.addDays(-2), QStringLiteral("50"), QStringLiteral("P"));
    auto j = abre();
    QVERIFY(j->CheckAbertas->isChecked());
    QCOMPARE(j->CheckAbertas->text(), QStringLiteral("Abertas até 17/01/2027"));
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2, 3}));
    QCOMPARE(j->QryPesquisa.recNo(), 2); // on the last row, whose installment the window holds
    QCOMPARE(j->LabelParcelaExt->text(), QStringLiteral("1 / 1"));
    // The held installment is code 3, the last row, due 13/01/2027.
    QCOMPARE(j->LabelVencimento->text(), QStringLiteral("13/01/2027"));
    // Once this label matches, the five labels below are read with plain comparisons, so they must
    // already hold the same count's results.
    QTRY_COMPARE(j->LabelVencidas->text(), QStringLiteral("1  Vencidas/ Atrasadas")); // counted off the window's thread
    QCOMPARE(j->LabelVencidasValor->text(), QStringLiteral("R$ 10,00"));
    QCOMPARE(j->LabelHoje->text(), QStringLiteral("1  Vencendo hoje"));
    QCOMPARE(j->LabelHojeValor->text(), QStringLiteral("R$ 20,00"));
    QCOMPARE(j->LabelSemana->text(), QStringLiteral("1  Vencendo prox. 7 dias"));
    QCOMPARE(j->LabelSemanaValor->text(), QStringLiteral("R$ 30,50"));

    // A deletion recomputes the counters; the empty sum shows zero.
    executa(QStringLiteral("DELETE FROM NOTAPROMISSORIA WHERE NP_CODIGO=1"));
    // Code 1 was deleted behind the window's back; LocalizaTabelas is what makes the window read
    // the table and count again.
    j->LocalizaTabelas();
    QTRY_COMPARE(j->LabelVencidas->text(), QStringLiteral("0  Vencidas/ Atrasadas"));
    QCOMPARE(j->LabelVencidasValor->text(), QStringLiteral("R$ 0,00"));
    verificaMensagens();
}

// The counters take "not paid" as NP_STATUS<>'P' whatever else a row holds: a letter on either
// side of "N" and "P" or a blank counts, a paid or null status does not.
void TstNotas::contadoresContamTodoStatusNaoPago()
{
    // Eight statuses, each on a row due five days ago worth 1. The comparison is case-sensitive,
    // so "p" counts as not paid and only "P" drops out, giving 7.
    const QStringList status = {"N", "X", "O", "Q", "A", " ", "p", "P"};
    for (int i = 0; i < status.size(); ++i) parcela(i + 1, 20, Hoje.addDays(-5), QStringLiteral("1"), status.at(i));
    parcela(20, 20, Hoje.addDays(-5), QStringLiteral("1"));
    // NULL<>'P' is not true in SQL, so row 20 adds nothing to the overdue 7 and R$ 7,00.
    executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_STATUS=NULL WHERE NP_CODIGO=20"));
    // Row 21, due today with status "O" and worth 2, is the one row in the today counter.
    parcela(21, 20, Hoje, QStringLiteral("2"), QStringLiteral("O"));
    auto j = abre();
    QTRY_COMPARE(j->LabelVencidas->text(), QStringLiteral("7  Vencidas/ Atrasadas"));
    QCOMPARE(j->LabelVencidasValor->text(), QStringLiteral("R$ 7,00"));
    QCOMPARE(j->LabelHoje->text(), QStringLiteral("1  Vencendo hoje"));
    verificaMensagens();
}

void TstNotas::buscaPorNomeAlemDosSeteDias()
{
    // Code 1, due today, is inside the opening cap; code 4, due in ten days, is not, so only the
    // search can bring it.
    parcela(1, 21, Hoje, QStringLiteral("20"));
    parcela(4, 22, Hoje.addDays(10), QStringLiteral("40"));
    auto j = abre();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1}));
    j->ButPesquisar->click();
    QVERIFY(j->TabPesquisa->isVisible());
    QCOMPARE(j->ButPesquisar->text(), QStringLiteral(" Oculta &Pesq."));
    QCOMPARE(j->focusWidget(), j->PesqEditEmitente);
    // Emitter 22's name holds "SOUZ"; the box upper-cases what is typed, as the next line checks.
    digita(j->PesqEditEmitente, QStringLiteral("souz"));
    QCOMPARE(j->PesqEditEmitente->text(), QStringLiteral("SOUZ"));
    j->ButBuscar->click();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{4}));
    // With a name searched, the due-date cap is dropped: the box stays ticked but its label loses
    // the date, and code 4 is found.
    QCOMPARE(j->CheckAbertas->text(), QStringLiteral("Abertas..."));
    QVERIFY(j->CheckAbertas->isChecked());

    // Hiding the area keeps its fields and the list.
    j->ButPesquisar->click();
    QVERIFY(!j->TabPesquisa->isVisible());
    QCOMPARE(j->PesqEditEmitente->text(), QStringLiteral("SOUZ"));
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{4}));
    // "Limpar busca" empties every field and lists as at opening.
    j->ButLimparBusca->click();
    QCOMPARE(j->PesqEditEmitente->text(), QString());
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1}));
    QCOMPARE(j->CheckAbertas->text(), QStringLiteral("Abertas até 17/01/2027"));
    verificaMensagens();
}

void TstNotas::filtrosDaBusca_data()
{
    QTest::addColumn<QStringList>("campos"); // name=value of the search fields
    QTest::addColumn<QList<int>>("esperados");
    // Only code 6's emitter, stored as JOAO D'AVILA, has a quote, and the search must still find
    // it.
    QTest::newRow("aspas no nome do emitente") << QStringList{"PesqEditEmitente=D'AVILA"} << QList<int>{6};
    QTest::newRow("só a primeira parcela: ignorada") << QStringList{"PesqEditParcela1=2"} << QList<int>{1, 2, 3}; // no piece: due-date cap stays
    QTest::newRow("parcelas 2 a 3") << QStringList{"PesqEditParcela1=2", "PesqEditParcela2=3"} << QList<int>{2, 3};
    // 0 to 0 is read as no value filter, so the opening cap keeps codes 1 to 3.
    QTest::newRow("valores 0 e 0: sem filtro") << QStringList{"PesqEditValor1=0", "PesqEditValor2=0"} << QList<int>{1, 2, 3};
    // Values 10, 20 and 25.5 fall in 0 to 25,50. Code 6 is due in thirty days, so the date cap is
    // gone here.
    QTest::newRow("valores 0 a 25,50") << QStringList{"PesqEditValor1=0", "PesqEditValor2=25,50"} << QList<int>{1, 2, 6};
    // Codes 4 and 5 are due on 20/01 and 30/01; code 6, due on 09/02, falls outside.
    QTest::newRow("vencimentos") << QStringList{"PesqEditDataVenc1=20/01/2027", "PesqEditDataVenc2=31/01/2027"}
                                 << QList<int>{4, 5};
    // Every fixture row has creditor 1, so a match on its name lists all six.
    QTest::newRow("credor") << QStringList{"PesqEditCredor=CENTRAL"} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("credor inexistente") << QStringList{"PesqEditCredor=OUTRA"} << QList<int>{};
    // All rows are issued on 02/01/2027; only codes 2 and 3 belong to emitter 21, whose name holds
    // MARIA.
    QTest::newRow("emissão e nome") << QStringList{"PesqEditDataEmis1=01/01/2027", "PesqEditDataEmis2=05/01/2027",
                                                   "PesqEditEmitente=MARIA"}
                                    << QList<int>{2, 3};
}

void TstNotas::filtrosDaBusca()
{
    QFETCH(QStringList, campos);
    QFETCH(QList<int>, esperados);
    pessoa(30, QStringLiteral("JOAO D''AVILA")); // quote doubled in the fixture's SQL
    parcela(1, 20, Hoje, QStringLiteral("10"), QStringLiteral("N"), 1, 3);
    parcela(2, 21, Hoje.addDays(1), QStringLiteral("20"), QStringLiteral("N"), 2, 3);
    parcela(3, 21, Hoje.addDays(2), QStringLiteral("30"), QStringLiteral("N"), 3, 3);
    parcela(4, 22, Hoje.addDays(10), QStringLiteral("40"));
    parcela(5, 22, Hoje.addDays(20), QStringLiteral("50"));
    parcela(6, 30, Hoje.addDays(30), QStringLiteral("25.5"));
    auto j = abre();
    j->ButPesquisar->click();
    for (const QString &c : campos) {
        // section keeps everything after the first "=", so a value holding "=" survives whole.
        const QString nome = c.section(QLatin1Char('='), 0, 0), v = c.section(QLatin1Char('='), 1);
        QWidget *w = j->findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        // Date boxes take the date parsed from the text and combos their edit text; any other
        // widget is treated as a QLineEdit.
        if (auto *d = qobject_cast<DataEdit *>(w)) d->setData(DataEdit::interpreta(v));
        else if (auto *cb = qobject_cast<QComboBox *>(w)) cb->setEditText(v);
        else static_cast<QLineEdit *>(w)->setText(v);
    }
    // An empty result must come with this message, expected before the click that raises it.
    if (esperados.isEmpty()) msg->espera(QStringLiteral("Nenhuma promissória encontrada !"));
    j->ButBuscar->click();
    QCOMPARE(codigos(j->QryPesquisa), esperados);
    verificaMensagens();
}

// Each row fills two date boxes of one range. It names the message the search must raise and the
// box that must hold the focus afterwards.
void TstNotas::recusasDasDatasDaBusca_data()
{
    QTest::addColumn<QString>("campo1");
    QTest::addColumn<QString>("campo2");
    QTest::addColumn<QString>("texto1");
    QTest::addColumn<QString>("texto2");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("focado");
    QTest::newRow("vencimento sem a segunda") << "PesqEditDataVenc1" << "PesqEditDataVenc2" << "01/01/2027" << ""
                                              << "É preciso informar a segunda data!" << "PesqEditDataVenc2";
    QTest::newRow("emissão sem a primeira") << "PesqEditDataEmis1" << "PesqEditDataEmis2" << "" << "01/01/2027"
                                            << "É preciso informar a primeira data!" << "PesqEditDataEmis1";
    // 31/02/2027 does not exist, so it is refused even though both boxes are filled.
    QTest::newRow("pagamento impossível") << "PesqEditDataPgto1" << "PesqEditDataPgto2" << "31/02/2027" << "01/03/2027"
                                          << "Formato de Data Inválida !" << "PesqEditDataPgto1";
}

void TstNotas::recusasDasDatasDaBusca()
{
    QFETCH(QString, campo1);
    QFETCH(QString, campo2);
    QFETCH(QString, texto1);
    QFETCH(QString, texto2);
    QFETCH(QString, mensagem);
    QFETCH(QString, focado);
    parcela(1, 21, Hoje, QStringLiteral("20"));
    parcela(4, 22, Hoje.addDays(10), QStringLiteral("40"));
    auto j = abre();
    j->ButPesquisar->click();
    // SOUZA alone would list code 4. The list staying at code 1, with the capped label, shows the
    // refused search never ran.
    digita(j->PesqEditEmitente, QStringLiteral("SOUZA")); // a piece that would change the list
    auto *d1 = j->findChild<DataEdit *>(campo1);
    auto *d2 = j->findChild<DataEdit *>(campo2);
    QVERIFY(d1 && d2);
    d1->setText(texto1);
    d2->setText(texto2);
    msg->espera(mensagem);
    j->ButBuscar->click();
    verificaMensagens();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1})); // the list as it was
    QCOMPARE(j->CheckAbertas->text(), QStringLiteral("Abertas até 17/01/2027"));
    QCOMPARE(j->focusWidget()->objectName(), focado);
    // Only for the impossible date is the box also emptied.
    if (mensagem.startsWith(QStringLiteral("Formato"))) QVERIFY(d1->vazio());

    // Leaving a date box with an impossible date refuses it at once.
    j->activateWindow();
    // The window must be active so that the focus moves below reach the date box and then leave
    // it.
    QVERIFY(QTest::qWaitForWindowActive(j.get()));
    d2->setFocus();
    // 2027 is not a leap year, so 30/02 is impossible; leaving the box must raise the message and
    // empty it.
    d2->setText(QStringLiteral("30/02/2027"));
    msg->espera(QStringLiteral("Formato de Data Inválida !"));
    j->PesqEditEmitente->setFocus();
    QApplication::processEvents();
    verificaMensagens();
    QVERIFY(d2->vazio());
}

void TstNotas::buscaSemResultado()
{
    parcela(1, 21, Hoje, QStringLiteral("20"));
    auto j = abre();
    j->ButPesquisar->click();
    // No emitter is called NINGUEM, so the search finds nothing and says so.
    j->PesqEditEmitente->setText(QStringLiteral("NINGUEM"));
    msg->espera(QStringLiteral("Nenhuma promissória encontrada !"));
    j->ButBuscar->click();
    verificaMensagens();
    QVERIFY(j->QryPesquisa.isEmpty());
    // A status box keeps the mark; "Limpar busca" clears it, and its empty result is not announced.
    msg->espera(QStringLiteral("Nenhuma promissória encontrada !"));
    // The emitter text stays, so ticking Pagas searches again with it and raises the same message.
    j->CheckPagas->click();
    verificaMensagens();
    QVERIFY(j->QryPesquisa.isEmpty());
    // Code 1 is open and due today. An empty list after the clear means Pagas still filters, and
    // no message is expected this time.
    j->ButLimparBusca->click();
    QVERIFY(j->QryPesquisa.isEmpty());
    verificaMensagens();
}

void TstNotas::ordemDaColunaMantida()
{
    // Due dates order the rows as codes 1, 2, 3 while their installment numbers are 3, 1, 2, so
    // sorting by Parcela gives 2, 3, 1.
    parcela(1, 20, Hoje.addDays(1), QStringLiteral("10"), QStringLiteral("N"), 3, 3);
    parcela(2, 21, Hoje.addDays(2), QStringLiteral("10"), QStringLiteral("N"), 1, 3);
    parcela(3, 21, Hoje.addDays(3), QStringLiteral("10"), QStringLiteral("N"), 2, 3);
    auto j = abre();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2, 3}));
    // Finds the column by its header text. It gives -1 if the header is absent, which makes the
    // index below invalid and the comparison fail.
    const int coluna = [&] {
        for (int c = 0; c < j->GridLista->model()->columnCount(); ++c)
            if (j->GridLista->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("Parcela")) return c;
        return -1;
    }();
    // The column shows "3 de 3", not NP_PARCELA_EXT's "3 / 3".
    QCOMPARE(j->GridLista->model()->data(j->GridLista->model()->index(0, coluna)).toString(), QStringLiteral("3 de 3"));
    // Emitting sectionClicked stands for a click on the header.
    Q_EMIT j->GridLista->horizontalHeader()->sectionClicked(coluna);
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{2, 3, 1}));
    j->ButPesquisar->click();
    j->PesqEditEmitente->setText(QStringLiteral("MAR"));
    // Both emitters' names hold MAR, so the search returns every row and must keep the sort chosen
    // above.
    j->ButBuscar->click();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{2, 3, 1}));
    verificaMensagens();
}

void TstNotas::caixasDeStatus()
{
    // A paid row 3 days back, an open row tomorrow and an open row in 40 days: opening shows only
    // code 2.
    parcela(1, 20, Hoje.addDays(-3), QStringLiteral("10"), QStringLiteral("P"));
    parcela(2, 21, Hoje.addDays(1), QStringLiteral("20"));
    parcela(3, 22, Hoje.addDays(40), QStringLiteral("30"));
    auto j = abre();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{2}));
    j->CheckTodas->click();
    QCOMPARE(j->statusFiltro(), 0);
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2, 3}));
    QVERIFY(!j->CheckAbertas->isChecked());
    // Paid rows are painted gray; open rows leave the foreground role unset.
    QCOMPARE(j->GridLista->model()->data(j->GridLista->model()->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    QVERIFY(!j->GridLista->model()->data(j->GridLista->model()->index(1, 0), Qt::ForegroundRole).isValid());
    // Every open row without the date cap, codes 2 and 3; ticking one box unticks the others.
    j->CheckTodasAbertas->click();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{2, 3}));
    QVERIFY(!j->CheckTodas->isChecked());
    j->CheckPagas->click();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1}));
    // Clearing the ticked box ticks it again.
    j->CheckPagas->click();
    QVERIFY(j->CheckPagas->isChecked());
    QCOMPARE(j->statusFiltro(), 2);
    verificaMensagens();
}

void TstNotas::pesquisaPeloQuadroDeAvisos()
{
    parcela(1, 20, Hoje, QStringLiteral("10"));
    parcela(2, 21, Hoje.addDays(1), QStringLiteral("20"));
    parcela(3, 22, Hoje.addDays(-5), QStringLiteral("30"));
    auto j = abre();
    // The searches below are called through the base type JanelaPesquisaNotas.
    JanelaPesquisaNotas *p = j.get();
    j->ButPesquisar->click();
    j->PesqEditEmitente->setText(QStringLiteral("PEDRO")); // left by an earlier search
    // Opens the search area, empties the fields left before and searches the given due range;
    // today alone gives code 1.
    p->pesquisaVencimento(Hoje, Hoje);
    QVERIFY(j->TabPesquisa->isVisible());
    QCOMPARE(j->PesqEditEmitente->text(), QString());
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1}));
    QCOMPARE(j->PesqEditDataVenc1->data(), Hoje);
    // From 2000 to yesterday leaves only code 3, five days overdue.
    p->pesquisaVencimento(QDate(2000, 1, 1), Hoje.addDays(-1));
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{3}));
    // Back to the opening search: all three open rows up to today plus 7, by due date (-5, 0, +1),
    // with the date box emptied.
    p->pesquisaComoAbertura();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{3, 1, 2}));
    QVERIFY(j->PesqEditDataVenc1->vazio());
    verificaMensagens();
}

namespace {
// 5,000 open installments whose due dates lie all over the table (from 300 days before today
// to 99 days after it, in no order of their codes), of three emitters.
const char *kParcelasEspalhadas =
    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5000) DO BEGIN "
    "INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_PARCELA_EXT, NP_COD_EMITENTE, "
    "NP_COD_CREDOR, NP_COD_CIDADE, NP_COD_PRACA, NP_DT_EMISSAO, NP_DT_VENCIMENTO, NP_VALOR, NP_SALDO_DEVEDOR, "
    "NP_VALOR_PGTO, NP_STATUS) VALUES (:I, :I, 1, 1, '1 / 1', 20 + MOD(:I, 3), 1, 1, 1, '2026-01-02', "
    "DATEADD(MOD(:I * 37, 400) - 300 DAY TO DATE '2027-01-10'), 10, 10, 0, 'N'); I = I + 1; END END";
} // namespace

// A long list opens on its last row with only the screen at its end read and its number of
// rows exact; the grid scrolls both ways reading the rest; a row is found again after an
// alteration is cancelled; a sort by a column opens on its last row again.
void TstNotas::listaLongaAbreNaUltimaTela()
{
    // The due offset is MOD(I*37, 400) - 300 days: I=1 gives -263, I=10 gives +70 and I=11 gives
    // -293. 37 and 400 share no factor, so each run of 400 codes hits every offset once. The
    // emitter cycles 21, 22, 20 from I=1.
    executa(QLatin1String(kParcelasEspalhadas));
    // The block does not go through parcela, so the generator is set here by hand to the last
    // code.
    executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO 5000"));
    // The list as the statement orders it, due date then code.
    QList<int> esperados;
    {
        // The expected order comes from a separate statement in its own transaction, both closed
        // at the brace before the window opens.
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(QStringLiteral("SELECT NP_CODIGO FROM NOTAPROMISSORIA WHERE NP_STATUS='N' AND "
                                         "NP_DT_VENCIMENTO<='2027-01-17' ORDER BY NP_DT_VENCIMENTO, NP_CODIGO"));
        q.open();
        for (int i = 0; i < q.recordCount(); ++i) esperados.append(q.valor(i, 0).toInt());
    }
    // Offsets up to +7 are 308 of each 400, so the 12 full runs alone put 3,696 rows under the
    // cap.
    QVERIFY(esperados.size() > 3000);
    auto j = abre();
    Query &lista = j->QryPesquisa;
    // linhasDaLista must be the exact count, while linhasCarregadas, the rows actually read, stays
    // within one fetch of LinhasPorBusca.
    QCOMPARE(lista.linhasDaLista(), int(esperados.size()));
    QCOMPARE(j->GridLista->model()->rowCount(), int(esperados.size()));
    QVERIFY(lista.linhasCarregadas() <= Query::LinhasPorBusca);
    QCOMPARE(lista.recNo(), int(esperados.size()) - 1);
    QCOMPARE(j->GridLista->currentIndex().row(), int(esperados.size()) - 1);
    QCOMPARE(j->LabelVencimento->text(), valor(QStringLiteral("SELECT NP_DT_VENCIMENTO FROM NOTAPROMISSORIA WHERE NP_CODIGO=%1")
                                                   .arg(esperados.last()))
                                             .toDate()
                                             .toString(QStringLiteral("dd/MM/yyyy")));

    // PageUp reads on from the end, Ctrl+Home from the start; the rows between wait.
    for (int i = 0; i < 5; ++i) QTest::keyClick(j->GridLista, Qt::Key_PageUp);
    const int acima = j->GridLista->currentIndex().row();
    // Five pages up land above the block read at opening, so the grid had to read more back from
    // the end. The row must match the order computed above.
    QVERIFY(acima < int(esperados.size()) - Query::LinhasPorBusca);
    QCOMPARE(lista.valor(acima, QStringLiteral("NP_CODIGO")).toInt(), esperados.at(acima));
    QCOMPARE(j->LabelVencimento->text(), lista.valor(acima, QStringLiteral("NP_DT_VENCIMENTO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(j->GridLista, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(j->GridLista->currentIndex().row(), 0);
    QCOMPARE(lista.valor(0, QStringLiteral("NP_CODIGO")).toInt(), esperados.first());
    // Rows between the start and end blocks are still unread.
    QVERIFY(lista.linhasPorLer() > 0);

    // A row a few screens from the end, altered and cancelled: the list opens again on it,
    // found by reading from both ends.
    const int meio = int(esperados.size()) - 500;
    j->GridLista->setCurrentIndex(j->GridLista->model()->index(meio, 0));
    QCOMPARE(j->LabelParcelaExt->text(), QStringLiteral("1 / 1"));
    j->ButAltera->click();
    j->ButCancelar->click();
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
    // After the cancel, the cursor, the code and the grid row all return to the same installment
    // while unread rows remain.
    QCOMPARE(lista.recNo(), meio);
    QCOMPARE(lista[QStringLiteral("NP_CODIGO")].asInteger(), esperados.at(meio));
    QCOMPARE(j->GridLista->currentIndex().row(), meio);
    QVERIFY(lista.linhasPorLer() > 0);

    // Sorted by the emitter: on the last row again, every row once in that order.
    const int coluna = [&] {
        for (int c = 0; c < j->GridLista->model()->columnCount(); ++c)
            if (j->GridLista->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("Emitente")) return c;
        return -1;
    }();
    Q_EMIT j->GridLista->horizontalHeader()->sectionClicked(coluna);
    QCOMPARE(lista.recNo(), int(esperados.size()) - 1);
    // PEDRO SOUZA sorts last of the three emitters, so the last row holds him.
    QCOMPARE(lista[QStringLiteral("EMITENTE")].asString(), QStringLiteral("PEDRO SOUZA"));
    QSet<int> vistos;
    QString anterior;
    // Each emitter must be no less than the one before it, compared as QString, starting from an
    // empty string. The set size shows no code is missed or repeated.
    for (int i = 0; i < lista.recordCount(); ++i) {
        vistos.insert(lista.valor(i, QStringLiteral("NP_CODIGO")).toInt());
        QVERIFY(lista.valor(i, QStringLiteral("EMITENTE")).toString() >= anterior);
        anterior = lista.valor(i, QStringLiteral("EMITENTE")).toString();
    }
    QCOMPARE(vistos.size(), int(esperados.size()));

    // The selection panel, every installment: its emitter filter and "Limpar Busca" open it on
    // its last row as well.
    j->SelecionarPromissorias();
    Query &selecao = j->QrySelecao;
    // Clearing the selection lists all 5000 installments whatever their status or due date. Again
    // only a fetch is read, with the cursor on row 4999.
    j->ButLimparSelecao->click();
    QCOMPARE(selecao.linhasDaLista(), 5000);
    QVERIFY(selecao.linhasCarregadas() <= Query::LinhasPorBusca);
    QCOMPARE(selecao.recNo(), 4999);
    QCOMPARE(j->GridSelecao->currentIndex().row(), 4999);
    j->filtraSelecao(QStringLiteral("SOUZA"));
    QCOMPARE(selecao.recNo(), selecao.recordCount() - 1);
    QSet<int> doPedro;
    for (int i = 0; i < selecao.recordCount(); ++i) {
        QCOMPARE(selecao.valor(i, QStringLiteral("EMITENTE")).toString(), QStringLiteral("PEDRO SOUZA"));
        doPedro.insert(selecao.valor(i, QStringLiteral("NP_CODIGO")).toInt());
    }
    QCOMPARE(doPedro.size(), conta(QStringLiteral("SELECT COUNT(*) FROM NOTAPROMISSORIA WHERE NP_COD_EMITENTE=22")));
    verificaMensagens();
}

// The three counters count what their statements count, with "not paid" as NP_STATUS<>'P',
// on every kind of status; they are counted off the window's thread, so a search returns
// before them and the labels change when the counting answers.
void TstNotas::contadoresNaLeituraParalela()
{
    // Nine statuses on each of six due offsets make 54 rows, codes 1 to 54 in loop order, each
    // worth its own code.
    const QStringList status = {"N", "P", "X", "O", "Q", "A", " ", "p", "n"};
    int codigo = 0;
    for (int dias : {-400, -1, 0, 1, 7, 8})
        for (const QString &s : status) {
            ++codigo;
            parcela(codigo, 20, Hoje.addDays(dias), QString::number(codigo), s);
        }
    // MOD(code,9)=4 picks the "O" row of each offset (codes 4, 13, 22, 31, 40, 49), which becomes
    // NULL.
    executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_STATUS=NULL WHERE MOD(NP_CODIGO, 9) = 4"));
    // Counts and sums with a separate statement, so the expected text follows the database, not
    // the window. The sum is read by its column name SUM.
    const auto pelaConsulta = [&](const QString &condicao) {
        const QString sql = QStringLiteral("SELECT COUNT(NP_CODIGO), SUM(NP_SALDO_DEVEDOR) FROM NOTAPROMISSORIA WHERE ") + condicao +
                            QStringLiteral(" AND NP_STATUS<>'P'");
        Transacao tr(dm->DataBase);
        Query q(dm->DataBase, tr);
        q.sql.defineTexto(sql);
        q.open();
        return QStringList{q.valor(0, 0).toString(), q[QStringLiteral("SUM")].asMoeda().formatado()};
    };
    // Starting at 1900 keeps the row 400 days back. Per day the "P" row and the nulled row drop
    // out, so overdue is codes 1 to 18 less 2, 4, 11 and 13: 14 rows summing 141.
    const QStringList vencidas = pelaConsulta(QStringLiteral("NP_DT_VENCIMENTO>='1900-01-01' AND NP_DT_VENCIMENTO<'2027-01-10'"));
    // Codes 19 to 27 less 20 and 22: 7 rows summing 165.
    const QStringList deHoje = pelaConsulta(QStringLiteral("NP_DT_VENCIMENTO='2027-01-10'"));
    // Offsets +1 and +7 count, +8 (18/01) does not: codes 28 to 45 less 29, 31, 38 and 40, 14 rows
    // summing 519.
    const QStringList semana = pelaConsulta(QStringLiteral("NP_DT_VENCIMENTO>='2027-01-11' AND NP_DT_VENCIMENTO<='2027-01-17'"));
    QCOMPARE(vencidas.first(), QStringLiteral("14")); // 7 of the 9 statuses, two days
    auto j = abre();
    QTRY_COMPARE(j->LabelVencidas->text(), vencidas.first() + QStringLiteral("  Vencidas/ Atrasadas"));
    QCOMPARE(j->LabelVencidasValor->text(), vencidas.last());
    QCOMPARE(j->LabelHoje->text(), deHoje.first() + QStringLiteral("  Vencendo hoje"));
    QCOMPARE(j->LabelHojeValor->text(), deHoje.last());
    QCOMPARE(j->LabelSemana->text(), semana.first() + QStringLiteral("  Vencendo prox. 7 dias"));
    QCOMPARE(j->LabelSemanaValor->text(), semana.last());

    executa(QStringLiteral("DELETE FROM NOTAPROMISSORIA WHERE NP_DT_VENCIMENTO='2027-01-10'"));
    j->LocalizaTabelas();
    // Right after LocalizaTabelas the label still holds the old count and the reader is busy, so
    // the search returned before the counting.
    QCOMPARE(j->LabelHoje->text(), deHoje.first() + QStringLiteral("  Vencendo hoje")); // not counted yet
    QVERIFY(dados().Leituras.ocupado());
    QTRY_COMPARE(j->LabelHoje->text(), QStringLiteral("0  Vencendo hoje"));
    QCOMPARE(j->LabelHojeValor->text(), QStringLiteral("R$ 0,00"));
    // Only today's rows were deleted, so the overdue count stays as it was.
    QCOMPARE(j->LabelVencidas->text(), vencidas.first() + QStringLiteral("  Vencidas/ Atrasadas"));
    verificaMensagens();
}
