#include "editor/editing/SegmentationHints.h"

#include <QList>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

using THintStates = std::array<bool, SegmentHintCount>;

// The entries of the selected words that have one, looked up afresh.
QList<int> SelectedEntries(TBWDocument& Doc)
{
    QList<int> entries;
    if (!Doc.HasSelection())
        return entries;
    for (int i = Doc.GetSelFirstWord(); i <= Doc.GetSelLastWord(); ++i)
        if (Doc.LookupWordEntry(i, true))
            entries.append(Doc.Words.GetItem(i)->Data.EntryID);
    return entries;
}

THintStates HintStatesOf(TDictionary& Dict, int Entry)
{
    const quint8 type = Dict.GetSegType(Entry);
    const quint8 frequency = Dict.GetSegFrequency(Entry);
    return {type == segNever,
            frequency == sfRare,
            frequency == sfNormal && type != segAlways && type != segNever,
            frequency == sfOften,
            frequency == sfVeryOften,
            type == segAlways,
            type == segCanSuffix};
}

// What each item writes: a segmentation type or a frequency. The
// dictionary's setters keep the two consistent: a frequency other than
// normal undoes "always" and "never", and those two clear the frequency.
struct THintWrite {
    bool Type;
    quint8 Value;
};
constexpr THintWrite HintWrites[SegmentHintCount] = {
    {true, segNever}, {false, sfRare},  {false, sfNormal}, {false, sfOften},
    {false, sfVeryOften}, {true, segAlways}, {true, segCanSuffix},
};

void WriteHint(TDictionary& Dict, int Entry, TSegmentHint Hint, bool SuffixOn)
{
    THintWrite write = HintWrites[Hint];
    // The suffix item unchecked by its click takes the mark away.
    if (Hint == shCanSuffix && !SuffixOn)
        write.Value = segNormal;
    if (write.Type)
        Dict.SetSegType(Entry, write.Value);
    else
        Dict.SetSegFrequency(Entry, write.Value);
}

}  // namespace

TSegmentHintStates ReadSegmentHints(TBWDocument& Doc, TDictionary& Dict)
{
    TSegmentHintStates states;
    const QList<int> entries = SelectedEntries(Doc);
    if (entries.isEmpty())
        return states;
    states.Enabled = true;
    states.Checked = HintStatesOf(Dict, entries.front());
    for (int entry : entries) {
        if (HintStatesOf(Dict, entry) != states.Checked) {
            states.Checked = {};
            break;
        }
    }
    return states;
}

bool ApplySegmentHint(TBWDocument& Doc, TDictionary& Dict, TSegmentHint Hint, bool SuffixOn, QWidget* Owner)
{
    if (Doc.GetSelWordCount() > 1
        && ShowMessageBox(Owner, _("Segmentation frequency will be amended for all selected words. Press <OK> to continue."),
                          _("Apply Segmentation Frequency"), mbOkCancel | mbIconQuestion) != idOk)
        return false;
    for (int entry : SelectedEntries(Doc))
        WriteHint(Dict, entry, Hint, SuffixOn);
    return true;
}
