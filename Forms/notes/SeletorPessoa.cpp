/*
 * Lets the user pick a person for a form field by typing a code or a name, with a floating list of
 * candidates under the field. CandidatosPessoas holds one query of visible people and the table
 * model over it, and several SeletorPessoa instances can share it. Each selector reacts to the
 * edit's keys, focus and typing through its event filter and slots, and keeps a list cursor and
 * the chosen code. It reports changes through escolhido, cadastrar, voltou and entrou. reabre must
 * run before the lookups are used, and a reopen resets every selector's cursor through reaberta.
 */
#include "SeletorPessoa.h"

#include "CaixaTexto.h"
#include "CamposFormulario.h"
#include "Dados.h"
#include "Mensagens.h"
#include "ModeloTabela.h"
#include "TeclasNavegacao.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {
// Wraps the text in double quotes for the message that saiu shows.
QString entreAspas(const QString &t) { return QLatin1Char('"') + t + QLatin1Char('"'); }
}

// Reads people flagged CG_EXIBIR='T', ordered by name, on the given transaction. The model shows
// only the code (right aligned) and the name, although the two limit columns are read too.
CandidatosPessoas::CandidatosPessoas(Transacao &tr, QObject *pai)
    : QObject(pai), Qry(dados().DataBase, tr, this)
{
    Qry.sql.defineLinhas({QStringLiteral("select CG_CODIGO, CG_NOME, CG_LIMITE_TOTAL, CG_LIMITE_PARCELA from  CADASTROS"),
                          QStringLiteral("WHERE CG_EXIBIR='T'"), QStringLiteral("order by CG_NOME")});
    modelo = new ModeloTabela(Qry, this);
    modelo->defineColunas({{QStringLiteral("CG_CODIGO"), QString(), Qt::AlignRight | Qt::AlignVCenter},
                           {QStringLiteral("CG_NOME"), QString()}});
}

// After a reopen, the column indexes are read again and the code map is emptied, so the next
// linhaDoCodigo rebuilds it from the new rows.
void CandidatosPessoas::reabre()
{
    Qry.close();
    Qry.open();
    // Typing searches the whole list at every key: read it whole now, not at the first key.
    Qry.recordCount();
    colCodigo_ = Qry.indiceCampo(QStringLiteral("CG_CODIGO"));
    colNome_ = Qry.indiceCampo(QStringLiteral("CG_NOME"));
    porCodigo_.clear();
    Q_EMIT reaberta();
}

// Builds the code-to-row map lazily on the first call after a reopen. With duplicate codes the
// later row overwrites the earlier, so the last one wins. With no rows the map stays empty and the
// empty loop runs again on every call. Returns -1 for an unknown code.
int CandidatosPessoas::linhaDoCodigo(int cod)
{
    if (porCodigo_.isEmpty()) {
        const int n = linhas();
        porCodigo_.reserve(n);
        for (int i = 0; i < n; ++i) porCodigo_.insert(codigo(i), i);
    }
    return porCodigo_.value(cod, -1);
}

