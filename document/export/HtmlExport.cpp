// The HTML export: a range of words as one XHTML 1.1 page. One line per
// word gives plain paragraphs; two or three lines give a flow of small
// tables whose cells stack the definition, the romanization and the
// characters.
#include <QFileInfo>
#include <QSet>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/fonts/ColorNames.h"
#include "platform/files/DurableFile.h"
#include "platform/text/Translation.h"

namespace {

// This is finished markup, so it must be joined to text that is already escaped and never pass
// through HtmlPageText itself.
const QString Star = QStringLiteral("<sup>*</sup>");
// Character references, not the named entities of the DTD: a reader of
// the XHTML that loads no DTD (an XML parser, xmllint) knows no "&nbsp;".
const QString HtmlNoBreakSpace = QStringLiteral("&#160;");
// Replaces the hyphen in table cells, see CellText.
const QString HtmlEnDash = QStringLiteral("&#8211;");

// Text escaped for the page, without the control characters XML does not
// allow (the syllable marks, character 31, of a reading among them).
QString HtmlPageText(const QString& Text)
{
    // Takes plain text only. Text that already holds character references would have its "&"
    // escaped a second time and show the reference itself on the page.
    QString text = Text.toHtmlEscaped();
    text.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r'; });
    return text;
}

// The language of the page: Chinese in the script its characters are
// shown in, or in the document's main script when none are shown.
QString HtmlPageLanguage(const TBWDocument& Doc)
{
    // Code 2 is the traditional script; every other value, 0 included, gives the simplified tag.
    const int script = Doc.OutputChars > 0 ? Doc.OutputChars : Doc.ChineseMain;
    return script == 2 ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
}

// "color:#rrggbb;", or nothing for a colour that is not set.
QString ColourDeclaration(TColor Colour)
{
    // The empty result can be joined into a style rule as it is, which then has no colour of its
    // own and inherits one.
    if (Colour == ColorUnset)
        return QString();
    QString html;
    ColorToHtml(Colour, html);
    return QStringLiteral("color:") + html + QLatin1Char(';');
}

// Builds the page as one growing string. Page collects the link targets, writes the head, then
// calls WriteWord for each word in order; that method carries the open paragraph, the open anchor
// and the pending blank from one word to the next. As this state is not reset, an object serves
// for one page. It keeps a reference to the document, which must outlive it and have its links
// resolved and link runs assigned beforehand.
class THtmlPageWriter {
public:
    THtmlPageWriter(const TBWDocument& Doc, TColor MonoColour)
        : m_doc(Doc), m_mono(MonoColour), m_lines(Doc.GetOutputLineCount())
    {
    }

    QString Page(const QString& Title, int First, int Last);

private:
    void WriteHead(const QString& Title);
    void WriteStyleRules();
    void WriteWord(int Index, int Last);
    void LineTexts(int Index, QString& First, QString& Second, QString& Third) const;
    QString CellText(const QString& Text) const;
    void OpenAnchor(int Index);

    const TBWDocument& m_doc;
    TColor m_mono;
    // Taken once in the constructor: 1 or less gives plain paragraphs, 2 or 3 give tables. The
    // style rules and the words both go by it, so they must see the same value.
    int m_lines;
    QString m_page;
    bool m_paragraphOpen = false;
    int m_anchorRun = -1;   // the source of the open anchor's link run
    // Set by each word for the one after it, so no blank is left at the end of a paragraph.
    bool m_spaceBefore = false;
    // Indexes of words that link runs point at, gathered before the first word is written because
    // a link may point backwards.
    QSet<int> m_targets;
};

// Leaves the body open for the words; Page closes it.
void THtmlPageWriter::WriteHead(const QString& Title)
{
    m_page += QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                             "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\r"
                             "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"%1\" lang=\"%1\">\r<head>\r"
                             "<meta http-equiv=\"Content-type\" content=\"text/html;charset=UTF-8\" />")
                  .arg(HtmlPageLanguage(m_doc));
    m_page += QStringLiteral("<title>") + HtmlPageText(Title) + QStringLiteral("</title>");
    m_page += QStringLiteral("<style type=\"text/css\">\r");
    WriteStyleRules();
    m_page += QStringLiteral("</style>\r</head>\r<body>");
}

