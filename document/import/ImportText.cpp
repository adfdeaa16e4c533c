// The whole import of a plain text: line-break and blank clean-up, the
// character clean-up, tokenising, segmentation and the passes after it.
#include "document/import/TextImport.h"

#include <algorithm>

#include "document/BWDocuments.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "foundation/text/TextCleanup.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/VariantChars.h"
#include "platform/values/Rounding.h"
#include "platform/text/Translation.h"

namespace {

constexpr QChar CR = u'\r';

// Drops each character for which Drop(character, last character kept) holds,
// in one pass in place (nothing kept before: a null character).
template <typename DropFn>
void DropChars(QString& Text, DropFn Drop)
{
    QChar* text = Text.data();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar ch = text[i];
        if (!Drop(ch, kept > 0 ? text[kept - 1] : QChar()))
            text[kept++] = ch;
    }
    Text.truncate(kept);
}

// Blanks at line starts go and runs of blanks shrink to one.
void CollapseLineBlanks(QString& Text)
{
    DropChars(Text, [](QChar ch, QChar last) { return ch == u' ' && (last == CR || last == u' '); });
}

// Every run of line breaks becomes one.
void CollapseLineBreakRuns(QString& Text)
{
    DropChars(Text, [](QChar ch, QChar last) { return ch == CR && last == CR; });
}

// The phrase repairs, in one pass: 必得好处 (好處) becomes 必 得 好处, and
// 本书 (本書) is a word of its own, never the end of a title such as 日本书纪:
// a blank after it makes it a division, except in that title. The HTML
// import cleans every chunk up on its own, and most texts hold none of the
// phrases: the scan for their first two characters is all they cost.
void RepairPhrases(QString& Text)
{
    const QStringView text(Text);
    const qsizetype n = text.size();
    auto at = [&](qsizetype i) { return i >= 0 && i < n ? text[i].unicode() : char16_t(0); };
    auto startsPhrase = [&](qsizetype i) {
        const char16_t ch = text[i].unicode(), next = at(i + 1);
        return (ch == u'必' && next == u'得') || (ch == u'本' && (next == u'书' || next == u'書'));
    };
    qsizetype i = 0;
    while (i + 1 < n && !startsPhrase(i))
        ++i;
    if (i + 1 >= n)
        return;
    QString out;
    out.reserve(n + n / 16);
    out.append(text.left(i));
    while (i < n) {
        const char16_t ch = text[i].unicode();
        if (ch == u'必' && at(i + 1) == u'得' && at(i + 2) == u'好' && (at(i + 3) == u'处' || at(i + 3) == u'處')) {
            out.append(u"必 得 好");
            out.append(text[i + 3]);
            i += 4;
        } else if (ch == u'本' && (at(i + 1) == u'书' || at(i + 1) == u'書')) {
            const char16_t book = at(i + 1);
            const bool title = at(i - 1) == u'日' && at(i + 2) == (book == u'书' ? u'纪' : u'紀');
            out.append(text.mid(i, 2));
            if (!title)
                out.append(u' ');
            i += 2;
        } else {
            out.append(text[i]);
            ++i;
        }
    }
    Text = out;
}
}   // namespace

QString GetWordDivisionModeName(TWordDivisionMode Mode)
{
    switch (Mode) {
    case wdAutomatic: return _("Automatic");
    case wdIgnoreAuto: return _("Ignore word divisions (Auto)");
    case wdIgnoreStrict: return _("Ignore word divisions (Strict)");
    case wdKeepAuto: return _("Keep word divisions (Auto)");
    case wdKeepStrict: return _("Keep word divisions (Strict)");
    default: return QStringLiteral("-");
    }
}

bool IsDoubleSpacedText(const QString& Text)
{
    qint64 paired = 0, single = 0, high = 0, low = 0;
    for (qsizetype i = 1; i + 1 < Text.size(); ++i) {
        const QChar ch = Text[i];
        if (ch == CR) {
            if (Text[i - 1] == CR || Text[i + 1] == CR)
                ++paired;
            else
                ++single;
        } else if (ch.unicode() <= 256) {
            ++low;
        } else {
            ++high;
        }
    }
    return paired > 10 * single && high > low;
}

