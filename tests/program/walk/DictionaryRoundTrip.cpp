/*
 * Checks that a dictionary survives being saved and loaded. The dictionary in memory is written to
 * a byte buffer, read back and set up as a second dictionary; both are then turned into text and
 * compared line by line. The text leaves out what a load may change, the record numbers and rank
 * values, and names entries and definitions by their place instead. Rank order is kept in lines of
 * its own, so a changed order still shows.
 */
#include "tests/program/walk/DictionaryRoundTrip.h"

#include <QBuffer>
#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/file/DictionaryFileCodec.h"

namespace {

// Languages are numbered from 1 to this; a definition with another language number appears in no
// rank line.
constexpr int WalkDefinitionLanguages = 4;

// Overwrites four bytes with dots, so the length and all later offsets stay the same. A position
// not wholly inside the bytes changes nothing.
void MaskWord(QByteArray& bytes, qsizetype at)
{
    if (at >= 0 && at + 4 <= bytes.size())
        bytes.replace(at, 4, QByteArray(4, '.'));
}

// The entry's records as stored, its own rank and its definitions' ranks
// masked: a load renumbers ranks, keeping only their order.
QByteArray EntryBytesWithoutRanks(TDictionary& dictionary, int entry)
{
    const QByteArrayView view = dictionary.GetEntryRecordView(entry);
    QByteArray bytes = view.toByteArray();
    MaskWord(bytes, 4);
    // Definition offsets count from the start of the store, the copied bytes from the start of the
    // entry. With the entry at 200 and a definition at 260, bytes 60 to 63 of the copy are masked.
    const qsizetype start = view.data() - dictionary.StoreBytes().data();
    for (const TExistingDefRec& def : dictionary.ListEntryDefinitions(entry))
        MaskWord(bytes, def.Offset - start);
    return bytes;
}

// Entry numbers start at 1 and may have gaps. If 1, 2 and 4 are valid, their places in this list
// are 0, 1 and 2, which stay comparable when the numbers differ.
QList<int> ValidEntries(TDictionary& dictionary)
{
    QList<int> entries;
    for (int e = 1; e <= dictionary.GetEntryCount(); ++e)
        if (dictionary.IsValidEntry(e))
            entries << e;
    return entries;
}

// Each language's definitions in rank order, each named by its entry's
// place among the valid entries and its place among the entry's records.
QStringList DefinitionRankOrder(TDictionary& dictionary, const QList<int>& entries)
{
    QStringList lines;
    for (int language = 1; language <= WalkDefinitionLanguages; ++language) {
        QList<std::pair<qint32, QString>> ranked;
        for (int d = 1; d <= dictionary.GetDefinitionCount(0); ++d) {
            if (!dictionary.IsValidDefinition(d) || dictionary.GetDefinitionLanguage(d) != language)
                continue;
            const int entry = dictionary.GetDefinitionEntry(d);
            // The record's pointer becomes a store offset, the form in which the entry's own list
            // names its definitions.
            const qsizetype offset = dictionary.GetDefinitionPos(d) - dictionary.StoreBytes().data();
            const TExistingDefRecArray defs = dictionary.ListEntryDefinitions(entry);
            const auto place = std::find_if(defs.begin(), defs.end(), [offset](const TExistingDefRec& def) {
                return def.Offset == offset;
            });
            // The second definition of the third valid entry reads "2.1".
            ranked.append({dictionary.GetDefinitionRank(d),
                           QStringLiteral("%1.%2").arg(entries.indexOf(entry)).arg(place - defs.begin())});
        }
        // Equal ranks keep the order of the definition numbers, so the line is the same on every
        // run.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList order;
        for (const auto& item : ranked)
            order << item.second;
        lines << QStringLiteral("language %1 by rank: %2").arg(language).arg(order.join(u' '));
    }
    return lines;
}

// The store, lists and counts a save writes, as a file's bytes.
QByteArray SavedBytes(TDictionary& dictionary)
{
    TDictionaryFileContent content;
    content.DefinitionCount = dictionary.GetDefinitionCount(0);
    content.EntryCount = dictionary.GetEntryCount();
    content.Languages = dictionary.Languages;
    content.PartsOfSpeech = dictionary.PartsOfSpeech;
    content.Categories = dictionary.Categories;
    content.Store = dictionary.StoreBytes().toByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDictionaryFile(buffer, content);
    return buffer.data();
}

}  // namespace

QString DictionaryContentsText(TDictionary& dictionary)
{
    const QList<int> entries = ValidEntries(dictionary);
    QStringList lines;
    lines << dictionary.Languages.join(u';') << dictionary.PartsOfSpeech.join(u';')
          << dictionary.Categories.join(u';');
    QList<std::pair<qint32, int>> ranked;
    for (int place = 0; place < entries.size(); ++place) {
        const int e = entries[place];
        // The three texts go in with one call, so a percent sign and digit inside a word is not
        // taken for a placeholder.
        lines << QStringLiteral("%1 %2 [%3] %4")
                     .arg(place)
                     .arg(dictionary.GetSimplified(e), dictionary.GetPinyin(e),
                          QString::fromLatin1(EntryBytesWithoutRanks(dictionary, e).toHex()));
        ranked.append({dictionary.GetRank(e), place});
    }
    // Ranks 30, 10, 20 at places 0, 1, 2 give "1 2 0", and so do the renumbered ranks 3, 1, 2.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList order;
    for (const auto& item : ranked)
        order << QString::number(item.second);
    lines << QStringLiteral("entries by rank: ") + order.join(u' ');
    lines << DefinitionRankOrder(dictionary, entries);
    return lines.join(u'\n');
}

// Returns an empty string when nothing differs, else a message with the first differing line from
// both sides.
QString DictionaryRoundTripDifference(TDictionary& dictionary)
{
    QBuffer file;
    // The data must be set before the buffer is opened; an open QBuffer refuses it.
    file.setData(SavedBytes(dictionary));
    file.open(QIODevice::ReadOnly);
    TDictionaryFileReadResult read = ReadDictionaryFile(file);
    if (!read.Intact())
        return QStringLiteral("the saved dictionary does not read back whole");
    // As a load prepares the store it read.
    TDictionary loaded;
    loaded.Languages = read.Content.Languages;
    loaded.PartsOfSpeech = read.Content.PartsOfSpeech;
    loaded.Categories = read.Content.Categories;
    loaded.AssignStore(read.Content.Store);
    loaded.RemoveDuplicateDefinitions();
    loaded.RebuildRecordIndex(read.Content.EntryCount, read.Content.DefinitionCount, true);

    const QStringList before = DictionaryContentsText(dictionary).split(u'\n');
    const QStringList after = DictionaryContentsText(loaded).split(u'\n');
    // Runs to the longer list's end: value() gives an empty string past the end of the shorter
    // one, and the message then shows "(nothing)" for that side.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            return QStringLiteral("saved and loaded again, the dictionary differs:\n  in memory: %1\n  loaded:    %2")
                .arg(before.value(i, QStringLiteral("(nothing)")), after.value(i, QStringLiteral("(nothing)")));
    return QString();
}
