#pragma once

#include <QString>

// The text the error box shows for an error message: the message with a "."
// added when its last character comes after "." in character order, so a
// message ending in a letter or a quote gets one and one ending in "." not.
QString ErrorBoxText(const QString &message);
