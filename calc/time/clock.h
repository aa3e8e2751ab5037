#pragma once

#include "datetimevalue.h"

namespace nuvelta {

// The computer's local date and time, daylight saving included, to the
// millisecond; read afresh at every call.
DateTimeValue CurrentMoment();

} // namespace nuvelta
