// Issuing, reviewing, altering, cancelling and deleting simplified notes.

#include "test_notaslite.h"

#include "DataEdit.h"
#include "Digitacao.h"
#include "MoedaEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {
// Fixed day the clock is frozen to in init; preenche expects it as the default issue date, and
// nota stores it as the issue date when none is given.
const QDate Hoje(2027, 1, 10);
// Types text into a widget as a user would, replacing whatever it held.
void entra(QWidget *w, const QString &texto)
{
    // Focus comes first so the keystrokes reach this widget and the previous one gets its
    // focus-out.
    w->setFocus();
    // Only line edits are cleared first; for any other widget the text is typed after its current
    // content.
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}
} // namespace

// Runs the query in its own transaction and returns the first column of the first row, or an
// invalid QVariant when there are no rows. conta turns that invalid value into 0.
QVariant TstNotasLite::valor(const QString &sql)
{
    Transacao tr(dm->DataBase);
    Query q(dm->DataBase, tr);
    q.sql.defineTexto(sql);
    q.open();
    return q.isEmpty() ? QVariant() : q.valor(0, 0);
}

void TstNotasLite::executa(const QString &sql) { dm->DataBase.executa(sql); }

// The argument is pasted into the select, so expressions such as NPL_PARCELA || '/' ||
// NPL_TOTAL_PARCELAS work. Rows are ordered by installment, then code, so installments of
// different notes interleave.
QStringList TstNotasLite::coluna(const QString &sqlColuna)
{
    Transacao tr(dm->DataBase);
    Query q(dm->DataBase, tr);
    q.sql.defineTexto(QStringLiteral("select ") + sqlColuna + QStringLiteral(" from NOTAPROMISSORIALITE order by NPL_PARCELA, NPL_CODIGO"));
    q.open();
    QStringList r;
    for (int i = 0; i < q.recordCount(); ++i) {
        const QVariant v = q.valor(i, 0);
        // Dates come back as dd/MM/yyyy and Moeda values in their formatted form, e.g. "R$
        // 100,00", so tests compare against what the screen shows.
        r.append(v.metaType() == QMetaType::fromType<QDate>()    ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                 : v.metaType() == QMetaType::fromType<Moeda>() ? v.value<Moeda>().formatado()
                                                                : v.toString());
    }
    return r;
}

// Reads NPL_CODIGO from every row of the given query, in its current order, e.g. the window's
// search list.
QList<int> TstNotasLite::codigos(Query &q)
{
    QList<int> r;
    for (int i = 0; i < q.recordCount(); ++i) r.append(q.valor(i, QStringLiteral("NPL_CODIGO")).toInt());
    return r;
}

// Inserts a 1-of-1 note with fixed creditor, document and cities. The balance is computed in SQL
// as value minus paid, e.g. v "100", pago "30" stores 70. v and pago go in as bare numeric
// literals.
void TstNotasLite::nota(int codigo, const QString &emitente, QDate vencimento, const QString &v, const QString &status,
                        const QString &pago, QDate emissao, QDate pagamento)
{
    // A valid date becomes a quoted ISO literal and an invalid one becomes NULL, so an omitted
    // payment date stays empty.
    const auto data = [](QDate d) { return d.isValid() ? QStringLiteral("'%1'").arg(d.toString(Qt::ISODate)) : QStringLiteral("NULL"); };
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIALITE (NPL_CODIGO, NPL_PARCELA, NPL_TOTAL_PARCELAS, NPL_DT_EMISSAO, "
                           "NPL_DT_VENCIMENTO, NPL_DT_PAGAMENTO, NPL_VALOR, NPL_VALOR_PGTO, NPL_SALDO_DEVEDOR, NPL_VALOR_TEMP, "
                           "NPL_STATUS, NPL_EMITENTE, NPL_CREDOR, NPL_CREDOR_DOC, NPL_CIDADE, NPL_PRACA) VALUES "
                           "(%1, 1, 1, %2, %3, %4, %5, %6, %5 - %6, 0, '%7', '%8', '%9', '12345678000199', 'SAO PAULO', 'SAO PAULO')")
                .arg(codigo)
                .arg(data(emissao.isValid() ? emissao : Hoje), data(vencimento), data(pagamento), v, pago, status, emitente,
                     QStringLiteral("LOJA CENTRAL")));
    // Sets the code generator to the inserted code or 100, whichever is larger, e.g. 900 after
    // nota(900, ...) and 100 after nota(1, ...).
    executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIALITE TO %1").arg(qMax(codigo, 100)));
}

