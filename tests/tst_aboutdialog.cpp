/*
 * Checks the About dialog: its label texts, links, size and single OK button; that OK accepts
 * while Ctrl+W rejects; that a language change drops the link markup from the licence label but
 * keeps the version and date; and that a lock notification closes it. Modal runs are answered by a
 * ModalAnswerer that acts on the dialog once it shows, and its ok() is checked after exec returns.
 */
#include "aboutdialog.h"
#include "locknotifier.h"
#include "modalanswerer.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Looks a label up by object name; a missing label makes findChild return null and the test crash
// rather than fail.
QString text(const AboutDialog &dialog, const char *label)
{
    return dialog.findChild<QLabel *>(QLatin1String(label))->text();
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void links();
    void endings_data();
    void endings();
    void languageChangeKeepsVersionDropsLink();
    void lockClosesIt();
};

void TestAboutDialog::texts()
{
    AboutDialog dialog;
    QCOMPARE(text(dialog, "lblVersion"), QStringLiteral("Kolvane Vave 6.0.4M"));
    QCOMPARE(text(dialog, "lbReleaseDate"), QStringLiteral("Date: 20/11/2014"));
    QVERIFY(text(dialog, "lblCopyright").contains(QStringLiteral("All rights reserved")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kolvane\u2122 - About"));
    auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Exactly one button in the box, so OK is the only button that accepts.
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->buttons().size(), 1);
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.size(), QSize(300, 429));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lblImage"))->pixmap(Qt::ReturnByValue).isNull());
}

void TestAboutDialog::links()
{
    AboutDialog dialog;
    QCOMPARE(text(dialog, "lblSLA"),
             QStringLiteral("<a href=\"https://www.kolvane.example/terms-conditions\">Software License Agreement</a>"));
    QCOMPARE(text(dialog, "lblURL"), QStringLiteral("<a href=\"https://www.kolvane.example/\">www.kolvane.example</a>"));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblSLA"))->openExternalLinks());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblURL"))->openExternalLinks());
}

void TestAboutDialog::endings_data()
{
    QTest::addColumn<bool>("ctrlW");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << false << 1;
    QTest::newRow("Ctrl+W rejects") << true << 0;
}

void TestAboutDialog::endings()
{
    QFETCH(bool, ctrlW);
    QFETCH(int, result);
    AboutDialog dialog;
    QVERIFY(dialog.findChild<QAction *>(QStringLiteral("actionclose")));
    ModalAnswerer answers(3000);
    // Runs once the dialog is shown: either clicks OK, or activates the window first so the Ctrl+W
    // key click reaches the dialog's close action.
    answers.act([ctrlW](QWidget *shown) {
        if (!ctrlW) {
            QVERIFY(ModalAnswerer::clickButton(shown, QStringLiteral("OK")));
            return;
        }
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(shown, Qt::Key_W, Qt::ControlModifier);
    });
    // exec returns 1 when accepted and 0 when rejected, QDialog's Accepted and Rejected codes.
    QCOMPARE(dialog.exec(), result);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
}

void TestAboutDialog::languageChangeKeepsVersionDropsLink()
{
    AboutDialog dialog;
    // Sent directly so the dialog retranslates at once, without a translator being installed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(text(dialog, "lblSLA"), QStringLiteral("Software License Agreement"));
    QCOMPARE(text(dialog, "lblVersion"), QStringLiteral("Kolvane Vave 6.0.4M"));
    QCOMPARE(text(dialog, "lbReleaseDate"), QStringLiteral("Date: 20/11/2014"));
}

void TestAboutDialog::lockClosesIt()
{
    // The inactivity timer runs while it is open; the lock closes it.
    AboutDialog dialog;
    ModalAnswerer answers(3000);
    // The lock is raised from inside the modal loop; exec returning 0 shows the dialog was
    // rejected, not accepted.
    answers.act([](QWidget *) { LockNotifier::getInstance()->notifyLocked(); });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY2(answers.ok(), qPrintable(answers.errorString()));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
