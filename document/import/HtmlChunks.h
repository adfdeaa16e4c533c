#pragma once
// The reader of an HTML or XHTML text for the import: a flat stream of
// steps, each a text chunk and the tag after it. No tree is built: a tree
// builder would merge text and add implied elements, which would change
// the chunks and so the word divisions.
//
// - A chunk is the text up to the next tag, its references decoded, its
//   HTML white space (line feeds, returns, tabs, form feeds) made blanks,
//   runs of blanks shrunk to one, leading blanks dropped and one trailing
//   blank kept. "<wbr>" continues the chunk.
// - A tag is its name: the first token (ending at white space, "/" or
//   ">"), lower-cased, "/name" for a closing tag, "!--" for a comment.
//   Declarations, processing instructions and CDATA sections are neither
//   text nor tags; the contents of script and style are skipped.
// - With alt texts asked for, an <img> with an alt attribute gives the tag
//   "alt_" and then a step whose chunk is "<img>" + the alt text and whose
//   tag is "/alt_".
#include <QString>

class THtmlChunkReader {
public:
    THtmlChunkReader(const QString& Html, bool IncludeAltText);

    // The next step; false, with both empty, at the end of the text.
    bool NextHtmlChunk(QString& Chunk, QString& Tag);

    // Characters not read yet.
    qsizetype Remaining() const { return m_html.size() - m_pos; }

private:
    enum TMarkup { mkText, mkSkipped, mkTag };
    TMarkup ReadMarkup(qsizetype At, QString& Tag, qsizetype& Next);
    TMarkup ReadTag(qsizetype At, QString& Tag, qsizetype& Next);
    qsizetype TagEnd(qsizetype From) const;
    void ReadAltText(qsizetype From, qsizetype End);
    qsizetype SkipRawText(const QString& Name, qsizetype From) const;

    const QString& m_html;
    bool m_includeAltText;
    qsizetype m_pos = 0;
    bool m_altPending = false;
    QString m_altText;
};

// Makes the raw text of one chunk its import form (see above), appending it
// to Chunk.
void AppendChunkText(QStringView Raw, QString& Chunk);
