/*
 * Keeps two in-memory tables, custom segments and romanization patterns, filled on construction,
 * and answers look-ups by exact prefix, by masked key or by wildcard pattern. The look-ups share
 * each table's current index and row, so each selects the index of its script before searching.
 * Results of masked-key searches are cached per script, and each table load empties those caches.
 * One shared instance is made on first request and lives until it is freed.
 */
#include "dictionary/patterns/ChinesePatterns.h"

#include <QVariantList>

#include "foundation/Global.h"
#include "foundation/datafiles/DataFileFormat.h"
#include "foundation/datafiles/TableLoader.h"
#include "foundation/text/PatternMatch.h"
#include "platform/values/Generation.h"

namespace {

TdmChinesePatterns* ThePatterns = nullptr;

// Both the width of the segment fields and the longest prefix FindCustomSegmentPattern tries, so a
// stored segment of full width can still be found.
constexpr int MaxSegmentChars = 10;

void DefineCustomSegments(TMemTable& table)
{
    table.AddField(QStringLiteral("segSimpChars"), ftWideString, MaxSegmentChars);
    table.AddField(QStringLiteral("segTradChars"), ftWideString, MaxSegmentChars);
    table.AddField(QStringLiteral("segPattern"), ftInteger);
    table.AddIndex(QStringLiteral("idxSimp"), QStringLiteral("segSimpChars;segTradChars"), ixUnique);
    table.AddIndex(QStringLiteral("idxTrad"), QStringLiteral("segTradChars;segSimpChars"), ixUnique);
}

// Each index leads with the pattern of one script, so patterns with the same first character stand
// together, as the scan in MatchRomanizationPattern needs. The punctuation fields are part of the
// unique key: the same pattern may occur again with other contexts.
void DefineRomPatterns(TMemTable& table)
{
    table.AddField(QStringLiteral("ropSimp"), ftWideString, 10);
    table.AddField(QStringLiteral("ropTrad"), ftWideString, 10);
    table.AddField(QStringLiteral("ropMand"), ftString, 80);
    table.AddField(QStringLiteral("ropCant"), ftString, 80);
    table.AddField(QStringLiteral("ropPunctBefore"), ftWideString, 5);
    table.AddField(QStringLiteral("ropPunctAfter"), ftWideString, 5);
    table.AddField(QStringLiteral("ropSegPattern"), ftInteger);
    table.AddIndex(QStringLiteral("idxSimp"), QStringLiteral("ropSimp;ropTrad;ropPunctBefore;ropPunctAfter"),
                   ixUnique);
    table.AddIndex(QStringLiteral("idxTrad"), QStringLiteral("ropTrad;ropSimp;ropPunctBefore;ropPunctAfter"),
                   ixUnique);
}

QString IndexOfScript(bool Simplified)
{
    return Simplified ? QStringLiteral("idxSimp") : QStringLiteral("idxTrad");
}

// Must name the leading field of the index IndexOfScript gives for the same script; otherwise the
// scan over one lead character would stop too early.
QString PatternField(bool Simplified)
{
    return Simplified ? QStringLiteral("ropSimp") : QStringLiteral("ropTrad");
}

} // namespace

// The fields and indexes have to exist before loading, which selects idxSimp.
TdmChinesePatterns::TdmChinesePatterns()
{
    DefineCustomSegments(tblCustomSegments);
    DefineRomPatterns(tblRomPatterns);
    DataModuleCreate();
}

void TdmChinesePatterns::LoadTable(TMemTable& Table, const QString& FileName, bool& Loaded)
{
    Generation = NewGeneration();
    Table.EmptyTable();
    Table.SetFiltered(false);
    // Cached rows are copies of table content, and failed searches are cached too; kept over a
    // reload, they would go on answering from the former patterns.
    for (auto& rows : ContextRows)
        rows.clear();
    for (auto& rows : ShortContextRows)
        rows.clear();
    const QString path = SharedFolder + FileName;
    LoadEncryptedTable(path, DataFileKey(FileName), &Table);
    Table.SetIndexName(QStringLiteral("idxSimp"));
    Loaded = true;
}

