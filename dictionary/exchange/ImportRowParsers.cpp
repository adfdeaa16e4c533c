/*
 * Turns one line of an import file into a word record and a list of definitions. ParseCedictRow
 * finds its parts by position, around the first space, the brackets and the slashes.
 * ParseTabbedRow splits at tabs and lets ReadField store each field by its column code, then takes
 * the definitions apart, each into text, attribute block and notes. Both clear their outputs
 * first, and after a false return these may be partly filled and are not to be used.
 */
#include "dictionary/exchange/ImportRowParsers.h"

#include <QStringList>
#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "foundation/romanization/PinyinTextFiles.h"
#include "foundation/romanization/RomanizationChars.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberHelpers.h"

namespace {

// In UTF-16 units, counted after the '?' mark is cut off. ParseCedictRow applies it;
// ParseTabbedRow sets no length limit.
constexpr int MaxHeadwordLength = 10;
constexpr int MaxImportRank = 200000000;
constexpr int MaxAttributeNumber = 900000000;
constexpr int MaxDefinitionLevel = 10;

// Clears whatever an earlier row left, so a caller can use one record for many rows.
void StartWord(TChinWordData& word)
{
    word = TChinWordData();
    word.Frequency = -1;
    word.Rank = -1;
}

TDefsData NewDefinition(int language)
{
    TDefsData def;
    def.Language = quint8(language);
    return def;
}

// Blanks after a row's last character are no part of its last field: a
// CEDICT line "/text/ " would otherwise end in an empty definition.
QString WithoutClosingBlanks(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && IsSpaceLike(line[end - 1]))
        --end;
    return line.left(end);
}

bool HasSurrogate(const QString& text)
{
    for (QChar ch : text) {
        if (ch.isSurrogate())
            return true;
    }
    return false;
}

// Cuts a trailing '?' off Value and notes it in the word's flags. A lone
// '?' is a value, not a mark: the reading of a character without a known
// one ("?" of 罓), which an empty value would read back as derived and
// marked.
void TakeCheckMark(QString& value, TChinWordData& word, quint8 flag)
{
    if (value.size() > 1 && value.endsWith(u'?')) {
        value.chop(1);
        word.WordFlags |= flag;
    }
}

// An empty value gets no '+': a bare '+' would pass for a headword in the test for missing
// headwords in ParseTabbedRow.
QString Marked(const QString& value, quint8 plus)
{
    return plus && !value.isEmpty() ? u'+' + value : value;
}

int Clamped(const QString& text, int low, int high)
{
    return qBound(low, StrToIntFullWidth(text, 0), high);
}

// A reading column's value in stored form (empty when it is no reading of
// the column's scheme).
QString StoredReading(QString value, TRomanizationScheme scheme, TRomanizationScheme storedScheme)
{
    // Two steps: from the column's scheme to the rsNone form, then from that to the scheme the
    // store uses, which ReadField gives as rsPinyinDigits or rsYaleDigits.
    if (!ConvertRomanization(value, scheme, rsNone))
        return QString();
    QString stored;
    RomToAnsiText(value, storedScheme, stored);
    return stored;
}

// One column number feeds two fields: 1 and 5 set SegType, 2 to 4 set SegFrequency. With other
// numbers SegFrequency is 0 and SegType stays as it was.
void ReadSegFrequency(const QString& field, TChinWordData& word)
{
    word.SegFrequency = 0;
    switch (StrToIntFullWidth(field, 0)) {
    case 1: word.SegType = segNever; break;
    case 2: word.SegFrequency = sfRare; break;
    case 3: word.SegFrequency = sfOften; break;
    case 4: word.SegFrequency = sfVeryOften; break;
    case 5: word.SegType = segAlways; break;
    default: break;
    }
}

void ReadSegSuffix(const QString& field, TChinWordData& word)
{
    // Fields are read in column order, so SegType may already hold what ReadSegFrequency set. A
    // '1' replaces it; other values leave segAlways and segNever alone.
    if (field == u'1')
        word.SegType = segCanSuffix;
    else if (word.SegType != segAlways && word.SegType != segNever)
        word.SegType = 0;
}

