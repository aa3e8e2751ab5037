#pragma once

#include <functional>

class QWidget;

// Runs `action` once `window` has painted its first frame and handed it to
// the screen, in the same expose: before the event loop takes anything else,
// a click or a key among it, so that whatever `action` builds is there for
// them. What the first frame does not show can wait for it.
void AfterFirstFrame(QWidget *window, std::function<void()> action);
