#include "test_comum.h"

#include "TesteJanelas.h"

#include <QLocale>
#include <QTest>

void TesteComum::initTestCase()
{
    // The boxes must not depend on the machine's regional settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The programs' own application object: its character-set filter is part of every box.
PN_TESTE_JANELAS(TesteComum)
