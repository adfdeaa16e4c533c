/*
 * Finds the reason for which a row or word is refused. ClassifyRow parses the row again with the
 * parser it is given and, if that succeeds, passes the word to ImportAcceptsWord, which normalises
 * a copy and translates the result of WordRejection into a TRowRejection. The order of the checks
 * decides which reason is reported when several apply.
 */
#include "dictionary/exchange/RowRejections.h"

#include "dictionary/exchange/ImportNormalize.h"
#include "dictionary/store/WordValidation.h"

namespace {

bool HasSurrogate(const QString& text)
{
    for (QChar ch : text) {
        if (ch.isSurrogate())
            return true;
    }
    return false;
}

// A Chinese character of any block the character tables could hold: the
// unified ideographs with extension A and the compatibility ideographs.
bool HasChineseChar(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // U+3007 is 〇, which lies outside both ranges.
        if ((u >= 0x3400 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || u == 0x3007)
            return true;
    }
    return false;
}

} // namespace

QString RowRejectionName(TRowRejection Rejection)
{
    // Indexed by TRowRejection, so the names must keep the order of the enum.
    static const char* const names[rrRejectionCount] = {
        "character outside the BMP", "fields missing or out of place", "no definition",
        "headword or reading length", "no Chinese character",          "excluded character",
        "variant form",               "unknown syllable",              "script mismatch",
        "other",
    };
    return QString::fromLatin1(names[Rejection]);
}

TRowRejection ClassifyRow(const QString& Row, TImportRowParser Parser, const TDictTextColumns& Columns)
{
    // The headwords stand before the reading in both formats.
    const qsizetype reading = Row.indexOf(u'[');
    // Without a '[' the part before the second tab is tested; with fewer than two tabs the
    // position is -1, and left() then gives the whole row.
    if (HasSurrogate(Row.left(reading < 0 ? Row.indexOf(u'\t', Row.indexOf(u'\t') + 1) : reading)))
        return rrOutsideBmp;
    TChinWordData word;
    TDefsDataArray defs;
    if (!Parser(Row, word, defs, Columns, 1))
        return rrParse;
    if (GivesNoDefinition(defs))
        return rrNoDefinition;
    // ImportAcceptsWord leaves this untouched when it accepts the word, so such a row is reported
    // as rrOther.
    TRowRejection rejection = rrOther;
    ImportAcceptsWord(word, rejection);
    return rejection;
}

bool ImportAcceptsWord(const TChinWordData& Word, TRowRejection& Rejection)
{
    if (HasSurrogate(Word.Simplified) || HasSurrogate(Word.Traditional)) {
        Rejection = rrOutsideBmp;
        return false;
    }
    TChinWordData word = Word;
    NormalizeImportWord(word);
    switch (WordRejection(word)) {
    case wrAccepted: return true;
    case wrSpaceInHeadword:
    case wrTooLong:
    case wrMissingTexts:
    case wrLengthMismatch: Rejection = rrLength; break;
    case wrVariantChar: Rejection = rrVariantForm; break;
    case wrExcludedChar: Rejection = rrExcludedChar; break;
    case wrUnknownSyllable: Rejection = rrUnknownSyllable; break;
    case wrOtherScript:
        // One result of WordRejection becomes two reasons, depending on whether either headword
        // has a Chinese character at all.
        Rejection = HasChineseChar(word.Simplified + word.Traditional) ? rrScriptMismatch : rrNoChineseChar;
        break;
    default: Rejection = rrOther; break;
    }
    return false;
}
