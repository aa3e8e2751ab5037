#pragma once

#include "calc/time/regional_settings.h"

#include <QDate>

class QAbstractButton;
class QLabel;

// The line in a calculator tab's footer once the tab has a result: the age
// today with trimester and where the pregnancy stands towards term (the day
// term begins, in the user's format, until then), and in amber what makes the
// dates doubtful; beside it the button that opens the dating summary.
// `lastPeriod` is the tab's own: typed, or estimated from an ultrasound.
void ShowFooterStatus(QLabel *status, QAbstractButton *summaryButton, QDate lastPeriod, QDate today,
                      const nuvelta::RegionalSettings &settings);
