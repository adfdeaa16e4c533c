#include "dictionary/chardata/RomanizationPunctuation.h"

#include <initializer_list>
#include <utility>

namespace {

using TReplacements = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

void ReplaceEach(QString& text, TReplacements replacements)
{
    for (const auto& [from, to] : replacements)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to));
}

bool IsBreak(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

// A digit of the headword ("5 0 2 gaau1" of 502膠) or the '?' of a
// character without a reading stands for a character, not a spelled
// letter: the spaces beside it stay, or a reading the completion derived
// with it would change at every import.
bool IsCharacterPlaceholder(QChar ch)
{
    return ch == u'?' || (ch >= u'0' && ch <= u'9');
}

// A space between a single letter and a longer token becomes a hyphen;
// between two single letters, or two longer tokens, it stays.
void HyphenateSingleLetters(QString& text)
{
    const qsizetype n = text.size();
    qsizetype previous = 0;   // 1-based; a virtual break before the text
    for (qsizetype i = 2; i <= n - 1; ++i) {
        const QChar ch = text[i - 1];
        if (!IsBreak(ch))
            continue;
        if (ch == u' ') {
            const bool singleBefore = i - previous == 2;
            const bool singleAfter = !IsBreak(text[i]) && (i + 1 == n || IsBreak(text[i + 1]));
            const bool placeholder = (singleBefore && IsCharacterPlaceholder(text[i - 2]))
                                     || (singleAfter && IsCharacterPlaceholder(text[i]));
            if (singleBefore != singleAfter && !placeholder)
                text[i - 1] = u'-';
        }
        previous = i;
    }
}

}  // namespace

void NormalizeRomanizationPunctuation(QString& Text)
{
    if (Text.size() < 2)
        return;
    // Most readings hold no hyphen, dot or tilde: each group of
    // replacements is looked for only where one of its characters stands.
    if (Text.contains(u'-'))
        ReplaceEach(Text, {{u"- -", u"-"}, {u"--", u"-"}, {u" -", u"-"}, {u"- ", u"-"}});
    if (Text.contains(u'.') || Text.contains(u'~')) {
        ReplaceEach(Text, {{u". .", u"~"}, {u"....", u"~"}, {u"...", u"~"}, {u"..", u"~"}, {u"~ .", u"~"},
                           {u"~.", u"~"}, {u".~", u"~"}, {u"~ ~", u"~"}, {u"~~", u"~"}});
    }
    HyphenateSingleLetters(Text);
    if (Text.contains(u'~'))
        ReplaceEach(Text, {{u"-~", u"_~"}, {u" ~", u"_~"}, {u"~-", u"~_"}, {u"~ ", u"~_"}});
    if (Text.contains(u'|'))
        ReplaceEach(Text, {{u"-|", u"_|"}, {u" |", u"_|"}, {u"|-", u"|_"}, {u"| ", u"|_"}});
}
