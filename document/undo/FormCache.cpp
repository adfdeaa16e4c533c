#include "document/undo/FormCache.h"

#include <QStringEncoder>
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "document/file/ParStyleLines.h"
#include "document/file/WordLines.h"
#include "platform/files/IniFile.h"

using namespace DocFile;

namespace {

// A block ends at a paragraph's end or after this many words: an edit
// writes a block of a few dozen lines again.
constexpr int MaxBlockWords = 64;

// The lines an undo applies by itself (the selection, the word count) or
// keeps as they are (the zoom, the dual-page PDF).
bool IsVolatileLine(const QString& Line)
{
    for (const QLatin1StringView key : {QLatin1StringView("SelFirstWord="), QLatin1StringView("SelLastWord="),
                                        QLatin1StringView("WordCount="), QLatin1StringView("PreviewZoom="),
                                        QLatin1StringView("DualPDFOutput=")})
        if (Line.startsWith(key))
            return true;
    return false;
}

// Writes the lines of words First..Last-1 into blocks and takes their
// Unrecorded marks off.
class TBlockWriter {
public:
    TBlockWriter(const TBWDocument& Doc, const TBWIniFile& Ini) : m_fields(WordLineFieldsOf(Doc)), m_styles(Ini) {}

    void Write(const QList<TBWWord*>& Words, int First, int Last, QList<QByteArray>& Blocks, QList<int>& Counts)
    {
        QByteArray block;
        int count = 0;
        for (int i = First; i < Last; ++i) {
            TBWWord& word = *Words[i];
            AppendLine(block, word);
            word.ClearUnrecorded();
            if (++count == MaxBlockWords || word.Data.EndParagraph || i + 1 == Last) {
                block.squeeze();
                Blocks.append(block);
                Counts.append(count);
                block = QByteArray();
                count = 0;
            }
        }
    }

private:
    void AppendLine(QByteArray& Block, const TBWWord& Word)
    {
        m_line.clear();
        AppendWordLine(m_line, Word, m_fields, m_styles);
        const qsizetype start = Block.size();
        // At most three bytes per UTF-16 unit, and the line end.
        Block.resize(start + m_line.size() * 3 + 1);
        char* out = m_encoder.appendToBuffer(Block.data() + start, m_line);
        *out++ = '\n';
        Block.truncate(out - Block.constData());
    }

    TWordLineFields m_fields;
    TParStyleLineCache m_styles;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QString m_line;
};

} // namespace

QStringList FormContext(const QStringList& Header)
{
    QStringList context;
    context.reserve(Header.size());
    const QString properties = QLatin1Char('[') + PropertiesSection + QLatin1Char(']');
    bool inProperties = false;
    for (const QString& line : Header) {
        if (line.startsWith(u'['))
            inProperties = line == properties;
        else if (inProperties && IsVolatileLine(line))
            continue;
        context.append(line);
    }
    return context;
}

void TFormCache::Reset()
{
    *this = TFormCache();
}

void TFormCache::TakeRestored(TBWDocument& Doc, const TFormBlocks& Target, qsizetype Same, qsizetype SameEnd,
                              int First, int Count)
{
    const QList<QByteArray> blocks = Target.Flat();
    QList<int> counts = m_blockWords.first(Same);
    counts.reserve(blocks.size());
    for (qsizetype b = Same; b < blocks.size() - SameEnd; ++b)
        counts.append(int(blocks[b].count('\n')));
    counts.append(m_blockWords.last(SameEnd));
    m_blockWords = std::move(counts);
    // A copy of the snapshot's blocks shares its runs.
    m_blocks = Target;
    const QList<TBWWord*>& words = Doc.Words.Items();
    for (int i = First; i < First + Count; ++i)
        words[i]->ClearUnrecorded();
    m_words = words;
}

