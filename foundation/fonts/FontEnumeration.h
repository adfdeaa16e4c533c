#pragma once
// The installed font families by character set, and the face name an RTF
// font table gets.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Character set codes of the enumeration.
constexpr quint8 CharsetAnsi = 0;           // Latin script (romanization fonts)
constexpr quint8 CharsetAll = 1;            // every character set
constexpr quint8 CharsetSimplified = 134;   // simplified Chinese
constexpr quint8 CharsetTraditional = 136;  // traditional Chinese

// Clears the list and adds the face names of the installed font families
// that support the character set (in the order the system gives them; may
// hold duplicates). Unknown character sets give an empty list.
void EnumFontsByCharset(QStringList& list, quint8 charset);

// Where the enumeration takes its families from. Tests install their own
// source; an empty function restores the system's font database. Either
// way the face lists built so far are dropped.
using TFontFamilySource = std::function<QStringList(quint8 charset)>;
void SetFontFamilySource(TFontFamilySource source);

// The face names of the character set as a list to choose from: vertical
// faces (their names start with '@') left out, a foundry in brackets after
// the name dropped, sorted without regard to case, each name once. Built on first use for each character set and kept,
// since the font database is slow to ask.
const QStringList& FontFaceNames(quint8 charset);

// Whether the system draws FaceName in a face of that name: a family of
// the face lists (without regard to case), or a Windows face name that an
// installed family stands in for.
bool IsFontInstalled(const QString& FaceName);

// The face name as ASCII for a word processor's font table: the name itself
// when it is ASCII, else the English name of a known Chinese face (宋体 is
// SimSun), else the name as RTF Unicode escapes (\uN?), never as bytes of a
// local code page that a reader elsewhere would misread.
void AsciiFontName(const QString& faceName, QByteArray& asciiName);