void ReadField(TDictTextField code, QString field, const TDictTextColumns& columns, TChinWordData& word,
               QString& definitions)
{
    switch (code) {
    case dtfTraditional:
        TakeCheckMark(field, word, wfTradNeedsCheck);
        word.Traditional = Marked(field, columns.PlusTraditional);
        break;
    case dtfSimplified:
        TakeCheckMark(field, word, wfSimpNeedsCheck);
        word.Simplified = Marked(field, columns.PlusSimplified);
        break;
    case dtfMandarin:
        // The '?' comes off before the conversion, which would otherwise get it as part of the
        // reading, and the '+' goes on after it.
        TakeCheckMark(field, word, wfMandNeedsCheck);
        word.Pinyin = Marked(StoredReading(field, columns.MandarinScheme, rsPinyinDigits), columns.PlusMandarin);
        break;
    case dtfCantonese:
        TakeCheckMark(field, word, wfCantNeedsCheck);
        word.Cantonese = Marked(StoredReading(field, columns.CantoneseScheme, rsYaleDigits), columns.PlusCantonese);
        break;
    case dtfLevel: word.Level = quint8(StrToByteDef(field)); break;
    case dtfRank: word.Rank = Clamped(field, 0, MaxImportRank); break;
    case dtfFrequency: word.Frequency = StrToIntFullWidth(field, 0); break;
    case dtfSegFrequency: ReadSegFrequency(field, word); break;
    case dtfSegSuffix: ReadSegSuffix(field, word); break;
    // Only set aside here; ParseTabbedRow splits it once the headwords have passed.
    case dtfDefinitions: definitions = field; break;
    default: break;
    }
}

void ReadAttributes(const QString& block, TDefsData& def)
{
    TDictionary* dict = GetDictionary();
    QString value;
    // Each key begins with a blank and each value ends at one, so the block needs a blank before
    // its '>'. "< R=12 X=1 >" gives Rank 12 and dfUserFlag1; an attribute that is missing leaves
    // its field as it was.
    AttributeValue(QStringLiteral(" R="), block, value);
    if (!value.isEmpty())
        def.Rank = Clamped(value, 0, MaxAttributeNumber);
    AttributeValue(QStringLiteral(" Q="), block, value);
    if (!value.isEmpty())
        def.Frequency = Clamped(value, 0, MaxAttributeNumber);
    AttributeValue(QStringLiteral(" L="), block, value);
    if (!value.isEmpty())
        def.Level = quint8(Clamped(value, 0, MaxDefinitionLevel));
    AttributeValue(QStringLiteral(" X="), block, value);
    // The digits are looked for one by one, so "X=12" sets both flags.
    if (value.contains(u'1'))
        def.DefFlags |= dfUserFlag1;
    if (value.contains(u'2'))
        def.DefFlags |= dfUserFlag2;
    AttributeValue(QStringLiteral(" P="), block, value);
    if (!value.isEmpty())
        def.PartOfSpeech = quint8(dict->LabelIdByText(value, dict->PartsOfSpeech, true));
    AttributeValue(QStringLiteral(" C="), block, value);
    if (!value.isEmpty())
        def.Category = quint8(dict->LabelIdByText(value, dict->Categories, true));
}

// One definition of the own format: 'text< R=12 X=1 >{notes}'.
TDefsData ParseTabbedDefinition(QString text, int language)
{
    TDefsData def = NewDefinition(language);
    // Notes stand after the attribute block, so they must go first for the text to end in '>'. "to
    // go< R=12 >{note}" leaves "to go< R=12 >", and then "to go".
    SplitNotes(text, def.Notes);
    const qsizetype open = text.lastIndexOf(u'<');
    if (text.endsWith(u'>') && open >= 0) {
        ReadAttributes(text.mid(open), def);
        text.truncate(open);
    }
    def.Text = text;
    return def;
}

} // namespace

bool GivesNoDefinition(const TDefsDataArray& Defs)
{
    // all_of is true for an empty list, hence the test before it.
    return !Defs.isEmpty() && std::all_of(Defs.cbegin(), Defs.cend(), [](const TDefsData& def) {
        return def.Text.trimmed().isEmpty();
    });
}

// Works in place. For "/first/second/" it returns 2, the number of definitions, as the closing '/'
// is replaced but not counted; "//" returns 1, one empty definition.
int SplitDefinitions(QChar* Text, int Length)
{
    int count = 0;
    for (int i = 0; i < Length; ++i) {
        if (Text[i] == u'/') {
            Text[i] = QChar(0);
            if (i < Length - 1)
                ++count;
        }
    }
    return count;
}

