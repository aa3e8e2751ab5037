#pragma once

class QRect;
class QWidget;

// A page of the window's tabs keeps its layout at `pageHeight` and scrolls
// vertically when the window is lower than that (a small screen, a large
// scale factor); the control that takes the keyboard focus is scrolled into
// view. While the window is tall enough nothing moves and no scroll bar shows.
void ScrollPageWhenLow(QWidget *page, int pageHeight);

// Makes `window` no taller than the `available` part of the screen, title bar
// included. A window made lower is made wider by a scroll bar, so that its
// pages keep their width beside it.
void FitWindowToScreen(QWidget *window, const QRect &available);
