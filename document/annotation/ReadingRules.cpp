// Readings of the characters with several readings, fixed by their
// neighbours within the clause.
#include <QHash>
#include <algorithm>
#include <span>

#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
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
bool InSet(QStringView Set, QChar Ch) { return std::find(Set.cbegin(), Set.cend(), Ch) != Set.cend(); }
bool FirstIn(const QString& Text, QStringView Set) { return !Text.isEmpty() && InSet(Set, Text.front()); }
bool LastIn(const QString& Text, QStringView Set) { return !Text.isEmpty() && InSet(Set, Text.back()); }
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

// The rule for the word, or null. The 只 rule asks for an empty
// traditional text, which holds only before annotation fills it: a word
// whose traditional form is set (只 or 衹) was decided already.
const TReadingRule* RuleOf(const TBWWord& Word)
{
    const QString& main = Word.GetMainText();
    if (main == u"地")
        return &Rules[0];
    if (Word.Data.Simplified == u"只" && Word.Data.Traditional.isEmpty())
        return &Rules[1];
    if (main.size() != 1)
        return nullptr;
    for (const TReadingRule& rule : std::span(Rules).subspan(2))
        if (InSet(rule.Texts, main.front()))
            return &rule;
    return nullptr;
}

// Word class 1 (noun) for capitalised headwords, asked once per text.
class TNounMarks {
public:
    TNounMarks(TDictionary& Dict, quint8 Script) : Dict(Dict), Script(Script) {}

    void Mark(TBWWord& Word)
    {
        Word.ClearRuleMarks();
        const QString& main = Word.GetMainText();
        auto it = Capitalized.constFind(main);
        if (it == Capitalized.cend())
            it = Capitalized.insert(main, Dict.IsCapitalizedWord(main, Script));
        if (*it)
            Word.WordClass = 1;
    }

private:
    TDictionary& Dict;
    quint8 Script;
    QHash<QString, bool> Capitalized;
};

}  // namespace

void ApplyReadingRules(TBWDocument& Document, int First, int Last)
{
    const int count = Document.Words.Count();
    if (First < 0 || First > Last || Last >= count)
        return;
    TDictionary& dict = *GetDictionary();
    // The nouns are marked one word ahead of the rules, which read the
    // marks of the word before and the word after: one walk over the words
    // instead of two. A rule changes only its own word.
    TNounMarks nouns(dict, Document.ChineseMain);
    nouns.Mark(*Document.Words.GetItem(First));
    bool clauseStart = true;
    bool weiSeen = false;
    for (int i = First; i <= Last; ++i) {
        TBWWord* word = Document.Words.GetItem(i);
        if (i < Last)
            nouns.Mark(*Document.Words.GetItem(i + 1));
        if (clauseStart)
            weiSeen = false;
        const bool endsClause = word->EndsClause();
        const bool clauseEnd = endsClause || i == Last;
        const TReadingRule* rule = RuleOf(*word);
        if (rule && !word->Data.Locked) {
            const TRuleContext context{dict,
                                       Document.ChineseMain,
                                       *word,
                                       i > 0 ? Document.Words.GetItem(i - 1) : nullptr,
                                       i < Last ? Document.Words.GetItem(i + 1) : nullptr,
                                       clauseStart,
                                       clauseEnd,
                                       weiSeen};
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
        weiSeen = weiSeen || LastIn(word->GetMainText(), u"以称稱立视視任");
        clauseStart = endsClause;
    }
}
