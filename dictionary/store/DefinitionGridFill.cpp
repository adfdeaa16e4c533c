// Filling the entry editor's definitions grid from the store.
#include <QRegularExpression>

#include "dictionary/DictionaryClass.h"
#include "dictionary/store/DefinitionGrid.h"
#include "foundation/text/NumberHelpers.h"

namespace {

// Empties the grid, adds a heading per configured language and hangs the definitions of up to two
// entries below them, reading each definition by its store offset. When the first entry is not
// valid, the given text is split into rows instead. Rows are added between BeginGridUpdate and
// EndGridUpdate, and the groups are opened or closed afterwards, once their children can be
// counted.
constexpr int FirstLanguage = 1;
constexpr int LastLanguage = 4;

}  // namespace

void TDictionary::FillDefinitionGrid(int Entry, int SecondEntry, const QString& Text, TDefinitionGrid& Grid)
{
    Grid.BeginGridUpdate();
    Grid.ClearGrid();
    // The group of each language number, -1 for a language without a
    // heading (its definitions are not shown, as elsewhere).
    int groups[LastLanguage + 1] = {-1, -1, -1, -1, -1};
    int groupCount = 0;
    for (const QString& line : Languages) {
        // The last equals sign counts, so a heading may hold one itself: "A=B=2" is the heading
        // "A=B" for language 2.
        const qsizetype eq = line.lastIndexOf(u'=');
        const int language = eq < 0 ? 0 : StrToIntFullWidth(line.mid(eq + 1), 0);
        // The first line to name a language wins. A line without an equals sign yields 0 and is
        // skipped here.
        if (language < FirstLanguage || language > LastLanguage || groups[language] >= 0)
            continue;
        groups[language] = Grid.AddHeadingRow(quint8(language), line.left(eq));
        ++groupCount;
    }
    const bool entryValid = IsValidEntry(Entry);
    for (const int entry : {Entry, SecondEntry}) {
        // The second entry is listed only beside a valid first one.
        if (!entryValid || !IsValidEntry(entry))
            continue;
        for (const TExistingDefRec& def : ListEntryDefinitions(entry)) {
            if (def.Language < FirstLanguage || def.Language > LastLanguage || groups[def.Language] < 0)
                continue;
            TDefinitionCells cells;
            cells.Language = def.Language;
            cells.Text = DefTextAt(def.Offset);
            cells.PartOfSpeech = DefPartOfSpeechLabelAt(def.Offset);
            cells.Category = DefCategoryLabelAt(def.Offset);
            cells.Level = DefLevelAt(def.Offset);
            cells.Frequency = DefFrequencyAt(def.Offset);
            cells.Rank = DefRankAt(def.Offset);
            cells.Notes = DefNotesAt(def.Offset);
            cells.Flags = DefFlagsAt(def.Offset);
            Grid.AddChildRow(groups[def.Language], cells);
        }
    }
    if (!entryValid && !Text.isEmpty()) {
        // The two-character line end stands before its single characters so that it makes one
        // break, not two. Empty parts stay: "a//b" gives rows 0 to 2.
        static const QRegularExpression partBreak(QStringLiteral("/|\\r\\n|\\r|\\n"));
        const QStringList parts = Text.split(partBreak);
        for (int k = 0; k < parts.size(); ++k)
            Grid.AddDefinitionRow(parts[k], k);
    }
    Grid.EndGridUpdate();
    for (int group = 0; group < groupCount; ++group) {
        // The first group is opened even without children.
        if (group == 0)
            Grid.SetGroupExpanded(group, true);
        else if (Grid.GroupChildCount(group) > 0)
            Grid.SetGroupExpanded(group, false);
    }
}
