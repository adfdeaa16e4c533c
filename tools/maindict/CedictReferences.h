#pragma once
// CC-CEDICT's cross-references inside a definition, written as text a
// reader can use. CC-CEDICT writes them in its own syntax; the shipped
// dictionary shows them in one form, simplified first (it is used mostly
// with simplified headwords):
//
//   T|S[pin1 yin1]   "see 囉嗦|啰苏[luo1 su1]"   ->  "see 啰苏 (囉嗦, luōsū)"
//   S[pin1 yin1]     "see 基友[ji1 you3]"        ->  "see 基友 (jīyǒu)"
//   T|S              "variant of 一併|一并"      ->  "variant of 一并 (一併)"
//   [pin1 yin1]      "also pr. [biu4]"           ->  "also pr. biù"
//
// The traditional form is given only where it differs from the simplified
// one. A space may stand between a headword and its reading when the
// headword has a Chinese character ("is [ji2]" is a reading alone). The
// Pinyin is shown as the program shows a stored reading with tone marks
// (RenderMandarinRomanization): ü for u:, no mark for the neutral tone
// (5), the erhua r joined ("yi1 dian3 r5" reads "yīdiǎnr"), the syllables
// of a word joined, a capitalised syllable starting a word of its own
// ("Jin1 Fu4 shi4" reads "Jīn Fùshì"), a letter joined by a hyphen as the
// import stores it ("san1 C" reads "sān-C"); the parts between CC-CEDICT's
// commas and name dots are shown apart ("zhàng’èrhéshang,
// mōbuzháotóunǎo", "Wēilián·Shāshìbǐyà").
//
// A headword is a run of characters that are neither spaces nor
// punctuation, the ASCII ones letters or digits ('，', '·' and '、' count,
// as in CC-CEDICT's headwords; "..." may join two Chinese parts:
// "以...為例|以...为例"). A traditional form longer than its simplified
// one gives up its first characters, since the two forms have one
// character each: "he2曼荷蓮學院|曼荷莲学院" refers to 曼荷莲学院.
// Brackets that hold no numbered Pinyin (Taiwanese POJ "[chhit-thô]",
// "[ ]") are text, not references.
//
// The store keeps MaxBytes bytes of UTF-8 of a definition: a rewritten text
// that would be longer gives its references, from the last one back, in
// their short form (the simplified form alone) until it fits; where even
// that does not fit, the references keep their full form and the text ends
// before the reference the store's cut would fall in, so that no reference
// is cut in the middle.
#include <QString>

struct TReferenceCounts {
    int Full = 0;          // T|S[pin1 yin1]
    int Simplified = 0;    // S[pin1 yin1] (or T|S[...] with the forms alike)
    int Pair = 0;          // T|S
    int Reading = 0;       // [pin1 yin1] alone
    int Shortened = 0;     // given as the simplified form alone to fit
    int CutBefore = 0;     // texts ended before a reference to fit
    int Total() const { return Full + Simplified + Pair + Reading; }
};

// The numbered Pinyin of a CC-CEDICT reading ("Shang4 hai3", "lu:e4") with
// tone marks.
QString ReadablePinyin(const QString& CedictPinyin);

// Text with its references in the readable form, kept within MaxBytes bytes
// of UTF-8 as described above (a text longer than MaxBytes for reasons of
// its own is left for the store to cut, between references). Counts add
// up what was rewritten.
QString RewriteCedictReferences(const QString& Text, int MaxBytes, TReferenceCounts& Counts);

// The raw references left in Text, found more loosely than they are
// rewritten: every '|' between two non-ASCII characters and every pair of
// square brackets holding a letter followed by a tone digit.
int CountRawReferences(const QString& Text);
