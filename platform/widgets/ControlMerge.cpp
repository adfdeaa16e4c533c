/*
 * Fills one control from several items and reads it back, with an overload for each control type.
 * A filling calls MergeValue once per item, with first true for the first item only; that call
 * also ends a blank state left by an earlier filling. ValueToWrite later returns false for a
 * control still blank. The blank state lives in the control itself: a spin's rules, a grey tick,
 * index -1, or a property on a text box.
 */
#include "platform/widgets/ControlMerge.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "platform/values/Rounding.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/TriStateCheckBox.h"

namespace {

// An empty text box is also a value (every item's text empty): a box
// blanked because the items differ is marked, until it is filled again.
const char* const kItemsDiffer = "bwItemsDiffer";

// The user's typing raises the modified flag and so overrides the mark, even if the text ends up
// empty again. A box never marked has no such property, which reads as false.
bool ItemsDiffer(const QLineEdit* edit)
{
    return edit->property(kItemsDiffer).toBool() && !edit->isModified();
}

// The value as the box holds it: brought into the range, in units of its
// last decimal.
long long BoxUnits(const QDoubleSpinBox* spin, double value)
{
    // With two decimals, 1.234 and 1.23 both give 123 and count as equal; whole units also keep
    // floating-point noise out of the comparison.
    return RoundHalfEven64(qBound(spin->minimum(), value, spin->maximum()) * std::pow(10.0, spin->decimals()));
}

}  // namespace

// The value is clamped before comparing because the box holds a clamped one: in a range of 0 to
// 100, items of 150 and 100 agree.
void MergeValue(TBlankableSpin* spin, int value, bool first)
{
    if (first)
        spin->SetValue(value);
    else if (!spin->IsBlank() && qBound(spin->minimum(), value, spin->maximum()) != spin->value())
        spin->Blank();
}

void MergeValue(TBlankableDoubleSpin* spin, double value, bool first)
{
    if (first)
        spin->SetValue(value);
    else if (!spin->IsBlank() && BoxUnits(spin, value) != BoxUnits(spin, spin->value()))
        spin->Blank();
}

void MergeValue(TTriStateCheckBox* box, bool value, bool first)
{
    const Qt::CheckState state = value ? Qt::Checked : Qt::Unchecked;
    if (first)
        box->setCheckState(state);
    else if (!box->IsGrey() && box->checkState() != state)
        box->setCheckState(Qt::PartiallyChecked);
}

void MergeValue(QComboBox* combo, int index, bool first)
{
    // No test for blank is needed: once at -1, any other index differs and sets -1 again.
    if (first)
        combo->setCurrentIndex(index);
    else if (combo->currentIndex() != index)
        combo->setCurrentIndex(-1);
}

void MergeValue(QLineEdit* edit, const QString& text, bool first)
{
    if (first) {
        edit->setText(text);
        edit->setProperty(kItemsDiffer, false);
    } else if (!ItemsDiffer(edit) && edit->text() != text) {
        edit->clear();
        // A raised flag would make ItemsDiffer take this blanking for the user's edit.
        edit->setModified(false);
        edit->setProperty(kItemsDiffer, true);
    }
}

void BlankControl(TBlankableSpin* spin)
{
    spin->Blank();
}

void BlankControl(TBlankableDoubleSpin* spin)
{
    spin->Blank();
}

void BlankControl(TTriStateCheckBox* box)
{
    box->setCheckState(Qt::PartiallyChecked);
}

void BlankControl(QComboBox* combo)
{
    combo->setCurrentIndex(-1);
}

bool ValueToWrite(const TBlankableSpin* spin, int& value)
{
    if (spin->IsBlank())
        return false;
    value = spin->value();
    return true;
}

bool ValueToWrite(const TBlankableDoubleSpin* spin, double& value)
{
    if (spin->IsBlank())
        return false;
    value = spin->value();
    return true;
}

bool ValueToWrite(const TTriStateCheckBox* box, bool& value)
{
    // Tested first, as grey would otherwise be read below as unchecked.
    if (box->IsGrey())
        return false;
    value = box->checkState() == Qt::Checked;
    return true;
}

bool ValueToWrite(const QComboBox* combo, int& index)
{
    if (combo->currentIndex() < 0)
        return false;
    index = combo->currentIndex();
    return true;
}

bool ValueToWrite(const QLineEdit* edit, QString& text)
{
    // Only the mark counts here; an empty text without it is written back as a value.
    if (ItemsDiffer(edit))
        return false;
    text = edit->text();
    return true;
}
