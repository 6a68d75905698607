/*
 * Qt Test suite for the main window. It checks the form generated for a bare QMainWindow, then
 * builds real MainWindow objects through makeWindow and drives them through message boxes,
 * navigation history, index saving, shutdown during encryption, settings recovery, language
 * switching and mount-table polling. initTestCase plugs one drive into the shared temporary
 * directory, so every window built later finds a used drive and starts on the login page. cleanup
 * empties the vault tree singleton after each test. Prompters and answerers created on the stack
 * catch the window's dialogs. Tests that set static MainWindow members, such as key or the mount
 * table path, put them back before the next window or the end of the test.
 */
#include "cryptovectors.h"
#include "windowdrive.h"
#include "filefixture.h"
#include "fixeddrivelocator.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "modalanswerer.h"
#include "scratchfiles.h"
#include "screenshot.h"
#include "scriptedprompter.h"
#include "tavcryptothread.h"
#include "tavexpireddate.h"
#include "tavtreeview.h"
#include "tavlistview.h"
#include "tavfilesystem.h"
#include "tavfilesystemmodel.h"
#include "tavfilewatcher.h"
#include "tavfolder.h"
#include "tavsettings.h"
#include "languagetable.h"
#include "mountwatcher.h"
#include "tavstickmanager.h"
#include "tavvault.h"
#include "usbstick.h"
#include "vaultfixture.h"

#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>

#include <atomic>
#include <memory>

