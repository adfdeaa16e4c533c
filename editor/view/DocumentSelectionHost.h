#pragma once
// The document as the caret commands see it: its selection setters and
// the lines of the editor's view (layout set 1, laid out for the view).
#include "editor/view/SelectionController.h"

class TBWDocument;

class TDocumentSelectionHost : public TSelectionHost {
public:
    explicit TDocumentSelectionHost(TBWDocument& Doc) : m_doc(Doc) {}

    int WordCount() const override;
    int SelFirst() const override;
    int SelLast() const override;
    quint8 CaretMode() const override;
    void SetFirst(int Word) override;
    void SetLast(int Word) override;
    void SetMode(quint8 Mode) override;
    int LineCount() const override;
    int LineOfWord(int Word) const override;
    int LineFirstWord(int Line) const override;
    int LineLastWord(int Line) const override;
    int WordX(int Word) const override;
    int WordAtX(int Line, int X) const override;
    bool WordChecked(int Word) const override;
    QString WordSimplified(int Word) const override;

private:
    TBWDocument& m_doc;
};
