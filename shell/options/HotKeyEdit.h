#pragma once
// The hot-key box of the options dialog: a key sequence editor that takes
// one key combination. Qt's editor records up to four chords and waits a
// second after each; a hot key is a single chord, so every press of a
// non-modifier key ends the recording with that chord, replacing the
// previous one. Only a combination that may be a hot key is taken
// (IsUsableHotKey); any other leaves the box as it was, and Escape and
// Enter pass on to the dialog, which closes as from any other field. An
// Alt+key that the dialog shows as a mnemonic (a tab's, a button's, a
// label's) reaches its control as from any other field.
#include <QKeySequenceEdit>

#include "foundation/settings/Options.h"

class THotKeyEdit : public QKeySequenceEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    // The combination as stored (QKeyCombination::toCombined()); 0 none.
    TShortCut ShortCut() const;
    // A combination that cannot be a hot key shows as none.
    void SetShortCut(TShortCut shortCut);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(TShortCut shortCut);

    // The combination the box holds between recordings: the recording
    // empties the editor at its first key.
    TShortCut m_kept = 0;
};
