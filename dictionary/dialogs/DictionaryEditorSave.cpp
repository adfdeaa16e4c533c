// The Dictionary Editor's OK: the word and its definitions from the
// fields, the duplicate question and the store.
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTreeWidget>

#include <limits>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/exchange/RowRejections.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/text/CharClasses.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

// Walks the rows in the order given and copies each one kept into a TDefsData, turning the label
// texts back into ids. Of equal rows the earliest survives, with its own notes, rank and flags;
// those of a later one are dropped.
TDefsDataArray DefinitionsFromCells(const QList<TDefinitionCells>& Rows, TDictionary& Dictionary)
{
    TDefsDataArray defs;
    QSet<QString> keys;
    for (const TDefinitionCells& row : Rows) {
        // The key joins the language number and the text, so "go" in language 1 gives "1_go" and
        // the same word in language 2 gives "2_go": both stay. The text is compared exactly, so
        // case and spaces make a different definition.
        const QString key = QString::number(row.Language) + u'_' + row.Text;
        if (keys.contains(key))
            continue;
        keys.insert(key);
        TDefsData def;
        def.Text = row.Text;
        def.Notes = row.Notes;
        def.Rank = row.Rank;
        def.Frequency = row.Frequency;
        def.Language = row.Language;
        def.Level = row.Level;
        def.DefFlags = row.Flags;
        def.PartOfSpeech = quint8(Dictionary.LabelIdByText(row.PartOfSpeech, Dictionary.PartsOfSpeech, false));
        def.Category = quint8(Dictionary.LabelIdByText(row.Category, Dictionary.Categories, false));
        defs.append(def);
    }
    return defs;
}

bool NeedsVerbalSuffixMark(const TChinWordData& Word, const TDefsDataArray& Defs, bool SegmentationTouched,
                           TDictionary& Dictionary)
{
    // The mark is a default, so a choice made in the menu or a setting the word already has wins
    // over it.
    if (SegmentationTouched || StartsWithCapital(Word.Pinyin) || Word.SegType != 0 || Word.SegFrequency != 0)
        return false;
    // The test verb > 0 below is needed: if the lookup gave 0, every definition whose PartOfSpeech
    // is 0 would count as a verb.
    const int verb = Dictionary.LabelIdByText(QStringLiteral("v"), Dictionary.PartsOfSpeech, false);
    for (const TDefsData& def : Defs) {
        // The label counts in whatever language the definition is; the text test counts for
        // English only and is case-sensitive. "to go" passes, "together" and "To go" do not.
        if ((verb > 0 && def.PartOfSpeech == verb)
            || (Dictionary.LanguageKind(def.Language) == lkEnglish && def.Text.startsWith(QStringLiteral("to "))))
            return true;
    }
    return false;
}

TDefsDataArray TfrmDictionary::DefinitionsFromGrid()
{
    // The rows come from top to bottom, so of two equal definitions the upper one in the grid is
    // stored.
    QList<TDefinitionCells> rows;
    for (const QTreeWidgetItem* item : Grid->DefinitionItems())
        rows.append(TEntryDefsGrid::RowCells(item));
    return DefinitionsFromCells(rows, *GetDictionary());
}

// Reads the fields without changing anything, so RefusalOfFields can test the same word that
// SaveEntry stores later. The readings come from Forms, since the boxes hold them in the display
// scheme.
TChinWordData TfrmDictionary::WordFromFields()
{
    TDictionary* dict = GetDictionary();
    TChinWordData word;
    word.Simplified = edtChinSimp->text();
    word.Traditional = edtChinTrad->text();
    word.Pinyin = Forms.StoredPinyin();
    word.Cantonese = Forms.StoredCantonese();
    word.Rank = EntryNumber > 0 ? dict->GetRank(EntryNumber) : -1;
    // Eleven digits may exceed a 32-bit frequency: the largest is kept.
    word.Frequency = qint32(qMin<qint64>(edtFrequency->text().toLongLong(), std::numeric_limits<qint32>::max()));
    // currentIndex is -1 when no level is chosen, which becomes level 0.
    word.Level = quint8(qMax(0, cboLevel->currentIndex()));
    // Never and Always take precedence over the suffix mark. With none of the three checked,
    // SegType keeps its initial value.
    if (mmiSeg[segNeverItem]->isChecked())
        word.SegType = segNever;
    else if (mmiSeg[segAlwaysItem]->isChecked())
        word.SegType = segAlways;
    else if (mmiSegCanSuffix->isChecked())
        word.SegType = segCanSuffix;
    // Normal, Never and Always have no branch here and leave SegFrequency as it was created.
    if (mmiSeg[segRareItem]->isChecked())
        word.SegFrequency = sfRare;
    else if (mmiSeg[segOftenItem]->isChecked())
        word.SegFrequency = sfOften;
    else if (mmiSeg[segVeryOftenItem]->isChecked())
        word.SegFrequency = sfVeryOften;
    word.WordFlags = wfUserAmended | WordFlags;
    return word;
}

