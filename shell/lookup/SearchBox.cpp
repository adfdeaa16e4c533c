// The search box: its change handler, the search button and Enter, its
// keys, the Clear command, the text commands of its popup menu and the
// Find Chinese Character command.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "foundation/settings/Options.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/text/CharClasses.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/widgets/TextFieldKeys.h"
#include "shell/Main.h"
#include "shell/lookup/IndexPages.h"
#include "shell/results/ResultListModel.h"
#include "shell/clipboard/ClipboardWatch.h"
#include "shell/insert/InsertTexts.h"
#include "shell/lookup/CharacterPicking.h"
#include "shell/lookup/SearchedText.h"
#include "targets/AppInterface.h"

namespace {

bool IsWildcardChar(QChar ch)
{
    // The last two are the full-width forms of the asterisk and the question mark, as Chinese
    // input methods type them.
    return ch == u'*' || ch == u'?' || ch == QChar(0xFF0A) || ch == QChar(0xFF1F);
}

bool HasWildcardChar(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), IsWildcardChar);
}

// Texts of two or more characters with a wildcard wait for Enter or the
// search button.
bool IsWildcardModeText(const QString& text)
{
    // "a*" waits, while a lone "*" does not: the change handler deals with it as punctuation.
    return text.size() >= 2 && HasWildcardChar(text);
}

// Romanization as a user types or pastes it: letters, with tone digits or
// with tone marks ("dōngtiān", as Copy Mandarin Pinyin gives it).
bool IsRomanizedText(const QString& text)
{
    // Tone marks are stripped from a copy, so the test sees plain letters and digits while the
    // caller's text keeps its marks.
    QString plain = text;
    for (QChar& ch : plain)
        StripToneMarkInPlace(&ch, false, false);
    return IsLettersAndToneDigits(plain);
}

}  // namespace

QString SearchedText(const QString& boxText)
{
    return boxText.trimmed();
}

// Runs for a change of the box's text, by signal or by a direct call from the text commands. It
// lets pending events in first, so fast typing ends in one search for the final text, then follows
// the script, and at last inserts a lone punctuation mark or searches. SearchChanging is true
// meanwhile and turns nested calls away at the top; every way out after it is set must leave it
// false, or later changes would be ignored.
void TMainForm::edtSearchTextChange(QObject* Sender)
{
    if (SearchChanging)
        return;
    QString text;
    // Typing that arrives while pending events are handled joins this
    // change: the loop goes round again with the text as it is then.
    for (;;) {
        text = edtSearchText->text();
        if (text.isEmpty()) {
            actSearchClearExecute(nullptr);
            return;
        }
        if (IsWildcardModeText(text)) {
            ShowSearchButton(true);
            SearchChanging = false;
            return;
        }
        ShowSearchButton(false);
        SearchChanging = true;
        QCoreApplication::processEvents();
        // A Clear command handled among the pending events resets the flag; the text this change
        // was about is gone, so it ends here.
        if (!SearchChanging)
            return;
        if (edtSearchText->text() == text)
            break;
        SearchChanging = false;
    }

    // Commands such as Paste pass another sender, and for them the page stays as it is.
    if (Sender == edtSearchText) {
        // The page follows the script typed. The text stays as typed and
        // the caret where the typing left it, also where the user typed
        // before the text: the next key goes on from there.
        const auto followScript = [this, &text](int page) {
            const int caret = edtSearchText->cursorPosition();
            SetActivePage(page, true);
            // The flag is still set, so a change signal from setText returns at once and starts no
            // second search.
            if (edtSearchText->text() != text)
                edtSearchText->setText(text);
            edtSearchText->setCursorPosition(caret);
        };
        const int page = pgcWordLists->currentIndex();
        const QString searched = SearchedText(text);
        // An ideograph leads to the character page from any other page. Letters only lead away
        // from the character page: "hao" typed on the definition page stays there, since it may be
        // a word of a definition.
        if (HasCjkIdeograph(searched) && page != pgChar)
            followScript(pgChar);
        else if (IsRomanizedText(searched) && page == pgChar)
            followScript(pgRom);
    }

    // A mark counts as punctuation to insert only when it is the first character in an empty box.
    // PrevSearchLength still holds the length before the key: typing a comma into an empty box
    // gives 0 there and a text size of 1, but after "ni" it gives 2 and the comma is searched with
    // the rest. The target is connected only for such a mark; if that fails, the mark is searched
    // like other text.
    const bool punctuation = PrevSearchLength == 0 && text.size() == 1 && IsPunctuationOrSpace(text[0]);
    if (punctuation && IsWildcardChar(text[0])) {
        // A lone wildcard stays in the box and searches nothing.
    } else if (punctuation && TargetApp && TargetApp->ConnectTarget(false)) {
        TBWOptions* options = GetOptions();
        if (options->InsertChinese || TargetKindInUse() == tkOwnEditor) {
            // The ASCII and the full-width full stop both become the Chinese one; other marks go
            // in as typed.
            const bool fullStop = text == u"." || text == QStringView(u"．");
            TargetApp->InsertText(fullStop ? QStringLiteral("。") : text, InsertionFont(options->ChineseFonts));
        } else {
            TargetApp->InsertReading(text, InsertionFont(options->RomFonts), true);
        }
        // SearchChanging is still true, so this emptying does not reach the Clear command. The
        // length stored below becomes 0, and a second mark typed right after is inserted too.
        edtSearchText->clear();
    } else if (btnSearch->isHidden()) {
        edtSearchTextButtonClick(Sender);
    }
    PrevSearchLength = int(edtSearchText->text().size());
    SearchChanging = false;
}

