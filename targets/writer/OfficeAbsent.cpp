// The Writer target built without the UNO layer: no office can ever be
// reached, so every command ends at ConnectTarget, which tells the user
// when the command asked to start one.
#include "platform/text/Translation.h"
#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/WriterMessages.h"

// Empty but complete: the target's unique_ptr to this type can only be destroyed where the type is
// defined.
struct TWriterUno {};

// StartOnce polls this, so in this build StartHeadless ends with false, either because the office
// quit or because the timeout ran out.
bool OfficeAnswers(const QString&)
{
    return false;
}

void FreeOfficeContext() {}

bool WriterTargetAvailable()
{
    return false;
}

QString WriterUnavailableReason()
{
    return _("This Brushwell was built without LibreOffice support (Debian package libreoffice-dev).");
}

TOpenOffice3App::TOpenOffice3App(const QString& UnoUrl) : m_url(UnoUrl)
{
    Builder.Policy.WriterForms = true;
}
// Defaulted here and not in the header, where TWriterUno is still incomplete.
TOpenOffice3App::~TOpenOffice3App() = default;

bool TOpenOffice3App::ConnectTarget(bool askUser)
{
    // With askUser false the failure stays silent, and the caller learns of it from the result
    // alone.
    if (askUser)
        ShowConnectionFailed();
    return false;
}

bool TOpenOffice3App::NeedsSpaceBefore(QChar)
{
    return false;
}

// Nothing is inserted and the builder's buffer is left as it was.
bool TOpenOffice3App::CommitBuffer()
{
    return false;
}

void TOpenOffice3App::SetWindowBounds(int, int, int, int, bool) {}
void TOpenOffice3App::DeleteSelection() {}
void TOpenOffice3App::MergeAnnotatedWords(bool) {}
void TOpenOffice3App::SplitAnnotatedWord() {}
void TOpenOffice3App::BreakParagraph() {}
void TOpenOffice3App::GotoNextWord() {}
void TOpenOffice3App::GotoPreviousWord() {}
// The word info is not filled in, so callers must check the result before reading it.
bool TOpenOffice3App::GetCurrentWord(TWordInfo&)
{
    return false;
}
void TOpenOffice3App::CollapseSelection(bool) {}
void TOpenOffice3App::SpaceSelectedText() {}
void TOpenOffice3App::ExtendSelectionToWords(int) {}
bool TOpenOffice3App::ReachOffice(bool)
{
    return false;
}
bool TOpenOffice3App::FindTextDocument()
{
    return false;
}
bool TOpenOffice3App::HasTextDocument()
{
    return false;
}
bool TOpenOffice3App::OpenNewDocument()
{
    return false;
}
void TOpenOffice3App::DropConnection() {}
void TOpenOffice3App::SelectAnnotatedChars() {}
