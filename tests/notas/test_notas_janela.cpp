// The frame of the note window: the user's window checks, the first-run company question,
// keys, the receipt observation and closing.

#include "test_notas.h"

#include "AbridorJanelas.h"
#include "DataEdit.h"
#include "Digitacao.h"
#include "MoedaEdit.h"
#include "LayoutIni.h"
#include "SeletorPessoa.h"
#include "TfCadastrosGerais.h"
#include "TfEmpresas.h"
#include "TfPrincipal.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
// The main window as the Options menus see it: the windows asked for, none opened.
class PrincipalRegistra final : public JanelaPrincipal {
public:
    PrincipalRegistra() { define(this); }
    ~PrincipalRegistra() override { define(nullptr); }
    void concluiLogin() override {}
    void AbreTabelasLembretes() override {}
    void AjudaSistema() override {}
    void FaleConosco() override {}
    void mostraComputador(const QString &, const QString &) override {}
    bool atualizacaoSilenciosaIniciada() const override { return false; }
    void RestaurarBD() override {}
    QWidget *janela() override { return nullptr; }
    QWidget *abreJanela(const QString &tipo) override
    {
        abertas << tipo;
        return nullptr;
    }
    QStringList abertas;
};

void entra(QWidget *w, const QString &texto)
{
    w->setFocus();
    if (auto *e = qobject_cast<QLineEdit *>(w)) e->clear();
    digita(w, texto);
}
} // namespace

void TstNotas::usuarioRestritoSemEmissao()
{
    executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN, PUS_NOTASPROMIS_V, "
                           "PUS_NOTASPROMIS_E, PUS_NOTASPROMIS_X, PUS_NOTASPROMIS_R, PUS_NOTASPROMIS_Q, PUS_CLIENTES_V, "
                           "PUS_EMPRESAS_V, PUS_LOCALIDADES_V) VALUES (5, 'T', 'ANA', 'T', 'F', 'T', NULL, 'T', 'F', 'T', 'T')"));
    dm->NomeUsuarioLogado = QStringLiteral("ANA");
    dm->CodUsuarioLogado = 5;
    dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), 5);
    dm->QryLiberaPermissoes.open();
    auto j = abre();
    QVERIFY(!j->ButNovo->isEnabled());
    QVERIFY(!j->ButAltera->isEnabled());
    QVERIFY(!j->ButRelatorios->isEnabled());
    QVERIFY(j->ButExclui->isEnabled());
    QVERIFY(j->ButRecebe->isEnabled());
    QVERIFY(!j->ButCadastros->isEnabled());
    QVERIFY(!j->ItemCadastros->isEnabled());
    QVERIFY(j->ItemCredores->isEnabled());
    QTest::keyClick(j.get(), Qt::Key_F2); // the key obeys the button
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
    j->novoRegistro(); // nor does the main window's " Nota Promissória" button start a note
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
    verificaMensagens();
}

void TstNotas::logaComDireitos(const QString &direitos)
{
    if (direitos == QLatin1String("MASTER")) return; // the login of init
    QStringList colunas, valores;
    for (const QString &f : direitos.split(u' ', Qt::SkipEmptyParts)) {
        colunas << f;
        valores << QStringLiteral("'T'");
    }
    executa(QStringLiteral("INSERT INTO USUARIOSPERMISSOES (PUS_CODIGO, PUS_USUARIO, PUS_LOGIN, PUS_QUADRO_AVISOS%1) "
                           "VALUES (5, 'T', 'ANA', 'F'%2)")
                .arg(colunas.isEmpty() ? QString() : QLatin1Char(',') + colunas.join(u','),
                     valores.isEmpty() ? QString() : QLatin1Char(',') + valores.join(u',')));
    dm->NomeUsuarioLogado = QStringLiteral("ANA");
    dm->CodUsuarioLogado = 5;
    dm->QryLiberaPermissoes.close();
    dm->QryLiberaPermissoes.defineParametro(QStringLiteral("CODIGO"), 5);
    dm->QryLiberaPermissoes.open();
}

