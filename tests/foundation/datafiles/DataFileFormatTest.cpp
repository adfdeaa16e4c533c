/*
 * Checks the two things derived from a data file's name: the key, which ignores folder and case,
 * and the header, which follows the ending.
 */
#include <gtest/gtest.h>
#include <set>

#include "foundation/datafiles/DataFileFormat.h"

namespace {

TEST(DataFileFormat, EachFileHasItsOwnKeyWhateverItsFolderOrCase)
{
    EXPECT_EQ(DataFileKey("MandChar.bw2"), DataFileKey("/shared/Brushwell/mandchar.BW2"));
    EXPECT_NE(DataFileKey("MandChar.bw2"), DataFileKey("CantChar.bw2"));
    // Not one repeated byte: a key of equal bytes would leave the text readable.
    const TBWKeyTable key = DataFileKey("Radicals.bw1");
    // 256 bytes drawn at random hold about 162 different values, so 100 leaves a wide margin.
    EXPECT_GT(std::set<quint8>(key.begin(), key.end()).size(), 100u);
}

TEST(DataFileFormat, HeaderFollowsTheFileEnding)
{
    EXPECT_EQ(DataFileHeader("Radicals.bw1"), DataHeaderBw1);
    EXPECT_EQ(DataFileHeader("CharInfo.BW1"), DataHeaderBw1);
    EXPECT_EQ(DataFileHeader("RomPatts.bw2"), DataHeaderBw2);
    EXPECT_EQ(DataHeaderBw1.size(), 4);
    EXPECT_NE(DataHeaderBw1, DataHeaderBw2);
}

}  // namespace
