// Searching the index lists: positioning by binary search on the typed
// text, and the wildcard scans. Each binary search compares as the order
// behind its list was sorted (dictionary/orders/OrderComparisons.h).
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/orders/OrderComparisons.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/Wildcards.h"
#include "shell/Main.h"
#include "shell/lookup/IndexPages.h"
#include "shell/lookup/OtherScriptHeadword.h"
#include "shell/results/ResultListModel.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/lookup/RomSearchKey.h"
#include "shell/lookup/SearchedText.h"
#include "ui_TMainForm.h"

namespace {

// A headword or definition wildcard scan stops once it has selected this
// many rows and one more.
constexpr int MaxWildcardHeadwordRows = 1000;

// The letters of a row's search key, as the romanized orders compare them.
QString RowOrderLetters(const TIndexListModel& model, int row)
{
    // Only the part before the first dash counts, so a key ab-cd is compared by the letters of ab;
    // a key without a dash is compared whole.
    const QString key = model.RowSearchKey(row);
    const qsizetype dash = key.indexOf(u'-');
    return RomanizedOrderLetters(dash < 0 ? QStringView(key) : QStringView(key).left(dash));
}

// The first row at which below() is false (the row count when none).
template <typename TBelow>
int LowerBound(int count, TBelow below)
{
    // Rows before lo are known to be below and rows from hi on are not, so below() must turn from
    // true to false once at most. With 5 rows of which 0 to 2 are below, lo becomes 3, hi goes to
    // 4 and then 3, and the result is 3.
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (below(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace

void TMainForm::RunSearch()
{
    QString text = edtSearchText->text();
    // Done first so that full-width question marks and asterisks are recognised as wildcards
    // further down.
    FullWidthToAscii(text);
    text = SearchedText(text);
    // One pass over four asterisks leaves two, so the replacement repeats until no pair is left.
    while (text.contains(QLatin1String("**")))
        text.replace(QLatin1String("**"), QLatin1String("*"));
    // A lone asterisk would match every row, so the search ends here with the selection and
    // results untouched.
    if (text == u"*")
        return;
    const bool wildcard = text.contains(u'?') || text.contains(u'*');
    switch (pgcWordLists->currentIndex()) {
    case pgRom:
        ClearIndexSelection(sgRomList);
        wildcard ? WildcardSearchRom(text) : LocateRomPrefix(text);
        ui->actDocFmtInitCap->setChecked(StartsWithCapital(text));
        break;
    case pgChar:
        ClearIndexSelection(sgCharList);
        wildcard ? WildcardSearchChars(text) : LocateChars(text);
        ui->actDocFmtInitCap->setChecked(false);
        break;
    case pgDef:
        ClearIndexSelection(sgDefList);
        wildcard ? WildcardSearchDefs(text) : LocateDefPrefix(text);
        ui->actDocFmtInitCap->setChecked(StartsWithCapital(text));
        break;
    default:
        break;
    }
}

void TMainForm::LocateRomPrefix(const QString& text)
{
    if (text.isEmpty())
        return;
    const TIndexListModel& model = *IndexModel(sgRomList);
    const int count = model.Count();
    const TTypedRomKey typed = TypedRomSearchKey(text, GetOptions()->RomanizationScheme);
    const QString letters = RomanizedOrderLetters(typed.Letters());
    // Over the sorted rows this gives a run below 0, a run of 0 for the matches and a run above 0.
    // The first binary search finds where the middle run starts, the second where it ends.
    const auto compareRow = [&](int row) { return CompareRomanizedPrefix(RowOrderLetters(model, row), letters); };

    // When all rows sort before the text, LowerBound returns count, which is brought back to the
    // last row; an empty list gives 0.
    const int first = qMin(LowerBound(count, [&](int row) { return compareRow(row) < 0; }), qMax(count - 1, 0));
    int last = first;
    // A single letter can cover a large part of the list, so at most 21 rows are looked at, first
    // to first + 20.
    if (typed.Letters().size() == 1) {
        last = qMin(count - 1, first + 20);
    } else {
        // This search counts from first on: with first at 10 and a result of 4, end is 14 and last
        // is 13. When nothing matches, qMax keeps last at first.
        const int end = first + LowerBound(count - first, [&](int i) { return compareRow(first + i) <= 0; });
        last = qMax(first, end - 1);
    }

    // The keys that match exactly come first in the range: the rows whose
    // letters are the typed ones, before those that go on with more.
    QList<int> rows;
    for (int row = first; row <= last && row < count; ++row) {
        if (RowOrderLetters(model, row).size() > letters.size())
            break;
        // Cutting the row's key to the typed length makes this a test of its beginning, so typed
        // ni also finds ni3.
        QString key = model.RowSearchKey(row).left(typed.Key.size()).toLower();
        if (typed.LooseU)
            key.replace(u'ü', u'u');
        if (key == typed.Key && model.IsSelectableRow(row))
            rows.append(row);
    }
    // Without a match the row at the place found is taken, so the list still moves to where the
    // text would stand.
    if (rows.isEmpty() && count > 0)
        rows.append(first);
    SelectIndexRows(sgRomList, rows);
    ShowRomSelection();
    IndexSelectionBySearch = true;
    if (!rows.isEmpty())
        ScrollIndexRangeIntoView(rows.first(), rows.last(), sgRomList);
}

void TMainForm::LocateChars(const QString& text)
{
    // The old selection and results go even when the text is empty.
    ClearIndexSelection(sgCharList);
    ResultRows->Clear();
    if (text.isEmpty())
        return;
    const TIndexListModel& model = *IndexModel(sgCharList);
    const int count = model.Count();
    const int lo = qMin(LowerBound(count, [&](int row) { return CompareHeadwords(model.RowText(row), text) < 0; }),
                        qMax(count - 1, 0));
    QList<int> rows;
    // Only an equal headword is selected; a neighbour is not offered in its place.
    if (count > 0 && CompareHeadwords(model.RowText(lo), text) == 0) {
        rows.append(lo);
    } else if (const QString shown = ShownHeadwordOfOtherScript(text, GetOptions()->CharacterSet == 2);
               !shown.isEmpty() && shown != text) {
        // Characters of the other script: their headword in the script shown.
        LocateChars(shown);
        // The inner call has already selected, shown and scrolled; going on would replace its
        // result with an empty selection.
        return;
    }
    // Without a match this empties the selection, while the list still scrolls to the place where
    // the headword would stand.
    SelectIndexRows(sgCharList, rows);
    ShowCharSelection();
    ScrollIndexRangeIntoView(lo, lo, sgCharList);
}

void TMainForm::LocateDefPrefix(const QString& text)
{
    if (text.isEmpty())
        return;
    const TIndexListModel& model = *IndexModel(sgDefList);
    TDictionary* dictionary = GetDictionary();
    const int count = model.Count();
    const TDefinitionKeyComparison comparison(text);
    // Rows are compared by the order key of their first definition, not by the text they show.
    const auto orderKey = [&](int row) { return dictionary->OrderKeyOfDefinition(model.ItemOf(row)); };
    const int lo =
        qMin(LowerBound(count, [&](int row) { return comparison.Compare(orderKey(row)) < 0; }), qMax(count - 1, 0));
    // Neighbouring rows can share an order key, so the range grows while the next one is equal: if
    // rows 8 and 9 equal the text as row 7 does, it is 7 to 9.
    int hi = lo;
    while (hi + 1 < count && comparison.KeyEquals(orderKey(hi + 1)))
        ++hi;
    QList<int> rows;
    // The loop above never tested lo itself, which may be just the nearest row, so it is checked
    // before the range is taken.
    if (count > 0 && comparison.KeyEquals(orderKey(lo)))
        for (int row = lo; row <= hi; ++row)
            rows.append(row);
    SelectIndexRows(sgDefList, rows);
    ShowDefSelection();
    IndexSelectionBySearch = true;
    ScrollIndexRangeIntoView(lo, hi, sgDefList);
}

void TMainForm::WildcardSearchChars(const QString& text)
{
    WildcardScan(sgCharList, text, false);
}

void TMainForm::WildcardSearchDefs(const QString& text)
{
    WildcardScan(sgDefList, text, true);
}

// The scan of the headword or definition list: every row whose whole key
// matches, up to 1001 rows; definition keys and pattern lower-cased in A-Z.
void TMainForm::WildcardScan(QListView* list, const QString& text, bool lowerCase)
{
    ClearIndexSelection(list);
    ResultRows->Clear();
    if (text.isEmpty())
        return;
    QString pattern = text;
    if (lowerCase)
        LowerAsciiLetters(pattern);
    NormalizeWildcards(pattern);
    const TIndexListModel& model = *IndexModel(list);
    QList<int> rows;
    for (int row = 0; row < model.Count() && rows.size() <= MaxWildcardHeadwordRows; ++row) {
        QString key = model.RowText(row);
        // Only this copy of the text is lower-cased; the row goes on showing its capitals.
        if (lowerCase)
            LowerAsciiLetters(key);
        if (MatchWildcard(key, pattern))
            rows.append(row);
    }
    SelectIndexRows(list, rows);
    if (list == sgCharList)
        ShowCharSelection();
    else
        ShowDefSelection();
    // Without a match the list goes back to its first row.
    const int first = rows.isEmpty() ? 0 : rows.first();
    ScrollIndexRangeIntoView(first, first, list);
    IndexSelectionBySearch = true;
}

void TMainForm::WildcardSearchRom(const QString& text)
{
    ClearIndexSelection(sgRomList);
    ResultRows->Clear();
    const TTypedRomKey typed = TypedRomSearchKey(text, GetOptions()->RomanizationScheme);
    QString pattern = typed.Key;
    if (pattern.endsWith(u'-'))
        pattern.append(u'-');
    NormalizeWildcards(pattern);
    const TIndexListModel& model = *IndexModel(sgRomList);
    QList<int> rows;
    // Unlike WildcardScan, this scan has no limit on the rows it selects.
    for (int row = 0; row < model.Count(); ++row) {
        QString key = model.RowSearchKey(row).toLower();
        if (typed.LooseU)
            key.replace(u'ü', u'u');
        // The selectable test computes the row's text, so it is asked only of rows whose key
        // matches.
        if (MatchWildcard(key, pattern) && model.IsSelectableRow(row))
            rows.append(row);
    }
    SelectIndexRows(sgRomList, rows);
    ShowRomSelection();
    IndexSelectionBySearch = true;
    // Without a match the scroll position stays, where WildcardScan would go to the top.
    if (!rows.isEmpty())
        ScrollIndexRangeIntoView(rows.first(), rows.first(), sgRomList);
}
