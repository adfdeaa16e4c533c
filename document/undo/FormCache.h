#pragma once
// A document's file form kept from one undo snapshot to the next: the
// header lines (properties, page layout, styles) and the word lines in
// blocks. An update writes again only the lines of the words marked
// Unrecorded and of the words that came or went around them; the other
// blocks stay as they were, shared with the snapshots that hold them.
#include <QList>
#include <QStringList>

#include "document/undo/FormBlocks.h"
#include "foundation/DocumentRecords.h"

class TBWDocument;
class TBWWord;

class TFormCache {
public:
    // Brings the form up to date with the document.
    void Update(TBWDocument& Doc);
    // Forgets the form: the next update writes every line.
    void Reset();
    // The document's words First..First+Count-1 were read again from the
    // blocks of Target that lie between its first Same and its last
    // SameEnd blocks, which are the form's own: the form becomes Target,
    // and the words read are recorded, as reading them gave them.
    void TakeRestored(TBWDocument& Doc, const TFormBlocks& Target, qsizetype Same, qsizetype SameEnd, int First,
                      int Count);

    const QStringList& Header() const { return m_header; }
    const TFormBlocks& Blocks() const { return m_blocks; }
    // The number of words of each block, in order.
    const QList<int>& BlockWords() const { return m_blockWords; }

private:
    void MarkOverrideUsers(TBWDocument& Doc) const;
    QList<int> MatchWords(const QList<TBWWord*>& Words) const;

    QStringList m_header;
    // The header without the lines every edit changes (the selection and
    // the word count): while it stays, so does every word's line.
    QStringList m_context;
    QList<TBWParStyle> m_overrides;
    QList<TBWWord*> m_words;   // compared by address only
    QList<int> m_blockWords;
    TFormBlocks m_blocks;
};

// The header lines without the selection and the word count, which an
// undo applies by itself, and the zoom, which it keeps.
QStringList FormContext(const QStringList& Header);