void NormalizeImportText(const TBWDocument& Document, QString& Text, TWordDivisionMode Mode)
{
    // Each step is a pass over the text; most texts need neither these
    // nor the blanks below, which one look tells.
    const bool marks = std::any_of(Text.cbegin(), Text.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u >= 0x02BB && u <= 0x2060 && (u == 0x2010 || u == 0x02BB || u == 0x02BC || u == 0x2060 || u == 0x200F);
    });
    if (marks) {
        ReplaceCharCount(Text, QChar(0x2010), u'-');
        ReplaceCharCount(Text, QChar(0x02BB), QChar(0x2018));
        ReplaceCharCount(Text, QChar(0x02BC), QChar(0x2019));
        Text.remove(QChar(0x2060));
        Text.remove(QChar(0x200F));
    }
    const TBWOptions* options = GetOptions();
    if (options->ReplaceFullWidthChars)
        FullWidthToAscii(Text);
    if (options->CorrectVariants) {
        if (Document.ChineseMain == 2)
            NormalizeVariantChars(Text);
        else
            NormalizeMeParticle(Text);
    }
    if (std::any_of(Text.cbegin(), Text.cend(), [](QChar ch) { return ch.unicode() > 0x20 && IsSpaceLike(ch); }))
        ReplaceSpaceLikes(Text);
    if (Mode == wdKeepAuto || Mode == wdKeepStrict)
        return;
    RepairPhrases(Text);
}

void SegmentText(TBWDocument& Document, QString Text, TWordDivisionMode Mode)
{
    NormalizeImportText(Document, Text, Mode);
    const int first = Document.Words.Count();
    TokenizeText(Document, Text, Mode);
    SegmentWords(Document, first, Mode);
}

namespace {

// The import's clean-up of line ends and blanks, on the whole text.
QString CleanImportLines(const QString& Text)
{
    QString text = Text;
    // Text from this system ends its lines with a line feed alone: each one
    // ends a paragraph, as CR LF does in text that has carriage returns
    // (where a lone line feed stays a line break). A vertical tab is always
    // a line break inside its paragraph.
    if (!text.contains(CR))
        text.replace(u'\n', CR);
    else
        text.replace(QStringLiteral("\r\n"), QString(CR));
    CollapseLineBlanks(text);
    if (IsDoubleSpacedText(text))
        CollapseLineBreakRuns(text);
    if (text.startsWith(CR))
        text.remove(0, 1);
    return text;
}

// About this many characters make one part of an import with progress.
constexpr qsizetype ImportPartLength = 4096;

// Where the part that begins at Start ends: at the first paragraph break
// from ImportPartLength characters on, or at the end of the text. The
// tokeniser ends a paragraph at the end of every text it is given, so a
// part that ends at a break needs the break no more.
qsizetype ImportPartEnd(const QString& Text, qsizetype Start)
{
    const qsizetype from = Start + ImportPartLength;
    if (from >= Text.size())
        return Text.size();
    const qsizetype end = Text.indexOf(CR, from);
    return end < 0 ? Text.size() : end;
}

}   // namespace

void TBWDocument::ImportText(const QString& Text, TWordDivisionMode Mode)
{
    SegmentText(*this, CleanImportLines(Text), Mode);
    ApplyImportPasses(*this, 0);
}

bool TBWDocument::ImportText(const QString& Text, TWordDivisionMode Mode, const std::function<bool(int)>& Progress)
{
    const QString text = CleanImportLines(Text);
    // The parts are segmented by one segmenter, which keeps what the
    // dictionary answered from part to part.
    const TSegmentationSession session;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = ImportPartEnd(text, start);
        SegmentText(*this, text.mid(start, end - start), Mode);
        start = end + 1;
        if (Progress && !Progress(RoundHalfEven(100.0 * double(end) / double(text.size()))))
            return false;
    }
    ApplyImportPasses(*this, 0);
    return true;
}
