// Splitting the text of a scripture-reference word into single references.
#include <gtest/gtest.h>

#include "document/links/ScriptureReferences.h"
#include "tests/support/QtPrinters.h"

TEST(ScriptureReferencesTest, SplitsAndMergesVerseRuns)
{
    struct TCase {
        const char* Text;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"3:16,17,18,20", {"3:16-18", "3:20"}},
        {"3:16,17", {"3:16,17"}},
        {"3:16\xEF\xBC\x8C" "17", {"3:16,17"}},                 // full-width comma
        {"3\xEF\xBC\x9A" "16", {"3:16"}},                       // full-width colon, no comma
        {" 3 : 16 , 18 ", {"3:16", "3:18"}},
        {"3:16,17\xE3\x80\x82", {"3:16,17"}},                   // trailing 。 cut
        {"5,6,7", {"5-7"}},
        {"3:16-18,19", {"3:16-18", "3:19"}},                    // a range stands as written
        {"3:16,16-18,17", {"3:16", "3:16-18", "3:17"}},         // and breaks a run
        {"3:16\xEF\xBC\x8D" "18", {"3:16-18"}},                 // full-width dash
        {"3:\xEF\xBC\x91\xEF\xBC\x96,17", {"3:16,17"}},         // full-width digits
        {"3:16,,17", {"3:16,17"}},
        {"", {}},
        {"abc", {}},
    };
    for (const TCase& c : cases) {
        QStringList list{QStringLiteral("stale")};
        ParseReferences(list, QString::fromUtf8(c.Text));
        EXPECT_EQ(list, c.Expected) << c.Text;
    }
}
