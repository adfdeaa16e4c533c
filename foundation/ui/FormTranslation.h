#pragma once
// Forms are designed with English texts; FormCreate passes them through the
// catalogue once: the window title, labels, buttons, check boxes, tool
// tips, tab captions, the ribbon's page and group captions, the header
// texts of table and tree widgets, and the texts and tool tips of the
// form's actions (menu titles among them).
class QWidget;

void TranslateForm(QWidget* Form);
