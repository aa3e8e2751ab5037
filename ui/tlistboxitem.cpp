#include "tlistboxitem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
constexpr int TextIndent = 8;
}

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
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(TextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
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
