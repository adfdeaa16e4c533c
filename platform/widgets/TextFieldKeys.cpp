#include "platform/widgets/TextFieldKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool IsTextFieldEditingKey(const QKeyEvent& key)
{
    static constexpr QKeySequence::StandardKey editing[] = {
        QKeySequence::SelectAll,          QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,   QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextWord,     QKeySequence::SelectPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::DeleteStartOfWord,
    };
    for (QKeySequence::StandardKey standard : editing)
        if (key.matches(standard))
            return true;
    return false;
}
