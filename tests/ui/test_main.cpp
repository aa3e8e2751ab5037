#include <QApplication>
#include <gtest/gtest.h>

// The window tests drive real widgets, so they need an application object;
// they run on the offscreen platform unless told otherwise (to watch them
// under a real X server, set QT_QPA_PLATFORM=xcb).
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
