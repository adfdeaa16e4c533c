#pragma once
// Drop-down boxes of romanization schemes, listed and read back by their
// display names.
#include <QList>

#include "foundation/romanization/RomanizationSchemes.h"

class QComboBox;

// The valid schemes that carry tones, in code order: 1, 2, 21, 22, 24, 26.
QList<TRomanizationScheme> TonedSchemes();
// Replaces the box's items by the names of Schemes.
void FillSchemeNames(QComboBox* Box, const QList<TRomanizationScheme>& Schemes);
// Selects the name of Scheme; no item when the box does not list it.
void SelectSchemeName(QComboBox* Box, TRomanizationScheme Scheme);
