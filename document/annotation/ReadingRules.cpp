// Readings of the characters with several readings, fixed by their
// neighbours within the clause.
#include <QHash>
#include <algorithm>
#include <span>
#include <vector>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "document/annotation/PassStarts.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/text/NumberChars.h"

namespace {

// The neighbourhood of a word. P exists unless the word is the document's
// first; N exists unless the word is the last of the range.
struct TRuleContext {
    TDictionary& Dict;
    quint8 Script;
    const TBWWord& W;
    const TBWWord* P;
    const TBWWord* N;
    bool ClauseStart;
    bool ClauseEnd;
    bool WeiBeforeInClause;   // a word from the clause start up to P ends in 以称稱立视視任
};

// A plain scan: QStringView::contains(QChar) runs a substring search, and
// these tests run for nearly every word of a text.
inline bool InSet(QStringView Set, QChar Ch) { return std::find(Set.cbegin(), Set.cend(), Ch) != Set.cend(); }
inline bool FirstIn(const QString& Text, QStringView Set) { return !Text.isEmpty() && InSet(Set, Text.front()); }
inline bool LastIn(const QString& Text, QStringView Set) { return !Text.isEmpty() && InSet(Set, Text.back()); }
const QString& MainOf(const TBWWord* Word) { return Word->GetMainText(); }

bool DiFires(const TRuleContext& c)
{
    if (c.ClauseStart || c.ClauseEnd)
        return true;
    if (c.P && !MainOf(c.P).isEmpty()
        && (!c.W.Data.LeadingText.isEmpty() || !c.W.Data.TrailingText.isEmpty() || c.P->WordClass == 1
            || c.Dict.CanHaveVerbalSuffix(MainOf(c.P), c.Script)
            || FirstIn(MainOf(c.P), u"之于於各的在块干新犁这那用比某")))
        return true;
    if (c.N && FirstIn(MainOf(c.N), u"之的"))
        return true;
    return !c.ClauseEnd && c.N && MainOf(c.N) != u"表明" && c.P && FirstIn(MainOf(c.P), u"的");
}

// Nouns counted with 只.
constexpr QStringView ZhiNouns =
    u"野兽山羊绵方舟母渡鸦翅膀角鸽鹿手指脚头鞋鸡猫狗虫苍蝇豹船蛋胆鹅耳帆蜂凤胳膊灌龟害盒猴壶蝗蝴蝶狐家肩鲸镜军舰袋框昆狼"
    u"篮虎鼠笼轮麻雀蚂蚁蜜鸟盘瓶蜻蜓青蛙沙狮枪套书蹄提艇桶兔袜蚊乌虾箱熊眼睛燕鸭鹰游羽蜘蛛";

bool ZhiFires(const TRuleContext& c)
{
    if (c.P && !c.ClauseStart && AllNumberChars(c.P->Data.Simplified))
        return true;
    return !c.ClauseEnd && c.N && FirstIn(c.N->Data.Simplified, ZhiNouns);
}

bool ChaFires(const TRuleContext& c)
{
    if (c.P && !c.ClauseStart && LastIn(MainOf(c.P), u"帝稣穌华華"))
        return true;
    return c.N && !c.ClauseEnd && FirstIn(MainOf(c.N), u"我你他她使");
}

bool DeFires(const TRuleContext& c)
{
    if (c.P && !c.ClauseStart && LastIn(MainOf(c.P), u"必所的"))
        return true;
    return !c.ClauseEnd && c.N && !MainOf(c.N).isEmpty()
           && (c.N->WordClass == 1 || FirstIn(MainOf(c.N), u"人生的福力安平恩救永生王益自荣榮鼓"));
}

bool ChuFires(const TRuleContext& c) { return !c.ClauseStart && c.P && MainOf(c.P) == u"所"; }
bool NaFires(const TRuleContext& c) { return !c.ClauseStart && c.P && MainOf(c.P) == u"看"; }

bool GuoFires(const TRuleContext& c)
{
    return c.ClauseStart || (c.P && !c.Dict.HasVerbalSuffixMark(MainOf(c.P), c.Script));
}

// A word ending in one of these makes a later 为 in its clause wei2.
constexpr QStringView WeiHeads = u"以称稱立视視任";

// Whether the last character of Text is one of 以称稱立视視任, which a
// bit mask of their low bits rules out for nearly every text.
bool EndsInWeiHead(const QString& Text)
{
    static const quint64 mask = [] {
        quint64 bits = 0;
        for (QChar ch : WeiHeads)
            bits |= quint64(1) << (ch.unicode() & 63);
        return bits;
    }();
    return !Text.isEmpty() && ((mask >> (Text.back().unicode() & 63)) & 1) && InSet(WeiHeads, Text.back());
}

bool WeiFires(const TRuleContext& c)
{
    return (c.P && !c.ClauseStart && LastIn(MainOf(c.P), u"分定所更沦立算裂身淪显顯命")) || c.WeiBeforeInClause;
}

struct TReadingRule {
    QStringView Texts;   // main texts the rule is for, one character each
    bool (*Fires)(const TRuleContext&);
    const char* Mandarin;
    const char* Cantonese;
    quint8 WordClass;    // set with the reading-fixed mark; 0 leaves both
};

// In the order the texts are tested; the 只 row is matched apart (only
// before annotation, see RuleOf).
const TReadingRule Rules[] = {
    {u"地", DiFires, "di4", "dei6", 1},
    {u"只", ZhiFires, "zhi1", "ji2", 3},
    {u"差", ChaFires, "chai1", "chaai1", 0},
    {u"得", DeFires, "de2", "dak1", 0},
    {u"处處", ChuFires, "chu3", "chyu5", 0},
    {u"哪", NaFires, "na5", "na1", 0},
    {u"过過", GuoFires, "guo4", "gwo3", 0},
    {u"为為", WeiFires, "wei2", "wai4", 0},
};

// The rules of one character each (all but 地 and 只), sorted by their
// character: most words are tested, and few hold a rule character.
class TRuleChars {
public:
    TRuleChars()
    {
        for (const TReadingRule& rule : std::span(Rules).subspan(2))
            for (QChar ch : rule.Texts) {
                Chars.push_back({ch.unicode(), &rule});
                LowBits |= quint64(1) << (ch.unicode() & 63);
            }
        std::sort(Chars.begin(), Chars.end());
    }