// Runs before every test function, so each test starts on a new installation, connected as master,
// with an empty message script and the clock at Hoje.
void TstNotasLite::init()
{
    inst = std::make_unique<InstalacaoTeste>();
    dm = inst->conectaComoMaster();
    msg = std::make_unique<MensagensRoteiro>();
    relogio = std::make_unique<RelogioFixo>(Hoje);
}

// Released in the reverse order of creation, so the connection goes before the installation it
// belongs to.
void TstNotasLite::cleanup()
{
    relogio.reset();
    msg.reset();
    dm.reset();
    inst.reset();
}

// Fails the test with the reason verificaFim reports when the scripted messages did not end as
// expected.
void TstNotasLite::verificaMensagens()
{
    QString porque;
    QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
}

// Shows the window and waits until it is active, so key clicks such as F5 and F6 reach it.
std::unique_ptr<TfNotaPromissoriaLite> TstNotasLite::abre()
{
    auto j = std::make_unique<TfNotaPromissoriaLite>();
    j->show();
    j->activateWindow();
    // QVERIFY returns from the function it is in, and abre must return a value, so the check sits
    // in a lambda returning void. On failure the window is still returned.
    [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
    QCoreApplication::processEvents();
    return j;
}

// Starts an insert and fills every required field, leaving focus on the issue date so the last
// typed field loses focus before the caller saves.
void TstNotasLite::preenche(TfNotaPromissoriaLite &j, const QString &v, const QString &parcelas, const QString &intervalo,
                            const QString &vencimento, const QString &emitente)
{
    // The title and issue date checks prove the click entered insert mode with today's date.
    j.ButNovo->click();
    QCOMPARE(j.windowTitle(), QStringLiteral(" Nota Promissória (Incluindo...)"));
    QCOMPARE(j.EditEmissao->data(), Hoje);
    entra(j.EditValor, v);
    entra(j.EditTotalParcelas, parcelas);
    entra(j.EditIntervalo, intervalo);
    j.EditVencimento->setFocus();
    // The due date is set directly rather than typed.
    j.EditVencimento->setData(DataEdit::interpreta(vencimento));
    // Typed in lower case; vencimentosDasParcelas expects it stored as "LOJA CENTRAL".
    entra(j.EditCredor, QStringLiteral("loja central"));
    entra(j.EditCredorDoc, QStringLiteral("12345678000199"));
    entra(j.EditCidade, QStringLiteral("SAO PAULO"));
    entra(j.EditEmitente, emitente);
    entra(j.EditEmitenteDoc, QStringLiteral("12345678901"));
    entra(j.EditEndereco, QStringLiteral("RUA A, 10"));
    entra(j.EditPraca, QStringLiteral("CAMPINAS"));
    j.EditEmissao->setFocus();
    QCoreApplication::processEvents();
}

// ---- issuing ----

void TstNotasLite::vencimentosDasParcelas_data()
{
    // Each row gives the interval typed and the due dates expected for three installments starting
    // 31/01/2027.
    QTest::addColumn<QString>("intervalo");
    QTest::addColumn<QStringList>("vencimentos");
    // 30 steps by calendar month and clamps to the month's end: 31/01 -> 28/02 -> 31/03. The 31st
    // returns in March instead of staying at 28.
    QTest::newRow("30: meses, fim de fevereiro") << QStringLiteral("30") << QStringList{"31/01/2027", "28/02/2027", "31/03/2027"};
    // 15 steps by days: 31/01 + 15 = 15/02, and 15/02 + 15 = 02/03 because February 2027 has 28
    // days.
    QTest::newRow("15: dias") << QStringLiteral("15") << QStringList{"31/01/2027", "15/02/2027", "02/03/2027"};
    // An empty interval must behave as 30.
    QTest::newRow("vazio vale 30") << QString() << QStringList{"31/01/2027", "28/02/2027", "31/03/2027"};
}

void TstNotasLite::vencimentosDasParcelas()
{
    QFETCH(QString, intervalo);
    QFETCH(QStringList, vencimentos);
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("3"), intervalo, QStringLiteral("31/01/2027"));
    // An empty interval field must display 30 once the form is filled.
    QCOMPARE(j->EditIntervalo->text(), intervalo.isEmpty() ? QStringLiteral("30") : intervalo);
    // Saving puts all installments in the table and switches to review, with save and cancel
    // disabled until they are confirmed or the user goes back.
    j->ButGravar->click();
    QVERIFY(j->revisando());
    QVERIFY(j->TabParcelas->isVisible());
    QVERIFY(!j->ButGravar->isEnabled() && !j->ButCancelar->isEnabled());
    QCOMPARE(j->GridParcelas->rowCount(), 3);
    QCOMPARE(coluna(QStringLiteral("NPL_DT_VENCIMENTO")), vencimentos);
    // Column 2 of the review grid shows the same due dates that were stored.
    for (int i = 0; i < 3; ++i) QCOMPARE(j->GridParcelas->item(i, 2)->text(), vencimentos.at(i));
    // Every installment copies the first one's parties and amounts.
    QCOMPARE(coluna(QStringLiteral("NPL_PARCELA || '/' || NPL_TOTAL_PARCELAS")), (QStringList{"1/3", "2/3", "3/3"}));
    for (const char *c : {"NPL_CREDOR", "NPL_CREDOR_DOC", "NPL_EMITENTE", "NPL_EMITENTE_DOC", "NPL_EMITENTE_ENDERECO", "NPL_PRACA",
                          "NPL_CIDADE", "NPL_STATUS", "NPL_SALDO_DEVEDOR", "NPL_DT_EMISSAO"})
    {
        const QStringList v = coluna(QLatin1String(c));
        // A set of size 1 means all three rows hold the same value.
        QCOMPARE(QSet<QString>(v.begin(), v.end()).size(), 1);
    }
    QCOMPARE(coluna(QStringLiteral("NPL_CREDOR")).first(), QStringLiteral("LOJA CENTRAL"));
    QCOMPARE(coluna(QStringLiteral("NPL_SALDO_DEVEDOR")).first(), QStringLiteral("R$ 100,00"));
    // No to the "OUTRO" question returns to normal mode with the three installments listed.
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(j->modo(), int(TfNotaPromissoriaLite::Normal));
    QVERIFY(!j->TabParcelas->isVisible());
    QCOMPARE(j->QryPesquisa.recordCount(), 3);
}