void TMainForm::edtSearchTextButtonClick(QObject*)
{
    ShowStatusMessage(QString(), 0);
    // The old rows go before the search, so a search that finds nothing leaves no earlier results
    // in the list.
    ResultRows->Clear();
    RunSearch();
    if (IsMiniView)
        ExpandMiniView();
}

void TMainForm::ShowSearchButton(bool visible)
{
    btnSearch->setVisible(visible);
    // While the button shows, Enter searches instead of inserting.
    if (actDocInsSelected) {
        if (visible)
            actDocInsSelected->setShortcuts({});
        else
            actDocInsSelected->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    }
}

// Called by the box's event filter before the box sees the key. True means the key is used up;
// false lets it go on to the box.
bool TMainForm::edtSearchTextKeyDown(QKeyEvent* key)
{
    const int code = key->key();
    if (code == Qt::Key_Shift || code == Qt::Key_Control)
        return false;
    if ((code == Qt::Key_Return || code == Qt::Key_Enter) && !btnSearch->isHidden()) {
        edtSearchTextButtonClick(edtSearchText);
        return true;
    }
    // The key has not changed the text yet, so this is the length before it, which the change
    // handler needs to recognize a first punctuation mark.
    PrevSearchLength = int(edtSearchText->text().size());
    // Home and End, with or without Shift, move the text cursor; with
    // Ctrl they move in the index list.
    if (IsTextFieldEditingKey(*key))
        return false;
    switch (code) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    // Without Ctrl the keys move in the result list, and only when it has rows; with Ctrl they
    // move in the index list of the current page.
    QAbstractItemView* view = sgChinWords;
    if (key->modifiers() & Qt::ControlModifier) {
        const int page = pgcWordLists->currentIndex();
        view = page == pgRom ? sgRomList : (page == pgChar ? sgCharList : static_cast<QAbstractItemView*>(sgDefList));
    } else if (ResultCount() == 0) {
        return false;
    }
    bool handled = false;
    MoveInList(view, key, handled);
    if (handled && IsMiniView)
        ExpandMiniView();
    return handled;
}

