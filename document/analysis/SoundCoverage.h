#pragma once
// How completely a body of Pinyin syllables covers the sounds of Mandarin.
// The editor fills the syllable counts; CountSoundParts derives the counts
// of the initials, the finals and the sound components (the 21 initials and
// the 12 parts the finals are built of), and the reports list what is
// missing.
#include <QString>
#include <array>

constexpr int SoundComponentCount = 33;
constexpr int SoundInitialCount = 21;
constexpr int SoundFinalCount = 37;
constexpr int SoundSyllableCount = 406;

// Where each group starts in TSoundCounts.
constexpr int scComponents = 0;
constexpr int scInitials = scComponents + SoundComponentCount;
constexpr int scFinals = scInitials + SoundInitialCount;
constexpr int scSyllables = scFinals + SoundFinalCount;
constexpr int SoundCountTotal = scSyllables + SoundSyllableCount;
static_assert(SoundCountTotal == 497);

using TSoundCounts = std::array<qint32, SoundCountTotal>;

// The counts the functions below work on, one set for the process.
extern TSoundCounts SoundCounts;

void ClearSoundCounts();
// Recomputes the components, initials and finals from the syllables.
void CountSoundParts();
// How many of the 33 components have a count above 0.
int CountPresentComponents();
// "N/size <group> missing: " and the names counted 0 or below, joined by "; ".
void ListMissingComponents(QString& Text);
void ListMissingInitials(QString& Text);
void ListMissingFinals(QString& Text);
void ListMissingSyllables(QString& Text);

// The number 1..406 of a toneless syllable ("v" for ü), 0 for none; its
// count is SoundCounts[scSyllables + number - 1].
int FindSoundSyllable(const QString& Syllable);
