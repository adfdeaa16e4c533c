// The two punctuation sets of a word processor's spacing, and the
// characters that belong to one only.
#include <gtest/gtest.h>

#include "targets/TargetPunctuation.h"

// Asks both predicates about each character and compares the two answers separately, because the
// sets overlap: a space or a straight quote is in both, a comma only closes, an opening bracket
// only opens, and a letter or the null character is in neither.
TEST(TargetPunctuation, TheSetsHoldTheirCharacters)
{
    const struct {
        char16_t Ch;
        bool Closing, Opening;
    } cases[] = {
        {u'\t', true, true},  {u'\r', true, true},   {u' ', true, true},    {0x00A0, true, true},
        {u'"', true, true},   {0xFF07, true, true},  {u'—', true, true},    {u'·', true, true},
        {u'，', true, false}, {u'。', true, false},  {u'.', true, false},   {u'．', true, false},
        {u')', true, false},  {u'」', true, false},  {u'”', true, false},   {u'｝', true, false},
        {u'(', false, true},  {u'「', false, true},  {u'“', false, true},   {u'•', false, true},
        {u'a', false, false}, {u'你', false, false}, {u'-', false, false},  {0, false, false},
    };
    for (const auto& c : cases) {
        // Shows the code point, since a tab or a no-break space would be invisible in a failure
        // message.
        SCOPED_TRACE(int(c.Ch));
        EXPECT_EQ(IsTargetClosingChar(QChar(c.Ch)), c.Closing);
        EXPECT_EQ(IsTargetOpeningChar(QChar(c.Ch)), c.Opening);
    }
}
