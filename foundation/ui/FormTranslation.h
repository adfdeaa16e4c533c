#pragma once
// Forms are designed with English texts; FormCreate passes them through the
// catalogue once: the window title, labels, buttons, check boxes, tab
// captions and the header texts of table and tree widgets.
class QWidget;

void TranslateForm(QWidget* Form);
