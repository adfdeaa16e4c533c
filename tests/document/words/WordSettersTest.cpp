// The word's setters and their change marks, creation and Reset.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/fonts/FontText.h"
#include "tests/document/DocumentFixture.h"

namespace {

// The change marks are written as bits, so that one number can hold what a setter is expected to
// leave behind. A table lists a call for each setter with its marks, and one test runs each call
// twice on a new word to see both the first change and the repeated value. The tests after it
// cover what the table can't show: limits, setters that change other fields, the defaults of a new
// word, copying from a template, and Reset. They rely on ClearMarks just before the call being
// measured.
enum TMark { mC = 1, mU = 2, mL = 4 };

// SameDoesNothing says that a repeated value must leave no marks. When Marks is 0 it makes no
// difference, since both calls then expect 0.
struct TSetterCase {
    const char* Name;
    std::function<void(TBWWord&)> Set;
    bool SameDoesNothing;
    int Marks;
};

// The C bit needs both of its conditions, so a setter that reached only the word or only the
// layout would show up as missing it. Saved works the other way round: U is set when it is false.
int MarksOf(const TBWDocument& doc, const TBWWord& word)
{
    // C is the word's Changed mark together with the document's LayoutDirty.
    return (word.Changed && doc.LayoutDirty ? mC : 0) | (!doc.Saved ? mU : 0) | (doc.LinksDirty ? mL : 0);
}

// For rows that skip a repeated value, the argument must differ from what a new word holds, or the
// first call would leave no marks. The length 1 given to SetSuffixLength also has to fit the
// two-character word. SetSimplified passes the text the word already has and must mark it even so.
// SetIsReference is the only row that also marks the links.
const TSetterCase SetterCases[] = {
    {"SetBold", [](TBWWord& w) { w.SetBold(true); }, true, mC | mU},
    {"SetItalic", [](TBWWord& w) { w.SetItalic(true); }, true, mC | mU},
    {"SetSuperscript", [](TBWWord& w) { w.SetSuperscript(true); }, true, mC | mU},
    {"SetEndParagraph", [](TBWWord& w) { w.SetEndParagraph(true); }, true, mC | mU},
    {"SetFootnoteSource", [](TBWWord& w) { w.SetFootnoteSource(true); }, true, mC | mU},
    {"SetNewLine", [](TBWWord& w) { w.SetNewLine(true); }, true, mC | mU},
    {"SetInvisibleStop", [](TBWWord& w) { w.SetInvisibleStop(true); }, true, mC | mU},
    {"SetKeepWithNext", [](TBWWord& w) { w.SetKeepWithNext(true); }, true, mC | mU},
    {"SetNoSpaceAfter", [](TBWWord& w) { w.SetNoSpaceAfter(true); }, true, mC | mU},
    {"SetTabsBefore", [](TBWWord& w) { w.SetTabsBefore(2); }, true, mC | mU},
    {"SetCapitalization", [](TBWWord& w) { w.SetCapitalization(capUpper); }, true, mC | mU},
    {"SetParOverride", [](TBWWord& w) { w.SetParOverride(0); }, true, mC | mU},
    {"SetIsReference", [](TBWWord& w) { w.SetIsReference(true); }, true, mC | mU | mL},
    {"SetFontSizeRatio", [](TBWWord& w) { w.SetFontSizeRatio(50); }, true, mC | mU},
    {"SetSuffixLength", [](TBWWord& w) { w.SetSuffixLength(1); }, true, mC | mU},
    {"SetLeadingText", [](TBWWord& w) { w.SetLeadingText("("); }, true, mC | mU},
    {"SetTrailingText", [](TBWWord& w) { w.SetTrailingText(")"); }, true, mC | mU},
    {"SetSimplified", [](TBWWord& w) { w.SetSimplified(u"你好"_qs); }, false, mC | mU},
    {"SetTraditional", [](TBWWord& w) { w.SetTraditional(u"你好"_qs); }, false, mC | mU},
    {"SetMandarinReading", [](TBWWord& w) { w.SetMandarinReading("ni3 hao3"); }, false, mC | mU},
    {"SetCantoneseReading", [](TBWWord& w) { w.SetCantoneseReading("nei5 hou2"); }, false, mC | mU},
    {"SetDefinition", [](TBWWord& w) { w.SetDefinition(3, "hello"); }, false, mC | mU},
    {"SetMainText", [](TBWWord& w) { w.SetMainText(u"你好"_qs); }, false, mC | mU},
    {"SetSubText", [](TBWWord& w) { w.SetSubText(u"你好"_qs); }, false, mC | mU},
    {"SetRom1Text", [](TBWWord& w) { w.SetRom1Text("ni3 hao3"); }, false, mC | mU},
    {"SetRom2Text", [](TBWWord& w) { w.SetRom2Text("nei5 hou2"); }, false, mC | mU},
    {"SetChecked", [](TBWWord& w) { w.SetChecked(true); }, true, mU},
    {"SetLocked", [](TBWWord& w) { w.SetLocked(true); }, true, mU},
    {"SetSourceDivision", [](TBWWord& w) { w.SetSourceDivision(true); }, true, mU},
    {"SetParanote", [](TBWWord& w) { w.SetParanote(true); }, true, mC | mU},
    {"SetPageBreak", [](TBWWord& w) { w.SetPageBreak(true); }, false, 0},
    {"SetIsSymbol", [](TBWWord& w) { w.SetIsSymbol(true); }, false, 0},
    {"SetSegmented", [](TBWWord& w) { w.SetSegmented(true); }, false, 0},
    {"SetAutoCapital", [](TBWWord& w) { w.SetAutoCapital(true); }, false, 0},
    {"SetYiBuPending", [](TBWWord& w) { w.SetYiBuPending(false); }, false, 0},
    {"SetEntryID", [](TBWWord& w) { w.SetEntryID(4); }, false, 0},
    {"SetEntryID2", [](TBWWord& w) { w.SetEntryID2(4); }, false, 0},
    {"SetFrequency", [](TBWWord& w) { w.SetFrequency(4); }, false, 0},
    {"SetDistinctRow", [](TBWWord& w) { w.SetDistinctRow(4); }, false, 0},
    {"SetSectionID", [](TBWWord& w) { w.SetSectionID(4); }, false, 0},
    {"SetChapterID", [](TBWWord& w) { w.SetChapterID(4); }, false, 0},
    {"SetItemID", [](TBWWord& w) { w.SetItemID(4); }, false, 0},
    {"SetCharPos", [](TBWWord& w) { w.SetCharPos(4); }, false, 0},
    {"SetSourceMap", [](TBWWord& w) { w.SetSourceMap("2"); }, false, 0},
    {"StoreParStyleIndex", [](TBWWord& w) { w.StoreParStyleIndex(3); }, false, 0},
};

} // namespace

