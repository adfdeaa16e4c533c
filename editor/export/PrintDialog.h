#pragma once
// The print dialog behind a small seam: the default runs Qt's QPrintDialog
// over the printer, modal; tests install a handler that sets the range,
// the copies and an output file on the printer and answers at once (Qt's
// Unix dialog keeps its widgets to itself).
#include <functional>

class QPrinter;
class QWidget;

// Offers pages 1..PageCount with the range option enabled; the choices land
// on Printer. True when the user confirmed.
using TPrintDialogHandler = std::function<bool(QWidget* Owner, QPrinter& Printer, int PageCount)>;

bool RunPrintDialog(QWidget* Owner, QPrinter& Printer, int PageCount);
// An empty handler restores QPrintDialog.
void SetPrintDialogHandler(TPrintDialogHandler Handler);
