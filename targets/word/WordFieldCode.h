#pragma once
// Reading an annotated word back from the code of a Word EQ field, as the
// RTF builder writes it (foundation/RtfBuilder.md) or as Word's array form
// gives it. Pure text arithmetic: the Word target adds the fonts.
#include <QChar>
#include <QString>
#include <QtGlobal>

// The layouts: 0 overstrike (\o with the parts stacked), 1 phonetic guide
// (\* ... \o\ac), 2 array (\co1), 255 none.
enum : quint8 { afOverstrike = 0, afPhoneticGuide = 1, afArray = 2, afNone = 255 };

// One part of the field: its text, the \up value written before it, and
// where its text starts in the code (0-based; -1 when the part is absent).
struct TAnnotationFieldPart {
    QString Text;
    int Up = 0;
    int Pos = -1;
};

struct TAnnotationFieldParts {
    quint8 Layout = afNone;
    TAnnotationFieldPart Chars;
    TAnnotationFieldPart Reading;
    TAnnotationFieldPart Definition;
};

// The layout and parts of a field code whose arguments are divided by
// separator; afNone with every part empty for any other code.
TAnnotationFieldParts ParseAnnotationFieldCode(const QString& code, QChar separator);

// The number written between "\up" and the next "(" of code, trimmed; 0
// when either is missing or it is no number.
int ReadFieldRaise(const QString& code);