TEST_F(DocumentTest, EachSetterSetsItsMarksAndTheSameValueOnlyWhereTheTableSaysSo)
{
    // Gives both romanization roles a field to write: SetRom1Text goes to the Mandarin reading and
    // SetRom2Text to the Cantonese one.
    Doc().SetRomanization1(rsPinyinDigits);
    Doc().SetRomanization2(rsYaleDigits);
    for (const TSetterCase& c : SetterCases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new word, so no value set by an earlier row can turn a first call into
        // a repeated one.
        Doc().Words.Clear();
        TBWWord* word = AddWord(u"你好"_qs, u"你好"_qs);
        ClearMarks();
        c.Set(*word);
        EXPECT_EQ(MarksOf(Doc(), *word), c.Marks) << "first call";
        // Without this the marks of the first call would still be there, and a setter that rightly
        // does nothing would seem to fail.
        ClearMarks();
        c.Set(*word);
        EXPECT_EQ(MarksOf(Doc(), *word), c.SameDoesNothing ? 0 : c.Marks) << "same value again";
    }
}

// Some setters change more than their own field or limit what they store. Bold and italic exclude
// each other, and the one set last wins.
TEST_F(DocumentTest, SetterRulesBeyondStoring)
{
    TBWWord* word = AddWord(u"你好吗"_qs);
    word->SetItalic(true);
    word->SetBold(true);
    EXPECT_TRUE(word->Data.Bold);
    EXPECT_FALSE(word->Data.Italic);
    word->SetItalic(true);
    EXPECT_FALSE(word->Data.Bold);

    // The ratio is held between 10 and 1000 percent, so 5 becomes 10 and 5000 becomes 1000.
    word->SetFontSizeRatio(5);
    EXPECT_EQ(word->Data.SizePercent, 10);
    word->SetFontSizeRatio(5000);
    EXPECT_EQ(word->Data.SizePercent, 1000);

    // A suffix must leave at least one character as the stem. In this three-character text 5 is
    // cut to 2, and 你 remains.
    word->SetSuffixLength(5);
    EXPECT_EQ(word->Data.SuffixLength, 2);
    EXPECT_EQ(word->GetMainStem(), u"你"_qs);

    // A middle dot as trailing text turns NoSpaceAfter on without a call to its own setter.
    word->SetTrailingText(u"\u00B7"_qs);
    EXPECT_TRUE(word->Data.NoSpaceAfter);

    // Definitions are numbered from 1 to 10. Writes to 0 and 11 are dropped, and reading them
    // gives an empty text.
    word->SetDefinition(0, "x");
    word->SetDefinition(11, "x");
    EXPECT_TRUE(word->GetDefinition(0).isEmpty());
    EXPECT_TRUE(word->GetDefinition(11).isEmpty());
}

