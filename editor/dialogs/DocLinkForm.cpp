// The "Bookmarks and Links" dialog: filling, the controls' states, the
// question before a bookmark is taken over, and the dialog's run.
#include "editor/dialogs/DocLinkForm.h"

#include <QLabel>
#include <QLineEdit>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TypedTextCombo.h"
#include "ui_TfrmDocLink.h"

namespace {

TSingleForm<TfrmDocLink> DocLinkFormInstance;

// The longest bookmark name or link target the dialog takes.
constexpr int MaxBookmarkLength = 50;

// The labels of both groups as wide as the widest, so that the two
// groups' controls start in one column.
void AlignLabelColumns(std::initializer_list<QLabel*> Labels)
{
    // The widest hint must be known before any label is changed, hence two passes.
    int width = 0;
    for (const QLabel* label : Labels)
        width = std::max(width, label->sizeHint().width());
    for (QLabel* label : Labels)
        label->setMinimumWidth(width);
}

}  // namespace

TfrmDocLink::TfrmDocLink(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDocLink>())
{
    // Creates the widgets, so it has to precede the copying of their pointers. The public members
    // only point at widgets that belong to the form's widget tree.
    m_ui->setupUi(this);
    cbxBookmarkName = m_ui->cbxBookmarkName;
    chkShowInPDFOutline = m_ui->chkShowInPDFOutline;
    spnPDFOutlineLevel = m_ui->spnPDFOutlineLevel;
    chkGlobalBookmark = m_ui->chkGlobalBookmark;
    cbxTargetBookmark = m_ui->cbxTargetBookmark;
    lblMissingLink = m_ui->lblMissingLink;
    cbxLinkRectStart = m_ui->cbxLinkRectStart;
    cbxLinkRectEnd = m_ui->cbxLinkRectEnd;
    btnOK = m_ui->btnOK;
    // The same range to which LinkEditOf and ApplyLinkEdit clamp the level.
    spnPDFOutlineLevel->setRange(0, 5);
    AlignLabelColumns({m_ui->lblBookmarkName, m_ui->lblPDFOutlineLevel, m_ui->lblTargetBookmark,
                       m_ui->lblLinkRectStart, m_ui->lblLinkRectEnd});
    for (QComboBox* combo : {cbxBookmarkName, cbxTargetBookmark}) {
        // Relies on both boxes being editable in the form, since a combo box that is not has no
        // line edit.
        combo->lineEdit()->setMaxLength(MaxBookmarkLength);
        // A name typed in another letter case stays as typed.
        KeepTypedTextOnLeave(combo);
        connect(combo, &QComboBox::editTextChanged, this, &TfrmDocLink::UserChanged);
    }
    for (QComboBox* list : {cbxLinkRectStart, cbxLinkRectEnd})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmDocLink::UserChanged);
    for (QCheckBox* box : {chkShowInPDFOutline, chkGlobalBookmark})
        connect(box, &QCheckBox::toggled, this, &TfrmDocLink::UserChanged);
    connect(spnPDFOutlineLevel, &QSpinBox::valueChanged, this, &TfrmDocLink::UserChanged);
    // accept is virtual, so the click reaches this class's override and with it the overwrite
    // question.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
TfrmDocLink::~TfrmDocLink() = default;

