#pragma once
// What the Document Conversion dialog shows, apart from its widgets: the
// boxes and lists of the "Existing Text" and "Convert To" panels, the
// action, and the rules that keep them consistent and decide whether
// Convert can be pressed. The form (targets/ConversionForm.h) copies its
// controls into a TConversionState, applies the rules and copies back.
#include <QString>
#include <QStringList>

#include "foundation/vocabulary/DocFormat.h"

// The actions of the "Action" group.
enum : int { caConvert = 0, caRefreshDefinitions = 1, caReformat = 2 };

// The romanization list's schemes (those with tones), in list order:
// Mandarin at 0 and 1, Cantonese from 2.
extern const TRomanizationScheme ConversionSchemes[6];
constexpr int FirstCantoneseSchemeIndex = 2;
// The list index of scheme; -1 for a scheme not in the list.
int ConversionSchemeIndex(TRomanizationScheme scheme);

struct TConversionSide {
    bool Segmented = false;
    bool SegmentedEnabled = true;
    bool Chars = false;
    int CharsIndex = 0;   // 0 simplified, 1 traditional
    bool Rom = false;
    int RomIndex = 0;
    bool Def = false;
    int DefIndex = 0;
};

struct TConversionState {
    TConversionSide Source;
    TConversionSide Target;
    int Action = caConvert;
    bool ConvertEnabled = false;
};

// The update rules: a side without characters or reading gets characters;
// "Segmented" is fixed (checked, disabled) for a side with a reading or
// definition or without characters; then whether Convert can be pressed.
void ApplyConversionRules(TConversionState& state);
// The descriptors the state stands for; languages are the dictionary's
// "name=number" pairs. False when either side has neither characters nor
// a reading.
bool ReadConversionSettings(const TConversionState& state, const QStringList& languages, bool firstDefinitionOnly,
                            TBWDocFormat& source, TBWDocFormat& target);
// The number of a "name=number" language pair (full-width digits count),
// within 1..255.
quint8 LanguageNumber(const QString& pair);
