// The sample document survives a save and a load: every stored field of
// every word comes back. The file keeps a paragraph's style on its
// paragraph end (its style and override) and a traditional text only where it differs from the
// simplified one, so those two are compared as the file holds them.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "document/BWDocuments.h"
#include "foundation/fonts/FontText.h"
#include "tests/document/DocumentFixture.h"
#include "tools/pageshot/SampleDocument.h"

namespace {

QString Describe(const TBWWord& w)
{
    const TBWWordData& d = w.Data;
    const QString traditional = d.Traditional.isEmpty() ? d.Simplified : d.Traditional;
    QStringList parts{QString::number(d.EndParagraph ? d.ParStyle : 0), QString::number(d.EndParagraph ? d.ParOverride : -1), QString::number(d.EntryID),
                      QString::number(d.SuffixEntryID), QString::number(d.SuffixLength),
                      QString::number(d.Frequency), QString::number(d.SizePercent), QString::number(d.Capitalization),
                      QString::number(d.Bold), QString::number(d.Italic), QString::number(d.Superscript),
                      QString::number(d.PageBreak), QString::number(d.NewLine), QString::number(d.InvisibleStop),
                      QString::number(d.TabsBefore), QString::number(d.EndParagraph),
                      QString::number(d.FootnoteSource), QString::number(d.IsReference), QString::number(d.IsSymbol),
                      QString::number(d.NoSpaceAfter), QString::number(d.KeepWithNext), QString::number(d.Segmented),
                      QString::number(d.Locked), QString::number(d.Checked), QString::number(d.SourceDivision),
                      QString::number(d.SectionID), QString::number(d.ChapterID), QString::number(d.ItemID),
                      d.LeadingText, traditional, d.Simplified, d.TrailingText, d.MandarinReading, d.MandarinAlt,
                      d.CantoneseReading, d.CantoneseAlt, d.SourceMap};
    for (const QString& def : d.Definitions)
        parts << def;
    for (const TBWFont* f : {&*d.FontSimp, &*d.FontTrad, &*d.FontRom, &*d.FontDef}) {
        QString text;
        FontToText(*f, true, text);
        parts << text << QString::number(f->InUse);
    }
    return parts.join(u'|');
}

}  // namespace

TEST_F(DocumentTest, SampleDocumentSurvivesSaveAndLoad)
{
    TBWDocument& doc = Doc();
    FillSampleDocument(doc);
    QStringList before;
    for (const TBWWord* w : doc.Words)
        before << Describe(*w);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.bwdoc"));
    ASSERT_TRUE(doc.SaveToFile(file, true, false, true, true, true));
    FreeDocuments();
    TBWDocument& loaded = Doc();
    ASSERT_TRUE(loaded.LoadFromFile(file, true));
    QStringList after;
    for (const TBWWord* w : loaded.Words)
        after << Describe(*w);
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].toStdString(), after[i].toStdString()) << i;
}
