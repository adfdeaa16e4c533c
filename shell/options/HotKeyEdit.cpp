#include "shell/options/HotKeyEdit.h"

THotKeyEdit::THotKeyEdit(QWidget* parent) : QKeySequenceEdit(parent) {}

TShortCut THotKeyEdit::ShortCut() const
{
    const QKeySequence sequence = keySequence();
    return sequence.isEmpty() ? 0 : sequence[0].toCombined();
}

void THotKeyEdit::SetShortCut(TShortCut shortCut)
{
    setKeySequence(shortCut ? QKeySequence(shortCut) : QKeySequence());
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence recorded = keySequence();
    if (recorded.isEmpty())
        return;   // a modifier alone: the chord is not complete yet
    // Setting the sequence ends the recording; the clear first makes the
    // setting take effect although the editor holds that chord already.
    const QKeySequence chord(recorded[0]);
    clear();
    setKeySequence(chord);
}