// The first-run question follows the main window's company button: asked only when the button
// is there, answered through it, and the companies register keeps its own edit right.
void TstNotas::perguntaDadosDaEmpresa_data()
{
    QTest::addColumn<QString>("direitos");
    QTest::addColumn<bool>("semEmpresa"); // no company at all, else the first is "MINHA EMPRESA"
    QTest::addColumn<int>("resposta");    // 0: not asked
    QTest::addColumn<int>("modoEmpresas"); // -1: no companies window
    const int nao = -1, normal = JanelaCadastro::Normal;
    QTest::newRow("MASTER, altera a primeira") << "MASTER" << false << int(BotaoSim) << int(JanelaCadastro::Alterando);
    QTest::newRow("MASTER, inclui") << "MASTER" << true << int(BotaoSim) << int(JanelaCadastro::Inserindo);
    QTest::newRow("MASTER responde não") << "MASTER" << false << int(BotaoNao) << nao;
    QTest::newRow("ver e editar") << "PUS_EMPRESAS_V PUS_EMPRESAS_E" << false << int(BotaoSim) << int(JanelaCadastro::Alterando);
    QTest::newRow("ver sem editar: abre sem alterar") << "PUS_EMPRESAS_V" << false << int(BotaoSim) << normal;
    QTest::newRow("ver sem editar: abre sem incluir") << "PUS_EMPRESAS_V" << true << int(BotaoSim) << normal;
    QTest::newRow("sem ver: botão escondido, nada perguntado") << "PUS_EMPRESAS_E" << false << 0 << nao;
    QTest::newRow("sem ver e sem empresa") << "" << true << 0 << nao;
}

void TstNotas::perguntaDadosDaEmpresa()
{
    QFETCH(QString, direitos);
    QFETCH(bool, semEmpresa);
    QFETCH(int, resposta);
    QFETCH(int, modoEmpresas);
    executa(semEmpresa ? QStringLiteral("DELETE FROM EMPRESAS") : QStringLiteral("UPDATE EMPRESAS SET EM_NOME='MINHA EMPRESA' WHERE EM_CODIGO=1"));
    logaComDireitos(direitos == QLatin1String("MASTER") ? direitos : direitos + QStringLiteral(" PUS_NOTASPROMIS_V"));
    AbridorJanelas::registra(TipoJanela::Empresas, [](QWidget *pai) { return new TfEmpresas(pai); });
    const auto remove = qScopeGuard([] { AbridorJanelas::remove(TipoJanela::Empresas); });
    TfPrincipal principal;
    principal.LiberaPermissoes();
    if (resposta) msg->espera(QStringLiteral("Você não informou os dados da sua empresa. Deseja cadastrar agora?"), resposta);
    auto j = std::make_unique<TfNotaPromissoria>();
    j->show();
    // The question comes once the window is up.
    if (resposta) QTRY_COMPARE(msg->registradas.size(), 1);
    else QTest::qWait(100);
    verificaMensagens();
    auto *empresas = qobject_cast<TfEmpresas *>(principal.janelaAberta(TipoJanela::Empresas));
    if (modoEmpresas < 0) {
        QVERIFY(!empresas);
        QVERIFY(j->isVisible());
        return;
    }
    QVERIFY(empresas);
    QCOMPARE(empresas->modo(), modoEmpresas);
    QVERIFY(!j->isVisible()); // closed, the companies window takes over
    QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM EMPRESAS")), semEmpresa ? 0 : 1);
}

// The three register items of the Options menu are click checks: each use asks the right, and
// MASTER, who has no permission record, is refused.
void TstNotas::itensDeCadastroPedemDireito_data()
{
    QTest::addColumn<QString>("direitos");
    QTest::addColumn<QStringList>("abertas");
    QTest::newRow("MASTER") << "MASTER" << QStringList();
    QTest::newRow("os três direitos") << "PUS_CLIENTES_V PUS_EMPRESAS_V PUS_LOCALIDADES_V"
                                      << QStringList{QStringLiteral("CADASTROS"), QStringLiteral("EMPRESAS"), QStringLiteral("CIDADES")};
    QTest::newRow("só credores") << "PUS_EMPRESAS_V" << QStringList{QStringLiteral("EMPRESAS")};
    QTest::newRow("nenhum") << "" << QStringList();
}

void TstNotas::itensDeCadastroPedemDireito()
{
    QFETCH(QString, direitos);
    QFETCH(QStringList, abertas);
    logaComDireitos(direitos);
    PrincipalRegistra principal;
    auto j = abre();
    for (QAction *a : {j->ItemCadastros, j->ItemCredores, j->ItemCidades}) {
        a->setEnabled(true); // the window check aside: the click asks again
        a->trigger();
    }
    QCOMPARE(principal.abertas, abertas);
    verificaMensagens();
}

