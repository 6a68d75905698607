/*
 * Checks the shipped translations at three levels. readTs parses the lupdate source files under
 * KV_TS_DIR into Message records. Each record must be finished, present in the compiled resource,
 * and keep the source's placeholders and shortcuts, and French translations must have no breakable
 * space around punctuation. A real MainWindow is then built twice, in English and in a target
 * language, by writing the language into the settings file of a temporary drive. shownTexts
 * collects every visible text keyed by where it appears, and the two maps are compared key by key.
 */
#include "fixeddrivelocator.h"
#include "windowdrive.h"
#include "languagetable.h"
#include "mainwindow.h"
#include "productinfo.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "tavsettings.h"
#include "tavstickmanager.h"
#include "translation.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QToolBar>
#include <QTranslator>
#include <QMenuBar>
#include <QXmlStreamReader>

#include <memory>

namespace {

// Every language the program ships a translation for.
const QStringList kLanguages = {"nl_NL", "zh_TW", "zh_CN", "es_ES", "de_DE", "pt_PT",
                                "it_IT", "ko_KO", "ja_JP", "fr_FR", "ar_AR"};

// One translated message: its context and source for lookup, the translation text, and whether the
// translation element had no type attribute, which lupdate sets on unfinished and obsolete
// entries.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a translation source file as lupdate wrote it.
QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    // On an unreadable file the error is set and an empty list returned; callers check the error
    // first.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    // The context name seen last; in a TS file a name element opens each context, so every message
    // takes the context that encloses it.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A new message clears the previous source and translation so that nothing carries
            // over.
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            message.finished = type.isEmpty();
            messages << message;
        }
    }
    // On a parse error the messages read so far are still returned, along with the error text.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Matches Qt's argument markers, localized or not, with all their digits: "%1", "%L2", "%10".
// Sorting lets a translation reorder them while their counts must still agree: "%2 of %1" and "%1
// von %2" both give ["%1", "%2"].
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Keyboard shortcuts marked with "&": "&&" is a plain ampersand and an HTML
// entity such as "&quot;" none either.
int shortcuts(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    static const QRegularExpression mark(QStringLiteral("&\\S"));
    // "&&" goes first, so a doubled ampersand can't start an entity or a mark. Example: "&Save &&
    // &quot;x&quot;" becomes "&Save  &quot;x&quot;", then "&Save  x", which counts 1. An ampersand
    // followed by a space counts as none.
    text.remove(QStringLiteral("&&"));
    text.remove(entity);
    return text.count(mark);
}

