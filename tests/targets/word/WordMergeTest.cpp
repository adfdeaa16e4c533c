// Merging annotated words, a suffix into the word before it, and splitting
// a word, on the in-process Word with a small dictionary and the sample
// character data.
#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/targets/word/WordTargetFixture.h"

namespace {

const QString MergeRefused = u"The selected words could not be merged.\r"_s;

} // namespace

class WordMergeTest : public WordTargetTest {
protected:
    static void SetUpTestSuite() { CharFolder = new TCharDataFolder(); }
    static void TearDownTestSuite()
    {
        delete CharFolder;
        CharFolder = nullptr;
    }

    void SetUp() override
    {
        WordTargetTest::SetUp();
        ASSERT_TRUE(CharFolder->IsValid()) << CharFolder->Error().toStdString();
        FreeCharData();
        const QString shared = SharedFolder;
        SharedFolder = CharFolder->Path();
        GetCharData();
        SharedFolder = shared;
        FreeDictionary();
        TDictionary* dict = GetDictionary();
        dict->Languages = QStringList{u"English=1"_s};
        dict->PartsOfSpeech = QStringList{u"- (-)=0"_s};
        dict->Categories = QStringList{u"- (-)=0"_s};
        AddWords(*dict, {{u"中国人"_s, u"中國人"_s, "Zhong1 guo2 ren2", "zung1 gwok3 jan4", {Def("people")}},
                         {u"中"_s, u"中"_s, "zhong1", "zung1", {Def("middle")}},
                         {u"国"_s, u"國"_s, "guo2", "gwok3", {Def("land")}}});
        TBWOptions& options = *GetOptions();
        options.SetCharacterSet(1);
        options.SetRomanizationScheme(rsPinyinMarks);
        options.SetDefsMainLangID(1);
        options.SetUseRubyFields(false);
        // Word is asked about spaces: the remembered last character knows
        // nothing of a selection the merge made.
        options.SetSpeedUpMSWord(false);
    }
    void TearDown() override
    {
        FreeDictionary();
        FreeCharData();
        WordTargetTest::TearDown();
    }

    // The words through the target, a space between each two.
    void InsertWords(std::initializer_list<std::array<QString, 3>> words)
    {
        for (const auto& w : words)
            InsertWord(w[0], w[1], w[2]);
    }
    QString VisibleText() { return Doc->Range(0, Doc->Story->Length())->Text(); }
    int Fields() { return Doc->Range(0, Doc->Story->Length())->FieldCount(); }
    // Records 0, 1 and 2 of the annotated word i (1-based), '|' between.
    QString WordAt(int i)
    {
        TWordInfo info;
        Target->ReadAnnotationField(Doc->Range(0, Doc->Story->Length())->Field(i).get(), info, 1, 2, 3, false);
        return info.Items[0].Text + u'|' + info.Items[1].Text + u'|' + info.Items[2].Text;
    }
    static QString Text(const TScopedMessageBoxScript& boxes, int i = 0)
    {
        return const_cast<TScopedMessageBoxScript&>(boxes).Script().Shown().value(i).Text;
    }

    inline static TCharDataFolder* CharFolder = nullptr;
};

// Selected words become one, with the joined reading and the dictionary's
// definition of the whole; the Pinyin apostrophe before a, e and o.
TEST_F(WordMergeTest, MergesSelectedWords)
{
    InsertWords({{u"中国"_s, u"zhōngguó"_s, u"China"_s}, {u"人"_s, u"rén"_s, u"person"_s}});
    Word->Selection()->WholeStory();
    Target->MergeAnnotatedWords(false);
    ASSERT_EQ(Fields(), 1);
    EXPECT_EQ(WordAt(1), u"中国人|zhōngguó\u001Frén|people"_s);

    Doc->SetContent(QString());
    InsertWords({{u"西"_s, u"xī"_s, QString()}, {u"安"_s, u"Ān"_s, QString()}});
    Word->Selection()->WholeStory();
    Target->MergeAnnotatedWords(false);
    EXPECT_EQ(WordAt(1), u"西安|xī’ān|"_s);
    EXPECT_EQ(VisibleText(), u"\u0015"_s);
}

// The cursor just before a word with nothing selected: the merge takes
// that word and the next one, and the merged word replaces both.
TEST_F(WordMergeTest, MergeFromTheCursorReplacesBothWords)
{
    InsertWords({{u"中国"_s, u"zhōngguó"_s, QString()}, {u"人"_s, u"rén"_s, QString()}});
    Target->InsertText(u" end"_s, CharsFont);
    Doc->Select(0, 0);
    Target->MergeAnnotatedWords(false);
    ASSERT_EQ(Fields(), 1);
    EXPECT_EQ(WordAt(1), u"中国人|zhōngguó\u001Frén|"_s);
    EXPECT_TRUE(Doc->Dump().endsWith(u"} end"_s));
}

