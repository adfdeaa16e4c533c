#include "shell/options/HotKeyEdit.h"

#include <QKeyEvent>

#include "foundation/settings/HotKeyRule.h"

namespace {

bool IsDialogKey(const QKeyEvent& event)
{
    const int key = event.key();
    return (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
           && !IsUsableHotKey(event.keyCombination().toCombined());
}

}  // namespace

THotKeyEdit::THotKeyEdit(QWidget* parent) : QKeySequenceEdit(parent) {}

TShortCut THotKeyEdit::ShortCut() const
{
    const QKeySequence sequence = keySequence();
    return sequence.isEmpty() ? 0 : sequence[0].toCombined();
}

void THotKeyEdit::SetShortCut(TShortCut shortCut)
{
    Show(IsUsableHotKey(shortCut) ? shortCut : 0);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    // Unaccepted, the key goes on to the dialog (reject, default button).
    if (IsDialogKey(*event)) {
        event->ignore();
        return;
    }
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence recorded = keySequence();
    if (recorded.isEmpty())
        return;   // a modifier alone: the chord is not complete yet
    const TShortCut chord = recorded[0].toCombined();
    Show(IsUsableHotKey(chord) ? chord : m_kept);
}

void THotKeyEdit::Show(TShortCut shortCut)
{
    m_kept = shortCut;
    // Setting the sequence ends the recording; the clear first makes the
    // setting take effect although the editor holds that chord already.
    clear();
    setKeySequence(shortCut ? QKeySequence(shortCut) : QKeySequence());
}
