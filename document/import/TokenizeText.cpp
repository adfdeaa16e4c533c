// The tokeniser: a cleaned text becomes words by character classes.
#include "document/import/TextImport.h"

#include "document/BWDocuments.h"
#include "document/import/SharedTexts.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"
#include "foundation/text/NumberHelpers.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/WebAddresses.h"

#include <QScopeGuard>
#include <array>
#include <vector>

namespace {

constexpr QChar CarriageReturn = u'\r';
constexpr QChar VT = u'\v';

// What the classification asks of a character, as bits.
enum : quint8 {
    ccLetterOrDigit = 1,
    ccCjk = 2,
    ccOpening = 4,   // an opening bracket
    ccClosing = 8,   // closing punctuation
    ccSymbol = 16,   // punctuation, or neither letter, digit nor ideograph
};

quint8 AskCharClass(QChar ch)
{
    quint8 c = 0;
    if (ch.isLetter() || ch.isDigit())
        c |= ccLetterOrDigit;
    if (IsCjkIdeograph(ch))
        c |= ccCjk;
    if (IsOpeningBracket(ch))
        c |= ccOpening;
    if (IsClosingPunctuation(ch))
        c |= ccClosing;
    if (IsUnicodePunctuation(ch) || !(c & (ccCjk | ccLetterOrDigit)))
        c |= ccSymbol;
    return c;
}

// The classes of a text's characters into Classes (1-based, as the
// records). Nearly every character is Latin-1, from a table made once, or
// an ideograph, which is a letter and no punctuation; only the rest are
// asked.
void CharClassesOf(const QString& Text, std::vector<quint8>& Classes)
{
    static const std::array<quint8, 256> latin = [] {
        std::array<quint8, 256> table{};
        for (int u = 0; u < 256; ++u)
            table[u] = AskCharClass(QChar(u));
        return table;
    }();
    Classes.resize(size_t(Text.size()) + 1);
    Classes[0] = 0;
    quint8* out = Classes.data() + 1;
    for (QChar ch : Text) {
        const char16_t u = ch.unicode();
        *out++ = u < 256 ? latin[u] : IsCjkIdeograph(ch) ? quint8(ccLetterOrDigit | ccCjk) : AskCharClass(ch);
    }
}

// The number of ASCII digits from Index (0-based) on, in Step's direction,
// counting at most three.
int DigitsFrom(const QString& Text, qsizetype Index, int Step)
{
    int count = 0;
    for (qsizetype i = Index; count < 3 && i >= 0 && i < Text.size(); i += Step) {
        const char16_t u = Text[i].unicode();
        if (u < u'0' || u > u'9')
            break;
        ++count;
    }
    return count;
}

// Clock times such as 11:59:01 stay one word: both colons join, and the
// digits after them start no word. Only times with seconds are taken; a
// time of hours and minutes reads like a chapter and verse, which the
// reference runs keep together.
void MarkClockTimes(const QString& Text, TCharRecord* Records, QList<int>& Joins)
{
    for (qsizetype colon = Text.indexOf(u':'); colon >= 0; colon = Text.indexOf(u':', colon + 1)) {
        const qsizetype second = colon + 3;
        const int hours = DigitsFrom(Text, colon - 1, -1);
        if (hours < 1 || hours > 2 || DigitsFrom(Text, colon + 1, 1) != 2 || second >= Text.size()
            || Text[second] != u':' || DigitsFrom(Text, second + 1, 1) != 2)
            continue;
        // 1-based records: the colons, then the characters after them.
        for (const qsizetype at : {colon + 1, second + 1}) {
            Records[at].CharKind = 2;
            Joins.append(int(at + 1));
        }
        colon = second;
    }
}

// Marks the characters that hold numbers, abbreviations, names and clock
// times together (index 1-based into Records). NameJoins:
// the records after a · or ʹ between Latin letters and after the colons of
// a clock time, which JoinNameParts joins.
void MarkJoiners(const QString& Text, TCharRecord* Records, QList<int>& NameJoins)
{
    const int n = int(Text.size());
    if (n < 2)
        return;
    const QChar* text = Text.constData();
    auto at = [text](int i) { return text[i - 1]; };
    // Only a few characters can join; the test of their neighbours depends
    // on which.
    for (int i = 2; i <= n - 1; ++i) {
        const QChar before = at(i - 1), after = at(i + 1);
        bool joins = false;
        switch (at(i).unicode()) {
        case u'/':
        case 0xFF0F:
            joins = IsHalfOrFullWidthDigit(before) && IsHalfOrFullWidthDigit(after);
            break;
        case u'.':
        case 0xFF0E:
            joins = IsAsciiLetterOrDigit(before) && IsAsciiLetterOrDigit(after);
            break;
        case 0x00B7:
        case 0x2032:
            joins = IsAsciiLetter(before) && IsAsciiLetter(after);
            if (at(i).unicode() == 0x00B7 && joins && i <= n - 2)
                NameJoins.append(i + 1);
            break;
        case 0x02B9:
            if (IsAsciiLetter(before) && IsAsciiLetter(after) && i <= n - 2)
                NameJoins.append(i + 1);
            break;
        default:
            break;
        }
        if (joins)
            Records[i].CharKind = 2;
    }
    if (Text.contains(u':'))
        MarkClockTimes(Text, Records, NameJoins);
}

// Whether a blank, tab or line break stood before character Index
// (0-based) of the text without them.
bool BreakBefore(const TCharRecord* Records, qsizetype Index)
{
    const TCharRecord& r = Records[Index + 1];
    return r.WordStart || r.LineBefore || r.TabsBefore > 0 || r.DivisionBefore || Records[Index].SoftBreakAfter;
}

// The longest address looked for.
constexpr qsizetype MaxAddressLength = 2048;

// Whether an address may start at character Index (0-based): a letter or
// digit after none, nor after a character of an e-mail name, that starts
// "http" or "www." or a name followed by '@'. Checked before the address
// is read: nearly every word start is none.
bool MayStartAddress(const QString& Text, const TCharRecord* Records, qsizetype Index)
{
    if (!IsAsciiLetterOrDigit(Text[Index])
        || (Index > 0 && !BreakBefore(Records, Index) && IsEmailNameChar(Text[Index - 1])))
        return false;
    const QStringView rest = QStringView(Text).mid(Index);
    if (rest.startsWith(u"http", Qt::CaseInsensitive) || rest.startsWith(u"www.", Qt::CaseInsensitive))
        return true;
    qsizetype k = Index + 1;
    while (k < Text.size() && IsEmailNameChar(Text[k]) && !BreakBefore(Records, k))
        ++k;
    return k < Text.size() && Text[k] == u'@' && !BreakBefore(Records, k);
}

// A web or e-mail address stays one word, as written: its characters are
// main text and it starts a word of its own (after an opening bracket the
// classification keeps the bracket with it). It ends at the first break or
// non-ASCII character at the latest.
void MarkWebAddresses(const QString& Text, TCharRecord* Records)
{
    // Every address holds a dot or "://"; most texts hold neither.
    if (!Text.contains(u'.') && !Text.contains(u"://"))
        return;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!MayStartAddress(Text, Records, i))
            continue;
        qsizetype end = i + 1;
        while (end < n && end - i < MaxAddressLength && Text[end].unicode() < 0x80 && !BreakBefore(Records, end))
            ++end;
        const qsizetype length = WebAddressLength(QStringView(Text).mid(i, end - i));
        if (length == 0)
            continue;
        if (i > 0)
            Records[i + 1].WordStart = true;
        for (qsizetype k = i; k < i + length; ++k)
            Records[k + 1].CharKind = 2;
        // The punctuation after it is trailing text, also a full stop that
        // the joiners took for one inside a word (the blank after it is out).
        for (qsizetype k = i + length; k < end && QStringView(u".,;:!?'*)]").contains(Text[k]); ++k)
            Records[k + 1].CharKind = 0;
        i += length - 1;
    }
}

