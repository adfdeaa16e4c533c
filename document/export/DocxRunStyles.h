#pragma once
// The character styles of the DOCX export. A book repeats a handful of run
// formats hundreds of thousands of times; a run whose format many runs share
// names a character style that holds it (w:rStyle) instead of repeating its
// properties, while a format few runs have stays on the runs themselves, as
// a short document keeps all of them. The export counts the formats of all
// runs first (Count), settles which get a style (Settle), then asks each
// run for its style (StyleOf) and writes the styles into styles.xml (Write).
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamWriter>

#include "foundation/DocumentRecords.h"
#include "foundation/fonts/BWFont.h"

class TDocxRunStyles {
public:
    // The style names are chosen so that none is the name of one of the
    // document's paragraph styles.
    explicit TDocxRunStyles(const QList<TBWParStyle>& ParStyles);

    void Count(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic);
    void Settle();
    // The style of a run of this format, empty when the run keeps its
    // properties.
    QString StyleOf(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic) const;
    // One w:style of type character per style, in the order of first use.
    void Write(QXmlStreamWriter& Xml) const;

private:
    // A run format as WriteDocxRunProps writes it, without the run's own
    // superscript (written beside the style).
    struct TKey {
        QString Face;
        TColor Colour;
        int HalfPoints;
        quint8 Flags;
        bool operator==(const TKey&) const = default;
        friend size_t qHash(const TKey& Key, size_t Seed = 0)
        {
            return qHashMulti(Seed, Key.Face, Key.Colour, Key.HalfPoints, Key.Flags);
        }
    };
    struct TFormat {
        TBWFont Font;
        TColor MonoColour;
        quint8 BoldItalic;
        int Runs = 0;
        QString Style;
    };

    static TKey KeyOf(const TBWFont& Font, TColor MonoColour, quint8 BoldItalic);

    QString m_prefix;
    QHash<TKey, int> m_index;
    QList<TFormat> m_formats;
};
