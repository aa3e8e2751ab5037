#include "tlistboxitem.h"

#include "fonttofit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {
constexpr int TextIndent = 8;
constexpr int TextGap = 4;
} // namespace

TListBoxItem::TListBoxItem(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void TListBoxItem::setText(const QString &text)
{
    text_ = text;
    update();
}

void TListBoxItem::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    // The style sheet draws a selected row differently.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void TListBoxItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    int textEnd = width();
    for (const QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->x() > TextIndent)
            textEnd = std::min(textEnd, child->x() - TextGap);
    // The label ends where the row's control begins.
    painter.setFont(FontToFit(font(), text_.trimmed(), textEnd - TextIndent));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(TextIndent, 0, textEnd - TextIndent, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text_);
}

void TListBoxItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && parentWidget()) {
        for (auto *sibling :
             parentWidget()->findChildren<TListBoxItem *>(QString(), Qt::FindDirectChildrenOnly))
            sibling->setSelected(sibling == this);
    }
    QWidget::mousePressEvent(event);
}
