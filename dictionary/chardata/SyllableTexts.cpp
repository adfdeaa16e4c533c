/*
 * Translates between syllable ids and their spellings by way of two tables, one for Mandarin and
 * one for Cantonese, with a column for each toned scheme. A scheme without tones can be written,
 * by cutting the tone off its toned twin's text, but has no column to look a spelling up in. The
 * Mandarin erhua is handled in code before the tables are asked. Stored spellings are always the
 * numbered ones of the language, so the stored functions map the scheme to that column first. Id 0
 * means an unknown syllable throughout.
 */
#include "dictionary/chardata/SyllableTexts.h"

#include "dictionary/chardata/CharDataModule.h"

namespace {

// A text column of one of the two syllable tables.
struct TColumnRef {
    // Not owned: points into the character data. Null means that the scheme has no column, which
    // callers test before use.
    const TSyllableInventory* Inventory = nullptr;
    int Column = -1;
};

// The column a scheme's syllables are looked up in (schemes with tones).
TColumnRef LookupColumn(TRomanizationScheme scheme)
{
    const TdmCharData* data = GetCharData();
    switch (scheme) {
    case rsPinyinMarks: return {&data->MandSyllables(), mscPinAcc};
    case rsPinyinDigits: return {&data->MandSyllables(), mscPinNum};
    case rsYaleMarks: return {&data->CantSyllables(), cscYaleAcc};
    case rsYaleDigits: return {&data->CantSyllables(), cscYaleNum};
    case rsSidneyLau: return {&data->CantSyllables(), cscLau};
    case rsJyutping: return {&data->CantSyllables(), cscJyut};
    default: return {};
    }
}

// The column a scheme's texts are read from: a scheme without tones reads
// the column of its toned twin.
TColumnRef DisplayColumn(TRomanizationScheme scheme)
{
    switch (scheme) {
    case rsPinyinNoTones: return LookupColumn(rsPinyinDigits);
    case rsYaleNoTones: return LookupColumn(rsYaleDigits);
    case rsSidneyLauNoTones: return LookupColumn(rsSidneyLau);
    case rsJyutpingNoTones: return LookupColumn(rsJyutping);
    default: return LookupColumn(scheme);
    }
}

// Relies on the tone being the last character of the twin's text: "hua1" gives "hua", and the
// erhua's "r5" gives "r". A text of one character is kept, so the result does not become empty
// here.
void DropToneOfToneless(TRomanizationScheme scheme, QString& text)
{
    if (!IsTonedScheme(scheme) && text.size() > 1)
        text.chop(1);
}

}  // namespace

// IdFromText refuses longer texts before searching the table, and IdFromStored relies on the 7 of
// numbered Pinyin to stay within its buffer. Raising that value means enlarging the buffer as
// well.
int MaxSyllableLength(TRomanizationScheme Scheme)
{
    switch (Scheme) {
    case rsPinyinMarks: return 6;
    case rsPinyinDigits:
    case rsYaleMarks:
    case rsYaleDigits:
    case rsSidneyLau:
    case rsJyutping: return 7;
    default: return 0;
    }
}

void SyllableText(quint16 SyllableId, TRomanizationScheme Scheme, QString& Text)
{
    Text.clear();
    if (SyllableId == 0)
        return;
    if (IsMandarinScheme(Scheme) && SyllableId == ErhuaSyllableId)
        Text = Scheme == rsPinyinMarks ? QStringLiteral("r") : QStringLiteral("r5");
    else if (const TColumnRef column = DisplayColumn(Scheme); column.Inventory)
        Text = column.Inventory->Text(SyllableId, column.Column);
    DropToneOfToneless(Scheme, Text);
}

// Only the language of Scheme matters: a Pinyin scheme with tone marks or without tones still
// gives the numbered form, with "lü4" written as "lv4". The "." for a missing text keeps a token
// in the slot's place, and ParseRomanization reads it back as a literal.
void StoredSyllableText(quint16 SyllableId, TRomanizationScheme Scheme, bool Capital, QString& Text)
{
    Text.clear();
    if (IsMandarinScheme(Scheme)) {
        SyllableText(SyllableId, rsPinyinDigits, Text);
        Text.replace(QChar(0xFC), QChar(u'v'));
    } else if (IsCantoneseScheme(Scheme))
        SyllableText(SyllableId, rsYaleDigits, Text);
    if (Text.isEmpty())
        Text = QStringLiteral(".");
    else if (Capital)
        Text[0] = Text[0].toUpper();
}

