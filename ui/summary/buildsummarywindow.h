#pragma once

#include "ui/platform/formservices.h"

class QString;
class QWidget;
class SummaryWindow;

// The dating summary window with what a reader can do with it: copy, print,
// save as PDF, export to a calendar.
SummaryWindow *BuildSummaryWindow(const FormServices &services, QWidget *parent = nullptr);

// Opens the record at `path` in a window built here, as its Aç does once
// the file is chosen; a changed record is asked about first, an error ends
// in the error box. Whether the window now shows the file's record.
bool OpenRecordFile(SummaryWindow *window, const QString &path);