// An override changed in place changes the line of every paragraph end
// that uses it, though no word was touched.
void TFormCache::MarkOverrideUsers(TBWDocument& Doc) const
{
    // An index past the end of either list changed too: the paragraph's
    // override came or went.
    const QList<TBWParStyle>& now = Doc.ParOverrides;
    QList<bool> changed(std::max(now.size(), m_overrides.size()));
    for (qsizetype i = 0; i < changed.size(); ++i)
        changed[i] = i >= now.size() || i >= m_overrides.size() || !(now[i] == m_overrides[i]);
    for (TBWWord* word : Doc.Words) {
        const int index = word->Data.ParOverride;
        if (index >= 0 && index < changed.size() && changed[index])
            word->MarkUnrecorded();
    }
}

// The index each written word has now, or -1 for a word gone or marked.
// Words keep their order in the list (a word put in anew is marked), so the
// unmarked words are found in one walk over both lists.
QList<int> TFormCache::MatchWords(const QList<TBWWord*>& Words) const
{
    QList<int> matched(m_words.size(), -1);
    qsizetype old = 0;
    for (int i = 0; i < Words.size() && old < m_words.size(); ++i) {
        const TBWWord* word = Words[i];
        if (word->Unrecorded)
            continue;
        qsizetype at = old;
        while (at < m_words.size() && m_words[at] != word)
            ++at;
        // Not written before: the rest is written anew.
        if (at == m_words.size())
            break;
        matched[at] = i;
        old = at + 1;
    }
    return matched;
}

void TFormCache::Update(TBWDocument& Doc)
{
    TBWIniFile ini;
    Doc.WriteDocProperties(ini, true);
    Doc.WritePageLayout(ini);
    Doc.WriteParStyles(ini);
    m_header = ini.GetStrings();
    QStringList context = FormContext(m_header);
    // Scripts, schemes, languages and styles shape every word's line.
    if (context != m_context) {
        m_words.clear();
        m_blockWords.clear();
        m_blocks = TFormBlocks();
        m_context = std::move(context);
    }
    if (Doc.ParOverrides != m_overrides) {
        MarkOverrideUsers(Doc);
        // A copy of its own: a record changed in place through a pointer
        // taken before must not change the copy with it.
        m_overrides = Doc.ParOverrides;
        m_overrides.detach();
    }

    const QList<TBWWord*>& words = Doc.Words.Items();
    const QList<int> matched = MatchWords(words);
    TBlockWriter writer(Doc, ini);
    QList<int> counts;
    counts.reserve(m_blockWords.size() + 16);
    // A block stays when all its words are there, unmarked and in a row;
    // the blocks between two that stay give way to the lines of the words
    // between them. The changes are made last to first, so that the block
    // indexes of those before still hold.
    struct TChange {
        qsizetype First;
        qsizetype Removed;
        QList<QByteArray> Added;
    };
    QList<TChange> changes;
    int done = 0;             // the words accounted for
    qsizetype pending = 0;    // the first old block not yet kept or replaced
    qsizetype start = 0;      // the first word of the old block
    auto replace = [&](qsizetype Block, int Until) {
        if (Block == pending && Until == done)
            return;
        TChange change{pending, Block - pending, {}};
        writer.Write(words, done, Until, change.Added, counts);
        changes.append(std::move(change));
    };
    for (qsizetype block = 0; block < m_blockWords.size(); ++block) {
        const int count = m_blockWords[block];
        const int at = matched[start];
        bool kept = at >= done;
        for (int k = 1; kept && k < count; ++k)
            kept = matched[start + k] == at + k;
        if (kept) {
            replace(block, at);
            counts.append(count);
            done = at + count;
            pending = block + 1;
        }
        start += count;
    }
    replace(m_blockWords.size(), int(words.size()));
    for (auto change = changes.crbegin(); change != changes.crend(); ++change)
        m_blocks.Replace(change->First, change->Removed, change->Added);
    m_blockWords = std::move(counts);
    m_words = words;
}
