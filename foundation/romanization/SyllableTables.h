#pragma once
// The toneless syllables of each romanization system, for telling schemes
// apart. Sidney Lau and Jyutping are the Yale syllables respelled by the
// spelling rules, built at first use.
#include <QSet>
#include <QString>

const QSet<QString>& PinyinSyllables();
const QSet<QString>& YaleSyllables();
const QSet<QString>& SidneyLauSyllables();
const QSet<QString>& JyutpingSyllables();
