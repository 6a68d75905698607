#ifndef PAGEFITTER_H
#define PAGEFITTER_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>

class QDialog;
class QPushButton;
class QStackedWidget;
class QWidget;

// Fits the pages of a form whose widgets sit at fixed places, laid out for
// the English texts, to the texts they hold now (another language, a
// message set at run time). On every page a word-wrapped label takes the
// height its text needs and whatever lies below it moves down by as much;
// the push buttons of a row take the width of their text and stay lined up
// on the row's right edge. The stack, and the dialog with it, grow to the
// tallest page, and wider when a row of buttons needs it; nothing ever
// shrinks below the form's own sizes.
class PageFitter
{
public:
    PageFitter(QDialog *dialog, QStackedWidget *pages);

    // Lays every page out again from the form's geometry.
    void fit();

private:
    void fitPage(QWidget *page, int extraWidth);
    // How much wider the page must be for its rows of buttons to hold their texts.
    int rowDeficit(QWidget *page) const;
    int gapAfter(const QList<QPushButton *> &row, int i) const;

    QPointer<QDialog> m_dialog;
    QPointer<QStackedWidget> m_pages;
    QHash<QWidget *, QRect> m_form; // each widget's place in the form
    QSize m_dialogSize;
    QRect m_pagesRect;
};

#endif // PAGEFITTER_H