// Leading, main or trailing text for every character, and where words
// start. A blank between leading and main text, or main and trailing text,
// does not part the word; a line break, a tab or a soft break does.
void ClassifyChars(int Count, TCharRecord* Records, const quint8* Classes)
{
    int state = 1;
    for (int i = 1; i <= Count; ++i) {
        TCharRecord& r = Records[i];
        const quint8 c = Classes[i];
        if (r.WordStart && !(c & ccClosing))
            state = 1;
        if (r.CharKind == 2) {
            if (state == 3)
                r.WordStart = true;
            state = 2;
        } else if (c & ccOpening) {
            if (state != 1) {
                state = 1;
                r.WordStart = true;
            }
            r.CharKind = 1;
        } else if (c & ccClosing) {
            state = 3;
            r.CharKind = 3;
        } else if (c & ccSymbol) {
            if (state != 1)
                state = 3;
            r.CharKind = state;
        } else {
            // After main text, a change between ideographs and other
            // letters or digits starts a word.
            if (i > 1
                && (state == 3
                    || (Records[i - 1].CharKind == 2 && ((Classes[i - 1] ^ c) & (ccCjk | ccLetterOrDigit)))))
                r.WordStart = true;
            state = 2;
            r.CharKind = 2;
        }
        // The kinds of this character and the one before are final: the
        // classification reads no later mark of word start.
        if (i >= 2) {
            const TCharRecord& prev = Records[i - 1];
            if (prev.CharKind < r.CharKind && !r.LineBefore && r.TabsBefore == 0 && !r.SoftBreakAfter
                && !prev.SoftBreakAfter)
                r.WordStart = false;
        }
    }
}

