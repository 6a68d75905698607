/*
 * Drives TAVProgressDialog through its public setters, a FakeClock and synthetic input, then reads
 * the results back from named child widgets: the main bar, the percent, estimate and information
 * labels, and the cancel button. Timed tests create the clock before the dialog and advance it in
 * milliseconds, so each estimate follows from byte counts and elapsed time that the test fixes.
 * Most tests call reset() first, then the size setters, and then setItemValue. The expected texts
 * show setItemValue refreshing the bar, percent, estimate and information together. Window tests
 * check how cancel, Escape, Ctrl+W and the two close paths differ, and which frame flags the
 * dialog requests.
 */
#include "fakeclock.h"
#include "screenshot.h"
#include "tavprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace {

// The prefix that live estimate updates write, spaces included; after a language change the form's
// own text is spaced differently, so languageChangeRestoresFormTexts spells its text out in full.
const QString Estimate = QStringLiteral("Estimated Time to Complete:    ");

QString labelText(const TAVProgressDialog &dialog, const char *name)
{
    // A missing label yields a "<no name>" text instead of a null dereference, so the QCOMPARE
    // fails with the object name in its message.
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

int barValue(const TAVProgressDialog &dialog)
{
    return dialog.findChild<QProgressBar *>(QStringLiteral("progBarMain"))->value();
}

} // namespace

// Each private slot is one test case; a slot with a _data partner runs once for every row that the
// partner adds.
class TestTAVProgressDialog : public QObject
{
    Q_OBJECT
private slots:
    void estimate_data();
    void estimate();
    void singleFileHalfDone();
    void itemSuffixOnlyWithSeveralItems();
    void informationShowsItemTail_data();
    void informationShowsItemTail();
    void resetTexts();
    void throughputReestimatedAfterTwentySeconds();
    void throughputKeptAcrossJobs();
    void questionTimeIsNoPartOfTheJob();
    void slowJobNeverDividesByZero();
    void percentHeldToRange_data();
    void percentHeldToRange();
    void mainValueAndLimitsShowPercent();
    void cancelButtonCancelsOnly();
    void ctrlWCancelsOnce();
    void escapeCancelsRunningJob();
    void windowManagerCloseCancels();
    void ownerCloseHidesWithoutCancel();
    void languageChangeRestoresFormTexts();
    void titleBarWithoutButtons();
};

void TestTAVProgressDialog::estimate_data()
{
    // Before the first re-estimate the throughput is 1,500,000 bytes a second;
    // a second is added whenever bytes are left, also when the division is exact.
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("remain");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("estimate");
    // Each estimate is remain / 1,500,000 rounded down, plus one second when bytes remain, shown
    // in the largest whole unit: 30,000,000 gives 20 + 1 = 21 seconds. The bar is (total - remain)
    // * 100 / total rounded down, so with 1 byte of 1,000 left it reads 99.
    QTest::newRow("nothing left") << quint64(1000) << quint64(0) << 100 << "0 seconds";
    QTest::newRow("1 byte left") << quint64(1000) << quint64(1) << 99 << "1 seconds";
    QTest::newRow("exactly one second of bytes") << quint64(1500000) << quint64(1500000) << 0 << "2 seconds";
    QTest::newRow("30,000,000 bytes") << quint64(30000000) << quint64(30000000) << 0 << "21 seconds";
    QTest::newRow("59 s") << quint64(87000000) << quint64(87000000) << 0 << "59 seconds";
    // 88,500,000 bytes give 59 + 1 = 60 seconds, the first value shown in minutes; 5,397,000,000
    // give 3,599 seconds, still 59 minutes because the unit is rounded down.
    QTest::newRow("60 s") << quint64(88500000) << quint64(88500000) << 0 << "1 minutes";
    QTest::newRow("3,599 s") << quint64(5397000000) << quint64(5397000000) << 0 << "59 minutes";
    // 3,600 seconds is the first value shown in hours; 7,199 seconds still reads 1 hours, so hours
    // are rounded down too.
    QTest::newRow("3,600 s") << quint64(5398500000) << quint64(5398500000) << 0 << "1 hours";
    QTest::newRow("7,199 s") << quint64(10797000000) << quint64(10797000000) << 0 << "1 hours";
    // 100,000,000 left give 66 + 1 = 67 seconds, shown as 1 minutes, while half of the bytes done
    // puts the bar at 50.
    QTest::newRow("half of a job") << quint64(200000000) << quint64(100000000) << 50 << "1 minutes";
    // With a total of 0 the bar reads 100 and the estimate 0 seconds, even when remaining bytes
    // are set.
    QTest::newRow("total 0") << quint64(0) << quint64(0) << 100 << "0 seconds";
    QTest::newRow("total 0, remain set") << quint64(0) << quint64(5000) << 100 << "0 seconds";
    // A remaining size above the total keeps the bar at 0.
    QTest::newRow("remain above total") << quint64(1000) << quint64(5000) << 0 << "1 seconds";
}

