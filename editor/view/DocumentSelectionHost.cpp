#include "editor/view/DocumentSelectionHost.h"

#include "document/BWDocuments.h"

int TDocumentSelectionHost::WordCount() const
{
    return m_doc.Words.Count();
}

int TDocumentSelectionHost::SelFirst() const
{
    return m_doc.GetSelFirstWord();
}

int TDocumentSelectionHost::SelLast() const
{
    return m_doc.GetSelLastWord();
}

quint8 TDocumentSelectionHost::CaretMode() const
{
    return m_doc.GetCaretMode();
}

void TDocumentSelectionHost::SetFirst(int Word)
{
    m_doc.SetSelFirstWord(Word);
}

void TDocumentSelectionHost::SetLast(int Word)
{
    m_doc.SetSelLastWord(Word);
}

void TDocumentSelectionHost::SetMode(quint8 Mode)
{
    m_doc.SetCaretMode(Mode);
}

int TDocumentSelectionHost::LineCount() const
{
    return int(m_doc.Lines.size());
}

int TDocumentSelectionHost::LineOfWord(int Word) const
{
    return m_doc.GetLineOfWord(Word, true);
}

int TDocumentSelectionHost::LineFirstWord(int Line) const
{
    return m_doc.GetLineFirstWord(Line, true);
}

int TDocumentSelectionHost::LineLastWord(int Line) const
{
    return Line >= 0 && Line < m_doc.Lines.size() ? int(m_doc.Lines[Line].LastWord) : -1;
}

// Positions and the hit test both in the layout set: the drawing set holds
// only the lines painted so far, and the line below the last one on the
// screen has not been painted when the caret steps down onto it.
int TDocumentSelectionHost::WordX(int Word) const
{
    const TBWWord* word = m_doc.Words.GetItem(Word);
    return word ? int(word->Metrics(msLayout).X) : 0;
}

int TDocumentSelectionHost::WordAtX(int Line, int X) const
{
    quint8 caret = 0;
    return m_doc.HitTestLine(Line, X, msLayout, caret);
}

bool TDocumentSelectionHost::WordChecked(int Word) const
{
    const TBWWord* word = m_doc.Words.GetItem(Word);
    return word && word->Data.Checked;
}

QString TDocumentSelectionHost::WordSimplified(int Word) const
{
    const TBWWord* word = m_doc.Words.GetItem(Word);
    return word ? word->Simplified() : QString();
}
