// The window commands beside the file menu: the main window, the window
// arrangements, the ribbon's help button and the ePub/HTML import that
// adds to the document.
#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/import/EpubHtmlImport.h"
#include "foundation/desktop/MainFormServices.h"
#include "platform/desktop/HelpTopics.h"

void TfrmDocViewer::btnSwitchToMainClick()
{
    MainFormServices().ActivateMainForm();
}

void TfrmDocViewer::ArrangeWindows(int Side)
{
    MainFormServices().TileWithTargetApp(Side);
}

void TfrmDocViewer::tbcMainHelpButtonClick()
{
    OpenHelpTopic(QStringLiteral("Brushwell_Document_Editor"), this);
}

void TfrmDocViewer::mmiEpubImportClick()
{
    TBWDocument* doc = GetCurrentDocument();
    // The view goes to the first word the import appends.
    TEditScope edit(*doc, {.ShowWord = doc->Words.Count()});
    ImportEpubHtmlDialog(doc, QString(), true);
}
