// The Paste Special dialog: loading the controls, the rules between them,
// and the dialog's run.
#include "editor/dialogs/DocPasteForm.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/widgets/SingleForm.h"
#include "ui_TfrmDocPaste.h"

namespace {

// Asks where a paste takes its content from and how the pasted words are placed.
// PasteSpecialDialog first checks that there is something to paste, then loads the one shared
// form, runs it modally and reads the controls back only after OK. The click handlers keep "format
// only" apart from the new-document and auto-format boxes and tie it to the rbBWClipboard source.
// They hang on click signals, which changes made from code do not emit, so LoadControls has to set
// up a consistent state itself.
TSingleForm<TfrmDocPaste> DocPasteFormInstance;

} // namespace

TfrmDocPaste::TfrmDocPaste(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDocPaste>())
{
    m_ui->setupUi(this);
    rbAutoDetect = m_ui->rbAutoDetect;
    rbBWClipboard = m_ui->rbBWClipboard;
    rbPlainTextAuto = m_ui->rbPlainTextAuto;
    rbPlainTextSeg = m_ui->rbPlainTextSeg;
    rbPlainTextUnseg = m_ui->rbPlainTextUnseg;
    rbPlainTextDeseg = m_ui->rbPlainTextDeseg;
    chkPasteNewDoc = m_ui->chkPasteNewDoc;
    chkAutoFormat = m_ui->chkAutoFormat;
    chkApplyNoDefFilter = m_ui->chkApplyNoDefFilter;
    chkPasteFormat = m_ui->chkPasteFormat;
    btnOK = m_ui->btnOK;
    btnCancel = m_ui->btnCancel;
    grpSourceButtons = new QButtonGroup(this);
    grpSourceButtons->setObjectName(QStringLiteral("grpSourceButtons"));
    // Ids count up from poAutomatic in list order, so rbPlainTextAuto, third in the list, gets
    // poAutomatic + 2. The order must follow the paste source codes, because LoadControls and
    // ReadControls use the id as the code.
    int id = poAutomatic;
    for (QRadioButton* button : {rbAutoDetect, rbBWClipboard, rbPlainTextAuto, rbPlainTextSeg, rbPlainTextUnseg,
                                 rbPlainTextDeseg})
        grpSourceButtons->addButton(button, id++);
    connect(grpSourceButtons, &QButtonGroup::idClicked, this, &TfrmDocPaste::RadioButtonClick);
    connect(chkPasteFormat, &QCheckBox::clicked, this, &TfrmDocPaste::chkPasteFormatClick);
    for (QCheckBox* box : {chkPasteNewDoc, chkAutoFormat})
        connect(box, &QCheckBox::clicked, this, &TfrmDocPaste::chkPasteNewDocClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui class is complete, because the unique_ptr has to delete it.
TfrmDocPaste::~TfrmDocPaste() = default;

void TfrmDocPaste::LoadControls(quint8 Source, bool NewDocument, bool AutoFormat, bool NoDefFilter, bool HasWords,
                                bool HasText)
{
    rbBWClipboard->setEnabled(HasWords);
    for (QRadioButton* plain : {rbPlainTextAuto, rbPlainTextSeg, rbPlainTextUnseg, rbPlainTextDeseg})
        plain->setEnabled(HasText);
    // button() gives null for a code that no button has; the automatic source is then checked
    // instead.
    QAbstractButton* checked = grpSourceButtons->button(Source);
    (checked ? checked : rbAutoDetect)->setChecked(true);
    chkPasteNewDoc->setChecked(NewDocument);
    chkAutoFormat->setChecked(AutoFormat);
    chkApplyNoDefFilter->setChecked(NoDefFilter);
    chkPasteFormat->setChecked(false);
    // Must follow the checking of the source button, whose state it reads; no click handler runs
    // during loading to do this.
    chkPasteFormat->setEnabled(rbBWClipboard->isChecked());
    grpSourceButtons->checkedButton()->setFocus();
}

void TfrmDocPaste::ReadControls(quint8& Source, bool& NewDocument, bool& AutoFormat, bool& NoDefFilter,
                                bool& FormatOnly) const
{
    // checkedId() is -1 with no button checked. Raising it to poAutomatic before the cast keeps it
    // from becoming 255.
    Source = quint8(qMax(int(poAutomatic), grpSourceButtons->checkedId()));
    NewDocument = chkPasteNewDoc->isChecked();
    AutoFormat = chkAutoFormat->isChecked();
    NoDefFilter = chkApplyNoDefFilter->isChecked();
    FormatOnly = chkPasteFormat->isChecked() && rbBWClipboard->isChecked();
}

void TfrmDocPaste::chkPasteFormatClick(bool Checked)
{
    if (!Checked)
        return;
    // setChecked emits no clicked signal, so this handler and chkPasteNewDocClick cannot set each
    // other off.
    chkPasteNewDoc->setChecked(false);
    chkAutoFormat->setChecked(false);
}

void TfrmDocPaste::chkPasteNewDocClick(bool Checked)
{
    if (Checked)
        chkPasteFormat->setChecked(false);
}

void TfrmDocPaste::RadioButtonClick()
{
    chkPasteFormat->setEnabled(rbBWClipboard->isChecked());
    if (!rbBWClipboard->isChecked() || !rbBWClipboard->isEnabled())
        chkPasteFormat->setChecked(false);
}

void TfrmDocPaste::showEvent(QShowEvent* event)
{
    // A window coming back from the task bar is no new opening.
    if (!event->spontaneous())
        CentreOnDesktop();
    QDialog::showEvent(event);
}

void TfrmDocPaste::CentreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame rectangle includes the title bar and borders, and move() places that same frame,
    // so the whole window is centred in the area left free by task bars.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

TfrmDocPaste* GetDocPasteForm()
{
    return DocPasteFormInstance.Get();
}

void FreeDocPasteForm()
{
    DocPasteFormInstance.Free();
}

bool PasteSpecialDialog(quint8& Source, bool& NewDocument, bool& AutoFormat, bool& NoDefFilter, bool& FormatOnly)
{
    const bool hasWords = GetClipboardDocument()->Words.Count() > 0;
    const bool hasText = ClipboardHasText();
    // Tested before the form is fetched, so a refused call neither creates the form nor touches
    // the caller's values.
    if (Source == poInternal ? !hasWords : !hasText)
        return false;
    TfrmDocPaste* form = GetDocPasteForm();
    form->LoadControls(Source, NewDocument, AutoFormat, NoDefFilter, hasWords, hasText);
    if (form->exec() != QDialog::Accepted)
        return false;
    form->ReadControls(Source, NewDocument, AutoFormat, NoDefFilter, FormatOnly);
    return true;
}
