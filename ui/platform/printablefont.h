#pragma once

#include <QFont>

// `font`, or when its outlines are not TrueType ones, the same size and
// weight in the installed family with TrueType outlines that covers the
// most writing systems. Wine's PostScript printer driver sends a printer
// every font as Type 42, which needs TrueType outlines: text in a font with
// CFF outlines crashes it. Windows' own fonts are TrueType, so there it is
// always `font`.
QFont PrintableFont(const QFont &font);