namespace {

// Takes the URLs the window asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The handler is registered for the https scheme only, and QDesktopServices calls it through
    // the slot named "open", which is why open is declared as a slot.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Unregistering in the destructor stops any later test from reaching a catcher that no longer
    // exists.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // Each URL handed to open, in the order it arrived; helpActions expects exactly one.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// The menu's entries as object names, "-" for a separator.
QStringList entries(const QMenu *menu)
{
    // Names are listed in menu order, so a comparison checks both what a menu holds and where each
    // entry stands. A separator carries no meaningful object name, so it becomes "-".
    QStringList names;
    for (QAction *action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

// QTEST_MAIN runs each private slot as a test case in declaration order. A slot ending in _data
// supplies the rows for the test of the same name, and QTEST or QFETCH read its columns by name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test; cleanup runs after each test, including failed ones.
    void initTestCase();
    void cleanup();

    void formActions_data();
    void formActions();
    void formMenusAndWidgets();
    void windowStartsOnTheLoginPage();
    void mainPageShowsEveryLabelWhole();

    void showMessageTakesTheCallersButtons_data();
    void showMessageTakesTheCallersButtons();
    void showMessageReturnsThePressedButton();
    void returnAndEscapeOnAQuestion_data();
    void returnAndEscapeOnAQuestion();
    void showMessageClosedByTheLockReturnsMinusOne();
    void helpActions();

    void navigationHistory();
    void historyEntryThatNoLongerResolves();

    void changeSavesTheRightFile();
    void failedSavesAreShownOncePerOperation();

    void shutdownDuringEncryptionLeavesNoPartialBody();

    void damagedSettingsTakeTheirDefaults();
    void cutSettingsFileIsKeptAndTold();
    void craftedViewStatesAreLeftOut();
    void languageComboTranslatesTheForm();
    void drivePollActsOnMountTableChanges();
    void unrelatedMountsLeaveTheViewAlone();
    void keptCopiesAreToldAtLockAndAtStart();

private:
    // Builds a window with the drive from initTestCase already plugged.
    std::unique_ptr<MainWindow> makeWindow();

    // Root for the plugged drive, the shared "tmp" folder and the mount tables written by the
    // polling tests. It lives for the whole run.
    QTemporaryDir dir;
    // Locator the window asks for drives; the mount tests plug sticks into it and unplug them
    // again.
    FixedDriveLocator drives;
    // Mount point returned by plugWindowDrive. Settings paths are built by appending to it
    // directly, with no separator added.
    QString drive;
};

void TestMainWindow::initTestCase()
{
    // QTemporaryDir can fail to create its folder, and nothing below can work without it.
    QVERIFY(dir.isValid());
    // A drive used before: the window comes up on the login page.
    drive = plugWindowDrive(dir.path(), drives);
    // An empty result means the plug failed, and every later path built on it would be wrong.
    QVERIFY(!drive.isEmpty());
}

void TestMainWindow::cleanup()
{
    // Fixtures add vaults to the singleton tree. Without this, one test's vaults would still be
    // there in the next test's tree.
    TAVFileSystem::getInstance()->removeAll();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    // Every test builds its window here. The unique_ptr lets a test run the destructor at a chosen
    // moment with reset(), which the shutdown, settings and kept-copy tests depend on.
    auto window = std::make_unique<MainWindow>();
    return window;
}

void TestMainWindow::formActions_data()
{
    // One row per form action. Empty text in the shortcut column means no shortcut, because an
    // empty QKeySequence turns into an empty string.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    // The row name is the action's object name, so a failing row names the action that broke.
    const struct {
        const char *name, *text, *shortcut;
        bool icon, checkable, checked;
    } rows[] = {
        {"actionAdd_Files", "Add File(s)", "", true, false, false},
        {"actionDeleteItem", "Delete", "Ctrl+D", false, false, false},
        {"actionLocalRenameItem", "Rename", "F2", false, false, false},
        {"actionLocalDeleteItem", "Delete", "Ctrl+D", false, false, false},
        {"actionNew_Vault", "New Vault", "", false, false, false},
        {"actionRemove_Vault", "Disconnect Vault", "", false, false, false},
        {"actionExit", "Exit", "Ctrl+Q", false, false, false},
        {"actionSynchronize", "Synchronize", "", true, false, false},
        {"actionDetails", "Details", "", false, true, true},
        {"actionList", "List", "", false, true, false},
        {"actionThumbnail", "Icons", "", false, true, false},
        {"actionFolders", "Folders", "", false, true, false},
        {"actionSupport_Center", "Get Online Support", "", true, false, false},
        {"actionNew_Folder", "New Folder", "", true, false, false},
        {"actionRemove_Folder", "Remove Folder", "", false, false, false},
        {"actionDecrypt_File", "Save File(s) to...", "", false, false, false},
        {"actionAdd_Existing_Vault", "Add Existing Vault", "", false, false, false},
        {"actionChange_Password", "Change Password", "", false, false, false},
        {"actionAbout", "About", "", true, false, false},
        {"actionCheckUpdate", "Check For Updates", "", false, false, false},
        {"actionLock", "Lock", "", true, false, false},
        {"actionCopyItem", "Copy", "Ctrl+C", true, false, false},
        {"actionCutItem", "Cut", "Ctrl+X", true, false, false},
        {"actionPasteItem", "Paste", "Ctrl+V", true, false, false},
        {"actionMoveItem", "Move to Folder...", "", true, false, false},
        {"actionRenameItem", "Rename", "F2", false, false, false},
        {"actionMoveBack", "Go Back", "Alt+Left", true, false, false},
        {"actionMoveForward", "Go Forward", "Alt+Right", true, false, false},
        {"actionMoveHome", "Go Home", "Alt+Home", true, false, false},
        {"actionSelectAll", "Select All", "Ctrl+A", false, false, false},
        {"actionBrowseDesktop", "Desktop", "", true, false, false},
        {"actionBrowseMyDocuments", "Documents", "", true, false, false},
        {"actionBrowseComputer", "Computer", "", true, false, false},
        {"actionBackupAllVault", "Backup Vault Data", "", false, false, false},
        {"actionRestore_Vault", "Restore Vault Data", "", false, false, false},
        {"actionOptions", "Options...", "", false, false, false},
        {"actionVaultProperty", "Properties", "", false, false, false},
        {"actionAddSyncPeer", "Add Sync Peer", "", true, false, false},
        {"actionOpenInFinder", "Reveal in Finder", "", false, false, false},
        {"actionBackupVault", "Backup Vault", "", false, false, false},
    };
    // Each row is passed through as strings and flags; QTEST compares against these columns by
    // name.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.text) << QString(r.shortcut)
                              << r.icon << r.checkable << r.checked;
}

// The form alone, as setupUi leaves it on a bare window.
void TestMainWindow::formActions()
{
    // Only the name is fetched; the other columns are compared through QTEST.
    QFETCH(QString, name);
    QMainWindow window;
    Ui_MainWindowClass ui;
    // setupUi on a plain QMainWindow runs none of MainWindow's own code, so this test covers only
    // what the form itself defines.
    ui.setupUi(&window);
    const QList<QAction *> found = window.findChildren<QAction *>(name);
    // Exactly one match is required. With a duplicate name, name-based lookups in the other tests
    // could pick either action.
    QCOMPARE(found.size(), 1);
    QAction *action = found.first();
    // Actions must belong to the window rather than to a menu, so they outlive any single menu.
    QCOMPARE(action->parent(), &window);
    QTEST(action->text(), "text");
    QTEST(action->shortcut().toString(), "shortcut");
    // hasIcon is true when the icon is not null.
    QTEST(!action->icon().isNull(), "hasIcon");
    QTEST(action->isCheckable(), "checkable");
    QTEST(action->isChecked(), "checked");
}

void TestMainWindow::formMenusAndWidgets()
{
    QMainWindow window;
    Ui_MainWindowClass ui;
    ui.setupUi(&window);

    QCOMPARE(window.objectName(), QString("MainWindowClass"));
    // The form's minimum and starting sizes. mainPageShowsEveryLabelWhole resizes to the same 1024
    // by 580.
    QCOMPARE(window.minimumSize(), QSize(1000, 400));
    QCOMPARE(window.size(), QSize(1024, 580));

    QStringList titles;
    // The menu bar's actions are the menus' own actions, so their texts are the menu titles, in
    // bar order.
    for (QAction *menu : ui.menuBar->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({"File", "Edit", "Tools", "View", "Help"}));
    // Order and separator positions matter here, not only which actions are present.
    QCOMPARE(entries(ui.menuFile),
             QStringList({"actionNew_Vault", "actionAdd_Existing_Vault", "-", "actionAdd_Files",
                          "actionDecrypt_File", "actionExit", "actionLock"}));
    QCOMPARE(entries(ui.menuEdit),
             QStringList({"actionCopyItem", "actionCutItem", "actionPasteItem", "-",
                          "actionNew_Folder", "actionRenameItem", "actionDeleteItem",
                          "actionMoveItem", "actionSelectAll"}));
    QCOMPARE(entries(ui.menuTool),
             QStringList({"actionSynchronize", "-", "actionAddSyncPeer", "actionChange_Password",
                          "actionBackupAllVault", "actionRestore_Vault", "actionOptions"}));
    QCOMPARE(entries(ui.menuView), QStringList({"actionDetails", "actionList", "actionThumbnail",
                                                "actionVaultProperty"}));
    QCOMPARE(entries(ui.menuHelps),
             QStringList({"actionSupport_Center", "actionCheckUpdate", "actionAbout"}));

    // Login page texts, the languages never translated.
    QCOMPARE(ui.cboLanguage->count(), 10);
    // Index 0 is the prompt item, not a language; languageComboTranslatesTheForm checks that
    // choosing it keeps the current language.
    QCOMPARE(ui.cboLanguage->itemText(0), QString("[Select Language]"));
    QCOMPARE(ui.cboLanguage->itemText(2), QString("English"));
    // fromUtf8 is needed because the expected name is not Latin-1.
    QCOMPARE(ui.cboLanguage->itemText(9), QString::fromUtf8("繁體中文版"));
    QCOMPARE(ui.btnLogin->text(), QString("Login"));
    QCOMPARE(ui.passwordHint->text(), QString("Forgot your password?"));
    QCOMPARE(ui.ledPassword->placeholderText(), QString("Enter Your Password"));
    // Password echo mode keeps typed characters off the screen.
    QCOMPARE(ui.ledPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.qSearchLed->placeholderText(), QString("Search..."));
    QCOMPARE(ui.lblVaultHeader->text(), QString("My Vault"));
    QCOMPARE(ui.lblComputerHeader->text(), QString("My Computer"));
    QCOMPARE(ui.main_ToolBar->windowTitle(), QString("Main ToolBar"));

    // Hidden at start, first pages shown.
    QVERIFY(ui.passwordHint->isHidden());
    // These widgets start hidden. The hint is shown later only when a hint is stored, as
    // damagedSettingsTakeTheirDefaults checks.
    QVERIFY(ui.dirView->isHidden());
    QVERIFY(ui.lblStatusIcon->isHidden());
    QVERIFY(ui.lblStatusText->isHidden());
    // The central stack opens on the login frame, the vault side on the tree view and the computer
    // side on its tree view.
    QCOMPARE(ui.centralStackedWidget->currentWidget(), ui.loginScreenFrame);
    // The cast is needed because QCOMPARE wants both sides of the same pointer type.
    QCOMPARE(ui.tavViewStackedWidget->currentWidget(), static_cast<QWidget *>(ui.treeView));
    QCOMPARE(ui.computerViewStackedWidget->currentWidget(), static_cast<QWidget *>(ui.fsTreeView));
    // Each widget must be found by its object name. QVERIFY2 prints the name that is missing.
    for (const char *name : {"dirView", "treeView", "listView", "fsDirView", "fsTreeView",
                             "fsListView", "centralStackedWidget", "tavViewStackedWidget",
                             "computerViewStackedWidget", "main_ToolBar", "statusBar",
                             "tavViewHeaderFrame", "comViewHeaderFrame", "loginScreenFrame",
                             "viewScreenFrame", "cboLanguage", "ledPassword", "btnLogin",
                             "btnVirKeyBoard", "passwordHint", "lblLoginImage"})
        QVERIFY2(window.findChild<QWidget *>(name), name);

    // Actions inserted before the gap stand left of it; the logo stays last.
    QAction *extra = new QAction("X", &window);
    // insertAction places extra just before the gap action.
    ui.main_ToolBar->insertAction(ui.toolBarGapAction, extra);
    const QList<QAction *> bar = ui.main_ToolBar->actions();
    // Worked count: the form's bar holds three entries, one action, the gap and the logo.
    // Inserting before the gap puts extra at 1, moves the gap to 2 and the logo to 3, four in all.
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar.at(1), extra);
    QCOMPARE(bar.at(2), ui.toolBarGapAction);
    // widgetForAction gives back the widget the form added for that slot, here the logo label, so
    // it is still last.
    QCOMPARE(ui.main_ToolBar->widgetForAction(bar.at(3)), static_cast<QWidget *>(ui.lblToolBarLogo));
}

void TestMainWindow::windowStartsOnTheLoginPage()
{
    auto window = makeWindow();
    auto *stack = window->findChild<QStackedWidget *>("centralStackedWidget");
    // Page 0 of the central stack is the login page.
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(window->isScreenLocked());
    // The login button starts disabled.
    QVERIFY(!window->findChild<QPushButton *>("btnLogin")->isEnabled());
    // The inactivity timer is single-shot and not yet running while the window is locked.
    QVERIFY(window->inactivityTimer->isSingleShot());
    QVERIFY(!window->inactivityTimer->isActive());
    QCOMPARE(window->inactivityTimer->interval(), 300000);
    // The drive poll runs from construction, on the login page too.
    QVERIFY(window->drivePollTimer->isActive());
    QCOMPARE(window->drivePollTimer->interval(), 5000);
    // Neither worker thread has started yet.
    QVERIFY(!window->cryptoThread->isRunning());
    QVERIFY(!window->expiredDate->isRunning());
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Kolvane\u2122 vave"));
    // The static mount point is the drive plugged in initTestCase, and the settings file lives on
    // it.
    QCOMPARE(MainWindow::mountPoint, drive);
    QCOMPARE(window->settingsFile(), drive + "KolvaneVave Settings/config.dat");
    // Each running copy has a folder of its own under the shared one.
    QCOMPARE(QFileInfo(MainWindow::tempPath).absolutePath(), dir.filePath("tmp") + "/Kolvane Vave");
    QVERIFY(QFileInfo(MainWindow::tempPath).fileName().startsWith(QString::number(QCoreApplication::applicationPid()) + "-"));
    QVERIFY(QFileInfo(MainWindow::tempPath).isDir());
    // The window raises the global thread pool to at least 16 threads.
    QVERIFY(QThreadPool::globalInstance()->maxThreadCount() >= 16);
    // The column actions reach their slots by name: unchecking Name hides it.
    auto *tree = window->findChild<QTreeView *>("treeView");
    QAction *name = window->findChild<QAction *>("actionShowName");
    // The column action starts checked, so the first trigger unchecks it and hides column 0, and
    // the second trigger shows it again.
    QVERIFY(name && name->isChecked());
    name->trigger();
    QVERIFY(tree->isColumnHidden(0));
    name->trigger();
    QVERIFY(!tree->isColumnHidden(0));
    // The window has to be shown and exposed before a screenshot can capture it.
    if (ScreenShot::enabled()) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(ScreenShot::take(QStringLiteral("login-page-screen")));
    }
}

