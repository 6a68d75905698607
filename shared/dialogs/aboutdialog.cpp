/*
 * Builds the modal About box with the edition and version, the release date, and links to the
 * product's web page and terms; Ctrl+W closes it and a lock signal rejects it.
 */
#include "aboutdialog.h"

#include "locknotifier.h"

#include "textfit.h"
#include "ui_aboutdialog.h"

#include "productinfo.h"

#include <QAction>
#include <QPushButton>

// Kept at file scope outside any namespace, where Q_INIT_RESOURCE has to be called, to load the
// dialogs resource file.
static void initDialogResources()
{
    Q_INIT_RESOURCE(dialogs);
}

namespace {

// An HTML anchor to target showing text; the fully encoded URL and the text are both HTML-escaped,
// so neither can add markup.
QString link(const QUrl &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
{
    initDialogResources();
    ui->setupUi(this);

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actionclose"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    // The lock closes it with the rest: the inactivity timer runs while it is open.
    connect(LockNotifier::getInstance(), &LockNotifier::locked, this, &QDialog::reject);

    // The label's own form text becomes the text of the terms link.
    ui->lblSLA->setText(link(ProductInfo::webPage(QStringLiteral("/terms-conditions")), ui->lblSLA->text()));
    ui->lblURL->setText(link(ProductInfo::webPage(), ProductInfo::webHost()));
    ui->lblVersion->setText(
        QStringLiteral("%1 %2").arg(ProductInfo::editionTitle(), ProductInfo::displayVersion()));
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), ProductInfo::releaseDate()));
    // The OK text comes from the main window's translation context.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    setModal(true);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    TextFit::grow(this);
    QDialog::showEvent(event);
}
