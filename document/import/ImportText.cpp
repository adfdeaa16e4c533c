// The whole import of a plain text: line-break and blank clean-up, the
// character clean-up, tokenising, segmentation and the passes after it.
#include "document/import/TextImport.h"

#include "document/BWDocuments.h"
#include "document/annotation/PostSegmentation.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextCleanup.h"
#include "foundation/text/TextConvert.h"
#include "foundation/text/VariantChars.h"
#include "platform/text/Translation.h"

namespace {

constexpr QChar CR = u'\r';

// Blanks at line starts go and runs of blanks shrink to one, in one pass.
void CollapseLineBlanks(QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (QChar ch : std::as_const(Text)) {
        if (ch == u' ' && !out.isEmpty() && (out.back() == CR || out.back() == u' '))
            continue;
        out.append(ch);
    }
    Text = out;
}

// Every run of line breaks becomes one, in one pass.
void CollapseLineBreakRuns(QString& Text)
{
    QString out;
    out.reserve(Text.size());
    for (QChar ch : std::as_const(Text)) {
        if (ch == CR && !out.isEmpty() && out.back() == CR)
            continue;
        out.append(ch);
    }
    Text = out;
}

// The HTML import cleans every chunk up on its own: a phrase the text
// lacks costs only the search.
void ReplacePhrase(QString& Text, QStringView From, QStringView To)
{
    if (!Text.contains(From))
        return;
    QString result;
    ReplaceAllExact(Text, From.toString(), To.toString(), result);
    Text = result;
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
    ReplaceCharCount(Text, QChar(0x2010), u'-');
    ReplaceCharCount(Text, QChar(0x02BB), QChar(0x2018));
    ReplaceCharCount(Text, QChar(0x02BC), QChar(0x2019));
    Text.remove(QChar(0x2060));
    Text.remove(QChar(0x200F));
    const TBWOptions* options = GetOptions();
    if (options->ReplaceFullWidthChars)
        FullWidthToAscii(Text);
    if (options->CorrectVariants) {
        if (Document.ChineseMain == 2)
            NormalizeVariantChars(Text);
        else
            NormalizeMeParticle(Text);
    }
    ReplaceSpaceLikes(Text);
    if (Mode == wdKeepAuto || Mode == wdKeepStrict)
        return;
    // 本书 ("this book") is a word of its own, never the end of a title such
    // as 日本书纪; the blank makes it a division.
    ReplacePhrase(Text, u"必得好处", u"必 得 好处");
    ReplacePhrase(Text, u"必得好處", u"必 得 好處");
    ReplacePhrase(Text, u"本书", u"本书 ");
    ReplacePhrase(Text, u"本書", u"本書 ");
    ReplacePhrase(Text, u"日本书 纪", u"日本书纪");
    ReplacePhrase(Text, u"日本書 紀", u"日本書紀");
}

void SegmentText(TBWDocument& Document, QString Text, TWordDivisionMode Mode)
{
    NormalizeImportText(Document, Text, Mode);
    const int first = Document.Words.Count();
    TokenizeText(Document, Text, Mode);
    SegmentWords(Document, first, Mode);
}

void TBWDocument::ImportText(const QString& Text, TWordDivisionMode Mode)
{
    QString text = Text;
    if (!text.contains(CR) && text.count(u'\n') + text.count(u'\v') >= 2) {
        text.replace(u'\n', CR);
        text.replace(u'\v', CR);
    }
    text.replace(QStringLiteral("\r\n"), QString(CR));
    CollapseLineBlanks(text);
    if (IsDoubleSpacedText(text))
        CollapseLineBreakRuns(text);
    if (text.startsWith(CR))
        text.remove(0, 1);
    SegmentText(*this, text, Mode);

    ApplyImportPasses(*this, 0);
}
