/*
 * Shows a borderless, always-on-top loading window with a hourglass drawn in code beside a text
 * label, kept as one instance that is created when first needed. mostra sets the text, sizes and
 * centres the window, paints it at once and installs the window as an event filter on the whole
 * application. fecha removes that filter and hides the window. While the filter is in place,
 * showing any other dialog or modal window closes the splash. A left click on the hourglass also
 * closes it, through the clicada signal.
 */
#include "TfCarregando.h"

#include "EstiloDialogo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

Ampulheta::Ampulheta(QWidget *parent) : QWidget(parent)
{
    // Fixed at the 64x84 size hint so a layout cannot stretch it. The drawing takes every
    // coordinate from width() and height().
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void Ampulheta::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    const qreal m = 6, tampa = 7;
    const QColor madeira(120, 78, 40), vidro(90, 110, 140), areia(222, 178, 92);

    // Glass: two bulbs meeting at the neck.
    const qreal topo = m + tampa, base = h - m - tampa, meio = h / 2;
    // At 64x84 this gives topo 13, base 71, meio 42, esq 12 and dir 52. The neck is 8 pixels wide,
    // from x 28 to 36 at y 42.
    const qreal esq = m + 6, dir = w - m - 6, pescoco = 4;
    QPainterPath copo;
    copo.moveTo(esq, topo);
    copo.lineTo(dir, topo);
    copo.cubicTo(dir, meio - 10, w / 2 + pescoco, meio - 4, w / 2 + pescoco, meio);
    copo.cubicTo(w / 2 + pescoco, meio + 4, dir, meio + 10, dir, base);
    copo.lineTo(esq, base);
    copo.cubicTo(esq, meio + 10, w / 2 - pescoco, meio + 4, w / 2 - pescoco, meio);
    copo.cubicTo(w / 2 - pescoco, meio - 4, esq, meio - 10, esq, topo);
    p.fillPath(copo, QColor(235, 242, 250));

    // Sand: what is left above, the heap below and the falling thread.
    p.save();
    // The sand triangles are drawn straight across the full width from esq to dir. The clip trims
    // their corners to the curved glass.
    p.setClipPath(copo);
    QPainterPath cima;
    cima.moveTo(esq, meio - 14);
    cima.lineTo(dir, meio - 14);
    cima.lineTo(w / 2, meio + 2);
    cima.closeSubpath();
    p.fillPath(cima, areia);
    QPainterPath monte;
    monte.moveTo(esq, base);
    monte.lineTo(w / 2, base - 16);
    monte.lineTo(dir, base);
    monte.closeSubpath();
    p.fillPath(monte, areia);
    // The thread runs from meio (42) with a height of base - meio - 14 = 15, so it ends at y 57.
    // That is two pixels into the heap, whose top is at 55, so no gap shows.
    p.fillRect(QRectF(w / 2 - 1, meio, 2, base - meio - 14), areia);
    p.restore();

    // The outline is drawn after restore(), so the stroke is not clipped to the glass interior and
    // keeps its full width.
    p.setPen(QPen(vidro, 1.5));
    p.drawPath(copo);

    // Wooden caps.
    p.setPen(Qt::NoPen);
    p.setBrush(madeira);
    // The top cap spans y 6 to 13 and the bottom cap y 71 to 78. Their inner edges meet topo and
    // base, so they cover the glass's flat ends.
    p.drawRoundedRect(QRectF(m, m, w - 2 * m, tampa), 2, 2);
    p.drawRoundedRect(QRectF(m, h - m - tampa, w - 2 * m, tampa), 2, 2);
}

void Ampulheta::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) emit clicada();
    // Passed on to QWidget, so the default press handling still runs after the signal.
    QWidget::mousePressEvent(e);
}

TfCarregando::TfCarregando(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfCarregando"));
    EstiloDialogo::fundoBranco(this);

    ImagemCarregando = new Ampulheta(this);
    ImagemCarregando->setObjectName(QStringLiteral("ImagemCarregando"));
    connect(ImagemCarregando, &Ampulheta::clicada, this, &TfCarregando::ImagemCarregandoClick);

    LabelCarregando = new QLabel(QStringLiteral("Carregando..."), this);
    LabelCarregando->setObjectName(QStringLiteral("LabelCarregando"));
    LabelCarregando->setTextFormat(Qt::PlainText);
    LabelCarregando->setAlignment(Qt::AlignCenter);
    LabelCarregando->setMinimumWidth(220);
    QFont f = LabelCarregando->font();
    f.setPointSize(14);
    f.setBold(true);
    LabelCarregando->setFont(f);

    auto *moldura = new QFrame(this);
    moldura->setFrameShape(QFrame::Box);
    auto *dentro = new QHBoxLayout(moldura);
    dentro->setContentsMargins(20, 14, 24, 14);
    dentro->setSpacing(16);
    dentro->addWidget(ImagemCarregando);
    dentro->addWidget(LabelCarregando, 1);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(moldura);
    // With SetFixedSize the window always takes the layout's size hint, so it follows the length
    // of the label text.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

TfCarregando &TfCarregando::instancia()
{
    // Lives until the end of the program; made again if a window deleted it.
    static QPointer<TfCarregando> splash;
    // QPointer becomes null when the widget is deleted, so the next call builds a fresh splash
    // instead of using a dangling one.
    if (!splash) splash = new TfCarregando;
    return *splash;
}

void TfCarregando::mostra(const QString &texto)
{
    LabelCarregando->setText(texto);
    // Activating the layout first makes the size match the new text. Without it, the window would
    // be centred using the old size.
    layout()->activate();
    EstiloDialogo::centraNaTela(this);
    show();
    raise();
    // repaint() paints synchronously, before the caller's blocking work begins.
    repaint();
    QCoreApplication::instance()->installEventFilter(this);
    // The caller's work starts right after this: paint now, but take no user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfCarregando::fecha()
{
    QCoreApplication::instance()->removeEventFilter(this);
    hide();
}

bool TfCarregando::eventFilter(QObject *o, QEvent *e)
{
    // Always on top, the splash would hide a dialog or a message shown meanwhile (the print
    // options, a file dialog, an error): it gives way to it.
    if (e->type() == QEvent::Show && o != this && o->isWidgetType()) {
        auto *w = static_cast<QWidget *>(o);
        // Only top-level QDialogs or modal windows close the splash. The base eventFilter returns
        // false, so the dialog's own Show still goes ahead.
        if (w->isWindow() && (qobject_cast<QDialog *>(w) || w->isModal())) fecha();
    }
    return QWidget::eventFilter(o, e);
}

void TfCarregando::ImagemCarregandoClick() { fecha(); }
