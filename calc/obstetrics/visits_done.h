#pragma once

#include "dating.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

// Which of the Ministry's four antenatal visits the record's visits made.
namespace nuvelta::dating {

// PrenatalSchedule begins with the four visits of Doğum Öncesi Bakım Yönetim
// Rehberi (T.C. Sağlık Bakanlığı, 2014), first to fourth.
inline constexpr std::size_t MinistryVisitCount = 4;
bool IsMinistryVisit(const ScheduleItem &item);

// Marks the visit rows that an antenatal visit made as Timing::Done with its
// day. A visit counts once it has taken place (on `today` or before) and not
// before the pregnancy's first day by `dueDate`. The first visit is made by
// the earliest of them at whatever week; each later visit row by the earliest
// visit inside its window, both ends included, the first's own too: the
// guideline counts a woman first seen after 14 weeks as her first visit "at
// whatever week" and has that visit also do what the visit of her week asks
// ("ilk izlemde yapılması gereken tüm prosedürler uygulanır ve bunlara ek
// olarak gebelik haftasına uygun izlem prosedürleri de yerine getirilir").
// Every other row is left as it was.
void MarkVisitsDone(std::vector<ScheduleRow> &rows, std::span<const Date> visitDates, Date dueDate,
                    Date today);

// The day each of the four visits was made on, first to fourth, as
// MarkVisitsDone marks them; none for a visit not made.
std::array<std::optional<Date>, MinistryVisitCount>
MinistryVisitDays(std::span<const Date> visitDates, Date dueDate, Date today);

} // namespace nuvelta::dating