TEST_F(DocumentTest, SetParStyleIndexKeepsASetOverrideForTheSameIndex)
{
    TBWWord* word = AddWord("a");
    // 0 is a real override; -1 is the value for none.
    word->SetParOverride(0);
    ClearMarks();
    word->SetParStyleIndex(0);
    EXPECT_EQ(word->Data.ParOverride, 0);
    EXPECT_FALSE(word->Changed);

    // A different index is stored and drops the override, so that the new style takes effect.
    word->SetParStyleIndex(2);
    EXPECT_EQ(word->Data.ParStyle, 2);
    EXPECT_EQ(word->Data.ParOverride, -1);

    ClearMarks();
    word->SetParStyleIndex(2);   // same index, no override: still marks
    EXPECT_TRUE(word->Changed);
    EXPECT_FALSE(Doc().Saved);
}

// The links depend on reference numbers, so a change from one name to another leaves them alone.
// Going from Mark to 3 makes the word a number and going from 3 to Luke ends that; both need the
// links renewed.
TEST_F(DocumentTest, MainTextMarksLinksWhenTheWordWasOrBecomesAReferenceNumber)
{
    TBWWord* word = AddWord("John");
    word->SetIsReference(true);
    // SetIsReference marks the links itself, which would hide what SetMainText does.
    ClearMarks();
    word->SetMainText("Mark");
    EXPECT_FALSE(Doc().LinksDirty);
    word->SetMainText("3");
    EXPECT_TRUE(Doc().LinksDirty);
    ClearMarks();
    word->SetMainText("Luke");
    EXPECT_TRUE(Doc().LinksDirty);
}

TEST_F(DocumentTest, ANewWordHasTheDefaultsAndIsMarkedChanged)
{
    // This word names the list as its owner but is never added to it. It lives on the stack, so
    // adding it would leave the list with a word it must not free.
    TBWWord word(&Doc().Words, nullptr);
    EXPECT_EQ(word.GetParStyleIndex(), 0);
    EXPECT_EQ(word.Data.ParOverride, -1);
    EXPECT_EQ(word.Data.EntryID, -1);
    EXPECT_EQ(word.Data.SuffixEntryID, -1);
    EXPECT_EQ(word.Data.SizePercent, 100);
    EXPECT_EQ(word.Data.SectionID, -1);
    EXPECT_EQ(word.Data.ChapterID, -1);
    EXPECT_EQ(word.Data.ItemID, -1);
    EXPECT_FALSE(word.Data.Bold || word.Data.EndParagraph || word.Data.PageBreak || word.Data.Locked);
    EXPECT_TRUE(IsFontUnset(word.Data.FontSimp));
    EXPECT_TRUE(word.Changed);
    EXPECT_TRUE(word.YiBuPending);
    EXPECT_EQ(word.Document(), &Doc());

    ClearMarks();
    Doc().Words.Add(new TBWWord(&Doc().Words, nullptr));
    EXPECT_FALSE(Doc().Saved);

    // InitWordData is tried on a copy, dirtied first with values that differ from the defaults, so
    // that each check shows a real reset.
    TBWWordData data = word.Data;
    data.Bold = true;
    data.Definitions.Set(9, "x");
    data.ParOverride = 4;
    InitWordData(data);
    EXPECT_EQ(data.ParOverride, -1);
    EXPECT_FALSE(data.Bold);
    EXPECT_TRUE(data.Definitions[9].isEmpty());
    EXPECT_TRUE(IsFontUnset(data.FontDef));
}

