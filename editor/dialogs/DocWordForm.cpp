// The "Word Formatting" dialog: its controls over the values of
// WordFormatModel, the Bold/Italic and override rules, and its run.
#include "editor/dialogs/DocWordForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "document/BWDocuments.h"
#include "editor/dialogs/FontKindEdit.h"
#include "editor/dialogs/WordFormatModel.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/FormTranslation.h"
#include "foundation/vocabulary/DocVocabulary.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/text/Translation.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/ControlMerge.h"
#include "platform/widgets/SingleForm.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "ui_TfrmDocWord.h"

namespace {

// Shows the formatting shared by some words and writes back only what has a definite value.
// EditWordFormatDialog gathers a TWordFormatEdit from the words, LoadControls puts it into the
// kept form, and after OK ReadControls builds a fresh one for ApplyWordFormat. A missing optional
// value stands for a blank or grey control and passes through both directions as "leave alone".
// The override fonts travel beside the controls in m_fonts, since their edit boxes hold only a
// text.
TSingleForm<TfrmDocWord> DocWordFormInstance;

// Endings of the control names, in font kind order 0 to 3. The index is also the kind used for
// m_fonts and EditFontOfKind, so the order must not change.
const char* const OverrideKinds[] = {"Simp", "Trad", "Rom", "Def"};

// A disabled box has nothing to write.
std::optional<int> ReadValue(const TBlankableSpin* Spin)
{
    return Spin->isEnabled() ? MergedToWrite<int>(Spin) : std::nullopt;
}

}  // namespace

TfrmDocWord::TfrmDocWord(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmDocWord>()), m_fonts(std::make_unique<std::array<TBWFont, 4>>())
{
    m_ui->setupUi(this);
    spnFontSizeRatio = m_ui->spnFontSizeRatio;
    chkBold = m_ui->chkBold;
    chkItalic = m_ui->chkItalic;
    cboCapitalization = m_ui->cboCapitalization;
    spnSuffixLength = m_ui->spnSuffixLength;
    spnTabsBefore = m_ui->spnTabsBefore;
    spnSectionID = m_ui->spnSectionID;
    spnChapterID = m_ui->spnChapterID;
    spnItemID = m_ui->spnItemID;
    for (int k = 0; k < OverrideFontCount; ++k) {
        // Looked up by name: kind 2 finds "chkOverrideFontRom" and "edtOverrideFontRom". findChild
        // returns null for a name or type that does not match, and the pointers are used at once,
        // so renaming a control in the form means changing it here too.
        chkOverrideFont[k] = findChild<TTriStateCheckBox*>(QStringLiteral("chkOverrideFont") + OverrideKinds[k]);
        edtOverrideFont[k] = findChild<QLineEdit*>(QStringLiteral("edtOverrideFont") + OverrideKinds[k]);
        edtOverrideFont[k]->setMinimumWidth(320);
    }
    btnOK = m_ui->btnOK;
    spnFontSizeRatio->setRange(10, 1000);
    spnTabsBefore->setRange(0, 100);
    for (TBlankableSpin* id : {spnSectionID, spnChapterID, spnItemID})
        id->setRange(-1, 999999);
    QStringList names;
    FillCapitalizationNames(names);
    cboCapitalization->addItems(names);
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setTitle(_(group->title()));
    ConnectHandlers();
}

// Defined here, where both the Ui class and TBWFont are complete; the header only declares them,
// and the unique_ptrs need the full types to delete.
TfrmDocWord::~TfrmDocWord() = default;

void TfrmDocWord::ConnectHandlers()
{
    // clicked is used because it comes from the user alone. Loading words that are both bold and
    // italic therefore shows both boxes as they are, and the exclusion starts with the first
    // click.
    connect(chkBold, &QCheckBox::clicked, this, &TfrmDocWord::chkBoldClick);
    connect(chkItalic, &QCheckBox::clicked, this, &TfrmDocWord::chkItalicClick);
    for (int k = 0; k < OverrideFontCount; ++k) {
        // k is captured by value, so each connection keeps its own kind after the loop has moved
        // on.
        connect(chkOverrideFont[k], &QCheckBox::clicked, this, [this, k] { chkOverrideFontClick(k); });
        connect(findChild<QToolButton*>(QStringLiteral("btnOverrideFont") + OverrideKinds[k]), &QToolButton::clicked,
                this, [this, k] { edtOverrideFontClickBtn(k); });
    }
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnHelp, &QPushButton::clicked, this,
            [this] { OpenHelpTopic(QStringLiteral("Word_Formatting"), this); });
}

TTriStateCheckBox* TfrmDocWord::FlagBox(int Flag) const
{
    // The control name comes from the WordFlags table, so loading and reading pair the same flag
    // with the same box. Flag must be within 0..WordFlagCount - 1.
    return findChild<TTriStateCheckBox*>(QString::fromLatin1(WordFlags[Flag].Control));
}

