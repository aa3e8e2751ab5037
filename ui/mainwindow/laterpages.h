#pragma once

#include "ui_aboutpage.h"
#include "ui_chosendatepage.h"
#include "ui_ultrasoundpage.h"

// The three pages behind the first tab, each from its stored form
// (ultrasoundpage.ui, chosendatepage.ui, aboutpage.ui), built into the tabs
// the window's own form (anaf.ui) keeps for them.
struct LaterPages {
    Ui::UltrasoundPage ultrasound;
    Ui::ChosenDatePage chosenDate;
    Ui::AboutPage about;
};
