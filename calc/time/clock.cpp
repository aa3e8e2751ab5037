#include "clock.h"

#include <chrono>
#include <ctime>

namespace nuvelta {

DateTimeValue CurrentMoment()
{
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t secondsSinceUnixEpoch = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &secondsSinceUnixEpoch);
#else
    localtime_r(&secondsSinceUnixEpoch, &local);
#endif
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec; // a leap second stays in its minute
    const std::int64_t msOfDay =
        ((local.tm_hour * 60LL + local.tm_min) * 60 + second) * 1000 + (now - wholeSeconds).count();
    const CivilDate today{local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday)};
    return EncodeDateTime(today, msOfDay);
}

} // namespace nuvelta
