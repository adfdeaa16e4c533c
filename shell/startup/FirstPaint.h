#pragma once
// Something to do once a window has been drawn for the first time: after
// the paint that first reached one of its widgets has been shown.
#include <functional>

class QWidget;

void WhenFirstDrawn(QWidget* window, std::function<void()> then);
