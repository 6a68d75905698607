/*
 * Lets the user choose how often updates are checked, and run a check at once. The constructor
 * shows the stored CheckUpdate period as one of four radio buttons, and Apply maps the checked one
 * back into checkUpdateValue and accepts. Check now records today's date and runs the checker
 * given through setChecker(). It then either reports that nothing is offered or opens the offer
 * dialog, whose Update request is passed on as confirmUpdate().
 */
#include "updateconfigdialog.h"
#include "ui_updateconfigdialog.h"

#include "clock.h"
#include "productinfo.h"
#include "prompter.h"
#include "tavlogging.h"
#include "tavsettings.h"
#include "updateavailabledialog.h"
#include "updaterequest.h"

#include <QCoreApplication>

UpdateConfigDialog::UpdateConfigDialog(QWidget *parent)
    : TAVDialog(parent)
    , ui(new Ui::UpdateConfigDialog)
{
    ui->setupUi(this);
    setButtonTexts();

    TAVSettings *settings = TAVSettings::getInstance();
    settings->beginGroup(QStringLiteral("Settings"));
    // A missing value reads as 1, the weekly check.
    const int period = settings->value(QStringLiteral("CheckUpdate"), 1).toInt();
    settings->endGroup();
    switch (period) {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    // Any other stored number, 0 included, shows as never.
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    // Set while the dialog is not yet shown, so the hiding that setWindowFlags causes does no
    // harm.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    delete ui;
}

void UpdateConfigDialog::setChecker(std::function<int()> checker)
{
    m_checker = std::move(checker);
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    TAVSettings *settings = TAVSettings::getInstance();
    settings->beginGroup(QStringLiteral("Settings"));
    // The date is stored before the check runs, so it is kept even when no checker is set or the
    // check fails; a failed write is only logged.
    settings->setValue(QStringLiteral("DateCheckUpdate"), Clock::getInstance()->currentDateTime().date());
    settings->endGroup();
    if (settings->write() != TAVSettings::WriteOk)
        LOG_ERROR << "Settings not written after the update check date";

    if (!m_checker) {
        LOG_ERROR << "no update check to run";
        return;
    }
    // Runs synchronously and returns one of UpdateRequest's results.
    const int result = m_checker();
    const QString title = ProductInfo::title();
    // A reply whose package address can't be fetched offers nothing to install.
    if (result == UpdateRequest::Failed || result == UpdateRequest::NoOffer) {
        Prompter::instance()->ask(
            QMessageBox::Information, title,
            tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates "
               "available.\nPlease try again later.")
                .arg(title, ProductInfo::displayVersion()),
            QMessageBox::Close, QMessageBox::Close);
    } else if (result == UpdateRequest::Found) {
        // Modal and on the stack: its connections end with it when exec() returns.
        UpdateAvailableDialog offer(this);
        offer.setWindowTitle(title + tr(" - New Version Available"));
        offer.SetReleaseNotes(UpdateRequest::lastOffer().releaseNote);
        connect(&offer, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        connect(&offer, &TAVDialog::userAction, this, &TAVDialog::userAction);
        offer.exec();
    }
    // Anything else (a refusing proxy, a reply that is not XML) says nothing.
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    // The reverse of the constructor's mapping; the choice is only kept in checkUpdateValue, and
    // nothing is written to the settings here.
    if (ui->radOneWeek->isChecked())
        checkUpdateValue = 1;
    else if (ui->radEveryTwoWeek->isChecked())
        checkUpdateValue = 2;
    else if (ui->radOneaMonth->isChecked())
        checkUpdateValue = 3;
    else
        checkUpdateValue = 0;
    accept();
}

void UpdateConfigDialog::accept()
{
    TAVDialog::accept();
}

void UpdateConfigDialog::changeEvent(QEvent *e)
{
    TAVDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setButtonTexts();
    }
}

void UpdateConfigDialog::setButtonTexts()
{
    // retranslateUi sets the form's texts again, so changeEvent calls this after it; OK and Cancel
    // take the main window's translations.
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}
