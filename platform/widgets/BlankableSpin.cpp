#include "platform/widgets/BlankableSpin.h"

#include <QLineEdit>

TBlankableSpin::TBlankableSpin(QWidget* parent) : QSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { m_rules.UserTyped(text); });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_rules.TakeChange())
            Q_EMIT Edited();
    });
}

void TBlankableSpin::Blank()
{
    m_rules.SetByProgram(true);
    lineEdit()->clear();
}

void TBlankableSpin::SetValue(int Value)
{
    m_rules.SetByProgram(false);
    // setValue rewrites the text even when the value is the one it holds.
    setValue(Value);
}

QSize TBlankableSpin::sizeHint() const
{
    m_measuring = true;
    const QSize size = QSpinBox::sizeHint();
    m_measuring = false;
    return size;
}

QSize TBlankableSpin::minimumSizeHint() const
{
    m_measuring = true;
    const QSize size = QSpinBox::minimumSizeHint();
    m_measuring = false;
    return size;
}

QValidator::State TBlankableSpin::validate(QString& input, int& pos) const
{
    if (TBlankableRules::IsBlankText(input))
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

// An empty text keeps the value behind it; it is not read while blank.
int TBlankableSpin::valueFromText(const QString& text) const
{
    return TBlankableRules::IsBlankText(text) ? value() : QSpinBox::valueFromText(text);
}

// Every rewrite of the text (focus leaving, showing, a range change) keeps
// a blank box empty.
QString TBlankableSpin::textFromValue(int value) const
{
    return IsBlank() && !m_measuring ? QString() : QSpinBox::textFromValue(value);
}

void TBlankableSpin::stepBy(int steps)
{
    if (m_rules.Step())
        setValue(TBlankableRules::StepOrigin(minimum(), maximum()));
    QSpinBox::stepBy(steps);
    Q_EMIT Edited();
}

QAbstractSpinBox::StepEnabled TBlankableSpin::stepEnabled() const
{
    if (IsBlank() && !isReadOnly())
        return StepUpEnabled | StepDownEnabled;
    return QSpinBox::stepEnabled();
}