// A single colour is set on the body alone. The colours of the separate lines then stay empty, so
// all the text inherits it.
void THtmlPageWriter::WriteStyleRules()
{
    const bool mono = m_mono != ColorUnset;
    const auto rule = [&](const QString& text) { m_page += text + QLatin1Char('\r'); };
    rule(mono ? QStringLiteral("body {font-size:100%;") + ColourDeclaration(m_mono) + QLatin1Char('}')
              : QStringLiteral("body {font-size:100%;}"));
    const bool chars = m_doc.OutputChars > 0;
    // Plain paragraphs need just the one rule for p, and return before the paragraph styles are
    // looked at.
    if (m_lines <= 1) {
        rule(chars ? QStringLiteral("p {font-family:SimSun;font-size:1.2em;margin-top:1.2em;margin-bottom:1.2em;}")
                   : QStringLiteral("p {font-family:Arial,sans-serif;font-size:1em;margin-top:1em;margin-bottom:1em;}"));
        return;
    }
    // One set of colours serves the whole page, taken from the first font of each kind in the
    // first paragraph style. The document must therefore have at least one paragraph style when it
    // shows two or more lines.
    const TBWParStyle& style = m_doc.ParStyles[0];
    QString defColour;
    QString charColour;
    QString romColour;
    if (!mono) {
        defColour = ColourDeclaration(style.DefFontDef[0].Color);
        // The bottom line of a cell, class c1, holds the characters in their script, or the
        // reading when no characters are shown. Its colour follows the same choice.
        const TBWFontArray& charFonts = m_doc.OutputChars == 1   ? style.DefFontSimp
                                        : m_doc.OutputChars == 2 ? style.DefFontTrad
                                                                 : style.DefFontRom;
        charColour = ColourDeclaration(charFonts[0].Color);
        // Class r1 is the line above. It holds the reading only when characters and reading are
        // both shown; otherwise LineTexts puts the definition there, so it takes the definition's
        // colour.
        romColour = chars && m_doc.OutputRom > 0 ? ColourDeclaration(style.DefFontRom[0].Color) : defColour;
    }
    // Each word is a table of its own, and floating them left sets them side by side and lets them
    // wrap like words in a line.
    rule(QStringLiteral("table {float:left;text-align:center;vertical-align:bottom;}"));
    rule(QStringLiteral("td {text-align:center;vertical-align:bottom;}"));
    rule(QStringLiteral("div, div.n {display:table;vertical-align:bottom;margin-top:0.25em;margin-bottom:1.5em;}"));
    rule(QStringLiteral("div.s {font-size:85%;margin-top:0.5em;margin-bottom:0.25em;}"));
    rule(QStringLiteral("div.h1 {font-size:150%;font-weight:bold;margin-top:1.5em;margin-bottom:1.5em;text-align:center;}"));
    rule(QStringLiteral("div.h2,div.h0,div.h3 {font-size:125%;font-weight:bold;margin-top:0.5em;"
                        "margin-bottom:0.25em;text-align:center;}"));
    rule(QStringLiteral("div.h3 {text-align:left;}"));
    rule(QStringLiteral("div.boxed {border:1px solid black;}"));
    rule(QStringLiteral("p.d1, p.d2, p.d3, p.d4 {font-family:\"Times New Roman\", Times, serif;font-size:0.8em;") +
         defColour + QStringLiteral("margin-top: 0px;margin-bottom: 0px;}"));
    rule(QStringLiteral("p.r1, p.r2 {font-family:Arial,sans-serif;font-size:1em;margin-top: 0px;margin-bottom: 0px;") +
         romColour + QLatin1Char('}'));
    rule(chars ? QStringLiteral("p.c1, p.c2  {font-family:SimSun;font-size:1.2em;margin-top:0px;margin-bottom:0px;") +
                     charColour + QLatin1Char('}')
               : QStringLiteral("p.c1, p.c2 {font-family:Arial,sans-serif;font-size:1em;margin-top:0px;margin-bottom:0px;") +
                     charColour + QLatin1Char('}'));
}

// First is the bottom line of the cell, Second the one above it and Third the top. With characters
// and reading shown they are characters, reading, definition; with characters alone, characters
// and definition; without characters, reading and definition. Third is empty in the last two
// cases. Plain paragraphs use First only.
void THtmlPageWriter::LineTexts(int Index, QString& First, QString& Second, QString& Third) const
{
    QString characters;
    QString reading;
    QString definition;
    m_doc.GetWordOutputChinese(Index, characters);
    m_doc.GetWordOutputReading(Index, reading);
    m_doc.GetWordOutputDefinition(Index, definition);
    Third.clear();
    if (m_doc.OutputChars > 0) {
        First = characters;
        Second = m_doc.OutputRom > 0 ? reading : definition;
        if (m_doc.OutputRom > 0)
            Third = definition;
    } else {
        First = reading;
        Second = definition;
    }
}

