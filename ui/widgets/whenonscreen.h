#pragma once

#include <functional>

class QWidget;

// Runs `action` once the window, already shown, stands on the screen where
// the window manager put it: at once when it does, else at its first expose.
// Until then its position is only the one it asked for, and a window placed
// beside it would be placed beside that.
void WhenOnScreen(QWidget *window, std::function<void()> action);