// At the default size nothing of the main page is cut off; with KV_SHOT_DIR
// set the page is also saved there as a picture.
void TestMainWindow::mainPageShowsEveryLabelWhole()
{
    auto window = makeWindow();
    // Two vaults give the main page content to lay out.
    VaultFixture fixture;
    fixture.addVault("Alpha");
    fixture.addVault("Flash Drive");
    // unlocked is set directly, so the test does not go through a login.
    window->unlocked = true;
    // The form's own starting size, the size that must fit every label.
    window->resize(1024, 580);
    window->show();
    // Waiting for exposure gives the widgets their real geometry before they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->showMainPage();
    // Lets pending layout and resize events run, so widths below are final.
    QCoreApplication::processEvents();

    auto *bar = window->findChild<QToolBar *>("main_ToolBar");
    // Entries with empty text, such as the gap and the logo, are left out, so only labelled
    // buttons are listed.
    QStringList labels;
    for (QAction *action : bar->actions())
        if (!action->text().isEmpty())
            labels << action->objectName();
    QCOMPARE(labels, QStringList({"actionLock", "actionSynchronize"}));
    // Every toolbar entry needs a visible widget at least as wide as its size hint. A narrower one
    // would cut off its label.
    for (QAction *action : bar->actions()) {
        QWidget *button = bar->widgetForAction(action);
        QVERIFY(button && button->isVisible());
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(action->objectName()));
    }
    // Each menu title has to end left of the window's right edge, so none is pushed into an
    // overflow.
    for (QAction *menu : window->menuBar()->actions())
        QVERIFY2(window->menuBar()->actionGeometry(menu).right() < window->width(),
                 qPrintable(menu->text()));
    // The first line edit is the fallback. The loop then picks the one whose placeholder is the
    // search text.
    auto *search = window->findChild<QLineEdit *>();
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->placeholderText() == "Search...")
            search = edit;
    QVERIFY(search->isVisible() && search->isEnabled());
    // The placeholder has to fit inside the field with some room left for the frame.
    QVERIFY(search->fontMetrics().horizontalAdvance(search->placeholderText()) < search->width() - 8);
    // The field's rectangle is mapped into window coordinates, so the check covers the whole box
    // and not only its corner.
    const QRect inWindow(search->mapTo(window.get(), QPoint(0, 0)), search->size());
    QVERIFY(window->rect().contains(inWindow));
    // showMainPage starts the inactivity timer, which was idle on the login page.
    QVERIFY(window->inactivityTimer->isActive());

    // KV_SHOT_DIR is optional; when it is empty, no picture is saved.
    const QByteArray shots = qgetenv("KV_SHOT_DIR");
    if (!shots.isEmpty())
        QVERIFY(window->grab().save(QString::fromLocal8Bit(shots) + "/shot-mainwin-main.png"));
    if (ScreenShot::enabled())
        QVERIFY(ScreenShot::take(QStringLiteral("mainwin-main-screen")));
}

