// The Writer target's answers that need no office, and its messages.
#include "targets/writer/OpenOffice3App.h"

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "targets/writer/OfficeName.h"
#include "targets/writer/WriterMessages.h"

namespace {

QString TwoLines(const QString& first, const QString& second)
{
    return first + QLatin1Char('\r') + second;
}

}  // namespace

void ShowConnectionFailed()
{
    const QString writer = OfficeWriterName();
    ShowMessageBox(nullptr,
                   TwoLines(_("Brushwell could not connect to %1.").arg(writer),
                            _("Please ensure that %1 is installed correctly on your computer").arg(writer)),
                   _("Connection Failed"), mbTaskModal | mbIconError);
}

bool AskCreateNewDocument()
{
    // The office as it names itself: "A LibreOffice Writer document",
    // "An OpenOffice.org Writer document".
    const QString writer = OfficeWriterName();
    // Only the first letter decides, in either case. It exists even without an office, since
    // OfficeWriterName then falls back to LibreOffice.
    const bool vowel = QStringLiteral("AEIOU").contains(writer.left(1), Qt::CaseInsensitive);
    // No and Cancel both come back as false; only Yes permits a new document.
    return ShowMessageBox(nullptr,
                          TwoLines((vowel ? _("An %1 document is not active.") : _("A %1 document is not active."))
                                       .arg(writer),
                                   _("Would you like to open a new document?")),
                          _("Create New Document"), mbTaskModal | mbYesNoCancel | mbIconQuestion) == idYes;
}

// The text is shown as passed, so the caller has to translate it; only the title is translated
// here.
void ShowMergeError(const QString& Text)
{
    ShowMessageBox(nullptr, Text, _("Merge Error"), mbTaskModal | mbIconWarning);
}

void ShowSplitError()
{
    ShowMessageBox(nullptr,
                   TwoLines(_("The selected word(s) could not be split."),
                            _("Ensure one word is selected before splitting.")),
                   _("Split Error"), mbTaskModal | mbIconWarning);
}

int TOpenOffice3App::TargetKind()
{
    return tkWriter;
}

// The format is left untouched, so it must not be read after this result.
bool TOpenOffice3App::DetectDocumentFormat(TBWDocFormat&, const QString&, bool)
{
    return false;
}

// The document's text is not examined; the caller's default stands.
quint8 TOpenOffice3App::DetectScript(quint8 defaultScript)
{
    return defaultScript;
}

bool TOpenOffice3App::ExtendSelectionToParagraphs()
{
    return false;
}

// The steps back must come before the merge, which is given no position and works from the view
// cursor.
void TOpenOffice3App::MergeSuffix()
{
    GotoPreviousWord();
    GotoPreviousWord();
    MergeAnnotatedWords(true);
}

void TOpenOffice3App::SetRtfTransfer(std::unique_ptr<TRtfTransfer> transfer)
{
    // The target takes ownership and the previous transfer is destroyed; a null pointer just
    // leaves the member empty.
    m_transfer = std::move(transfer);
}