void TestTAVProgressDialog::estimate()
{
    QFETCH(quint64, total);
    QFETCH(quint64, remain);
    QFETCH(int, bar);
    QFETCH(QString, estimate);
    // No time passes, so the starting throughput of 1,500,000 bytes a second is used.
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(total);
    dialog.setRemainSize(remain);
    // An item of size 0 at value 0 refreshes the texts while adding no done bytes, so the results
    // follow from total and remain alone.
    dialog.setCurItemSize(0);
    dialog.setItemValue(0);
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + estimate);
    QCOMPARE(barValue(dialog), bar);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("%1%").arg(bar));
}

void TestTAVProgressDialog::singleFileHalfDone()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(1000);
    dialog.setRemainSize(1000);
    dialog.setMainProgressVisible(false);
    dialog.setTaskInformation(QStringLiteral("Encrypting"), QStringLiteral("notes.txt"));
    dialog.setCurItemSize(1000);
    // With the main progress hidden, 50% of the 1,000-byte item is 500 bytes: bar and percent read
    // 50, the 500 remaining bytes give 0 + 1 second, and the information has no percent suffix.
    dialog.setItemValue(50);
    QCOMPARE(barValue(dialog), 50);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("50%"));
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("1 seconds"));
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Encrypting notes.txt"));
}

void TestTAVProgressDialog::itemSuffixOnlyWithSeveralItems()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(4000);
    dialog.setRemainSize(4000);
    dialog.setMainProgressVisible(true);
    // A placeholder-like text in the task or the name stays as it is.
    dialog.setTaskInformation(QStringLiteral("Copying %1"), QStringLiteral("100%2.txt"));
    dialog.setCurItemSize(1000);
    dialog.setItemValue(40);
    // The main progress is visible, so the suffix shows the item's own percent after the name.
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Copying %1 100%2.txt (40%)"));
    // 400 of 4,000 bytes: the bar shows the job, the suffix the item.
    QCOMPARE(barValue(dialog), 10);
    // The suffix follows the item value alone and reads the full 100.
    dialog.setItemValue(100);
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Copying %1 100%2.txt (100%)"));
}

void TestTAVProgressDialog::informationShowsItemTail_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    // 36 characters is the longest item text shown whole; longer texts keep their last 36, which
    // drops a path's directories as well as leading characters. In the last row the kept tail is
    // one unit short because the lone half is dropped.
    const QString name36 = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QTest::newRow("short") << "a.txt"
                           << "a.txt";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("36 characters") << name36 << name36;
    QTest::newRow("37 characters") << QString(QLatin1Char('X') + name36) << name36;
    QTest::newRow("long path") << QString(QStringLiteral("/home/user/Documents/") + name36) << name36;
    // A cut between the two halves of a character drops the lone half.
    QTest::newRow("cut through a character")
        << QString(QStringLiteral("ab") + QString::fromUtf8("\xF0\x9F\x94\x91") + name36.left(35))
        << name36.left(35);
}