// A name such as Li·Ming stays one word: the records that MarkJoiners
// noted start none (after the classification, which reads their marks).
void JoinNameParts(const QList<int>& NameJoins, TCharRecord* Records)
{
    for (int i : NameJoins)
        Records[i].WordStart = false;
}

// The texts the words are made of. A text of one or two characters, and
// the source map of a main text without divisions, is shared by the words
// that have it: most leading and trailing texts are a punctuation mark.
// One per thread serves every text, so that an import of many small pieces
// (an HTML page) sets up its tables once.
class TWordTexts {
public:
    static TWordTexts& For(const QString& Text, const TCharRecord* Records)
    {
        static thread_local TWordTexts texts;
        texts.Text = &Text;
        texts.Records = Records;
        return texts;
    }

    // The characters of records [First, End) of the kind Part (0 leading,
    // 1 main, 2 trailing), in order, given where that kind lies. They nearly
    // always stand together.
    // Shared: whether a short text may be shared (the division into words
    // cuts a Chinese main text in place).
    QString Chars(int First, int End, int Part, int Count, int FirstOfKind, int LastOfKind, bool Shared)
    {
        if (Count == 0)
            return QString();
        if (LastOfKind - FirstOfKind + 1 == Count)
            return Count <= 2 && Shared ? ShortTexts.Get(QStringView(*Text).mid(FirstOfKind - 1, Count)).Text()
                              : Text->mid(FirstOfKind - 1, Count);
        QString chars;
        chars.reserve(Count);
        for (int i = First; i < End; ++i)
            if (PartOf(Records[i].CharKind) == Part)
                chars.append((*Text)[i - 1]);
        return chars;
    }

    // The source map of a main text (records [First, End), Count main
    // characters): the first main character and each after a division
    // start a division, which is marked with '0' + its length.
    QString SourceMap(int First, int End, int Count, bool Divided, bool Shared)
    {
        if (Shared && !Divided && Count < int(UndividedMaps.size())) {
            QString& map = UndividedMaps[Count];
            if (map.isNull())
                map = MakeSourceMap(First, End, Count);
            return map;
        }
        return MakeSourceMap(First, End, Count);
    }

