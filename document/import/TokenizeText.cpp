// The tokeniser: a cleaned text becomes words by character classes.
#include "document/import/TextImport.h"

#include "document/BWDocuments.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/NumberChars.h"
#include "foundation/text/NumberHelpers.h"
#include "foundation/text/TextScan.h"

namespace {

constexpr QChar CR = u'\r';
constexpr QChar VT = u'\v';

bool IsLetterOrDigit(QChar ch) { return ch.isLetter() || ch.isDigit(); }

bool IsSymbolChar(QChar ch)
{
    return IsUnicodePunctuation(ch) || !(IsCjkIdeograph(ch) || IsLetterOrDigit(ch));
}

// Marks the characters that hold numbers, abbreviations, names and web
// addresses together (index 1-based into Records).
void MarkJoiners(const QString& Text, TCharRecords& Records)
{
    const int n = int(Text.size());
    if (n < 2)
        return;
    auto at = [&](int i) { return Text[i - 1]; };
    for (int i = 2; i <= n - 1; ++i) {
        const QChar ch = at(i), before = at(i - 1), after = at(i + 1);
        const bool betweenDigits = IsHalfOrFullWidthDigit(before) && IsHalfOrFullWidthDigit(after);
        const bool betweenAlnum = IsAsciiLetterOrDigit(before) && IsAsciiLetterOrDigit(after);
        if (((ch == u'/' || ch == QChar(0xFF0F)) && betweenDigits) ||
            (betweenAlnum && ContainsCharAnyWidth(ch, QStringLiteral("."))) ||
            ((ch == QChar(0x00B7) || ch == QChar(0x2032)) && IsAsciiLetter(before) && IsAsciiLetter(after)))
            Records[i].CharKind = 2;
    }
    for (qsizetype hit = Text.indexOf(u"www."); hit >= 0; hit = Text.indexOf(u"www.", hit + 1)) {
        for (int i = int(hit) + 2; i <= n - 1; ++i) {
            const QChar ch = at(i);
            if (QStringView(u"./:-_").contains(ch)) {
                if (i > 1 && IsAsciiLetterOrDigit(at(i - 1)) && IsAsciiLetterOrDigit(at(i + 1)))
                    Records[i].CharKind = 2;
            } else if (!IsAsciiLetterOrDigit(ch)) {
                break;
            }
        }
    }
    for (qsizetype hit = Text.indexOf(u"http://"); hit >= 0; hit = Text.indexOf(u"http://", hit + 1)) {
        const int p = int(hit) + 1;
        for (int i = p + 4; i <= p + 6 && i <= n; ++i)
            Records[i].CharKind = 2;
    }
}

// Leading, main or trailing text for every character, and where words start.
void ClassifyChars(const QString& Text, TCharRecords& Records)
{
    const int n = int(Text.size());
    int state = 1;
    for (int i = 1; i <= n; ++i) {
        TCharRecord& r = Records[i];
        const QChar ch = Text[i - 1];
        if (r.WordStart && !IsClosingPunctuation(ch))
            state = 1;
        if (r.CharKind == 2) {
            if (state == 3)
                r.WordStart = true;
            state = 2;
        } else if (IsOpeningBracket(ch)) {
            if (state != 1) {
                state = 1;
                r.WordStart = true;
            }
            r.CharKind = 1;
        } else if (IsClosingPunctuation(ch)) {
            state = 3;
            r.CharKind = 3;
        } else if (IsSymbolChar(ch)) {
            if (state != 1)
                state = 3;
            r.CharKind = state;
        } else {
            if (i > 1 && (state == 3 || (Records[i - 1].CharKind == 2 && ([&] {
                                            const QChar prev = Text[i - 2];
                                            return IsCjkIdeograph(prev) != IsCjkIdeograph(ch) ||
                                                   IsLetterOrDigit(prev) != IsLetterOrDigit(ch);
                                        }()))))
                r.WordStart = true;
            state = 2;
            r.CharKind = 2;
        }
    }
}

// A blank between leading and main text, or main and trailing text, does
// not part the word; a line break, a tab or a soft break does.
void JoinWordParts(const QString& Text, TCharRecords& Records)
{
    const int n = int(Text.size());
    for (int i = 2; i <= n - 2; ++i) {
        const QChar ch = Text[i - 1];
        if ((ch == QChar(0x02B9) || ch == QChar(0x00B7)) && IsAsciiLetter(Text[i - 2]) && IsAsciiLetter(Text[i]))
            Records[i + 1].WordStart = false;
    }
    for (int i = 2; i <= n; ++i) {
        TCharRecord& r = Records[i];
        const TCharRecord& prev = Records[i - 1];
        if (prev.CharKind < r.CharKind && !r.LineBefore && r.TabsBefore == 0 && !r.SoftBreakAfter &&
            !prev.SoftBreakAfter)
            r.WordStart = false;
    }
}

struct TNewWord {
    QString Leading, Main, Trailing, Map;   // Map: the division lengths
    int Tabs = 0;
    bool Segmented = true, NewLine = false, EndParagraph = false;
};

// The characters of records [First, End) whose kind Keep accepts, in order.
// They nearly always stand together, and are then copied in one piece.
template <typename KeepFn>
QString CharsOfKind(const QString& Text, const TCharRecords& Records, int First, int End, KeepFn Keep)
{
    int count = 0, first = -1, last = -1;
    for (int i = First; i < End; ++i) {
        if (!Keep(Records[i].CharKind))
            continue;
        if (first < 0)
            first = i;
        last = i;
        ++count;
    }
    if (count == 0)
        return QString();
    if (last - first + 1 == count)
        return Text.mid(first - 1, count);
    QString chars;
    chars.reserve(count);
    for (int i = first; i <= last; ++i)
        if (Keep(Records[i].CharKind))
            chars.append(Text[i - 1]);
    return chars;
}

// The source map of a word's main text (records [First, End), Count main
// characters): the first main character and each after a division start a
// division, which is marked with '0' + its length.
QString MainSourceMap(const TCharRecords& Records, int First, int End, int Count)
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

// The word of records [First, End).
TNewWord BuildWord(const QString& Text, const TCharRecords& Records, int First, int End, TWordDivisionMode Mode)
{
    TNewWord w;
    w.Tabs = Records[First].TabsBefore;
    w.Leading = CharsOfKind(Text, Records, First, End, [](qint32 Kind) { return Kind == 1; });
    w.Main = CharsOfKind(Text, Records, First, End, [](qint32 Kind) { return Kind == 2; });
    w.Trailing = CharsOfKind(Text, Records, First, End, [](qint32 Kind) { return Kind != 1 && Kind != 2; });
    if (!w.Main.isEmpty())
        w.Map = MainSourceMap(Records, First, End, int(w.Main.size()));
    if (std::any_of(w.Main.cbegin(), w.Main.cend(), IsCjkIdeograph))
        w.Segmented = Mode == wdKeepStrict;
    w.NewLine = Records[End - 1].SoftBreakAfter;
    w.EndParagraph = End == Records.size() || Records[End].LineBefore;
    return w;
}

TBWWord* MakeWord(TBWDocument& Document, const TNewWord& New)
{
    auto* word = new TBWWord(&Document.Words, nullptr);
    word->SetTabsBefore(New.Tabs);
    word->SetSegmented(New.Segmented);
    word->SetLeadingText(New.Leading);
    word->SetMainText(New.Main);
    word->SetTrailingText(New.Trailing);
    word->SetSourceMap(New.Map);
    word->UpdateSourceDivision();
    word->SetNewLine(New.NewLine);
    word->SetEndParagraph(New.EndParagraph);
    return word;
}

// The words of the text, one per run of records from a word start.
QList<TBWWord*> BuildWords(TBWDocument& Document, const QString& Text, const TCharRecords& Records,
                           TWordDivisionMode Mode)
{
    QList<TBWWord*> words;
    const int n = int(Text.size());
    int first = 1;
    for (int i = 2; i <= n + 1; ++i) {
        if (i <= n && !Records[i].WordStart && !Records[i].LineBefore)
            continue;
        words.append(MakeWord(Document, BuildWord(Text, Records, first, i, Mode)));
        first = i;
    }
    return words;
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
    QString main = w->GetMainText() + w->Data.TrailingText.trimmed();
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
        const QString trail = w->Data.TrailingText.trimmed();
        const QString prevTrail = p->Data.TrailingText.trimmed();
        if (E < 0 || EndsRun(*w)) {
            E = k;
        } else if ((trail == u":" && prevTrail != u"-") ||
                   (IsIntegerIn(p->GetMainText(), 0, 200) && prevTrail == u";") || p->HasChineseText() ||
                   EndsRun(*p)) {
            MergeReference(Words, k, E);
            E = -1;
        } else if (!(trail == u":" || trail == u"," || trail == u"-")) {
            E = k;
        }
    }
}

}   // namespace

