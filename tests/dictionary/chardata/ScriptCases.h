/*
 * Runs each word pair through both converters and compares the results with the opposite member. A
 * pair belongs here only if it is unambiguous in both directions, since either mismatch fails the
 * test.
 */
#pragma once
// Words that must convert both ways between simplified and traditional
// characters.
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include "dictionary/chardata/WordAnalysis.h"
#include "tests/support/QtPrinters.h"

struct TScriptCase {
    QString Simplified;
    QString Traditional;
};

inline void ExpectScriptConversions(const QList<TScriptCase>& cases)
{
    QString result;
    for (const TScriptCase& c : cases) {
        SimplifiedToTraditional(c.Simplified, result);
        EXPECT_EQ(result, c.Traditional);
        TraditionalToSimplified(c.Traditional, result);
        EXPECT_EQ(result, c.Simplified);
    }
}