void TestTAVProgressDialog::informationShowsItemTail()
{
    QFETCH(QString, item);
    QFETCH(QString, shown);
    TAVProgressDialog dialog;
    // setTaskInformation alone fills the information label, joining the task and the shown item
    // with one space.
    dialog.setTaskInformation(QStringLiteral("Decrypting"), item);
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Decrypting ") + shown);
}

void TestTAVProgressDialog::resetTexts()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(1000);
    dialog.setRemainSize(1000);
    dialog.setCurItemSize(1000);
    dialog.setMainProgressVisible(true);
    dialog.setTaskInformation(QStringLiteral("Encrypting"), QStringLiteral("a.txt"));
    dialog.setItemValue(50);
    // A canceled job with a half-done item sets the state that the next reset() must clear.
    dialog.cancel();

    dialog.reset();
    QCOMPARE(dialog.wasCanceled, false);
    QCOMPARE(labelText(dialog, "lblInformation"), QString());
    // Before any size is set, the estimate reads 0 minutes.
    QCOMPARE(labelText(dialog, "lblEstimate"), QStringLiteral("Estimated Time to Complete:    0 minutes"));
    QCOMPARE(barValue(dialog), 0);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("50%")); // until the first update
    QCOMPARE(dialog.getRemainSize(), quint64(0));
    // The task and the several-items flag are forgotten too.
    dialog.setItemValue(20);
    // With no task left, an item update writes no information text and no suffix.
    QCOMPARE(labelText(dialog, "lblInformation"), QString());
}

void TestTAVProgressDialog::throughputReestimatedAfterTwentySeconds()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    // The single item holds all 100,000,000 bytes, so item value n marks n,000,000 bytes done.
    dialog.setTotalSize(100000000);
    dialog.setRemainSize(100000000);
    dialog.setCurItemSize(100000000);

    clock.advance(20000); // not yet past 20 s: the first job's 1,500,000 bytes a second
    dialog.setItemValue(40);
    // 60,000,000 left at 1,500,000 a second: 40 + 1 = 41.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("41 seconds"));

    clock.advance(1000); // 40,000,000 bytes in 20 s counted from the first second
    dialog.setItemValue(40);
    // At 2,000,000 a second, 60,000,000 / 2,000,000 = 30, plus 1.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("31 seconds"));

    clock.advance(2000); // 23 s: the next re-estimate waits for 25 s
    dialog.setItemValue(50);
    // Still 2,000,000 a second: 50,000,000 left give 25 + 1.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("26 seconds"));

    clock.advance(3000); // 26 s: 60,000,000 / 25 s = 2,400,000 bytes a second
    dialog.setItemValue(60);
    // 40,000,000 left / 2,400,000 = 16, plus 1.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("17 seconds"));
}

// A question open for four minutes in the middle of a job: the estimate is
// the one of a job that ran 21 seconds, as without the question.
void TestTAVProgressDialog::questionTimeIsNoPartOfTheJob()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(100000000);
    dialog.setRemainSize(100000000);
    dialog.setCurItemSize(100000000);
    clock.advance(5000);
    // Pauses nest: the clock runs again only after as many resumes as pauses, so of the 261 s here
    // only the first 5 and the last 16 count.
    dialog.pauseClock();
    clock.advance(120000);
    dialog.pauseClock(); // a second box over the first
    clock.advance(60000);
    dialog.resumeClock();
    // One resume matches only the inner pause, so these 60 s are not counted either.
    clock.advance(60000);
    dialog.resumeClock();
    clock.advance(16000);
    dialog.setItemValue(40);
    // 40,000,000 bytes in the 20 counted seconds give 2,000,000 a second: 60,000,000 / 2,000,000 +
    // 1 = 31.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("31 seconds"));
    // A new job starts unpaused.
    dialog.pauseClock();
    // reset() clears the pause left open above; otherwise the 21 s below would not count.
    dialog.reset();
    dialog.setTotalSize(100000000);
    dialog.setRemainSize(100000000);
    dialog.setCurItemSize(100000000);
    clock.advance(21000);
    dialog.setItemValue(40);
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("31 seconds"));
}

