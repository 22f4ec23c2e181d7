/*
 * Forces a line edit into upper or lower case through a validator that rewrites each character,
 * chained to whatever validator the box already had. aplica unwraps the character-set filter and
 * any earlier case validator, installs the new case validator, and then puts the filter back in
 * front. Finally it rewrites the current text.
 */
#include "CaixaTexto.h"

#include "TextoWin1252.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

class ValidadorCaixa final : public QValidator {
public:
    ValidadorCaixa(bool maiuscula, const QValidator *anterior, QObject *pai)
        : QValidator(pai), maiuscula_(maiuscula), anterior_(anterior) {}

    State validate(QString &entrada, int &posicao) const override
    {
        // One character for one character (QString::toUpper turns "ß" into "SS").
        for (QChar &c : entrada) c = maiuscula_ ? c.toUpper() : c.toLower();
        return anterior_ ? anterior_->validate(entrada, posicao) : Acceptable;
    }

    void fixup(QString &entrada) const override
    {
        if (anterior_) anterior_->fixup(entrada);
    }

    const QValidator *anterior() const { return anterior_; }

private:
    bool maiuscula_;
    QPointer<const QValidator> anterior_;
};

void aplica(QLineEdit *edit, bool maiuscula)
{
    // Applied twice, the new case replaces the old one; the character-set filter stays in front.
    const QValidator *filtro = nullptr;
    const QValidator *anterior = TextoWin1252::semFiltro(edit->validator(), &filtro);
    const auto *trocado = dynamic_cast<const ValidadorCaixa *>(anterior);
    if (trocado) anterior = trocado->anterior();
    edit->setValidator(new ValidadorCaixa(maiuscula, anterior, edit));
    // The old case validator is deleted only after the new one has replaced it on the box. The
    // validator it wrapped lives on inside the new one.
    delete trocado;
    if (filtro) {
        delete filtro;
        TextoWin1252::garante(edit);
    }

    QString texto = edit->text();
    int posicao = edit->cursorPosition();
    // Text already in the box takes the new case at once, not only on the next keystroke.
    edit->validator()->validate(texto, posicao);
    if (texto != edit->text()) edit->setText(texto);
}

} // namespace

void maiusculas(QLineEdit *edit)
{
    aplica(edit, true);
}

void minusculas(QLineEdit *edit)
{
    aplica(edit, false);
}
