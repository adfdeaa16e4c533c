#pragma once
// The editor window over a small dictionary with a system clipboard of the
// test's own (TCapturingClipboard: what was placed, and a refusal when
// told), the internal clipboard and LastCopiedText empty at the start. The
// document uses simplified and traditional script, pinyin and Jyutping,
// and shows the characters and the pinyin.
#include <QAction>

#include "dictionary/chardata/CharDataModule.h"
#include "document/clipboard/LastCopiedText.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/CapturingClipboard.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/QtPrinters.h"

class EditorClipboardTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        LastCopiedText.clear();
        // The annotation of imported text reads the character data.
        FreeCharData();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
        FillDictionary({{u"我们"_s, u"我們"_s, u"wo3 men5"_s, u"ngo5 mun4"_s, {Def(u"we"_s)}},
                        {u"是"_s, u"是"_s, u"shi4"_s, u"si6"_s, {Def(u"to be"_s)}},
                        {u"学生"_s, u"學生"_s, u"xue2 sheng5"_s, u"hok6 saang1"_s, {Def(u"student"_s)}},
                        {u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u"zung1 man4"_s, {Def(u"Chinese"_s)}},
                        {u"一致"_s, u"一致"_s, u"yi1 zhi4"_s, u"jat1 zi3"_s, {Def(u"unanimous"_s)}}});
        Editor();
        TBWDocument& doc = Doc();
        doc.SetChineseMain(1);
        doc.SetChineseSub(2);
        doc.SetRomanization1(rsPinyinDigits);
        doc.SetRomanization2(rsJyutping);
        doc.DefLanguages = {};
        doc.AddDefLanguage(u"English"_s);
        doc.OutputChars = 1;
        doc.OutputRom = rsPinyinDigits;
        doc.OutputDefLang = -1;
        // Each test counts the snapshots of its own commands.
        doc.ClearRestorePoints(false);
    }

    void TearDown() override
    {
        LastCopiedText.clear();
        EditorTest::TearDown();
        FreeCharData();
    }

    // 我们 是 学生。 | 中文: two paragraphs of annotated words.
    void AddSentence()
    {
        AddWord(u"我们"_s, u"我們"_s, u"wo3 men5"_s, u"ngo5 mun4"_s)->SetDefinition(1, u"we"_s);
        AddWord(u"是"_s, u"是"_s, u"shi4"_s, u"si6"_s)->SetDefinition(1, u"to be"_s);
        TBWWord* student = AddWord(u"学生"_s, u"學生"_s, u"xue2 sheng5"_s, u"hok6 saang1"_s);
        student->SetDefinition(1, u"student"_s);
        student->SetTrailingText(u"。"_s);
        student->SetEndParagraph(true);
        AddWord(u"中文"_s, u"中文"_s, u"zhong1 wen2"_s, u"zung1 man4"_s)->SetEndParagraph(true);
    }

    // Words First..Last selected with the caret mode.
    void Select(int first, int last, quint8 mode = 0)
    {
        Doc().SelectWord(first, false);
        Doc().SelectWord(last, true);
        Doc().CaretMode = mode;
    }

    QAction* Action(const char* name) { return Editor().findChild<QAction*>(QLatin1String(name)); }

    // Runs the command as a click would: its state first brought up to
    // date, and it must be enabled.
    void Run(const char* name)
    {
        ASSERT_TRUE(Enabled(name)) << name << " is disabled";
        Action(name)->trigger();
    }

    // The states as the window shows them after a command.
    bool Enabled(const char* name)
    {
        Editor().UpdateActionStates();
        return Action(name)->isEnabled();
    }

    // Each word's main text, with ¶ after a paragraph end (the layout of
    // the refresh ends the paragraph at the document's last word).
    QStringList MainTexts()
    {
        QStringList texts;
        for (const TBWWord* word : Doc().Words)
            texts.append(word->GetMainText() + (word->Data.EndParagraph ? u"¶"_s : QString()));
        return texts;
    }

    // The fields a word keeps wherever it is copied to (not the marks of
    // its place, such as an automatic capital).
    static QString StoredFields(const TBWWord& w)
    {
        const TBWWordData& d = w.Data;
        return QStringList{d.LeadingText, d.Simplified, d.Traditional, d.TrailingText, d.MandarinReading,
                           d.CantoneseReading, d.Definitions[0], QString::number(d.Bold),
                           QString::number(d.SizePercent), QString::number(d.Locked), QString::number(d.NewLine),
                           QString::number(d.InvisibleStop), QString::number(d.EndParagraph)}
            .join(u'|');
    }

    // What another program put on the system clipboard.
    void OtherProgramCopies(const QString& text)
    {
        Board.Board.PlacedText = text;
        Board.Board.PlacedRtf.clear();
    }

    int Snapshots() { return Doc().RestorePoints.Count(); }

    // The sentence with a line break after 我们 (U+000B in the text) and an
    // invisible stop after 是 (U+00A0), 我们 locked with a definition of
    // its own; all of it copied with "Copy".
    void CopyWordsWithBreakAndStop()
    {
        AddSentence();
        TBWWord* first = Doc().Words[0];
        first->SetNewLine(true);
        first->SetLocked(true);
        first->SetDefinition(1, u"us"_s);
        Doc().Words[1]->SetInvisibleStop(true);
        Select(0, 3);
        Run("actCopyWords");
        ASSERT_TRUE(LastCopiedText.contains(QChar(0x0B)) && LastCopiedText.contains(QChar(0xA0)))
            << LastCopiedText.toStdString();
    }

    // A paste after the last word that must take the internal words: the
    // four copied words come back, 我们 with every field.
    void ExpectPasteOfTheInternalWords()
    {
        Select(3, 3, 2);
        Run("actPasteAuto");
        ASSERT_EQ(Doc().Words.Count(), 8);
        EXPECT_TRUE(Doc().Words[4]->Data.Locked) << "the text was imported again";
        EXPECT_EQ(Doc().Words[4]->Data.Definitions[0], u"us"_s);
        EXPECT_TRUE(Doc().Words[4]->Data.NewLine);
        EXPECT_TRUE(Doc().Words[5]->Data.InvisibleStop);
    }

    TScopedCapturingClipboard Board;
};
