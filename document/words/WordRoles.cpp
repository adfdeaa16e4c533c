// The roles of a word's stored texts under its document's scripts and
// schemes, the file forms of its readings, its stems and lengths.
#include "document/BWDocuments.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"

// Holds one word's answers to questions that depend on its document. The script, scheme and
// paragraph style getters ask Document() at each call, so a change of the document's settings
// shows at once; without a document they give 0 or rsNone. The text getters then pick the stored
// text by that answer, with NoText as the lasting empty string to refer to when no reading or
// definition applies. The field getters and setters join and split a reading and its alternative
// at '&'.
const QString TBWWord::NoText;

namespace {

// Reading "a" gives "a" without an alternative, "a&" when the alternative is also "a", and "a&b"
// when it is "b".
QString ReadingField(const QString& Reading, const QString& Alt)
{
    if (Alt.isEmpty())
        return Reading;
    if (Alt == Reading)
        return Reading + u'&';
    return Reading + u'&' + Alt;
}

void ParseReadingField(const QString& Text, TWordText& Reading, TWordText& Alt)
{
    // Only the first '&' splits: "a&b&c" gives "a" and "b&c".
    const qsizetype amp = Text.indexOf(u'&');
    if (amp < 0) {
        Reading = Text;
        Alt = TWordText();
        return;
    }
    Reading = Text.left(amp);
    // A closing '&' stands for an alternative equal to the reading, so "a&" keeps it distinct from
    // having none.
    Alt = amp == Text.size() - 1 ? Reading : TWordText(Text.mid(amp + 1));
}

} // namespace

QString TBWWord::GetMandarinField() const { return ReadingField(Data.MandarinReading, Data.MandarinAlt); }
QString TBWWord::GetCantoneseField() const { return ReadingField(Data.CantoneseReading, Data.CantoneseAlt); }
void TBWWord::SetMandarinField(const QString& Text)
{
    ParseReadingField(Text, Data.MandarinReading, Data.MandarinAlt);
    Unrecorded = true;
}

void TBWWord::SetCantoneseField(const QString& Text)
{
    ParseReadingField(Text, Data.CantoneseReading, Data.CantoneseAlt);
    Unrecorded = true;
}

quint8 TBWWord::GetSubScript() const
{
    const TBWDocument* doc = Document();
    return doc ? doc->ChineseSub : 0;
}

TRomanizationScheme TBWWord::GetRom1Scheme() const
{
    const TBWDocument* doc = Document();
    return doc ? doc->Romanization1 : rsNone;
}

TRomanizationScheme TBWWord::GetRom2Scheme() const
{
    const TBWDocument* doc = Document();
    return doc ? doc->Romanization2 : rsNone;
}

const QString& TBWWord::ReadingOfScheme(TRomanizationScheme Scheme) const
{
    // Text() makes all branches const QString lvalues, so the returned reference is not bound to a
    // temporary.
    return IsMandarinScheme(Scheme)    ? Data.MandarinReading.Text()
           : IsCantoneseScheme(Scheme) ? Data.CantoneseReading.Text()
                                       : NoText;
}

const QString& TBWWord::GetSubText() const { return TextOfScript(GetSubScript()); }

const QString& TBWWord::GetRom1Text() const { return ReadingOfScheme(GetRom1Scheme()); }
const QString& TBWWord::GetRom2Text() const { return ReadingOfScheme(GetRom2Scheme()); }

namespace {

QString DisplayReading(const TBWWord& Word, TRomanizationScheme Scheme)
{
    QString text;
    if (IsMandarinScheme(Scheme))
        RenderMandarinRomanization(Word.Data.MandarinReading, Scheme, false, text);
    else if (IsCantoneseScheme(Scheme))
        RenderCantoneseRomanization(Word.Data.CantoneseReading, Scheme, text);
    return text;
}

} // namespace

QString TBWWord::GetRom1Display() const { return DisplayReading(*this, GetRom1Scheme()); }
QString TBWWord::GetRom2Display() const { return DisplayReading(*this, GetRom2Scheme()); }

const QString& TBWWord::GetDefinition(int Slot) const
{
    // Slots count from 1, the array from 0.
    return IsValidDefSlot(Slot) ? Data.Definitions[Slot - 1] : NoText;
}

int TBWWord::GetSuffixLength() const
{
    // A stored length outside the main text counts as no suffix: with three characters, 4 gives 0.
    return Data.SuffixLength >= 0 && Data.SuffixLength <= GetMainText().size() ? Data.SuffixLength : 0;
}

// The view points into Text, so it must not outlive it; the stem getters copy it at once.
QStringView TBWWord::StemOf(const QString& Text) const
{
    const int suffix = GetSuffixLength();
    // The suffix was checked against the main text only, and the sub text may be shorter. A suffix
    // that would leave nothing is ignored: length 2 cuts "abc" to "a" but leaves "ab" whole.
    return suffix >= 1 && suffix < Text.size() ? QStringView(Text).left(Text.size() - suffix) : QStringView(Text);
}

QString TBWWord::GetMainStem() const { return StemOf(GetMainText()).toString(); }
QString TBWWord::GetSubStem() const { return StemOf(GetSubText()).toString(); }

int TBWWord::GetParStyleIndex() const
{
    const TBWDocument* doc = Document();
    return doc && Data.ParStyle >= 0 && Data.ParStyle < doc->GetParStyleCount() ? Data.ParStyle : 0;
}

int TBWWord::GetTotalLength() const
{
    return int(Data.LeadingText.size() + GetMainText().size() + Data.TrailingText.size());
}
