// Building the three index lists, marking them stale, the pages' show and
// change handlers, scrolling and the lists' selections.
#include <QItemSelection>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTabWidget>

#include "dictionary/DictionaryClass.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/RomanizationSearchKeys.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"
#include "shell/Main.h"
#include "shell/lookup/IdleIndexBuilds.h"
#include "shell/lookup/IndexFonts.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/lookup/IndexPages.h"

namespace {

// Stored readings are compared over at most this many bytes, headwords and
// keys over at most this many characters.
constexpr int KeyCompareLength = 500;

// The stored reading from its first letter or digit on.
QByteArrayView ReadingKey(QByteArrayView reading)
{
    // A reading without an ASCII letter or digit runs i to the end and gives an empty view. The
    // result points into the reading's own bytes and is good only as long as they are.
    qsizetype i = 0;
    while (i < reading.size()) {
        const char c = reading[i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            break;
        ++i;
    }
    return reading.sliced(i, qMin<qsizetype>(reading.size() - i, KeyCompareLength));
}

QString ShownReading(const QString& reading)
{
    return RemoveControlChars(TrimNonAlphanumeric(reading));
}

// The rows of an order: a new row at each position whose key differs from
// the previous position's; leading positions with an empty key are left
// out when skipEmpty.
template <typename TKeyOf>
QList<qint32> RowStarts(int count, TKeyOf keyOf, bool skipEmpty)
{
    // Each key is compared with the last row's key only, so equal keys must be neighbours in the
    // order; one that came back later would open a second row. For the keys "", "", a, a, b the
    // starts are 3 and 5 with skipEmpty, and 1, 3 and 5 without it.
    QList<qint32> starts;
    decltype(keyOf(1)) previous{};
    for (int p = 1; p <= count; ++p) {
        auto key = keyOf(p);
        // The first row is known by the empty list, not by previous, so a first key equal to the
        // default value still gets its row when skipEmpty is off.
        if (starts.isEmpty()) {
            if (skipEmpty && key.isEmpty())
                continue;
        } else if (key == previous) {
            continue;
        }
        starts.append(p);
        // Where keyOf returns a view, only the view is kept, so the text behind it must stay in
        // place until the next position is compared.
        previous = std::move(key);
    }
    return starts;
}

bool StartsWithLatinLetter(const QString& text)
{
    // The first character is tested after StripToneMark so that a vowel with a tone mark can count
    // as a letter too.
    return !text.isEmpty() && IsAsciiLetter(StripToneMark(text[0], false, false, false));
}

}  // namespace

void TMainForm::BuildRomIndexList()
{
    TDictionary* dictionary = GetDictionary();
    TIndexListModel* model = IndexModel(sgRomList);
    const int count = dictionary->GetEntryCount();
    // The enabled state doubles as the mark of a built list: InvalidateIndexLists disables a list,
    // and BuildIndexListOnShow builds a disabled one again.
    sgRomList->setEnabled(true);
    if (count <= 0) {
        model->ClearRows();
        return;
    }
    const TRomanizationScheme scheme = GetOptions()->RomanizationScheme;
    const bool mandarin = IsMandarinScheme(scheme);
    const int order = mandarin ? soPinyin : soCantonese;
    // The positions walked below belong to this order, so it has to be ready before the first
    // EntryAtSortPosition call.
    dictionary->EnsureSortIndex(order);

    QList<qint32> starts;
    // With this option set, Mandarin rows are split by the reading produced in the chosen scheme.
    // Otherwise the stored bytes are compared as views, which spares building a string for each
    // entry.
    if (mandarin && GetOptions()->YiBuTones != 0) {
        starts = RowStarts(count, [&](int p) {
            QString reading;
            dictionary->GetMandarinReading(dictionary->EntryAtSortPosition(p, order), scheme, reading);
            return reading;
        }, false);
    } else {
        starts = RowStarts(count, [&](int p) {
            const int entry = dictionary->EntryAtSortPosition(p, order);
            return ReadingKey(mandarin ? dictionary->GetPinyinView(entry) : dictionary->GetCantoneseView(entry));
        }, false);
    }

    TIndexListSource source;
    source.Total = count;
    // The callbacks run long after this function has returned, so they capture copies of the local
    // values. The dictionary pointer must stay valid for as long as the model holds this source.
    source.ItemAt = [dictionary, order](int p) { return dictionary->EntryAtSortPosition(p, order); };
    // Cantonese keys are made with tone digits: Yale with tone marks as
    // Yale with tone digits.
    const TRomanizationScheme keyScheme = mandarin ? rsPinyinDigits : qMax(scheme, rsYaleDigits);
    const auto readingOf = [dictionary, mandarin](int entry, TRomanizationScheme inScheme) {
        QString reading;
        if (mandarin)
            dictionary->GetMandarinReading(entry, inScheme, reading);
        else
            dictionary->GetCantoneseReading(entry, inScheme, reading);
        return reading;
    };
    source.TextOf = [readingOf, scheme](int entry) { return ShownReading(readingOf(entry, scheme)); };
    // The key is made in keyScheme, not in the scheme shown, so a row that shows tone marks is
    // still searched by digits.
    source.SearchKeyOf = [readingOf, keyScheme](int entry) {
        QString key;
        NumberedRomToSearchKey(readingOf(entry, keyScheme), key);
        return TrimNonAlphanumeric(key);
    };
    source.RowHeight = 24;
    model->SetRows(std::move(starts), std::move(source));
    // A trailing "?" row (readings that are unknown) is not shown.
    const int last = model->Count() - 1;
    // There is at least one row here, since count is above 0 and RowStarts was told not to skip
    // empty keys.
    sgRomList->setRowHidden(last, last >= 0 && model->RowText(last) == u"?");
}

void TMainForm::BuildCharIndexList()
{
    TDictionary* dictionary = GetDictionary();
    TIndexListModel* model = IndexModel(sgCharList);
    const int count = dictionary->GetEntryCount();
    // Any value but 1 lists the traditional headwords.
    const bool simplified = GetOptions()->CharacterSet == 1;
    const int order = simplified ? soSimplified : soTraditional;
    sgCharList->setEnabled(true);
    if (count <= 0) {
        model->ClearRows();
        return;
    }
    dictionary->EnsureSortIndex(order);
    // Headwords that agree in their first 500 characters share a row, which then shows the first
    // entry's headword in full.
    QList<qint32> starts = RowStarts(count, [&](int p) {
        return dictionary->GetHeadwordView(dictionary->EntryAtSortPosition(p, order), simplified)
            .left(KeyCompareLength);
    }, false);
    TIndexListSource source;
    source.Total = count;
    source.ItemAt = [dictionary, order](int p) { return dictionary->EntryAtSortPosition(p, order); };
    source.TextOf = [dictionary, simplified](int entry) { return dictionary->GetHeadword(entry, simplified); };
    source.RowHeight = 28;
    model->SetRows(std::move(starts), std::move(source));
}

void TMainForm::BuildDefIndexList()
{
    TDictionary* dictionary = GetDictionary();
    TIndexListModel* model = IndexModel(sgDefList);
    const int language = GetOptions()->DefsMainLangID;
    sgDefList->setEnabled(true);
    dictionary->EnsureDefSortIndex(dsoSortKey, language);
    // The order holds every definition of the language: its length is
    // their count, without a walk over all definitions.
    const TDefIDArray order = language >= 1 && language <= DefinitionLanguageCount
                                  ? dictionary->DefSortIndexes[language][dsoSortKey].IDs
                                  : TDefIDArray();
    // Positions count from 1 and slot 0 holds no definition, so 5 definitions make a size of 6 and
    // a count of 5. The empty array of a language out of range gives -1 and ends in the cleared
    // list below.
    const int count = int(order.size()) - 1;
    if (count <= 0) {
        model->ClearRows();
        return;
    }
    const quint8 kind = dictionary->LanguageKind(language);
    // Definitions with an empty sort key at the front get no row: if there are 3 of them, the
    // first row starts at position 4. The local order serves this walk only; the callbacks ask the
    // dictionary again.
    QList<qint32> starts = RowStarts(count, [&](int p) {
        return dictionary->SortKeyOfDefinition(order[p], kind).left(KeyCompareLength);
    }, true);
    TIndexListSource source;
    source.Total = count;
    source.ItemAt = [dictionary, language](int p) {
        return dictionary->DefinitionAtSortPosition(p, language, dsoSortKey);
    };
    source.TextOf = [dictionary, kind](int definition) { return dictionary->SortKeyOfDefinition(definition, kind); };
    source.RowHeight = 24;
    model->SetRows(std::move(starts), std::move(source));
}

void TMainForm::InvalidateIndexLists()
{
    // Disabling only marks the lists as stale, and their rows stay until they are built again. The
    // page in front is rebuilt at once by its show handler, the others by the time their page is
    // next shown.
    for (QListView* list : {sgRomList, sgCharList, sgDefList})
        list->setEnabled(false);
    RunPageShowHandler(pgcWordLists->currentIndex());
}

void TMainForm::RunPageShowHandler(int page)
{
    switch (page) {
    case pgRom:
        pgRomListShow();
        break;
    case pgChar:
        pgCharListShow();
        break;
    case pgDef:
        pgDefListShow();
        break;
    default:
        break;
    }
}

// The steps the three pages share, with the page's own build function passed in: build if stale,
// scroll if the rows are new to the user, then drop the selection.
void TMainForm::BuildIndexListOnShow(QListView* list, void (TMainForm::*build)(), bool chinese)
{
    // A list built while its page was hidden scrolls at its first show.
    const bool builtHidden = TakeFirstRowScrollDue(list);
    // A list without rows counts as stale even when enabled, so one that came out empty is tried
    // again at each show.
    const bool stale = !list->isEnabled() || IndexModel(list)->Count() == 0;
    if (stale)
        (this->*build)();
    if (stale || builtHidden) {
        // With text in the box it is a search that positions the list, so the scroll position is
        // left alone.
        if (edtSearchText->text().isEmpty()) {
            if (chinese)
                ScrollToFirstChineseRow(list);
            else
                ScrollToFirstLetterRow(list);
        }
    }
    ClearIndexSelection(list);
}

void TMainForm::pgRomListShow()
{
    BuildIndexListOnShow(sgRomList, &TMainForm::BuildRomIndexList, false);
}

void TMainForm::pgCharListShow()
{
    BuildIndexListOnShow(sgCharList, &TMainForm::BuildCharIndexList, true);
}

void TMainForm::pgDefListShow()
{
    BuildIndexListOnShow(sgDefList, &TMainForm::BuildDefIndexList, false);
}

void TMainForm::SetActivePage(int page, bool runChangeHandler)
{
    // If the page is already in front, its list is neither rebuilt nor deselected, and only the
    // change handler can still run.
    if (pgcWordLists->currentIndex() != page) {
        // Set from code, a page change runs only the handlers asked for.
        const QSignalBlocker blocker(pgcWordLists);
        // The blocked signal would have run both the show and the change handler, so the show
        // handler is called by hand next and the change handler only on request.
        pgcWordLists->setCurrentIndex(page);
        RunPageShowHandler(page);
    }
    if (runChangeHandler)
        pgcWordListsChange();
}

void TMainForm::pgcWordListsChange()
{
    // The flag lets one change pass without a new font or search and then resets itself, so it
    // must be set again for each change to be ignored.
    if (IgnoreNextTabChange) {
        IgnoreNextTabChange = false;
        return;
    }
    // Reset before the search below, which may set it again.
    IndexSelectionBySearch = false;
    const bool chinese = pgcWordLists->currentIndex() == pgChar;
    edtSearchText->setFont(IndexTextFont(chinese));
    if (!edtSearchText->text().isEmpty())
        edtSearchTextButtonClick(this);
}

void TMainForm::ScrollIndexRangeIntoView(int first, int last, QListView* list)
{
    QAbstractItemModel* model = list->model();
    const int count = model->rowCount();
    // An empty list or a first row outside it leaves the scroll position as it is.
    if (count == 0 || first < 0 || first >= count)
        return;
    // The row under the top edge is looked up first: if the range already starts there nothing
    // moves, even when its end lies below the visible part.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    if (top.isValid() && top.row() == first)
        return;
    // The row after the range first, then the range's first row at the top.
    list->scrollTo(model->index(qMin(count - 1, last + 1), 0), QAbstractItemView::EnsureVisible);
    list->scrollTo(model->index(first, 0), QAbstractItemView::PositionAtTop);
}

void TMainForm::ScrollToFirstLetterRow(QListView* list)
{
    TIndexListModel* model = IndexModel(list);
    // Each row's text is computed on the way, so the cost grows with the rows ahead of the first
    // letter. Without such a row the list does not move.
    for (int row = 0; row < model->Count(); ++row) {
        if (StartsWithLatinLetter(model->RowText(row))) {
            list->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void TMainForm::ScrollToFirstChineseRow(QListView* list)
{
    TIndexListModel* model = IndexModel(list);
    for (int row = 0; row < model->Count(); ++row) {
        const QString text = model->RowText(row);
        if (!text.isEmpty() && IsCjkIdeograph(text[0])) {
            list->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
            ClearIndexSelection(list);
            return;
        }
    }
}

void TMainForm::ClearIndexSelection(QListView* list)
{
    // The old value is put back rather than false, so a caller that already holds the guard keeps
    // it. While it is true, IndexSelectionChanged returns at once and clearing shows no results.
    const bool guard = m_searchSelecting;
    m_searchSelecting = true;
    list->selectionModel()->clearSelection();
    m_searchSelecting = guard;
}

void TMainForm::SelectIndexRows(QListView* list, const QList<int>& rows)
{
    // One selection of merged ranges and one select() call: the selection
    // handler stands back, and the search shows the results once.
    QItemSelection selection;
    QAbstractItemModel* model = list->model();
    // Rows are expected in ascending order without repeats, as only direct successors join a run:
    // 3, 4, 5, 9 gives the ranges 3 to 5 and 9 to 9.
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.append(QItemSelectionRange(model->index(rows[i], 0), model->index(rows[j], 0)));
        i = j + 1;
    }
    const bool guard = m_searchSelecting;
    m_searchSelecting = true;
    // A list has one column, so its indexes are its rows: selecting by rows
    // would only make Qt merge the ranges again, row by row.
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // With no rows, the call above has just emptied the selection and the current row stays where
    // it was. NoUpdate moves the current row, from which the arrow keys go on, without changing
    // what is selected.
    if (!rows.isEmpty())
        list->selectionModel()->setCurrentIndex(model->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
    m_searchSelecting = guard;
}

void TMainForm::IndexSelectionChanged(QListView* list)
{
    // The searches select under this guard and call the matching show function themselves, so
    // going on here would show the results twice.
    if (m_searchSelecting)
        return;
    if (list == sgRomList)
        ShowRomSelection();
    else if (list == sgCharList)
        ShowCharSelection();
    else
        ShowDefSelection();
}

void TMainForm::BeforeManualIndexSelection()
{
    // Only a selection left by a search is dropped; one made by hand stays, so that it can be
    // extended.
    if (!IndexSelectionBySearch)
        return;
    IndexSelectionBySearch = false;
    for (QListView* list : {sgRomList, sgCharList, sgDefList})
        ClearIndexSelection(list);
}