void BuildCharRecords(QString& Text, TCharRecords& Records, TWordDivisionMode Mode)
{
    Records.clear();
    Records.reserve(Text.size() + 1);
    Records.append(TCharRecord{});
    bool separated = false, lineSeen = false, chineseSeen = false, division = false;
    int tabs = 0;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar ch = Text[i];
        if (ch == u'\t') {
            ++tabs;
            separated = true;
            chineseSeen = false;
        } else if (ch == CR) {
            lineSeen = separated = true;
            chineseSeen = false;
        } else if (ch == VT && kept > 0) {
            Records.back().SoftBreakAfter = true;
            separated = true;
            chineseSeen = false;
        } else {
            if (IsCjkIdeograph(ch))
                chineseSeen = true;
            if (IsSpaceLike(ch) || ch.category() == QChar::Other_Control) {
                if (Mode != wdKeepStrict && chineseSeen) {
                    division = true;
                } else {
                    separated = true;
                    chineseSeen = false;
                }
                continue;
            }
            TCharRecord r;
            if (lineSeen) {
                r.LineBefore = r.WordStart = true;
            } else if (tabs > 0) {
                r.TabsBefore = tabs;
                r.WordStart = true;
            } else if (division) {
                r.DivisionBefore = true;
            } else if (separated) {
                r.WordStart = true;
            }
            separated = lineSeen = division = false;
            tabs = 0;
            Records.append(r);
            Text[kept++] = ch;
        }
    }
    Text.truncate(kept);
}

void TokenizeText(TBWDocument& Document, QString& Text, TWordDivisionMode Mode)
{
    Text.replace(QStringLiteral("\r\n"), QString(CR));
    Text.replace(u'\n', VT);
    if (Text.isEmpty())
        return;
    TCharRecords records;
    BuildCharRecords(Text, records, Mode);
    if (Text.isEmpty())
        return;
    MarkJoiners(Text, records);
    ClassifyChars(Text, records);
    JoinWordParts(Text, records);

    QList<TBWWord*> words = BuildWords(Document, Text, records, Mode);
    JoinVerseNumbers(words);
    JoinReferenceRuns(words);
    words.removeAll(nullptr);
    Document.Words.InsertWordsAfter(Document.Words.Count() - 1, words);
    Document.SetLayoutDirty(true);
    Document.SetSaved(false);
}