void TestTAVProgressDialog::throughputKeptAcrossJobs()
{
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(100000000);
    dialog.setRemainSize(100000000);
    dialog.setCurItemSize(100000000);
    clock.advance(21000);
    dialog.setItemValue(40); // 2,000,000 bytes a second

    dialog.reset();
    dialog.setTotalSize(30000000);
    dialog.setRemainSize(30000000);
    // 30,000,000 / 2,000,000 = 15, plus 1 = 16, so the throughput measured in the last job
    // survives reset().
    dialog.setItemValue(0);
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("16 seconds"));

    // A new dialog starts again from 1,500,000.
    TAVProgressDialog fresh;
    fresh.reset();
    fresh.setTotalSize(30000000);
    fresh.setRemainSize(30000000);
    fresh.setItemValue(0);
    // 30,000,000 / 1,500,000 = 20, plus 1.
    QCOMPARE(labelText(fresh, "lblEstimate"), Estimate + QStringLiteral("21 seconds"));
}

void TestTAVProgressDialog::slowJobNeverDividesByZero()
{
    // 10,000 bytes in 30 s measure as 0 bytes a second; the previous
    // throughput stays, so the estimate neither crashes nor jumps.
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(1000000000);
    dialog.setRemainSize(1000000000);
    dialog.setCurItemSize(1000000);
    clock.advance(30000);
    dialog.setItemValue(1);
    // Starting throughput: 999,990,000 left / 1,500,000 = 666, plus 1 = 667 s, shown as 11
    // minutes.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("11 minutes"));
    clock.advance(30000);
    dialog.setItemValue(2);
    // The second 30 s again measure 0, and 999,980,000 left still give 667 s.
    QCOMPARE(labelText(dialog, "lblEstimate"), Estimate + QStringLiteral("11 minutes"));
}

void TestTAVProgressDialog::percentHeldToRange_data()
{
    // The bar ignores values outside its range, so the label shows the fault.
    QTest::addColumn<quint64>("remain");
    QTest::addColumn<quint64>("itemSize");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("overall");
    QTest::addColumn<int>("item");
    // Done bytes are item size times value / 100, so -5 and 250 fall outside the item; both the
    // overall label and the information suffix stay within 0 to 100.
    QTest::newRow("item below 0") << quint64(1000) << quint64(1000) << -5 << 0 << 0;
    QTest::newRow("item above 100") << quint64(1000) << quint64(1000) << 250 << 100 << 100;
    // An item larger than what is left, fully done, still shows 100 overall.
    QTest::newRow("item larger than what is left") << quint64(500) << quint64(1000) << 100 << 100 << 100;
}

void TestTAVProgressDialog::percentHeldToRange()
{
    QFETCH(quint64, remain);
    QFETCH(quint64, itemSize);
    QFETCH(int, value);
    QFETCH(int, overall);
    QFETCH(int, item);
    FakeClock clock;
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTotalSize(1000);
    dialog.setRemainSize(remain);
    dialog.setMainProgressVisible(true);
    dialog.setTaskInformation(QStringLiteral("Copying"), QStringLiteral("a.txt"));
    dialog.setCurItemSize(itemSize);
    dialog.setItemValue(value);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("%1%").arg(overall));
    QCOMPARE(barValue(dialog), overall);
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Copying a.txt (%1%)").arg(item));
}

void TestTAVProgressDialog::mainValueAndLimitsShowPercent()
{
    TAVProgressDialog dialog;
    // Each limit change refreshes the percent label from the bar, so it reads the value the bar
    // holds after that change.
    dialog.setMainMaximum(57);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("57%"));
    QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("progBarMain"))->maximum(), 57);
    dialog.setMainMinimum(3);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("3%"));
    dialog.setMainMaximum(100);
    dialog.setMainValue(100);
    QCOMPARE(labelText(dialog, "lbpercent"), QStringLiteral("100%"));
    QCOMPARE(barValue(dialog), 100);
}

