#include "windowfixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <map>

namespace {

// The window on a screen lower than its 604 pixels: 1280 × 1024 at a scale
// of 2 leaves 512, less a panel.
class LowScreen : public WindowTest {
protected:
    void SetUp() override
    {
        env.screen->space = QRect(0, 0, 640, 480);
        WindowTest::SetUp();
    }

    QScrollArea *pageScroll(const char *pageName) const
    {
        return find(pageName)->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Whether all of `widget` lies inside the window as it is drawn now.
    bool inView(const char *name) const
    {
        QWidget *widget = find(name);
        const QRect shown(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        return widget->isVisible() && window->rect().contains(shown);
    }
};

TEST_F(LowScreen, the_window_opens_no_taller_than_the_screen_and_its_pages_keep_their_width)
{
    EXPECT_LE(window->frameGeometry().height(), 480);
    EXPECT_GE(window->height(), 400) << "it takes the room there is";
    const std::pair<const char *, const char *> headers[] = {{"TabItem1", "Rectangle1"},
                                                             {"TabItem2", "Rectangle2"},
                                                             {"TabItem3", "Vf"},
                                                             {"about", "Rectangle6"}};
    for (const auto &[page, header] : headers) {
        showTab(page);
        QApplication::processEvents(); // the page's first layout
        EXPECT_EQ(find(header)->width(), 356) << header;
    }
}

TEST_F(LowScreen, every_page_scrolls_to_its_last_row_and_its_footer)
{
    const std::pair<const char *, QStringList> pages[] = {
        {"TabItem1", {"Edit14", "Rectangle4"}},
        {"TabItem2", {"Edit4", "Rectangle5"}},
        {"TabItem3", {"Edit16", "Rectangle3"}},
        {"about", {"SpeedButton41", "Rectangle7"}},
    };
    for (const auto &[page, bottom] : pages) {
        showTab(page);
        QScrollBar *bar = pageScroll(page)->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << page;
        bar->setValue(bar->maximum());
        for (const QString &name : bottom)
            EXPECT_TRUE(inView(qPrintable(name))) << page << " " << name.toStdString();
        bar->setValue(0);
    }
}

TEST_F(LowScreen, the_control_that_takes_the_focus_scrolls_into_view)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Down to the last row, back up to the first, and the chosen day's age.
    const std::pair<const char *, const char *> stops[] = {
        {"TabItem1", "Edit14"}, {"TabItem1", "DateEdit4"}, {"TabItem3", "Edit16"}};
    for (const auto &[page, field] : stops) {
        showTab(page);
        QApplication::processEvents();
        ASSERT_FALSE(inView(field)) << field;
        find(field)->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(inView(field)) << field;
    }
}

using TallScreen = WindowTest;

TEST_F(TallScreen, shows_every_page_whole_without_a_scroll_bar)
{
    EXPECT_EQ(window->size(), QSize(356, 604));
    for (const char *page : {"TabItem1", "TabItem2", "TabItem3", "about"}) {
        showTab(page);
        QApplication::processEvents(); // the page's first layout
        auto *scroll = find(page)->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(scroll, nullptr) << page;
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << page;
    }
}

// A larger window keeps each page's layout; only the bars follow its width.
TEST_F(TallScreen, a_larger_window_widens_the_bars_and_keeps_the_fields_as_they_are)
{
    std::map<QString, QRect> before;
    for (const char *field : {"DateEdit4", "Edit7", "Edit14", "Edit4", "SpeedButton1", "Edit16"})
        before[QLatin1String(field)] = find(field)->geometry();
    window->resize(800, 900);
    QApplication::processEvents();
    for (const auto &[field, geometry] : before)
        EXPECT_EQ(find(qPrintable(field))->geometry(), geometry) << field.toStdString();
    for (const char *bar : {"Rectangle1", "Rectangle4"})
        EXPECT_EQ(find(bar)->width(), 800) << bar;
}

} // namespace