// Even a single installment is stored on save and goes through review.
void TstNotasLite::parcelaUnicaAbreRevisao()
{
    auto j = abre();
    preenche(*j, QStringLiteral("80,00"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("10/02/2027"));
    j->ButGravar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 1);
    QVERIFY(j->TabParcelas->isVisible());
    QCOMPARE(j->GridParcelas->rowCount(), 1);
    // The note is already stored, so cancelling the new insert leaves the count at 1.
    msg->espera(QStringLiteral("OUTRO"), BotaoSim); // Yes starts another issue
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(j->modo(), int(TfNotaPromissoriaLite::Inserindo));
    QVERIFY(j->TabEdicao->isVisible());
    j->ButCancelar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 1);
}

// Values and due dates edited in the review grid are the ones written on confirmation.
void TstNotasLite::revisaoAlteraParcelaEConfirma()
{
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("31/01/2027"));
    j->ButGravar->click();
    j->GridParcelas->item(1, 1)->setText(QStringLiteral("150,00"));
    j->GridParcelas->item(1, 2)->setText(QStringLiteral("05/03/2027"));
    // An invalid value in a cell must raise this message and put the previous value back in the
    // cell.
    msg->espera(QStringLiteral("valor maior que zero"));
    j->GridParcelas->item(0, 1)->setText(QStringLiteral("abc"));
    QCOMPARE(j->GridParcelas->item(0, 1)->text(), QStringLiteral("100,00"));
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(coluna(QStringLiteral("NPL_VALOR")), (QStringList{"R$ 100,00", "R$ 150,00"}));
    // The balance follows the edited value, since nothing has been paid.
    QCOMPARE(coluna(QStringLiteral("NPL_SALDO_DEVEDOR")), (QStringList{"R$ 100,00", "R$ 150,00"}));
    QCOMPARE(coluna(QStringLiteral("NPL_DT_VENCIMENTO")), (QStringList{"31/01/2027", "05/03/2027"}));
}

void TstNotasLite::recusasDeGravacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    // Row names are numbered so they list the fields in order. Each row blanks one field after
    // preenche and names the message expected.
    QTest::newRow("1 parcelas") << "EditTotalParcelas" << "0" << "É necessário informar o total de parcelas !";
    QTest::newRow("2 vencimento") << "EditVencimento" << "" << "É necessário informar o vencimento !";
    QTest::newRow("3 valor") << "EditValor" << "0" << "É necessário informar o valor !";
    QTest::newRow("4 credor") << "EditCredor" << " " << "É necessário informar o credor !";
    QTest::newRow("5 praça") << "EditPraca" << "" << "É necessário informar a cidade (praça) !";
    QTest::newRow("6 emissão") << "EditEmissao" << "" << "É necessário informar a data de emissão !";
    QTest::newRow("7 emitente") << "EditEmitente" << " " << "É necessário informar o emitente (cliente) !";
}