namespace {

quint16 IdFromText(QStringView text, TRomanizationScheme scheme)
{
    if (text.isEmpty())
        return 0;
    // Tested before the column, so the erhua is recognised even in Pinyin without tones, where
    // other syllables give 0.
    if (IsMandarinScheme(scheme) && (text == u"r" || text == u"r5"))
        return ErhuaSyllableId;
    const TColumnRef column = LookupColumn(scheme);
    if (!column.Inventory || text.size() > MaxSyllableLength(scheme))
        return 0;
    return column.Inventory->Id(text, column.Column);
}

// The id of a stored syllable: Mandarin with v for ü, Cantonese in numbered
// Yale. Built on the stack, so a lookup allocates nothing.
quint16 IdFromStored(QStringView text, TRomanizationScheme scheme)
{
    if (IsCantoneseScheme(scheme))
        return IdFromText(text, rsYaleDigits);
    // The length test must come before the copy: at most 7 characters go into the 8 places of
    // spelled.
    if (!IsMandarinScheme(scheme) || text.size() > MaxSyllableLength(rsPinyinDigits))
        return 0;
    char16_t spelled[8];
    // Undoes the v that StoredSyllableText writes, since the table column spells the vowel as ü.
    for (qsizetype i = 0; i < text.size(); ++i)
        spelled[i] = text[i] == u'v' ? char16_t(0xFC) : text[i].unicode();
    return IdFromText(QStringView(spelled, text.size()), rsPinyinDigits);
}

}  // namespace

quint16 SyllableIdFromText(const QString& Text, TRomanizationScheme Scheme)
{
    return IdFromText(Text, Scheme);
}

quint16 SyllableIdFromStored(const QString& Text, TRomanizationScheme Scheme)
{
    return IdFromStored(Text, Scheme);
}

void MapRomanizationSyllables(const QString& Text, TRomanizationScheme FromScheme, TRomanizationScheme ToScheme,
                              QString& Result)
{
    Result.clear();
    if (!IsSameLanguageScheme(FromScheme, ToScheme))
        return;
    const TColumnRef from = LookupColumn(FromScheme);
    // Only spaces divide tokens, and runs of them shrink to one in the result; a hyphenated pair
    // is looked up as a single token.
    QStringList tokens = Text.split(u' ', Qt::SkipEmptyParts);
    for (QString& token : tokens) {
        const quint16 id = from.Inventory ? from.Inventory->Id(token, from.Column) : 0;
        QString mapped;
        SyllableText(id, ToScheme, mapped);
        // An unknown token has id 0, which gives an empty text, so the token stays.
        if (!mapped.isEmpty())
            token = mapped;
    }
    Result = tokens.join(u' ');
}

bool IsValidStoredReading(const QString& Text, TRomanizationScheme Scheme)
{
    // Lower-cased, with every character but a space, a tone digit or a..z
    // as a space; every token of two or more characters must be known.
    const char16_t highestTone = IsMandarinScheme(Scheme) ? u'5' : u'6';
    constexpr int TokenRoom = 8;   // longer tokens are no syllable
    char16_t token[TokenRoom];
    qsizetype length = 0;
    auto known = [&]() {
        // Lengths 0 and 1 pass, so neighbouring separators and single letters do not make a
        // reading invalid.
        const bool ok = length < 2 || (length <= TokenRoom && IdFromStored(QStringView(token, length), Scheme) != 0);
        length = 0;
        return ok;
    };
    for (const QChar ch : Text) {
        const char16_t u = ch.toLower().unicode();
        if ((u >= u'1' && u <= highestTone) || (u >= u'a' && u <= u'z')) {
            if (length < TokenRoom)
                token[length] = u;
            // Counts past the buffer on purpose: a token of 9 or more characters is then refused
            // for its length instead of being judged by its first 8.
            ++length;
        } else if (!known())
            return false;
    }
    // The last token has no separator after it, so it is checked here.
    return known();
}
