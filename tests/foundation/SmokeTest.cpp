/*
 * Checks that the foundation code builds and links, using one search with 1-based positions: from
 * position 3 of "banana" the next a is at 4.
 */
#include <gtest/gtest.h>
#include "foundation/Foundation.h"
TEST(Smoke, Builds) { EXPECT_EQ(ScanChar(u'a', QStringLiteral("banana"), 3), 4); }