    // The first rule in table order whose texts hold Ch, or null.
    const TReadingRule* Of(QChar Ch) const
    {
        if (!((LowBits >> (Ch.unicode() & 63)) & 1))
            return nullptr;
        auto it = std::lower_bound(Chars.cbegin(), Chars.cend(), std::pair{Ch.unicode(), (const TReadingRule*)nullptr});
        return it != Chars.cend() && it->first == Ch.unicode() ? it->second : nullptr;
    }

private:
    std::vector<std::pair<char16_t, const TReadingRule*>> Chars;
    quint64 LowBits = 0;   // the low six bits of the characters, which rule out most
};

// The rule for the word whose main text is Main, or null. The 只 rule asks
// for an empty traditional text, which holds only before annotation fills
// it: a word whose traditional form is set (只 or 衹) was decided already.
const TReadingRule* RuleOf(const TBWWord& Word, const QString& Main)
{
    static const TRuleChars ruleChars;
    if (Main.size() == 1 && Main.front() == u'地')
        return &Rules[0];
    if (Word.Data.Simplified.size() == 1 && Word.Data.Simplified.front() == u'只' && Word.Data.Traditional.isEmpty())
        return &Rules[1];
    return Main.size() == 1 ? ruleChars.Of(Main.front()) : nullptr;
}

// Word class 1 (noun) for capitalised headwords, asked once per text. The
// answers are kept from walk to walk while the dictionary is as it was and
// the script the same: the chapters of a book, imported one at a time, ask
// for the same words.
class TNounMarks {
public:
    static TNounMarks& For(TDictionary& Dict, quint8 Script)
    {
        // A generation names one dictionary's contents among all
        // dictionaries of the process: it tells a new dictionary too.
        static TNounMarks kept;
        if (kept.Generation != Dict.ContentGeneration() || kept.Script != Script
            || kept.Count > MaxKeptAnswers || size_t(kept.Long.size()) > MaxKeptAnswers)
            kept.Reset(Dict, Script);
        return kept;
    }

    void Mark(TBWWord& Word, const QString& Main)
    {
        Word.ClearRuleMarks();
        if (IsCapitalized(Main))
            Word.WordClass = 1;
    }

private:
    // Texts of up to three code units (nearly every Chinese word) are
    // looked up by their units packed into one number behind the length,
    // in a table of their own, which spares hashing a string for every
    // word.
    bool IsCapitalized(const QString& Main)
    {
        if (Main.size() > 3) {
            auto it = Long.constFind(Main);
            if (it == Long.cend())
                it = Long.insert(Main, Dict->IsCapitalizedWord(Main, Script));
            return *it;
        }
        quint64 key = quint64(Main.size());
        for (QChar ch : Main)
            key = (key << 16) | ch.unicode();
        return ShortAnswer(key, Main);
    }

