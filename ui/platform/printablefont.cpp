#include "ui/platform/printablefont.h"

#include <QFontDatabase>
#include <QRawFont>

namespace {

bool HasTrueTypeOutlines(const QFont &font)
{
    return !QRawFont::fromFont(font).fontTable("glyf").isEmpty();
}

} // namespace

QFont PrintableFont(const QFont &font)
{
    if (HasTrueTypeOutlines(font))
        return font;
    QFont best = font;
    qsizetype bestCoverage = -1;
    for (const QString &family : QFontDatabase::families()) {
        const QList<QFontDatabase::WritingSystem> covered = QFontDatabase::writingSystems(family);
        if (QFontDatabase::isFixedPitch(family) || !covered.contains(QFontDatabase::Latin) ||
            covered.size() <= bestCoverage)
            continue;
        QFont candidate = font;
        candidate.setFamilies({family});
        if (HasTrueTypeOutlines(candidate)) {
            best = candidate;
            bestCoverage = covered.size();
        }
    }
    return best;
}
