#pragma once
// The two text formats the dictionary exchanges entries in: CEDICT lines
// and the program's own tab-separated format with a header row
// (DictTextFormats.md describes both). The column map says what each
// column of an own-format file holds; the export uses the same record as
// its field list.
#include <array>

#include <QtGlobal>

#include "foundation/romanization/RomanizationSchemes.h"

// What a column (or an export field) holds. Codes 1..10 are columns of
// their own; 11..17 are the attributes and notes written inside a
// definitions field.
using TDictTextField = quint8;
enum : quint8 {
    dtfNone = 0,
    dtfTraditional = 1,
    dtfSimplified = 2,
    dtfMandarin = 3,
    dtfCantonese = 4,
    dtfLevel = 5,
    dtfRank = 6,
    dtfFrequency = 7,
    dtfSegFrequency = 8,
    dtfSegSuffix = 9,
    dtfDefinitions = 10,
    dtfDefRank = 11,
    dtfDefFrequency = 12,
    dtfDefLevel = 13,
    dtfDefFlags = 14,
    dtfDefPartOfSpeech = 15,
    dtfDefCategory = 16,
    dtfDefNotes = 17,
};

// At most this many columns are recognised; later ones are ignored.
constexpr int MaxDictTextColumns = 15;
// Every field code once: the export's field list holds the columns and the
// attributes written inside the definitions, and must hold all of them, or
// the fields past the end of a short list would silently not be written.
constexpr int DictTextFieldCount = dtfDefNotes;

struct TDictTextColumns {
    // The field of columns 1..15 in header order (0: an ignored column); an
    // export's field list, which may be longer, in the order it is written.
    std::array<TDictTextField, DictTextFieldCount> Codes{};
    TRomanizationScheme MandarinScheme = 0;    // 0, 1 or 2
    TRomanizationScheme CantoneseScheme = 0;   // 0, 21, 22, 24 or 26
    // '+' marks of the four text columns: their values update a matched
    // entry instead of identifying it.
    quint8 PlusSimplified = 0;
    quint8 PlusTraditional = 0;
    quint8 PlusMandarin = 0;
    quint8 PlusCantonese = 0;

    bool Has(TDictTextField Field) const
    {
        for (TDictTextField code : Codes) {
            if (code == Field)
                return true;
        }
        return false;
    }
};

// Import file formats.
enum : quint8 { ifOwnFormat = 1, ifCedict = 2 };

// The store's limits for a definition's texts, in bytes of UTF-8.
constexpr int MaxImportDefinitionBytes = 200;
constexpr int MaxImportNotesBytes = 1000;