// A text of a table cell: escaped, with spaces that do not break and
// dashes that do not join words to the next cell.
QString THtmlPageWriter::CellText(const QString& Text) const
{
    // Escaping comes first, as the references put in below contain "&" themselves. The text
    // "well-to do" becomes "well&#8211;to&#160;do".
    QString cell = HtmlPageText(Text);
    cell.replace(QLatin1Char(' '), HtmlNoBreakSpace);
    cell.replace(QLatin1Char('-'), HtmlEnDash);
    return cell;
}

void THtmlPageWriter::OpenAnchor(int Index)
{
    // A word that links point at but that starts no link run gets an
    // anchor of its own, so that every link resolves inside the page.
    const TBWWord& word = *m_doc.Words.GetItem(Index);
    const int source = word.Range->LinkRunStart;
    // A word that starts its own run is left out here because the link anchor written below
    // carries the id of that word.
    if (m_targets.contains(Index) && source != Index)
        m_page += QStringLiteral("<a id=\"L%1\"></a>").arg(Index);
    // Nothing to open when an anchor is still open from an earlier word, when the word belongs to
    // no run, or when the start of its run is not a word of the document.
    if (m_anchorRun >= 0 || source < 0 || !m_doc.Words.GetItem(source))
        return;
    // The id comes from the start of the run and the address from its target. A run over words 4
    // to 6 that points at word 20 opens with id L4 and address #L20, and the empty anchor above
    // gives word 20 its id L20.
    m_page += QStringLiteral("<a id=\"L%1\" href=\"#L%2\" >").arg(source).arg(m_doc.Words.GetItem(source)->Range->TargetWord);
    m_anchorRun = source;
}

// The order matters for nesting: the paragraph opens first, then the anchor, then the word, and
// they close in reverse. Last is the final word of the exported range, not of the document.
void THtmlPageWriter::WriteWord(int Index, int Last)
{
    const TBWWord& word = *m_doc.Words.GetItem(Index);
    const bool table = m_lines > 1;
    if (!m_paragraphOpen)
        m_page += table ? QStringLiteral("<div class=\"n\">\r") : QStringLiteral("<p>");
    m_paragraphOpen = true;
    OpenAnchor(Index);
    // Each tab before the word becomes one space that does not break, since a browser would fold
    // ordinary white space into one blank.
    m_page += HtmlNoBreakSpace.repeated(qMax(0, word.Data.TabsBefore));
    if (m_spaceBefore)
        m_page += QLatin1Char(' ');
    QString first, second, third;
    LineTexts(Index, first, second, third);
    const QString leading = HtmlPageText(word.GetLeadingOutput());
    const QString trailing = HtmlPageText(word.GetTrailingOutput());
    // An anchor also closes at a paragraph end, so that it never spans
    // two paragraphs (the page would not be well-formed).
    const bool lastOfRun = m_anchorRun >= 0 && (Index == Last || word.Data.EndParagraph ||
                                                m_doc.Words.GetItem(Index + 1)->Range->LinkRunStart != m_anchorRun);
    // The test above checks for the last word first, so the word after it is never asked for. In a
    // run over words 4 to 6, word 6 closes the anchor because the next word has a different run
    // start.
    const QString close = lastOfRun ? QStringLiteral("</a>") : QString();
    // Reset now, though the closing tag is written further down, so that the next word can open an
    // anchor of its own.
    if (lastOfRun)
        m_anchorRun = -1;
    if (!table) {
        // The star of a paranote stands before the word and that of a footnote after it, both as
        // markup outside the escaped text.
        m_page += (word.Paranote ? Star : QString()) + leading + HtmlPageText(first) + trailing;
        if (word.Data.FootnoteSource)
            m_page += Star;
        if (word.Data.InvisibleStop)
            m_page += HtmlNoBreakSpace + HtmlNoBreakSpace;
        m_page += close;
    } else {
        // On a page of three lines the side cells get a blank definition line as well, so that
        // each cell of the table stacks the same number of lines.
        const QString filler = m_lines == 3 ? QStringLiteral("<p class=\"d1\" >") + HtmlNoBreakSpace + QStringLiteral("</p>") : QString();
        // An empty paragraph would collapse to no height, so a blank that does not break holds the
        // line open.
        const QString upper = second.isEmpty() ? HtmlNoBreakSpace : CellText(second);
        m_page += QStringLiteral("<table><tr>");
        // Leading punctuation gets a cell of its own on the bottom line, so the upper lines stay
        // centred over the word alone.
        if (!leading.isEmpty() || word.Paranote)
            m_page += QStringLiteral("<td>") + filler + QStringLiteral("<p class=\"r1\" >") + HtmlNoBreakSpace + QStringLiteral("</p><p class=\"c1\" >") +
                      (word.Paranote ? Star : QString()) + leading + QStringLiteral("</p></td>");
        if (m_lines == 3)
            m_page += QStringLiteral("<td><p class=\"d1\" >") + CellText(third) + QStringLiteral("</p><p class=\"r1\" >") +
                      upper + QStringLiteral("</p><p class=\"c1\" >") + CellText(first) + QStringLiteral("</p></td>");
        else
            m_page += QStringLiteral("<td><p class=\"r1\" >") + upper + QStringLiteral("</p><p class=\"c1\" >") +
                      CellText(first) + QStringLiteral("</p></td>");
        // The cell is also needed without any trailing text, to hold the footnote star or the two
        // blanks of an invisible stop.
        if (!trailing.isEmpty() || word.Data.FootnoteSource || word.Data.InvisibleStop)
            m_page += QStringLiteral("<td>") + filler + QStringLiteral("<p class=\"r1\" >") + HtmlNoBreakSpace + QStringLiteral("</p><p class=\"c1\" >") +
                      trailing + (word.Data.FootnoteSource ? Star : QString()) +
                      (word.Data.InvisibleStop ? HtmlNoBreakSpace + HtmlNoBreakSpace : QString()) +
                      QStringLiteral("</p></td>");
        // The anchor closes after the table, as it was opened before it; it encloses whole tables.
        m_page += QStringLiteral("</tr></table>") + close + QLatin1Char('\r');
    }
    if (word.HasLineBreak())
        m_page += QStringLiteral("<br />");
    // Words are parted by a blank unless this one forbids it. When characters are shown, a blank
    // follows only if SegmentChinOnlyText is set.
    m_spaceBefore = !word.Data.NoSpaceAfter && !(m_doc.OutputChars > 0 && !m_doc.SegmentChinOnlyText);
    if (word.Data.EndParagraph) {
        m_page += table ? QStringLiteral("</div>\r") : QStringLiteral("</p>");
        m_paragraphOpen = false;
        m_spaceBefore = false;   // a paragraph does not start with a blank
    }
}

