/*
 * Works out the small decisions of an import from plain values: message texts, file names, article
 * numbers, the group of a stray chapter and positions of the progress bar. The functions keep no
 * state and do not call one another, so they can be used in any order. LastArticleNumber alone
 * looks into a document, and it only reads the bookmarks of its words.
 */
#include "document/import/EpubImportRules.h"

#include <QFileInfo>

#include "document/BWDocuments.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/text/CharClasses.h"
#include "platform/values/Rounding.h"

namespace {

constexpr int ProgressMaximum = 10000;
constexpr int LetterGroups = 26;
const QString ArticlePrefix = QStringLiteral("article");

QString GroupMark(int Group)
{
    // Past "z" a letter would leave the alphabet: the number keeps the
    // name to letters and digits.
    return Group >= 1 && Group <= LetterGroups ? QString(QChar(96 + Group)) : QString::number(Group);
}

QString WithoutExtension(const QString& Href)
{
    const qsizetype dot = Href.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? Href : Href.left(dot);
}

} // namespace

QString ImportResultText(bool Cancelled, int Imported, int Failed)
{
    QString text = Cancelled ? QStringLiteral("Import aborted.\r") : QString();
    if (Imported == 0)
        text += QStringLiteral("No files imported. ");
    else if (Imported == 1)
        text += QStringLiteral("1 file successfully imported. ");
    else
        text += QStringLiteral("%1 files successfully imported. ").arg(Imported);
    if (Failed == 0)
        text += QStringLiteral("(No errors)");
    else if (Failed == 1)
        text += QStringLiteral("(1 file not imported)");
    else
        text += QStringLiteral("(%1 files not imported)").arg(Failed);
    return text;
}

QString ProposedPdfName(const QString& SourceFile, int FirstGroup, int LastGroup)
{
    const QFileInfo info(SourceFile);
    const QString suffix = info.suffix();
    QString name = info.fileName();
    // The extra character is the dot: "Novel.epub" has the suffix "epub" and loses five
    // characters.
    if (!suffix.isEmpty())
        name.chop(suffix.size() + 1);
    if (FirstGroup > 0) {
        name += GroupMark(FirstGroup);
        if (LastGroup > FirstGroup)
            name += QLatin1Char('-') + GroupMark(LastGroup);
    }
    return name + QStringLiteral(".pdf");
}

int LastArticleNumber(const TBWDocument& Doc, bool AutoFormat, int FileCount)
{
    const int words = Doc.Words.Count();
    if (!AutoFormat || (words == 0 && FileCount <= 1))
        return -1;
    // The least result for a document with words is 1, even when none of them has an article
    // bookmark.
    int last = words > 0 ? 1 : 0;
    for (int i = 0; i < words; ++i) {
        const QString name = Doc.Words[i]->Range->BookmarkName.toLower();
        if (!name.startsWith(ArticlePrefix))
            continue;
        bool ok = false;
        const int number = name.mid(ArticlePrefix.size()).trimmed().toInt(&ok);
        // "Article 12" counts as 12. A rest that is no number, as in "article two", counts as -1
        // and so cannot change the maximum.
        last = qMax(last, ok ? number : -1);
    }
    return last;
}

int NonLinearHome(const QString& Href, const QStringList& FirstChildHrefs)
{
    const QString name = WithoutExtension(Href);
    int home = -1;
    for (int i = 0; i < FirstChildHrefs.size(); ++i) {
        const QString first = WithoutExtension(FirstChildHrefs.at(i));
        // The size test comes first because it guarantees that a character follows the prefix.
        // That character must be punctuation, so "ch05" is no home for "ch051".
        if (first.size() < name.size() && name.startsWith(first) && IsUnicodePunctuation(name.at(first.size()))) {
            if (home >= 0)
                return -1;   // two homes: neither
            home = i;
        }
    }
    return home;
}

quint8 OutputSchemeFromText(const QString& Text)
{
    return Text == QLatin1String("-") ? 0 : RomanizationSchemeFromName(Text);
}

int ImportProgressPosition(qint64 Done, qint64 Total)
{
    // A Total of 0 or less shows a full bar and avoids the division. 1 of 3 gives 3333.
    return Total > 0 ? RoundHalfEven(double(Done) / double(Total) * ProgressMaximum) : ProgressMaximum;
}
