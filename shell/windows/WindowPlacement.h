#pragma once
class QWidget;

// Centres window over the main window (over the screen when there is none),
// kept within the available area of the screen it lands on.
void CenterOverMainForm(QWidget* window);