// With a template as second argument the constructor copies texts, format, entry and bookmark.
// This differs from NewWithFormatOf, which leaves the texts, the entry and the bookmark behind.
TEST_F(DocumentTest, ATemplateWordIsCopiedWithItsLinkData)
{
    TBWWord* source = AddWord(u"你"_qs, u"妳"_qs, "ni3");
    source->SetBold(true);
    source->SetEntryID(7);
    source->Range.Edit().BookmarkName = "here";
    TBWWord copy(&Doc().Words, source);
    EXPECT_EQ(copy.Data.Simplified, u"你"_qs);
    EXPECT_EQ(copy.Data.MandarinReading, "ni3");
    EXPECT_TRUE(copy.Data.Bold);
    EXPECT_EQ(copy.Data.EntryID, 7);
    EXPECT_TRUE(copy.Range->HasBookmark());
}

TEST_F(DocumentTest, ResetUnderItsTwoFlags)
{
    // Builds the same full word for each case, because Reset changes it. YiBuPending is turned off
    // at the end so that the check after Reset can see it come back on.
    const auto prepared = [this] {
        Doc().Words.Clear();
        TBWWord* w = AddWord(u"书"_qs, u"書"_qs, "shu1", "syu1");
        w->SetLeadingText("(");
        w->SetTrailingText(")");
        w->SetDefinition(1, "book");
        w->SetEntryID(3);
        w->SetTabsBefore(1);
        w->SetEndParagraph(true);
        w->SetLocked(true);
        w->SetBold(true);
        w->SetCapitalization(capUpper);
        w->Data.FontRom.Edit([](TBWFont& f) { f.InUse = true; f.Size = 12; f.Style = 0; });
        w->YiBuPending = false;
        return w;
    };
    // The first two fields are the arguments of Reset, the last two what should survive. The main
    // and leading texts stay only when both flags are false: keepFormat clears them even if
    // clearTexts is not set. The format survives exactly when keepFormat is true.
    struct TCase {
        bool clearTexts, keepFormat;
        bool mainKept, formatKept;
    } cases[] = {{false, false, true, false}, {true, false, false, false}, {false, true, false, true}, {true, true, false, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clearTexts << c.keepFormat);
        TBWWord* w = prepared();
        w->Reset(c.clearTexts, c.keepFormat);
        EXPECT_EQ(w->Data.Simplified.isEmpty(), !c.mainKept);   // main script is simplified
        // The secondary script goes in all four cases, along with the readings, the definition,
        // the entry and the layout marks.
        EXPECT_TRUE(w->Data.Traditional.isEmpty());
        EXPECT_EQ(w->Data.LeadingText.isEmpty(), !c.mainKept);
        EXPECT_TRUE(w->Data.MandarinReading.isEmpty() && w->Data.CantoneseReading.isEmpty());
        EXPECT_TRUE(w->GetDefinition(1).isEmpty());
        EXPECT_EQ(w->Data.EntryID, -1);
        EXPECT_EQ(w->Data.TabsBefore, 0);
        EXPECT_FALSE(w->Data.EndParagraph || w->Data.Locked);
        EXPECT_TRUE(w->YiBuPending);
        EXPECT_TRUE(w->Data.Bold);   // bold is never reset
        // Capitalization and the romanization font follow keepFormat, unlike bold.
        EXPECT_EQ(w->Data.Capitalization == capUpper, c.formatKept);
        EXPECT_EQ(!IsFontUnset(w->Data.FontRom), c.formatKept);
    }
}