    static int PartOf(qint32 Kind) { return Kind == 1 ? 0 : Kind == 2 ? 1 : 2; }

private:
    QString MakeSourceMap(int First, int End, int Count) const
    {
        QString map(Count, u'0');
        QChar* out = map.data();
        int j = 0, mark = -1;
        for (int i = First; i < End; ++i) {
            if (Records[i].CharKind != 2)
                continue;
            if (j == 0 || Records[i].DivisionBefore) {
                if (mark >= 0)
                    out[mark] = QChar(char16_t(u'0' + (j - mark)));
                mark = j;
            }
            ++j;
        }
        if (mark >= 0)
            out[mark] = QChar(char16_t(u'0' + (j - mark)));
        return map;
    }

    const QString* Text = nullptr;
    const TCharRecord* Records = nullptr;
    TSharedTexts ShortTexts;
    std::array<QString, 64> UndividedMaps;   // by length
};

// The word of records [First, End) of a text of Count characters.
TBWWord* MakeWord(TBWDocument& Document, TWordTexts& Texts, const TCharRecord* Records, const quint8* Classes,
                  int Count, int First, int End, TWordDivisionMode Mode)
{
    // Where each kind lies, in one walk over the records.
    int counts[3] = {0, 0, 0}, firsts[3] = {-1, -1, -1}, lasts[3] = {-1, -1, -1};
    bool chinese = false, divided = false;
    for (int i = First; i < End; ++i) {
        const int part = TWordTexts::PartOf(Records[i].CharKind);
        if (counts[part]++ == 0)
            firsts[part] = i;
        lasts[part] = i;
        if (part == 1) {
            chinese = chinese || (Classes[i] & ccCjk);
            divided = divided || (counts[1] > 1 && Records[i].DivisionBefore);
        }
    }
    auto* word = new TBWWord(&Document.Words, nullptr);
    word->SetTabsBefore(Records[First].TabsBefore);
    word->SetSegmented(chinese ? Mode == wdKeepStrict : true);
    word->SetLeadingText(Texts.Chars(First, End, 0, counts[0], firsts[0], lasts[0], true));
    word->SetMainText(Texts.Chars(First, End, 1, counts[1], firsts[1], lasts[1], !chinese));
    word->SetTrailingText(Texts.Chars(First, End, 2, counts[2], firsts[2], lasts[2], true));
    word->SetSourceMap(counts[1] > 0 ? Texts.SourceMap(First, End, counts[1], divided, !chinese) : QString());
    word->UpdateSourceDivision();
    word->SetNewLine(Records[End - 1].SoftBreakAfter);
    word->SetEndParagraph(End == Count + 1 || Records[End].LineBefore);
    return word;
}

// The words of the text into Words, one per run of records from a word
// start.
void BuildWords(TBWDocument& Document, const QString& Text, const TCharRecord* Records, const quint8* Classes,
                TWordDivisionMode Mode, QList<TBWWord*>& Words)
{
    Words.clear();
    TWordTexts& texts = TWordTexts::For(Text, Records);
    const int n = int(Text.size());
    int first = 1;
    for (int i = 2; i <= n + 1; ++i) {
        if (i <= n && !Records[i].WordStart && !Records[i].LineBefore)
            continue;
        Words.append(MakeWord(Document, texts, Records, Classes, n, first, i, Mode));
        first = i;
    }
}

bool IsIntegerIn(const QString& Text, int Low, int High)
{
    const int value = FoldedStrToIntDef(Text, -1);
    return value >= Low && value <= High;
}

