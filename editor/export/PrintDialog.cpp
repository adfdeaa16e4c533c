/*
 * Runs the print dialog through one handler shared by the whole process; while it is empty, Qt's
 * own dialog runs.
 */
#include "editor/export/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

TPrintDialogHandler& InstalledHandler()
{
    // Built on first use, so it exists whichever function is called first.
    static TPrintDialogHandler handler;
    return handler;
}

bool RunQtPrintDialog(QWidget* Owner, QPrinter& Printer, int PageCount)
{
    QPrintDialog dialog(&Printer, Owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, PageCount);
    // Presets the whole document, 1 to PageCount, as the range.
    Printer.setFromTo(1, PageCount);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool RunPrintDialog(QWidget* Owner, QPrinter& Printer, int PageCount)
{
    const TPrintDialogHandler& handler = InstalledHandler();
    return handler ? handler(Owner, Printer, PageCount) : RunQtPrintDialog(Owner, Printer, PageCount);
}

void SetPrintDialogHandler(TPrintDialogHandler Handler)
{
    InstalledHandler() = std::move(Handler);
}
