// The tables of values words share: equal values share one handle, a value
// goes with its last holder, and holders on several threads at once keep
// the counts right.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <thread>
#include <vector>

#include "document/words/WordFont.h"
#include "document/words/WordText.h"
#include "foundation/fonts/FontText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TSharedTable<QString>& TestTexts()
{
    static auto* table = new TSharedTable<QString>(QString());
    return *table;
}
using TTestText = TSharedValue<QString, &TestTexts>;

} // namespace

TEST(SharedTableTest, EqualValuesShareAndGoWithTheirLastHolder)
{
    TSharedTable<QString>& table = TestTexts();
    const std::size_t start = table.HashedCount();
    {
        // Equal texts from different buffers share a handle; the empty
        // text is the default, held by none.
        TTestText a(u"中文"_s), b(QString::fromUtf8("中文")), c(u"学生"_s), empty(QString(u""_s));
        EXPECT_TRUE(a.SameAs(b));
        EXPECT_FALSE(a.SameAs(c));
        EXPECT_TRUE(empty.IsDefault());
        EXPECT_EQ(table.HashedCount(), start + 2);

        // Assigning a value held by the handle itself keeps it.
        a = a.Get();
        EXPECT_EQ(*a, u"中文"_s);
        TTestText d = a;
        a = u"学生"_s;
        EXPECT_TRUE(a.SameAs(c));
        EXPECT_EQ(*d, u"中文"_s);
        b = TTestText();
        d = TTestText();
        EXPECT_EQ(table.HashedCount(), start + 1) << "中文 went with its last holder";

        // A text longer than a word is not looked up by value, yet copies
        // of it share it.
        const QString run(40, QChar(0x4E2D));
        TTestText long1(run), long2(run), long3(QString(40, QChar(0x4E2D)));
        EXPECT_TRUE(long1.SameAs(long2));
        EXPECT_EQ(*long3, run);
        EXPECT_EQ(table.HashedCount(), start + 1);
    }
    EXPECT_EQ(table.HashedCount(), start);
}

TEST(SharedTableTest, FontOverridesShareAndAFontUnequalToItselfStillGoes)
{
    const std::size_t start = WordFontTable().HashedCount();
    TBWFont unset;
    SetFontUnset(unset);
    EXPECT_TRUE(TWordFont(unset).IsDefault());
    {
        TBWFont kai = unset;
        kai.Name = u"Kai"_s;
        kai.InUse = true;
        TBWFont broken = kai;
        broken.Size = std::nanf("");   // as a damaged file may give
        TWordFont a(kai), b(kai), c(broken), d(broken);
        EXPECT_TRUE(a.SameAs(b));
        EXPECT_EQ(c->Name, u"Kai"_s);
        EXPECT_EQ(WordFontTable().HashedCount(), start + 3);
    }
    EXPECT_EQ(WordFontTable().HashedCount(), start);
}

TEST(SharedTableTest, HoldersOnSeveralThreadsKeepTheCountsRight)
{
    TSharedTable<QString>& table = TestTexts();
    const std::size_t start = table.HashedCount();
    const QStringList texts = {u"我"_s, u"你"_s, u"他"_s, u"我们"_s, u"你们"_s, u"他们"_s};
    // One text every thread keeps all along, and texts taken, copied and
    // let go again and again, some from the very buffer the table holds.
    const TTestText kept(texts[0]);
    auto work = [&](int Seed) {
        std::vector<TTestText> held;
        for (int i = 0; i < 20000; ++i) {
            const QString& text = texts[(i * 7 + Seed) % texts.size()];
            held.emplace_back(i % 3 == 0 ? kept.Get() : text);
            held.push_back(held.back());
            if (held.size() > 64)
                held.erase(held.begin(), held.begin() + 32);
        }
        for (const TTestText& t : held)
            if (!texts.contains(*t))
                ADD_FAILURE() << "a value changed under its holder";
    };
    std::vector<std::thread> threads;
    for (int seed = 0; seed < 4; ++seed)
        threads.emplace_back(work, seed);
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(*kept, texts[0]);
    EXPECT_EQ(table.HashedCount(), start + 1);
}
