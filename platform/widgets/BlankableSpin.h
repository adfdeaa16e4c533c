#pragma once
// A spin box that may be left empty, meaning "unset". The program blanks it
// or sets a value; the user's typing of a value or an arrow step makes it
// non-blank, and emptying its text blanks it. Edited reports the user's
// edits only: editing finished after a change of the text, and each arrow
// step; never a value the program sets.
#include <QSpinBox>
#include <QString>

// The blank and edit rules apart from the number type, so that a
// floating-point twin of the box follows the same ones.
class TBlankableRules {
public:
    bool IsBlank() const { return m_blank; }
    // The program blanked the box or set a value: nothing to report.
    void SetByProgram(bool blank)
    {
        m_blank = blank;
        m_changed = false;
    }
    // The user changed the text: blank exactly while it is empty; the
    // change is reported when the editing finishes.
    void UserTyped(const QString& text)
    {
        m_blank = IsBlankText(text);
        m_changed = true;
    }
    // The editing finished: whether a change waits to be reported.
    bool TakeChange()
    {
        const bool changed = m_changed;
        m_changed = false;
        return changed;
    }
    // An arrow step, reported at once (with any typing before it). True
    // when the box was blank: the step then starts from StepOrigin.
    bool Step()
    {
        const bool wasBlank = m_blank;
        SetByProgram(false);
        return wasBlank;
    }
    static bool IsBlankText(const QString& text) { return text.trimmed().isEmpty(); }
    // Where a step from a blank box starts: nought, or the range's nearer end.
    template <typename TNumber>
    static TNumber StepOrigin(TNumber minimum, TNumber maximum)
    {
        return qBound(minimum, TNumber(0), maximum);
    }

private:
    bool m_blank = false;
    bool m_changed = false;
};

class TBlankableSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit TBlankableSpin(QWidget* parent = nullptr);

    bool IsBlank() const { return m_rules.IsBlank(); }
    // Empties the box.
    void Blank();
    // Shows Value (brought into the range), also where the box was blank.
    void SetValue(int Value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void Edited();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    TBlankableRules m_rules;
    // While the size hint is measured the box shows its numbers as ever.
    mutable bool m_measuring = false;
};
