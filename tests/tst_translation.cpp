/*
 * Checks how the program picks and installs its interface language. LanguageTable maps a stored
 * setting and a system locale to a code, a combo index, a layout direction and a translation
 * resource. Translation installs the matching translator and sets the application's direction. A
 * translated tool tip, read through a throwaway action, shows which translator is in force. Each
 * test owns a local Translation, and cleanup then demands the English tool tip again, so a
 * Translation must take its translator away when it goes out of scope.
 */
#include "languagetable.h"
#include "translation.h"
#include "utils.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

namespace {

// The English source of the probe text; any installed translation of it must differ from this.
const QString kSyncText = QStringLiteral("Start synchronizing files now.");

// The tool tip that a real text of the library gets in the language in force.
QString syncToolTip()
{
    // The action is built anew on each call, so the tool tip that Utils::setSynchronizeIcon gives
    // it reflects the translator in force at that moment.
    QAction action;
    Utils::setSynchronizeIcon(&action, 0);
    return action.toolTip();
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void languageOfAStart_data();
    void languageOfAStart();
    void comboItems();
    void everyTranslationLoads_data();
    void everyTranslationLoads();
    void storedLanguageTranslatesTheInterface();
    void languageWithoutFileChangesNoText();
    void comboSwitchesTranslation();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
};

void TestTranslation::cleanup()
{
    // A right-to-left row leaves the application direction changed, so it is reset before the next
    // row runs.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(syncToolTip(), kSyncText); // no translator left behind
}

void TestTranslation::languageOfAStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("resource");

    // A stored code wins over the locale: a new drive keeps en_US despite de_DE. An empty stored
    // value falls back to the locale, which must match a code exactly, case included, so fr_CA,
    // ar_EG and ZH_hk all end in en_US. The exceptions are zh_HK and zh_MO, which go to zh_TW, and
    // zh_SG, which goes to zh_CN. Codes outside the combo, such as ar_AR and nl_NL, get index 0.
    QTest::newRow("new drive") << "en_US" << "de_DE" << "en_US" << 2 << false << "";
    QTest::newRow("stored German") << "de_DE" << "fr_FR" << "de_DE" << 1 << false << ":/res/kolvane_de_DE.qm";
    QTest::newRow("stored last entry") << "zh_TW" << "" << "zh_TW" << 9 << false << ":/res/kolvane_zh_TW.qm";
    QTest::newRow("stored Arabic") << "ar_AR" << "en_US" << "ar_AR" << 0 << true << ":/res/kolvane_ar_AR.qm";
    QTest::newRow("stored Dutch") << "nl_NL" << "en_US" << "nl_NL" << 0 << false << ":/res/kolvane_nl_NL.qm";
    QTest::newRow("system French") << "" << "fr_FR" << "fr_FR" << 4 << false << ":/res/kolvane_fr_FR.qm";
    QTest::newRow("system Canadian French") << "" << "fr_CA" << "en_US" << 2 << false << "";
    QTest::newRow("system Arabic") << "" << "ar_EG" << "en_US" << 2 << false << "";
    QTest::newRow("system Hong Kong") << "" << "zh_HK" << "zh_TW" << 9 << false << ":/res/kolvane_zh_TW.qm";
    QTest::newRow("system Macao") << "" << "zh_MO" << "zh_TW" << 9 << false << ":/res/kolvane_zh_TW.qm";
    QTest::newRow("system Singapore") << "" << "zh_SG" << "zh_CN" << 8 << false << ":/res/kolvane_zh_CN.qm";
    QTest::newRow("system case differs") << "" << "ZH_hk" << "en_US" << 2 << false << "";
    QTest::newRow("system C") << "" << "C" << "en_US" << 2 << false << "";
}

void TestTranslation::languageOfAStart()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QFETCH(int, comboIndex);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, resource);

    // The static table lookups come first; the same row is then applied through Translation, which
    // must reach the same code, direction and translator.
    QCOMPARE(LanguageTable::resolve(stored, locale), code);
    QCOMPARE(LanguageTable::comboIndex(code), comboIndex);
    QCOMPARE(LanguageTable::layoutDirection(code), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(LanguageTable::translationResource(code), resource);

    Translation translation;
    QCOMPARE(translation.setLanguage(stored, locale), code);
    QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A translator exists exactly when the code has a resource, so rows with an empty resource
    // must leave current() null.
    QCOMPARE(translation.current() != nullptr, !resource.isEmpty());
    QCOMPARE(translation.fileName(), LanguageTable::translationFileName(code));
}

