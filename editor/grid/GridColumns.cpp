/*
 * Lays out the grid's optional columns from what the document uses, and names them.
 * AssignGridColumns writes the column numbers into the state, and the title functions later find a
 * column's kind through that state. GridColumnsMatch repeats the assignment on a copy to tell
 * whether the document has changed since. The state must therefore be assigned before titles are
 * asked for.
 */
#include "editor/grid/GridColumns.h"

#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "platform/text/Translation.h"

void AssignGridColumns(const TBWDocument& Doc, TDocGridState& State)
{
    int next = State.GridColTrailing + 1;
    // An absent column gets -1 and uses up no number, so the order of these calls is the order on
    // screen. With the trailing column at 3, only a primary romanization and definition slot 2
    // give GridColRom1 4, GridColDef[2] 5 and GridColExtra 6.
    const auto take = [&next](bool present) { return present ? next++ : -1; };
    State.GridColSub = take(Doc.ChineseSub > 0);
    State.GridColRom1 = take(Doc.Romanization1 > 0);
    State.GridColRom2 = take(Doc.Romanization2 > 0);
    // Slots count from 1; element 0 of GridColDef is left as it was.
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        State.GridColDef[slot] = take(Doc.IsDefLanguageUsed(slot));
    State.GridColExtra = next;
    State.GridColumnsAssigned = true;
}

bool GridColumnsMatch(const TBWDocument& Doc, const TDocGridState& State)
{
    // Working on a copy leaves the caller's state unchanged. The assigned flag is tested on State
    // itself, because the copy's has just been set to true.
    TDocGridState fresh = State;
    AssignGridColumns(Doc, fresh);
    return State.GridColumnsAssigned && fresh.GridColSub == State.GridColSub
           && fresh.GridColRom1 == State.GridColRom1 && fresh.GridColRom2 == State.GridColRom2
           && fresh.GridColDef == State.GridColDef && fresh.GridColExtra == State.GridColExtra;
}

QString GetScriptAbbreviation(quint8 Script)
{
    return Script == 1 ? QStringLiteral("CHS") : Script == 2 ? QStringLiteral("CH") : QString();
}

namespace {

QString SystemName(TRomanizationScheme Scheme)
{
    QString name;
    RomanizationSystemName(Scheme, name);
    return name;
}

QString ExtraTitle(quint8 SortStyle)
{
    return SortStyle == gssTextLength ? QStringLiteral("Len")
           : SortStyle == gssFrequency ? QStringLiteral("Freq")
                                       : QString();
}

}  // namespace

QString GridColumnTitle(const TBWDocument& Doc, const TDocGridState& State, int Column)
{
    int slot = 0;
    switch (State.GridColumnKind(Column, &slot)) {
    case gckLeading:
    case gckTrailing:
        return _("Punct.");
    case gckMain:
        return GetScriptAbbreviation(Doc.ChineseMain);
    case gckSub:
        return GetScriptAbbreviation(Doc.ChineseSub);
    case gckRom1:
        return SystemName(Doc.Romanization1);
    case gckRom2:
        return SystemName(Doc.Romanization2);
    case gckDefinition:
        return Doc.GetDefLanguageName(slot);
    case gckExtra:
        return ExtraTitle(State.GridSortStyle);
    case gckNumber:
    case gckNone:
        break;
    }
    return QString();
}

QString GridColumnHint(const TBWDocument& Doc, const TDocGridState& State, int Column)
{
    // This comes before the title because ExtraTitle is empty outside the length and frequency
    // styles.
    if (Column == State.GridColExtra && State.GridLockColumn())
        return _("Locked");
    return GridColumnTitle(Doc, State, Column);
}

bool GridCopyHeaderField(const TBWDocument& Doc, const TDocGridState& State, int Column, QString& Field)
{
    // Column 0 is handled first since GridColumnTitle gives it an empty text.
    if (Column == State.GridColNumber) {
        Field = QStringLiteral("ID");
        return true;
    }
    // The length style's "Len" is left out of a copy as well. Field is unchanged on false, so the
    // caller must go by the result.
    if (Column == State.GridColExtra && State.GridSortStyle != gssFrequency)
        return false;
    // An empty title still counts as a field, which keeps the later titles above their columns.
    Field = GridColumnTitle(Doc, State, Column);
    return true;
}
