/*
 * Fits grids, line edits, combo boxes and windows to the widget's own font. grade and colunaNome
 * attach an AjusteGrade owned by the grid, which listens to the model's reset, layout, insert and
 * data signals and to viewport resizes, and folds them into one queued ajusta per event-loop turn.
 * The box functions turn a character count into a minimum width, and caixaMascaras runs caixa once
 * per mask and keeps the widest. refazLayouts and dimensiona act on a whole window.
 */
#include "AjusteTela.h"

#include <QLayout>

#include "MaskEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

namespace {

// Boxes of this many characters or fewer are measured by their widest glyph, so any value fits;
// longer ones are measured by the average capital.
constexpr int CaixaCurta = 20; // characters
constexpr int NomeMinimo = 22; // characters of a name column, at least

// Keeps the columns of one grid fitted while its rows come and go.
class AjusteGrade final : public QObject {
public:
    // `caracteresMaximo` 0: the other columns are not measured.
    AjusteGrade(QTableView *g, int colunaNome, int caracteresMaximo)
        : QObject(g), g_(g), nome_(colunaNome), caracteresMaximo_(caracteresMaximo)
    {
        // The object is a child of the grid and lives as long as it. The signals come from the
        // model set now, so the grid needs its model before grade or colunaNome is called, and a
        // model set later is not followed.
        QAbstractItemModel *m = g->model();
        connect(m, &QAbstractItemModel::modelReset, this, &AjusteGrade::pede);
        connect(m, &QAbstractItemModel::layoutChanged, this, &AjusteGrade::pede);
        connect(m, &QAbstractItemModel::rowsInserted, this, &AjusteGrade::pede);
        connect(m, &QAbstractItemModel::columnsInserted, this, &AjusteGrade::pede);
        connect(m, &QAbstractItemModel::dataChanged, this, &AjusteGrade::pede);
        // Viewport resizes refit as well, since the free width the name column gets depends on the
        // viewport's width.
        g->viewport()->installEventFilter(this);
        ajusta();
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Returning false lets the resize still reach the viewport.
        if (o == g_->viewport() && e->type() == QEvent::Resize) pede();
        return false;
    }

    // Once the event that changed the rows is over: the window may still be filling the lists
    // that a column shows (looked-up names).
    void pede()
    {
        // Many signals in one event, such as one per inserted row, share a single queued ajusta,
        // because the flag stays set until it runs.
        if (pedido_) return;
        pedido_ = true;
        QMetaObject::invokeMethod(this, [this] {
            pedido_ = false;
            ajusta();
        }, Qt::QueuedConnection);
    }

    void ajusta()
    {
        QHeaderView *h = g_->horizontalHeader();
        const int colunas = g_->model()->columnCount();
        // The side margins of a cell's text, as the style draws them, and a little air.
        const int margem = 2 * (g_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g_) + 1) + 4;
        // Cap for a measured column. For example, an average capital of 8 px, 20 characters and a
        // margin of 10 give 170 px. With caracteresMaximo 0 the cap is never used.
        const int limite = qRound(AjusteTela::larguraMediaMaiuscula(g_) * caracteresMaximo_) + margem;
        // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, hence the
        // base pointer.
        const QAbstractItemView *v = g_;
        int outras = 0;
        for (int c = 0; c < colunas; ++c) {
            if (c == nome_ || h->isSectionHidden(c)) continue;
            if (caracteresMaximo_ > 0) {
                h->setSectionResizeMode(c, QHeaderView::Interactive);
                // Content width is capped, but the title's size hint can still make the column
                // wider, because the larger of the two wins.
                const int conteudo = qMin(v->sizeHintForColumn(c), limite);
                h->resizeSection(c, qMax(h->sectionSizeHint(c), conteudo));
            }
            // Hidden columns and the name column are skipped, so outras is the width the other
            // columns take. With caracteresMaximo 0 it sums their current widths without changing
            // them.
            outras += h->sectionSize(c);
        }
        // A name column index outside the model, such as -1, only skips the name column part; the
        // other columns are still fitted.
        if (nome_ < 0 || nome_ >= colunas) return;
        // The name column takes the free width, but never less than a readable name: a narrow
        // grid scrolls sideways instead.
        const int minimo = qRound(AjusteTela::larguraMediaMaiuscula(g_) * NomeMinimo) + margem;
        // Example: a viewport of 600 px, other columns of 400 and a minimo of 186 leave 200 ≥ 186,
        // so the column stretches. At 550 px only 150 are left, so the column is fixed at 186 and
        // the grid scrolls sideways.
        if (g_->viewport()->width() - outras >= minimo) {
            h->setSectionResizeMode(nome_, QHeaderView::Stretch);
        } else {
            h->setSectionResizeMode(nome_, QHeaderView::Interactive);
            h->resizeSection(nome_, minimo);
        }
    }

private:
    QTableView *g_;
    int nome_, caracteresMaximo_;
    bool pedido_ = false;
};

// Builds the frame option that sizeFromContents needs, so that the style adds the same frame width
// it draws around the box.
QStyleOptionFrame opcaoCaixa(const QLineEdit *e)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    return o;
}

} // namespace