void TestTranslation::comboItems()
{
    const QStringList codes = LanguageTable::codes();
    // Index 0 is the combo's prompt item, so the code at list position i sits at combo index i +
    // 1: de_DE at 1, en_US at 2, zh_TW at 9.
    QCOMPARE(codes, QStringList({"de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "pt_PT", "zh_CN", "zh_TW"}));
    for (int i = 0; i < codes.size(); ++i) {
        QCOMPARE(LanguageTable::codeAt(i + 1), codes.at(i));
        QCOMPARE(LanguageTable::comboIndex(codes.at(i)), i + 1);
    }
    // The prompt index, a negative index and one past the last item all give an empty code.
    QCOMPARE(LanguageTable::codeAt(0), QString());
    QCOMPARE(LanguageTable::codeAt(-1), QString());
    QCOMPARE(LanguageTable::codeAt(codes.size() + 1), QString());
}

void TestTranslation::everyTranslationLoads_data()
{
    QTest::addColumn<QString>("code");
    // The source language is left out because the test below requires the probe to differ from the
    // English text.
    for (const QString &code : LanguageTable::codes()) {
        if (code != LanguageTable::sourceLanguage())
            QTest::newRow(qPrintable(code)) << code;
    }
}

void TestTranslation::everyTranslationLoads()
{
    QFETCH(QString, code);
    Translation translation;
    // install() is given the resource path directly, bypassing the language choice, so each
    // shipped file is loaded on its own.
    QVERIFY(translation.install(LanguageTable::translationResource(code)));
    const QString text = syncToolTip();
    QVERIFY2(!text.isEmpty() && text != kSyncText, qPrintable(text));
}

void TestTranslation::storedLanguageTranslatesTheInterface()
{
    Translation translation;
    // The locale fr_FR shows that the stored German setting prevails; the second check reads a
    // text of another context from the same file.
    translation.setLanguage("de_DE", "fr_FR");
    QCOMPARE(syncToolTip(), QString("Jetzt Dateien synchronisieren."));
    QCOMPARE(QCoreApplication::translate("MainWindowClass", "Cancel"), QString("Abbrechen"));
}

void TestTranslation::languageWithoutFileChangesNoText()
{
    Translation translation;
    // No Swedish translation is among the resources.
    QVERIFY(!translation.install(LanguageTable::translationResource("sv_SE")));
    // A failed install still leaves current() non-null; the English probe shows that no text was
    // translated.
    QVERIFY(translation.current());
    QCOMPARE(syncToolTip(), kSyncText);
}

void TestTranslation::comboSwitchesTranslation()
{
    Translation translation;
    QString code = translation.setLanguage("de_DE", "en_US");

    // selectComboItem takes a combo index and the code in force, and returns the code in force
    // afterwards.
    code = translation.selectComboItem(LanguageTable::comboIndex("es_ES"), code);
    QCOMPARE(code, QString("es_ES"));
    QCOMPARE(syncToolTip(), QString("Sincronizar archivos ahora."));
    QCOMPARE(translation.fileName(), QString("kolvane_es_ES.qm"));

    // The prompt item and an item the combo does not have change nothing.
    QCOMPARE(translation.selectComboItem(0, code), code);
    QCOMPARE(translation.selectComboItem(LanguageTable::codes().size() + 1, code), code);
    QCOMPARE(syncToolTip(), QString("Sincronizar archivos ahora."));

    // Choosing en_US removes the translator outright, as the null current() below shows.
    code = translation.selectComboItem(LanguageTable::comboIndex("en_US"), code);
    QCOMPARE(code, QString("en_US"));
    QCOMPARE(syncToolTip(), kSyncText);
    QVERIFY(!translation.current());
}

void TestTranslation::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("resource"); // Qt's own translation shipped, or empty
    QTest::newRow("German") << "de_DE" << ":/res/qtbase_de.qm";
    QTest::newRow("French") << "fr_FR" << ":/res/qtbase_fr.qm";
    QTest::newRow("Japanese") << "ja_JP" << ":/res/qtbase_ja.qm";
    QTest::newRow("Traditional Chinese") << "zh_TW" << ":/res/qtbase_zh_TW.qm";
    QTest::newRow("Arabic") << "ar_AR" << ":/res/qtbase_ar.qm";
    QTest::newRow("European Portuguese: none in Qt") << "pt_PT" << "";
    QTest::newRow("English") << "en_US" << "";
}

// Qt's own widgets (the file dialogs, the local tree's header) speak the
// language of the program's texts.
void TestTranslation::qtTextsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, resource);
    // Qt's resource names drop the country where its files do (qtbase_de for de_DE) but keep it
    // for zh_TW.
    QCOMPARE(LanguageTable::qtTranslationResource(code), resource);
    const QString lookIn = QStringLiteral("Look in:");
    {
        Translation translation;
        // No locale is given, so the stored code alone decides; besides the program's translator,
        // setLanguage installs Qt's own one when the code has one.
        translation.setLanguage(code, QString());
        const QString shown = QCoreApplication::translate("QFileDialog", "Look in:");
        if (resource.isEmpty())
            QCOMPARE(shown, lookIn);
        else
            QVERIFY2(shown != lookIn, qPrintable(shown));
        // removeCurrent must also take Qt's translator away, as the English text after it shows.
        translation.removeCurrent();
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    }
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
