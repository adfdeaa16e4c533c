/*
 * Tests the base target that stands in when no word processor is connected, the factory that
 * chooses a target, and the small helpers around them: OLE argument slots, word records, the
 * format descriptor and the RTF buffer's tables. Most of the target tests call a TDummyApp
 * directly; the factory is asked through CreateTargetApp. The factory hook and OleArgSlots outlive
 * a single test. So tests that use the factory clear the hook before they rely on the built-in
 * choice, and a hook set here is taken out again.
 */
#include <gtest/gtest.h>

#include "targets/Targets.h"

// Every base answer of "no target", slot by slot.
TEST(DummyApp, AnswersAsNoTarget)
{
    // An empty hook first: one still set would supply the target in place of the built-in choice.
    SetTargetAppFactory({});
    const std::unique_ptr<TTargetApp> target = CreateTargetApp(tkNone);
    ASSERT_NE(dynamic_cast<TDummyApp*>(target.get()), nullptr);
    TTargetApp& t = *target;
    // The arguments start with values other than the defaults, so that a slot clearing or
    // overwriting one shows in the checks at the end.
    QString text = QStringLiteral("keep");
    IWordRange* range = nullptr;
    bool paragraphEnd = true;
    TWordInfo info;
    info.Items[0].Text = QStringLiteral("字");
    TBWDocFormat format;
    TBWFont a, b, c;
    QStringList names;

    EXPECT_FALSE(t.NeedsSpaceBefore(QChar()));
    EXPECT_FALSE(t.GetScreenUpdating());
    EXPECT_EQ(t.SelectNextChineseRun(true, true, text, range), 0);
    EXPECT_EQ(t.SelectNextOtherRun(false, true, paragraphEnd, text, range, 10, true), 0);
    EXPECT_FALSE(t.CommitBuffer());
    EXPECT_EQ(t.ReadAnnotationField(nullptr, info, 1, 3, 5, true), 255);
    EXPECT_EQ(t.TargetKind(), tkNone);
    EXPECT_FALSE(t.ConnectTarget(true));
    EXPECT_EQ(t.ListDocuments(names), -1);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_FALSE(t.DetectDocumentFormat(format, QStringLiteral("doc"), true));
    // Two values are asked because the slot hands its argument back; a fixed answer of 2 or 1
    // would pass just one of the checks.
    EXPECT_EQ(t.DetectScript(2), 2);
    EXPECT_EQ(t.DetectScript(1), 1);
    EXPECT_EQ(t.ConvertSelection(format, format, QString(), true, true, 0, false), 0);
    EXPECT_EQ(t.ConvertReadingsOnly(nullptr, 1, false, 2), 0);
    EXPECT_FALSE(t.ExtendSelectionToParagraphs());
    EXPECT_FALSE(t.GetCurrentWord(info));
    EXPECT_FALSE(t.PickFormat(a, b, c));
    // Nothing read or moved: the arguments are as they were.
    EXPECT_EQ(text, QStringLiteral("keep"));
    EXPECT_EQ(info.Items[0].Text, QStringLiteral("字"));
    EXPECT_TRUE(paragraphEnd);
}