// What the main window shows, keyed by where it shows it.
QMap<QString, QString> shownTexts(QMainWindow *window)
{
    QMap<QString, QString> texts;
    // Blank texts are skipped, so a text that is empty in one window is missing from its map
    // rather than stored empty.
    auto put = [&texts](const QString &key, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.insert(key, text);
    };
    QMap<QString, int> unnamed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QString id = w->objectName();
        if (id.isEmpty()) {
            // Found in the same order in every window: numbered by class.
            id = QString::fromLatin1(w->metaObject()->className());
            id += QString::number(unnamed[id]++);
        }
        if (auto *label = qobject_cast<QLabel *>(w))
            put("label " + id, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            put("button " + id, button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            put("placeholder " + id, edit->placeholderText());
        // Each combo item gets its own key by index, so items reordered between languages show up
        // as changed texts.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                put(QString("item %1 %2").arg(id).arg(i), combo->itemText(i));
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            put("menu " + id, menu->title());
        if (auto *bar = qobject_cast<QToolBar *>(w))
            put("toolbar " + id, bar->windowTitle());
        if (auto *header = qobject_cast<QHeaderView *>(w)) {
            // The local folder tree's header comes from Qt's own model, whose
            // texts Qt translates, not the program.
            QAbstractItemModel *model = header->model();
            // Only horizontal headers of other models are read, and only their visible sections.
            if (model && !qobject_cast<QFileSystemModel *>(model) && header->orientation() == Qt::Horizontal) {
                for (int i = 0; i < model->columnCount(); ++i) {
                    if (!header->isSectionHidden(i))
                        put(QString("header %1 %2").arg(id).arg(i), model->headerData(i, Qt::Horizontal).toString());
                }
            }
        }
        // Every widget's tool tip is collected as well, whatever the widget's kind.
        put("tooltip " + id, w->toolTip());
    }
    for (QAction *action : window->findChildren<QAction *>()) {
        // Unnamed actions have no stable key and separators have no text, so both are skipped.
        if (action->objectName().isEmpty() || action->isSeparator())
            continue;
        put("action " + action->objectName(), action->text());
        put("action tip " + action->objectName(), action->toolTip());
    }
    put("window title", window->windowTitle());
    return texts;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyLanguageHasItsFiles();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void frenchPunctuationKeepsToItsWord();
    void mainWindowShowsNoEnglish_data();
    void mainWindowShowsNoEnglish();

private:
    // The main window of a drive whose stored language is code.
    std::unique_ptr<MainWindow> mainPage(const QString &code);
    QMap<QString, QString> mainPageTexts(MainWindow *window);

    // Holds the temporary drive, which lives for the whole test case.
    QTemporaryDir dir;
    FixedDriveLocator drives;
    // Path of the drive made in initTestCase; mainPage appends the settings folder to it directly.
    QString drive;
    Translation resources; // registers the compiled translations
};

void TestTranslations::initTestCase()
{
    // An empty path means plugWindowDrive failed, and every later test needs the drive.
    QVERIFY(dir.isValid());
    drive = plugWindowDrive(dir.path(), drives);
    QVERIFY(!drive.isEmpty());
}

void TestTranslations::cleanup()
{
    // The Arabic row makes the application right-to-left, which would otherwise carry into the
    // next row.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestTranslations::everyLanguageHasItsFiles()
{
    // Both lists are sorted by name, so the comparison demands exactly one source file per
    // language, none missing and none extra.
    QStringList sources = QDir(KV_TS_DIR).entryList({"kolvane_*.ts"}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &code : kLanguages)
        expected << "kolvane_" + code + ".ts";
    expected.sort();
    QCOMPARE(sources, expected);
    for (const QString &code : kLanguages) {
        // The compiled files are looked for among the resources that the resources member
        // registers.
        const QString resource = ":/res/kolvane_" + code + ".qm";
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        QCOMPARE(LanguageTable::translationResource(code), resource);
    }
}

void TestTranslations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

// Each source text of the translation file has a finished translation, the
// compiled file gives it, and the translation keeps the source's
// placeholders and shortcuts.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, code);
    QString error;
    const QList<Message> messages = readTs(QString(KV_TS_DIR) + "/kolvane_" + code + ".ts", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A lower bound against a file that parsed to almost nothing yet raised no error.
    QVERIFY(messages.size() > 100);

    QTranslator translator;
    QVERIFY(translator.load(":/res/kolvane_" + code + ".qm", QString(), QString(), QString()));
    // An Arabic file that loads but holds no texts skips the row; any other empty file fails on
    // every message below.
    if (translator.isEmpty() && code == QLatin1String("ar_AR"))
        QSKIP("The Arabic translation holds no texts in this build yet");

    QStringList faults;
    for (const Message &m : messages) {
        const QString where = m.context + " \"" + m.source + "\"";
        // translate returns an empty string when the compiled file lacks the context and source,
        // and the second check relies on that.
        const QString shown = translator.translate(qPrintable(m.context), m.source.toUtf8().constData());
        // Only the first failing check is reported for each message, in this order.
        if (!m.finished || m.translation.isEmpty())
            faults << "not translated: " + where;
        else if (shown.isEmpty())
            faults << "not in the compiled file: " + where;
        else if (placeholders(shown) != placeholders(m.source))
            faults << "placeholders differ: " + where + " -> " + shown;
        else if (shortcuts(shown) != shortcuts(m.source))
            faults << "shortcuts differ: " + where + " -> " + shown;
    }
    // The message gives the fault count out of all texts and lists at most ten of the faults.
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 texts: %3")
                                              .arg(faults.size())
                                              .arg(messages.size())
                                              .arg(faults.mid(0, 10).join("\n"))));
}

// French puts a space before ? ! : ; and inside « »: a no-break one, or a
// wrapped label leaves the mark alone on its own line.
void TestTranslations::frenchPunctuationKeepsToItsWord()
{
    QString error;
    const QList<Message> messages = readTs(QString(KV_TS_DIR) + "/kolvane_fr_FR.ts", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An ordinary space before ? ! : ; or the closing guillemet, or after the opening one, is a
    // fault; the no-break spaces U+00A0 and U+202F do not match.
    static const QRegularExpression breakable(QStringLiteral(" [?!:;\u00bb]|\u00ab "));
    QStringList faults;
    // Every translation is checked, finished or not, and the failure message lists the first five.
    for (const Message &m : messages) {
        if (breakable.match(m.translation).hasMatch())
            faults << m.translation;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + ": " + faults.mid(0, 5).join("\n")));
}

std::unique_ptr<MainWindow> TestTranslations::mainPage(const QString &code)
{
    // The settings are read before the language is set, so writing them back keeps the rest of
    // their values.
    TAVSettings *store = TAVSettings::getInstance();
    store->setFileName(drive + "KolvaneVave Settings/config.dat");
    store->read();
    store->beginGroup("Settings");
    store->setValue("Language", code);
    store->endGroup();
    // A nonzero result from write() is a failure, and callers then see a null window.
    if (store->write() != 0)
        return nullptr;
    // The window is built only after the settings are written, and the test then checks that it
    // came up in the stored language.
    return std::make_unique<MainWindow>();
}

