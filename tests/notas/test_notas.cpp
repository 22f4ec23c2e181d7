// Issuing, reviewing, altering, cancelling and deleting notes.

#include "test_notas.h"

#include "TesteJanelas.h"

#include "DataEdit.h"
#include "Digitacao.h"
#include "MoedaEdit.h"
#include "RegrasNota.h"
#include "SeletorLocalidade.h"
#include "SeletorPessoa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include "DataEdit.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

// Runs the query in a transaction of its own and returns column 0 of row 0, or a null QVariant
// when no row comes back; conta converts that with toInt, so an empty result counts as 0.
QVariant TstNotas::valor(const QString &sql)
{
    Transacao tr(dm->DataBase);
    Query q(dm->DataBase, tr);
    q.sql.defineTexto(sql);
    q.open();
    return q.isEmpty() ? QVariant() : q.valor(0, 0);
}

// Goes straight to the database with no Query or result; the setup uses it for inserts, updates
// and SET GENERATOR.
void TstNotas::executa(const QString &sql) { dm->DataBase.executa(sql); }

// Stores a person of kind 'C', type 'F', shown 'T', with the code appended to '1234567890' as
// document, e.g. code 21 gives '123456789021'. The limit text goes into the SQL unquoted, so it
// must be a numeric literal; the default "0" is the limit that limiteZeroNuncaPergunta relies on.
void TstNotas::pessoa(int codigo, const QString &nome, const QString &limite)
{
    executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_EXIBIR, CG_LIMITE_TOTAL, "
                           "CG_CPF_CNPJ) VALUES (%1, '%2', 'C', 'F', 'T', %3, '1234567890%1')")
                .arg(codigo)
                .arg(nome, limite));
    // The generator goes to the larger of the code and 100, so codes generated later start past
    // the ones inserted here; e.g. pessoa(21, …) leaves it at 100, not 21.
    executa(QStringLiteral("SET GENERATOR COD_CADASTROS TO %1").arg(qMax(codigo, 100)));
}

// Runs before each test: a fresh installation logged in as master, an empty script of messages and
// the clock fixed at 10/01/2027, then two cities, company 1 in city 1 and five people whose codes
// (3, 12, 20, 21, 22) the tests use directly.
void TstNotas::init()
{
    inst = std::make_unique<InstalacaoTeste>();
    dm = inst->conectaComoMaster();
    msg = std::make_unique<MensagensRoteiro>();
    relogio = std::make_unique<RelogioFixo>(QDate(2027, 1, 10));
    // City 2 exists only so that a test can tell apart a row of another city; the tests expect new
    // notes to end with city and praça 1.
    executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, 'SAO PAULO', 'SP', 'T')"));
    executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (2, 'CAMPINAS', 'SP', 'T')"));
    executa(QStringLiteral("SET GENERATOR COD_CIDADES TO 10"));
    executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA, EM_COD_CIDADE) VALUES (1, 'LOJA CENTRAL', 'J', 1)"));
    executa(QStringLiteral("SET GENERATOR COD_EMPRESAS TO 1"));
    // Matches the company just inserted; the tests expect new notes to carry it as creditor
    // (NP_COD_CREDOR=1).
    dm->CodEmpresaLogada = 1;
    pessoa(3, QStringLiteral("ANA PAULA"));
    pessoa(12, QStringLiteral("JOSE DOZE"));
    pessoa(20, QStringLiteral("MARCOS LIMA"));
    pessoa(21, QStringLiteral("MARIA DA SILVA"));
    pessoa(22, QStringLiteral("PEDRO SOUZA"));
}

// Released in reverse order of creation, so the data module goes before the installation it was
// obtained from.
void TstNotas::cleanup()
{
    relogio.reset();
    msg.reset();
    dm.reset();
    inst.reset();
}

// Fails the current test with the reason msg fills in whenever verificaFim returns false, so a
// scripted message left unanswered, or one that was not scripted, shows up at this point.
void TstNotas::verificaMensagens()
{
    QString porque;
    QVERIFY2(msg->verificaFim(&porque), qPrintable(porque));
}

