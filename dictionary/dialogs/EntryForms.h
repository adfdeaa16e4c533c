#pragma once
// The working forms of the Dictionary Editor: the two character forms and
// the two readings of the edited word, kept in step from the character
// tables. In each view one character form is typed; the other form and
// the readings are derived position by position, the best candidate first,
// and the candidates stay for the Character and Pinyin Editors. No
// widgets: the editor shows what these records hold.
#include <QString>

#include "dictionary/chardata/CharCandidates.h"
#include "foundation/romanization/RomanizationSchemes.h"

// The three views of the editor.
enum : quint8 { evMandarinSimplified = 0, evMandarinTraditional = 1, evCantonese = 2 };

struct TEntryForms {
    quint8 View = evMandarinSimplified;
    int CharCount = 0;   // characters of the typed form, at most MaxWordChars
    TWordCharCandidates SimpCandidates{};
    TWordCharCandidates TradCandidates{};
    TWordReadingCandidates MandCandidates{};
    TWordReadingCandidates CantCandidates{};

    bool TypedIsTraditional() const { return View != evMandarinSimplified; }
    TWordCharCandidates& TypedCandidates() { return TypedIsTraditional() ? TradCandidates : SimpCandidates; }
    TWordCharCandidates& DerivedCandidates() { return TypedIsTraditional() ? SimpCandidates : TradCandidates; }

    void ClearAll();
    // Puts Text's first MaxWordChars characters into the working array of a
    // form; for the typed form CharCount follows.
    void ReadTyped(const QString& Text);
    static void ReadChars(const QString& Text, TWordCharCandidates& Candidates);
    // The first CharCount working characters of a form (a position without
    // one ends the text).
    QString Chars(const TWordCharCandidates& Candidates) const;
    // A reading in a display scheme, first CharCount syllables.
    QString Render(const TWordReadingCandidates& Reading, TRomanizationScheme Scheme) const;
    // The readings in their stored forms, boundaries marked.
    QString StoredPinyin() const;
    QString StoredCantonese() const;

    // The derivation steps over positions 1..CharCount.
    void MandarinStep();
    void TraditionalStep();
    void SimplifiedStep();
    void CantoneseStep();
    // The step of the derived character form of the view; the Cantonese
    // derived afresh from the Mandarin, with its capitals and separators.
    void DerivedFormStep();
    void CantoneseFromMandarin();

    // The change steps: the typed form changed, the derived character form
    // put into its box by the program (a character editor, the entry's own
    // form), a reading edited.
    void TypedChanged(const QString& Text);
    void DerivedFormSetByProgram();
    void MandarinEdited();
    void CantoneseEdited();
    // A character put at Position under a reading of its language (the
    // syllable it was picked under): that reading there, and what follows
    // from it.
    void ReadingChosen(int Position, quint16 SyllableId, bool Cantonese);
    // The entry's own texts over the derived ones, in the order of the
    // view; empty texts keep the derived values. The given reading of the
    // view's language guides what is derived from it, as if chosen in the
    // Pinyin Editor.
    void LoadEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                   const QString& Cantonese);
};