void TfrmDocLink::LoadControls(const TLinkEdit& Edit, const QStringList& Existing, const QStringList& NameChoices)
{
    // Each setter below can emit a change signal. Without the flag UserChanged would judge
    // half-filled controls and enable OK.
    m_filling = true;
    m_existing = Existing;
    cbxTargetBookmark->clear();
    cbxTargetBookmark->addItems(Existing);
    // Set after the items are added, because filling an empty combo box selects its first entry
    // and shows that as the text.
    cbxTargetBookmark->setEditText(Edit.LinkTarget);
    cbxLinkRectStart->setCurrentIndex(Edit.StartCode);
    cbxLinkRectEnd->setCurrentIndex(Edit.EndCode);
    cbxBookmarkName->clear();
    cbxBookmarkName->addItems(NameChoices);
    cbxBookmarkName->setEditText(Edit.BookmarkName);
    chkShowInPDFOutline->setChecked(Edit.InOutline);
    spnPDFOutlineLevel->setValue(Edit.OutlineLevel);
    chkGlobalBookmark->setChecked(Edit.Global);
    m_filling = false;
    // UserChanged did nothing during the filling, so the states are worked out once here from the
    // finished controls.
    RefreshControls();
    btnOK->setEnabled(false);
    cbxBookmarkName->setFocus();
}

TLinkEdit TfrmDocLink::ReadControls() const
{
    // Reads disabled controls as well. An outline tick left over from a name since deleted is
    // passed on, and ApplyLinkEdit drops it for want of a name.
    TLinkEdit edit;
    edit.BookmarkName = cbxBookmarkName->currentText();
    edit.InOutline = chkShowInPDFOutline->isChecked();
    edit.OutlineLevel = spnPDFOutlineLevel->value();
    edit.Global = chkGlobalBookmark->isChecked();
    edit.LinkTarget = cbxTargetBookmark->currentText();
    // A list without a selection gives -1, which becomes code 0.
    edit.StartCode = std::max(cbxLinkRectStart->currentIndex(), 0);
    edit.EndCode = std::max(cbxLinkRectEnd->currentIndex(), 0);
    return edit;
}

void TfrmDocLink::RefreshControls()
{
    const TLinkControlStates states = LinkControlStates(ReadControls(), m_existing);
    chkShowInPDFOutline->setEnabled(states.OutlineEnabled);
    spnPDFOutlineLevel->setEnabled(states.LevelEnabled);
    lblMissingLink->setVisible(states.MissingLinkVisible);
    cbxLinkRectStart->setEnabled(states.RectListsEnabled);
    cbxLinkRectEnd->setEnabled(states.RectListsEnabled);
}

void TfrmDocLink::UserChanged()
{
    if (m_filling)
        return;
    RefreshControls();
    // The values are not compared with those on opening, so OK stays enabled even when the user
    // changes them back.
    btnOK->setEnabled(true);
}

void TfrmDocLink::accept()
{
    // m_existing leaves out the edited word, so keeping its own name asks nothing unless another
    // word carries the name too. Returning without the base call leaves exec running with the
    // entries intact.
    if (BookmarkWouldOverwrite(cbxBookmarkName->currentText(), m_existing) &&
        ShowMessageBox(this,
                       _("This bookmark name already exists and will be overwritten.") + u'\n' +
                           _("Click <OK> to continue"),
                       _("Bookmark Exists"), mbOkCancel | mbIconWarning) != idOk)
        return;
    QDialog::accept();
}

TfrmDocLink* GetDocLinkForm()
{
    return DocLinkFormInstance.Get();
}

void FreeDocLinkForm()
{
    DocLinkFormInstance.Free();
}

bool EditLinkDialog(int WordIndex)
{
    TBWDocument* doc = GetCurrentDocument();
    // The calls below index the words unchecked, so a bad index must be turned away before them.
    if (WordIndex < 0 || WordIndex >= doc->Words.Count())
        return false;
    // Made once and used twice, so that the name choices and the form's checks rest on the same
    // list.
    const QStringList existing = ExistingBookmarkNames(*doc, WordIndex);
    TfrmDocLink* form = GetDocLinkForm();
    form->LoadControls(LinkEditOf(*doc, WordIndex), existing, BookmarkNameChoices(*doc, WordIndex, existing));
    if (form->exec() != QDialog::Accepted)
        return false;
    // The form is only hidden after exec, so its controls still hold the user's entries.
    ApplyLinkEdit(*doc, WordIndex, form->ReadControls());
    return true;
}
