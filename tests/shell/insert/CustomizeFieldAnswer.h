#pragma once
// Answers the Customize Field Details dialog once it is open, so that a
// test goes through its exec() without waiting on the user.
#include <functional>

#include "shell/insert/CustomizeFieldForm.h"
#include "tests/support/DialogAnswer.h"

inline void WhenCustomizeFieldShown(std::function<void(TfrmCustomizeField*)> answer)
{
    AnswerNextDialog<TfrmCustomizeField>(std::move(answer));
}
