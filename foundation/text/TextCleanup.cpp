#include "foundation/text/TextCleanup.h"

#include "foundation/text/CharClasses.h"
#include "foundation/text/TextConvert.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

namespace {

// Over 16-bit (QString, QChar) and 8-bit (QByteArray, char) text alike.
template <typename Text, typename Char>
int ReplaceCountedChars(Text& text, Char oldChar, Char newChar)
{
    const int count = int(text.count(oldChar));
    if (count > 0 && oldChar != newChar)
        text.replace(oldChar, newChar);
    return count;
}

} // namespace

int ReplaceCharCount(QString& text, QChar oldChar, QChar newChar)
{
    return ReplaceCountedChars(text, oldChar, newChar);
}

int ReplaceCharCountA(QByteArray& text, char oldChar, char newChar)
{
    return ReplaceCountedChars(text, oldChar, newChar);
}

void ReplaceAllExact(const QString& text, const QString& oldText, const QString& newText, QString& result)
{
    // A working copy: the caller may pass the same variable as text and result.
    QString replaced = text;
    if (oldText != newText && !oldText.isEmpty())
        replaced.replace(oldText, newText, Qt::CaseSensitive);   // left to right, never overlapping
    result = replaced;
}

bool RemoveNulChars(QString& text, QChar appendChar)
{
    const qsizetype before = text.size();
    text.remove(QChar(0));
    bool changed = text.size() != before;
    if (!appendChar.isNull()) {
        text.append(appendChar);
        changed = true;
    }
    return changed;
}

void DeleteChars(const QString& text, const QString& chars, QString& result)
{
    QString remaining = text;
    for (QChar c : chars)
        DeleteChar(c, remaining);
    result = remaining;
}

void TruncateAtChar(const QString& text, QChar ch, QString& result)
{
    const qsizetype p = text.indexOf(ch);
    result = p < 0 ? text : text.left(p);
}

bool ContainsAnyChar(const QString& text, const QString& chars)
{
    return std::any_of(chars.cbegin(), chars.cend(), [&](QChar c) { return text.contains(c); });
}

bool RemoveSpaceChars(QString& text)
{
    for (QChar& c : text)
        if (IsSpaceLike(c))
            c = QChar(0);
    return RemoveNulChars(text, QChar(0));
}

namespace {

// The characters of text whose flag in drop is not set.
QString WithoutMarked(const QString& text, const QList<bool>& drop)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!drop[i])
            result.append(text[i]);
    return result;
}

} // namespace

void CollapseSpaces(QString& text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;

    // Spaces at either end go, and a space right after another space: a run
    // keeps its first space only.
    QList<bool> drop(n, false);
    for (qsizetype i = 0; i < n; ++i)
        drop[i] = IsSpaceLike(text[i]) && (i == 0 || i == n - 1 || IsSpaceLike(text[i - 1]));
    text = WithoutMarked(text, drop);

    // No space between two opening brackets or two closing punctuation marks.
    const qsizetype m = text.size();
    drop.fill(false, m);
    bool any = false;
    for (qsizetype i = 1; i + 1 < m; ++i) {
        if (!IsSpaceLike(text[i]))
            continue;
        const QChar before = text[i - 1];
        const QChar after = text[i + 1];
        drop[i] = (IsOpeningBracket(before) && IsOpeningBracket(after))
            || (IsClosingPunctuation(before) && IsClosingPunctuation(after));
        any = any || drop[i];
    }
    if (any)
        text = WithoutMarked(text, drop);
}

void HtmlUnescape(const QString& text, QString& result)
{
    struct TEntity {
        QStringView name;
        QChar ch;
    };
    static const TEntity kEntities[] = {
        {u"&amp;", u'&'},   {u"&lt;", u'<'},          {u"&gt;", u'>'},
        {u"&quot;", u'"'}, {u"&nbsp;", QChar(0x00A0)}, {u"&copy;", QChar(0x00A9)},
    };

    if (!text.contains(u'&')) {
        result = text;
        return;
    }
    // One pass from left to right: what an entity decodes to is never read
    // again, so "&amp;lt;" gives "&lt;".
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const TEntity* hit = nullptr;
        if (text[i] == u'&') {
            const QStringView rest = QStringView(text).mid(i);
            const auto it = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const TEntity& e) { return rest.startsWith(e.name); });
            if (it != std::end(kEntities))
                hit = it;
        }
        if (hit) {
            decoded.append(hit->ch);
            i += hit->name.size();
        } else {
            decoded.append(text[i]);
            ++i;
        }
    }
    result = decoded;
}

void GetMyDocumentsFolder(QString& folder)
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty() || !QDir().mkpath(path)) {
        folder.clear();
        return;
    }
    if (!path.endsWith(u'/'))
        path.append(u'/');
    folder = path;
}
