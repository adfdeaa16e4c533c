#pragma once
// The Dictionary Summary dialog: how many Chinese words the dictionary
// holds, how many of them have definitions and how many definitions there
// are, the last two also per definition language.
#include <QDialog>

#include <memory>

class QPushButton;
class QTreeWidget;

namespace Ui {
class TfrmDictSummary;
}

class TfrmDictSummary : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDictSummary(QWidget* parent = nullptr);
    ~TfrmDictSummary() override;

    enum { colDescription = 0, colNumber = 1 };

    // Fills sgSummary from the dictionary; the per-language rows start
    // collapsed.
    void FillSummary();

    QTreeWidget* sgSummary = nullptr;
    QPushButton* btnOK = nullptr;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmDictSummary> m_ui;
};

// The dialog, created on first use.
TfrmDictSummary* GetDictSummaryForm();
// Shutdown: destroys the dialog, if any.
void FreeDictSummaryForm();

// Fills the summary and shows it modally.
void ShowDictionarySummary();
