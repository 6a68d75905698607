/*
 * Wraps the toolkit's message box so that it rejects itself when the application locks and
 * re-emits every user-input event as userAction(). It also puts the focus on the default button
 * when it shows, and rejects on Escape when there are several buttons and no escape button.
 */
#include "tavmessagebox.h"

#include "locknotifier.h"
#include "useractivity.h"

#include <QKeyEvent>
#include <QPushButton>

TAVMessageBox::TAVMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    connect(LockNotifier::getInstance(), &LockNotifier::locked, this, &QDialog::reject);
}

TAVMessageBox::TAVMessageBox(QWidget *parent)
    : QMessageBox(parent)
{
    connect(LockNotifier::getInstance(), &LockNotifier::locked, this, &QDialog::reject);
}

void TAVMessageBox::On_UserAction()
{
    emit userAction();
}

bool TAVMessageBox::event(QEvent *e)
{
    if (isUserActivity(e->type()))
        emit userAction();
    return QMessageBox::event(e);
}

void TAVMessageBox::showEvent(QShowEvent *e)
{
    QMessageBox::showEvent(e);
    // Set after the base showEvent; with no default button the focus stays where the toolkit put
    // it.
    if (QPushButton *button = defaultButton())
        button->setFocus(Qt::OtherFocusReason);
}

void TAVMessageBox::keyPressEvent(QKeyEvent *e)
{
    // A box of one button closes with it, as the toolkit does.
    if (e->matches(QKeySequence::Cancel) && !escapeButton() && buttons().size() > 1) {
        reject();
        return;
    }
    QMessageBox::keyPressEvent(e);
}
