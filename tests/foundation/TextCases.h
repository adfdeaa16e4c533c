#pragma once
// Table-driven checks of text operations: each row's input, passed through
// the operation, must give the row's output.
#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"

struct TTextCase {
    const char16_t* In;
    const char16_t* Out;
};

// For operations that change the text in place.
inline void ExpectEachInPlace(std::initializer_list<TTextCase> rows,
                              const std::function<void(QString&)>& change)
{
    for (const TTextCase& r : rows) {
        QString t = QString::fromUtf16(r.In);
        change(t);
        EXPECT_EQ(t, QString::fromUtf16(r.Out)) << QString::fromUtf16(r.In).toStdString();
    }
}

// For operations that write their result to an out parameter.
inline void ExpectEach(std::initializer_list<TTextCase> rows,
                       const std::function<void(const QString&, QString&)>& convert)
{
    ExpectEachInPlace(rows, [&](QString& t) {
        QString out;
        convert(t, out);
        t = out;
    });
}
