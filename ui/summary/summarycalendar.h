#pragma once

#include "ui/summary/summaryreport.h"

#include <QByteArray>

// The report as an iCalendar file (RFC 5545, UTF-8): an all-day event on the
// due date and one from the first to the last day of every visit and
// screening, each with a Turkish summary and the week window described.
// An event's UID names the pregnancy and the item, and its SEQUENCE grows
// with the export's moment (its DTSTAMP), so importing a newer file of the
// same pregnancy moves its events instead of adding copies.
// Written with libical, the one place the program uses it. Throws
// std::runtime_error when libical cannot write the file.
QByteArray SummaryCalendar(const SummaryReport &report);
