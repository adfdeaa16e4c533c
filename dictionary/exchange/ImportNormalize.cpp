/*
 * Brings imported words and definitions into the forms the dictionary keeps. NormalizeImportWord
 * rewrites a word record in place and in a fixed order: readings first, then variant characters
 * and headword punctuation, and the yi and bu tones last, against the finished headword.
 * Definitions are handled apart from the word: CleanImportDefinitions drops or rewrites entries of
 * the list, and LimitImportDefinitions cuts texts and notes to the byte limits. Apart from
 * constant tables, nothing is kept between calls.
 */
#include "dictionary/exchange/ImportNormalize.h"

#include <QStringList>

#include "dictionary/chardata/RomanizationPunctuation.h"
#include "dictionary/exchange/DictTextFormat.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/store/RecordLayout.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"

namespace {

constexpr int YiBuSyllables = 10;

// er5 after another syllable of a word written with 儿 is the erhua r5.
void ReadErhua(TChinWordData& word)
{
    const bool erhuaReading = word.Pinyin == QLatin1String("er5") || word.Pinyin.contains(QLatin1String(" er5"));
    const bool erhuaChar = word.Simplified.contains(QChar(0x513F)) || word.Traditional.contains(QChar(0x5152));
    // The blank in the pattern protects a lone "er5": "hua1 er5" becomes "hua1 r5", while the
    // reading of 儿 by itself stays as it is.
    if (erhuaReading && erhuaChar)
        word.Pinyin.replace(QLatin1String(" er5"), QLatin1String(" r5"));
}

void ReplaceVariants(TChinWordData& word)
{
    // Condition is the simplified character that must stand at the same place, or 0 for none. So
    // 看著 beside 看着 becomes 看着, but 著名 beside 著名 keeps its 著.
    struct TVariant {
        char16_t Old;
        char16_t New;
        char16_t Condition;
    };
    static constexpr TVariant variants[] = {
        {u'著', u'着', u'着'}, {u'綫', u'線', u'线'}, {u'眾', u'衆', u'众'}, {u'兇', u'凶', 0},
        {u'爲', u'為', 0},     {u'挂', u'掛', 0},     {u'虱', u'蝨', 0},     {u'垜', u'垛', 0},
    };
    for (const TVariant& v : variants)
        ReplaceVariantChar(QChar(v.Old), QChar(v.New), QChar(v.Condition), word);
}

void NormalizeHeadword(QString& text)
{
    text.replace(QChar(0x30FB), QChar(0x00B7));
    FullWidthToAscii(text);
    text = NormalizePunctuation(text);
}

const QStringList& CrossReferencePrefixes()
{
    // In capitals because IsCrossReference is given upper-case text, and within the 20 characters
    // CleanEnglishDefinition cuts out for it; the longest here has 17. A prefix of more than 20
    // would not match.
    static const QStringList prefixes = {
        QStringLiteral("CL:"),         QStringLiteral("ERHUA VARIANT OF "), QStringLiteral("ABBR. FOR "),
        QStringLiteral("ABBREVIATION FOR "), QStringLiteral("SEE ALSO "), QStringLiteral("SEE ALSO:"),
        QStringLiteral("ALSO WRITTEN "), QStringLiteral("(ALSO WRITTEN "), QStringLiteral("SAME AS "),
        QStringLiteral("VARIANT OF "), QStringLiteral("VARIANT FOR "),   QStringLiteral("VARIATION OF "),
        QStringLiteral("CLASSIFIER FOR "),
    };
    return prefixes;
}

bool IsCrossReference(const QString& upper)
{
    for (const QString& prefix : CrossReferencePrefixes()) {
        if (upper.startsWith(prefix))
            return true;
    }
    return false;
}

void CollapseDoubleSpaces(QString& text)
{
    // One pass only halves a run of blanks, so it repeats until no pair is left: four become two,
    // then one.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
}

// The definition, or false when an English import drops it.
bool CleanEnglishDefinition(QString& text)
{
    const QString upper = text.left(20).toUpper();
    if (IsCrossReference(upper))
        return false;
    // "Lit. x" reads "(Lit.) x", with the text's own four characters.
    if (upper.startsWith(QLatin1String("LIT. ")) || upper.startsWith(QLatin1String("FIG. ")))
        text = u'(' + text.left(4) + u')' + text.mid(4);
    return true;
}

// Expects text already trimmed. With a limit of 200 bytes, up to 66 units pass on the first test
// alone; a surrogate pair takes four bytes for two units, so it stays within the estimate.
bool FitsBytes(const QString& trimmed, int maxBytes)
{
    // Three bytes at most per UTF-16 unit: shorter texts need no count.
    return trimmed.size() * 3 <= maxBytes || trimmed.toUtf8().size() <= maxBytes;
}

// A text cut after a blank is trimmed again: a stored text never ends in
// one, and the export of a cut text reads back as it was.
void LimitText(QString& text, int maxBytes)
{
    text = text.trimmed();
    if (!FitsBytes(text, maxBytes))
        text = QString::fromUtf8(RecordLayout::CutUtf8(text.toUtf8(), maxBytes)).trimmed();
}

} // namespace

bool UnifyImportRowChars(QString& Row)
{
    constexpr QChar inner(0x88E1), lining(0x88CF);   // 裡, 裏
    if (!Row.contains(inner))
        return false;
    Row.replace(inner, lining);
    return true;
}

