#pragma once

#include <QString>
#include <optional>

class QMimeData;

// The one local file a drag carries, as a file manager drags it; none for
// anything else (text, several files, a web address), which is then not
// taken.
std::optional<QString> DraggedFile(const QMimeData &data);
