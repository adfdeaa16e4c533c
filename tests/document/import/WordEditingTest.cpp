// Merging words, the merge test, the selection test, paragraph breaks,
// duplicate words and inserting dictionary words.
#include "document/editing/WordSplitting.h"
#include "tests/document/annotation/AnnotationFixture.h"

namespace {

class WordEditingTest : public AnnotationTest {
protected:
    // A word with leading[main]trailing texts.
    TBWWord* Add(const QString& leading, const QString& main, const QString& trailing)
    {
        TBWWord* w = AddWord(main);
        w->SetLeadingText(leading);
        w->SetTrailingText(trailing);
        return w;
    }
    QString Render() const
    {
        QStringList parts;
        for (const TBWWord* w : GetCurrentDocument()->Words)
            parts.append(w->Data.LeadingText + u'[' + w->GetMainText() + u']' + w->Data.TrailingText +
                         (w->Data.NewLine ? u"↵"_s : QString()) + (w->Data.EndParagraph ? u"¶"_s : QString()));
        return parts.join(u' ');
    }
};

struct TMergeCase {
    const char16_t *Lead1, *Main1, *Trail1, *Lead2, *Main2, *Trail2;
    bool Done;
    const char16_t* Words;
};

TEST_F(WordEditingTest, MergeWordsInEachCase)
{
    FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}}});
    const TMergeCase cases[] = {
        // Both with main text; refused after trailing text or before leading text.
        {u"(", u"中", u"", u"", u"文", u")", true, u"([中文])¶"},
        {u"", u"中", u",", u"", u"文", u"", false, u"[中], [文]¶"},
        {u"", u"中", u"", u"\"", u"文", u"", false, u"[中] \"[文]¶"},
        // Neither: punctuation joins the first word's trailing or leading text.
        {u"", u"", u"。", u"(", u"", u")", true, u"[]。()¶"},
        {u"(", u"", u"", u"\"", u"", u"!", true, u"(\"[]!¶"},
        // Only the second: it stays, with the first's punctuation before it.
        {u"(", u"", u"-", u"\"", u"文", u"", true, u"(-\"[文]¶"},
        // Only the first: the second's punctuation trails it.
        {u"", u"中", u"", u"(", u"", u")", true, u"[中]()¶"},
    };
    for (const TMergeCase& c : cases) {
        Doc().Words.Clear();
        Add(QString::fromUtf16(c.Lead1), QString::fromUtf16(c.Main1), QString::fromUtf16(c.Trail1));
        Add(QString::fromUtf16(c.Lead2), QString::fromUtf16(c.Main2), QString::fromUtf16(c.Trail2))
            ->SetEndParagraph(true);
        EXPECT_EQ(Doc().MergeWords(0, 1, false, false), c.Done) << Render().toStdString();
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words));
    }
    // The joined word is looked up again.
    Doc().Words.Clear();
    AddWords({u"中"_s, u"文"_s});
    ASSERT_TRUE(Doc().MergeWords(0, 1, false, false));
    EXPECT_EQ(GetDictionary()->GetSimplified(W(0)->Data.EntryID), u"中文"_s);
    EXPECT_FALSE(Doc().MergeWords(0, 0, false, false));
    EXPECT_FALSE(Doc().MergeWords(0, 5, false, false));
}