// Shows a new note window and waits for it to become active, because the typing helpers send keys
// to whatever widget has focus.
std::unique_ptr<TfNotaPromissoria> TstNotas::abre()
{
    auto j = std::make_unique<TfNotaPromissoria>();
    j->show();
    j->activateWindow();
    // QVERIFY returns from the function it sits in; wrapped in a lambda, a failure returns only
    // from the lambda, so abre still reaches its return and hands back the window.
    [&] { QVERIFY(QTest::qWaitForWindowActive(j.get())); }();
    // Lets the events queued by showing and activating run before the test starts typing.
    QCoreApplication::processEvents();
    return j;
}

namespace {
// Focuses the widget, empties it when it is a line edit, then types the text key by key, so the
// widget's own input handling sees it as a user's typing; any other widget gets the keys without
// being emptied.
void entra(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}
// Reads one column of every installment in installment order and formats each value as the window
// shows it: dates as dd/MM/yyyy, Moeda values through formatado(), e.g. "R$ 150,00", anything else
// through toString().
QStringList coluna(const QString &sqlColuna, Dados &dm)
{
    Transacao tr(dm.DataBase);
    Query q(dm.DataBase, tr);
    // sqlColuna is pasted into the SQL as it is, so it may be an expression as well as a column
    // name.
    q.sql.defineTexto(QStringLiteral("select ") + sqlColuna + QStringLiteral(" from NOTAPROMISSORIA order by NP_PARCELA"));
    q.open();
    QStringList r;
    for (int i = 0; i < q.recordCount(); ++i) {
        const QVariant v = q.valor(i, 0);
        r.append(v.metaType() == QMetaType::fromType<QDate>() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                 : v.canConvert<Moeda>() && v.metaType() == QMetaType::fromType<Moeda>() ? v.value<Moeda>().formatado()
                                                                                         : v.toString());
    }
    return r;
}
} // namespace

// Clicking ButNovo starts the insertion; each field is then typed in order, and the emitter is
// chosen by typing its name rather than by a code.
void TstNotas::preenche(TfNotaPromissoria &j, const QString &v, const QString &parcelas, const QString &intervalo,
                        const QString &vencimento, const QString &emitente)
{
    j.ButNovo->click();
    // The splash of the previous save took the activation for a moment.
    j.activateWindow();
    // Typing goes to the focused widget, which needs the window active again.
    QVERIFY(QTest::qWaitForWindowActive(&j));
    entra(j.EditValor, v);
    entra(j.EditTotalParcelas, parcelas);
    entra(j.EditIntervalo, intervalo);
    j.EditVencimento->setFocus();
    // The due date is set directly rather than typed: DataEdit::interpreta turns the dd/MM/yyyy
    // text into a date. The field is focused first, so that it is the one that loses focus when
    // the next field is entered.
    j.EditVencimento->setData(DataEdit::interpreta(vencimento));
    entra(j.Emitente->Edit, emitente);
    // Moving the focus away makes the emitter field lose focus, so its exit handling runs; the
    // tests then find the emitter chosen, e.g. code 21 for MARIA DA SILVA. processEvents lets that
    // handling finish.
    j.EditEmissao->setFocus();
    QCoreApplication::processEvents();
}

// ---- rules ----

void TstNotas::regrasVencimentoRotulo_data()
{
    QTest::addColumn<QDate>("d1");
    QTest::addColumn<int>("intervalo");
    QTest::addColumn<QStringList>("vencimentos");
    // An interval of 30 is counted in months, with the day held at the month's end: 31/01 gives
    // 28/02, 31/03, 30/04. In the leap year 2028 February ends on the 29th.
    QTest::newRow("30 dias: meses, fim de fevereiro") << QDate(2027, 1, 31) << 30
                                                      << QStringList{"31/01/2027", "28/02/2027", "31/03/2027", "30/04/2027", "31/05/2027"};
    QTest::newRow("30 dias em ano bissexto") << QDate(2028, 1, 31) << 30 << QStringList{"31/01/2028", "29/02/2028", "31/03/2028"};
    // Any other interval counts days: 31/01/2027 + 15 = 15/02, + 30 = 02/03 because February has
    // 28 days. 31 days lands on 03/03, not 28/02.
    QTest::newRow("15 dias: contagem de dias") << QDate(2027, 1, 31) << 15 << QStringList{"31/01/2027", "15/02/2027", "02/03/2027"};
    QTest::newRow("31 dias não é mensal") << QDate(2027, 1, 31) << 31 << QStringList{"31/01/2027", "03/03/2027"};
}

