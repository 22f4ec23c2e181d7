// Text boxes and the database's character set: what Windows-1252 lacks never stays in a box.

#include "test_comum.h"

#include "CaixaTexto.h"
#include "TextoWin1252.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// One key press per character, as the keyboard sends it (an emoji in one event).
void digitaCaracteres(QWidget *w, const QString &texto)
{
    for (char32_t u : texto.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(0), c, Qt::NoModifier);
    }
}

QString textoDe(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w)) return c->currentText();
    return static_cast<QPlainTextEdit *>(w)->toPlainText();
}

} // namespace

void TesteComum::foraDoConjunto_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("emoji") << QStringLiteral("Ana 😀 Paula") << QStringLiteral("Ana  Paula");
    QTest::newRow("ideogramas") << QStringLiteral("東京 Ltda") << QStringLiteral(" Ltda");
    QTest::newRow("letras com sinal de fora") << QStringLiteral("Ştefan Ălves Łódź") << QStringLiteral("Stefan Alves ódz");
    QTest::newRow("largura total e ligadura") << QStringLiteral("Ｒｕａ ２, ﬁm") << QStringLiteral("Rua 2, fim");
    QTest::newRow("tudo no conjunto") << QStringLiteral("Ação – “€ 5” … œ ÿ") << QStringLiteral("Ação – “€ 5” … œ ÿ");
}

// Typed or pasted, into a line edit, an editable combo box or a memo: the box shows at once
// what the database stores, and a note says when something was taken out.
void TesteComum::foraDoConjunto()
{
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QWidget janela;
    auto *caixa = new QLineEdit;
    auto *combo = new QComboBox;
    combo->setEditable(true);
    auto *memo = new QPlainTextEdit;
    auto *l = new QVBoxLayout(&janela);
    for (QWidget *w : std::initializer_list<QWidget *>{caixa, combo, memo}) l->addWidget(w);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    for (QWidget *w : std::initializer_list<QWidget *>{caixa, combo, memo}) {
        for (bool colado : {false, true}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            QToolTip::hideText();
            if (colado) {
                QGuiApplication::clipboard()->setText(entrada);
                QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            } else {
                digitaCaracteres(w, entrada);
            }
            const QString onde = QStringLiteral("%1, %2").arg(w->metaObject()->className(), colado ? "colado" : "digitado");
            QVERIFY2(textoDe(w) == esperado, qPrintable(onde + QStringLiteral(": ") + textoDe(w)));
            QVERIFY2(QToolTip::isVisible() == (entrada != esperado), qPrintable(onde));
        }
    }
}

// The cursor stays after what was typed, and the box's own rules (case, a validator of its
// own) keep working behind the filter.
void TesteComum::foraDoConjuntoComRegrasDaCaixa()
{
    QWidget janela;
    auto *caixa = new QLineEdit(&janela);
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    caixa->setFocus();
    digitaCaracteres(caixa, QStringLiteral("ab"));
    maiusculas(caixa); // set while the filter already stands in front
    QTest::keyClick(caixa, Qt::Key_Home);
    digitaCaracteres(caixa, QStringLiteral("😀xµ"));
    // µ in upper case is the Greek capital mu, which the set lacks: left out as well.
    QCOMPARE(caixa->text(), QStringLiteral("XAB"));
    QCOMPARE(caixa->cursorPosition(), 1);
    minusculas(caixa);
    caixa->setCursorPosition(1);
    digitaCaracteres(caixa, QStringLiteral("Ｙ🍞"));
    QCOMPARE(caixa->text(), QStringLiteral("xyab"));
    QCOMPARE(caixa->cursorPosition(), 2);
}
