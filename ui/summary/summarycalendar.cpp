#include "ui/summary/summarycalendar.h"

#include <QUuid>
#include <libical/ical.h>
#include <memory>
#include <stdexcept>

namespace {

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct BufferFree {
    void operator()(char *buffer) const { icalmemory_free_buffer(buffer); }
};

icaltimetype DayOf(QDate date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

// A calendar program shows an all-day event from its first day up to, not
// including, its end (RFC 5545 3.6.1: DTEND is exclusive), so the end is the
// day after the last.
icalcomponent *AllDayEvent(QDate first, QDate last, const QString &summary,
                           const QString &description, icaltimetype stamp)
{
    const QByteArray uid =
        (QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@nuvelta")).toUtf8();
    icalcomponent *event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DayOf(first)));
    icalcomponent_add_property(event, icalproperty_new_dtend(DayOf(last.addDays(1))));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
    icalcomponent_add_property(event,
                               icalproperty_new_description(description.toUtf8().constData()));
    // A reminder of a window, not an appointment: it keeps the days free.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return event;
}

} // namespace

QByteArray SummaryCalendar(const SummaryReport &report)
{
    const QByteArray productId =
        QStringLiteral("-//%1//%1 %2//TR").arg(report.programName, report.programVersion).toUtf8();
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId.constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));

    const icaltimetype stamp = icaltime_from_timet_with_zone(report.madeAt.toSecsSinceEpoch(), 0,
                                                             icaltimezone_get_utc_timezone());
    const QString disclaimer = QLatin1Char(' ') + report.disclaimer;
    // The due date's event says how it was found: the reason and every scan.
    QString dueDateNote = report.dueDateReason;
    if (!report.scans.isEmpty())
        dueDateNote +=
            QLatin1Char(' ') + report.scans.join(QStringLiteral("; ")) + QLatin1Char('.');
    icalcomponent_add_component(calendar.get(),
                                AllDayEvent(report.dueDate.date, report.dueDate.date,
                                            report.dueDate.label, dueDateNote + disclaimer, stamp));
    for (const ReportScheduleRow &row : report.schedule)
        if (row.dated)
            icalcomponent_add_component(calendar.get(),
                                        AllDayEvent(row.firstDay, row.lastDay, row.name,
                                                    QStringLiteral("Gebelik haftası: ") +
                                                        row.weeks + QLatin1Char('.') + disclaimer,
                                                    stamp));

    const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
    if (!text)
        throw std::runtime_error("Takvim dosyası hazırlanamadı");
    return QByteArray(text.get());
}