TEST_F(WordEditingTest, CanMergeWordsAndIsWordSelected)
{
    Add(u""_s, u"一二三"_s, u""_s);
    Add(u""_s, u"四五六"_s, u""_s);
    Add(u""_s, u"七八九十百"_s, u""_s);
    Add(u""_s, u"甲"_s, u"。"_s);
    Add(u"("_s, u"乙"_s, u""_s);
    EXPECT_TRUE(Doc().CanMergeWords(0, 0));     // with the next word
    EXPECT_TRUE(Doc().CanMergeWords(0, 1));
    EXPECT_FALSE(Doc().CanMergeWords(0, 2));    // 11 characters
    EXPECT_FALSE(Doc().CanMergeWords(1, 0));
    EXPECT_FALSE(Doc().CanMergeWords(3, 4));    // trailing text in the way
    EXPECT_FALSE(Doc().CanMergeWords(4, 4));    // the last word has no next
    EXPECT_FALSE(Doc().CanMergeWords(2, 9));

    Doc().SelFirstWord = 1;
    Doc().SelLastWord = 2;
    EXPECT_FALSE(Doc().IsWordSelected(0));
    EXPECT_TRUE(Doc().IsWordSelected(1));
    EXPECT_TRUE(Doc().IsWordSelected(2));
    EXPECT_FALSE(Doc().IsWordSelected(3));
    Doc().SelLastWord = 9;
    EXPECT_FALSE(Doc().IsWordSelected(9));
}

}   // namespace

#include "tests/support/ScriptedMessageBox.h"

namespace {

TEST_F(WordEditingTest, DeleteDuplicateWordsAsksAndKeepsTheFirst)
{
    for (int answer : {int(idCancel), int(idOk)}) {
        Doc().Words.Clear();
        AddWord(u"的"_s, u"的"_s, u"de5"_s);
        AddWord(u"人"_s, u"人"_s, u"ren2"_s);
        AddWord(u"的"_s, u"的"_s, u"DE5"_s);
        AddWord(u"的"_s, u"的"_s, u"di4"_s);
        // Freshly made and edited words that repeat nothing stay.
        AddWord(u"天"_s)->SetMandarinReading(u"tian1"_s);
        TScopedMessageBoxScript box({answer});
        const int removed = Doc().DeleteDuplicateWords(true, false, true, false, true);
        ASSERT_EQ(box.Script().Shown().size(), 1);
        EXPECT_EQ(box.Script().Shown()[0].Text, u"1 duplicate words will be removed from the document."_s);
        EXPECT_EQ(box.Script().Shown()[0].Caption, u"Delete Duplicate Words"_s);
        EXPECT_EQ(box.Script().Shown()[0].Flags & 0xFFF, 49);   // OK and Cancel, warning icon
        EXPECT_EQ(removed, answer == idOk ? 1 : 0);
        EXPECT_EQ(Doc().Words.Count(), answer == idOk ? 4 : 5);
    }
    // By simplified text alone every later 的 goes, without a question.
    EXPECT_EQ(Doc().DeleteDuplicateWords(true, false, false, false, false), 1);
    EXPECT_EQ(Doc().Words.Count(), 3);
}

}   // namespace

namespace {

struct TBreakCase {
    int Words, First, Last;
    quint8 Caret;
    const char16_t* Result;   // ¶ after paragraph ends (the last word always ends one), * selected
    quint8 CaretAfter;
};

TEST_F(WordEditingTest, InsertParagraphBreakInEachCase)
{
    // The words the views are asked to show, one per announced change.
    struct TRecorder {
        QList<int> shown;
    } recorder;
    const int listener = AddDocListener([&recorder](TBWDocument&, const TDocChange& change) {
        if (change.Update == vuAll)
            recorder.shown.append(change.ShowWord);
    });
    const TBreakCase cases[] = {
        {0, 0, 0, 0, u"[]¶ *[]¶", 0},
        {3, 2, 2, 2, u"[a] [b] [c] *[]¶", 0},       // after the last word
        {3, 0, 0, 2, u"[a]¶ *[b] [c]¶", 1},         // after a word
        {3, 1, 1, 0, u"[a]¶ *[b] [c]¶", 1},         // before a word
        {3, 0, 0, 1, u"[]¶ *[a] [b] [c]¶", 1},      // before the first word
    };
    for (const TBreakCase& c : cases) {
        Doc().Words.Clear();
        for (int i = 0; i < c.Words; ++i)
            AddWord(QString(QChar(u'a' + i)));
        Doc().SelFirstWord = c.First;
        Doc().SelLastWord = c.Last;
        Doc().CaretMode = c.Caret;
        Doc().InsertParagraphBreak();
        QStringList parts;
        for (int i = 0; i < Doc().Words.Count(); ++i) {
            const TBWWord* w = Doc().Words[i];
            parts.append((Doc().IsWordSelected(i) ? u"*"_s : QString()) + u'[' + w->GetMainText() + u']' +
                         (w->Data.EndParagraph ? u"¶"_s : QString()));
        }
        EXPECT_EQ(parts.join(u' '), QString::fromUtf16(c.Result)) << c.Words << " " << c.First << " " << int(c.Caret);
        EXPECT_EQ(Doc().CaretMode, c.CaretAfter);
    }
    RemoveDocListener(listener);
    EXPECT_EQ(recorder.shown, QList<int>(std::size(cases), -1));
}

}   // namespace

