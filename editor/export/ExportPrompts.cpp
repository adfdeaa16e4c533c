#include "editor/export/ExportPrompts.h"

#include <QUrl>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

void OfferToOpenExport(QWidget* Owner, const QString& FileName)
{
    if (ShowMessageBox(Owner, _("Do you wish to open the exported document?"), _("Open Exported Document?"),
                       mbYesNoCancel | mbIconQuestion) != idYes)
        return;
    if (!OpenDesktopUrl(QUrl::fromLocalFile(FileName)))
        ShowMessageBox(Owner, _("No program could be started to open %1.").arg(FileName),
                       _("Open Exported Document?"), mbOk | mbIconWarning);
}

bool RefuseEmptyDocument(QWidget* Owner, const QString& Caption)
{
    if (GetCurrentDocument()->Words.Count() > 0)
        return false;
    ShowMessageBox(Owner, _("The document has no words, so there is nothing to export."), Caption,
                   mbOk | mbIconInformation);
    return true;
}
