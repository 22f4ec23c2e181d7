// What the register windows show of long values: measured with the widgets' own fonts on the
// windows as they open, on a real database.

#include "TesteJanelas.h"
#include "DataEdit.h"
#include "Dados.h"
#include "InstalacaoTeste.h"
#include "MaskEdit.h"
#include "MensagensRoteiro.h"
#include "PainelEdicaoCliente.h"
#include "PainelPesquisaClientes.h"
#include "TfBairros.h"
#include "TfCadastrosGerais.h"
#include "TfCidades.h"
#include "PainelEdicaoEmpresa.h"
#include "TfEmpresas.h"
#include "TfLogradouros.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>

namespace {

// 50 characters, as long as the name boxes take.
const QString NomeLongo = QStringLiteral("MARIA APARECIDA DOS SANTOS FIGUEIREDO ALBUQUERQUES");
// 60 characters, as long as CD_NOME holds.
const QString CidadeLonga = QStringLiteral("SÃO JOSÉ DO VALE DO RIO PRETO E DAS CACHOEIRAS DO ALTO SERRA");

// Width of the text area of a line edit, as the style lays it out.
int areaTexto(const QLineEdit *e)
{
    // Builds the same frame option QLineEdit paints with, so the style's SE_LineEditContents
    // rectangle is the one the widget really draws text in; text margins come off that rectangle
    // and then 2 px on each side, e.g. a 200 px contents rectangle with no text margins gives 196.
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->contentsRect();
    // A frameless box gets line width 0 so the style reserves no frame inside the contents
    // rectangle.
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2; // QLineEdit's own side margin
}

} // namespace

// Each test slot gets a fresh installation and data connection from init and drops them in
// cleanup, so rows inserted by one slot never reach the next.
class TstTelas : public QObject {
    Q_OBJECT

    std::unique_ptr<InstalacaoTeste> inst;
    std::unique_ptr<Dados> dm;
    std::unique_ptr<MensagensRoteiro> msg;

    // Runs the statement straight on DataBase, with no Query or transaction of its own.
    void executa(const QString &sql) { dm->DataBase.executa(sql); }

    // The window at the width of a 1366 x 768 screen.
    template <typename J> std::unique_ptr<J> abre()
    {
        auto j = std::make_unique<J>();
        // The returned unique_ptr owns and deletes the window, so Qt must not also delete it when
        // it closes.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        j->show();
        j->resize(1366, 740);
        // QVERIFY returns void on failure and cannot stand in a function returning a pointer, so
        // it sits in a lambda; a failure is recorded but abre still returns the window.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(j.get())); }();
        QTest::qWait(20); // the columns follow the rows once the window has filled its lists
        return j;
    }