void TfrmDocWord::LoadControls(const TWordFormatEdit& Edit, int FirstWord)
{
    // The fonts are copied whole. The font buttons change these copies, ReadControls returns them,
    // and after Cancel the next opening simply overwrites them.
    m_firstWord = FirstWord;
    *m_fonts = Edit.Fonts;
    ShowMerged(spnFontSizeRatio, Edit.SizePercent);
    for (int f = 0; f < WordFlagCount; ++f)
        ShowMerged(FlagBox(f), Edit.Flags[f]);
    // Index -1 leaves the combo box blank, and ReadControls turns that back into no value, so
    // words that differ keep their own capitalization.
    cboCapitalization->setCurrentIndex(Edit.Capitalization.value_or(-1));
    // The form is kept between openings and still has the previous range, so the new one must be
    // in place before the value is shown. Without a value the box is disabled, and ReadValue then
    // writes nothing.
    spnSuffixLength->setRange(0, Edit.SuffixMax);
    spnSuffixLength->setEnabled(Edit.SuffixLength.has_value());
    ShowMerged(spnSuffixLength, Edit.SuffixLength);
    ShowMerged(spnTabsBefore, Edit.TabsBefore);
    ShowMerged(spnSectionID, Edit.SectionID);
    ShowMerged(spnChapterID, Edit.ChapterID);
    ShowMerged(spnItemID, Edit.ItemID);
    for (int k = 0; k < OverrideFontCount; ++k) {
        ShowMerged(chkOverrideFont[k], Edit.Override[k]);
        edtOverrideFont[k]->setText(OverrideFontText(Edit.Fonts[k], k));
    }
}

TWordFormatEdit TfrmDocWord::ReadControls() const
{
    TWordFormatEdit edit;
    edit.SizePercent = ReadValue(spnFontSizeRatio);
    for (int f = 0; f < WordFlagCount; ++f)
        edit.Flags[f] = MergedToWrite<bool>(FlagBox(f));
    // Index 0 is a real choice, so only a negative index counts as blank.
    if (cboCapitalization->currentIndex() >= 0)
        edit.Capitalization = cboCapitalization->currentIndex();
    edit.SuffixLength = ReadValue(spnSuffixLength);
    edit.TabsBefore = ReadValue(spnTabsBefore);
    edit.SectionID = ReadValue(spnSectionID);
    edit.ChapterID = ReadValue(spnChapterID);
    edit.ItemID = ReadValue(spnItemID);
    for (int k = 0; k < OverrideFontCount; ++k)
        edit.Override[k] = MergedToWrite<bool>(chkOverrideFont[k]);
    edit.Fonts = *m_fonts;
    return edit;
}

void TfrmDocWord::chkBoldClick()
{
    // Unchecked is a definite value, not grey: after OK, Italic is taken off all the words, even
    // where they differed before.
    if (chkBold->isChecked())
        chkItalic->setCheckState(Qt::Unchecked);
}

void TfrmDocWord::chkItalicClick()
{
    if (chkItalic->isChecked())
        chkBold->setCheckState(Qt::Unchecked);
}

void TfrmDocWord::chkOverrideFontClick(int Kind)
{
    // Takes the check back while the kind has no font; edtOverrideFontClickBtn sets it once a font
    // has been chosen.
    if (chkOverrideFont[Kind]->isChecked() && IsFontUnset((*m_fonts)[Kind]))
        chkOverrideFont[Kind]->setCheckState(Qt::Unchecked);
}

void TfrmDocWord::edtOverrideFontClickBtn(int Kind)
{
    const TBWDocument& doc = *GetCurrentDocument();
    // A reference into m_fonts, so an accepted edit is already in the working copy that
    // ReadControls returns.
    TBWFont& font = (*m_fonts)[Kind];
    // On Cancel, or with a font that is still unset, the box and the shown text stay as they were.
    // The base font is taken from the first valid word of this opening.
    if (!EditFontOfKind(doc, Kind, font, OverrideBaseFont(doc, m_firstWord, Kind)) || IsFontUnset(font))
        return;
    chkOverrideFont[Kind]->setCheckState(Qt::Checked);
    edtOverrideFont[Kind]->setText(OverrideFontText(font, Kind));
}

TfrmDocWord* GetDocWordForm()
{
    return DocWordFormInstance.Get();
}

void FreeDocWordForm()
{
    DocWordFormInstance.Free();
}

bool EditWordFormatDialog(const TBWWordIDArray& Words)
{
    TBWDocument& doc = *GetCurrentDocument();
    TWordFormatEdit edit;
    if (!doc.HasSelection() || !WordFormatOf(doc, Words, edit))
        return false;
    TfrmDocWord* form = GetDocWordForm();
    // The list may begin with indexes outside the document, so the base word is the first valid
    // one and not simply the first entry.
    form->LoadControls(edit, FirstValidWord(doc, Words));
    if (form->exec() != QDialog::Accepted)
        return false;
    return ApplyWordFormat(doc, Words, form->ReadControls()) > 0;
}
