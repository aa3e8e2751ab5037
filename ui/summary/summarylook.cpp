#include "ui/summary/summarylook.h"

#include "ui/widgets/looks.h"

QString SummaryStyleSheet()
{
    return QStringLiteral(
               "#summaryHeader { background: palette(highlight); color: palette(highlighted-text);"
               " border: 1px solid palette(shadow); font-size: 18px; font-weight: 600;"
               " min-height: 48px; }\n"
               "#chosenDueDate { font-size: 18px; font-weight: 600; color: palette(link); }\n"
               "#summaryError { font-weight: 600; border-left: 4px solid %1; padding-left: 6px; }\n"
               // A field the rules refuse, and its message under it.
               "[invalid=\"true\"] { border: 2px solid %1; }\n"
               "QLabel[fieldMessage=\"true\"] { color: %1; font-weight: 600; }\n"
               "#datingHint, #suboptimalDating, #chorionicityUnknown, #knownDueDateDisagreement, "
               "QLabel[hint=\"true\"] { "
               "background: %2; color: %3; "
               "padding: 2px 6px; }\n"
               // Every growth line is padded as its amber ones are: a label
               // reused for a line without the hint keeps its place.
               "#growthGroup QLabel, #antenatalFindings QLabel { padding: 2px 6px; }\n"
               "#sourcesLabel, #disclaimerLabel { font-size: 11px; }\n"
               // Its date edits are semibold, as the main window's are.
               "TDateEdit { font-weight: 600; }\n"
               // The schedule is a stop of the Tab key: its frame shows when it
               // has the focus. One width either way, so that the table's
               // height stays right.
               "#scheduleTable { border: 2px solid palette(mid); }\n"
               "#scheduleTable:focus { border-color: palette(highlight); }\n")
        .arg(Look::ErrorMark.name(), Look::HintBackground.name(), Look::HintText.name());
}
