// The tones of 一 and 不: inside a word by the tone-change rules of the
// dictionary, across words by the tone of the next word's first syllable.
// Every change is decided from the tones the syllables had before any
// change, so running the pass again changes nothing.
#include "dictionary/readings/ToneSandhi.h"
#include "document/BWDocuments.h"
#include "document/annotation/PassStarts.h"
#include "document/annotation/PostSegmentation.h"

namespace {

// Characters after which 一 keeps its first tone (ordinals, numbers).
constexpr QStringView YiKeepsTone = u"一二三四五六七八九十百千万萬亿億第之";

// The new tone digit of a word ending in 一 or 不 before Next; a null
// character when the rule does not apply.
QChar CrossWordTone(const TBWWord& Word, const TBWWord* Previous, const TBWWord& Next)
{
    const QString& main = Word.GetMainText();
    const QString reading = Word.Data.MandarinReading.toLower();
    // The next word's 一 or 不 may have changed its tone already.
    const QString& nextMain = Next.GetMainText();
    const QChar t = ToneBeforeChange(nextMain.isEmpty() ? QChar() : nextMain.front(),
                                     FirstNumberChar(Next.Data.MandarinReading));
    if (main.back() == u'一') {
        if (!reading.endsWith(u"yi1") && !reading.endsWith(u"yi2") && !reading.endsWith(u"yi4"))
            return QChar();
        const QString before = Previous ? Previous->GetMainText() : QString();
        const QChar previousChar = before.isEmpty() ? QChar(u' ') : before.back();
        if (main != u"一" || YiKeepsTone.contains(previousChar) || t.isNull())
            return u'1';
        if (Next.GetMainText().startsWith(u'个') || Next.GetMainText().startsWith(u'個') || t == u'4')
            return u'2';
        return QStringView(u"123").contains(t) ? u'4' : u'1';
    }
    if (main.back() == u'不') {
        if (!reading.endsWith(u"bu4") && !reading.endsWith(u"bu2"))
            return QChar();
        return t == u'4' ? u'2' : u'4';
    }
    return QChar();
}

// The yi/bu tones of word i (Last: the last word of the pass), when it has
// a reading and its mark or All asks for them.
void AdjustYiBuOf(TBWDocument& Document, int i, int Last, bool All)
{
    TBWWord& word = *Document.Words.GetItem(i);
    if (word.Data.MandarinReading.isEmpty() || word.GetMainText().isEmpty() || !(All || word.YiBuPending))
        return;
    // Only 一 and 不 change their tones, here and across words.
    const qint8 mode = Document.YiBuAdjustments;
    if (mode > 0 && HasToneChangingChar(word.GetMainText()) && word.HasChineseText()) {
        const QString before = word.Data.MandarinReading;
        QString reading;
        ApplyToneSandhi(before, word.GetMainText(), mode, reading);
        const TBWWord* next = i < Last ? Document.Words.GetItem(i + 1) : nullptr;
        if (mode == 1 && next && next->HasChineseText() && word.Data.TrailingText.isEmpty()
            && next->Data.LeadingText.isEmpty()) {
            const QChar tone = CrossWordTone(word, i > 0 ? Document.Words.GetItem(i - 1) : nullptr, *next);
            if (!tone.isNull() && !reading.isEmpty())
                reading.back() = tone;
        }
        // Only a reading that differs is set: a word left as it was is no
        // change of the document (a layout or an export runs this pass).
        if (reading != before)
            word.SetMandarinReading(reading);
    }
    word.SetYiBuPending(false);
}

}  // namespace

void TBWDocument::AdjustYiBu(int First, int Last, bool All)
{
    const int count = Words.Count();
    if (Last < 0 || Last >= count)
        Last = count - 1;
    First = qMax(First, 0);
    for (int i = First; i <= Last; ++i)
        AdjustYiBuOf(*this, i, Last, All);
}

void AdjustYiBu(TBWDocument& Document, int First, const TPassStarts& Starts)
{
    // Only a word with a reading and the mark takes part.
    const int last = Document.Words.Count() - 1;
    for (int i : Starts.YiBu)
        if (i >= qMax(First, 0) && i <= last)
            AdjustYiBuOf(Document, i, last, false);
}

void TBWDocument::SetYiBuAdjustments(qint8 Mode)
{
    if (Mode > 0 && Mode != YiBuAdjustments)
        for (TBWWord* word : Words)
            word->SetYiBuPending(true);
    YiBuAdjustments = Mode;
}

QChar FirstNumberChar(const QString& Text)
{
    for (const QChar ch : Text)
        if (ch >= u'0' && ch <= u'9')
            return ch;
    return QChar();
}