// "3," + "4." at a paragraph start is one verse-range word "3,4".
void JoinVerseNumbers(QList<TBWWord*>& Words)
{
    bool atStart = true;
    for (int i = 0; i + 1 < Words.size(); ++i) {
        TBWWord* w = Words[i];
        if (!w)
            continue;
        int j = i + 1;
        while (j < Words.size() && !Words[j])
            ++j;
        if (j >= Words.size())
            break;
        TBWWord* next = Words[j];
        const QString& trail = w->Data.TrailingText;
        if (atStart && (trail == u"," || trail == u"，") && IsIntegerIn(w->GetMainText(), 1, 99) &&
            IsIntegerIn(next->GetMainText(), 1, 99) && next->Data.TrailingText == u"." &&
            next->Data.LeadingText.isEmpty()) {
            w->SetMainText(w->GetMainText() + trail + next->GetMainText());
            w->SetTrailingText(next->Data.TrailingText);
            w->SetEndParagraph(next->Data.EndParagraph);
            w->SetNewLine(next->HasLineBreak());
            delete next;
            Words[j] = nullptr;
        }
        atStart = w->Data.EndParagraph;
    }
}

bool IsNumberWord(const TBWWord& Word)
{
    return IsIntegerIn(Word.GetMainText(), 0, 200) && !Word.HasChineseText() && Word.Data.LeadingText.isEmpty();
}

bool EndsRun(const TBWWord& Word)
{
    return Word.Data.EndParagraph || Word.HasLineBreak() || Word.Data.InvisibleStop;
}

// Words k..E become the one reference word k (E after k; none deleted yet).
void MergeReference(QList<TBWWord*>& Words, int k, int E)
{
    TBWWord* w = Words[k];
    QString main = w->GetMainText() + TrimBlanksAndControls(w->Data.TrailingText);
    for (int m = k + 1; m < E; ++m)
        main += Words[m]->GetMainText() + Words[m]->Data.TrailingText;
    TBWWord* last = Words[E];
    main += last->GetMainText();
    w->SetMainText(main);
    w->SetTrailingText(last->Data.TrailingText);
    w->SetIsReference(true);
    w->SetEndParagraph(last->Data.EndParagraph);
    w->SetNewLine(last->HasLineBreak());
    for (int m = k + 1; m <= E; ++m) {
        delete Words[m];
        Words[m] = nullptr;
    }
}

// Chapter-and-verse numbers such as 3:16-18 after a book name become one
// reference word, walking backwards.
void JoinReferenceRuns(QList<TBWWord*>& Words)
{
    int E = -1;
    for (int k = int(Words.size()) - 1; k >= 1; --k) {
        TBWWord* w = Words[k];
        TBWWord* p = Words[k - 1];
        if (!w || !p)
            continue;   // only words after a merge are gone; none precede it
        // Most words are no numbers: their trailing texts are never read.
        if (!IsNumberWord(*w)) {
            E = -1;
            continue;
        }
        const QString trail = TrimBlanksAndControls(w->Data.TrailingText);
        const QString prevTrail = TrimBlanksAndControls(p->Data.TrailingText);
        if (E < 0 || EndsRun(*w)) {
            E = k;
        } else if (!trail.isEmpty()
                   && ((trail == u":" && prevTrail != u"-") ||
                       (IsIntegerIn(p->GetMainText(), 0, 200) && prevTrail == u";") || p->HasChineseText() ||
                       EndsRun(*p))) {
            // A number without trailing text before the run was parted from
            // it by a blank: merged, "1 2" would read "12".
            MergeReference(Words, k, E);
            E = -1;
        } else if (!(trail == u":" || trail == u"," || trail == u"-")) {
            E = k;
        }
    }
}

}   // namespace

namespace {

// Tabs, line breaks, blanks and control characters: below U+0021, U+007F to
// U+00A0, U+2000 to U+200B and U+202F.
bool IsBreakOrBlank(char16_t u)
{
    if (u > 0x202F)   // ideographs and most punctuation
        return false;
    if (u < 0x7F)
        return u <= 0x20;
    return u <= 0xA0 || (u >= 0x2000 && u <= 0x200B) || u == 0x202F;
}

bool IsControlChar(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F); }   // category Cc

struct TTokenizerBuffers {
    TCharRecords Records;
    std::vector<quint8> Classes;
    QList<int> NameJoins;
    QList<TBWWord*> Words;

