#include "editor/editing/AutoSplit.h"

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/SortOrderTypes.h"
#include "document/BWDocumentWords.h"

namespace {

bool IsHeadword(TDictionary& Dict, const QString& Text, int Order)
{
    int position = 0;
    return Dict.FindHeadword(Text, Order, position);
}

// The rules that ask the dictionary, in their order: the first piece and
// the rest (two characters or more) both headwords, the shortest first
// piece first; then the longest first piece that is a headword.
int HeadwordSplitOffset(const QString& Main, TDictionary& Dict, int Order)
{
    const int length = int(Main.size());
    for (int first = 1; first <= length - 2; ++first)
        if (IsHeadword(Dict, Main.left(first), Order) && IsHeadword(Dict, Main.mid(first), Order))
            return first;
    for (int first = length - 2; first >= 1; --first)
        if (IsHeadword(Dict, Main.left(first), Order))
            return first;
    return 0;
}

}  // namespace

int CountSyllablesBeforeBreak(const QString& Reading)
{
    int separators = 0;
    for (const QChar c : Reading) {
        if (c == u'-' || c == u'_')
            return 1 + separators;
        if (c == u' ' || c == QChar(0x1F))
            ++separators;
    }
    return 0;
}

int AutoSplitOffset(const TBWWord& Word, TDictionary& Dict)
{
    const QString& main = Word.GetMainText();
    const int length = int(main.size());
    const int suffix = Word.GetSuffixLength();
    if (suffix > 0 && suffix < length)
        return length - suffix;
    // A break past the main text would cut the trailing punctuation off
    // instead: the dictionary decides then.
    const int syllables = CountSyllablesBeforeBreak(Word.GetRom1Text());
    if (syllables > 0 && syllables < length)
        return syllables;
    const int offset = HeadwordSplitOffset(main, Dict, SortOrderForCharSet(Word.GetMainScript()));
    return offset > 0 ? offset : length - 1;
}