void TstNotas::regrasVencimentoRotulo()
{
    QFETCH(QDate, d1);
    QFETCH(int, intervalo);
    QFETCH(QStringList, vencimentos);
    // k starts at 1, and the first installment falls on d1 itself.
    for (int k = 1; k <= vencimentos.size(); ++k)
        QCOMPARE(RegrasNota::vencimento(d1, k, intervalo).toString(QStringLiteral("dd/MM/yyyy")), vencimentos.at(k - 1));
}

void TstNotas::regrasIntervaloExtenso()
{
    // With no sale number the label is "installment / total", spaced. With a sale number it is the
    // sale and the installment number, unspaced: (3, 3, "123") gives "123/3", and
    // parcelaUnicaComVenda sees 123/1, 123/2, 123/3.
    QCOMPARE(RegrasNota::rotulo(2, 3, {}), QStringLiteral("2 / 3"));
    QCOMPARE(RegrasNota::rotulo(1, 1, {}), QStringLiteral("1 / 1"));
    QCOMPARE(RegrasNota::rotulo(3, 3, QStringLiteral("123")), QStringLiteral("123/3"));
    // Empty, zero and negative texts all become 30. A text that is not a number, here "1O" with a
    // letter O, gives no value, which the window refuses at saving (intervaloNaoNumericoRecusado).
    QCOMPARE(RegrasNota::intervalo(QString()), std::optional<int>(30));
    QCOMPARE(RegrasNota::intervalo(QStringLiteral("0")), std::optional<int>(30));
    QCOMPARE(RegrasNota::intervalo(QStringLiteral("-5")), std::optional<int>(30));
    QCOMPARE(RegrasNota::intervalo(QStringLiteral("15")), std::optional<int>(15));
    QVERIFY(!RegrasNota::intervalo(QStringLiteral("1O")).has_value());
    // The month is spelled in upper case, the day is not padded and a period ends the text.
    QCOMPARE(RegrasNota::emissaoExtenso(QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QDate(2027, 3, 5)),
             QStringLiteral("SAO PAULO / SP, 5 de MARÇO de 2027."));
}

// ---- issuing ----

void TstNotas::emiteTresParcelasRevisaEConfirma()
{
    auto j = abre();
    // With the clock at 10/01/2027 the list of open installments covers the next seven days, up to
    // 17/01/2027.
    QCOMPARE(j->CheckAbertas->text(), QStringLiteral("Abertas até 17/01/2027"));
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    // Typing the full name chooses person 21. Creditor city and praça come out as 1 without being
    // typed.
    QCOMPARE(j->Emitente->codigo(), 21);
    QCOMPARE(j->Cidade->codigo(), 1);
    QCOMPARE(j->Praca->codigo(), 1);
    // Saving already stores every installment with status 'N' and nothing paid, then opens the
    // review tab; confirming comes later.
    j->ButGravar->click();
    verificaMensagens();
    QVERIFY(j->TabParcelas->isVisible());
    QCOMPARE(j->GridParcelas->rowCount(), 3);
    // Three installments of 100,00 make 300,00.
    QCOMPARE(j->LabelTotal->text(), QStringLiteral("TOTAL  R$ 300,00"));
    QCOMPARE(coluna(QStringLiteral("NP_DT_VENCIMENTO"), *dm), (QStringList{"31/01/2027", "28/02/2027", "31/03/2027"}));
    QCOMPARE(coluna(QStringLiteral("NP_PARCELA_EXT"), *dm), (QStringList{"1 / 3", "2 / 3", "3 / 3"}));
    // The count of distinct NP_SEQ is 1 only if at least one row of sequence 1 carries the
    // emitter, creditor, praça, status and zero payment checked here.
    QCOMPARE(conta(QStringLiteral("select count(distinct NP_SEQ) from NOTAPROMISSORIA where NP_SEQ=1 and NP_COD_EMITENTE=21 "
                                  "and NP_COD_CREDOR=1 and NP_COD_PRACA=1 and NP_STATUS='N' and NP_VALOR_PGTO=0")), 1);

    // Installment 2 changed in the review: its balance follows at confirming.
    j->GridParcelas->item(1, 1)->setText(QStringLiteral("150,00"));
    // Editing the grid cell writes the installment's value to the database at once, before
    // confirming.
    QCOMPARE(valor(QStringLiteral("select NP_VALOR from NOTAPROMISSORIA where NP_PARCELA=2")).value<Moeda>(), Moeda::deReais(150));
    // The question matched by "OUTRO" is answered No; the window then ends in Normal mode with the
    // review hidden.
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(msg->avisos.last().codigo, 2);
    // The balances follow the values at confirming: 100, 150 (the edited one), 100.
    QCOMPARE(coluna(QStringLiteral("NP_SALDO_DEVEDOR"), *dm), (QStringList{"R$ 100,00", "R$ 150,00", "R$ 100,00"}));
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
    QVERIFY(!j->TabParcelas->isVisible());
}

