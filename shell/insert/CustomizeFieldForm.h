#pragma once
// The Customize Field Details dialog: the characters, reading and
// definition of the word about to be inserted, for the user to change
// before they go into the document.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfrmCustomizeField;
}

class TfrmCustomizeField : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCustomizeField(QWidget* parent = nullptr);
    ~TfrmCustomizeField() override;

    // The narrowest the dialog may be, in pixels.
    static constexpr int MinimumFormWidth = 235;

    // Fills and shows the wanted boxes and sizes the dialog to them.
    void Prepare(const QString& chars, const QString& reading, const QString& definition, bool showChars,
                 bool showReading, bool showDefinition);
    // The texts of the visible boxes written back; hidden boxes leave
    // their text alone.
    void ReadBack(QString& chars, QString& reading, QString& definition) const;

    QLabel* lblPrompt = nullptr;
    QLineEdit* edtChinese = nullptr;
    QLineEdit* edtRom = nullptr;
    QLineEdit* edtDefs = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

private:
    void FormCreate();
    void FitToTexts();

    std::unique_ptr<Ui::TfrmCustomizeField> m_ui;
};

// The dialog, created on first use; freed at shutdown.
TfrmCustomizeField* GetCustomizeFieldForm();
void FreeCustomizeFieldForm();

// Shows the dialog with the three texts; OK writes back the texts of the
// visible boxes and answers true, Cancel answers false and changes nothing.
bool CustomizeFields(QString& chars, QString& reading, QString& definition, bool showChars, bool showReading,
                     bool showDefinition);
