#include "ui/mainwindow/screenfit.h"

#include "ui/widgets/scrolltofocus.h"

#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

// The page's layout moves, item by item, onto a body inside a scroll area
// that becomes the page's only content: the page keeps its name and every
// control keeps its place on it.
void ScrollPageWhenLow(QWidget *page, int pageHeight)
{
    QLayout *pageLayout = page->layout();
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(pageLayout->contentsMargins());
    bodyLayout->setSpacing(pageLayout->spacing());
    while (QLayoutItem *item = pageLayout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->setParent(body);
        bodyLayout->addItem(item);
    }
    body->setMinimumHeight(pageHeight);

    auto *scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    pageLayout->addWidget(scroll);

    ScrollToFocus(scroll);
}

void FitWindowToScreen(QWidget *window, const QRect &available)
{
    // Before it is shown a window has no frame yet; the style knows how high
    // a title bar is.
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int room = available.height() - titleBar;
    if (window->height() <= room)
        return;
    const int scrollBar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = window->width() + scrollBar;
    // The form's own minimum is its full layout; here the pages scroll instead.
    window->setMinimumSize(window->minimumWidth() + scrollBar,
                           std::min(window->minimumHeight(), room));
    window->resize(width, room);
}