void TstNotasLite::recusasDeGravacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("31/01/2027"));
    auto *w = j->findChild<QWidget *>(campo);
    QVERIFY(w);
    // Date and money fields are emptied through their own setters. Any other named widget is
    // treated as a QLineEdit, and only there is texto used.
    if (auto *d = qobject_cast<DataEdit *>(w)) d->setData({});
    else if (auto *m = qobject_cast<MoedaEdit *>(w)) m->setValor(Moeda());
    else static_cast<QLineEdit *>(w)->setText(texto);
    msg->espera(mensagem);
    j->ButGravar->click();
    verificaMensagens();
    // A refused save stores nothing, puts focus on the offending field and stays in insert mode.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 0);
    QCOMPARE(QApplication::focusWidget(), w);
    QCOMPARE(j->modo(), int(TfNotaPromissoriaLite::Inserindo));
}

void TstNotasLite::cancelarAposVoltarNaoDeixaParcela()
{
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("05/01/2027"));
    // 05/01 is before the issue date Hoje (10/01); answering Yes lets the save go on.
    msg->espera(QStringLiteral("Data de vencimento inferior a emissão"), BotaoSim);
    j->ButGravar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 3);
    // Going back from review leaves installment 1 stored and reopens the filled form.
    j->ButVoltarParcelas->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 1);
    QVERIFY(j->TabEdicao->isVisible());
    QVERIFY(j->ButGravar->isEnabled() && j->ButCancelar->isEnabled());
    QCOMPARE(j->EditEmitente->text(), QStringLiteral("MARIA DA SILVA"));
    // Saving again stores installment 1 once more and generates the others anew.
    entra(j->EditValor, QStringLiteral("90,00"));
    msg->espera(QStringLiteral("Data de vencimento inferior a emissão"), BotaoSim);
    j->ButGravar->click();
    // All three installments carry the new value, so nothing from the first save remains.
    QCOMPARE(coluna(QStringLiteral("NPL_VALOR")), (QStringList{"R$ 90,00", "R$ 90,00", "R$ 90,00"}));
    j->ButVoltarParcelas->click();
    // Cancelling after going back must remove installment 1 as well.
    j->ButCancelar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 0);
    QCOMPARE(j->modo(), int(TfNotaPromissoriaLite::Normal));
    QVERIFY(j->QryPesquisa.isEmpty());
}

void TstNotasLite::fecharNaRevisaoNaoDeixaParcela()
{
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("31/01/2027"));
    j->ButGravar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 2);
    // Closing during review must remove the installments already stored.
    j->close();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 0);
    verificaMensagens();
}

void TstNotasLite::alteraUmaParcela()
{
    // Note 1 has 30 paid, so its balance is 70; note 2 is unpaid.
    nota(1, QStringLiteral("ANA"), Hoje, QStringLiteral("100"), QStringLiteral("N"), QStringLiteral("30"));
    nota(2, QStringLiteral("ANA"), Hoje.addDays(30), QStringLiteral("100"));
    auto j = abre();
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{1, 2}));
    j->ButAltera->click();
    QCOMPARE(j->windowTitle(), QStringLiteral(" Nota Promissória (Alterando...)"));
    QVERIFY(j->EditTotalParcelas->isReadOnly());
    QCOMPARE(j->EditEmitente->text(), QStringLiteral("ANA"));
    entra(j->EditValor, QStringLiteral("120,00"));
    entra(j->EditEmitente, QStringLiteral("ana maria"));
    j->ButGravar->click();
    verificaMensagens();
    // The new value of 120 minus the 30 already paid gives a balance of 90. The emitter is stored
    // in upper case, and note 2 stays untouched.
    QCOMPARE(coluna(QStringLiteral("NPL_SALDO_DEVEDOR")), (QStringList{"R$ 90,00", "R$ 100,00"}));
    QCOMPARE(coluna(QStringLiteral("NPL_EMITENTE")), (QStringList{"ANA MARIA", "ANA"}));
    QCOMPARE(j->modo(), int(TfNotaPromissoriaLite::Normal));
    // Cancel drops what was typed.
    j->ButAltera->click();
    entra(j->EditValor, QStringLiteral("500,00"));
    j->ButCancelar->click();
    // The label keeps the stored 120, not the 500 that was cancelled.
    QCOMPARE(coluna(QStringLiteral("NPL_VALOR")), (QStringList{"R$ 120,00", "R$ 100,00"}));
    QCOMPARE(j->LabelValor->text(), QStringLiteral("R$ 120,00"));
}