void TstNotas::parcelaUnicaComVenda()
{
    auto j = abre();
    preenche(*j, QStringLiteral("80,00"), QStringLiteral("1"), QString(), QStringLiteral("31/01/2027"), QStringLiteral("ANA PAULA"));
    QCOMPARE(j->EditIntervalo->text(), QStringLiteral("30")); // empty becomes 0, then 30
    entra(j->EditCodVenda, QStringLiteral("123"));
    j->ButGravar->click();
    // A single installment with sale 123 is labelled "123/1".
    QCOMPARE(coluna(QStringLiteral("NP_PARCELA_EXT"), *dm), QStringList{QStringLiteral("123/1")});
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();

    // A second note of three installments with the same sale number and interval 0 (monthly).
    preenche(*j, QStringLiteral("10,00"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("31/01/2027"), QStringLiteral("ANA PAULA"));
    QCOMPARE(j->EditIntervalo->text(), QStringLiteral("30"));
    entra(j->EditCodVenda, QStringLiteral("123"));
    j->ButGravar->click();
    // The inner query orders the rows by installment, and list joins them in that order, so the
    // labels read in sequence.
    QCOMPARE(valor(QStringLiteral("select list(NP_PARCELA_EXT, ',') from (select NP_PARCELA_EXT from NOTAPROMISSORIA where NP_SEQ=2 order by NP_PARCELA)")).toString(),
             QStringLiteral("123/1,123/2,123/3"));
    // The 0 typed became 30, counted monthly: 31/01/2027 gives 28/02/2027.
    QCOMPARE(valor(QStringLiteral("select NP_DT_VENCIMENTO from NOTAPROMISSORIA where NP_SEQ=2 and NP_PARCELA=2")).toDate(), QDate(2027, 2, 28));
    verificaMensagens();
}

void TstNotas::limiteDoEmitente()
{
    // Limit 500 with an open balance of 200 on note 7 leaves 300; the new note of two installments
    // of 200 asks for 400, 100 over.
    executa(QStringLiteral("UPDATE CADASTROS SET CG_LIMITE_TOTAL=500 WHERE CG_CODIGO=21"));
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_VALOR, NP_SALDO_DEVEDOR, "
                           "NP_VALOR_PGTO, NP_STATUS, NP_COD_EMITENTE, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                           "VALUES (900, 7, 1, 1, 200, 200, 0, 'N', 21, '2026-12-01', '2099-01-01')"));
    executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO 900"));
    auto j = abre();
    preenche(*j, QStringLiteral("200,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    // Before saving, only one installment is deducted: 500 − 200 − 200 = 100. After saving, both
    // are: 500 − 200 − 400 = −100.
    QCOMPARE(j->LabelLimite->text(), QStringLiteral("R$ 100,00")); // the count is not saved yet
    msg->espera(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), BotaoSim);
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(j->LabelLimite->text(), QStringLiteral("-R$ 100,00"));
    // The new note takes sequence 8, after the 7 inserted above.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_SEQ=8")), 2);
    // Asked again at confirming: declining keeps the review open and editable.
    msg->espera(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QVERIFY(j->TabParcelas->isVisible());
    // Two answers are scripted in order: Sim to the limit, then No to the question matched by
    // "OUTRO".
    msg->espera(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), BotaoSim);
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));

    // Declining at saving stores nothing.
    preenche(*j, QStringLiteral("200,00"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    msg->espera(QStringLiteral("Ultrapassou o limite. Deseja continuar?"), BotaoNao);
    j->ButGravar->click();
    verificaMensagens();
    // The first row plus the two confirmed installments make 3; the declined note stored none, and
    // the focus goes back to the value.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 3);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->EditValor));
}

// ANA keeps the default limit 0 and already owes 9000, yet only the "OUTRO" question is scripted,
// so any limit question would fail verificaMensagens: a zero limit is never checked.
void TstNotas::limiteZeroNuncaPergunta()
{
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_VALOR, NP_SALDO_DEVEDOR, "
                           "NP_VALOR_PGTO, NP_STATUS, NP_COD_EMITENTE, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                           "VALUES (900, 7, 1, 1, 9000, 9000, 0, 'N', 3, '2026-12-01', '2099-01-01')"));
    executa(QStringLiteral("SET GENERATOR COD_NOTAPROMISSORIA TO 900"));
    auto j = abre();
    preenche(*j, QStringLiteral("500,00"), QStringLiteral("4"), QStringLiteral("30"), QStringLiteral("31/01/2027"), QStringLiteral("ANA PAULA"));
    j->ButGravar->click();
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_SEQ=8")), 4);
}

void TstNotas::recusasDeGravacao_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensagem");
    // The field column may hold several object names joined by '+', each given the same text; e.g.
    // avalistas 2 and 4 both get PEDRO SOUZA.
    QTest::newRow("emitente 2 igual") << "EditEscolheEmitente2" << "MARIA DA SILVA" << "Emitente 1 não pode ser igual ao Emitente 2 !";
    QTest::newRow("avalista 2 igual ao 4") << "EditEscolheAvalista2+EditEscolheAvalista4" << "PEDRO SOUZA"
                                           << "Avalista 2 não pode ser igual ao Avalista 4 !";
    QTest::newRow("sem valor") << "EditValor" << "" << "É necessário informar o valor !";
    QTest::newRow("sem emitente") << "EditEscolheCliente" << "" << "É necessário informar o emitente !";
}

void TstNotas::recusasDeGravacao()
{
    QFETCH(QString, campo);
    QFETCH(QString, texto);
    QFETCH(QString, mensagem);
    auto j = abre();
    preenche(*j, QStringLiteral("50,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    QWidget *foco = nullptr;
    // The focus leaves each field after typing so that its exit handling runs; foco ends as the
    // last field named, where the focus must return after the refusal.
    for (const QString &nome : campo.split(QLatin1Char('+'))) {
        foco = j->findChild<QWidget *>(nome);
        QVERIFY(foco);
        entra(foco, texto);
        j->EditEmissao->setFocus();
        QCoreApplication::processEvents();
    }
    msg->espera(mensagem);
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 0);
    // A refusal stores nothing and keeps the window inserting.
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Inserindo));
    QCOMPARE(QApplication::focusWidget(), foco);
}

