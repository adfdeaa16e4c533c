#include "platform/widgets/BlankableSpin.h"

#include <QLineEdit>
#include <QScopedValueRollback>

template <typename TBase, typename TNumber>
TBlankableSpinBox<TBase, TNumber>::TBlankableSpinBox(QWidget* parent) : TBase(parent)
{
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this,
                     [this](const QString& text) { m_rules.UserTyped(text); });
    QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (m_rules.TakeChange())
            EmitEdited();
    });
}

template <typename TBase, typename TNumber>
void TBlankableSpinBox<TBase, TNumber>::Blank()
{
    m_rules.SetByProgram(true);
    this->lineEdit()->clear();
}

template <typename TBase, typename TNumber>
void TBlankableSpinBox<TBase, TNumber>::SetValue(TNumber Value)
{
    m_rules.SetByProgram(false);
    // setValue rewrites the text even when the value is the one it holds.
    this->setValue(Value);
}

template <typename TBase, typename TNumber>
QSize TBlankableSpinBox<TBase, TNumber>::sizeHint() const
{
    const QScopedValueRollback measuring(m_measuring, true);
    return TBase::sizeHint();
}

template <typename TBase, typename TNumber>
QSize TBlankableSpinBox<TBase, TNumber>::minimumSizeHint() const
{
    const QScopedValueRollback measuring(m_measuring, true);
    return TBase::minimumSizeHint();
}

template <typename TBase, typename TNumber>
QValidator::State TBlankableSpinBox<TBase, TNumber>::validate(QString& input, int& pos) const
{
    if (TBlankableRules::IsBlankText(input))
        return QValidator::Acceptable;
    return TBase::validate(input, pos);
}

// An empty text keeps the value behind it; it is not read while blank.
template <typename TBase, typename TNumber>
TNumber TBlankableSpinBox<TBase, TNumber>::valueFromText(const QString& text) const
{
    return TBlankableRules::IsBlankText(text) ? this->value() : TBase::valueFromText(text);
}

// Every rewrite of the text (focus leaving, showing, a range change) keeps
// a blank box empty.
template <typename TBase, typename TNumber>
QString TBlankableSpinBox<TBase, TNumber>::textFromValue(TNumber value) const
{
    return IsBlank() && !m_measuring ? QString() : TBase::textFromValue(value);
}

template <typename TBase, typename TNumber>
void TBlankableSpinBox<TBase, TNumber>::stepBy(int steps)
{
    if (m_rules.Step())
        this->setValue(TBlankableRules::StepOrigin(this->minimum(), this->maximum()));
    TBase::stepBy(steps);
    EmitEdited();
}

template <typename TBase, typename TNumber>
typename TBase::StepEnabled TBlankableSpinBox<TBase, TNumber>::stepEnabled() const
{
    if (IsBlank() && !this->isReadOnly())
        return QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return TBase::stepEnabled();
}

template class TBlankableSpinBox<QSpinBox, int>;
template class TBlankableSpinBox<QDoubleSpinBox, double>;