void TdmChinesePatterns::DataModuleCreate()
{
    LoadTable(tblCustomSegments, QStringLiteral("CustSgmt.bw2"), CustomSegmentsLoaded);
    LoadTable(tblRomPatterns, QStringLiteral("RomPatts.bw2"), RomPatternsLoaded);
}

// The reference points into a cache: a later insertion or a reload can invalidate it, so use it
// before the next call.
const TdmChinesePatterns::TContextRow& TdmChinesePatterns::ContextRowOf(const QString& Candidate, qsizetype Masked,
                                                                         bool Simplified)
{
    // A masked key is its '^' count and its kept characters. Up to three
    // kept characters (nearly every query keeps one) pack into one number,
    // their count in the top two bits, the '^' count in the next fourteen
    // and the characters in the low 48: segmentation asks for a key at
    // every suffix it tries, and this spares building and hashing a string.
    const QStringView kept = QStringView(Candidate).mid(Masked);
    if (kept.size() <= 3 && Masked < (1 << 14)) {
        quint64 units = 0;
        for (QChar ch : kept)
            units = (units << 16) | ch.unicode();
        // For example, two masked characters and the one kept character U+4E2D give
        // 0x4002000000004E2D.
        const quint64 key = (quint64(kept.size()) << 62) | (quint64(Masked) << 48) | units;
        auto& rows = ShortContextRows[Simplified ? 0 : 1];
        auto it = rows.constFind(key);
        if (it == rows.cend())
            it = rows.insert(key, FindContextRow(Candidate, Masked, Simplified));
        return *it;
    }
    // Longer keys use the masked string itself, in a separate cache.
    auto& rows = ContextRows[Simplified ? 0 : 1];
    const QString key = MaskedKey(Candidate, Masked);
    auto it = rows.constFind(key);
    if (it == rows.cend())
        it = rows.insert(key, FindContextRow(Candidate, Masked, Simplified));
    return *it;
}

// Replaces the first Masked characters one for one: ABCD with Masked 3 becomes ^^^D.
QString TdmChinesePatterns::MaskedKey(const QString& Candidate, qsizetype Masked)
{
    return QString(Masked, u'^') + Candidate.mid(Masked);
}

// Changes the index and current row of tblRomPatterns, so it must not run inside a scan of that
// table. Only the pattern is given as key, not its punctuation.
TdmChinesePatterns::TContextRow TdmChinesePatterns::FindContextRow(const QString& Candidate, qsizetype Masked,
                                                                   bool Simplified)
{
    TContextRow row;
    tblRomPatterns.SetIndexName(IndexOfScript(Simplified));
    if (tblRomPatterns.FindKey({MaskedKey(Candidate, Masked)}))
        row = {true, tblRomPatterns.AsString(QStringLiteral("ropPunctBefore")),
               tblRomPatterns.AsString(QStringLiteral("ropPunctAfter"))};
    return row;
}

bool TdmChinesePatterns::MatchPatternContext(const QString& TextBefore, const QString& Candidate,
                                             const QString& TextAfter, int KeepCount, bool Simplified)
{
    if (Candidate.size() < 2)
        return false;
    // The last KeepCount characters stay: four characters with KeepCount 1 mask three. A KeepCount
    // above the length masks none, a negative one masks all.
    const qsizetype masked = qBound<qsizetype>(0, Candidate.size() - KeepCount, Candidate.size());
    const TContextRow& row = ContextRowOf(Candidate, masked, Simplified);
    return row.Found && IsPatternMatch(TextBefore, row.Before) && IsPatternMatch(TextAfter, row.After);
}