void TstNotas::vencimentoAntesDaEmissaoPergunta()
{
    auto j = abre();
    // The due date 05/01/2027 is before the emission, the fixed 10/01/2027.
    preenche(*j, QStringLiteral("50,00"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("05/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    // Both answers are scripted one after the other: No stores nothing, Sim stores the one
    // installment. Only then are the messages checked.
    msg->espera(QStringLiteral("Data de vencimento inferior a emissão. Deseja continuar?"), BotaoNao);
    j->ButGravar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 0);
    msg->espera(QStringLiteral("Data de vencimento inferior a emissão. Deseja continuar?"), BotaoSim);
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 1);
}

void TstNotas::voltarECancelarNaoDeixaParcela()
{
    auto j = abre();
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("4"), QStringLiteral("15"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    j->ButGravar->click();
    // All four installments are stored at saving.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 4);
    j->ButVoltarParcelas->click();
    // Going back leaves one stored row while the note is being edited. Only cancelling removes
    // every row, as the final count of 0 shows.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 1);
    QVERIFY(j->ButGravar->isEnabled());
    // Saving again issues the note with a new sequence.
    j->ButGravar->click();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_SEQ=2")), 4);
    j->ButVoltarParcelas->click();
    j->ButCancelar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 0);
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
}

void TstNotas::alteraUmaParcela()
{
    auto j = abre();
    // Due 12/01/2027, installment 1 falls within the seven days listed, so it is listed when the
    // window is reopened.
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("12/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    j->ButGravar->click();
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    j->ButConfirmaParcelas->click();
    // 30 is paid on installment 1 directly in the database; the window is reopened so that it
    // loads that state.
    executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_VALOR_PGTO=30 WHERE NP_PARCELA=1"));
    j->close();
    j = abre();
    // The open, due-soon list must not be empty for ButAltera to act; with an empty list it
    // reports that there is nothing to alter (see excluiSelecionadaETodas).
    QVERIFY(!j->QryPesquisa.isEmpty()); // installment 1 is due within the week
    j->ButAltera->click();
    QCOMPARE(j->windowTitle(), QStringLiteral(" Nota Promissória (Alterando...)"));
    QCOMPARE(j->LabelTotalParcelas->text(), QStringLiteral("Parcela 1 / 2"));
    QVERIFY(!j->EditTotalParcelas->isVisible());
    QCOMPARE(j->Emitente->Edit->text(), QStringLiteral("MARIA DA SILVA"));
    entra(j->EditValor, QStringLiteral("120,00"));
    j->ButGravar->click();
    verificaMensagens();
    // The new value of 120 minus the 30 paid gives a balance of 90. Installment 2 keeps 100, so
    // only the current installment is changed.
    QCOMPARE(coluna(QStringLiteral("NP_SALDO_DEVEDOR"), *dm), (QStringList{"R$ 90,00", "R$ 100,00"}));
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
}

void TstNotas::excluiSelecionadaETodas()
{
    // Three installments of sequence 1, due 11/01, 12/01 and 13/01 through '2027-01-1%1'. Code 4,
    // due in June, stays outside the seven-day list.
    for (int i = 1; i <= 3; ++i)
        executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_VALOR, "
                               "NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_STATUS, NP_COD_EMITENTE, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                               "VALUES (%1, 1, %1, 3, 10, 10, 0, 'N', 21, '2027-01-01', '2027-01-1%1')").arg(i));
    executa(QStringLiteral("INSERT INTO NOTAPROMISSORIA (NP_CODIGO, NP_SEQ, NP_PARCELA, NP_TOTAL_PARCELAS, NP_VALOR, "
                           "NP_SALDO_DEVEDOR, NP_VALOR_PGTO, NP_STATUS, NP_COD_EMITENTE, NP_DT_EMISSAO, NP_DT_VENCIMENTO) "
                           "VALUES (4, 2, 1, 1, 10, 10, 0, 'N', 21, '2027-01-01', '2027-06-01')"));
    auto j = abre();
    QCOMPARE(j->QryPesquisa.recordCount(), 3); // open and due by 17/01
    msg->espera(QString(), BotaoSim);
    j->ItemExcluirSelecionada->trigger();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_CODIGO=3")), 0); // the last row was current
    msg->espera(QString(), BotaoSim);
    j->ItemExcluirTodas->trigger();
    verificaMensagens();
    QCOMPARE(msg->avisos.last().codigo, 7);
    // list over the single remaining row gives the text "4", which toInt reads as 4.
    QCOMPARE(conta(QStringLiteral("select list(NP_CODIGO) from NOTAPROMISSORIA")), 4); // only the unlisted one is left
    // With nothing listed, both deleting and altering report that there are no records.
    msg->espera(QStringLiteral("Não há registros a serem excluídos !"));
    j->ItemExcluirSelecionada->trigger();
    msg->espera(QStringLiteral("Não há registros a serem alterados !"));
    j->ButAltera->click();
    verificaMensagens();
}

void TstNotas::intervaloNaoNumericoRecusado()
{
    auto j = abre();
    preenche(*j, QStringLiteral("50,00"), QStringLiteral("2"), QStringLiteral("1X"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    // The message is matched by this part of its text; "1X" is not a number, so nothing is stored
    // and the focus goes to the interval.
    msg->espera(QStringLiteral("Dias entre parcelas"));
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->EditIntervalo));
}

void TstNotas::listaNaoRecarregaNotaEmEdicao()
{
    // Another person's installment, of another city, listed last once every status is shown.
    parcela(900, 3, QDate(2027, 6, 1), QStringLiteral("70"));
    // Installment 900 gets city and praça 2, so that a form reloaded from this row would show in
    // the counts below.
    executa(QStringLiteral("UPDATE NOTAPROMISSORIA SET NP_COD_CIDADE=2, NP_COD_PRACA=2 WHERE NP_CODIGO=900"));
    auto j = abre();
    // F5 shows the search tab, which starting a new note hides again.
    QTest::keyClick(j.get(), Qt::Key_F5);
    QVERIFY(j->TabPesquisa->isVisible());
    preenche(*j, QStringLiteral("100,00"), QStringLiteral("3"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("JOSE DOZE"));
    QVERIFY(!j->TabPesquisa->isVisible());
    // F6 saves and opens the review.
    QTest::keyClick(j.get(), Qt::Key_F6);
    QVERIFY(j->TabParcelas->isVisible());

    // The search and the status boxes do nothing while the note is reviewed.
    for (QWidget *w : {static_cast<QWidget *>(j->ButBuscar), static_cast<QWidget *>(j->ButLimparBusca),
                       static_cast<QWidget *>(j->CheckTodas)})
        QTest::mouseClick(w, Qt::LeftButton);
    // After the clicks and F5, the open box is still checked and the search stays hidden: the list
    // was not reloaded over the note being reviewed.
    QTest::keyClick(j.get(), Qt::Key_F5);
    QVERIFY(j->CheckAbertas->isChecked());
    QVERIFY(!j->TabPesquisa->isVisible());
    QTest::mouseClick(j->ButVoltarParcelas, Qt::LeftButton);
    QCOMPARE(j->Emitente->Edit->text(), QStringLiteral("JOSE DOZE"));
    QTest::keyClick(j.get(), Qt::Key_F6);
    msg->espera(QStringLiteral("OUTRO"), BotaoNao);
    QTest::mouseClick(j->ButConfirmaParcelas, Qt::LeftButton);
    verificaMensagens();
    // The confirmed note has emitter 12 with city and praça 1, not the 2 of the row listed last,
    // and person 3's row is still the only one of hers.
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_COD_EMITENTE=12 and NP_COD_CIDADE=1 "
                                  "and NP_COD_PRACA=1")), 3);
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA where NP_COD_EMITENTE=3")), 1);
}

