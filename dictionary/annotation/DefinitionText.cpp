/*
 * Shortens definition texts in one pass over their characters and then tidies the '/'-separated
 * result. ShortenDefinition feeds TBracketTrimmer character by character and must call Finish,
 * since the last piece has no '/' after it to close it. Spaces around slashes and at the ends go
 * next, and repeats are dropped last, so that pieces are compared in their final form. The
 * remaining functions test a definition or pick a fallback for it.
 */
#include "dictionary/annotation/DefinitionText.h"

#include <QSet>
#include <QStringList>

namespace {

// Copies the pieces without their leading and trailing bracketed groups.
class TBracketTrimmer {
public:
    void Add(QChar Ch)
    {
        if (Ch == u'/') {
            EndPiece();
            Out += Ch;
            return;
        }
        const bool bracket = Ch == u'(' || Ch == u')';
        if (Ch == u'(')
            ++Depth;
        else if (Ch == u')' && Depth > 0)
            --Depth;
        // For "(coll.) to go (formal)" copying starts at the space after the first ')', and Kept
        // ends at 7, after " to go "; the later "(formal)" is copied but cut off again by
        // EndPiece. Brackets in the middle survive because text after them moves Kept on.
        const bool atTop = !bracket && Depth == 0;
        Copying = Copying || atTop;
        if (!Copying)
            return;
        Out += Ch;
        if (atTop)
            Kept = Out.size();
    }

    QString Finish()
    {
        EndPiece();
        return Out;
    }

private:
    // Drops what followed the last character outside brackets.
    void EndPiece()
    {
        // Kept is -1 when the piece had nothing outside brackets; nothing of it was copied then,
        // so there is nothing to cut.
        if (Kept >= 0)
            Out.truncate(Kept);
        // Without this reset an unclosed '(' would swallow the pieces that follow.
        Depth = 0;
        Copying = false;
        Kept = -1;
    }

    QString Out;
    int Depth = 0;
    bool Copying = false;
    qsizetype Kept = -1;   // the copy's length after its last character outside brackets
};

void RemoveSpacesAroundSlashes(QString& Text)
{
    // One pass takes only one space from each side, so "a  / b" needs a second pass to become
    // "a/b".
    while (Text.contains(QStringLiteral(" /")) || Text.contains(QStringLiteral("/ "))) {
        Text.replace(QStringLiteral(" /"), QStringLiteral("/"));
        Text.replace(QStringLiteral("/ "), QStringLiteral("/"));
    }
}

QString RemoveRepeatedPieces(const QString& Text)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& piece : Text.split(u'/')) {
        // The folded text is only the key; the piece keeps its own case, so "to go/To go" gives
        // "to go". Empty pieces count as repeats of each other too.
        const QString key = piece.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        kept.append(piece);
    }
    return kept.join(u'/');
}

} // namespace

void ShortenDefinition(const QString& Text, bool Dedupe, QString& Result)
{
    if (Text.size() < 3) {
        Result = Text;
        return;
    }
    TBracketTrimmer trimmer;
    for (const QChar ch : Text)
        trimmer.Add(ch);
    QString shortened = trimmer.Finish();
    RemoveSpacesAroundSlashes(shortened);
    shortened = shortened.trimmed();
    if (Dedupe && shortened.contains(u'/'))
        shortened = RemoveRepeatedPieces(shortened);
    Result = shortened;
}

QString ShortDefinitionOrWhole(const QString& Text)
{
    QString shortened;
    ShortenDefinition(Text, false, shortened);
    return shortened.isEmpty() ? Text : shortened;
}

bool HasDefinitionLetter(const QString& Text)
{
    for (QChar ch : Text) {
        if (ch.isLetter() && ch.script() != QChar::Script_Han)
            return true;
    }
    return false;
}

bool IsBlankDefinition(const QString& Text)
{
    return Text.isEmpty() || Text == u"-" || Text == u" ";
}
