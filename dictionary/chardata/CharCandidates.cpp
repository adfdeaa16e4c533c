/*
 * Fills one fixed-size slot per character with syllable ids or character codes, drawn from the
 * sorted rows of the shared character data. The Collect routines first add what fits the syllable
 * hint, then go over the character's rows. AddCandidate refuses repeats, so a hinted entry keeps
 * its place in front and isn't counted twice. The Mandarin routine then derives neutral tones from
 * the entries it has just stored, so it needs a slot that was zeroed beforehand.
 */
#include "dictionary/chardata/CharCandidates.h"

namespace {

constexpr char16_t TraditionalErhua = 0x5152;   // 兒
constexpr char16_t SimplifiedErhua = 0x513F;    // 儿

// The two spans rank their rows differently, so the flag also decides which reading or form comes
// first.
std::span<const TMandCharRow> MandRows(const TdmCharData& data, QChar ch, bool traditional)
{
    return traditional ? data.TradRows(ch.unicode()) : data.SimpRows(ch.unicode());
}

// The first row in the span whose field equals value, or nullptr.
template <typename TRow, typename TField>
const TRow* FirstRowWith(std::span<const TRow> rows, TField TRow::*field, quint16 value)
{
    // The spans passed in are sorted by rank within a character, so the first hit is also the best
    // ranked one.
    for (const TRow& row : rows) {
        if (row.*field == value)
            return &row;
    }
    return nullptr;
}

}  // namespace

bool AddCandidate(quint16 Value, TCharCandidates& Slot)
{
    // 0 marks the end of the list and can't be stored. Callers pass on a 0 that means "nothing
    // found" and rely on this refusal.
    if (Value == 0)
        return false;
    for (quint16& item : Slot.Items) {
        if (item == Value)
            return false;
        // A free place is reached only after all held values were compared, so no gaps or repeats
        // arise: with 5, 7, 0 in front, 7 is refused and 9 takes the third place.
        if (item == 0) {
            item = Value;
            return true;
        }
    }
    return false;
}

void CharSyllables(QChar Char, TRomanizationScheme Scheme, quint8 CharSet, TBWWordArray& Syllables)
{
    // Cleared first, so a scheme that is neither Mandarin nor Cantonese gives an empty list.
    Syllables.clear();
    const TdmCharData* data = GetCharData();
    auto addOnce = [&Syllables](quint16 id) {
        if (!Syllables.contains(id))
            Syllables.append(id);
    };
    if (IsMandarinScheme(Scheme)) {
        for (const TMandCharRow& row : MandRows(*data, Char, CharSet == 2))
            addOnce(row.msID);
    } else if (IsCantoneseScheme(Scheme)) {
        for (const TCantCharRow& row : data->CantRows(Char.unicode()))
            addOnce(row.csID);
    }
}

int CollectMandarinReadings(QChar Char, bool Traditional, bool IsLast, TCharCandidates& Slot,
                            quint16 CantoneseSyllable)
{
    const TdmCharData* data = GetCharData();
    const auto rows = MandRows(*data, Char, Traditional);
    int own = 0;
    bool hinted = false;
    if (Traditional && CantoneseSyllable != 0) {
        const TMandCharRow* linked = FirstRowWith(rows, &TMandCharRow::CantRomID, CantoneseSyllable);
        // The hint counts only if its id was really added. The loop below meets the same row
        // again, but the id is refused there, so own stays right.
        if (linked && AddCandidate(linked->msID, Slot)) {
            own = 1;
            hinted = true;
        }
    }
    for (const TMandCharRow& row : rows)
        own += AddCandidate(row.msID, Slot) ? 1 : 0;
    Slot.OwnCount = own;
    // Taken before the erhua or neutral tones go in: those raise Count but not the result.
    const int result = hinted ? 1 : own;

    if (IsLast) {
        const char16_t erhua = Traditional ? TraditionalErhua : SimplifiedErhua;
        if (Char.unicode() == erhua) {
            if (AddCandidate(ErhuaSyllableId, Slot)) {
                ++own;
                ++Slot.OwnCount;
            }
        } else {
            // The limit is fixed before the loop because the loop appends to the same array.
            // Without a hint, readings 101 (tone 1) and 104 (tone 4) both lead to 105, which is
            // added once: Count 3, OwnCount 2, result 2.
            const int readings = qBound(0, Slot.OwnCount, MaxCandidates);
            for (int i = 0; i < readings; ++i)
                own += AddCandidate(NeutralToneSyllable(Slot.Items[i]), Slot) ? 1 : 0;
        }
    }
    Slot.Count = own;
    return result;
}