// Each refusal shows its message and changes nothing; a selection the
// merge widened is given back.
TEST_F(WordMergeTest, Refusals)
{
    struct TCase {
        const char* Name;
        std::function<void()> Build;
        bool SelectAll;
        QString Reason;
    };
    const auto word = [this](const QString& chars) { InsertWord(chars, u"x"_s); };
    const TCase cases[] = {
        {"one word left", [&] { word(u"中"_s); }, false,
         u"Please select between 2 and 10 words and try again."_s},
        {"eleven words", [&] { for (int i = 0; i < 11; ++i) word(u"中"_s); }, true,
         u"Please select between 2 and 10 words and try again."_s},
        {"a comma between",
         [&] {
             word(u"中"_s);
             Target->InsertText(u"，"_s, CharsFont);
             word(u"国"_s);
         },
         true, u"Selected words should only be separated by spaces."_s},
        {"eleven characters", [&] {
             word(u"中国人中国人"_s);
             word(u"中国人中国"_s);
         }, true,
         u"The merged word must contain at most 10 Chinese characters."_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Doc->SetContent(QString());
        c.Build();
        const QString before = Doc->Dump();
        if (c.SelectAll)
            Word->Selection()->WholeStory();
        else
            Doc->Select(0, 0);
        const int start = Doc->SelectionStart(), end = Doc->SelectionEnd();
        TScopedMessageBoxScript boxes({idOk});
        Target->MergeAnnotatedWords(false);
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(Text(boxes), MergeRefused + c.Reason);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Merge Error"_s);
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & ~mbTopmost, 8240);
        EXPECT_EQ(Doc->Dump(), before);
        if (!c.SelectAll) {
            EXPECT_EQ(Doc->SelectionStart(), start);
            EXPECT_EQ(Doc->SelectionEnd(), end);
        }
    }
}

// The word before the cursor joins the one before it as a suffix: the
// first word's definition stays, with the suffix's as a note. With fewer
// than three characters before the cursor nothing happens.
TEST_F(WordMergeTest, MergeSuffix)
{
    InsertWords({{u"中国"_s, u"zhōngguó"_s, u"China"_s}, {u"人"_s, u"rén"_s, u"person"_s}});
    Target->MergeSuffix();
    ASSERT_EQ(Fields(), 1);
    EXPECT_EQ(WordAt(1), u"中国人|zhōngguó\u001Frén|China +[person]"_s);

    Doc->SetContent(u"("_s);
    InsertWord(u"中"_s, u"zhōng"_s);
    const QString before = Doc->Dump();
    Target->MergeSuffix();   // "(" and the field: two characters
    EXPECT_EQ(Doc->Dump(), before);
}

// A word of two characters becomes one word per character with its own
// syllable (the first capitalised as it was) and its own definition.
TEST_F(WordMergeTest, SplitsAWordIntoCharacters)
{
    InsertWord(u"中国"_s, u"Zhōngguó"_s, u"China"_s);
    Doc->Select(0, 0);
    Target->SplitAnnotatedWord();
    ASSERT_EQ(Fields(), 2);
    EXPECT_EQ(WordAt(1), u"中|Zhōng|middle"_s);
    EXPECT_EQ(WordAt(2), u"国|guó|land"_s);
    EXPECT_EQ(VisibleText(), u"\u0015 \u0015"_s);

    // One character, or a reading that does not divide: nothing happens.
    for (const auto& [chars, reading] : {std::pair{u"中"_s, u"zhōng"_s}, std::pair{u"中国"_s, u"zhōng"_s}}) {
        Doc->SetContent(QString());
        InsertWord(chars, reading);
        const QString before = Doc->Dump();
        Doc->Select(0, 0);
        Target->SplitAnnotatedWord();
        EXPECT_EQ(Doc->Dump(), before) << chars.toStdString();
    }
}

// A cursor that is not before a word: the split refuses.
TEST_F(WordMergeTest, SplitNeedsAWord)
{
    Doc->SetContent(u"中国"_s);
    Doc->Select(0, 0);
    TScopedMessageBoxScript boxes({idOk});
    Target->SplitAnnotatedWord();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(Text(boxes), u"The selected word(s) could not be split.\rEnsure one word is selected before splitting."_s);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Split Error"_s);
    EXPECT_EQ(Doc->Dump(), u"中国"_s);
}

// The form of a document: plain Chinese text by its characters' script
// and spacing; five annotated words and more by their characters, always
// segmented.
TEST_F(WordMergeTest, DetectDocumentFormat)
{
    struct TCase {
        QString Content;
        quint8 Script, Segmented;
    };
    const TCase cases[] = {
        {u"我们朋友我们朋友我们朋友我们朋友我们朋友"_s, 1, 0},
        {u"我们 朋友 我们 朋友 我们 朋友 我们 朋友"_s, 1, 1},
        {u"我們朋友我們朋友我們朋友我們朋友我們朋友"_s, 2, 0},
    };
    for (const TCase& c : cases) {
        Doc->SetContent(c.Content);
        TBWDocFormat format;
        EXPECT_TRUE(Target->DetectDocumentFormat(format, u"Doc1"_s, true)) << c.Content.toStdString();
        EXPECT_EQ(format.Script, c.Script) << c.Content.toStdString();
        EXPECT_EQ(format.Segmented, c.Segmented) << c.Content.toStdString();
    }
    Doc->SetContent(QString());
    for (int i = 0; i < 5; ++i)
        InsertWord(u"我们"_s, u"wǒmen"_s);
    TBWDocFormat format;
    Target->DetectDocumentFormat(format, u"Doc1"_s, true);
    EXPECT_EQ(format.Script, 1);
    EXPECT_EQ(format.Segmented, 1);
}

// The selection's script by its characters' counts.
TEST_F(WordMergeTest, DetectScript)
{
    Doc->SetContent(u"们好们"_s);
    Word->Selection()->WholeStory();
    EXPECT_EQ(Target->DetectScript(2), 1);
    Doc->SetContent(u"們好們"_s);
    Word->Selection()->WholeStory();
    EXPECT_EQ(Target->DetectScript(1), 2);
    Doc->SetContent(u"們"_s);
    Word->Selection()->WholeStory();
    EXPECT_EQ(Target->DetectScript(2), 2);
}
