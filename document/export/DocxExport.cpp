// The DOCX export: the words become the body of word/document.xml, the
// rest of the package comes from DocxParts.
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamWriter>

#include "document/BWDocuments.h"
#include "document/export/DocxParts.h"
#include "document/export/DocxProperties.h"
#include "document/export/DocxRunStyles.h"
#include "document/export/OoxmlNames.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/files/ZipArchive.h"
#include "platform/files/ZipDeflater.h"
#include "platform/text/Translation.h"
#include "platform/values/Rounding.h"

namespace {

// A comma ends an argument of an EQ field, so the document's own commas
// become the look-alike U+201A inside a field.
QString FieldText(QString Text)
{
    return Text.replace(QLatin1Char(','), QChar(0x201A));
}

// Takes every byte and keeps none: the writer of the counting walk.
class TNullDevice : public QIODevice {
public:
    TNullDevice() { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 Size) override { return Size; }
};

// Walks the words once to count the formats of their runs (Counting: the
// runs are counted, not written), or once to write the body, each run
// naming the style its format settled on.
class TDocxBodyWriter {
public:
    TDocxBodyWriter(const TBWDocument& Doc, TColor MonoColour, QXmlStreamWriter& Xml, TDocxRunStyles& RunStyles,
                    bool Counting)
        : m_doc(Doc), m_mono(MonoColour), m_xml(Xml), m_runStyles(RunStyles), m_counting(Counting),
          m_lines(Doc.GetOutputLineCount())
    {
    }

    void WriteBody();
    QStringList UsedStyles;

private:
    void OpenParagraph(const TBWWord& Word);
    void WriteWord(int Index);
    void WriteWordText(int Index, const TBWWord& Word);
    void WriteRubyField(int Index, const TBWFont& Main);
    void WriteStackedField(int Index, const TBWFont& Main);
    void WriteSectionProps();
    void WriteBookmark(int Index);
    int HyperlinkTarget(const TBWWord& Word) const;
    quint8 BoldItalic(int Index, const TBWWord& Word) const;

    // A run with its text (w:t) or field code (w:instrText).
    void WriteRun(const QString& Text, const TBWFont& Font, bool Superscript = false, bool Code = false);
    // The w:rPr of a run: the style its format settled on, else the properties.
    void WriteRunFormat(const TBWFont& Font, bool Superscript);
    // A field character; Format, when given, is the run's format.
    void WriteFieldChar(const char* Type, const TBWFont* Format = nullptr);
    void WriteBreak(bool Page);

    const TBWDocument& m_doc;
    TColor m_mono;
    QXmlStreamWriter& m_xml;
    TDocxRunStyles& m_runStyles;
    bool m_counting;
    int m_lines;
    quint8 m_boldItalic = dbiFont;
    int m_bookmarkId = 0;
    QSet<int> m_targets;
};

void TDocxBodyWriter::WriteRunFormat(const TBWFont& Font, bool Superscript)
{
    m_xml.writeStartElement(QStringLiteral("w:rPr"));
    const QString style = m_runStyles.StyleOf(Font, m_mono, m_boldItalic);
    if (style.isEmpty()) {
        WriteDocxRunProps(Font, m_xml, m_mono, m_boldItalic, Superscript);
    } else {
        m_xml.writeEmptyElement(QStringLiteral("w:rStyle"));
        m_xml.writeAttribute(QStringLiteral("w:val"), style);
        if (Superscript) {
            m_xml.writeEmptyElement(QStringLiteral("w:vertAlign"));
            m_xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("superscript"));
        }
    }
    m_xml.writeEndElement();
}

