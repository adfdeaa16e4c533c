#pragma once
// Syllable ids of the character data: each toneless syllable of the
// program's syllable lists (in list order) times its tones, so the tones of
// one syllable have consecutive ids. Mandarin: 424 syllables x tones 1-5
// (ids 1..2120, neutral tone last); Cantonese: 695 Yale syllables x tones
// 1-6 (ids 1..4170). Id 0 means "no such syllable".
#include <QString>
#include <QStringList>

constexpr int MandarinToneCount = 5;
constexpr int CantoneseToneCount = 6;

// The toneless syllables in id order (Pinyin with ü written v; Yale).
const QStringList& MandarinSyllableOrder();
const QStringList& CantoneseSyllableOrder();
int MandarinSyllableCount();   // ids 1..count
int CantoneseSyllableCount();

// The id of a toneless syllable and tone; 0 when either is unknown.
int MandarinSyllableId(const QString& toneless, int tone);
int CantoneseSyllableId(const QString& toneless, int tone);

// Pinyin with a final tone digit and ü as U+00FC ("lü4"); Yale with a
// final tone digit ("jung1"). Empty for an unknown id.
QString MandarinNumberedText(int id);
QString CantoneseNumberedText(int id);

// A reading as the sources write it, to an id (0 when it names no
// syllable of the list):
// Pinyin with tone marks, as Unihan writes it ("zhōng", "lǜ", "ḿ").
int MandarinIdFromMarked(const QString& marked);
// Pinyin with a tone digit, as CC-CEDICT writes it ("Zhong1", "lu:4").
int MandarinIdFromNumbered(const QString& numbered);
// One Jyutping syllable with a tone digit ("zung1"), through the program's
// Jyutping to Yale respelling.
int CantoneseIdFromJyutping(const QString& jyutping);
