#include "shell/dictcommands/ResultRefill.h"

#include <QLineEdit>

#include "shell/Main.h"

void RefillResultsFromSearch(TMainForm& Form)
{
    // A search that selects no index rows fills nothing: no stale row may
    // stay behind.
    Form.ClearResults();
    if (!Form.edtSearchText->text().isEmpty())
        Form.RunSearch();
}
