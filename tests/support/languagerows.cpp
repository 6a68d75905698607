#include "languagerows.h"

#include <QtTest>

namespace LanguageRows {

void add()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

} // namespace LanguageRows
