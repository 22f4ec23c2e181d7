#include "TextoWin1252.h"

#include "Win1252.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

namespace {

const char *const PropriedadeMemo = "pnFiltroWin1252";

// The code point at `i` (a surrogate pair taken whole) and how many QChars it takes.
char32_t codigoEm(const QString &t, qsizetype i, qsizetype *tamanho)
{
    const QChar c = t.at(i);
    if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
        *tamanho = 2;
        return QChar::surrogateToUcs4(c, t.at(i + 1));
    }
    *tamanho = 1;
    return c.unicode();
}

// What a code point outside the set becomes: the characters of its compatibility
// decomposition that the set has ("ǘ" gives "u", a full-width "Ａ" gives "A"), often nothing.
QString formaSimples(char32_t c)
{
    QString r;
    const QString decomposta = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    for (qsizetype i = 0, n = 0; i < decomposta.size(); i += n) {
        const char32_t u = codigoEm(decomposta, i, &n);
        if (Win1252::representavel(u)) r += decomposta.mid(i, n);
    }
    return r;
}

bool temForaDoConjunto(const QString &t)
{
    for (QChar c : t)
        if (!Win1252::representavel(c.unicode())) return true; // a surrogate half is outside too
    return false;
}

void avisa(QWidget *caixa)
{
    if (!caixa) return;
    QApplication::beep();
    QToolTip::showText(caixa->mapToGlobal(QPoint(0, caixa->height())), TextoWin1252::Aviso, caixa);
}

// In front of a line edit's own validator: the text loses what the set lacks, then the box's
// validator (case, digits, ...) judges what is left.
class FiltroCaixa final : public QValidator {
public:
    explicit FiltroCaixa(QLineEdit *caixa) : QValidator(caixa), caixa_(caixa), anterior_(caixa->validator()) {}

    State validate(QString &entrada, int &posicao) const override
    {
        const State estado = anterior_ ? anterior_->validate(entrada, posicao) : Acceptable;
        if (estado == Invalid || !temForaDoConjunto(entrada)) return estado;
        entrada = TextoWin1252::ajusta(entrada, &posicao);
        avisa(caixa_);
        return anterior_ ? anterior_->validate(entrada, posicao) : Acceptable;
    }

    void fixup(QString &entrada) const override
    {
        if (anterior_) anterior_->fixup(entrada);
    }

    const QValidator *anterior() const { return anterior_; }

private:
    QPointer<QLineEdit> caixa_;
    QPointer<const QValidator> anterior_;
};

// A memo has no validator: its document is set right after each change, whatever made it.
void ajustaMemo(QPlainTextEdit *memo)
{
    static bool ajustando = false;
    if (ajustando) return;
    QTextDocument *doc = memo->document();
    const QString texto = doc->toRawText(); // one character per position of the document
    if (!temForaDoConjunto(texto)) return;
    const QScopedValueRollback<bool> guarda(ajustando, true);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    bool mudou = false;
    // From the end, so that the positions still to visit do not move.
    for (qsizetype fim = texto.size(); fim > 0;) {
        qsizetype n = 1;
        char32_t u = texto.at(fim - 1).unicode();
        if (QChar::isLowSurrogate(u) && fim >= 2 && texto.at(fim - 2).isHighSurrogate()) {
            u = QChar::surrogateToUcs4(texto.at(fim - 2), texto.at(fim - 1));
            n = 2;
        }
        const qsizetype inicio = fim - n;
        // Breaks and frame marks are the document's structure: toPlainText gives line feeds.
        const bool estrutura = u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1;
        if (!estrutura && !Win1252::representavel(u)) {
            cursor.setPosition(int(inicio));
            cursor.setPosition(int(fim), QTextCursor::KeepAnchor);
            cursor.insertText(formaSimples(u));
            mudou = true;
        }
        fim = inicio;
    }
    cursor.endEditBlock();
    if (mudou) avisa(memo);
}

// Qt's own file and print dialogs: their boxes take file and printer names, which are not
// stored in the database and may hold any character.
bool dialogoDoQt(const QWidget *janela)
{
    for (const char *classe : {"QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog"})
        if (janela->inherits(classe)) return true;
    return false;
}

class FiltroAplicacao final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        // Before the box is shown, and again whenever text may come in: its owner may have set
        // another validator in front of the filter in the meantime.
        case QEvent::Polish:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
            if (!objeto->isWidgetType() || dialogoDoQt(static_cast<QWidget *>(objeto)->window())) break;
            if (auto *caixa = qobject_cast<QLineEdit *>(objeto)) TextoWin1252::garante(caixa);
            else if (auto *combo = qobject_cast<QComboBox *>(objeto)) TextoWin1252::garante(combo->lineEdit());
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(objeto)) TextoWin1252::garante(memo);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

QString TextoWin1252::ajusta(const QString &texto, int *posicao)
{
    const qsizetype cursor = posicao ? *posicao : texto.size();
    qsizetype novaPosicao = -1;
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0, n = 0; i < texto.size(); i += n) {
        if (novaPosicao < 0 && i >= cursor) novaPosicao = r.size();
        const char32_t u = codigoEm(texto, i, &n);
        if (Win1252::representavel(u)) {
            r += texto.mid(i, n);
            continue;
        }
        r += formaSimples(u);
    }
    if (posicao) *posicao = int(novaPosicao < 0 ? r.size() : novaPosicao);
    return r;
}

void TextoWin1252::instala(QApplication *aplicacao)
{
    aplicacao->installEventFilter(new FiltroAplicacao(aplicacao));
}

void TextoWin1252::garante(QLineEdit *caixa)
{
    // A spin box judges its own text, and takes digits only.
    if (!caixa || qobject_cast<QAbstractSpinBox *>(caixa->parentWidget())) return;
    if (dynamic_cast<const FiltroCaixa *>(caixa->validator())) return;
    caixa->setValidator(new FiltroCaixa(caixa));
}

void TextoWin1252::garante(QPlainTextEdit *memo)
{
    if (!memo || memo->property(PropriedadeMemo).toBool()) return;
    memo->setProperty(PropriedadeMemo, true);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] { ajustaMemo(memo); });
}

const QValidator *TextoWin1252::semFiltro(const QValidator *validador, const QValidator **filtro)
{
    const auto *f = dynamic_cast<const FiltroCaixa *>(validador);
    if (filtro) *filtro = f;
    return f ? f->anterior() : validador;
}
