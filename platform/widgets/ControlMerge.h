#pragma once
// The controls of the dialogs that edit several items at once. Filling,
// item by item: a control shows the first item's value; where a later
// item's value differs, the control goes blank (an empty spin or text box,
// a grey tick, a combo box with no selection) and stays blank for the items
// after it, meaning "the items differ; leave them unchanged". On OK only
// the controls that are not blank are written back: the user's edit of a
// blank control (a value typed or stepped, a click on the tick, a choice,
// a text typed) makes it a value to write.
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class TBlankableDoubleSpin;
class TBlankableSpin;
class TTriStateCheckBox;

// first: value is the first item's and is shown; otherwise a value that
// differs from the one shown blanks the control.
void MergeValue(TBlankableSpin* spin, int value, bool first);
// Values differ where they differ at the box's decimals.
void MergeValue(TBlankableDoubleSpin* spin, double value, bool first);
void MergeValue(TTriStateCheckBox* box, bool value, bool first);
// An index of -1 selects nothing, and so leaves nothing to write.
void MergeValue(QComboBox* combo, int index, bool first);
void MergeValue(QLineEdit* edit, const QString& text, bool first);

// The value to write back on OK; false, value unchanged, where the control
// is blank.
bool ValueToWrite(const TBlankableSpin* spin, int& value);
bool ValueToWrite(const TBlankableDoubleSpin* spin, double& value);
bool ValueToWrite(const TTriStateCheckBox* box, bool& value);
bool ValueToWrite(const QComboBox* combo, int& index);
bool ValueToWrite(const QLineEdit* edit, QString& text);

// Blanks the control as items that differ would.
void BlankControl(TBlankableSpin* spin);
void BlankControl(TBlankableDoubleSpin* spin);
void BlankControl(TTriStateCheckBox* box);
void BlankControl(QComboBox* combo);

// Dialogs whose items are merged apart from the controls, into values that
// are empty where the items differ. MergeOptional: once empty, a value
// stays empty.
template <typename T>
void MergeOptional(std::optional<T>& merged, const T& value)
{
    if (merged && *merged != value)
        merged.reset();
}
// Shows a merged value: an empty one blanks the control.
template <typename TControl, typename T>
void ShowMerged(TControl* control, const std::optional<T>& value)
{
    if (value)
        MergeValue(control, *value, true);
    else
        BlankControl(control);
}
// The value to write as a merged one: empty where the control is blank.
template <typename T, typename TControl>
std::optional<T> MergedToWrite(const TControl* control)
{
    T value{};
    return ValueToWrite(control, value) ? std::optional<T>(value) : std::nullopt;
}
