#pragma once
// The hot-key box of the options dialog: a key sequence editor that takes
// one key combination. Qt's editor records up to four chords and waits a
// second after each; a hot key is a single chord, so every press of a
// non-modifier key ends the recording with that chord, replacing the
// previous one.
#include <QKeySequenceEdit>

#include "foundation/settings/Options.h"

class THotKeyEdit : public QKeySequenceEdit {
    Q_OBJECT
public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    // The combination as stored (QKeyCombination::toCombined()); 0 none.
    TShortCut ShortCut() const;
    void SetShortCut(TShortCut shortCut);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