void TstNotas::valorQueNaoSeSomaRecusado()
{
    auto j = abre();
    preenche(*j, QStringLiteral("99999999999999"), QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("31/01/2027"),
             QStringLiteral("MARIA DA SILVA"));
    // Typing stops at the largest value the program adds up: the total of ten stays a true figure.
    QCOMPARE(j->EditValor->valor(), Moeda::deReais(99999999));
    QCOMPARE(j->LabelTotal->text(), QStringLiteral("TOTAL  R$ 999.999.990,00"));
    // MARIA's limit is 0, and one installment is deducted before saving: 0 − 99.999.999,00.
    QCOMPARE(j->LabelLimite->text(), QStringLiteral("-R$ 99.999.999,00"));

    // In the review: a value beyond it is refused, one beyond the amount in words asked about.
    entra(j->EditValor, QStringLiteral("100,00"));
    entra(j->EditTotalParcelas, QStringLiteral("2"));
    QTest::keyClick(j.get(), Qt::Key_F6);
    QVERIFY(j->TabParcelas->isVisible());
    msg->espera(QStringLiteral("O valor não pode passar de R$ 99.999.999,99 !"));
    j->GridParcelas->item(1, 1)->setText(QStringLiteral("99999999999999,00"));
    // The refused value puts the cell back to the previous 100,00.
    QCOMPARE(j->GridParcelas->item(1, 1)->text(), QStringLiteral("100,00"));
    msg->espera(QStringLiteral("não será escrito por extenso"), BotaoNao);
    // 2.000.000,00 passes the largest amount written in words (999.999,99 in
    // valorSemExtensoUmAvisoPorNota). Answering No puts the cell back and leaves the database
    // unchanged.
    j->GridParcelas->item(1, 1)->setText(QStringLiteral("2000000,00"));
    QCOMPARE(j->GridParcelas->item(1, 1)->text(), QStringLiteral("100,00"));
    verificaMensagens();
    QCOMPARE(coluna(QStringLiteral("NP_VALOR"), *dm), (QStringList{"R$ 100,00", "R$ 100,00"}));
    msg->espera(QStringLiteral("não será escrito por extenso"), BotaoSim);
    j->GridParcelas->item(1, 1)->setText(QStringLiteral("2000000,00"));
    verificaMensagens();
    // Answered Sim, the same value is kept and becomes installment 2's balance.
    QCOMPARE(coluna(QStringLiteral("NP_SALDO_DEVEDOR"), *dm), (QStringList{"R$ 100,00", "R$ 2.000.000,00"}));
}

PN_TESTE_JANELAS(TstNotas)
