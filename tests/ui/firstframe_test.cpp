#include "ui/widgets/afterfirstframe.h"
#include "windowfixture.h"

#include <QTabWidget>
#include <QWindow>

namespace {

class CountsPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(AfterFirstFrame, runs_once_the_window_has_painted_and_before_the_wait_for_it_ends)
{
    CountsPaints window;
    window.resize(200, 100);
    int runs = 0;
    int paintsBeforeRun = -1;
    AfterFirstFrame(&window, [&] {
        ++runs;
        paintsBeforeRun = window.paints;
    });
    EXPECT_EQ(runs, 0) << "not before the window is shown";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(paintsBeforeRun, 1) << "after the first frame, not before it";

    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    EXPECT_EQ(runs, 1) << "once, not at every expose";
}

// The window as the program starts it, built here so that each test chooses
// what happens before its first frame.
class LaterPages : public WindowTest {
protected:
    void SetUp() override
    {
        env.clock = std::make_shared<FakeClock>(nuvelta_test::FixedNow);
        env.settings = TurkishSettings();
        window = std::make_unique<THeaderFooterwithNavigation>(env.services());
    }

    QWidget *child(const char *name) const { return window->findChild<QWidget *>(name); }
};

TEST_F(LaterPages, are_built_behind_the_first_frame)
{
    EXPECT_NE(child("DateEdit4"), nullptr);
    for (const char *later : {"DateEdit1", "Calendar1", "SpeedButton37"})
        EXPECT_EQ(child(later), nullptr) << later << " is on a page the first frame does not show";
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const char *later : {"DateEdit1", "Calendar1", "SpeedButton37"})
        EXPECT_NE(child(later), nullptr) << later;
}

TEST_F(LaterPages, are_built_for_a_handler_of_a_window_never_shown)
{
    window->DateEdit2Change();
    EXPECT_EQ(text("Edit5"), QStringLiteral("0  Hafta  0  gün"));
}

// A tab turned to before the first frame is built at once, and its controls
// show with it.
TEST_F(LaterPages, a_tab_turned_to_before_the_first_frame_shows_its_controls)
{
    const std::pair<const char *, const char *> firstInputs[] = {
        {"TabItem2", "DateEdit1"}, {"TabItem3", "DateEdit2"}, {"about", "SpeedButton37"}};
    for (const auto &[page, first] : firstInputs) {
        SetUp();
        window->show();
        showTab(page);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(find(first)->isVisible()) << first;
        EXPECT_TRUE(find(first)->hasFocus()) << first;
    }
}

} // namespace