void TstNotas::teclasObservacaoEFechamento()
{
    LayoutIni::definePasta(inst->raiz());
    executa(QStringLiteral("UPDATE CONFIGS SET CF_IMP_RECIBO_NO_ATO='T'"));
    auto j = abre();
    j->ButNovo->click();
    QVERIFY(j->ButObs2->isVisible() == (conta(QStringLiteral("select count(*) from CONFIGS")) > 0));
    j->ButObs2->click();
    QCOMPARE(j->LabelObservacoes->text(), QStringLiteral("Observações Recibo"));
    QVERIFY(j->MemoObsRecibo->isVisible() && !j->MemoDescricao->isVisible());
    j->ButObs2->click();
    QCOMPARE(j->LabelObservacoes->text(), QStringLiteral("Observações Promissória"));
    // ENTER in the memo makes a new line instead of moving on.
    j->MemoDescricao->setFocus();
    QTest::keyClick(j->MemoDescricao, Qt::Key_A);
    QTest::keyClick(j->MemoDescricao, Qt::Key_Return);
    QTest::keyClick(j->MemoDescricao, Qt::Key_B);
    QCOMPARE(j->MemoDescricao->toPlainText(), QStringLiteral("a\nb"));
    QTest::keyClick(j.get(), Qt::Key_F11); // closes in normal mode only
    QVERIFY(j->isVisible());
    QTest::keyClick(j.get(), Qt::Key_F7);
    QCOMPARE(j->modo(), int(TfNotaPromissoria::Normal));
    j->ItemAbrirVazia->trigger(); // off: list everything at opening
    QTest::keyClick(j.get(), Qt::Key_F11);
    QVERIFY(!j->isVisible());
    QCOMPARE(QSettings(LayoutIni::arquivo(), QSettings::IniFormat).value(QStringLiteral("NOTAPROMISSORIA/ExibeTodosAbrir")).toString(),
             QStringLiteral("1"));
    verificaMensagens();
}

void TstNotas::cadastrarComPessoasAbertaNadaFaz()
{
    AbridorJanelas::registra(TipoJanela::CadastrosGerais, [](QWidget *pai) { return new TfCadastrosGerais(pai); });
    const auto remove = qScopeGuard([] { AbridorJanelas::remove(TipoJanela::CadastrosGerais); });
    auto j = abre();
    j->ButNovo->click();
    j->ButClienteNovo->click();
    QCOMPARE(j->findChildren<TfCadastrosGerais *>().size(), 1);
    j->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(j.get()));
    msg->esperaAviso9(QStringLiteral("\"OUTRO NOME\""), RespostaAviso9::Cadastrar);
    j->Avalista1->Edit->setFocus();
    j->Avalista1->Edit->setText(QStringLiteral("OUTRO NOME"));
    j->Avalista2->Edit->setFocus();
    verificaMensagens();
    QCOMPARE(j->findChildren<TfCadastrosGerais *>().size(), 1);
    QCOMPARE(j->findChild<TfCadastrosGerais *>()->retorno(), 49); // still the emitter's
}

void TstNotas::datasPelaRegraDasDatas()
{
    auto j = abre();
    j->ButNovo->click();
    // An impossible date keeps the focus; an untouched mask empties the date.
    j->EditVencimento->setFocus();
    j->EditVencimento->setTexto(QStringLiteral("31022027"));
    msg->espera(QStringLiteral("Não é uma data válida!"));
    j->EditEmissao->setFocus();
    QCoreApplication::processEvents();
    verificaMensagens();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->EditVencimento));
    j->EditVencimento->setTexto(QString());
    entra(j->EditValor, QStringLiteral("10,00"));
    entra(j->Emitente->Edit, QStringLiteral("ANA PAULA"));
    j->EditEmissao->setFocus();
    msg->espera(QStringLiteral("É necessário informar o vencimento !"));
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(conta(QStringLiteral("select count(*) from NOTAPROMISSORIA")), 0);
    // An empty count is refused, not taken as one installment.
    j->EditVencimento->setData(QDate(2027, 2, 10));
    entra(j->EditTotalParcelas, QString());
    j->EditEmissao->setFocus();
    msg->espera(QStringLiteral("É necessário informar o total de parcelas !"));
    j->ButGravar->click();
    verificaMensagens();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(j->EditTotalParcelas));
}

// On a screen of 1366 x 768 the emitter's column of the list shows a name of 22 letters, on the
// window's first size and maximised; the other columns keep their content.
void TstNotas::colunaDoEmitenteLegivel()
{
    parcela(1, 21, QDate(2027, 1, 12), QStringLiteral("100"));
    auto j = abre();
    const QString nome = QStringLiteral("MARIA DA SILVA SAURO");
    const int precisa = j->GridLista->fontMetrics().horizontalAdvance(nome);
    for (const QSize tamanho : {QSize(1024, 700), QSize(1366, 728)}) {
        j->resize(tamanho);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY2(j->GridLista->columnWidth(1) > precisa,
                 qPrintable(QStringLiteral("%1 px para %2 px").arg(j->GridLista->columnWidth(1)).arg(precisa)));
        const QString vencimento = j->GridLista->model()->index(0, 0).data().toString();
        QVERIFY(j->GridLista->columnWidth(0) > j->GridLista->fontMetrics().horizontalAdvance(vencimento));
    }
}