void TstNotasLite::excluiSelecionadaETodas()
{
    auto j = abre();
    msg->espera(QStringLiteral("Não há registros a serem excluídos !"));
    j->ExcluirSelecionada();
    msg->espera(QStringLiteral("Não há registros a serem alterados !"));
    j->ButAltera->click();
    verificaMensagens();
    j->close();
    // Inserted while the window is closed and shown by the reopened window. Codes 1-3 belong to
    // ANA and code 4 to PEDRO.
    for (int c = 1; c <= 4; ++c) nota(c, c == 4 ? QStringLiteral("PEDRO") : QStringLiteral("ANA"), Hoje.addDays(c), QStringLiteral("10"));
    j = abre();
    // No keeps all four notes.
    msg->espera(QString(), BotaoNao);
    j->ExcluirSelecionada();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE")), 4);
    msg->espera(QString(), BotaoSim);
    j->ExcluirSelecionada(); // the first listed
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE where NPL_CODIGO=1")), 0);
    j->ButPesquisar->click();
    j->PesqEditEmitente->setText(QStringLiteral("ANA"));
    j->ButBuscar->click();
    // The search by emitter lists only ANA's remaining notes; note 1 is already gone.
    QCOMPARE(codigos(j->QryPesquisa), (QList<int>{2, 3}));
    msg->espera(QString(), BotaoSim);
    // Deletes only the listed notes, so PEDRO's note 4 remains.
    j->ExcluirTodas();
    verificaMensagens();
    QCOMPARE(msg->avisos.last().codigo, 7);
    QCOMPARE(coluna(QStringLiteral("NPL_CODIGO")), QStringList{QStringLiteral("4")});
    // QTRY waits for the counter text to change.
    QTRY_VERIFY(j->LabelContador->text().startsWith(QStringLiteral("Exibindo 0 de 1 registros")));
}

void TstNotasLite::listaNaoRecarregaNotaEmEdicao()
{
    // Another person's note, listed first.
    nota(900, QStringLiteral("ANA PAULA"), Hoje.addDays(5), QStringLiteral("70"));
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("JOSE DOZE"));
    // F6 saves, like the save button, and enters review.
    QTest::keyClick(j.get(), Qt::Key_F6);
    QVERIFY(j->revisando());
    // F5 shows the search area, which stays disabled and reloads nothing into the window.
    QTest::keyClick(j.get(), Qt::Key_F5);
    QVERIFY(!j->TabPesquisa->isEnabled());
    // The current record is still the note being issued, not note 900 from the list.
    QCOMPARE(j->QryPrincipal[QStringLiteral("NPL_EMITENTE")].asString(), QStringLiteral("JOSE DOZE"));
    QTest::mouseClick(j->ButVoltarParcelas, Qt::LeftButton);
    QCOMPARE(j->EditEmitente->text(), QStringLiteral("JOSE DOZE"));
    QTest::keyClick(j.get(), Qt::Key_F6);
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    QTest::mouseClick(j->ButConfirmaParcelas, Qt::LeftButton);
    verificaMensagens();
    // All three installments must be stored for the emitter typed in the form.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIALITE where NPL_EMITENTE='JOSE DOZE'")), 3);
}

void TstNotasLite::valorQueNaoSeSomaRecusado()
{
    auto j = abre();
    // Ten installments, one day apart, starting 11/01.
    preenche(*j, QStringLiteral("99999999999999"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("11/01/2027"));
    // Typing stops at the largest value the program adds up: the totals stay true figures.
    QCOMPARE(j->EditValor->valor(), Moeda::deReais(99999999));
    msg->espera(QStringLiteral("não será escrito por extenso"), BotaoSim);
    QTest::keyClick(j.get(), Qt::Key_F6);
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    QTest::mouseClick(j->ButConfirmaParcelas, Qt::LeftButton);
    verificaMensagens();
    // Installments due 11/01 through 20/01 all fall within 30 days: 10 x 99,999,999 = 999,999,990.
    QTRY_COMPARE(j->Label30Dias->text(), QStringLiteral("10  Vencendo prox. 30 dias  (R$ 999.999.990,00)"));
    // A payment likewise.
    QTest::mouseClick(j->ButRecebe, Qt::LeftButton);
    // The payment field is held at the same largest value.
    entra(j->EditVlPago, QStringLiteral("99999999999999"));
    QCOMPARE(j->EditVlPago->valor(), Moeda::deReais(99999999));
    QTest::mouseClick(j->ButCancelaPgto, Qt::LeftButton);
    verificaMensagens();
}

QTEST_MAIN(TstNotasLite)
