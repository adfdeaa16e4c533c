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

bool THotKeyEdit::event(QEvent* event)
{
    // The editor claims every key before the shortcuts see it. Left
    // unclaimed, an Alt+key goes to the mnemonic that the dialog shows for
    // it and, when there is none, comes back here as a key press.
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        event->ignore();
        return true;
    }
    return QKeySequenceEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    // Unaccepted, the key goes on to the dialog (reject, default button).
    if (IsDialogKey(*event)) {
        event->ignore();
        return;
    }
    // A modifier alone leaves the box as it is (the editor would empty it):
    // the chord that follows is recorded, or goes to a mnemonic.
    if (IsModifierKey(Qt::Key(event->key()))) {
        event->accept();
        return;
    }
    QKeySequenceEdit::keyPressEvent(event);
    const QKeySequence recorded = keySequence();
    if (recorded.isEmpty())
        return;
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
