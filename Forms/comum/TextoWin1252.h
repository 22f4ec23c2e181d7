#pragma once
// Text boxes take only what the database stores. Its character set is Windows-1252: a
// character outside it (an emoji, an ideogram, a letter of another alphabet) would reach the
// table as "?". Installed on the application, the filter watches every line edit (editable
// combo boxes and masked boxes included) and every plain-text memo of every window: a typed,
// pasted or dropped character outside the set is replaced at once by its plain form when it
// has one ("ă" becomes "a", a full-width "Ａ" an "A") and removed otherwise. The box then shows
// what will be stored; a beep and a short note beside the box tell the user. Qt's own file and
// print dialogs are left alone: the names typed there are not stored.

#include <QString>

class QApplication;
class QLineEdit;
class QPlainTextEdit;
class QValidator;

namespace TextoWin1252 {

// The note shown beside the box.
inline const QString Aviso =
    QStringLiteral("Caracteres que o sistema não pode gravar (emojis, ideogramas e outros) foram retirados.");

// `texto` with every character outside the set replaced or removed; `posicao` (a cursor in
// `texto`) moves along.
QString ajusta(const QString &texto, int *posicao = nullptr);

// Watches every text box of the application from now on.
void instala(QApplication *aplicacao);

// The filter on one box (the application's filter calls them as a box is used).
void garante(QLineEdit *caixa);
void garante(QPlainTextEdit *memo);

// A line edit's validator as its owner set it: the one behind the filter, when the filter
// stands in front of it. `filtro` receives the filter itself (nullptr when there is none).
const QValidator *semFiltro(const QValidator *validador, const QValidator **filtro = nullptr);

} // namespace TextoWin1252