namespace {

struct TInsertCase {
    int First, Last;   // First -1: no selection
    quint8 Caret;
    const char16_t* Words;
    int Selected;
};

TEST_F(WordEditingTest, InsertDictionaryWordInEachCaretMode)
{
    FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s)}}});
    const TInsertCase cases[] = {
        // Whole words: replaced, their outer punctuation and line break kept.
        {0, 1, 0, u"([中文]，↵ [丙])¶", 0},
        {2, 2, 0, u"([甲] [乙]，↵ [中文])¶", 2},
        // Before a word.
        {1, 1, 1, u"([甲] [中文] [乙]，↵ [丙])¶", 1},
        // After a word: its line break or paragraph end moves to the new word.
        {1, 1, 2, u"([甲] [乙]， [中文]↵ [丙])¶", 2},
        {2, 2, 2, u"([甲] [乙]，↵ [丙]) [中文]¶", 3},
        // No selection: appended.
        {-1, -1, 0, u"([甲] [乙]，↵ [丙])¶ [中文]", 3},
    };
    for (const TInsertCase& c : cases) {
        Doc().Words.Clear();
        Add(u"("_s, u"甲"_s, u""_s)->SetBold(true);
        TBWWord* second = Add(u""_s, u"乙"_s, u"，"_s);
        second->SetNewLine(true);
        second->Range.Edit().BookmarkName = u"here"_s;
        Add(u""_s, u"丙"_s, u")"_s)->SetEndParagraph(true);
        Doc().SelFirstWord = c.First;
        Doc().SelLastWord = c.Last;
        Doc().CaretMode = c.Caret;
        Doc().InsertDictionaryWord(1, u"the Chinese language"_s, u"English"_s);
        const std::string label = Render().toStdString();
        EXPECT_EQ(Render(), QString::fromUtf16(c.Words)) << c.First << " " << int(c.Caret);
        EXPECT_EQ(Doc().SelFirstWord, c.Selected) << label;
        EXPECT_EQ(Doc().SelLastWord, c.Selected) << label;
        EXPECT_EQ(Doc().CaretMode, 2);
        const TBWWord* w = W(c.Selected);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Data.EntryID, 1);
        EXPECT_TRUE(w->Data.Locked);
        EXPECT_EQ(w->Data.MandarinReading, u"zhong1 wen2"_s);
        EXPECT_EQ(w->GetDefinition(1), u"the Chinese language"_s);
        // The format of the word it was made from (the first selected
        // word), but not its bookmark: a name stays with one word.
        EXPECT_EQ(w->Data.Bold, c.First == 0);
        EXPECT_TRUE(w->Range->BookmarkName.isEmpty()) << label;
    }
    // An empty document; an entry the dictionary does not have adds nothing.
    Doc().Words.Clear();
    Doc().InsertDictionaryWord(7, u"x"_s, u"English"_s);
    EXPECT_EQ(Doc().Words.Count(), 0);
    Doc().InsertDictionaryWord(1, QString(), u"English"_s);
    EXPECT_EQ(Render(), u"[中文]"_s);
    EXPECT_EQ(W(0)->GetDefinition(1), u"Chinese"_s);
    EXPECT_TRUE(Doc().IsWordSelected(0));
}

