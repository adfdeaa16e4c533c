#include "document/file/DocFileSections.h"

#include <QStringList>

namespace {

bool HasControlChar(const QString& Text)
{
    for (QChar c : Text)
        if (c.unicode() < 32)
            return true;
    return false;
}

} // namespace

namespace DocFile {

QString IniValue(const QString& Value)
{
    if (!HasControlChar(Value))
        return Value;
    QString text = Value;
    for (QChar& c : text)
        if (c.unicode() < 32)
            c = u' ';
    return text;
}

QString WordField(const QString& Text)
{
    if (!HasControlChar(Text))
        return Text;
    QString text;
    text.reserve(Text.size());
    for (QChar c : Text)
        if (c.unicode() >= 32)
            text.append(c);
    return text;
}

int FindWordsLine(const QStringList& Lines)
{
    const qsizetype at = Lines.indexOf(WordsLine);
    return at >= 0 && at < Lines.size() - 1 ? int(at) : -1;
}

} // namespace DocFile
