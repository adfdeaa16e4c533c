// Finding entries again by their texts: for an import row (readings may
// differ in form) and for a word just stored (texts exactly as given).
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/DictionaryLinks.h"
#include "foundation/text/CharClasses.h"

namespace {

QString WithoutPlus(const QString& text)
{
    return text.startsWith(u'+') ? QString() : text;
}

QByteArray LowerAsciiLetters(QByteArray text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

} // namespace

QList<int> TDictionary::EntriesWithHeadword(QStringView Text, bool Simplified)
{
    QList<int> found;
    if (Text.isEmpty())
        return found;
    // The entries of the headword in its sort order, found by binary search;
    // then, counting down from the last entry, those stored since the order
    // was built (they sit at the end of the store).
    const QString text = Text.toString();
    ForEachEntryOfHeadword(text, Simplified ? soSimplified : soTraditional, [&](int, int entry) {
        found.append(entry);
        return true;
    });
    for (int e = Entries.Count; e >= 1 && GetHeadwordView(e, Simplified) == Text; --e) {
        if (!found.contains(e))
            found.append(e);
    }
    return found;
}

int TDictionary::FindEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                           const QString& Cantonese)
{
    const QString simplified = WithoutPlus(Simplified);
    const QString traditional = WithoutPlus(Traditional);
    const QByteArray pinyin = WithoutPlus(Pinyin).toUtf8();
    const QByteArray cantonese = WithoutPlus(Cantonese).toUtf8();
    if ((simplified.isEmpty() && traditional.isEmpty()) || (pinyin.isEmpty() && cantonese.isEmpty()))
        return -1;
    const bool bySimplified = traditional.isEmpty();
    const bool bothHeadwords = !simplified.isEmpty() && !traditional.isEmpty();
    const bool givenCapitals = HasAsciiUpperCase(QString::fromUtf8(pinyin + cantonese));

    int remembered = -1;
    for (int entry : EntriesWithHeadword(bySimplified ? simplified : traditional, bySimplified)) {
        if (bothHeadwords && GetSimplifiedView(entry) != simplified)
            continue;
        const QByteArrayView storedPinyin = GetPinyinView(entry);
        const QByteArrayView storedCantonese = GetCantoneseView(entry);
        if ((pinyin.isEmpty() || storedPinyin == pinyin) && (cantonese.isEmpty() || storedCantonese == cantonese))
            return entry;
        // Readings typed with capitals match a plain entry, one without
        // definitions of its own, in lower case.
        const bool lower = givenCapitals && CountEntryDefinitions(entry) == 0;
        const QByteArray p = lower ? LowerAsciiLetters(pinyin) : pinyin;
        const QByteArray c = lower ? LowerAsciiLetters(cantonese) : cantonese;
        if ((p.isEmpty() || ReadingsCompareEqual(p, storedPinyin))
            && (c.isEmpty() || ReadingsCompareEqual(c, storedCantonese)))
            remembered = entry;
    }
    return remembered;
}

int TDictionary::FindStoredEntry(const QString& Simplified, const QString& Traditional, const QString& Pinyin,
                                 const QString& Cantonese)
{
    if (Traditional.isEmpty())
        return -1;
    const QByteArray pinyin = Pinyin.toUtf8();
    const QByteArray cantonese = Cantonese.toUtf8();
    for (int entry : EntriesWithHeadword(Traditional, false)) {
        if (GetSimplifiedView(entry) == Simplified && GetPinyinView(entry) == pinyin
            && GetCantoneseView(entry) == cantonese)
            return entry;
    }
    return -1;
}

int TDictionary::FindLastStoredWord()
{
    return FindStoredEntry(LastStoredWord.Simplified, LastStoredWord.Traditional, LastStoredWord.Pinyin,
                           LastStoredWord.Cantonese);
}