TEST_F(WordEditingTest, InsertDictionaryWordFillsTheSlotOfItsLanguage)
{
    FillDictionary({{u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u""_s, {Def(u"Chinese"_s), Def(u"Chinesisch"_s, 2)}}});
    struct TSlotCase {
        TDefLangArray Languages;
        const char16_t* Language;
        QStringList Definitions;   // slots 1..3
    };
    const TSlotCase cases[] = {
        {{u"English"_s, u"German"_s}, u"German", {u"Chinese"_s, u"given"_s, QString()}},
        {{u"English"_s, u"German"_s}, u"French", {u"Chinese"_s, u"Chinesisch"_s, QString()}},
        // One language: it takes the definition whatever the name, in its own slot.
        {{u"English"_s}, u"French", {u"given"_s, QString(), QString()}},
        {{QString(), QString(), u"English"_s}, u"French", {QString(), QString(), u"given"_s}},
    };
    for (const TSlotCase& c : cases) {
        Doc().Words.Clear();
        Doc().DefLanguages = c.Languages;
        Doc().InsertDictionaryWord(1, u"given"_s, QString::fromUtf16(c.Language));
        ASSERT_EQ(Doc().Words.Count(), 1);
        EXPECT_EQ((QStringList{W(0)->GetDefinition(1), W(0)->GetDefinition(2), W(0)->GetDefinition(3)}),
                  c.Definitions)
            << QString::fromUtf16(c.Language).toStdString();
    }
}

}   // namespace

// What a split hands from the first word to the last piece, and the
// clearing of the first word's annotation: the values and marks of the
// setters, also where nothing changes.
TEST_F(WordEditingTest, SplitHelpersStoreAndMarkAsTheirSetters)
{
    struct TEndCase {
        bool NewLine, PageBreak, EndParagraph, NoSpaceAfter, LastNoSpace;
        bool GivesLine, Marks;
    };
    const TEndCase cases[] = {
        {false, false, false, false, false, false, false},
        {true, false, false, false, false, true, true},
        {false, true, false, false, false, true, true},   // the page break stays, its line break goes
        {false, true, true, false, false, false, true},
        {false, false, false, true, false, false, true},
        {false, false, false, false, true, false, true},
    };
    for (const TEndCase& c : cases) {
        Doc().Words.Clear();
        TBWWord* first = AddWord(u"中"_s);
        TBWWord* last = AddWord(u"文"_s);
        first->SetNewLine(c.NewLine);
        first->SetPageBreak(c.PageBreak);
        first->SetEndParagraph(c.EndParagraph);
        first->SetNoSpaceAfter(c.NoSpaceAfter);
        last->SetNoSpaceAfter(c.LastNoSpace);
        ClearMarks();
        HandOverWordEnd(*first, *last);
        EXPECT_EQ(last->Data.NewLine, c.GivesLine);
        EXPECT_EQ(last->Data.EndParagraph, c.EndParagraph);
        EXPECT_EQ(last->Data.NoSpaceAfter, c.NoSpaceAfter);
        EXPECT_FALSE(first->Data.NewLine || first->Data.EndParagraph || first->Data.NoSpaceAfter);
        EXPECT_EQ(first->Data.PageBreak, c.PageBreak);
        EXPECT_EQ(!Doc().Saved, c.Marks);
        EXPECT_EQ(first->Changed || last->Changed, c.Marks);
    }

    for (const bool annotated : {false, true}) {
        Doc().Words.Clear();
        TBWWord* word = AddWord(u"中文"_s, annotated ? u"中文"_s : QString(), annotated ? u"zhong1 wen2"_s : QString(),
                                annotated ? u"zung1 man4"_s : QString());
        word->SetSuffixLength(annotated ? 1 : 0);
        ClearMarks();
        ClearSplitAnnotation(*word);
        EXPECT_TRUE(word->Data.Traditional.isNull() && word->Data.MandarinReading.isNull() &&
                    word->Data.CantoneseReading.isNull());
        EXPECT_EQ(word->Data.SuffixLength, 0);
        EXPECT_TRUE(word->Changed && Doc().LayoutDirty && !Doc().Saved);
    }
}
