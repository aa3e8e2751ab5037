#pragma once

#include <QColor>

// Every colour the program chooses itself, in one place. The main window's
// are the ones its form was drawn with; what nothing else colours (the
// dating summary's window) takes the desktop's palette instead, so a dark or
// high-contrast desktop reads it well, and uses these only as pairs of a
// background and the text on it, which read on any desktop. Paper (print,
// PDF, the copied HTML) is white, so the exports use the fixed ones.
namespace Look {

// The main window's bars, its tab headers and the HESAPLA button.
inline const QColor BarBlue(0x64, 0x95, 0xED);
inline const QColor BarText(Qt::white);
// The keyboard focus on the month calendar, and the chosen due date on paper.
inline const QColor FocusBlue(0x1f, 0x3f, 0x8f);
// The keyboard focus on a button standing on a bar: on BarBlue white has
// under 3:1 (WCAG 2.1, 1.4.11 Non-text Contrast), this near-black over 5:1.
inline const QColor BarFocus(0x20, 0x20, 0x20);
inline const QColor LinkBlue(Qt::blue);
inline const QColor MemoBlue(0x00, 0x00, 0x8b);

// A circle button under the mouse, and its focus ring: dark inside light,
// so the ring shows on any logo colour.
inline const QColor HoverGrey(Qt::gray);
inline const QColor RingLight(Qt::white);
inline const QColor RingDark(0x20, 0x20, 0x20);

// What makes the dates doubtful: dark text on amber.
inline const QColor HintBackground(0xff, 0xc1, 0x07);
inline const QColor HintText(0x2b, 0x21, 0x00);
// A visit or screening due now: dark text on pale yellow.
inline const QColor CurrentBackground(0xff, 0xf3, 0xcd);
inline const QColor CurrentText(0x2b, 0x21, 0x00);
// What cannot be computed: a red mark beside the message.
inline const QColor ErrorMark(0xb0, 0x00, 0x20);

// On paper: past visits, the schedule's heading row.
inline const QColor PaperPast(0x75, 0x75, 0x75);
inline const QColor PaperHeading(0xee, 0xee, 0xee);
inline const QColor PaperText(Qt::black);
inline const QColor PaperBackground(Qt::white);

// The pregnancy's timeline. Its trimesters are pale bands with dark text on
// them, a pair that reads on any desktop; its bars and markers are of the
// Okabe-Ito set, which stays apart for the common colour-vision deficiencies,
// and differ in shape as well: bars for visits, a line for today, a dashed
// line for the due date, dots for the scans.
inline const QColor TimelineFirstTrimester(0xd6, 0xe6, 0xf5);
inline const QColor TimelineSecondTrimester(0xfb, 0xe6, 0xc4);
inline const QColor TimelineThirdTrimester(0xe6, 0xdc, 0xf0);
inline const QColor TimelineBandText(0x1a, 0x1a, 0x1a);
inline const QColor TimelineTerm(0x1f, 0x3f, 0x8f);
inline const QColor TimelineAhead(0x00, 0x72, 0xb2);
inline const QColor TimelineNow(0xe6, 0x9f, 0x00);
inline const QColor TimelineToday(0xd5, 0x5e, 0x00);
inline const QColor TimelineScan(0x00, 0x9e, 0x73);

// The growth charts: on white, the centile bands pale blue (between the 3rd
// and 97th the paler), their curves one dark blue told apart by their
// strokes (the 50th solid and thick, the 10th and 90th dashed, the 3rd and
// 97th dotted) and named at their ends; each scan a dark-ringed dot of the
// Okabe-Ito set, the second of twins a triangle of another.
inline const QColor GrowthOuterBand(0xe4, 0xee, 0xf8);
inline const QColor GrowthInnerBand(0xc6, 0xdb, 0xef);
inline const QColor GrowthCurve(0x1f, 0x3f, 0x8f);
inline const QColor GrowthGrid(0xd0, 0xd0, 0xd0);
inline const QColor GrowthFirstFetus(0xd5, 0x5e, 0x00);
inline const QColor GrowthSecondFetus(0xcc, 0x79, 0xa7);
// A limit a reading is held against (the blood pressure's 140/90 and
// 160/110 mmHg): dark red, apart from the curves' blue and the dots' orange,
// and told apart without its colour by its stroke.
inline const QColor ChartLimit(0x8b, 0x1a, 0x1a);

} // namespace Look