    // The cell of `texto` in the grid shows it on one line, whole and inside the grid.
    static void verificaNomeInteiro(QTableView *g, const QString &texto)
    {
        // Scans rows until one holds `texto`; within that row every column is compared, so the
        // last matching column of the first matching row is the cell checked.
        const QAbstractItemModel *m = g->model();
        QModelIndex celula;
        for (int r = 0; r < m->rowCount() && !celula.isValid(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString() == texto) celula = m->index(r, c);
        QVERIFY2(celula.isValid(), qPrintable(texto));
        const QHeaderView *h = g->horizontalHeader();
        // Room the cell needs beside the text: the focus frame margin plus one on each side, e.g.
        // a metric of 2 gives 2 * (2 + 1) = 6 px.
        const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        const int precisa = g->fontMetrics().horizontalAdvance(texto) + margem;
        QVERIFY2(h->sectionSize(celula.column()) >= precisa,
                 qPrintable(QStringLiteral("coluna de %1 px para %2 px").arg(h->sectionSize(celula.column())).arg(precisa)));
        // The column must start at or after the viewport's left edge and end within its width, so
        // it is neither scrolled off nor cut at the right.
        QVERIFY(h->sectionViewportPosition(celula.column()) >= 0);
        QVERIFY(h->sectionViewportPosition(celula.column()) + h->sectionSize(celula.column()) <= g->viewport()->width());
        // No word wrap and a row shorter than two line spacings together mean the text sits on a
        // single line.
        QVERIFY(!g->wordWrap());
        QVERIFY(g->rowHeight(celula.row()) < 2 * g->fontMetrics().lineSpacing());
    }

    // The box shows `valor` whole.
    static void verificaCaixa(QLineEdit *e, const QString &valor)
    {
        // Measured with the box's own font, so a larger font or a wider glyph set raises the width
        // the box must have.
        const int precisa = e->fontMetrics().horizontalAdvance(valor);
        QVERIFY2(areaTexto(e) >= precisa, qPrintable(QStringLiteral("%1: %2 px para %3 px")
                                                         .arg(e->objectName()).arg(areaTexto(e)).arg(precisa)));
    }

private Q_SLOTS:
    // City 1 takes the 60-character name and everything else the 50-character one; the
    // neighbourhood, street and register all point at city 1, whose name their grids may show
    // beside their own.
    void init()
    {
        inst = std::make_unique<InstalacaoTeste>();
        dm = inst->conectaComoMaster();
        msg = std::make_unique<MensagensRoteiro>();
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (1, '%1', 'RJ', 'T')").arg(CidadeLonga));
        executa(QStringLiteral("INSERT INTO CIDADES (CD_CODIGO, CD_NOME, CD_UF, CD_EXIBIR) VALUES (2, '%1', 'RJ', 'T')").arg(NomeLongo));
        executa(QStringLiteral("INSERT INTO BAIRROS (BR_CODIGO, BR_NOME, BR_COD_CIDADE, BR_EXIBIR) VALUES (1, '%1', 1, 'T')").arg(NomeLongo));
        executa(QStringLiteral("INSERT INTO LOGRADOUROS (LG_CODIGO, LG_NOME, LG_COD_CIDADE, LG_EXIBIR) VALUES (1, '%1', 1, 'T')").arg(NomeLongo));
        executa(QStringLiteral("INSERT INTO CADASTROS (CG_CODIGO, CG_NOME, CG_ESPECIE, CG_TIPO_PESSOA, CG_COD_CIDADE, CG_DT_CAD, "
                               "CG_DT_NASC, CG_EXIBIR) VALUES (1, '%1', 'C', 'F', 1, '2026-12-28', '1988-08-28', 'T')").arg(NomeLongo));
        // Guards the constants, since every width check assumes these exact lengths.
        QCOMPARE(NomeLongo.size(), 50);
        QCOMPARE(CidadeLonga.size(), 60);
    }
    // Released in reverse order of creation, the connection before the installation it came from.
    void cleanup()
    {
        msg.reset();
        dm.reset();
        inst.reset();
    }

    void nomeDe50CaracteresInteiroNaGrade_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("cidades") << "cidades";
        QTest::newRow("bairros") << "bairros";
        QTest::newRow("logradouros") << "logradouros";
        QTest::newRow("clientes") << "clientes";
    }
    void nomeDe50CaracteresInteiroNaGrade()
    {
        QFETCH(QString, janela);
        std::unique_ptr<JanelaCadastro> j;
        // The last branch takes "clientes" and any other row name.
        if (janela == QLatin1String("cidades")) j = abre<TfCidades>();
        else if (janela == QLatin1String("bairros")) j = abre<TfBairros>();
        else if (janela == QLatin1String("logradouros")) j = abre<TfLogradouros>();
        else j = abre<TfCadastrosGerais>();
        verificaNomeInteiro(j->Grid1, NomeLongo);
        // the short columns fit their content: a date or a state whole
        const QAbstractItemModel *m = j->Grid1->model();
        // Every non-empty cell of the first row with at most 10 characters must fit too; since the
        // cell is found by text, a short value repeated earlier in the grid is checked where it
        // first appears.
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString t = m->index(0, c).data().toString();
            if (t.size() <= 10 && !t.isEmpty()) verificaNomeInteiro(j->Grid1, t);
        }
    }

    void caixasDoClienteMostramSeuMaiorValor()
    {
        // Altera puts the window in Alterando mode on the inserted register, which fills the boxes
        // before their widths are measured.
        auto j = abre<TfCadastrosGerais>();
        j->ButAltera->click();
        QCOMPARE(j->modo(), int(JanelaCadastro::Alterando));
        PainelEdicaoCliente *e = j->Edicao;
        const QString quinze = QStringLiteral("WMWMWMWMWMWMWMW");
        // Each box is paired with the longest value it must show whole: fixed-width masks at their
        // full length, free boxes at fifteen letters and the name at 50.
        const QList<std::pair<QLineEdit *, QString>> caixas{
            {e->EditRG, quinze}, {e->EditComplemento, quinze}, {e->EditIM, quinze}, {e->EditReferencia, quinze},
            {e->EditDataCad, QStringLiteral("28/12/2026")}, {e->EditDataNasc, QStringLiteral("28/08/1988")},
            {e->EditDataAtual, QStringLiteral("28/12/2026")}, {e->EditCEP, QStringLiteral("29050-000")},
            {e->EditCPF, QStringLiteral("888.888.888-88")}, {e->EditNome, NomeLongo}};
        for (const auto &[caixa, valor] : caixas) verificaCaixa(caixa, valor);
        // The stored date of registration reaches the box formatted through its mask.
        QCOMPARE(e->EditDataCad->displayText(), QStringLiteral("28/12/2026"));
        // Choosing legal person switches the CPF box to the CNPJ mask, so the same box is checked
        // again with the longer text.
        j->Edicao->RadioJuridica->click();
        verificaCaixa(e->EditCPF, QStringLiteral("88.888.888/8888-88")); // the CNPJ mask is longer
        QTest::keyClick(j.get(), Qt::Key_F7);

        // The search panel opens separately, and its four date range boxes must each show a full
        // date.
        j->ButPesquisarClick();
        for (DataEdit *d : {j->Pesquisa->PesqEditDataCad1, j->Pesquisa->PesqEditDataCad2, j->Pesquisa->PesqEditDataAtual1,
                            j->Pesquisa->PesqEditDataAtual2})
            verificaCaixa(d, QStringLiteral("28/12/2026"));
    }

    // Every register in edit mode fits a 1366 x 768 screen (less a task bar): its save and cancel
    // buttons inside the window, the name box still showing a 50-letter name.
    void edicaoCabeNaTela_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("empresas") << "empresas";
        QTest::newRow("clientes") << "clientes";
        QTest::newRow("cidades") << "cidades";
    }
    // The company row is inserted here because only this test opens the companies window.
    void edicaoCabeNaTela()
    {
        QFETCH(QString, janela);
        executa(QStringLiteral("INSERT INTO EMPRESAS (EM_CODIGO, EM_NOME, EM_TIPO_PESSOA) VALUES (1, '%1', 'J')").arg(NomeLongo));
        std::unique_ptr<JanelaCadastro> j;
        if (janela == QLatin1String("empresas")) j = abre<TfEmpresas>();
        else if (janela == QLatin1String("clientes")) j = abre<TfCadastrosGerais>();
        else j = abre<TfCidades>();
        const QSize tela(1366, 728);
        // Both Altera and Novo are tried, since a new record may lay out its edit panel
        // differently from an altered one.
        for (QPushButton *acao : {j->ButAltera, j->ButNovo}) {
            acao->click();
            QVERIFY(j->modo() != JanelaCadastro::Normal);
            QCoreApplication::processEvents();
            // The minimum size hint must already fit the 728 px height left by the task bar, or
            // resizing could not bring the buttons in.
            QVERIFY2(j->minimumSizeHint().width() <= tela.width() && j->minimumSizeHint().height() <= tela.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(j->minimumSizeHint().width()).arg(j->minimumSizeHint().height())));
            j->resize(tela);
            QCoreApplication::processEvents();
            for (QPushButton *b : {j->ButGravar, j->ButCancelar}) {
                // The button's rectangle in the window's coordinates, compared with the window's
                // own rectangle.
                const QRect r(b->mapTo(j.get(), QPoint()), b->size());
                QVERIFY2(QRect(QPoint(), j->size()).contains(r), qPrintable(b->objectName()));
            }
            QTest::keyClick(j.get(), Qt::Key_F7);
        }
        // Only the companies window re-enters edit mode to check that its name box still shows the
        // long name at this size.
        if (auto *e = qobject_cast<TfEmpresas *>(j.get())) {
            e->ButAltera->click();
            verificaCaixa(e->Edicao->EditNome, NomeLongo);
        }
    }

    void nomeDe50CaracteresInteiroNoPainelDaLocalidade()
    {
        // The street window's own edit panel holds the name and CEP boxes, not a separate panel
        // object.
        auto j = abre<TfLogradouros>();
        j->ButAltera->click();
        verificaCaixa(j->EditNome, NomeLongo);
        verificaCaixa(j->EditCEP, QStringLiteral("29050-000"));
        QTest::keyClick(j.get(), Qt::Key_F7);
    }
};

PN_TESTE_JANELAS(TstTelas)
#include "test_telas.moc"
