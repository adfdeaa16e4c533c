#pragma once
// Short texts handed out shared: the words of a Chinese text are mostly a
// few thousand common ones, and a word given a text that words hold already
// takes it without looking it up in the table of word texts.
#include <QString>
#include <QStringView>
#include <array>

#include "document/words/WordText.h"

class TSharedTexts {
public:
    // Texts longer than this are always copied: they seldom repeat.
    static constexpr qsizetype MaxLength = 8;

    // A word text equal to Text, valid until the next call: the caller
    // copies it, and that copy is all the counting a shared text costs. One
    // slot per hash value: a text takes its slot's place when the slot holds
    // another.
    const TWordText& Get(QStringView Text);

private:
    static constexpr int SlotBits = 14;
    std::array<TWordText, 1 << SlotBits> m_slots;
    TWordText m_copy;   // the last text too long to keep
};
