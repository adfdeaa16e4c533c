// The Document Languages dialog's logic without its widgets: the rows and
// their first states, toggling with at least one script kept, the key,
// OK's enabling, and the values the document gets.
#include <algorithm>
#include <gtest/gtest.h>

#include "editor/dialogs/DocLangsModel.h"

namespace {

// Simplified main, traditional second, Pinyin, English and French.
TDocLangValues Opening(quint8 main = 1, quint8 sub = 0, quint8 rom1 = 1, quint8 rom2 = 0)
{
    TDocLangValues v{main, sub, rom1, rom2, {}};
    v.Languages[0] = QStringLiteral("English");
    v.Languages[2] = QStringLiteral("Klingon");
    return v;
}

const QStringList Dictionary = {QStringLiteral("english"), QString(), QStringLiteral("German")};

QString States(const TDocLangsModel& m)
{
    QStringList states;
    for (int i = 0; i < m.RowCount(); ++i)
        states.append(QString::number(m.Row(i).State));
    return states.join(u' ');
}

TEST(DocLangsModel, RowsStartFromTheDocumentAndTheDictionary)
{
    TDocLangsModel m;
    m.Fill(Opening(1, 0, 21, 1), Dictionary);
    QStringList names;
    for (int i = 0; i < m.RowCount(); ++i)
        names.append(m.Row(i).Name);
    // The empty dictionary name is skipped; "English" matches "english"
    // without regard to case; Klingon, unknown to the dictionary, is in
    // the document and starts present.
    EXPECT_EQ(names, QStringList({"Simplified Chinese", "Traditional Chinese", "Mandarin Pinyin",
                                  "Cantonese Romanization", "english", "German", "Klingon"}));
    EXPECT_EQ(States(m), "0 -1 0 0 0 -1 0");
    EXPECT_EQ(m.ButtonCaption(1), "Add");
    EXPECT_EQ(m.ButtonCaption(6), "Remove");
    EXPECT_EQ(m.ScriptKeyRow(), dlrSimplified);
    EXPECT_EQ(m.RomanizationKeyRow(), dlrCantonese);
    EXPECT_FALSE(m.OkEnabled());
}

TEST(DocLangsModel, TogglesKeepOneScriptAndEnableOk)
{
    const struct {
        std::initializer_list<int> Rows;
        const char* States;
        bool Ok;
    } cases[] = {
        {{1}, "0 1 0 -1 0 -1 0", true},         // add traditional
        {{1, 1}, "0 -1 0 -1 0 -1 0", false},    // and back
        {{0}, "2 1 0 -1 0 -1 0", true},         // removing the only script adds the other
        {{1, 0, 1}, "0 -1 0 -1 0 -1 0", false},  // removing the second brings the first back
        {{6}, "0 -1 0 -1 0 -1 2", true},        // the unknown language can go
        {{6, 6}, "0 -1 0 -1 0 -1 0", false},
        {{5}, "0 -1 0 -1 0 1 0", true},
    };
    for (const auto& c : cases) {
        TDocLangsModel m;
        m.Fill(Opening(), Dictionary);
        for (int row : c.Rows)
            m.Toggle(row);
        SCOPED_TRACE(c.States);
        EXPECT_EQ(States(m), c.States);
        EXPECT_EQ(m.OkEnabled(), c.Ok);
    }
}

TEST(DocLangsModel, TheKeyGoesOnlyToAKeptRowWithoutIt)
{
    TDocLangsModel m;
    m.Fill(Opening(1, 2, 1, 21), Dictionary);
    EXPECT_FALSE(m.ChooseKey(dlrSimplified));   // has it already
    EXPECT_FALSE(m.ChooseKey(4));               // no key column for languages
    EXPECT_TRUE(m.ChooseKey(dlrTraditional));
    EXPECT_EQ(m.ScriptKeyRow(), dlrTraditional);
    EXPECT_TRUE(m.OkEnabled());
    m.Toggle(dlrCantonese);
    EXPECT_FALSE(m.ChooseKey(dlrCantonese));    // not kept
    m.Reset();
    EXPECT_EQ(m.ScriptKeyRow(), dlrSimplified);
    EXPECT_FALSE(m.OkEnabled());
}

TEST(DocLangsModel, TheResultGivesScriptsSchemesAndLanguages)
{
    const struct {
        const char* What;
        TDocLangValues From;
        std::initializer_list<int> Toggles;
        std::initializer_list<int> Keys;
        quint8 Main, Sub, Rom1, Rom2;
    } cases[] = {
        {"traditional added, key stays", Opening(1, 0, 1, 0), {dlrTraditional}, {}, 1, 2, 1, 0},
        {"traditional first", Opening(1, 2, 1, 0), {}, {dlrTraditional}, 2, 1, 1, 0},
        {"simplified removed", Opening(1, 2, 1, 0), {dlrSimplified}, {}, 2, 0, 1, 0},
        {"Mandarin removed, Cantonese kept", Opening(1, 0, 2, 23), {dlrMandarin}, {}, 1, 0, 23, 0},
        {"Cantonese added, Mandarin first", Opening(1, 0, 2, 0), {dlrCantonese}, {}, 1, 0, 2, 21},
        {"Cantonese added and first", Opening(1, 0, 2, 0), {dlrCantonese}, {dlrCantonese}, 1, 0, 21, 2},
        {"no romanization added", Opening(1, 0, 0, 0), {dlrMandarin}, {}, 1, 0, 1, 0},
        {"both removed", Opening(1, 0, 2, 22), {dlrMandarin, dlrCantonese}, {}, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TDocLangsModel m;
        m.Fill(c.From, Dictionary);
        for (int row : c.Toggles)
            m.Toggle(row);
        for (int row : c.Keys)
            m.ChooseKey(row);
        const TDocLangValues r = m.Result();
        SCOPED_TRACE(c.What);
        EXPECT_EQ(r.MainScript, c.Main);
        EXPECT_EQ(r.SubScript, c.Sub);
        EXPECT_EQ(r.Romanization1, c.Rom1);
        EXPECT_EQ(r.Romanization2, c.Rom2);
    }
}

// A romanization the document lacks comes in with the user's scheme of its
// language (Jyutping, Pinyin with tone digits), not a fixed one.
TEST(DocLangsModel, AnAddedRomanizationTakesTheUsersScheme)
{
    const quint8 pinyinDigits = 2;
    const quint8 jyutping = 26;
    const struct {
        const char* What;
        TDocLangValues From;
        int Added;
        bool First;
        quint8 Rom1, Rom2;
    } cases[] = {
        {"Cantonese added", Opening(1, 0, 1, 0), dlrCantonese, false, 1, jyutping},
        {"Cantonese added and first", Opening(1, 0, 1, 0), dlrCantonese, true, jyutping, 1},
        {"Mandarin added", Opening(1, 0, 21, 0), dlrMandarin, false, 21, pinyinDigits},
        {"Mandarin added to none", Opening(1, 0, 0, 0), dlrMandarin, false, pinyinDigits, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TDocLangsModel m;
        m.Fill(c.From, Dictionary, pinyinDigits, jyutping);
        m.Toggle(c.Added);
        if (c.First)
            m.ChooseKey(c.Added);
        const TDocLangValues r = m.Result();
        EXPECT_EQ(r.Romanization1, c.Rom1);
        EXPECT_EQ(r.Romanization2, c.Rom2);
    }
}

TEST(DocLangsModel, LanguagesGoIntoFreeSlotsAndLeaveByName)
{
    TDocLangsModel m;
    TDocLangValues from = Opening();
    from.Languages[5] = QStringLiteral("ENGLISH");
    m.Fill(from, Dictionary);
    m.Toggle(4);   // english removed: both slots that match it
    m.Toggle(5);   // German added: the first empty slot
    const TDocLangNames languages = m.Result().Languages;
    EXPECT_EQ(languages[0], "German");
    EXPECT_EQ(languages[2], "Klingon");
    EXPECT_EQ(languages[5], "");

    // With every slot in use a language to be added is dropped.
    for (QString& slot : from.Languages)
        if (slot.isEmpty())
            slot = QStringLiteral("Other");
    m.Fill(from, Dictionary);
    m.Toggle(5);
    EXPECT_TRUE(m.OkEnabled());
    const TDocLangNames full = m.Result().Languages;
    EXPECT_EQ(std::count(full.begin(), full.end(), QStringLiteral("German")), 0);
}

}  // namespace
