#pragma once
// The syllables of a romanized text and the small operations on them that
// the scheme converters share.
#include <QList>
#include <QString>

// The invisible, zero-width syllable boundary that display forms may hold.
constexpr char16_t SyllableBoundary = 0x1F;

// One syllable inside a text, held as a position so that the record stays
// valid when the text's buffer is copied or detached; the text must keep
// its length while the record is used.
struct TSyllableData {
    int Start = 1;          // 1-based position of the syllable's first character
    int Len = 0;            // characters of the syllable, separator excluded
    QChar Separator;        // #31, ' ', '-', '/', '_' after the syllable; 0 after the last
    bool Capital = false;   // first character is a capital once its tone mark is removed
    bool ToneH = false;     // needs the Yale low-tone 'h' (set by the Yale mark writer)
};

using TSyllableDataArray = QList<TSyllableData>;

// #31, space, '-', '/' or '_'.
bool IsSyllableSeparator(QChar ch);

int SplitSyllables(const QString& text, TSyllableDataArray& syllables);
bool WriteSyllable(QString& output, int& position, const QChar* source, int count, QChar tone,
                   QChar separator, bool capitalize);
void RemoveToneDigits(QString& text);