void SplitNotes(QString& Text, QString& Notes)
{
    Notes.clear();
    if (!Text.endsWith(u'}'))
        return;
    // Walk back from the final '}' to the '{' that closes its level; when
    // the start comes first, the leftmost '{' that closed a nested level.
    int level = 1;
    qsizetype match = -1;
    qsizetype nestedClose = -1;
    // In "a {b {c} d}" the inner pair raises the level to 2 and brings it back to 1, so the notes
    // are "b {c} d". In "a {b}}" no '{' reaches level 0, and the nested one is taken: the notes
    // are "b}".
    for (qsizetype i = Text.size() - 2; i >= 0 && match < 0; --i) {
        if (Text[i] == u'}') {
            ++level;
        } else if (Text[i] == u'{') {
            if (--level == 0)
                match = i;
            else
                nestedClose = i;
        }
    }
    if (match < 0)
        match = nestedClose;
    if (match < 0)
        return;
    Notes = Text.mid(match + 1, Text.size() - match - 2).trimmed();
    Text.truncate(match);
    if (Text.size() > 1) {
        qsizetype end = Text.size();
        while (end > 0 && Text[end - 1].isSpace())
            --end;
        Text.truncate(end);
    }
}

void AttributeValue(const QString& Key, const QString& Block, QString& Value)
{
    Value.clear();
    const qsizetype key = Block.indexOf(Key);
    if (key < 0)
        return;
    const qsizetype start = key + Key.size();
    const qsizetype space = Block.indexOf(u' ', start);
    if (space >= 0)
        Value = Block.mid(start, space - start);
}

bool ParseCedictRow(const QString& Line, TChinWordData& Word, TDefsDataArray& Defs,
                    const TDictTextColumns& /*Columns*/, int Language)
{
    StartWord(Word);
    Defs.clear();
    const QString line = WithoutClosingBlanks(Line);
    if (line.size() < 5 || line.startsWith(u'#'))
        return false;
    // Two headwords of one character, each with its space, fill places 0 to 3, so the bracket
    // cannot stand earlier.
    const qsizetype open = line.indexOf(u'[', 4);
    if (open < 0)
        return false;
    // The two forms stand on either side of the space before " [".
    const QString headwords = line.left(open - 1);
    const qsizetype space = headwords.indexOf(u' ');
    if (space < 0)
        return false;
    Word.Traditional = headwords.left(space);
    Word.Simplified = headwords.mid(space + 1);
    TakeCheckMark(Word.Traditional, Word, wfTradNeedsCheck);
    TakeCheckMark(Word.Simplified, Word, wfSimpNeedsCheck);
    for (const QString* form : {&Word.Traditional, &Word.Simplified}) {
        if (form->isEmpty() || form->size() > MaxHeadwordLength || HasSurrogate(*form))
            return false;
    }
    // Starting two places on means that a reading has at least one character.
    const qsizetype close = line.indexOf(u']', open + 2);
    if (close < 0)
        return false;
    PinyinForImport(line.mid(open + 1, close - open - 1), Word.Pinyin);

    QString definitions = line.mid(close + 2);
    const int count = SplitDefinitions(definitions.data(), int(definitions.size()));
    // Steps past the opening '/'. Without any slash the count is 0, the loop does not run and the
    // row is refused at the end.
    qsizetype pos = definitions.indexOf(QChar(0)) + 1;
    for (int i = 0; i < count; ++i) {
        qsizetype end = definitions.indexOf(QChar(0), pos);
        // The last definition may lack its closing '/'; it then runs to the end of the line.
        if (end < 0)
            end = definitions.size();
        // Braces are text in CEDICT ("use {a restaurant} as the venue"):
        // only the own format writes notes in them.
        TDefsData def = NewDefinition(Language);
        def.Text = definitions.mid(pos, end - pos);
        Defs.append(def);
        pos = end + 1;
    }
    return !Defs.isEmpty() && !Word.Pinyin.isEmpty();
}

bool ParseTabbedRow(const QString& Line, TChinWordData& Word, TDefsDataArray& Defs,
                    const TDictTextColumns& Columns, int Language)
{
    StartWord(Word);
    Defs.clear();
    const QStringList fields = WithoutClosingBlanks(Line).split(u'\t');
    QString definitions;
    // Fields and column codes are paired by position. Surplus fields are ignored, and a short row
    // leaves the remaining values as StartWord set them.
    for (int i = 0; i < MaxDictTextColumns && i < fields.size(); ++i)
        ReadField(Columns.Codes[i], fields[i], Columns, Word, definitions);
    if (Word.Traditional.isEmpty() && Word.Simplified.isEmpty())
        return false;
    if (HasSurrogate(Word.Traditional) || HasSurrogate(Word.Simplified))
        return false;
    if (definitions.trimmed().isEmpty())
        return true;
    // Empty parts are kept: "/" gives two blank definitions, which GivesNoDefinition recognises,
    // and "text/{notes}" gives a blank one with notes, which CleanImportDefinitions joins to the
    // one before.
    for (const QString& text : definitions.split(u'/'))
        Defs.append(ParseTabbedDefinition(text, Language));
    return true;
}