// With 0 characters the other columns keep their widths and resize modes; only the name column is
// set.
void AjusteTela::colunaNome(QTableView *g, int colunaNome)
{
    new AjusteGrade(g, colunaNome, 0);
}

double AjusteTela::larguraMediaMaiuscula(const QWidget *w)
{
    // Total advance of the 26 capitals divided by 26.
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return w->fontMetrics().horizontalAdvance(letras) / double(letras.size());
}

void AjusteTela::grade(QTableView *g, int colunaNome, int caracteresMaximo)
{
    g->setWordWrap(false);
    g->setTextElideMode(Qt::ElideRight);
    QHeaderView *linhas = g->verticalHeader();
    // One text line plus 6 px. Fixed keeps rows from growing for tall content.
    const int altura = g->fontMetrics().height() + 6;
    linhas->setMinimumSectionSize(altura);
    linhas->setDefaultSectionSize(altura);
    linhas->setSectionResizeMode(QHeaderView::Fixed);
    linhas->setResizeContentsPrecision(200); // rows measured for a column: the visible ones and a few more
    // The name column takes the free width instead of the last column.
    g->horizontalHeader()->setStretchLastSection(false);
    new AjusteGrade(g, colunaNome, caracteresMaximo);
}

int AjusteTela::larguraTexto(const QWidget *w, int caracteres, bool mascarado)
{
    const QFontMetrics fm = w->fontMetrics();
    // Example: 14 characters give the width of 14 'W's, or 14 '0's for a mask. 40 characters give
    // 40 average capitals, which is narrower than 40 'W's.
    if (caracteres <= CaixaCurta)
        return fm.horizontalAdvance(QString(caracteres, mascarado ? QLatin1Char('0') : QLatin1Char('W')));
    return qRound(larguraMediaMaiuscula(w) * caracteres);
}

void AjusteTela::caixa(QLineEdit *e, int maximo)
{
    if (e->minimumWidth() > 0) return; // sized by its window
    const bool mascarado = !e->inputMask().isEmpty();
    // A masked box counts the characters of its display text, mask literals and blanks included;
    // any other box counts its maxLength.
    int caracteres = mascarado ? int(e->displayText().size()) : e->maxLength();
    // A zero count, or QLineEdit's default maxLength of 32767, leaves the box to its layout.
    if (caracteres <= 0 || caracteres >= 32767) return;
    // Capped at maximo but never below CaixaCurta. For example, caixa(e, 10) on a 30-character box
    // still counts 20.
    caracteres = qMin(caracteres, qMax(maximo, CaixaCurta));
    // As QLineEdit measures itself: text, its side margins and the cursor, then the frame.
    const QMargins m = e->textMargins();
    const int texto = larguraTexto(e, caracteres, mascarado) + 2 * 2 + m.left() + m.right() + 1;
    const QStyleOptionFrame o = opcaoCaixa(e);
    // The style adds the frame around that text size; only the width is kept.
    const QSize s = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(texto, e->fontMetrics().height()), e);
    e->setMinimumWidth(s.width());
}

void AjusteTela::caixaMascaras(MaskEdit *e, const QStringList &mascaras)
{
    const QString atual = e->mascara();
    int largura = 0;
    for (const QString &m : mascaras) {
        // The width is cleared before each mask because caixa leaves a box with a width already
        // set unchanged.
        e->setMinimumWidth(0);
        e->setMascara(m);
        caixa(e);
        largura = qMax(largura, e->minimumWidth());
    }
    // The widest width over all masks stays as the minimum, whichever mask is current.
    e->setMascara(atual);
    e->setMinimumWidth(largura);
}

void AjusteTela::caixa(QComboBox *c, int caracteres)
{
    // The width follows the content length set next, not the items, so filling the list does not
    // resize the box.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(caracteres);
}

void AjusteTela::caixas(QWidget *painel, int maximo)
{
    // The line edit inside an editable combo box is skipped, since caixa(QComboBox*) sizes that
    // box by characters.
    for (QLineEdit *e : painel->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget())) caixa(e, maximo);
}

void AjusteTela::refazLayouts(QWidget *janela)
{
    // Widgets first report new size hints, then each layout drops its cache, and the top layout is
    // recomputed at once instead of on a later event.
    for (QWidget *w : janela->findChildren<QWidget *>()) w->updateGeometry();
    for (QLayout *l : janela->findChildren<QLayout *>()) l->invalidate();
    if (janela->layout()) {
        janela->layout()->invalidate();
        janela->layout()->activate();
    }
}

void AjusteTela::dimensiona(QWidget *janela, QSize preferido)
{
    // Falls back to the primary screen when the window has no screen yet, and to the preferred
    // size itself when there is no screen at all.
    const QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    const QRect livre = tela ? tela->availableGeometry() : QRect(QPoint(), preferido);
    // Example: a preferred 1200×900 on a free area of 1366×728 gives 1200×728.
    const QSize tamanho = preferido.boundedTo(livre.size());
    janela->resize(tamanho);
    janela->move(livre.center() - QPoint(tamanho.width() / 2, tamanho.height() / 2));
}