// Moves the selection of a list while the focus stays in the search box. An empty or disabled list
// leaves handled as the caller set it.
void TMainForm::MoveInList(QAbstractItemView* view, QKeyEvent* key, bool& handled)
{
    QAbstractItemModel* model = view->model();
    const int count = model->rowCount();
    if (count == 0 || !view->isEnabled())
        return;
    // The cursor moves along a shown column (the result list hides its
    // number columns).
    int column = 0;
    // With columns 0 and 1 hidden this stops at 2. The bound keeps it at the last column at most.
    if (auto* table = qobject_cast<QTableView*>(view))
        while (column + 1 < model->columnCount() && table->isColumnHidden(column))
            ++column;
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection->hasSelection())
        selection->setCurrentIndex(model->index(0, column),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Ctrl only chose the list. Left in, it would make the view move its current row without
    // selecting it, or scroll only.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::ControlModifier;
    const int selected = selection->currentIndex().isValid() ? selection->currentIndex().row() : 0;
    // The item at the viewport's corner is the first visible row; when nothing is there, row 0
    // stands in.
    const QModelIndex topIndex = view->indexAt(QPoint(1, 1));
    const int top = topIndex.isValid() ? topIndex.row() : 0;
    const int rowHeight = qMax(1, view->visualRect(model->index(top, column)).height());
    // A viewport 200 pixels high with rows of 20 gives 10 rows to a page. Both minimums of 1 guard
    // against an empty row rectangle, which would divide by zero, and against a page of no rows.
    const int perPage = qMax(1, view->viewport()->height() / rowHeight);
    // Shift extends the selection from the selected row to the new one.
    const auto select = [&](int row) {
        const QModelIndex target = model->index(row, column);
        if (modifiers & Qt::ShiftModifier) {
            // The range starts at the current row, so it must be selected before the current row
            // moves; NoUpdate then moves that row without dropping the range.
            selection->select(QItemSelection(selection->currentIndex(), target),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
            selection->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        } else {
            selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        view->scrollTo(target);
    };
    handled = true;
    if (key->key() == Qt::Key_Home || key->key() == Qt::Key_End) {
        select(key->key() == Qt::Key_Home ? 0 : count - 1);
        return;
    }
    // Page Up first goes to the top visible row. Pressed again there, it falls through and the
    // list scrolls by a page itself.
    if (key->key() == Qt::Key_PageUp && selected > top) {
        select(top);
        return;
    }
    if (key->key() == Qt::Key_PageDown) {
        // With top 10 and 10 rows to a page the last visible row is 19. From row 12 Page Down goes
        // to 19, or to the last row if the list ends sooner; only from 19 on does it go further.
        const int lastVisible = top + perPage - 1;
        if (selected < lastVisible) {
            select(qMin(lastVisible, count - 1));
            return;
        }
        if (selected + perPage > count) {
            select(count - 1);
            handled = false;
            return;
        }
    }
    // The arrows and a page's scroll move the list as its own keys do.
    QKeyEvent forwarded(QEvent::KeyPress, key->key(), modifiers);
    // sendEvent returns after the view has handled the key, so an event on the stack will do.
    QCoreApplication::sendEvent(view, &forwarded);
}

void TMainForm::edtSearchTextKeyUp()
{
    // A key release can arrive among the pending events of a running change. Storing the new
    // length then would make a first punctuation mark look like a later one.
    if (!SearchChanging)
        PrevSearchLength = int(edtSearchText->text().size());
}

void TMainForm::actSearchClearExecute(QObject* Sender)
{
    {
        // Without the blocker, emptying the box would signal a change, and the change handler
        // would call back in here for the empty text.
        const QSignalBlocker blocker(edtSearchText);
        edtSearchText->clear();
    }
    ClearResults();
    if (IsMiniView)
        CollapseMiniView();
    for (QListView* list : {sgRomList, sgCharList, sgDefList})
        ClearIndexSelection(list);
    // A null sender marks a call from code, such as the change handler on an emptied box, which
    // must not move the focus.
    if (Sender)
        edtSearchText->setFocus();
    // Hiding the button also gives Enter back to the insert command.
    ShowSearchButton(false);
    SearchChanging = false;
}

bool TMainForm::SearchShowing() const
{
    return !edtSearchText->text().isEmpty() || ResultCount() > 0;
}

void TMainForm::SearchTextCut()
{
    // The pause lasts until the function returns, so it covers the program's own write to the
    // clipboard.
    TClipboardWatchPause pause;
    const QString text = edtSearchText->text();
    {
        const QSignalBlocker blocker(edtSearchText);
        // With nothing selected the whole text is cut, as it is when all of it is selected.
        if (!edtSearchText->hasSelectedText() || edtSearchText->selectedText() == text) {
            AppendClipboardText(text, false);
            edtSearchText->clear();
        } else {
            AppendClipboardText(edtSearchText->selectedText(), false);
            edtSearchText->del();
        }
    }
    edtSearchTextChange(this);
}

void TMainForm::SearchTextCopy()
{
    TClipboardWatchPause pause;
    const QString text = edtSearchText->text();
    if (!edtSearchText->hasSelectedText() || edtSearchText->selectedText() == text)
        AppendClipboardText(text, false);
    else
        AppendClipboardText(edtSearchText->selectedText(), false);
}

void TMainForm::SearchTextPaste()
{
    if (!ClipboardHasText())
        return;
    {
        const QSignalBlocker blocker(edtSearchText);
        // insert replaces a selection, or goes in at the caret. The signal is blocked so that only
        // the call below handles the change, with a sender that keeps the current page.
        edtSearchText->insert(QGuiApplication::clipboard()->text());
    }
    edtSearchTextChange(this);
}

void TMainForm::GetCharacter(QObject* Sender)
{
    const QString old = edtSearchText->text();
    const int start = edtSearchText->hasSelectedText() ? edtSearchText->selectionStart()
                                                       : edtSearchText->cursorPosition();
    const int selected = int(edtSearchText->selectedText().size());
    QChar ch;
    bool picked = false;
    {
        TClipboardWatchPause pause;
        picked = PickSearchCharacter(ch, GetOptions()->CharacterSet, GetOptions()->RomanizationScheme);
    }
    if (!picked)
        return;
    QString text;
    int caret = 1;
    if (old.isEmpty() || selected == old.size()) {
        text = ch;
    } else if (start > 0) {
        // The pick takes the place of the selection: in "ABCD" with "BC" selected, start is 1 and
        // selected is 2, so the result is "A", the pick and "D". The caret goes behind the pick,
        // at 2.
        text = old.left(start) + ch + old.mid(start + selected);
        caret = start + 1;
    } else {
        text = ch + old;
    }
    {
        const QSignalBlocker blocker(edtSearchText);
        edtSearchText->clear();
        edtSearchText->setText(text);
        edtSearchText->setCursorPosition(caret);
    }
    edtSearchTextChange(Sender);
}

// Searches a pattern on the character page at once. The direct search call is needed because a
// wildcard pattern of two or more characters only shows the search button when its text is set.
void TMainForm::SearchCharsPattern(const QString& pattern)
{
    actSearchClearExecute(nullptr);
    SetActivePage(pgChar, false);
    edtSearchText->setText(pattern);
    edtSearchTextButtonClick(this);
}