void TestMainWindow::showMessageTakesTheCallersButtons_data()
{
    // script holds the button indexes the prompter answers with, in turn. With an empty script the
    // prompt is closed without an answer, so -1 is expected.
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << QList<int>{0} << 0;
    QTest::newRow("third") << QList<int>{2} << 2;
    QTest::newRow("closed without an answer") << QList<int>{} << -1;
}

void TestMainWindow::showMessageTakesTheCallersButtons()
{
    QFETCH(QList<int>, script);
    auto window = makeWindow();
    // The prompter records each prompt the window raises and answers it from choices.
    ScriptedPrompter prompter;
    prompter.choices = script;
    // Texts are passed with their spaces, and the return value is the position in this list: "Yes
    // to All" is 2.
    const int answer = window->showMessage(QMessageBox::Question, "Title", "Replace it?",
                                           {" No ", " Yes ", "Yes to All"});
    QTEST(answer, "expected");
    QCOMPARE(prompter.prompts.size(), 1);
    const ScriptedPrompter::Prompt &p = prompter.prompts.first();
    QCOMPARE(p.icon, QMessageBox::Question);
    QCOMPARE(p.title, QString("Title"));
    QCOMPARE(p.text, QString("Replace it?"));
    // The texts reach the prompt unchanged, spaces included.
    QCOMPARE(p.buttonTexts, QStringList({" No ", " Yes ", "Yes to All"}));
    // A message shown on the locked window does not start the inactivity timer.
    QVERIFY(!window->inactivityTimer->isActive());
}

void TestMainWindow::showMessageReturnsThePressedButton()
{
    auto window = makeWindow();
    // Unlike the prompter, the answerer acts on the real modal dialog once it appears. press("C")
    // clicks the button labelled C, which is index 2.
    ModalAnswerer answers;
    answers.press("C");
    QCOMPARE(window->showMessage(QMessageBox::Information, "T", "Pick", {"A", "B", "C"}), 2);
    // When the answerer could not do what it was told, errorString says why, and QVERIFY2 prints
    // it.
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(answers.seen().first().text, QString("Pick"));
    QCOMPARE(answers.seen().first().buttons, QStringList({"A", "B", "C"}));
}

void TestMainWindow::returnAndEscapeOnAQuestion_data()
{
    // key is sent to the dialog, focused is the index the caller names as the default button, and
    // expected is showMessage's return value.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("expected");
    const QStringList yesNo{" Yes ", " No "};
    QTest::newRow("Return, No named") << int(Qt::Key_Return) << yesNo << 1 << 1;
    QTest::newRow("Enter, No named") << int(Qt::Key_Enter) << yesNo << 1 << 1;
    QTest::newRow("Return, Yes named") << int(Qt::Key_Return) << yesNo << 0 << 0;
    QTest::newRow("Return, the last of three named") << int(Qt::Key_Return) << QStringList{"A", "B", "C"} << 2 << 2;
    // Escape on a question gives -1, but on a lone OK it gives 0, since that button is the only
    // answer.
    QTest::newRow("Escape on a question") << int(Qt::Key_Escape) << yesNo << 0 << -1;
    QTest::newRow("Escape on a single OK") << int(Qt::Key_Escape) << QStringList{"OK"} << 0 << 0;
}

// The keys go where the keyboard focus really is, as a person's do: Return
// presses the focused button, which must be the one the caller named, and
// Escape closes a question with the answer that changes nothing.
void TestMainWindow::returnAndEscapeOnAQuestion()
{
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(int, focused);
    auto window = makeWindow();
    QString focusedText;
    ModalAnswerer answers;
    // The callback receives the dialog once it is shown and acts on it as a person would.
    answers.act([&](QWidget *dialog) {
        // When focus is nowhere or outside the dialog, the key goes to the dialog itself, so a
        // missing default focus shows up as a wrong answer instead of a hang.
        QWidget *target = QApplication::focusWidget();
        if (!target || target->window() != dialog)
            target = dialog;
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            focusedText = button->text();
        QTest::keyClick(target, Qt::Key(key));
    });
    // The fifth argument names the button that gets focus.
    const int answer = window->showMessage(QMessageBox::Question, "T", "Create it?", buttons, focused);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QTEST(answer, "expected");
    QCOMPARE(focusedText, buttons.at(focused));
}

void TestMainWindow::showMessageClosedByTheLockReturnsMinusOne()
{
    auto window = makeWindow();
    // The test goes to the main page and marks the window unlocked, so the lock below has
    // something to lock.
    window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window->unlocked = true;
    QSignalSpy locked(window.get(), &MainWindow::appLocked);
    ModalAnswerer answers;
    MainWindow *w = window.get();
    // The lock fires while the dialog is still open. showMessage must then return -1 instead of a
    // button index.
    answers.act([w](QWidget *) { w->on_actionLock_triggered(); });
    QCOMPARE(window->showMessage(QMessageBox::Warning, "T", "Delete?", {"OK"}), -1);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    // The lock emits appLocked exactly once, even with a dialog open.
    QCOMPARE(locked.count(), 1);
    QVERIFY(window->isScreenLocked());
}

void TestMainWindow::helpActions()
{
    auto window = makeWindow();
    // The catcher takes over https, so triggering the action opens no browser.
    UrlCatcher catcher;
    window->findChild<QAction *>("actionSupport_Center")->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().scheme(), QString("https"));
    // Only the scheme and path are fixed; the host just has to be present.
    QCOMPARE(catcher.urls.first().path(), QString("/support"));
    QVERIFY(!catcher.urls.first().host().isEmpty());

    ModalAnswerer answers;
    // reject closes the About box the action opens.
    answers.reject();
    window->findChild<QAction *>("actionAbout")->trigger();
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
    QCOMPARE(answers.seen().first().title, QString::fromUtf8("Kolvane\u2122 vave - About"));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Exit hides the window; the window object lives on until the unique_ptr releases it.
    window->findChild<QAction *>("actionExit")->trigger();
    QVERIFY(!window->isVisible());
}