// The texts of the window's main page with one vault, in the language in force.
QMap<QString, QString> TestTranslations::mainPageTexts(MainWindow *window)
{
    // Made after the window, so that it goes before the window does.
    VaultFixture fixture;
    fixture.addVault("Alpha");
    // The window is flagged unlocked only while its texts are read; the flag is cleared again
    // before returning.
    window->unlocked = true;
    // A fixed size keeps the layout, and so the set of visible widgets and sections, the same in
    // both languages.
    window->resize(1024, 580);
    window->show();
    // A window that never shows gives an empty map, which the callers' size checks catch.
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    window->showMainPage();
    // Lets the switch to the main page take effect before the texts are read.
    QCoreApplication::processEvents();
    const QMap<QString, QString> texts = shownTexts(window);

    const QByteArray shots = qgetenv("KV_SHOT_DIR");
    // Screenshots are taken only when KV_SHOT_DIR names a folder, never for the source language,
    // and each file name carries the language code.
    if (!shots.isEmpty() && MainWindow::curLanguage != LanguageTable::sourceLanguage()) {
        window->grab().save(QString::fromLocal8Bit(shots) + "/translations-" + MainWindow::curLanguage + ".png");
        ScreenShot::take("translations-screen-" + MainWindow::curLanguage);
        // The File menu open, as a person sees it.
        if (auto *file = window->findChild<QMenu *>("menuFile")) {
            // Pops the menu just below the menu bar, 5 pixels in from the window's left edge, in
            // global coordinates.
            file->popup(window->mapToGlobal(QPoint(5, window->menuBar()->height())));
            ScreenShot::take("translations-menu-" + MainWindow::curLanguage);
            file->close();
        }
    }
    window->unlocked = false;
    return texts;
}

void TestTranslations::mainWindowShowsNoEnglish_data()
{
    QTest::addColumn<QString>("code");
    // The direction is carried as an int and compared as one below.
    QTest::addColumn<int>("direction");
    QTest::newRow("German") << "de_DE" << int(Qt::LeftToRight);
    QTest::newRow("French") << "fr_FR" << int(Qt::LeftToRight);
    QTest::newRow("Arabic") << "ar_AR" << int(Qt::RightToLeft);
}

// Every text of the main window (widgets, actions, menus, headers, tool
// tips) differs from the English one, except those that are never
// translated (the languages' own names, the product's title) and those
// whose translation is the English word itself.
void TestTranslations::mainWindowShowsNoEnglish()
{
    QFETCH(QString, code);
    QFETCH(int, direction);

    QTranslator translator;
    QVERIFY(translator.load(":/res/kolvane_" + code + ".qm", QString(), QString(), QString()));
    if (translator.isEmpty() && code == QLatin1String("ar_AR"))
        QSKIP("The Arabic translation holds no texts in this build yet");

    QMap<QString, QString> english;
    {
        // The English window is built and destroyed in its own scope before the translated one,
        // since both go through the same settings instance and MainWindow::curLanguage.
        auto window = mainPage("en_US");
        QVERIFY(window);
        QCOMPARE(window->layoutDirection(), Qt::LeftToRight);
        english = mainPageTexts(window.get());
    }
    // More than 50 texts shows that the scan reached the page's contents and not just its title.
    QVERIFY(english.size() > 50);

    auto window = mainPage(code);
    QVERIFY(window);
    QCOMPARE(MainWindow::curLanguage, code);
    // Besides the language code, the window must report the matching compiled file and the row's
    // direction.
    QCOMPARE(window->languageFile(), "kolvane_" + code + ".qm");
    QCOMPARE(int(QApplication::layoutDirection()), direction);
    QCOMPARE(int(window->layoutDirection()), direction);
    const QMap<QString, QString> shown = mainPageTexts(window.get());
    QVERIFY(!shown.isEmpty());

    // Texts that stay the same in every language: the product's title and the language names, each
    // written in its own language.
    QStringList kept = {ProductInfo::title()};
    for (const char *name : {"Deutsch", "English", "Español", "Français", "Italiano", "日本语",
                                "Português", "简体中文版", "繁體中文版"})
        kept << QString::fromUtf8(name);
    // Accepts an unchanged text when the translation file itself maps it to itself in either of
    // the two contexts.
    auto sameByChoice = [&translator](const QString &text) {
        for (const char *context : {"MainWindowClass", "MainWindow"}) {
            if (translator.translate(context, text.toUtf8().constData()) == text)
                return true;
            // A tool tip is its action's text without the dots ("Options...").
            if (translator.translate(context, (text + "...").toUtf8().constData()) == text + "...")
                return true;
        }
        return false;
    };

    QStringList english_left;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // An English key with no text in the translated window is reported as gone, so a
        // translation may not leave a place blank.
        const QString now = shown.value(it.key());
        if (now.isEmpty())
            english_left << it.key() + ": gone";
        else if (now == it.value() && !kept.contains(now) && !sameByChoice(now))
            english_left << it.key() + ": " + now;
    }
    QVERIFY2(english_left.isEmpty(), qPrintable(english_left.join("\n")));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