bool TfrmDictionary::SaveEntry()
{
    // A value still in a cell editor has to reach its row before the rows are read.
    Grid->EndEdit();
    TDictionary* dict = GetDictionary();
    TChinWordData word = WordFromFields();
    const TDefsDataArray defs = DefinitionsFromGrid();
    if (NeedsVerbalSuffixMark(word, defs, SegmentationTouched, *dict))
        word.SegType = segCanSuffix;
    // The entry being edited can be found here itself, hence the comparison with EntryNumber. For
    // a new entry, -1, each hit is a duplicate.
    const int other = dict->FindStoredEntry(word.Simplified, word.Traditional, word.Pinyin, word.Cantonese);
    if (other > 0 && other != EntryNumber) {
        const QString text = _("The dictionary already contains this Chinese word.") + u'\r'
                             + _("The existing word will be deleted if you proceed.") + u'\r'
                             + _("Do you wish to proceed?");
        // The third button, Cancel, is the default, so pressing Enter deletes nothing. Each answer
        // but Yes leaves before the store is touched.
        if (ShowMessageBox(this, text, _("Duplicate Word Exists"), mbYesNoCancel | mbIconQuestion | mbTopmost | mbDefButton3)
            != idYes)
            return false;
        dict->DeleteEntry(other);
    }
    // A deleted duplicate stays in the store until the rebuild below, so
    // the edited entry keeps its number until then.
    dict->StoreWord(EntryNumber, word, 0, false, 3, defs);
    // Comes last, so that one rebuild takes in both the deletion and the stored word.
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    return true;
}

namespace {

// The start of a long text, enough to recognise it in a message.
QString TextStart(const QString& text)
{
    // A text of 40 characters is shown whole; one of 41 is cut to 40 and gets the ellipsis.
    constexpr int shown = 40;
    return text.size() > shown ? text.left(shown) + QChar(0x2026) : text;
}

}  // namespace

QString TfrmDictionary::RefusalOfFields()
{
    // The import's own checks: what they refuse, an export of the entry
    // could not bring back, and what the store would cut is lost.
    TRowRejection rejection = rrOther;
    if (!ImportAcceptsWord(WordFromFields(), rejection))
        return _("The word \"%1\" cannot be stored: %2.").arg(TypedBox()->text(), RowRejectionName(rejection));
    for (const TDefsData& def : DefinitionsFromGrid()) {
        if (!DefinitionFitsStore(def)) {
            return _("The definition \"%1\" cannot be stored: the dictionary keeps at most %2 bytes of a "
                     "definition and %3 bytes of its notes.")
                .arg(TextStart(def.Text.trimmed()))
                .arg(MaxImportDefinitionBytes)
                .arg(MaxImportNotesBytes);
        }
    }
    return QString();
}

void TfrmDictionary::btnOKClick()
{
    // The open cell edit must be in its row before the checks, or they would judge the old text.
    // SaveEntry ends the edit again, which does nothing when no editor is open.
    Grid->EndEdit();
    // A refused entry keeps the editor open, to be mended or cancelled.
    const QString refusal = RefusalOfFields();
    if (!refusal.isEmpty()) {
        ShowMessageBox(this, refusal, windowTitle(), mbOk | mbIconWarning);
        return;
    }
    SaveEntry();
    accept();
}
