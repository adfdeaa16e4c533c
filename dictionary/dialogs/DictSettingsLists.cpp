/*
 * Takes the "Name=number" and "Name (abbreviation)=id" lines of the settings lists apart, and
 * supplies the names and checks that keep edited lines splittable. The functions share no state.
 * The problem checks guard the characters at which the split functions cut, so a change to one
 * side needs the same change on the other.
 */
#include "dictionary/dialogs/DictSettingsLists.h"

#include <QLocale>

#include "foundation/text/NumberHelpers.h"
#include "foundation/text/TextScan.h"
#include "platform/text/Translation.h"

TLanguageLine SplitLanguageLine(const QString& Line)
{
    // The last '=' counts: "English=1" has it at 7 and gives "English" and 1.
    const qsizetype eq = Line.lastIndexOf(u'=');
    if (eq < 0)
        return {Line, 0};
    return {Line.left(eq), StrToIntFullWidth(Line.mid(eq + 1), 0)};
}

QString FirstLanguageName(const QStringList& Languages)
{
    return SplitLanguageLine(Languages.value(0)).Name;
}

TLabelLine SplitLabelLine(const QString& Line)
{
    TLabelLine label;
    const qsizetype eq = Line.lastIndexOf(u'=');
    QString name = Line;
    if (eq >= 0) {
        label.Id = StrToIntFullWidth(Line.mid(eq + 1), -1);
        name = Line.left(eq);
    }
    // Cut at the last '(' (1-based position): the name before it without
    // the separating space, the abbreviation after it without the ')'.
    const int open = LastOpenParenPos(name);
    // For "noun (n)" open is 6: left(5) is "noun ", which loses its space, and mid(6) is "n)",
    // which loses the parenthesis.
    if (open < 1) {
        label.Name = name;
        return label;
    }
    label.Name = name.left(open - 1);
    if (label.Name.endsWith(u' '))
        label.Name.chop(1);
    label.Abbreviation = name.mid(open);
    label.Abbreviation.chop(1);
    return label;
}

QString MakeUniqueName(QString Name, const QStringList& OtherNames)
{
    // With "Verb" and "Verb2" taken the result is "Verb3". A final '9' is not raised, so "Verb9"
    // becomes "Verb92"; an empty name becomes "2".
    while (OtherNames.contains(Name, Qt::CaseSensitive)) {
        const QChar last = Name.isEmpty() ? QChar() : Name.back();
        if (last >= u'0' && last <= u'8')
            Name.back() = QChar(last.unicode() + 1);
        else
            Name += u'2';
    }
    return Name;
}

int LowestFreeNumber(const QList<int>& Used, int First, int Last)
{
    for (int n = First; n <= Last; ++n) {
        if (!Used.contains(n))
            return n;
    }
    return 0;
}

QString FormatCount(qint64 Count)
{
    return QLocale().toString(Count);
}

QString LanguageNameProblem(const QString& Name)
{
    if (Name.trimmed().isEmpty())
        return _("A language needs a name.");
    if (Name.contains(u'='))
        return _("A language name cannot contain \"=\".");
    return QString();
}

QString LabelTextProblem(const QString& Text, bool Abbreviation)
{
    if (Text.trimmed().isEmpty())
        return Abbreviation ? _("An abbreviation cannot be empty.") : _("A name cannot be empty.");
    if (Text.contains(u'='))
        return _("Names and abbreviations cannot contain \"=\".");
    if (Abbreviation && (Text.contains(u'(') || Text.contains(u')')))
        return _("An abbreviation cannot contain parentheses.");
    return QString();
}