void TestMainWindow::navigationHistory()
{
    // The window empties the vault tree as it starts: the vaults come after it.
    auto window = makeWindow();
    // The fixture comes after the window, because the window empties the vault tree as it starts.
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *inner = fixture.addFolder(vault, "Inner");
    window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    // History works on the main page of an unlocked window.
    window->unlocked = true;
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    QAction *back = window->findChild<QAction *>("actionMoveBack");
    QAction *forward = window->findChild<QAction *>("actionMoveForward");
    QAction *home = window->findChild<QAction *>("actionMoveHome");

    // Entering a vault and then its folder; the same one twice counts once.
    window->enterHistory(vault);
    // enterHistory records the place and updateView shows it; the test calls both, as a real move
    // does.
    window->updateView(vault);
    window->enterHistory(inner);
    // Entering the same container twice in a row adds it to the history once.
    window->enterHistory(inner);
    window->updateView(inner);
    QCOMPARE(window->history, QStringList({vault->GetFullDisplayPath(), inner->GetFullDisplayPath()}));
    // Position 0 is the vault root and position i above 0 shows history[i-1]. With two entries the
    // position is 2, at the end, so Forward is disabled.
    QCOMPARE(window->historyIndex, 2);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    struct Step { QAction *action; TAVItemContainer *shown; int index; };
    // Worked trace: Back from 2 shows history[0], the vault, at 1. Back again shows the root at 0.
    // Forward goes to the vault at 1, then the folder at 2.
    const Step steps[] = {
        {back, vault, 1},
        {back, TAVFileSystem::getInstance(), 0},
        {forward, vault, 1},
        {forward, inner, 2},
    };
    for (const Step &step : steps) {
        step.action->trigger();
        QCOMPARE(model->rootItem(), step.shown);
        QCOMPARE(window->historyIndex, step.index);
        // Back is enabled above position 0 and Forward below the end, 2. Home is enabled anywhere
        // but the root.
        QCOMPARE(back->isEnabled(), step.index > 0);
        QCOMPARE(forward->isEnabled(), step.index < 2);
        QCOMPARE(home->isEnabled(), step.shown != TAVFileSystem::getInstance());
    }
    // Back to the vault, then the folder entered again, the last entry
    // already: the position moves to its end, so Back leads to the vault,
    // not past it to the root.
    back->trigger();
    // The folder is already the last entry, so the history stays at two and the position goes to
    // the end, 2.
    window->enterHistory(inner);
    window->updateView(inner);
    QCOMPARE(window->history.size(), 2);
    QCOMPARE(window->historyIndex, 2);
    back->trigger();
    // From 2, Back shows the vault and not the root.
    QCOMPARE(model->rootItem(), static_cast<TAVItemContainer *>(vault));
    forward->trigger();
    QCOMPARE(model->rootItem(), static_cast<TAVItemContainer *>(inner));
    // The root is shown as icons while Details stays the chosen mode.
    home->trigger();
    QCOMPARE(model->rootItem(), TAVFileSystem::getInstance());
    // Page 1 of the vault stack is the icon view, used at the root even while Details is checked.
    QCOMPARE(window->findChild<QStackedWidget *>("tavViewStackedWidget")->currentIndex(), 1);
    QVERIFY(window->findChild<QAction *>("actionDetails")->isChecked());
    QVERIFY(!home->isEnabled());
    // Home changes the view but not the history position.
    QCOMPARE(window->historyIndex, 2);
    forward->trigger(); // nothing ahead: nothing changes
    QCOMPARE(model->rootItem(), TAVFileSystem::getInstance());

    // Back into a folder brings Details back.
    back->trigger();
    QCOMPARE(model->rootItem(), vault);
    // Page 0 is the tree view, which Details selects again away from the root.
    QCOMPARE(window->findChild<QStackedWidget *>("tavViewStackedWidget")->currentIndex(), 0);
}

void TestMainWindow::historyEntryThatNoLongerResolves()
{
    // The window empties the vault tree as it starts: the vaults come after it.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *inner = fixture.addFolder(vault, "Inner");
    window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window->enterHistory(vault);
    window->enterHistory(inner);
    window->updateView(inner);
    // The path is taken before the folder goes, so it no longer matches anything afterwards.
    const QString gone = inner->GetFullDisplayPath();
    vault->removeItem(QStringLiteral("Inner"));
    window->updateView(vault);
    // The history now holds the vault, the folder and the folder's path again, at position 3.
    window->history.append(gone); // entered again before it went
    window->historyIndex = 3;

    window->on_actionMoveBack_triggered();
    // Back from 3 ends at position 2 with the vault still shown.
    QCOMPARE(window->historyIndex, 2);
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), vault);
    window->historyIndex = 1;
    // Forward toward an entry whose path no longer resolves leaves the position at 1 and the vault
    // in view.
    window->on_actionMoveForward_triggered();
    QCOMPARE(window->historyIndex, 1);
    QCOMPARE(TAVFileSystemModel::getInstance()->rootItem(), vault);
}

void TestMainWindow::changeSavesTheRightFile()
{
    // The window empties the vault tree as it starts: the vaults come after it.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *alpha = fixture.addVault("Alpha");
    TAVVault *bravo = fixture.addVault("Bravo");
    TAVFolder *inner = fixture.addFolder(alpha, "Inner");
    // Saving needs a key. The static key is set here and emptied at the end, so later windows
    // start without it.
    MainWindow::key = CryptoVectors::key();
    const QString list = window->settingsFolder() + "/filesystem.dat";
    const QString alphaIndex = alpha->getFullPhysicalVaultPath() + "/index.dat";
    const QString bravoIndex = bravo->getFullPhysicalVaultPath() + "/index.dat";
    // The files are removed first, so existence afterwards proves this change wrote them.
    QFile::remove(list);
    QFile::remove(alphaIndex);
    QFile::remove(bravoIndex);

    ScriptedPrompter prompter;
    window->onFileSystemChanged(inner); // a change inside Alpha: its index only
    QVERIFY(QFile::exists(alphaIndex));
    QVERIFY(!QFile::exists(bravoIndex));
    QVERIFY(!QFile::exists(list));

    // A change at the root saves the list of vaults and also writes Bravo's index, which the
    // change inside Alpha did not.
    window->onFileSystemChanged(TAVFileSystem::getInstance()); // the list itself
    QVERIFY(QFile::exists(list));
    QVERIFY(QFile::exists(bravoIndex));
    // No prompt was raised, because every save reached the drive.
    QVERIFY(prompter.prompts.isEmpty());
    QFile::remove(list);
    MainWindow::key = TAVKey();
}

