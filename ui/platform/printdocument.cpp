#include "ui/platform/printdocument.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

namespace {

bool Failed(QPrinter::PrinterState state)
{
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

[[noreturn]] void Fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

void PrintDocument(QPrinter &printer, const Printer::PagePainter &paint)
{
    const bool toFile = !printer.outputFileName().isEmpty();
    if (!toFile && Failed(QPrinterInfo::printerInfo(printer.printerName()).state()))
        Fail(QStringLiteral("\"%1\" yazıcısı durdurulmuş ya da hata veriyor; belge yazdırılamadı")
                 .arg(printer.printerName()));
    try {
        paint(printer);
    } catch (const std::runtime_error &) {
        // A page the printer would not start is the printer's failure, said below.
        if (!Failed(printer.printerState()))
            throw;
    }
    if (Failed(printer.printerState()))
        Fail(toFile ? QStringLiteral("\"%1\" dosyasına yazdırılamadı")
                          .arg(QDir::toNativeSeparators(printer.outputFileName()))
                    : QStringLiteral("\"%1\" yazıcısı belgeyi almadı; belge yazdırılamadı")
                          .arg(printer.printerName()));
}
