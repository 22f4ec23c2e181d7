#pragma once
// Types any text, accents included, as key presses on `w` (QTest::keyClicks takes ASCII only).
// One key press per character, as the keyboard or the input method sends it: a character
// beyond the first 65536 (an emoji) comes whole, its two UTF-16 halves in one event.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline void digita(QWidget *w, const QString &texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const qsizetype n = texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString c = texto.mid(i, n);
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, c);
        QApplication::sendEvent(w, &release);
    }
}
