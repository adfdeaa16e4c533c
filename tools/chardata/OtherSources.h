#pragma once
// The sources beside Unihan, each read from its text: the radical list,
// CC-CEDICT, the two Cantonese files the node script writes, and jieba's
// word counts. Lines that do not fit a source's form are skipped.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One line of CJKRadicals.txt: "120'; 2F77; 7E9F".
struct TRadicalSource {
    int Number = 0;             // the radical number without apostrophes
    bool Simplified = false;    // the number carries an apostrophe
    char32_t Ideograph = 0;     // the unified ideograph of the radical
};
QList<TRadicalSource> ReadRadicalsText(const QString& text);

// One CC-CEDICT line: "中國 中国 [Zhong1 guo2] /China/".
struct TCedictEntry {
    QString Traditional;
    QString Simplified;
    QStringList Pinyin;         // the syllables as written ("Zhong1", "lu:4")
};
QList<TCedictEntry> ReadCedictText(const QString& text);

// "headword<TAB>jyutping jyutping ..." (one syllable per character), by
// headword.
using TCantoneseWords = QHash<QString, QStringList>;
TCantoneseWords ReadCantoneseWordsText(const QString& text);

// "character<TAB>jyutping jyutping ..." (candidates, most likely first),
// by character.
using TCantoneseCandidates = QHash<char32_t, QStringList>;
TCantoneseCandidates ReadCantoneseCharsText(const QString& text);

// jieba's "word count tag" lines summed per character: how often the
// character occurs in counted words.
using TCharCounts = QHash<char32_t, qint64>;
TCharCounts ReadJiebaText(const QString& text);