// The operations that do nothing leave the buffer empty, and every
// insertion ends with an empty buffer: the base has nowhere to put it.
TEST(DummyApp, InsertionsLeaveTheBufferEmpty)
{
    TDummyApp t;
    // The dummy keeps the builder's plain forms.
    EXPECT_FALSE(t.Builder.Policy.WordForms);
    EXPECT_FALSE(t.Builder.Policy.ToneMaps);
    TBWFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 10;
    t.SetScreenUpdating(false);
    t.DeleteSelection();
    t.MergeAnnotatedWords(true);
    t.SplitAnnotatedWord();
    t.MergeSuffix();
    t.BreakParagraph();
    t.GotoNextWord();
    t.GotoPreviousWord();
    t.CollapseSelection(true);
    t.SpaceSelectedText();
    t.ApplyLineBreakRules();
    t.ReplaceFullWidthAscii();
    t.ReplacePunctuationForReadings();
    t.SetWindowBounds(0, 0, 10, 10, true);
    t.InsertFormattedText(QStringLiteral("x"), font);
    EXPECT_TRUE(t.Builder.RtfBody.isEmpty());
    // From here each insertion has its own check after it, so text left in the buffer points to
    // the call that left it.
    t.InsertText(QStringLiteral("你"), font);
    EXPECT_TRUE(t.Builder.RtfBody.isEmpty());
    EXPECT_TRUE(t.Builder.PlainText.isEmpty());
    t.InsertReading(QStringLiteral("ni3"), font, true);
    EXPECT_TRUE(t.Builder.PlainText.isEmpty());
    t.InsertAnnotatedWord(true, true, false, QStringLiteral("你"), QStringLiteral("ni3"), QString(), font, font,
                          font, false, true);
    EXPECT_TRUE(t.Builder.RtfBody.isEmpty());
    EXPECT_TRUE(t.Builder.PlainText.isEmpty());
}

// The own editor's kind is tested with its class (owneditor/).
TEST(TargetFactory, CodesWithoutTheirKindGiveADummyAndTheHookReplacesIt)
{
    SetTargetAppFactory({});
    // Even tkWriter gives a dummy while no hook is set, and the dummy reports tkNone rather than
    // the code asked for.
    for (const int code : {tkNone, tkWriter, 7, -1}) {
        const std::unique_ptr<TTargetApp> target = CreateTargetApp(code);
        EXPECT_NE(dynamic_cast<TDummyApp*>(target.get()), nullptr) << code;
        EXPECT_EQ(target->TargetKind(), tkNone) << code;
    }
    // Starts at a value other than tkWriter, so the check below fails if the hook is not called.
    int asked = -1;
    SetTargetAppFactory([&asked](int kind) {
        asked = kind;
        return std::make_unique<TDummyApp>();
    });
    CreateTargetApp(tkWriter);
    EXPECT_EQ(asked, tkWriter);
    // The hook holds a reference to the local variable asked, so it must go before the test
    // returns; a later CreateTargetApp would write to a dead variable.
    SetTargetAppFactory({});
}

// Slot numbers count from 1 and the array from 0: slot 5 is index 4. Numbers outside 1 to 9 go to
// the nearest end, so 0 and -3 share index 0 with slot 1, and 12 shares index 8 with slot 9.
TEST(OleArgs, SlotsAreClampedAndOverwritten)
{
    struct Case {
        int Slot;
        int Index;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 4}, Case{9, 8}, Case{12, 8}, Case{-3, 0}}) {
        // The value differs for each slot number, so a shared slot must really be overwritten:
        // slot 9 leaves 97 at index 8, then slot 12 puts 127 there. The reference is to the slot
        // itself, so its value lasts only until the next write to that slot.
        QVariant& arg = OleArgInt(c.Slot * 10 + 7, c.Slot);
        EXPECT_EQ(&arg, &OleArgSlots[std::size_t(c.Index)]) << c.Slot;
        EXPECT_EQ(arg.typeId(), QMetaType::Int);
        EXPECT_EQ(arg.toInt(), c.Slot * 10 + 7);
    }
    // Slot 5 still holds the integer 57 from the loop; the string has to replace both its type and
    // its value.
    QVariant& text = OleArgStr(QStringLiteral("Normal"), 5);
    EXPECT_EQ(&text, &OleArgSlots[4]);
    EXPECT_EQ(text.toString(), QStringLiteral("Normal"));
    ClearOleArgSlots();
    for (const QVariant& arg : OleArgSlots)
        EXPECT_TRUE(IsVariantEmpty(arg));
}