    // Buffers that one long text made large are let go of after it.
    void Trim()
    {
        constexpr qsizetype maxKept = 1 << 16;
        if (Records.capacity() > maxKept || Words.capacity() > maxKept)
            *this = TTokenizerBuffers();
    }
};

}   // namespace

namespace {

// A letter or digit that is no ideograph. A blank before one parts words
// also after Chinese text: a division blank would join "a b" into "ab".
bool IsLatinLetterOrDigit(QChar Ch)
{
    return (Ch.isLetter() || Ch.isDigit()) && !IsCjkIdeograph(Ch);
}

}   // namespace

void BuildCharRecords(QString& Text, TCharRecords& Records, TWordDivisionMode Mode)
{
    const qsizetype size = Text.size();
    Records.clear();
    Records.resize(size + 1);   // cut to the kept characters at the end
    TCharRecord* records = Records.data();
    QChar* text = Text.data();   // kept characters move down in place
    bool separated = false, lineSeen = false, chineseSeen = false, division = false;
    int tabs = 0;
    qsizetype kept = 0;
    auto keep = [&](QChar ch) {
        if (IsCjkIdeograph(ch))
            chineseSeen = true;
        // A line break or a tab comes with a separation; most characters
        // follow none, and their records stay zero.
        if (separated || division) {
            TCharRecord& r = records[kept + 1];
            if (lineSeen) {
                r.LineBefore = r.WordStart = true;
            } else if (tabs > 0) {
                r.TabsBefore = tabs;
                r.WordStart = true;
            } else if (division && !IsLatinLetterOrDigit(ch)) {
                r.DivisionBefore = true;
            } else {
                r.WordStart = true;
            }
            separated = lineSeen = division = false;
            tabs = 0;
        }
        text[kept++] = ch;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text[i];
        const char16_t u = ch.unicode();
        if (!IsBreakOrBlank(u)) {
            keep(ch);
        } else if (u == u'\t') {
            ++tabs;
            separated = true;
            chineseSeen = false;
        } else if (ch == CarriageReturn) {
            lineSeen = separated = true;
            chineseSeen = false;
        } else if (ch == VT && kept > 0) {
            records[kept].SoftBreakAfter = true;
            separated = true;
            chineseSeen = false;
        } else if (IsSpaceLike(ch) || IsControlChar(u)) {
            if (Mode != wdKeepStrict && chineseSeen) {
                division = true;
            } else {
                separated = true;
                chineseSeen = false;
            }
        } else {
            keep(ch);
        }
    }
    Text.truncate(kept);
    Records.resize(kept + 1);
}

void TokenizeText(TBWDocument& Document, QString& Text, TWordDivisionMode Mode)
{
    if (Text.contains(u'\n')) {
        Text.replace(QStringLiteral("\r\n"), QString(CarriageReturn));
        Text.replace(u'\n', VT);
    }
    if (Text.isEmpty())
        return;
    // The buffers are kept from call to call: an HTML import tokenises tens
    // of thousands of short chunks.
    static thread_local TTokenizerBuffers buffers;
    const auto trim = qScopeGuard([] { buffers.Trim(); });
    TCharRecords& records = buffers.Records;
    BuildCharRecords(Text, records, Mode);
    if (Text.isEmpty())
        return;
    TCharRecord* r = records.data();
    std::vector<quint8>& classes = buffers.Classes;
    CharClassesOf(Text, classes);
    QList<int>& nameJoins = buffers.NameJoins;
    nameJoins.clear();
    MarkJoiners(Text, r, nameJoins);
    MarkWebAddresses(Text, r);
    ClassifyChars(int(Text.size()), r, classes.data());
    JoinNameParts(nameJoins, r);

    QList<TBWWord*>& words = buffers.Words;
    BuildWords(Document, Text, r, classes.data(), Mode, words);
    JoinVerseNumbers(words);
    JoinReferenceRuns(words);
    words.removeAll(nullptr);
    Document.Words.InsertWordsAfter(Document.Words.Count() - 1, words);
    Document.SetLayoutDirty(true);
    Document.SetSaved(false);
}