void TDocxBodyWriter::WriteRun(const QString& Text, const TBWFont& Font, bool Superscript, bool Code)
{
    if (m_counting) {
        m_runStyles.Count(Font, m_mono, m_boldItalic);
        return;
    }
    m_xml.writeStartElement(QStringLiteral("w:r"));
    WriteRunFormat(Font, Superscript);
    m_xml.writeStartElement(Code ? QStringLiteral("w:instrText") : QStringLiteral("w:t"));
    if (Code || Text.startsWith(QLatin1Char(' ')) || Text.endsWith(QLatin1Char(' ')))
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    m_xml.writeCharacters(Text);
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

void TDocxBodyWriter::WriteFieldChar(const char* Type, const TBWFont* Format)
{
    if (m_counting) {
        if (Format)
            m_runStyles.Count(*Format, m_mono, m_boldItalic);
        return;
    }
    m_xml.writeStartElement(QStringLiteral("w:r"));
    if (Format)
        WriteRunFormat(*Format, false);
    m_xml.writeEmptyElement(QStringLiteral("w:fldChar"));
    m_xml.writeAttribute(QStringLiteral("w:fldCharType"), QString::fromLatin1(Type));
    m_xml.writeEndElement();
}

void TDocxBodyWriter::WriteBreak(bool Page)
{
    m_xml.writeStartElement(QStringLiteral("w:r"));
    m_xml.writeEmptyElement(QStringLiteral("w:br"));
    if (Page)
        m_xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
    m_xml.writeEndElement();
}

void TDocxBodyWriter::WriteBody()
{
    const int count = m_doc.Words.Count();
    if (m_doc.ExportLinks) {
        for (int i = 0; i < count; ++i) {
            const int target = HyperlinkTarget(*m_doc.Words.GetItem(i));
            if (target >= 0)
                m_targets.insert(target);
        }
    }
    m_xml.writeStartElement(QStringLiteral("w:body"));
    bool open = false;
    for (int i = 0; i < count; ++i) {
        const TBWWord& word = *m_doc.Words.GetItem(i);
        if (!open)
            OpenParagraph(word);
        open = true;
        WriteWord(i);
        if (word.Data.EndParagraph) {
            m_xml.writeEndElement();
            open = false;
        }
    }
    if (open)
        m_xml.writeEndElement();
    WriteSectionProps();
    m_xml.writeEndElement();
}

void TDocxBodyWriter::OpenParagraph(const TBWWord& Word)
{
    m_xml.writeStartElement(QStringLiteral("w:p"));
    m_xml.writeStartElement(QStringLiteral("w:pPr"));
    const int styleIndex = Word.Data.ParStyle;
    const int overrideIndex = Word.Data.ParOverride;
    quint8 groups = 0;
    const TBWParStyle* override = nullptr;
    if (styleIndex >= 0 && styleIndex < m_doc.ParStyles.size()) {
        const TBWParStyle& style = m_doc.ParStyles[styleIndex];
        m_xml.writeEmptyElement(QStringLiteral("w:pStyle"));
        m_xml.writeAttribute(QStringLiteral("w:val"), style.StyleName);
        if (!UsedStyles.contains(style.StyleName))
            UsedStyles.append(style.StyleName);
        if (overrideIndex >= 0 && overrideIndex < m_doc.ParOverrides.size()) {
            override = &m_doc.ParOverrides[overrideIndex];
            groups = DocxParDifferences(*override, style);
        }
    }
    WriteDocxParGroups(override ? *override : TBWParStyle(), groups, true, true, m_xml);
    m_xml.writeEndElement();
}

int TDocxBodyWriter::HyperlinkTarget(const TBWWord& Word) const
{
    const TBWWord* source = m_doc.Words.GetItem(Word.Range->LinkRunStart);
    if (!source)
        return -1;
    const int target = source->Range->TargetWord;
    return target >= 0 && target < m_doc.Words.Count() ? target : -1;
}

void TDocxBodyWriter::WriteBookmark(int Index)
{
    const QString id = QString::number(m_bookmarkId++);
    m_xml.writeEmptyElement(QStringLiteral("w:bookmarkStart"));
    m_xml.writeAttribute(QStringLiteral("w:id"), id);
    m_xml.writeAttribute(QStringLiteral("w:name"), QStringLiteral("W%1").arg(Index + 1));
    m_xml.writeEmptyElement(QStringLiteral("w:bookmarkEnd"));
    m_xml.writeAttribute(QStringLiteral("w:id"), id);
}

quint8 TDocxBodyWriter::BoldItalic(int Index, const TBWWord& Word) const
{
    if (m_doc.OutputChars <= 0 || Word.HasChineseText())
        return dbiFont;
    const bool reference = m_doc.IsResolvedReference(Index);
    if (Word.Data.Bold || (reference && m_doc.ReferencesBold))
        return dbiBold;
    if (Word.Data.Italic || (reference && m_doc.ReferencesItalic))
        return dbiItalic;
    return dbiFont;
}

void TDocxBodyWriter::WriteWord(int Index)
{
    const TBWWord& word = *m_doc.Words.GetItem(Index);
    TBWFont main;
    if (m_doc.OutputChars > 0)
        m_doc.GetWordChineseFont(Index, m_doc.OutputChars == 1, main);
    else
        m_doc.GetWordRomFont(Index, main);
    m_boldItalic = dbiFont;
    if (word.Paranote)
        WriteRun(QStringLiteral("*"), main, true);
    m_boldItalic = BoldItalic(Index, word);
    int target = -1;
    if (m_doc.ExportLinks) {
        // Every word a link points at carries a bookmark, source or not, so
        // that each hyperlink resolves inside the package.
        if (word.Range->LinkRunStart == Index || m_targets.contains(Index))
            WriteBookmark(Index);
        target = HyperlinkTarget(word);
    }
    if (target >= 0) {
        m_xml.writeStartElement(QStringLiteral("w:hyperlink"));
        m_xml.writeAttribute(QStringLiteral("w:anchor"), QStringLiteral("W%1").arg(target + 1));
    }
    const bool superscript = word.Data.Superscript;
    const QString leading = word.GetLeadingOutput();
    if (!leading.isEmpty())
        WriteRun(leading, main, superscript);
    WriteWordText(Index, word);
    const QString trailing = word.GetTrailingOutput();
    if (!trailing.isEmpty())
        WriteRun(trailing, main, superscript);
    if (word.Data.FootnoteSource)
        WriteRun(QStringLiteral("*"), main, true);
    if (word.Data.InvisibleStop)
        WriteRun(QString(QChar(0x00A0)), main, superscript);
    if (word.HasLineBreak())
        WriteBreak(word.Data.PageBreak);
    if (target >= 0)
        m_xml.writeEndElement();
    const bool spaced = m_lines > 1 || m_doc.OutputChars <= 0 || m_doc.SegmentChinOnlyText;
    if (spaced && !word.HasLineBreak() && !word.Data.EndParagraph && !word.Data.NoSpaceAfter) {
        TBWFont spaceFont = main;
        if (m_lines > 1) {
            TBWFont face;
            if (m_doc.OutputRom > 0)
                m_doc.GetWordRomFont(Index, face);
            else
                m_doc.GetWordDefFont(Index, face);
            spaceFont.Name = face.Name;
        }
        WriteRun(QStringLiteral(" "), spaceFont, superscript);
    }
}

void TDocxBodyWriter::WriteWordText(int Index, const TBWWord& Word)
{
    TBWFont main;
    if (m_doc.OutputChars > 0)
        m_doc.GetWordChineseFont(Index, m_doc.OutputChars == 1, main);
    else
        m_doc.GetWordRomFont(Index, main);
    if (m_lines > 1 && Word.HasChineseText()) {
        WriteFieldChar("begin");
        const bool ruby = m_lines == 2 && GetOptions()->UseRubyFieldsEffective();
        if (ruby)
            WriteRubyField(Index, main);
        else
            WriteStackedField(Index, main);
        // LibreOffice gives the characters of a ruby field the format of the
        // run that closes the field, not that of their own run: without one
        // they fell back to the paragraph's defaults (or took the format of
        // the space before them), so the closing run carries theirs.
        WriteFieldChar("end", ruby ? &main : nullptr);
        return;
    }
    QString text;
    if (m_doc.OutputChars > 0)
        m_doc.GetWordOutputChinese(Index, text);
    else
        m_doc.GetWordOutputReading(Index, text);
    if (!text.isEmpty())
        WriteRun(text, main, Word.Data.Superscript);
}

void TDocxBodyWriter::WriteRubyField(int Index, const TBWFont& Main)
{
    // The upper line is the romanization, or the definition when that is
    // the second line; the base is the characters, or the romanization.
    const bool romanizationAbove = m_doc.OutputChars > 0 && m_doc.OutputRom > 0;
    TBWFont upperFont;
    QString upper;
    QString base;
    if (romanizationAbove) {
        m_doc.GetWordRomFont(Index, upperFont);
        m_doc.GetWordOutputReading(Index, upper);
    } else {
        m_doc.GetWordDefFont(Index, upperFont);
        m_doc.GetWordOutputDefinition(Index, upper);
    }
    if (m_doc.OutputChars > 0)
        m_doc.GetWordOutputChinese(Index, base);
    else
        m_doc.GetWordOutputReading(Index, base);
    const int raiseOfUpper = RaiseOf(upperFont);
    const int raise = RoundHalfEven(Main.Size) - 1 + raiseOfUpper;
    const QString format = QStringLiteral("EQ \\* jc0 \\* \"Font:%1\" \\* hps%2 \\o(\\s\\up %3")
                               .arg(upperFont.Name)
                               .arg(RoundHalfEven(double(upperFont.Size) * 2))
                               .arg(raise);
    WriteRun(format, Main, false, true);
    WriteRun(QLatin1Char('(') + FieldText(upper) + QLatin1Char(')'), upperFont, false, true);
    WriteRun(QLatin1Char(',') + FieldText(base) + QLatin1Char(')'), Main, false, true);
}

namespace {

// A raised line of a stacked field, with a blank on each side. LibreOffice
// reads an overstrike field whose raised text holds no blank as combined
// characters and loses the base text; with the blanks it keeps the field.
// Word centres each part of the overstrike, so blanks on both sides keep
// the line centred over its characters.
QString RaisedFieldText(const QString& Text)
{
    return u' ' + FieldText(Text) + u' ';
}

}  // namespace

void TDocxBodyWriter::WriteStackedField(int Index, const TBWFont& Main)
{
    WriteRun(QStringLiteral("EQ \\o"), Main, false, true);
    int raise = 0;
    QString characters;
    if (m_doc.OutputChars > 0) {
        m_doc.GetWordOutputChinese(Index, characters);
        WriteRun(QLatin1Char('(') + FieldText(characters), Main, false, true);
        raise = RoundHalfEven(Main.Size) - 1;
    }
    QString reading;
    if (m_doc.OutputRom > 0) {
        TBWFont font;
        m_doc.GetWordRomFont(Index, font);
        m_doc.GetWordOutputReading(Index, reading);
        if (raise < 1) {
            WriteRun(QLatin1Char('(') + FieldText(reading), font, false, true);
        } else {
            raise += m_doc.GetWordRomRaise(Index);
            WriteRun(QStringLiteral(",\\s\\up %1(%2)").arg(raise).arg(RaisedFieldText(reading)), font, false, true);
            raise += RoundHalfEven(font.Size) - 1;
        }
    }
    if (m_doc.GetOutputDefLang() > 0 && raise > 0) {
        TBWFont font;
        QString definition;
        m_doc.GetWordDefFont(Index, font);
        m_doc.GetWordOutputDefinition(Index, definition);
        raise += m_doc.GetWordDefRaise(Index);
        WriteRun(QStringLiteral(",\\s\\up %1(%2)").arg(raise).arg(RaisedFieldText(definition)), font, false, true);
    }
    WriteRun(QStringLiteral(")"), Main, false, true);
    // A reader that cannot lay out the stacked form shows the field's
    // result, so the result holds the base text rather than nothing.
    WriteFieldChar("separate");
    WriteRun(m_doc.OutputChars > 0 ? characters : reading, Main);
}

void TDocxBodyWriter::WriteSectionProps()
{
    const TBWPageLayout& page = m_doc.PageLayout;
    m_xml.writeStartElement(QStringLiteral("w:sectPr"));
    m_xml.writeEmptyElement(QStringLiteral("w:pgSz"));
    m_xml.writeAttribute(QStringLiteral("w:w"), QString::number(PointsToTwips(m_doc.GetPageWidth())));
    m_xml.writeAttribute(QStringLiteral("w:h"), QString::number(PointsToTwips(m_doc.GetPageHeight())));
    m_xml.writeAttribute(QStringLiteral("w:orient"), page.Portrait ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    m_xml.writeEmptyElement(QStringLiteral("w:pgMar"));
    const auto twips = [&](const char* name, float points) {
        m_xml.writeAttribute(QString::fromLatin1(name), QString::number(PointsToTwips(points)));
    };
    twips("w:top", page.MarginTop);
    twips("w:bottom", page.MarginBottom);
    twips("w:left", page.MarginLeft);
    twips("w:right", page.MarginRight);
    twips("w:header", page.HeaderFromEdge);
    twips("w:footer", page.FooterFromEdge);
    m_xml.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
    m_xml.writeEndElement();
}

// The document part, deflated as it is written: a book's part runs to
// hundreds of megabytes and is never held whole. The words are walked twice,
// first to count the formats of the runs (writing nowhere), then to write.
bool DocxDocument(const TBWDocument& Doc, TColor MonoColour, QStringList& UsedStyles, TDocxRunStyles& RunStyles,
                  TZipMember& Part, QString& Error)
{
    TNullDevice null;
    QXmlStreamWriter nowhere(&null);
    TDocxBodyWriter(Doc, MonoColour, nowhere, RunStyles, true).WriteBody();
    RunStyles.Settle();
    TZipDeflater deflater;
    QXmlStreamWriter xml(&deflater);
    StartDocxPart(xml, QStringLiteral("w:document"),
                  {{"wpc", Ooxml::NsWpc}, {"mc", Ooxml::NsMc}, {"o", Ooxml::NsO}, {"r", Ooxml::NsR},
                   {"m", Ooxml::NsM}, {"v", Ooxml::NsV}, {"wp14", Ooxml::NsWp14}, {"wp", Ooxml::NsWp},
                   {"w10", Ooxml::NsW10}, {"w", Ooxml::NsW}, {"w14", Ooxml::NsW14}, {"wpg", Ooxml::NsWpg},
                   {"wpi", Ooxml::NsWpi}, {"wne", Ooxml::NsWne}, {"wps", Ooxml::NsWps}});
    xml.writeAttribute(QStringLiteral("mc:Ignorable"), QStringLiteral("w14 wp14"));
    TDocxBodyWriter body(Doc, MonoColour, xml, RunStyles, false);
    body.WriteBody();
    xml.writeEndDocument();
    UsedStyles = body.UsedStyles;
    if (deflater.Finish(QStringLiteral("word/document.xml"), Part))
        return true;
    Error = deflater.errorString();
    return false;
}

} // namespace

bool TBWDocument::ExportDocx(const QString& FileName, TColor MonoColour, int LastWord)
{
    Q_UNUSED(LastWord);
    ResolveLinks(true);
    AssignLinkRuns(false);
    QStringList usedStyles;
    TDocxRunStyles runStyles(ParStyles);
    TZipMember document;
    QString error;
    if (DocxDocument(*this, MonoColour, usedStyles, runStyles, document, error)) {
        const QList<TZipMember> members{
            {QStringLiteral("[Content_Types].xml"), DocxContentTypes()},
            {QStringLiteral("docProps/app.xml"), DocxAppProperties()},
            {QStringLiteral("docProps/core.xml"), DocxCoreProperties()},
            std::move(document),
            {QStringLiteral("word/settings.xml"), DocxSettings(PageLayout.MirrorMargins)},
            {QStringLiteral("word/styles.xml"), DocxStyles(ParStyles, usedStyles, runStyles)},
            {QStringLiteral("word/_rels/document.xml.rels"), DocxDocumentRels()},
            {QStringLiteral("_rels/.rels"), DocxPackageRels()},
        };
        if (WriteZipArchive(FileName, members, error))
            return true;
    }
    ShowMessageBox(nullptr, _("The document could not be exported to %1:\n%2").arg(FileName, error), _("Brushwell"),
                   mbOk | mbIconError);
    return false;
}