int CollectCantoneseReadings(QChar Char, TCharCandidates& Slot, quint16 MandarinSyllable)
{
    const auto rows = GetCharData()->CantRows(Char.unicode());
    bool hinted = false;
    if (MandarinSyllable != 0) {
        // idxMandCantOrder: of the rows linked to the syllable, the first appended.
        const TCantCharRow* linked = nullptr;
        for (const TCantCharRow& row : rows) {
            // The rows come by rank, not by table position, so the lowest Record has to be
            // searched for.
            if (row.MandRomID == MandarinSyllable && (!linked || row.Record < linked->Record))
                linked = &row;
        }
        hinted = linked && AddCandidate(linked->csID, Slot);
    }
    int added = 0;
    for (const TCantCharRow& row : rows)
        added += AddCandidate(row.csID, Slot) ? 1 : 0;
    return hinted ? 1 : added;
}

int CollectTraditionalForms(QChar SimpChar, quint16 MandarinSyllable, TCharCandidates& Slot, bool FirstOnly)
{
    const auto rows = GetCharData()->SimpRows(SimpChar.unicode());
    int added = 0;
    if (MandarinSyllable != 0) {
        for (quint16 rank = 1; rank <= 6; ++rank) {
            // idxSimpRomTrad: the first appended row of (char, syllable, rank).
            const TMandCharRow* form = nullptr;
            for (const TMandCharRow& row : rows) {
                if (row.msID == MandarinSyllable && row.SimpRomTradSort == rank
                    && (!form || row.Record < form->Record))
                    form = &row;
            }
            // Ranks are tried upwards until one is absent: with ranks 1, 2 and 4 present, the form
            // of rank 4 is left to the pass below.
            if (!form)
                break;
            if (AddCandidate(form->TradCode, Slot)) {
                ++added;
                // FirstOnly acts only here. If no ranked form was added, the pass below still goes
                // over the forms of all rows.
                if (FirstOnly)
                    return added;
            }
        }
    }
    for (const TMandCharRow& row : rows)
        added += AddCandidate(row.TradCode, Slot) ? 1 : 0;
    return added;
}

int CollectSimplifiedForms(QChar TradChar, quint16 MandarinSyllable, TCharCandidates& Slot)
{
    const auto rows = GetCharData()->TradRows(TradChar.unicode());
    int added = 0;
    if (MandarinSyllable != 0) {
        const TMandCharRow* reading = FirstRowWith(rows, &TMandCharRow::msID, MandarinSyllable);
        if (reading && AddCandidate(reading->SimpCode, Slot))
            ++added;
    }
    for (const TMandCharRow& row : rows)
        added += AddCandidate(row.SimpCode, Slot) ? 1 : 0;
    return added;
}

quint16 NeutralToneSyllable(quint16 SyllableId)
{
    // The stored text of the id ends in its tone digit; the five tones of a
    // syllable have consecutive ids with tone 5 last.
    QChar last;
    if (SyllableId == ErhuaSyllableId)
        last = u'5';
    else {
        // An unknown id gives an empty text; last then stays a null character and the switch ends
        // in its default.
        const QString& text = GetCharData()->MandSyllables().Text(SyllableId, mscPinNum);
        if (!text.isEmpty())
            last = text.back();
    }
    switch (last.unicode()) {
    // Each case adds the distance to tone 5: id 40 with a text ending in 2 becomes 43.
    case u'1': return SyllableId + 4;
    case u'2': return SyllableId + 3;
    case u'3': return SyllableId + 2;
    case u'4': return SyllableId + 1;
    case u'5': return SyllableId;
    default: return 0;
    }
}
