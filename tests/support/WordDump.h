/*
 * Flattens a word and what hangs from it into one line of text: the stored texts first, then
 * numbers, four fonts and the document range, joined by bars. The order of the fields is the
 * format, so two dumps compare only when the same order made both.
 */
#pragma once
// One line per word with every field it stores, for comparing the words two
// builds (or two ways of making them) give.
#include <QString>
#include <QStringList>

#include "document/BWDocuments.h"

namespace worddump {

// Fonts keep their parts together with slashes, so a font takes one place among the bar-separated
// fields of the word.
inline QString DescribeFont(const TBWFont& f)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
        .arg(f.Name)
        .arg(double(f.Size))
        .arg(int(f.Style))
        .arg(qint64(f.Color))
        .arg(qint64(f.ToneColor))
        .arg(int(f.ToneNumsColoured))
        .arg(int(f.ToneNumsRaised))
        .arg(f.VerticalOffset)
        .arg(int(f.InUse));
}

inline QString DescribeWord(const TBWWord& w)
{
    const TBWWordData& d = w.Data;
    QStringList fields = {d.LeadingText, d.Simplified, d.Traditional, d.TrailingText, d.MandarinReading,
                          d.MandarinAlt, d.CantoneseReading, d.CantoneseAlt, d.SourceMap};
    // The number of definitions varies, so the fields behind them have no fixed position in the
    // line.
    for (const QString& definition : d.Definitions)
        fields.append(definition);
    // The casts give the braced list one element type, int, which the loop needs to deduce it.
    for (int value : {d.ParStyle, d.ParOverride, d.EntryID, d.SuffixEntryID, int(d.SuffixLength), d.DistinctRow,
                      d.Frequency, int(d.SizePercent), int(d.Capitalization), int(d.Bold), int(d.Italic),
                      int(d.Superscript), int(d.PageBreak), int(d.NewLine), int(d.InvisibleStop), int(d.TabsBefore),
                      int(d.EndParagraph), int(d.FootnoteSource), int(d.IsReference), int(d.IsSymbol),
                      int(d.NoSpaceAfter), int(d.KeepWithNext), int(d.Segmented), int(d.Locked), int(d.Checked),
                      int(d.SourceDivision), d.SectionID, d.ChapterID, d.ItemID, int(w.WordClass),
                      int(w.ReadingFixed), int(w.YiBuPending), int(w.AutoCapital), int(w.Paranote), w.CharPos})
        fields.append(QString::number(value));
    // The first star follows the pointer, the second takes the TBWFont out of the TWordFont
    // holder.
    for (const TWordFont* font : {&d.FontSimp, &d.FontTrad, &d.FontRom, &d.FontDef})
        fields.append(DescribeFont(**font));
    // The word must have a range here, since it is dereferenced without a test.
    const TDocRange& r = *w.Range;
    fields += {r.BookmarkName, QString::number(r.LinkStartCode), QString::number(r.LinkEndCode),
               QString::number(int(r.GlobalBookmark)), QString::number(int(r.InOutline)),
               QString::number(r.OutlineLevel), r.LinkTarget, QString::number(r.LinkRunStart),
               QString::number(r.TargetWord), QString::number(int(r.IsTarget))};
    return fields.join(u'|');
}

} // namespace worddump
