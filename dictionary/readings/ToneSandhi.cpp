#include "dictionary/readings/ToneSandhi.h"

#include <algorithm>

#include <QList>

namespace {

const QChar Yi(0x4E00);    // 一
const QChar Bu(0x4E0D);    // 不
const QChar Di(0x7B2C);    // 第
const QChar Ge(0x4E2A);    // 个
const QChar GeTrad(0x500B);    // 個
const QChar Shu(0x4E66);   // 书

// Letters A-Z lowered, nothing else: positions stay those of the reading.
QString LowerAscii(const QString& text)
{
    QString result = text;
    for (QChar& ch : result)
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + 32);
    return result;
}

// One syllable of the reading: its lower-cased text and the position of
// its last character (its tone digit) in the reading, -1 when empty.
struct TSyllable {
    QString Text;
    int Last = -1;
};

// The lower-cased reading cut at spaces, '_' and '-'; empty pieces between
// two separators stay, so syllable k still belongs to character k.
QList<TSyllable> CutSyllables(const QString& pinyin)
{
    QList<TSyllable> result;
    const QString lower = LowerAscii(pinyin);
    int start = 0;
    for (int i = 0; i <= lower.size(); ++i) {
        if (i < lower.size() && lower[i] != u' ' && lower[i] != u'_' && lower[i] != u'-')
            continue;
        TSyllable s;
        s.Text = lower.mid(start, i - start);
        s.Last = s.Text.isEmpty() ? -1 : i - 1;
        result.append(s);
        start = i + 1;
    }
    return result;
}

QChar ToneOf(const TSyllable& s)
{
    return s.Text.isEmpty() ? QChar() : s.Text.back();
}

class TToneChanger {
public:
    TToneChanger(const QString& pinyin, const QString& headword, QString& text)
        : Headword(headword), Syllables(CutSyllables(pinyin)), Text(text)
    {
    }

    // Tones as spoken: 一 before a fourth tone (or 个 read neutral) and
    // 不 before a fourth tone rise, 一 before any other tone falls. The
    // following tone is always that of the unchanged syllable.
    void Speak()
    {
        const int n = Headword.size();
        if (n >= 2 && Headword.front() == Yi && Headword.back() == Yi)
            return;
        if (Headword.endsWith(QString(Yi) + Shu))
            return;
        for (int k = n - 2; k >= 0; --k) {
            if (k > 0 && Headword[k - 1] == Di)
                continue;
            const QChar next =
                k + 1 < Syllables.size() ? ToneBeforeChange(Headword[k + 1], ToneOf(Syllables[k + 1])) : QChar();
            if (Headword[k] == Yi && SyllableIs(k, u"yi1")) {
                const bool countWord = Headword[k + 1] == Ge || Headword[k + 1] == GeTrad;
                SetTone(k, next == u'4' || (next == u'5' && countWord) ? u'2' : u'4');
            } else if (Headword[k] == Bu && SyllableIs(k, u"bu4") && next == u'4') {
                SetTone(k, u'2');
            }
        }
    }

    // Back to the dictionary tones: yi1 and bu4 wherever they were changed.
    void Restore()
    {
        for (int k = Headword.size() - 1; k >= 0; --k) {
            if (Headword[k] == Yi && (SyllableIs(k, u"yi2") || SyllableIs(k, u"yi4")))
                SetTone(k, u'1');
            else if (Headword[k] == Bu && SyllableIs(k, u"bu2"))
                SetTone(k, u'4');
        }
    }

private:
    bool SyllableIs(int k, QStringView s) const
    {
        return k < Syllables.size() && Syllables[k].Text == s;
    }

    void SetTone(int k, QChar tone)
    {
        if (k < Syllables.size() && Syllables[k].Last >= 0)
            Text[Syllables[k].Last] = tone;
    }

    const QString& Headword;
    QList<TSyllable> Syllables;
    QString& Text;
};

void ChangeSingleCharacter(const QString& headword, QString& text)
{
    if (text.size() != 3)
        return;
    if (headword[0] == Yi && (text[2] == u'2' || text[2] == u'4'))
        text[2] = u'1';
    else if (headword[0] == Bu && text[2] == u'2')
        text[2] = u'4';
}

bool HasAny(const QString& text, std::initializer_list<const char16_t*> parts)
{
    for (const char16_t* p : parts)
        if (text.contains(QStringView(p)))
            return true;
    return false;
}

} // namespace

bool HasToneChangingChar(QStringView Headword)
{
    // A plain loop: headwords have a few units, and the Pinyin order asks
    // this of every entry.
    return std::any_of(Headword.begin(), Headword.end(), [](QChar c) { return c == Yi || c == Bu; });
}

QChar ToneBeforeChange(QChar Character, QChar Tone)
{
    if (Character == Yi && (Tone == u'2' || Tone == u'4'))
        return u'1';
    if (Character == Bu && Tone == u'2')
        return u'4';
    return Tone;
}

void ApplyToneSandhi(const QString& Pinyin, const QString& Headword, int Mode, QString& Text)
{
    Text = Pinyin;
    if (Mode <= 0 || !HasToneChangingChar(Headword))
        return;
    if (Headword.size() == 1) {
        ChangeSingleCharacter(Headword, Text);
        return;
    }
    const QString lower = LowerAscii(Pinyin);
    if (Mode == 1 && HasAny(lower, {u"yi1", u"bu4"}))
        TToneChanger(Pinyin, Headword, Text).Speak();
    else if (Mode == 2 && HasAny(lower, {u"yi2", u"yi4", u"bu2"}))
        TToneChanger(Pinyin, Headword, Text).Restore();
}
