#pragma once

#include "ui/platform/formservices.h"

class QPrinter;

// Prints what `paint` draws on `printer` and makes sure the printer took it:
// throws std::runtime_error naming the printer (or the file a print to file
// goes to) when its queue is stopped or in error, when it cannot start the
// page, or when the job ends in error or is aborted. What happens to a job
// the system has accepted is the system's to say.
void PrintDocument(QPrinter &printer, const Printer::PagePainter &paint);