QString NormalizePunctuation(const QString& Text)
{
    // The pairs run from top to bottom, and later ones tidy what earlier ones leave: five dots
    // become "…..", then "……" and at last "…"; "a - b" becomes "a -b" and then "a-b". Their order
    // matters.
    static const std::pair<QString, QString> replacements[] = {
        {QStringLiteral("..."), QStringLiteral("…")}, {QStringLiteral(".."), QStringLiteral("…")},
        {QStringLiteral("‐"), QStringLiteral("-")},   {QStringLiteral("- "), QStringLiteral("-")},
        {QStringLiteral(" -"), QStringLiteral("-")},  {QStringLiteral("--"), QStringLiteral("-")},
        {QStringLiteral("‥"), QStringLiteral("…")},   {QStringLiteral("…."), QStringLiteral("…")},
        {QStringLiteral("… ."), QStringLiteral("…")}, {QStringLiteral("… …"), QStringLiteral("…")},
        {QStringLiteral("……"), QStringLiteral("…")},
    };
    QString text = Text;
    for (const auto& [from, to] : replacements)
        text = ReplaceAllIfFound(text, from, to);
    return text;
}

void ReplaceVariantChar(QChar Old, QChar New, QChar SimplifiedCondition, TChinWordData& Word)
{
    for (qsizetype k = 0; k < Word.Traditional.size(); ++k) {
        if (Word.Traditional[k] != Old)
            continue;
        // Where the simplified form is missing or shorter, a conditional replacement does not
        // apply.
        const bool conditionHolds = SimplifiedCondition.isNull()
            || (k < Word.Simplified.size() && Word.Simplified[k] == SimplifiedCondition);
        if (conditionHolds)
            Word.Traditional[k] = New;
    }
}

// Pairs the k-th syllable with the k-th character, for the first ten at most. Only the tone digit
// is overwritten, so positions stay valid and capitals are kept: "yi2 ge4" for 一个 becomes "yi1
// ge4", and "bu2 shi4" for 不是 becomes "bu4 shi4".
QString ResetYiBuTones(const QString& Pinyin, const QString& Chinese)
{
    if (!Chinese.contains(QChar(0x4E00)) && !Chinese.contains(QChar(0x4E0D)))
        return Pinyin;
    QString result = Pinyin;
    qsizetype pos = 0;
    for (int k = 0; k < YiBuSyllables && k < Chinese.size(); ++k) {
        while (pos < result.size() && IsRomSeparator(result[pos]))
            ++pos;
        qsizetype end = pos;
        while (end < result.size() && !IsRomSeparator(result[end]))
            ++end;
        if (end == pos)
            break;
        const QString syllable = result.mid(pos, end - pos).toLower();
        if (syllable.size() == 3) {
            if (Chinese[k] == QChar(0x4E00) && (syllable == QLatin1String("yi2") || syllable == QLatin1String("yi4")))
                result[end - 1] = u'1';
            else if (Chinese[k] == QChar(0x4E0D) && syllable == QLatin1String("bu2"))
                result[end - 1] = u'4';
        }
        pos = end;
    }
    return result;
}

void TidyImportReadings(TChinWordData& Word)
{
    NormalizeRomanizationPunctuation(Word.Pinyin);
    NormalizeRomanizationPunctuation(Word.Cantonese);
    SyncRomCapitalization(Word.Pinyin, Word.Cantonese);
}

void NormalizeImportWord(TChinWordData& Word)
{
    ReadErhua(Word);
    TidyImportReadings(Word);
    Word.Simplified.replace(QChar(0x3126), QChar(0x513F));
    // ReplaceVariantChar compares the headwords place by place, and NormalizeHeadword below can
    // shorten them.
    ReplaceVariants(Word);
    NormalizeHeadword(Word.Simplified);
    NormalizeHeadword(Word.Traditional);
    // A word without a simplified form is read against its traditional one; 一 and 不 are the same
    // in both.
    Word.Pinyin = ResetYiBuTones(Word.Pinyin, Word.Simplified.isEmpty() ? Word.Traditional : Word.Simplified);
}

void CleanImportDefinitions(TDefsDataArray& Defs, quint8 LanguageKind)
{
    // Notes written as a last definition of their own ('text/{notes}').
    if (Defs.size() >= 2 && Defs.last().Notes.size() > 1 && Defs.last().Text.trimmed().isEmpty()) {
        if (Defs[Defs.size() - 2].Notes.isEmpty())
            Defs[Defs.size() - 2].Notes = Defs.last().Notes;
        Defs.removeLast();
    }
    TDefsDataArray kept;
    kept.reserve(Defs.size());
    for (qsizetype i = 0; i < Defs.size(); ++i) {
        TDefsData def = Defs[i];
        // The place in the incoming list counts: a blank second definition goes even when the
        // first was dropped as a cross reference.
        if (i > 0 && def.Text.trimmed().isEmpty())
            continue;
        CollapseDoubleSpaces(def.Text);
        if (LanguageKind == lkEnglish && !CleanEnglishDefinition(def.Text))
            continue;
        kept.append(def);
    }
    Defs = kept;
}

void LimitImportDefinitions(TDefsDataArray& Defs)
{
    for (TDefsData& def : Defs) {
        LimitText(def.Text, MaxImportDefinitionBytes);
        LimitText(def.Notes, MaxImportNotesBytes);
    }
}

// Trims and measures as LimitText does, so the two agree, and blanks around a text do not count
// against the limit.
bool DefinitionFitsStore(const TDefsData& Def)
{
    return FitsBytes(Def.Text.trimmed(), MaxImportDefinitionBytes)
           && FitsBytes(Def.Notes.trimmed(), MaxImportNotesBytes);
}
