// "Save Defaults" and "Reset Defaults": the current document's styles,
// languages, page layout and inverted lines as the start of every new
// document, or the program's own again.
#include <QFile>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/text/Translation.h"

// Nothing is written unless the question is answered with OK. The styles, languages and page
// layout are stored through the document itself, the inverted lines through the options.
void TfrmDocViewer::mnuPreviewMenuItems8SubItems0Click()
{
    if (ShowMessageBox(this, _("Properties of this document will be used as default for new documents"),
                       _("Set Document Defaults"), mbOkCancel | mbIconWarning) != idOk)
        return;
    TBWDocument* doc = GetCurrentDocument();
    QString stylesError, layoutError;
    // Both results are kept and looked at only at the end, so a failure with the styles doesn't
    // keep the languages, layout or inverted lines from being stored.
    const bool styles = doc->SaveDefaultStyles(&stylesError);
    doc->SaveDefaultLanguages();
    const bool layout = doc->SaveDefaultPageLayout(&layoutError);
    GetOptions()->SetDefaultInvertLines(doc->OutputInvertLines);
    // One message serves both saves: if both failed, the styles' error is shown, and the layout's
    // appears only when the styles were saved.
    if (!styles || !layout)
        ShowMessageBox(this, _("The defaults could not be saved.") + QStringLiteral("\n\n") + (styles ? layoutError : stylesError),
                       _("Set Document Defaults"), mbOk | mbIconError);
}

void TfrmDocViewer::mnuPreviewMenuItems7SubItems1Click()
{
    if (ShowMessageBox(this, _("Default properties for new documents will be reset"), _("Reset Document Defaults"),
                       mbOkCancel | mbIconWarning) != idOk)
        return;
    // Either file may be absent, for instance when no defaults were saved, and is then passed
    // over.
    for (const char* name : {"BWDocDefaultStyles.ini", "BWDocDefaultPageLayout.ini"}) {
        const QString path = UserFolder + QLatin1String(name);
        if (QFile::exists(path))
            QFile::remove(path);
    }
    GetOptions()->ClearDocEditorDefaults();
    GetOptions()->SetDefaultInvertLines(false);
}
