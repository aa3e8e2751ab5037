#pragma once

#include <QString>

// Hands a web address to the system, which opens it with the user's default
// handler for its scheme (normally the browser). The outcome is not checked:
// the result is always true and `showErrors` is not used.
bool OpenExternalUrl(const QString &url, bool showErrors);
