// Header and footer texts and fonts of a page, the placeholders they and
// the exports use, and the print job title.
#include "document/BWDocuments.h"
#include "document/layout/PageTextParts.h"

namespace {

// The page kind of a page number: 0 first, 1 second, 2 odd (the default), 3 even.
int PageKind(const TBWPageLayout& Layout, int Page)
{
    if (Page == 1 && Layout.HeadFootDiffFirst)
        return 0;
    if (Page == 2 && Layout.HeadFootDiffSecond)
        return 1;
    if (!Layout.HeadFootDiffOddEven || Page % 2 != 0)
        return 2;
    return 3;
}

int ValidKind(int Index)
{
    return Index >= 0 && Index < PageKindCount ? Index : 2;
}

// Replaces Placeholder by Value; an empty value takes as much of the
// separator before it as stands there, longest first.
void ReplaceOrDrop(QString& Text, const QString& Placeholder, const QString& Value, const QString& Separator)
{
    if (Value.isEmpty()) {
        for (int k = 0; k <= Separator.size(); ++k)
            Text.remove(Separator.mid(k) + Placeholder);
        return;
    }
    Text.replace(Placeholder, Value);
}

bool AnyNonEmpty(const std::array<QString, PageKindCount>& Texts)
{
    for (const QString& text : Texts)
        if (!text.isEmpty())
            return true;
    return false;
}

} // namespace

void TBWDocument::ExpandPageTexts(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                                  int PageCount, bool ShortCodes) const
{
    Result = Text;
    Result.replace(QStringLiteral("{DocTitle}"), Title);
    if (PageNum >= 0) {
        QString number = QString::number(PageNum);
        // The two copies of a page in a dual output are told apart.
        if (!ShortCodes && DualPDFOutput)
            number += DualPassActive ? QLatin1Char('b') : QLatin1Char('a');
        Result.replace(QStringLiteral("{PageNum}"), number);
    }
    if (PageCount >= 0)
        Result.replace(QStringLiteral("{PageCount}"), QString::number(PageCount));
    ReplaceOrDrop(Result, QStringLiteral("{ChinLang}"), ShortCodes ? GetOutputScriptAbbrev() : GetOutputScriptName(),
                  Separator);
    // Without an output romanization the scheme's name ("No romanization")
    // is no value to print.
    const QString scheme = OutputRom == 0 ? QString() : ShortCodes ? GetOutputRomAbbrev() : GetOutputRomName();
    ReplaceOrDrop(Result, QStringLiteral("{RomScheme}"), scheme, Separator);
    ReplaceOrDrop(Result, QStringLiteral("{DefLang}"),
                  ShortCodes ? GetOutputDefLangAbbrev() : GetOutputDefLangName(), Separator);
}

void TBWDocument::ExpandPlaceholders(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                                     int PageCount) const
{
    ExpandPageTexts(Text, PageNum, Result, Separator, PageCount, false);
}

void TBWDocument::ExpandShortCodes(const QString& Text, int PageNum, QString& Result, const QString& Separator,
                                   int PageCount) const
{
    ExpandPageTexts(Text, PageNum, Result, Separator, PageCount, true);
}

void TBWDocument::GetPrintTitle(QString& Title) const
{
    ExpandShortCodes(this->Title, -1, Title, QStringLiteral(" + "), -1);
}

// Pages numbered on from PageOffset count to the last number they reach:
// the second document of a joined PDF prints "Page 4 of 6", not "of 3".
void TBWDocument::GetHeaderTextForPage(int Page, int PageOffset, QString& Text) const
{
    ExpandPlaceholders(GetHeaderText(PageKind(PageLayout, Page)), Page + PageOffset, Text, QStringLiteral(" + "),
                       GetPageCount() + PageOffset);
}

void TBWDocument::GetFooterTextForPage(int Page, int PageOffset, QString& Text) const
{
    ExpandPlaceholders(GetFooterText(PageKind(PageLayout, Page)), Page + PageOffset, Text, QStringLiteral(" + "),
                       GetPageCount() + PageOffset);
}

void TBWDocument::GetHeaderFontForPage(int Page, TBWFont& Font) const
{
    Font = GetHeaderFont(PageKind(PageLayout, Page));
}

void TBWDocument::GetFooterFontForPage(int Page, TBWFont& Font) const
{
    Font = GetFooterFont(PageKind(PageLayout, Page));
}

QString TBWDocument::GetHeaderText(int Index) const
{
    return PageLayout.HeaderText[ValidKind(Index)];
}

QString TBWDocument::GetFooterText(int Index) const
{
    return PageLayout.FooterText[ValidKind(Index)];
}

TBWFont TBWDocument::GetHeaderFont(int Index) const
{
    return PageLayout.HeaderFont[ValidKind(Index)];
}

TBWFont TBWDocument::GetFooterFont(int Index) const
{
    return PageLayout.FooterFont[ValidKind(Index)];
}

bool TBWDocument::HasHeaderText() const
{
    return AnyNonEmpty(PageLayout.HeaderText);
}

bool TBWDocument::HasFooterText() const
{
    return AnyNonEmpty(PageLayout.FooterText);
}

QStringList SplitPageTextParts(const QString& Text)
{
    QStringList parts(1);
    for (int i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('%') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('|')) {
            parts.last() += QLatin1Char('|');
            ++i;
        } else if (Text[i] == QLatin1Char('|')) {
            parts.append(QString());
        } else {
            parts.last() += Text[i];
        }
    }
    return parts;
}

namespace {

// One part as stored before a separator (Separated) or at the end.
QString EscapedPageTextPart(const QString& Part, bool Separated)
{
    QString text = Part;
    text.replace(QLatin1Char('|'), QLatin1String("%|"));
    if (Separated && text.endsWith(QLatin1Char('%')))
        text += QChar(0x2060);
    return text;
}

}  // namespace

QString JoinPageTextParts(const QString& Left, const QString& Centre, const QString& Right)
{
    const bool withCentre = !Centre.isEmpty() || !Right.isEmpty();
    const bool withRight = !Right.isEmpty();
    QString text = EscapedPageTextPart(Left, withCentre);
    if (withCentre)
        text += QLatin1Char('|') + EscapedPageTextPart(Centre, withRight);
    if (withRight)
        text += QLatin1Char('|') + EscapedPageTextPart(Right, false);
    return text;
}
