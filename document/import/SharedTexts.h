#pragma once
// Short texts handed out shared: the words of a Chinese text are mostly a
// few thousand common ones, and a word whose text shares the buffer of an
// earlier equal text costs no allocation (and no memory of its own).
#include <QString>
#include <QStringView>
#include <array>

class TSharedTexts {
public:
    // Texts longer than this are always copied: they seldom repeat.
    static constexpr qsizetype MaxLength = 8;

    // A QString equal to Text, valid until the next call: the caller
    // copies it, and that copy is all the counting a shared text costs. One
    // slot per hash value: a text takes its slot's place when the slot holds
    // another.
    const QString& Get(QStringView Text);

private:
    static constexpr int SlotBits = 14;
    std::array<QString, 1 << SlotBits> m_slots;
    QString m_copy;   // the last text too long to share
};