// First and Last are both included and must be valid indexes with First not above Last; ExportHtml
// checks this.
QString THtmlPageWriter::Page(const QString& Title, int First, int Last)
{
    // Goes through the whole document and not just the range, so a word may get an anchor for a
    // link that lies outside the exported part.
    for (const TBWWord* word : m_doc.Words) {
        const TBWWord* source = m_doc.Words.GetItem(word->Range->LinkRunStart);
        if (source && source->Range->TargetWord >= 0)
            m_targets.insert(source->Range->TargetWord);
    }
    WriteHead(Title);
    for (int i = First; i <= Last; ++i)
        WriteWord(i, Last);
    // The range may stop in the middle of a paragraph, whose element is then still open.
    if (m_paragraphOpen)
        m_page += m_lines > 1 ? QStringLiteral("</div>") : QStringLiteral("</p>");
    m_page += QStringLiteral("\r</body>\r</html>");
    return m_page;
}

} // namespace

bool TBWDocument::ExportHtml(const QString& FileName, int FirstWord, TColor MonoColour, int LastWord)
{
    // Also refuses an empty document, as no LastWord from 0 up is below a count of 0. The caller
    // gets false without a message, unlike a failed save.
    if (FirstWord < 0 || LastWord >= Words.Count() || FirstWord > LastWord)
        return false;
    // Both calls must come before the writer runs, which reads the run starts and targets of the
    // words.
    ResolveLinks(true);
    AssignLinkRuns(false);
    THtmlPageWriter writer(*this, MonoColour);
    // The title is the file name without its last extension, so "lesson.v2.html" gives
    // "lesson.v2". The bytes are UTF-8, as the head of the page declares.
    const QByteArray page = writer.Page(QFileInfo(FileName).completeBaseName(), FirstWord, LastWord).toUtf8();
    QString error;
    if (SaveWholeFile(FileName, page, error))
        return true;
    // Both values go in through one call of arg, so a file name that contains "%2" is not mistaken
    // for the place of the error text.
    ShowMessageBox(nullptr, _("The document could not be exported to %1:\n%2").arg(FileName, error), _("Brushwell"),
                   mbOk | mbIconError);
    return false;
}
