#include "pagefitter.h"

#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextDocument>

#include <algorithm>

namespace {

// Room left under the lowest widget of a page, as the form leaves it.
constexpr int kBottomMargin = 7;
// What a label may lack in height before it counts as cut.
constexpr int kSpacingSlack = 4;

QList<QWidget *> childWidgets(QWidget *parent)
{
    return parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The height the label's text needs at its width. Blank paragraphs at the
// end of a rich text (the form's spacing) take no room of their own.
int neededHeight(const QLabel *label)
{
    QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        static const QRegularExpression blankTail(
            QStringLiteral("(\\s*<p[^>]*>\\s*(<br\\s*/?>|&nbsp;)?\\s*</p>)+(\\s*</body>)"));
        text.replace(blankTail, QStringLiteral("\\3"));
    }
    QLabel probe;
    probe.setFont(label->font());
    probe.setTextFormat(rich ? Qt::RichText : Qt::PlainText);
    probe.setWordWrap(true);
    probe.setMargin(label->margin());
    probe.setIndent(label->indent());
    probe.setText(text);
    return probe.heightForWidth(label->width());
}

// Between two widgets of a row.
constexpr int kGap = 5;

// The width a button's text and icon take, with the style's padding.
int textWidth(const QPushButton *button)
{
    int width = button->fontMetrics().horizontalAdvance(button->text()) + 16;
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// The push buttons of a page by rows (the same top), each left to right.
QList<QList<QPushButton *>> buttonRows(const QList<QWidget *> &widgets)
{
    QMap<int, QList<QPushButton *>> rows;
    for (QWidget *widget : widgets)
        if (auto *button = qobject_cast<QPushButton *>(widget))
            rows[button->y()].append(button);
    QList<QList<QPushButton *>> out;
    for (QList<QPushButton *> row : qAsConst(rows)) {
        std::sort(row.begin(), row.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        out << row;
    }
    return out;
}

} // namespace

int PageFitter::gapAfter(const QList<QPushButton *> &row, int i) const
{
    return std::max(0, m_form.value(row.at(i + 1)).x() - (m_form.value(row.at(i)).x() + m_form.value(row.at(i)).width()));
}

PageFitter::PageFitter(QDialog *dialog, QStackedWidget *pages)
    : m_dialog(dialog), m_pages(pages), m_dialogSize(dialog->size()), m_pagesRect(pages->geometry())
{
    for (int i = 0; i < pages->count(); ++i)
        for (QWidget *widget : childWidgets(pages->widget(i)))
            m_form.insert(widget, widget->geometry());
    for (QWidget *widget : childWidgets(dialog))
        if (widget != pages)
            m_form.insert(widget, widget->geometry());
}

void PageFitter::fitPage(QWidget *page, int extraWidth)
{
    QList<QWidget *> widgets = childWidgets(page);
    for (QWidget *widget : widgets)
        if (m_form.contains(widget))
            widget->setGeometry(m_form.value(widget));
    std::sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });

    // Taller labels push down what lies below them, top to bottom.
    for (QWidget *widget : qAsConst(widgets)) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label || !label->wordWrap() || label->text().isEmpty())
            continue;
        const int grow = neededHeight(label) - label->height();
        // A few pixels short is the spacing under the last line, not text.
        if (grow <= kSpacingSlack)
            continue;
        const int below = label->y() + label->height() - 1;
        label->resize(label->width(), label->height() + grow);
        for (QWidget *other : qAsConst(widgets))
            if (other != label && other->y() >= below)
                other->move(other->x(), other->y() + grow);
    }

    // Each row of buttons: as wide as their texts, on the row's right edge
    // (moved by the width the dialog gained); a field left of the row gives
    // way to it.
    for (const QList<QPushButton *> &row : buttonRows(widgets)) {
        int right = 0;
        for (QPushButton *button : row)
            right = std::max(right, button->x() + button->width());
        right += extraWidth;
        for (int i = row.size() - 1; i >= 0; --i) {
            QPushButton *button = row.at(i);
            right -= i + 1 < row.size() ? gapAfter(row, i) : 0;
            const int width = std::max(button->width(), textWidth(button));
            button->setGeometry(std::max(0, right - width), button->y(), width, button->height());
            right = button->x();
        }
        const int left = row.first()->x();
        for (QWidget *other : qAsConst(widgets)) {
            if (qobject_cast<QPushButton *>(other) || other->x() >= left)
                continue;
            const bool sameRow = other->y() < row.first()->y() + row.first()->height()
                && row.first()->y() < other->y() + other->height();
            if (sameRow && other->x() + other->width() > left - kGap)
                other->resize(std::max(0, left - kGap - other->x()), other->height());
        }
    }
}

int PageFitter::rowDeficit(QWidget *page) const
{
    QList<QWidget *> widgets = childWidgets(page);
    for (QWidget *widget : widgets)
        if (m_form.contains(widget))
            widget->setGeometry(m_form.value(widget));
    int deficit = 0;
    for (const QList<QPushButton *> &row : buttonRows(widgets)) {
        int needed = 0;
        for (int i = 0; i < row.size(); ++i)
            needed += std::max(row.at(i)->width(), textWidth(row.at(i))) + (i + 1 < row.size() ? gapAfter(row, i) : 0);
        const int right = row.last()->x() + row.last()->width();
        deficit = std::max(deficit, needed - (right - kGap));
    }
    return deficit;
}

void PageFitter::fit()
{
    if (!m_dialog || !m_pages)
        return;
    // Wider first, when a row of buttons can't hold its texts.
    int extraWidth = 0;
    for (int i = 0; i < m_pages->count(); ++i)
        extraWidth = std::max(extraWidth, rowDeficit(m_pages->widget(i)));
    int tallest = m_pagesRect.height();
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        fitPage(page, extraWidth);
        for (QWidget *widget : childWidgets(page))
            tallest = std::max(tallest, widget->y() + widget->height() + kBottomMargin);
    }
    const int grow = tallest - m_pagesRect.height();
    m_pages->setGeometry(m_pagesRect.x(), m_pagesRect.y(), m_pagesRect.width() + extraWidth, tallest);
    // What runs along the whole height beside the pages (a separator) grows too.
    for (auto it = m_form.cbegin(); it != m_form.cend(); ++it) {
        if (it.key()->parentWidget() != m_dialog)
            continue;
        QRect place = it.value();
        if (place.height() > m_pagesRect.height() / 2)
            place.setHeight(place.height() + grow);
        it.key()->setGeometry(place);
    }
    m_dialog->setFixedSize(m_dialogSize.width() + extraWidth, m_dialogSize.height() + grow);
}
