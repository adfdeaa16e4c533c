#pragma once
// The plain rules behind the Dictionary Settings dialog: reading the lines
// of the language and label lists, unique language names, the lowest free
// number, and the text checks that keep an edited list readable.
#include <QList>
#include <QString>
#include <QStringList>

// One line "Name=number" of the language list.
struct TLanguageLine {
    QString Name;
    int Number = 0;   // 0 when the line holds no number
};
TLanguageLine SplitLanguageLine(const QString& Line);
// The name of the first language of a language list, the dictionary's
// main definition language; empty for an empty list.
QString FirstLanguageName(const QStringList& Languages);

// One line "Name (abbreviation)=id" of a part-of-speech or category list.
// A name without '(' has no abbreviation; Id is -1 without a number.
struct TLabelLine {
    int Id = -1;
    QString Name;
    QString Abbreviation;
};
TLabelLine SplitLabelLine(const QString& Line);

// Name, or the first variant of it no other name equals exactly: a last
// digit '0'..'8' goes up by one, otherwise "2" is appended, until free.
QString MakeUniqueName(QString Name, const QStringList& OtherNames);

// The lowest number First..Last not in Used; 0 when all are used.
int LowestFreeNumber(const QList<int>& Used, int First, int Last);

// A count in the user's locale, with thousands separators.
QString FormatCount(qint64 Count);

// Why an edited name or abbreviation cannot be stored in its list line
// (empty when it can): it must not be blank, '=' would end the name, and
// parentheses in an abbreviation would move where the name is cut.
QString LanguageNameProblem(const QString& Name);
QString LabelTextProblem(const QString& Text, bool Abbreviation);