void TestTAVProgressDialog::cancelButtonCancelsOnly()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.show();
    QSignalSpy canceled(&dialog, &TAVProgressDialog::canceled);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    // A real mouse click emits canceled exactly once and sets wasCanceled.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.wasCanceled);
    QVERIFY(dialog.isVisible()); // the owner stops the job and closes
}

void TestTAVProgressDialog::ctrlWCancelsOnce()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.show();
    dialog.activateWindow();
    // The key goes to the active window, so the test waits for activation before sending Ctrl+W.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy canceled(&dialog, &TAVProgressDialog::canceled);
    QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
    // QTRY_COMPARE polls because the shortcut delivers its cancel through an animated click rather
    // than at once.
    QTRY_COMPARE(canceled.count(), 1);
    QTest::qWait(200); // the shortcut's animated click has ended
    // No second canceled arrives after the click ends, so the shortcut and the button press are
    // counted once together.
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.wasCanceled);
}

void TestTAVProgressDialog::escapeCancelsRunningJob()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.show();
    QSignalSpy canceled(&dialog, &TAVProgressDialog::canceled);
    // Escape, which a plain QDialog turns into reject() and a hide, here emits canceled and leaves
    // the dialog shown.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.wasCanceled);
    QVERIFY(dialog.isVisible());
}

void TestTAVProgressDialog::windowManagerCloseCancels()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy canceled(&dialog, &TAVProgressDialog::canceled);
    // Closing through the QWindow acts as the frame's close request; it emits canceled, but the
    // dialog stays visible.
    dialog.windowHandle()->close();
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.isVisible());
}

void TestTAVProgressDialog::ownerCloseHidesWithoutCancel()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.show();
    QSignalSpy canceled(&dialog, &TAVProgressDialog::canceled);
    dialog.setMainValue(100);
    // QWidget::close() from the owner, with the main value at its end, hides the dialog and
    // returns true without emitting canceled.
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(canceled.count(), 0);
    QVERIFY(!dialog.wasCanceled);
}

void TestTAVProgressDialog::languageChangeRestoresFormTexts()
{
    TAVProgressDialog dialog;
    dialog.reset();
    dialog.setTaskInformation(QStringLiteral("Encrypting"), QStringLiteral("a.txt"));
    dialog.setMainValue(30);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(labelText(dialog, "lblInformation"), QStringLiteral("Encrypting..."));
    // The form's estimate uses two decimals and one space after the colon, unlike the live prefix
    // in Estimate.
    QCOMPARE(labelText(dialog, "lblEstimate"), QStringLiteral("Estimated Time to Complete: 0.00 minutes"));
    QCOMPARE(labelText(dialog, "lbpercent"), QString());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
}

void TestTAVProgressDialog::titleBarWithoutButtons()
{
    // Without the title hint an X11 window manager draws no frame at all, and
    // the window can't be moved.
    TAVProgressDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Flags are read from the widget and from its native window, so a hint that the platform drops
    // or adds also fails the test.
    const Qt::WindowFlags asked = dialog.windowFlags();
    const Qt::WindowFlags given = dialog.windowHandle()->flags();
    for (const Qt::WindowFlags flags : {asked, given}) {
        // The window type must be Dialog, with a customized title bar that keeps the title.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        // QVERIFY2 prints any unwanted hint in hex, so the failure names the flag.
        for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                             Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint,
                                             Qt::FramelessWindowHint})
            QVERIFY2(!(flags & button), qPrintable(QString::number(int(button), 16)));
    }
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.size(), QSize(410, 105));
    // The screenshot is taken only when enabled, after sample texts are filled in so that the
    // picture shows a running job.
    if (ScreenShot::enabled()) {
        dialog.setTaskInformation(QStringLiteral("Encrypting"), QStringLiteral("holiday-photos-2023.zip"));
        dialog.setMainValue(40);
        QVERIFY(ScreenShot::take(QStringLiteral("progress-titlebar")));
    }
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot, each
// _data row separately.
QTEST_MAIN(TestTAVProgressDialog)
#include "tst_tavprogressdialog.moc"
