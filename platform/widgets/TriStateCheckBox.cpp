#include "platform/widgets/TriStateCheckBox.h"

TTriStateCheckBox::TTriStateCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(true);
}

// QCheckBox would step from checked to grey; the user never sets grey.
void TTriStateCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