    // The table holds the key with a bit for "used" and one for the answer;
    // keys take 50 bits. Open addressing, at most half full.
    static constexpr quint64 Used = quint64(1) << 63, Answer = quint64(1) << 62;

    bool ShortAnswer(quint64 Key, const QString& Main)
    {
        const size_t mask = Keys.size() - 1;
        for (size_t i = Slot(Key, mask);; i = (i + 1) & mask) {
            const quint64 k = Keys[i];
            if (!(k & Used)) {
                const bool answer = Dict->IsCapitalizedWord(Main, Script);
                Keys[i] = Key | Used | (answer ? Answer : 0);
                if (2 * ++Count > Keys.size())
                    Grow();
                return answer;
            }
            if ((k & ~(Used | Answer)) == Key)
                return k & Answer;
        }
    }

    static size_t Slot(quint64 Key, size_t Mask) { return size_t((Key * 0x9E3779B97F4A7C15ull) >> 32) & Mask; }

    // More answers than this are dropped before the next walk (a text of
    // many different words, or many texts).
    static constexpr size_t MaxKeptAnswers = size_t(1) << 20;

    void Reset(TDictionary& NewDict, quint8 NewScript)
    {
        Dict = &NewDict;
        Generation = NewDict.ContentGeneration();
        Script = NewScript;
        Keys.assign(1024, 0);
        Count = 0;
        Long.clear();
    }

    void Grow()
    {
        std::vector<quint64> old(Keys.size() * 2);
        old.swap(Keys);
        const size_t mask = Keys.size() - 1;
        for (const quint64 k : old) {
            if (!(k & Used))
                continue;
            size_t i = Slot(k & ~(Used | Answer), mask);
            while (Keys[i] & Used)
                i = (i + 1) & mask;
            Keys[i] = k;
        }
    }

    TDictionary* Dict = nullptr;
    quint64 Generation = 0;   // the dictionary's content generation the answers hold for
    quint8 Script = 0;
    std::vector<quint64> Keys;   // a power of two long
    size_t Count = 0;
    QHash<QString, bool> Long;
};

// The word's EndsClause, with the common case (no trailing text, no stop)
// answered from the flags alone.
bool EndsClauseOf(const TBWWord& Word)
{
    const TBWWordData& d = Word.Data;
    return (!d.TrailingText.isEmpty() || d.EndParagraph || d.InvisibleStop) && Word.EndsClause();
}

}  // namespace

void ApplyReadingRules(TBWDocument& Document, int First, int Last) { ApplyReadingRules(Document, First, Last, nullptr); }

void ApplyReadingRules(TBWDocument& Document, int First, int Last, TPassStarts* Starts)
{
    const int count = Document.Words.Count();
    if (First < 0 || First > Last || Last >= count)
        return;
    const bool traditional = Document.ChineseMain == 2;
    TDictionary& dict = *GetDictionary();
    // The nouns are marked one word ahead of the rules, which read the
    // marks of the word before and the word after: one walk over the words
    // instead of two. A rule changes only its own word.
    const quint8 script = Document.ChineseMain;
    TNounMarks& nouns = TNounMarks::For(dict, script);
    nouns.Mark(*Document.Words.GetItem(First), Document.Words.GetItem(First)->TextOfScript(script));
    bool clauseStart = true;
    bool weiSeen = false;
    TBWWord* previous = First > 0 ? Document.Words.GetItem(First - 1) : nullptr;
    TBWWord* word = Document.Words.GetItem(First);
    for (int i = First; i <= Last; ++i) {
        TBWWord* next = i < Last ? Document.Words.GetItem(i + 1) : nullptr;
        if (next)
            nouns.Mark(*next, next->TextOfScript(script));
        if (clauseStart)
            weiSeen = false;
        const bool endsClause = EndsClauseOf(*word);
        const bool clauseEnd = endsClause || i == Last;
        const QString& main = word->TextOfScript(script);
        const TReadingRule* rule = RuleOf(*word, main);
        if (rule && !word->Data.Locked) {
            const TRuleContext context{dict, Document.ChineseMain, *word, previous, next,
                                       clauseStart, clauseEnd, weiSeen};
            if (rule->Fires(context)) {
                word->SetMandarinReading(QLatin1String(rule->Mandarin));
                word->SetCantoneseReading(QLatin1String(rule->Cantonese));
                if (rule->WordClass != 0) {
                    word->WordClass = rule->WordClass;
                    word->ReadingFixed = 1;
                }
                Document.RefreshWordFields(i, false, true);
            }
        }
        weiSeen = weiSeen || EndsInWeiHead(main);
        if (Starts)
            Starts->Note(*word, i, traditional);
        clauseStart = endsClause;
        previous = word;
        word = next;
    }
}
