/*
 * Ticks the senses of a result row that match a document word's definition, by splitting that
 * definition at its slashes and comparing the parts with each sense's text.
 */
#include "shell/doccommands/DocDefinitionMarks.h"

#include <QStringList>

namespace {

QChar AsciiLower(QChar c)
{
    // Letters outside A to Z pass unchanged, so "É" and "é" still differ.
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

}  // namespace

bool SameTextIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

void ChooseDocumentDefinitions(TResultSenses& senses, const QString& definition)
{
    ClearSenseChoices(senses);
    // A part the row lacks, or one more than the row offers, chooses
    // nothing.
    for (const QString& part : definition.split(u'/')) {
        for (TResultSense& sense : senses) {
            // Passing over chosen senses lets a repeated part take the next equal sense.
            if (!sense.Chosen && SameTextIgnoringAsciiCase(sense.Text, part)) {
                sense.Chosen = true;
                break;
            }
        }
    }
}