// A save that did not reach the drive is told to the user, once per file
// that stayed old, never dropped.
void TestMainWindow::failedSavesAreShownOncePerOperation()
{
    // The window empties the vault tree as it starts: the vaults come after it.
    auto window = makeWindow();
    VaultFixture fixture;
    TAVVault *alpha = fixture.addVault("Alpha");
    TAVVault *bravo = fixture.addVault("Bravo");
    TAVFolder *inner = fixture.addFolder(alpha, "Inner");
    MainWindow::key = CryptoVectors::key();
    // A folder where a file should go: no save can replace it, even as root.
    const QString list = window->settingsFolder() + "/filesystem.dat";
    // A folder with a child in it sits where the list should go, so no save can replace it.
    QVERIFY(QDir().mkpath(list + "/x"));
    // The same is done for Alpha's index, so both saves that touch it fail.
    QVERIFY(QDir().mkpath(alpha->getFullPhysicalVaultPath() + "/index.dat/x"));

    ScriptedPrompter prompter;
    window->onFileSystemChanged(inner);
    // A change inside Alpha gives one warning, for Alpha's index only.
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.at(0).icon, QMessageBox::Warning);
    QCOMPARE(prompter.prompts.at(0).text, QString("The index of the vault Alpha could not be saved."));
    QCOMPARE(prompter.prompts.at(0).buttonTexts, QStringList({"OK"}));

    prompter.prompts.clear();
    window->onFileSystemChanged(TAVFileSystem::getInstance());
    // A root change gives two warnings in order, the list first and then Alpha's index. Bravo's
    // save succeeds and raises none.
    QCOMPARE(prompter.prompts.size(), 2);
    QCOMPARE(prompter.prompts.at(0).text,
             QString("The list of vaults could not be saved to %1.").arg(list));
    QCOMPARE(prompter.prompts.at(1).text, QString("The index of the vault Alpha could not be saved."));
    // Bravo is there so the root save includes a vault whose index saves without a prompt.
    Q_UNUSED(bravo)
    QVERIFY(QDir(list).removeRecursively());
    MainWindow::key = TAVKey();
}

// Closing the program while the worker encrypts a large file: the worker is
// told to stop and waited for, so the body is either absent or whole.
void TestMainWindow::shutdownDuringEncryptionLeavesNoPartialBody()
{
    QTemporaryDir work;
    const QString plain = work.filePath("plain.bin");
    // 48 MiB of zeros, large enough that the job is still running when the window closes.
    QByteArray bytes(48 * 1024 * 1024, '\0');
    // Each 4096-byte block starts with its own number cut to a char. For example i = 8192 gives 2,
    // and block 256 wraps to 0. A block written out of place would then fail the final comparison.
    for (int i = 0; i < bytes.size(); i += 4096)
        bytes[i] = char(i / 4096);
    QVERIFY(writeBytes(plain, bytes));
    const QString body = work.filePath("body");

    auto window = makeWindow();
    // The window's own worker, the one its destructor has to stop.
    TAVCryptoThread *worker = window->cryptoThread;
    worker->source = plain;
    worker->destination = body;
    worker->name = "plain.bin";
    worker->created = QDateTime::currentDateTime();
    worker->setKey(CryptoVectors::key(), TAV_AES256);
    worker->function = 0;
    // The job holds at its first progress, its output already open, until
    // the shutdown asks it to stop: on a fast machine it would else be done
    // before the window closes.
    std::atomic<bool> held{false};
    // DirectConnection runs the lambda in the worker's thread, so it holds the job itself.
    // exchange lets only the first progress report block.
    QObject::connect(worker, &TAVCryptoThread::progress, worker, [&](int) {
        if (held.exchange(true))
            return;
        // The 20-second limit stops the test from hanging when stop is never set.
        QDeadlineTimer limit(20000);
        while (!worker->stop && !limit.hasExpired())
            QThread::msleep(1);
    }, Qt::DirectConnection);
    worker->start();
    // QTRY_VERIFY keeps processing events until the job has reached its hold.
    QTRY_VERIFY(held);
    QVERIFY(worker->isRunning());
    window.reset(); // the destructor runs while the job goes on

    const QStringList left = entries(work.path());
    // The body may be absent. If it exists, it must decrypt to the exact original bytes.
    if (left.contains("body")) {
        TAVCryptoThread check;
        check.setKey(CryptoVectors::key(), TAV_AES256);
        QCOMPARE(check.decrypt(body, work.filePath("back")), 0);
        QCOMPARE(fileBytes(work.filePath("back")), bytes);
    }
    // The negative lookahead matches every name except plain.bin, body and back. Any match is a
    // leftover, such as a partial file, and none is allowed.
    QCOMPARE(entries(work.path()).filter(QRegularExpression("^(?!plain\\.bin$|body$|back$)")),
             QStringList());
}

// Values a damaged or hand-edited file holds never reach the window: each
// takes its default, while the sound ones are kept.
void TestMainWindow::damagedSettingsTakeTheirDefaults()
{
    const QString file = drive + "KolvaneVave Settings/config.dat";
    // The current file is saved, so it can be written back at the end for the tests that follow.
    const QByteArray before = fileBytes(file);
    TAVSettings *store = TAVSettings::getInstance();
    store->setFileName(file);
    store->beginGroup("Settings");
    store->setValue("MinuteOfTimeOut", -5);             // would switch the lock off
    store->setValue("encryptionMethod", 9);             // no such cipher
    store->setValue("DayOfChangePasswordRemind", "x");  // not a number
    store->setValue("NumberOfBackups", 7);              // sound
    store->setValue("passwordhint", "blue");            // sound
    store->setValue("size", QSize(1100, 700));          // sound
    store->setValue("MainWindow/geometry", QByteArray()); // else it gives the size
    store->endGroup();
    // The damaged values go through the normal writer, so the file format itself is sound.
    QCOMPARE(store->write(), int(TAVSettings::WriteOk));

    {
        auto window = makeWindow();
        // Worked defaults: the negative timeout becomes 10, the unknown cipher 2 and the
        // non-number reminder 30.
        QCOMPARE(window->minuteOfTimeOut, 10);
        QCOMPARE(window->encryptionMethod, 2);
        QCOMPARE(window->dayOfChangePasswordRemind, 30);
        // The sound values are kept beside the replaced ones.
        QCOMPARE(MainWindow::numberOfBackups, 7);
        QCOMPARE(window->passwordHintText, QString("blue"));
        QCOMPARE(window->size(), QSize(1100, 700));
        // A stored hint makes the hint button visible; the form starts with it hidden.
        QVERIFY(!window->findChild<QPushButton *>("passwordHint")->isHidden());
    }
    // The saved bytes are written back and reread, so the settings singleton matches the disk
    // again.
    QVERIFY(writeBytes(file, before));
    store->read();
}