TEST(OleArgs, EmptyVariants)
{
    EXPECT_TRUE(IsVariantEmpty(QVariant()));
    EXPECT_TRUE(IsVariantEmpty(QVariant::fromValue(nullptr)));
    // This variant has a type but no value. Qt calls it valid and null, so testing isValid alone
    // would miss it.
    EXPECT_TRUE(IsVariantEmpty(QVariant(QMetaType(QMetaType::QString))));
    EXPECT_FALSE(IsVariantEmpty(QVariant(0)));
    EXPECT_FALSE(IsVariantEmpty(QVariant(QStringLiteral("x"))));
}

TEST(WordInfo, ClearKeepsTheInUseFlagsAndSpareNumbers)
{
    TWordInfo info;
    for (int i = 0; i < 5; ++i) {
        TWordInfRec& r = info.Items[std::size_t(i)];
        r.Text = QStringLiteral("t%1").arg(i);
        // Runs from 1 to 5, never 0, so a clear that also zeroed the spare number would be
        // noticed.
        r.Spare = i + 1;
        r.Font = {QStringLiteral("Arial"), 12, fsBold, 0xFF, 0x00FF00, true, true, 3, i % 2 == 0};
    }
    info.CapitalizeDef = true;
    ClearWordInfo(info);
    for (int i = 0; i < 5; ++i) {
        const TWordInfRec& r = info.Items[std::size_t(i)];
        EXPECT_TRUE(r.Text.isEmpty());
        EXPECT_EQ(r.Spare, i + 1);
        // The expected font is a default one with just the flag carried over: items 0, 2 and 4
        // stay in use, 1 and 3 do not.
        TBWFont cleared;
        cleared.InUse = i % 2 == 0;
        EXPECT_EQ(r.Font, cleared);
    }
    EXPECT_FALSE(info.CapitalizeDef);
}

TEST(DocFormat, ADescriptorStartsAsSixZeroBytes)
{
    const TBWDocFormat format{};
    // Looks at the memory itself, so a member whose default is not zero fails here. Reading an
    // object through unsigned bytes is allowed by the language.
    const auto* bytes = reinterpret_cast<const quint8*>(&format);
    for (std::size_t i = 0; i < sizeof format; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
}

// The buffer slots answer from the target's builder; numbers beyond a byte
// answer 255 while the tables go on growing.
TEST(TargetBuffer, TheSlotsAnswerFromTheBuilder)
{
    TDummyApp t;
    EXPECT_EQ(t.FontIndex(QStringLiteral("SimSun")), 0);
    EXPECT_EQ(t.FontIndex(QStringLiteral("Arial")), 1);
    EXPECT_EQ(t.FontIndex(QStringLiteral("SimSun")), 0);
    EXPECT_EQ(t.Builder.FontTable, (QStringList{QStringLiteral("SimSun"), QStringLiteral("Arial")}));
    // The automatic colour answers 0, so the first real colour gets 1, and asking for it again
    // finds the same entry.
    EXPECT_EQ(t.ColorIndex(AutomaticColor), 0);
    EXPECT_EQ(t.ColorIndex(0x0000FF), 1);
    EXPECT_EQ(t.ColorIndex(0x0000FF), 1);
    for (int i = 0; i < 300; ++i)
        t.FontIndex(QStringLiteral("Face %1").arg(i));
    // Face 299 sits at place 301, after SimSun, Arial and 299 other faces, so its number does not
    // fit a byte. Asking again adds no entry: the table holds 2 + 300 = 302 names.
    EXPECT_EQ(t.FontIndex(QStringLiteral("Face 299")), 255);
    EXPECT_EQ(t.Builder.FontTable.size(), 302);
    t.ResetBuffer();
    EXPECT_TRUE(t.Builder.FontTable.isEmpty());
    EXPECT_TRUE(t.Builder.ColorTable.isEmpty());
    t.AppendRtf("\\par ");
    EXPECT_EQ(t.Builder.RtfBody, QByteArray("\\par "));
}

TEST(RtfClipboard, TheFormatIsTheRtfMimeType)
{
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(RtfClipboardFormat, "text/rtf");
}
