#pragma once
// The radical list (CJKRadicals.txt): the radical numbers and their
// unified ideographs.
#include <QList>
#include <QString>

// One line of CJKRadicals.txt: "120'; 2F77; 7E9F".
struct TRadicalSource {
    int Number = 0;             // the radical number without apostrophes
    bool Simplified = false;    // the number carries an apostrophe
    char32_t Ideograph = 0;     // the unified ideograph of the radical
};
QList<TRadicalSource> ReadRadicalsText(const QString& text);
