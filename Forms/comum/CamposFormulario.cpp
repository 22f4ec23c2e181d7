/*
 * Functions that create the edit panels' widgets under a given parent, set their object names and
 * usual behaviour, and return them for the caller to lay out. Case comes from maiusculas and grey
 * read-only styling from somenteLeitura. controlesEscolha builds a picker's three widgets at once,
 * and linha places caption and box pairs along one row of a grid layout.
 */
#include "CamposFormulario.h"

#include "CaixaTexto.h"
#include "DataEdit.h"
#include "MaskEdit.h"
#include "TeclasNavegacao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace CamposFormulario {

QLineEdit *caixa(QWidget *pai, const char *nome, int tamanho, bool maiuscula)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    if (maiuscula) maiusculas(e);
    return e;
}

MaskEdit *mascarada(QWidget *pai, const char *nome, const QString &mascara)
{
    auto *e = new MaskEdit(mascara, pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

DataEdit *caixaData(QWidget *pai, const char *nome, bool apenasLeitura)
{
    auto *e = new DataEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (apenasLeitura) {
        e->setReadOnly(true);
        // somenteLeitura adds the grey colour and takes the box out of the focus order.
        somenteLeitura(e);
    }
    return e;
}

QLabel *rotulo(QWidget *pai, const QString &texto, const char *nome)
{
    auto *l = new QLabel(texto, pai);
    // A label given no name keeps an empty object name.
    if (nome) l->setObjectName(QLatin1String(nome));
    return l;
}

QLabel *link(QWidget *pai, const QString &texto, const char *nome)
{
    // The href is only "#", so nothing opens by itself and the caller acts on linkActivated.
    return rotulo(pai, QStringLiteral("<a href=\"#\">") + texto + QStringLiteral("</a>"), nome);
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    // Not auto-default, so the button never becomes the dialog's default button when it takes the
    // focus.
    b->setAutoDefault(false);
    return b;
}

QPushButton *botaoBarra(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    // NoFocus keeps the focus in the field being edited while the button is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *valorPainel(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ControlesEscolha controlesEscolha(QWidget *pai, const QString &nome, QAbstractItemModel *modelo, QObject *filtro)
{
    ControlesEscolha c;
    c.edit = new QLineEdit(pai);
    c.edit->setObjectName(QStringLiteral("EditEscolhe") + nome);
    c.edit->setMaxLength(50);
    maiusculas(c.edit);
    // ENTER hides the list before moving on; ESC first empties an unchosen text.
    c.edit->setProperty(TeclasNavegacao::PropriedadeTeclasProprias, int(TeclasNavegacao::Enter | TeclasNavegacao::Esc));
    // The filter receives the box's events before the box itself does.
    c.edit->installEventFilter(filtro);

    c.botao = new QToolButton(pai);
    c.botao->setObjectName(QStringLiteral("ButEscolhe") + nome);
    c.botao->setText(QStringLiteral("▼"));
    c.botao->setFocusPolicy(Qt::NoFocus);

    c.grade = new QTableView(pai);
    c.grade->setObjectName(QStringLiteral("GridEscolhe") + nome);
    c.grade->setModel(modelo);
    c.grade->setFocusPolicy(Qt::NoFocus);
    c.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    c.grade->setSelectionMode(QAbstractItemView::SingleSelection);
    c.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    c.grade->horizontalHeader()->hide();
    c.grade->verticalHeader()->hide();
    // With both headers hidden, the last column still fills the list's width.
    c.grade->horizontalHeader()->setStretchLastSection(true);
    c.grade->hide();
    return c;
}

void linha(QGridLayout *g, int &l, std::initializer_list<std::pair<QWidget *, QWidget *>> pares, int colunas)
{
    int c = 0;
    for (const auto &[r, v] : pares) {
        g->addWidget(r, l, c++);
        // Example: two pairs with colunas 3 give caption 0, box 1, caption 2 and box 3. ultimo is
        // true only when c is 3 (2·2−1), so the last box spans 3 columns.
        const bool ultimo = c == 2 * int(pares.size()) - 1;
        g->addWidget(v, l, c++, 1, ultimo ? colunas : 1);
    }
    ++l;
}

void somenteLeitura(QWidget *campo)
{
    if (auto *e = qobject_cast<QLineEdit *>(campo)) e->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    // The style sheet sets the text colour and replaces any style sheet the widget had before.
    campo->setStyleSheet(QStringLiteral("color: gray;"));
}

} // namespace CamposFormulario
