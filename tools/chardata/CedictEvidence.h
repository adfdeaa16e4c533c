#pragma once
// What CC-CEDICT tells the builder once its headwords are aligned
// character by character with their Pinyin (and, through the Cantonese
// source, with their Jyutping): which traditional forms its
// single-character lines give a simplified character's reading, how often
// headwords pair a simplified character and syllable with each
// traditional form, and how often they read a traditional character and
// Mandarin syllable with each Cantonese syllable.
#include <QHash>
#include <QList>
#include <QString>

#include "tools/chardata/CharDataInputs.h"

// One single-character line that names table characters and a syllable.
struct TSingleCharLine {
    char32_t Simplified = 0;
    char32_t Traditional = 0;
    int Syllable = 0;
    QString Text;   // for the report
};

class TCedictEvidence {
public:
    explicit TCedictEvidence(const TCharDataInputs& inputs);

    // The traditional forms single-character lines give (simplified,
    // syllable), in line order.
    QList<char32_t> SingleCharForms(char32_t simplified, int syllable) const;
    const QList<TSingleCharLine>& SingleCharLines() const { return m_singleLines; }
    // Single-character lines whose characters or reading the tables
    // cannot hold (characters outside the range, an unknown syllable).
    const QStringList& UnusableSingleCharLines() const { return m_unusableLines; }

    // Aligned positions that pair (simplified, syllable) with traditional.
    int FormCount(char32_t simplified, int syllable, char32_t traditional) const;
    // Aligned positions that read (traditional, Mandarin syllable) as the
    // Cantonese syllable.
    int CantoneseCount(char32_t traditional, int mandarin, int cantonese) const;

private:
    void AddEntry(const TCedictEntry& entry, const TCantoneseWords& cantonese);

    QList<TSingleCharLine> m_singleLines;
    QStringList m_unusableLines;
    QHash<quint64, QList<char32_t>> m_singleCharForms;
    QHash<quint64, int> m_formCounts;
    QHash<quint64, QHash<int, int>> m_cantoneseCounts;
};
