// Connecting to Word, inserting through the clipboard, the space rules,
// moving and editing at the cursor, and the window and line-break settings.
#include "targets/word/Word2000App.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include "dictionary/chardata/CharTypes.h"
#include "foundation/Global.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "foundation/text/NumberHelpers.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"
#include "targets/TargetPunctuation.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/WordConversionRules.h"
#include "targets/word/WordOLEReference.h"
#include "targets/word/WordTextRules.h"

namespace {

TWordSleep& Sleep()
{
    static TWordSleep sleep;
    return sleep;
}

void Wait(int milliseconds)
{
    // An installed sleep replaces the real one, which blocks the calling thread.
    if (Sleep())
        Sleep()(milliseconds);
    else
        QThread::msleep(milliseconds);
}

// The hour-glass for the life of the object, whichever way it ends.
class TWaitCursor {
public:
    TWaitCursor()
    {
        // Without a GUI application the cast gives null and no cursor is touched. Qt stacks
        // override cursors, so each one set here needs the one restore in the destructor.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TWaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Asks whether to start Word; true when it started.
bool LaunchWord(IWordApp& app)
{
    const int answer = ShowMessageBox(
        nullptr, _("Microsoft Word is not currently running.") + u'\r' + _("Would you like to launch it?"),
        _("Launch Microsoft Word"), mbYesNoCancel | mbTaskModal);
    // No and Cancel both count as a refusal.
    if (answer != idYes)
        return false;
    try {
        app.Connect(ckRunningOrNew);
        return true;
    } catch (const std::exception&) {
        ShowMessageBox(nullptr,
                       _("Brushwell could not connect to Microsoft Word.") + u'\r' +
                           _("Please ensure that Microsoft Word is installed correctly on your computer"),
                       _("Connection Failed"), mbOk | mbIconError | mbTaskModal);
        return false;
    }
}

// Once per run: a warning about a Word older than 2000.
void WarnOfOldVersion(IWordApp& app)
{
    if (OldWordWarningShown)
        return;
    // "9.0" gives 9 and no warning, "8.0" gives 8 and the warning. Text that is not a number gives
    // 0, which the lower bound below leaves without a warning.
    const int version = int(StrToDoubleDef(app.Version(), 0));
    if (version < 1 || version > 8)
        return;
    ShowMessageBox(nullptr,
                   _("Please note that you have an older version of Microsoft Word and may encounter some errors.") +
                       u'\r' + _("Brushwell is designed to work with Microsoft Word 2000 or later"),
                   _("Microsoft Word"), mbOk | mbIconWarning | mbTaskModal);
    OldWordWarningShown = true;
}

} // namespace

void SetWordSleep(TWordSleep sleep)
{
    Sleep() = std::move(sleep);
}

TWord2000App::TWord2000App() : Application(CreateWordApplication())
{
    Builder.Policy.WordForms = true;
    // The callback holds a bare this, while the target owns the Application that keeps it.
    Application->SetOnQuit([this] { WordQuit(); });
}

void TWord2000App::WordQuit()
{
    // The Application object itself is kept, so a later ConnectTarget can call Connect on it
    // again.
    Application->Disconnect();
}

int TWord2000App::TargetKind()
{
    return tkMSWord;
}

bool TWord2000App::ConnectTarget(bool askUser)
{
    TWaitCursor waitCursor;
    try {
        // Tries only a Word that is already running; starting one is left to LaunchWord, after the
        // user agrees. An EWordError that is not a system error passes on to the caller.
        Application->Connect(ckRunningInstance);
    } catch (const EWordSystemError&) {
        // askUser is tested first, so a silent attempt returns false without showing a question.
        if (!askUser || !LaunchWord(*Application))
            return false;
    }
    WarnOfOldVersion(*Application);
    // The other methods work on the active document and its selection, so one has to be open.
    if (Application->DocumentCount() == 0)
        Application->AddDocument();
    try {
        // With this option on, Word adjusts the spaces around a paste itself, on top of those
        // NeedsSpaceBefore decides.
        Application->SetSmartCutPaste(false);
    } catch (const EWordError&) {
        // Spaces around pasted words stay as Word's option makes them.
    }
    Application->SetVisible(true);
    return true;
}

bool TWord2000App::NeedsSpaceBefore(QChar first)
{
    // A null character means the coming text is unknown, so only the text before the cursor
    // decides.
    if (!first.isNull() && IsTargetClosingChar(first))
        return false;
    // The fast way asks Word nothing and relies on the character remembered by CommitBuffer.
    if (GetOptions()->SpeedUpMSWord)
        return NeedsSpaceAfterInserted(LastInsertedChar);
    const TWordSelectionPtr selection = Application->Selection();
    // At the start of a cell the preceding position belongs to what lies outside it, so it must
    // not call for a space.
    if (selection->Information(wdWithInTable) && selection->Start() == selection->FirstCellStart())
        return false;
    const int start = selection->Start();
    if (start < 1)
        return false;
    // With the cursor at 5 this reads the range (4, 5). At 0 there is nothing before it, hence the
    // early return above.
    const QString before = Application->ActiveDocument()->Range(start - 1, start)->Text();
    return !before.isEmpty() && !IsTargetOpeningChar(before.front());
}

bool TWord2000App::GetScreenUpdating()
{
    try {
        return Application->ScreenUpdating();
    } catch (const EWordError&) {
        return false;
    }
}

void TWord2000App::SetScreenUpdating(bool on)
{
    try {
        Application->SetScreenUpdating(on);
    } catch (const EWordError&) {
        // Word keeps redrawing: slower, not wrong.
    }
}

bool TWord2000App::CommitBuffer()
{
    bool filled = false;
    // The first attempt runs at once, the second after 200 ms and the third after another 400, so
    // a busy clipboard costs at most 600 ms of waiting.
    for (int attempt = 0; attempt < 3 && !filled; ++attempt) {
        if (attempt > 0)
            Wait(attempt == 1 ? 200 : 400);
        QByteArray rtf;
        Builder.BuildRtfDocument(rtf);
        filled = CopyRtfToClipboard(rtf, Builder.PlainText);
    }
    // Forgotten before Word is called, so an error raised further down leaves no outdated
    // character for NeedsSpaceBefore.
    LastInsertedChar = QChar();
    const TWordSelectionPtr selection = Application->Selection();
    // The buffered text is dropped on failure; a later commit does not try it again.
    if (!filled) {
        Clipboard().Clear();
        ResetBuffer();
        selection->Collapse(wdCollapseEnd);
        return false;
    }
    // The check matters: with nothing selected, Delete with a count of 1 would remove the
    // character after the cursor.
    if (!selection->Range()->Text().isEmpty())
        selection->Delete(wdCharacter, 1);
    try {
        // If Paste raises, the Clear after it is skipped and the RTF is still on the clipboard for
        // the second try.
        selection->Paste();
        Clipboard().Clear();
    } catch (const EWordError&) {
        Wait(200);
        try {
            selection->Paste();
            Clipboard().Clear();
        } catch (const EWordError&) {
            // The words arrive without their formatting.
            selection->SetText(Builder.PlainText);
        }
    }
    // Taken before ResetBuffer, while the builder still holds the committed text. An empty text
    // leaves the character null.
    if (!Builder.PlainText.isEmpty())
        LastInsertedChar = Builder.PlainText.back();
    ResetBuffer();
    selection->Collapse(wdCollapseEnd);
    return true;
}

int TWord2000App::ListDocuments(QStringList& names)
{
    names.clear();
    const int count = Application->DocumentCount();
    for (int i = 1; i <= count; ++i)
        names.append(Application->Document(i)->Name());
    // Word counts documents from 1, but the result is an index into names: the first document
    // gives 0, and -1 means the active name is not in the list.
    return int(names.indexOf(Application->ActiveDocument()->Name()));
}

void TWord2000App::SetWindowBounds(int left, int top, int width, int height, bool activate)
{
    IWordApp& app = *Application;
    // Comes first because Word refuses a position or size while its window is maximized or
    // minimized.
    app.SetWindowState(wdWindowStateNormal);
    // Vertical and horizontal pixels are converted separately, as their resolutions may differ. At
    // 96 dpi, 101 pixels are 75.75 points and become 75.
    app.SetTop(int(app.PixelsToPoints(top, true)));
    app.SetHeight(int(app.PixelsToPoints(height, true)));
    app.SetLeft(int(app.PixelsToPoints(left, false)));
    app.SetWidth(int(app.PixelsToPoints(width, false)));
    if (activate)
        app.Activate();
}

quint8 TWord2000App::DetectScript(quint8 defaultScript)
{
    int chinese = 0, simplifiedOnly = 0, traditionalOnly = 0, other = 0, spaces = 0;
    CountCharTypes(Application->Selection()->Range()->Text(), chinese, simplifiedOnly, traditionalOnly, other,
                   spaces, true);
    return ScriptFromCounts(chinese, simplifiedOnly, traditionalOnly, defaultScript);
}

void TWord2000App::ApplyLineBreakRules()
{
    // These settings belong to the document, not to Word, so another document needs its own call.
    const TWordDocumentPtr doc = Application->ActiveDocument();
    doc->SetKerningByAlgorithm(true);
    doc->SetJustificationMode(wdJustificationModeCompress);
    doc->SetFarEastLineBreakLevel(wdFarEastLineBreakLevelNormal);
    doc->SetNoLineBreakBefore(NoLineBreakBeforeChars);
    doc->SetNoLineBreakAfter(NoLineBreakAfterChars);
    doc->SetFarEastLineBreakLanguage(wdSimplifiedChinese);
}

void TWord2000App::DeleteSelection()
{
    const TWordSelectionPtr selection = Application->Selection();
    // Without a selection this works like Backspace: a cursor at 10 removes the character between
    // 9 and 10. With one, the count of 1 deletes the selected text.
    selection->Delete(wdCharacter, selection->End() == selection->Start() ? -1 : 1);
}

void TWord2000App::BreakParagraph()
{
    const TWordSelectionPtr selection = Application->Selection();
    selection->InsertParagraph();
    // Moves past the new paragraph mark, so that the next insertion starts in the new paragraph
    // instead of replacing the mark.
    selection->Collapse(wdCollapseEnd);
    LastInsertedChar = QChar();
}

void TWord2000App::GotoNextWord()
{
    // Annotated words are fields, so a move goes from field to field and skips plain text. The
    // remembered character is forgotten even when no further field exists.
    Application->Selection()->NextField();
    LastInsertedChar = QChar();
}

void TWord2000App::GotoPreviousWord()
{
    Application->Selection()->PreviousField();
    LastInsertedChar = QChar();
}

void TWord2000App::CollapseSelection(bool toEnd)
{
    Application->Selection()->Collapse(toEnd ? wdCollapseEnd : wdCollapseStart);
}
