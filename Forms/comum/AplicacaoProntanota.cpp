#include "AplicacaoProntanota.h"

#include "ErroBD.h"
#include "Mensagens.h"
#include "TextoWin1252.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

AplicacaoProntanota::AplicacaoProntanota(int &argc, char **argv) : QApplication(argc, argv)
{
    // Every text box of every window takes only what the database's character set stores.
    TextoWin1252::instala(this);
    // Qt's own dialogs (open, save, print, print preview) and standard buttons in Portuguese,
    // from the translations of the Qt installation (Debian: qt6-translations-l10n).
    auto *qt = new QTranslator(this);
    if (qt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    else
        delete qt;
}

bool AplicacaoProntanota::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErroBD &e) {
        mensagemErro(e.mensagem());
    } catch (const std::exception &e) {
        // Not a database error, but the work of the other windows is worth more than this event.
        mensagemErro(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
