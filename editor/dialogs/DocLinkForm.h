#pragma once
// The "Bookmarks and Links" dialog: the bookmark and the link of one word
// of the current document. One form for the process, made on first use and
// kept; every opening fills it afresh. Its logic lives apart from the
// widgets (editor/dialogs/DocLinkChoices.h).
#include <QDialog>
#include <QStringList>
#include <memory>

#include "editor/dialogs/DocLinkChoices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Ui {
class TfrmDocLink;
}

class TfrmDocLink : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDocLink(QWidget* parent = nullptr);
    ~TfrmDocLink() override;

    // Fills the controls from Edit with the lists given; OK disabled.
    void LoadControls(const TLinkEdit& Edit, const QStringList& Existing, const QStringList& NameChoices);
    TLinkEdit ReadControls() const;

    QComboBox* cbxBookmarkName = nullptr;
    QCheckBox* chkShowInPDFOutline = nullptr;
    QSpinBox* spnPDFOutlineLevel = nullptr;
    QCheckBox* chkGlobalBookmark = nullptr;
    QComboBox* cbxTargetBookmark = nullptr;
    QLabel* lblMissingLink = nullptr;
    QComboBox* cbxLinkRectStart = nullptr;
    QComboBox* cbxLinkRectEnd = nullptr;
    QPushButton* btnOK = nullptr;

    // OK: asks before a bookmark name of another word is taken; Cancel
    // there keeps the dialog open.
    void accept() override;

private:
    // The controls' states; a change the user made enables OK.
    void RefreshControls();
    void UserChanged();

    std::unique_ptr<Ui::TfrmDocLink> m_ui;
    QStringList m_existing;
    // Set while LoadControls fills the controls: those are no changes.
    bool m_filling = false;
};

// Edits word WordIndex of the current document; true when the user
// confirmed and the word was updated. False, showing nothing, for an index
// outside the words.
bool EditLinkDialog(int WordIndex);
// The dialog, created on first use without an owner.
TfrmDocLink* GetDocLinkForm();
// Shutdown: destroys the dialog, if any.
void FreeDocLinkForm();
