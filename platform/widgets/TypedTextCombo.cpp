#include "platform/widgets/TypedTextCombo.h"

#include <QComboBox>
#include <QLineEdit>

void KeepTypedTextOnLeave(QComboBox* Box)
{
    // The box listens to its line edit's end of editing for nothing but
    // that match; the list's own choice reaches it by another way.
    if (Box && Box->lineEdit())
        QObject::disconnect(Box->lineEdit(), &QLineEdit::editingFinished, Box, nullptr);
}
