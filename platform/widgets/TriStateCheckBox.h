#pragma once
// A check box whose third, grey state means "unset; leave unchanged". Only
// the program makes it grey (setCheckState(Qt::PartiallyChecked)); a click
// or the space bar turns grey into checked and afterwards toggles between
// checked and unchecked, never back to grey.
#include <QCheckBox>

class TTriStateCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TTriStateCheckBox(QWidget* parent = nullptr);

    bool IsGrey() const { return checkState() == Qt::PartiallyChecked; }

protected:
    void nextCheckState() override;
};
