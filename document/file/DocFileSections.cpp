/*
 * Cleans text on its way into a document file, so that control characters cannot split a line or a
 * field, and finds where the word block starts.
 */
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
    QString text = Value;
    if (HasControlChar(text))
        for (QChar& c : text)
            if (c.unicode() < 32)
                c = u' ';
    // The reader trims a value: written trimmed, what it reads back is
    // what the next save writes again.
    return text.trimmed();
}

QString IniLine(const QString& Line)
{
    // Only the first "=" divides name from value: "a = b = c" becomes "a=b = c".
    const qsizetype eq = Line.indexOf(u'=');
    return eq < 0 ? IniValue(Line) : IniValue(Line.left(eq)) + u'=' + IniValue(Line.mid(eq + 1));
}

QString WordField(const QString& Text)
{
    if (!HasControlChar(Text))
        return Text;
    // Dropped, not blanked as in IniValue: a TAB inside "ab" leaves "ab".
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
