#pragma once
// The about window: version, notice, home page, and the data the program
// is built from with their licences. Shown modally from the Help menu.
#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    void lblWebAddressClick();

    std::unique_ptr<Ui::TfrmAbout> ui;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
};

// The about window, created on first call and kept until shutdown.
TfrmAbout* GetAboutForm();
// Shutdown: destroys the window, if any.
void FreeAboutForm();
bool AboutFormExists();

// The data sources and their licences, as rich text.
QString DataSourcesText();