// Linear search for the first exact name match, ignoring case; -1 if none.
int CandidatosPessoas::linhaDoNome(const QString &texto) const
{
    const int n = linhas();
    for (int i = 0; i < n; ++i)
        if (nome(i).compare(texto, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Case-sensitive prefix match. It returns the first hit in the query's name order, so typing "MAR"
// lands on the first name that starts with it.
int CandidatosPessoas::linhaDoPrefixo(const QString &texto) const
{
    const int n = linhas();
    for (int i = 0; i < n; ++i)
        if (nome(i).startsWith(texto)) return i;
    return -1;
}

// The edit, the button and the grid come from CamposFormulario over the shared model. A grid click
// only picks a row while editing, then closes the list and moves on. The cursor is dropped on a
// reopen because its row may now hold another person.
SeletorPessoa::SeletorPessoa(CandidatosPessoas &candidatos, const QString &nome, QWidget *pai)
    : QObject(pai), c_(candidatos)
{
    const auto controles = CamposFormulario::controlesEscolha(pai, nome, c_.modelo, this);
    Edit = controles.edit;
    But = controles.botao;
    Grid = controles.grade;
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setColumnWidth(0, 60);

    connect(But, &QToolButton::clicked, this, &SeletorPessoa::alternaLista);
    connect(Edit, &QLineEdit::textEdited, this, &SeletorPessoa::digitou);
    connect(Grid, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (!editando_ || !i.isValid()) return;
        toma(i.row());
        escondeLista();
        focaProximo();
    });
    connect(&c_, &CandidatosPessoas::reaberta, this, [this] { cursor_ = -1; });
}

// Shows a stored choice without emitting escolhido. A code of zero or below clears both the code
// and the text.
void SeletorPessoa::mostra(int codigo, const QString &nome)
{
    codigo_ = codigo > 0 ? codigo : 0;
    Edit->setText(codigo_ ? nome : QString());
}

void SeletorPessoa::limpa()
{
    codigo_ = 0;
    Edit->clear();
    escondeLista();
}

// Leaving edit mode makes the edit read-only, disables the button and closes the list.
void SeletorPessoa::setEditando(bool editando)
{
    editando_ = editando;
    Edit->setReadOnly(!editando);
    But->setEnabled(editando);
    if (!editando) escondeLista();
}

bool SeletorPessoa::listaVisivel() const { return Grid->isVisible(); }

// The grid is moved onto the top-level window so it can float over sibling widgets below the edit.
// Its width is at least 320: an edit of 200 plus a button of 24 gives 224, so it becomes 320.
void SeletorPessoa::mostraLista()
{
    QWidget *janela = Edit->window();
    if (Grid->parentWidget() != janela) Grid->setParent(janela);
    const QPoint canto = Edit->mapTo(janela, QPoint(0, Edit->height()));
    Grid->setGeometry(canto.x(), canto.y(), qMax(Edit->width() + But->width(), 320), 180);
    Grid->raise();
    Grid->show();
    if (cursor_ >= 0) Grid->scrollTo(c_.modelo->index(cursor_, 0), QAbstractItemView::PositionAtCenter);
}

void SeletorPessoa::escondeLista() { Grid->hide(); }

void SeletorPessoa::alternaLista()
{
    if (listaVisivel()) escondeLista();
    else mostraLista();
}

// A negative row clears the selection and keeps cursor_ at that negative value.
void SeletorPessoa::defineCursor(int linha)
{
    cursor_ = linha;
    if (linha < 0) {
        Grid->clearSelection();
        return;
    }
    Grid->selectRow(linha);
    Grid->scrollTo(c_.modelo->index(linha, 0), QAbstractItemView::PositionAtCenter);
}

void SeletorPessoa::defineCodigo(int codigo)
{
    codigo_ = codigo;
    Q_EMIT escolhido(codigo);
}

// Rows outside the list are ignored. The text is set before escolhido fires, so listeners already
// see the chosen name.
void SeletorPessoa::toma(int linha)
{
    if (linha < 0 || linha >= c_.linhas()) return;
    defineCursor(linha);
    Edit->setText(c_.nome(linha));
    defineCodigo(c_.codigo(linha));
}

void SeletorPessoa::focaProximo()
{
    if (proximo) proximo->setFocus(Qt::OtherFocusReason);
}

// Text that passes ValidaInteiro (its verdict is read from NumeroValido) is looked up as a code,
// and anything else as a name prefix. With no match the cursor stays where it was, and the list
// opens either way.
void SeletorPessoa::digitou(const QString &texto)
{
    if (!editando_) return;
    if (texto.isEmpty()) {
        escondeLista();
        return;
    }
    ValidaInteiro(texto);
    const int linha = NumeroValido ? c_.linhaDoCodigo(texto.trimmed().toInt()) : c_.linhaDoPrefixo(texto);
    if (linha >= 0) defineCursor(linha);
    mostraLista();
}

// If the text names a row exactly, the step moves from that row and is clamped: at row 0 with -1
// it stays at 0. Otherwise the step is ignored and the cursor row is taken, or row 0 when there is
// no cursor.
void SeletorPessoa::seta(int passo)
{
    if (c_.linhas() == 0) return;
    int linha = cursor_;
    const int exata = c_.linhaDoNome(Edit->text());
    if (exata >= 0) linha = qBound(0, exata + passo, c_.linhas() - 1);
    toma(qMax(linha, 0));
    mostraLista();
    Edit->selectAll();
}

// Runs on focus out. Empty or single-space text clears the choice. Focus moving into the button or
// the grid, or unchanged text since focus in, leaves everything as is. An exact name is taken.
// Otherwise aviso9 asks about the typed text and the cursor candidate. Utilizar records the new
// text as the entry text so a second focus out does not ask again. Any other answer clears the
// field and returns focus to it.
void SeletorPessoa::saiu()
{
    QWidget *foco = QApplication::focusWidget();
    const QString texto = Edit->text();
    if (texto.isEmpty() || texto == QLatin1String(" ")) {
        codigo_ = 0;
        Q_EMIT escolhido(0);
        return;
    }
    if (foco == But || foco == Grid || texto == textoEntrada_) return;
    if (const int linha = c_.linhaDoNome(texto); linha >= 0) {
        toma(linha);
        focaProximo();
        return;
    }
    // The candidate under the list cursor: before a search moved it, the first of the list.
    const int linha = cursor_ >= 0 ? cursor_ : (c_.linhas() > 0 ? 0 : -1);
    switch (aviso9(entreAspas(texto), linha >= 0 ? entreAspas(c_.nome(linha)) : QString())) {
    case RespostaAviso9::Cadastrar:
        escondeLista();
        Q_EMIT cadastrar(texto);
        return;
    case RespostaAviso9::Utilizar:
        toma(linha);
        textoEntrada_ = Edit->text();
        escondeLista();
        focaProximo();
        return;
    default:
        Edit->clear();
        codigo_ = 0;
        Q_EMIT escolhido(0);
        Q_EMIT voltou();
        mostraLista();
        Edit->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Handles only the edit's events. Return and Enter move the focus, so the resulting FocusOut runs
// saiu. Escape first clears unresolved text (no code yet) and moves back only on a second press.
// Ctrl and Alt combinations pass through untouched.
bool SeletorPessoa::eventFilter(QObject *o, QEvent *e)
{
    if (o != Edit) return QObject::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        textoEntrada_ = Edit->text();
        Q_EMIT entrou();
        break;
    case QEvent::FocusOut:
        // The check may show a dialog and move the focus itself: once at a time.
        if (editando_ && !verificando_) {
            verificando_ = true;
            saiu();
            verificando_ = false;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (editando_) alternaLista();
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            escondeLista();
            TeclasNavegacao::focaProximo(Edit);
            return true;
        case Qt::Key_Escape:
            if (editando_ && codigo_ == 0 && !Edit->text().isEmpty()) {
                Edit->clear();
                Q_EMIT escolhido(0);
            } else {
                TeclasNavegacao::focaAnterior(Edit);
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (!editando_) break;
            seta(k->key() == Qt::Key_Down ? 1 : -1);
            return true;
        default: break;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(o, e);
}
