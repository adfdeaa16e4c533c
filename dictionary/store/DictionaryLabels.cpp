// Part-of-speech and category labels: lines "Name (abbreviation)=id"; a
// definition record keeps only the id.
#include "dictionary/DictionaryClass.h"
#include "foundation/text/NumberHelpers.h"

namespace {

constexpr int MaxLabelId = 255;
constexpr int MaxLabelLines = 255;

QString NamePart(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line : line.left(eq);
}

int LabelId(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? -1 : StrToIntFullWidth(line.mid(eq + 1), -1);
}

// The text between the last "(" and the end of the name part, less its
// last character (the closing ")").
QString Abbreviation(const QString& line)
{
    const QString name = NamePart(line);
    const qsizetype open = name.lastIndexOf(u'(');
    if (open < 0)
        return QString();
    return name.mid(open + 1, qMax<qsizetype>(0, name.size() - open - 2));
}

} // namespace

QString TDictionary::GetLabelText(int Id, const QStringList& List) const
{
    if (List.isEmpty())
        return QString();
    if (Id >= 1) {
        for (const QString& line : List) {
            if (LabelId(line) == Id)
                return Abbreviation(line);
        }
    }
    return Abbreviation(List.first());
}

int TDictionary::LabelIdByText(const QString& Text, QStringList& List, bool AddMissing)
{
    if (Text.isEmpty() || Text == u"-")
        return 0;
    for (const QString& line : List) {
        if (Abbreviation(line) == Text)
            return qMax(0, LabelId(line));
    }
    if (AddMissing && List.size() < MaxLabelLines)
        return AddLabel(List, Text, -1, Text);
    return 0;
}

int TDictionary::AddLabel(QStringList& List, const QString& Name, int Id, const QString& Abbreviation)
{
    if (Id < 0) {
        QList<bool> used(MaxLabelId + 1, false);
        for (const QString& line : List) {
            const int id = LabelId(line);
            if (id >= 1 && id <= MaxLabelId)
                used[id] = true;
        }
        Id = int(used.indexOf(false, 1));
        if (Id < 0)
            return 0;
    }
    // A record keeps the id in one byte: a larger id would name another label.
    if (Id == 0 || Id > MaxLabelId)
        return 0;
    List.append(Name + QStringLiteral(" (") + Abbreviation + QStringLiteral(")=") + QString::number(Id));
    Saved = false;
    return Id;
}
