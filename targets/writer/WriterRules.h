#pragma once
// The decisions of the Writer target that need no office: the UNO address
// and the office's --accept argument, the space before an insertion, the
// count and join of a merge over a ruby list, the checks before a split,
// and the placement of Writer's window from the frame thickness.
#include <QChar>
#include <QList>
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// uno:pipe,name=brushwell-<login name>;urp;StarOffice.ComponentContext
QString DefaultOfficeUrl();
// "--accept=" and the connection string of UnoUrl without its "uno:" prefix.
QString OfficeAcceptArgument(const QString& UnoUrl);

// Whether an insertion starting with First (QChar(0) an annotated word)
// needs a space, given the one character before the cursor; Before is
// empty at the start of the text.
bool WriterNeedsSpace(QChar First, const QString& Before);

// One entry of a ruby list: the base text (the characters) and the ruby
// text (the reading).
struct TRubyText {
    QString Base;
    QString Ruby;
};

// The annotated words counted over a ruby list, from its first entry on.
struct TRubyCount {
    int Words = 0;
    int Chars = 0;
    // Plain text stands between annotated words.
    bool PlainBetween = false;
};
TRubyCount CountRubyWords(const QList<TRubyText>& Entries);
// Whether a merge pass must widen the selection by one more word: exactly
// one word found and nothing else wrong.
bool MergeNeedsMoreWords(const TRubyCount& Count);
// The refusal of a merge (lines joined by a carriage return), empty when
// the words can be merged. Not translated, as Writer users have always
// seen them.
QString MergeRefusal(const TRubyCount& Count);
// What joins the readings of merged words in Pinyin with tone marks before
// a syllable that begins with a, e or o: the apostrophe, Pinyin's own mark
// between syllables, which Writer keeps and reading parsers take as a
// syllable break. Before other syllables the readings are written together,
// as Pinyin writes a word (Writer drops the invisible U+001F that joins
// them in Word; the reading parsers cut them apart again), or with a blank
// where a reading writes its own syllables apart.
constexpr QChar PinyinWordJoin = QChar(0x2019);
// The merged characters and reading: the trimmed texts of every annotated
// entry, the readings joined as above under Pinyin with tone marks
// (scheme 1), else with "-", as they stand.
void JoinRubyWords(const QList<TRubyText>& Entries, TRomanizationScheme Scheme, QString& Chars, QString& Reading);

// Whether a split must refuse: fewer than two characters, a reading
// shorter than two characters, no selected text, or a selection that does
// not begin with the word's first character.
bool SplitRefused(const QString& Chars, const QString& Reading, const QString& Selected);

// The thickness of a window's frame: its border on the left and right, its
// caption (the border above included) and its border below, which a window
// manager may draw thicker than the sides. The shell measures it on the
// main window.
struct TWindowFrameMetrics {
    int Border = 0;
    int Caption = 0;
    int Bottom = 0;
};
void SetWindowFrameMetrics(const TWindowFrameMetrics& Metrics);
TWindowFrameMetrics GetWindowFrameMetrics();
// Measured on a window whose client area one picture covers exactly, the
// border below as thick as the sides.
TWindowFrameMetrics FrameMetricsFromWindow(int WindowWidth, int WindowHeight, int PictureWidth, int PictureHeight);

// The inner bounds Writer's container window takes for the given outer
// bounds.
struct TWindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
TWindowRect InnerWindowRect(int Left, int Top, int Width, int Height, const TWindowFrameMetrics& Frame);
