#pragma once
// What the pages of a PDF drew, font by font, for the fonts' text maps.
//
// Qt's PDF writer gives each glyph the lowest code point that the font
// draws with it, not the character that was drawn: where a CJK font draws
// a radical and an ideograph alike (Noto CJK SC draws ⼾ with the glyph of
// 户, ⽤ with that of 用), the map names the radical, and no table of
// equivalents can tell which ideograph the glyph stood for in this font.
// The record of the characters drawn can: a glyph gives back the
// character of the document that the font draws with it.
#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QSet>
#include <QString>

// One face as a PDF names it (its PostScript name, blanks as '_'), and the
// characters drawn that it has a glyph for, by glyph.
struct TPdfFaceGlyphs {
    QRawFont Face;
    QHash<quint32, QList<char32_t>> Drawn;
    QSet<char32_t> Characters;   // every character drawn in the fonts this face served
};
using TPdfGlyphTexts = QHash<QByteArray, TPdfFaceGlyphs>;

class TPdfDrawnText {
public:
    // Records Text drawn in Font (its fallback faces included).
    void Add(const QFont& Font, const QString& Text);
    // The faces that drew the recorded texts, by the name a PDF gives them.
    TPdfGlyphTexts Glyphs() const;

private:
    struct TFontText {
        QSet<char32_t> Seen;
        QList<char32_t> Characters;
    };
    QHash<QFont, TFontText> m_fonts;
};

// The character that the text map of the face named FontName should give
// for the glyph Qt mapped to Code: Code itself when it was drawn, else the
// character drawn with the same glyph; 0 when the record cannot tell.
char32_t DrawnCharacter(const TPdfGlyphTexts& Glyphs, const QByteArray& FontName, char32_t Code);

// The PostScript name of Face as a PDF names the font (blanks as '_');
// empty when the face has none.
QByteArray PdfFontName(const QRawFont& Face);
