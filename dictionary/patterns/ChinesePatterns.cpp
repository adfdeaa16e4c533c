#include "dictionary/patterns/ChinesePatterns.h"

#include <QVariantList>

#include "foundation/Global.h"
#include "foundation/datafiles/DataFileFormat.h"
#include "foundation/datafiles/TableLoader.h"
#include "foundation/text/PatternMatch.h"

namespace {

TdmChinesePatterns* ThePatterns = nullptr;

constexpr int MaxSegmentChars = 10;

void DefineCustomSegments(TMemTable& table)
{
    table.AddField(QStringLiteral("segSimpChars"), ftWideString, MaxSegmentChars);
    table.AddField(QStringLiteral("segTradChars"), ftWideString, MaxSegmentChars);
    table.AddField(QStringLiteral("segPattern"), ftInteger);
    table.AddIndex(QStringLiteral("idxSimp"), QStringLiteral("segSimpChars;segTradChars"), ixUnique);
    table.AddIndex(QStringLiteral("idxTrad"), QStringLiteral("segTradChars;segSimpChars"), ixUnique);
}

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

QString PatternField(bool Simplified)
{
    return Simplified ? QStringLiteral("ropSimp") : QStringLiteral("ropTrad");
}

} // namespace

TdmChinesePatterns::TdmChinesePatterns()
{
    DefineCustomSegments(tblCustomSegments);
    DefineRomPatterns(tblRomPatterns);
    DataModuleCreate();
}

void TdmChinesePatterns::LoadTable(TMemTable& Table, const QString& FileName, bool& Loaded)
{
    Table.EmptyTable();
    Table.SetFiltered(false);
    for (auto& rows : ContextRows)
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

bool TdmChinesePatterns::MatchPatternContext(const QString& TextBefore, const QString& Candidate,
                                             const QString& TextAfter, int KeepCount, bool Simplified)
{
    if (Candidate.size() < 2)
        return false;
    const qsizetype masked = qBound<qsizetype>(0, Candidate.size() - KeepCount, Candidate.size());
    const QString key = QString(masked, u'^') + Candidate.mid(masked);
    QHash<QString, TContextRow>& rows = ContextRows[Simplified ? 0 : 1];
    auto it = rows.constFind(key);
    if (it == rows.cend()) {
        TContextRow row;
        tblRomPatterns.SetIndexName(IndexOfScript(Simplified));
        if (tblRomPatterns.FindKey({key}))
            row = {true, tblRomPatterns.AsString(QStringLiteral("ropPunctBefore")),
                   tblRomPatterns.AsString(QStringLiteral("ropPunctAfter"))};
        it = rows.insert(key, row);
    }
    return it->Found && IsPatternMatch(TextBefore, it->Before) && IsPatternMatch(TextAfter, it->After);
}

void TdmChinesePatterns::FindCustomSegmentPattern(const QString& Text, bool Simplified, QString& Pattern)
{
    Pattern.clear();
    tblCustomSegments.SetIndexName(IndexOfScript(Simplified));
    for (qsizetype length = qMin<qsizetype>(Text.size(), MaxSegmentChars); length >= 1; --length) {
        if (tblCustomSegments.FindKey({Text.left(length)})) {
            Pattern = QString::number(tblCustomSegments.AsInteger(QStringLiteral("segPattern")));
            return;
        }
    }
}

bool TdmChinesePatterns::MatchRomanizationPattern(const QString& Text, const QString& TextBefore,
                                                  const QString& TextAfter, bool Simplified, QString& SimpWords,
                                                  QString& TradWords, QString& MandReading, QString& CantReading,
                                                  int RequiredCut)
{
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
            if (!CutFitsRequired(pattern, cut, RequiredCut, runs) || length <= best)
                continue;
            const QString after = length >= Text.size() ? TextAfter : QString();
            if (!IsPatternMatch(after, tblRomPatterns.AsString(QStringLiteral("ropPunctAfter"))))
                continue;
            best = length;
            QString words;
            SplitByCut(pattern, cut, words);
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

void FreeChinesePatterns()
{
    delete ThePatterns;
    ThePatterns = nullptr;
}
