#pragma once

class QWidget;

// Makes the main window usable with a screen reader and without a mouse.
// Every input and result field is named after the label of its row, the few
// controls without one get their names here, and every button that takes the
// keyboard focus answers Enter as well as Space. The multi-line texts pass
// Tab on instead of taking it as input, so no field holds the focus captive.
// Call once for the window, before it is shown, and once for each page built
// into it later.
void SetUpAccessibility(QWidget *form);