void TdmChinesePatterns::FindCustomSegmentPattern(const QString& Text, bool Simplified, QString& Pattern)
{
    Pattern.clear();
    tblCustomSegments.SetIndexName(IndexOfScript(Simplified));
    // Longest prefix first, so a longer segment wins over a shorter one it begins with; a text of
    // 12 characters starts at 10. Without a hit Pattern stays empty.
    for (qsizetype length = qMin<qsizetype>(Text.size(), MaxSegmentChars); length >= 1; --length) {
        if (tblCustomSegments.FindKey({Text.left(length)})) {
            Pattern = QString::number(tblCustomSegments.AsInteger(QStringLiteral("segPattern")));
            return;
        }
    }
}

// Tries patterns beginning with the text's own first character, then those beginning with each
// wildcard, moving on only while nothing has matched. Within one lead the longest match wins, even
// if a later lead would match more.
bool TdmChinesePatterns::MatchRomanizationPattern(const QString& Text, const QString& TextBefore,
                                                  const QString& TextAfter, bool Simplified, QString& SimpWords,
                                                  QString& TradWords, QString& MandReading, QString& CantReading,
                                                  int RequiredCut)
{
    // An empty text leaves the output strings as they were; any other text clears them, even when
    // nothing matches.
    if (Text.isEmpty())
        return false;
    SimpWords.clear();
    TradWords.clear();
    MandReading.clear();
    CantReading.clear();
    const QString field = PatternField(Simplified);
    const QString otherField = PatternField(!Simplified);
    tblRomPatterns.SetIndexName(IndexOfScript(Simplified));

    int best = 0;
    QString leads = QString(Text[0]) + QStringLiteral("*^#");
    for (qsizetype n = 0; n < leads.size() && best == 0; ++n) {
        const QChar lead = leads[n];
        if (leads.indexOf(lead) < n)
            continue;   // the text's own first character was a wildcard
        tblRomPatterns.FindNearest({QString(lead)});
        for (; !tblRomPatterns.Eof(); tblRomPatterns.Next()) {
            const QString pattern = tblRomPatterns.AsString(field);
            if (!pattern.startsWith(lead))
                break;
            if (!IsPatternMatch(TextBefore, tblRomPatterns.AsString(QStringLiteral("ropPunctBefore"))))
                continue;
            int length = 0;
            TIntegerArray runs;
            if (!MatchPattern(Text, pattern, length, runs))
                continue;
            if (pattern == u"*")
                runs = {length};   // the lone star reports no run of its own
            const int cut = tblRomPatterns.AsInteger(QStringLiteral("ropSegPattern"));
            // Of equally long matches the first in index order stays, and a match of length 0 is
            // never taken.
            if (!CutFitsRequired(pattern, cut, RequiredCut, runs) || length <= best)
                continue;
            // TextAfter counts only when the match takes all of Text: with five characters, a
            // match of three is tested against an empty string.
            const QString after = length >= Text.size() ? TextAfter : QString();
            if (!IsPatternMatch(after, tblRomPatterns.AsString(QStringLiteral("ropPunctAfter"))))
                continue;
            // Raised only after every test has passed, so a rejected row cannot shut out a shorter
            // valid one.
            best = length;
            QString words;
            SplitByCut(pattern, cut, words);
            // The asked script's words come from the matched text, the other script's from the
            // row's other field, with the same cut and runs.
            ExpandPattern(words, Text.left(length), runs, Simplified ? SimpWords : TradWords);
            (Simplified ? TradWords : SimpWords) = OtherScriptWords(tblRomPatterns.AsString(otherField), cut, runs);
            MandReading = tblRomPatterns.AsString(QStringLiteral("ropMand"));
            CantReading = tblRomPatterns.AsString(QStringLiteral("ropCant"));
        }
    }
    return best > 0;
}

TdmChinesePatterns* GetChinesePatterns()
{
    if (!ThePatterns)
        ThePatterns = new TdmChinesePatterns();
    return ThePatterns;
}

// Pointers handed out earlier become invalid. With the pointer reset, a second call does nothing
// and the next GetChinesePatterns loads the tables anew.
void FreeChinesePatterns()
{
    delete ThePatterns;
    ThePatterns = nullptr;
}