// A settings file cut short is set aside whole under a name of its own,
// the user is told once, and the defaults are used; the next save writes a
// new file beside the kept one.
void TestMainWindow::cutSettingsFileIsKeptAndTold()
{
    const QString file = drive + "KolvaneVave Settings/config.dat";
    const QByteArray before = fileBytes(file);
    TAVSettings *store = TAVSettings::getInstance();
    store->setFileName(file);
    store->beginGroup("Settings");
    store->setValue("passwordhint", "the blue one");
    store->setValue("MinuteOfTimeOut", 25);
    store->endGroup();
    QCOMPARE(store->write(), int(TAVSettings::WriteOk));
    // Only the first half of a valid file is kept, which is a file cut short.
    const QByteArray cut = fileBytes(file).left(fileBytes(file).size() / 2);
    QVERIFY(writeBytes(file, cut));

    {
        // The prompter is created before the window, so the warning raised during construction is
        // caught.
        ScriptedPrompter prompter;
        auto window = makeWindow();
        QCOMPARE(prompter.prompts.size(), 1);
        const QString kept = store->keptDamagedFile();
        // The damaged copy gets the original name with ".damaged-" and a suffix, so it never
        // overwrites the live file.
        QVERIFY(kept.startsWith(file + ".damaged-"));
        QCOMPARE(fileBytes(kept), cut);
        QCOMPARE(prompter.prompts.first().icon, QMessageBox::Warning);
        QCOMPARE(prompter.prompts.first().text,
                 QString("The settings file %1 is damaged. It was kept as %2, and the default settings are used.")
                     .arg(file, kept));
        // The defaults are used, so the stored 25 is lost with the cut file.
        QCOMPARE(window->minuteOfTimeOut, 10);
        window.reset(); // writes the settings anew
        // Writing the new settings leaves the kept copy untouched.
        QCOMPARE(fileBytes(kept), cut);
        QVERIFY(QFile::remove(kept));
    }
    QVERIFY(writeBytes(file, before));
    store->read();
}

// A header state whose count would make Qt allocate gigabytes, and a
// splitter state of the same kind, never reach Qt: the window starts with
// its own layout; a sound state of the other header is still taken.
void TestMainWindow::craftedViewStatesAreLeftOut()
{
    const QString file = drive + "KolvaneVave Settings/config.dat";
    const QByteArray before = fileBytes(file);
    QByteArray sound;
    {
        // The first window produces a sound header state with section 0 resized to 321.
        auto window = makeWindow();
        window->findChild<TAVTreeView *>("fsTreeView")->header()->resizeSection(0, 321);
        sound = window->findChild<TAVTreeView *>("fsTreeView")->header()->saveState();
    }
    QByteArray crafted = sound;
    // The crafted state is the sound one with four bytes overwritten; the splitter state is built
    // the same way.
    crafted.replace(21, 4, QByteArray::fromHex("7ffffff0"));
    QByteArray splitter = QByteArray::fromHex("000000ff00000001") + QByteArray::fromHex("7ffffff0");
    TAVSettings *store = TAVSettings::getInstance();
    store->setFileName(file);
    store->beginGroup("Settings");
    store->setValue("treeHeader", crafted);
    store->setValue("splitterSizes", splitter);
    store->setValue("comp_treeHeader", sound);
    store->endGroup();
    QCOMPARE(store->write(), int(TAVSettings::WriteOk));

    {
        auto window = makeWindow();
        // 250 is the window's own width for the vault tree's first column, so the crafted state
        // was not applied.
        QCOMPARE(window->findChild<TAVTreeView *>("treeView")->header()->sectionSize(0), 250);
        // The sound state for the computer tree is still applied, giving 321.
        QCOMPARE(window->findChild<TAVTreeView *>("fsTreeView")->header()->sectionSize(0), 321);
    }
    QVERIFY(writeBytes(file, before));
    store->read();
}

// Picking a language on the login page puts its translation in force at
// once; the next pick takes the previous one off again.
void TestMainWindow::languageComboTranslatesTheForm()
{
    auto window = makeWindow();
    auto *combo = window->findChild<QComboBox *>("cboLanguage");
    auto *login = window->findChild<QPushButton *>("btnLogin");
    QCOMPARE(login->text(), QString("Login"));

    // file is what languageFile reports after each pick. en_US keeps the previous name, as its
    // inline comment says.
    const struct { const char *code; const char *text; const char *file; } steps[] = {
        {"de_DE", "Anmelden", "kolvane_de_DE.qm"},
        {"fr_FR", "Connexion", "kolvane_fr_FR.qm"},
        {"en_US", "Login", "kolvane_fr_FR.qm"}, // the source language has no file
    };
    for (const auto &step : steps) {
        // comboIndex turns a language code into its position in the combo box.
        combo->setCurrentIndex(LanguageTable::comboIndex(step.code));
        QCOMPARE(MainWindow::curLanguage, QString(step.code));
        QCOMPARE(login->text(), QString::fromUtf8(step.text));
        QCOMPARE(window->languageFile(), QString(step.file));
    }
    // The prompt item keeps the language in force.
    combo->setCurrentIndex(LanguageTable::comboIndex("de_DE"));
    // Index 0 is the "[Select Language]" prompt, and choosing it changes nothing.
    combo->setCurrentIndex(0);
    QCOMPARE(MainWindow::curLanguage, QString("de_DE"));
    QCOMPARE(login->text(), QString("Anmelden"));
    // Destroying the window takes its translator off, so the source text comes back.
    window.reset();
    QCOMPARE(QCoreApplication::translate("MainWindowClass", "Login"), QString("Login"));
}

// The drive poll rereads the registry only when the mount table changed
// since the last tick, and clears the watcher's flags once it has acted.
void TestMainWindow::drivePollActsOnMountTableChanges()
{
    // A mount table in the kernel's mountinfo line format, written to a file the test controls.
    const QString table = dir.filePath("mountinfo");
    const QString root = "1 25 8:1 / / rw shared:1 - ext4 /dev/sda1 rw";
    const QString stick = "40 25 8:17 / /media/STICK2 rw shared:1 - vfat /dev/sdb1 rw";
    QVERIFY(writeBytes(table, (root + "\n").toUtf8()));
    // The path is set only around construction, so this window's watcher reads the test file and
    // later windows use the default.
    MainWindow::setMountTablePath(table);
    auto window = makeWindow();
    MainWindow::setMountTablePath(QString());
    // The window has a mount watcher only when its table could be read.
    QVERIFY(window->mountWatcher);

    // A stick the registry has not seen yet: nothing changed in the table,
    // so the tick leaves the registry as it was.
    drives.plug(USBStick("SER2", dir.filePath("stick2") + "/", 0x5581, 0x781));
    window->MountUnmountUSB();
    // With no change in the table, the tick does not reread the registry, so the stick stays
    // unknown.
    QVERIFY(!TAVStickManager::isFlashDriveAvailable("SER2"));

    QVERIFY(writeBytes(table, (root + "\n" + stick + "\n").toUtf8()));
    // A new line in the table makes the tick reread the registry, which then finds SER2.
    window->MountUnmountUSB();
    QVERIFY(TAVStickManager::isFlashDriveAvailable("SER2"));
    // Both flags are cleared once the tick has acted, so the next tick starts fresh.
    QVERIFY(!window->mountWatcher->isMount());
    QVERIFY(!window->mountWatcher->isUnmount());

    drives.unplug("SER2");
    QVERIFY(writeBytes(table, (root + "\n").toUtf8()));
    window->MountUnmountUSB();
    QVERIFY(!TAVStickManager::isFlashDriveAvailable("SER2"));
    // Removing the line counts as an unmount; the registry drops SER2 and the flag is cleared.
    QVERIFY(!window->mountWatcher->isUnmount());
}

// Mounts that are neither drives nor under a vault come and go all the time
// on a busy machine: the view stays where the user left it. A vault's drive
// that goes still takes the view back to the vault list.
void TestMainWindow::unrelatedMountsLeaveTheViewAlone()
{
    const QString table = dir.filePath("mountinfo-unrelated");
    const QString root = "1 25 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n";
    // A mount that is neither a plugged drive nor under a vault.
    const QString other = "77 25 0:52 / /run/user/1000/doc rw - fuse.portal portal rw\n";
    QVERIFY(writeBytes(table, root.toUtf8()));
    MainWindow::setMountTablePath(table);
    auto window = makeWindow();
    MainWindow::setMountTablePath(QString());

    VaultFixture fixture;
    // The stick's path is the fixture's vault folder, so the vault below lies on it.
    drives.plug(USBStick("SER3", fixture.path("vaults") + "/", 0x5581, 0x781));
    // The registry is updated before the vault is added, so the vault records SER3 as its
    // location.
    TAVStickManager::update();
    TAVVault *vault = fixture.addVault("Alpha");
    TAVFolder *inner = fixture.addFolder(vault, "Inner");
    fixture.addFile(inner, "a.txt", "alpha");
    TAVFileSystem::getInstance()->addVaultItem(vault);
    QCOMPARE(TAVFileSystem::getInstance()->getVaultList().first().location, QString("SER3"));
    window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
    window->unlocked = true;
    window->show();
    // The window is maximized, so the checks can prove a tick does not restore or resize it.
    window->setWindowState(Qt::WindowMaximized);
    window->updateView(inner);
    TAVFileSystemModel *model = TAVFileSystemModel::getInstance();
    auto *view = window->findChild<TAVTreeView *>("treeView");
    // The first row of the folder view is selected; it must stay selected through each tick.
    view->setCurrentIndex(model->index(0, 0));
    QCOMPARE(view->getSelectedTAVItems().size(), 1);

    // The unrelated mount is added, then taken away. After each tick the folder, the selection,
    // the maximized state and the loaded vault are all as before.
    for (const QString &lines : {root + other, root}) {
        QVERIFY(writeBytes(table, lines.toUtf8()));
        window->MountUnmountUSB();
        QCOMPARE(model->rootItem(), static_cast<TAVItemContainer *>(inner));
        QCOMPARE(view->getSelectedTAVItems().size(), 1);
        QCOMPARE(view->getSelectedTAVItems().first()->GetName(), QString("a.txt"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(vault->isLoaded());
    }

    // The vault's drive unplugged: unloaded, and the view is back at the list.
    drives.unplug("SER3");
    // The unrelated line stays while the stick goes, so only the vault's own drive causes the
    // change.
    QVERIFY(writeBytes(table, (root + other).toUtf8()));
    window->MountUnmountUSB();
    QVERIFY(!vault->isLoaded());
    QCOMPARE(model->rootItem(), static_cast<TAVItemContainer *>(TAVFileSystem::getInstance()));
    window->hide();
}

// Decrypted copies whose changes never reached their vault are never lost
// silently: the lock lists those it keeps, the next start those it finds.
void TestMainWindow::keptCopiesAreToldAtLockAndAtStart()
{
    QString copy;
    {
        auto window = makeWindow();
        VaultFixture fixture;
        TAVVault *vault = fixture.addVault("Alpha");
        TAVFile *file = fixture.addFile(vault, "note.txt", "first");
        window->findChild<QStackedWidget *>("centralStackedWidget")->setCurrentIndex(1);
        window->unlocked = true;
        // openCopy gives the path of a decrypted copy, and the test then edits it.
        copy = window->fileWatcher->openCopy(file);
        QVERIFY(writeBytes(copy, "edited while the vault is closed"));
        // Unloading the vault means the edit can no longer be written back to it.
        vault->unload();

        ScriptedPrompter prompter;
        window->on_actionLock_triggered();
        QVERIFY(!prompter.prompts.isEmpty());
        // The last prompt of the lock is the warning that names the kept copy.
        const ScriptedPrompter::Prompt told = prompter.prompts.last();
        QCOMPARE(told.icon, QMessageBox::Warning);
        QCOMPARE(told.buttonTexts, QStringList({"OK"}));
        QVERIFY2(told.text.contains(copy), qPrintable(told.text));
        // The copy is kept with the edit intact, not deleted.
        QCOMPARE(fileBytes(copy), QByteArray("edited while the vault is closed"));

    }

    // The copy outlived its run: the next start names it.
    const QString left = dir.filePath("tmp/Kolvane Vave/")
        + QString::number(FileFixture::endedProcessId()) + "-k1k2k3";
    const QString kept = left + "/0123/note.txt";
    QVERIFY(QDir().mkpath(left + "/0123"));
    QVERIFY(writeBytes(kept, "edits"));
    // The kept-copies list names each copy relative to its folder.
    QVERIFY(writeBytes(left + "/kept-copies", "0123/note.txt\n"));
    ScriptedPrompter prompter;
    auto window = makeWindow();
    // Exactly one warning at start, and it gives the kept file's full path.
    QCOMPARE(prompter.prompts.size(), 1);
    QCOMPARE(prompter.prompts.first().icon, QMessageBox::Warning);
    QVERIFY2(prompter.prompts.first().text.contains(kept), qPrintable(prompter.prompts.first().text));
    // Naming the copy does not delete it.
    QVERIFY(QFile::exists(kept));
    window.reset();
    // The folder is removed, so no later start finds it again.
    QVERIFY(QDir(left).removeRecursively());
}

// QTEST_MAIN builds the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
