// The General page's style: the character set and scheme, the style list,
// selecting a style, Default, and the style menu's commands (Save As...,
// Rename..., Delete Style, Delete All Styles), which store at once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

#include "foundation/desktop/MessageHelpers.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/InputBox.h"
#include "platform/text/Translation.h"
#include "shell/options/OptionsForm.h"

namespace {

// Case does not count, so "Notes" and "notes" are one style to the list; two empty names would
// match too, which SelectStyleName rules out for itself.
bool SameStyleName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A question that deletes for good passes mbDefButton2: Enter cancels.
bool Confirmed(QWidget* owner, const QString& text, const QString& caption, int defaultButton = 0)
{
    return ShowMessageBox(owner, text, caption, mbOkCancel | mbIconWarning | defaultButton) == idOk;
}

bool ConfirmOverwrite(QWidget* owner)
{
    return Confirmed(owner, _("Existing data for this style will be overwritten."), _("Overwrite"));
}

}  // namespace

// The two boxes mirror each other. setChecked on a box that already has the state emits nothing,
// so the two handlers cannot keep setting each other off.
void TfrmOptions::chkSimpCharsClick()
{
    chkTradChars->setChecked(!chkSimpChars->isChecked());
    DropStyleSelection();
    EnableOKButton();
}

void TfrmOptions::chkTradCharsClick()
{
    chkSimpChars->setChecked(!chkTradChars->isChecked());
    DropStyleSelection();
    EnableOKButton();
}

void TfrmOptions::cboRomSchemeChange()
{
    DropStyleSelection();
    EnableOKButton();
}

// Leaves the list with nothing selected, so a caller that wants a style selected calls
// SelectStyleName afterwards.
void TfrmOptions::FillStyleNames()
{
    TBWOptions* options = GetOptions();
    QStringList names;
    QString name;
    const int count = options->GetStyleCount();
    // Styles are numbered from 1 to the count, not from 0.
    for (int n = 1; n <= count; ++n) {
        options->GetStyleName(n, name);
        if (!name.isEmpty())
            names.append(name);
    }
    // Sorting without case puts names that differ only in case side by side, so the loop below
    // need only compare with the last name kept: "Notes", "notes", "Work" leaves two.
    names.sort(Qt::CaseInsensitive);
    QStringList unique;
    for (const QString& each : names)
        if (unique.isEmpty() || !SameStyleName(unique.last(), each))
            unique.append(each);
    // Refilling is not a choice by the user: the signals are blocked, and the index is set to -1
    // because Qt selects the first item added to an empty box.
    const QSignalBlocker blocker(cboStyleNames);
    cboStyleNames->clear();
    cboStyleNames->addItems(unique);
    cboStyleNames->setCurrentIndex(-1);
}

// An empty or unknown name deselects. Signals stay blocked, so showing a name never loads that
// style over the fonts being edited.
void TfrmOptions::SelectStyleName(const QString& Name)
{
    int index = -1;
    for (int i = 0; i < cboStyleNames->count() && index < 0 && !Name.isEmpty(); ++i)
        if (SameStyleName(cboStyleNames->itemText(i), Name))
            index = i;
    const QSignalBlocker blocker(cboStyleNames);
    cboStyleNames->setCurrentIndex(index);
}

// An edit by hand means the page no longer shows the stored style. Its name is kept as the
// proposal for Save As; the early return keeps a second edit from replacing it with an empty text.
void TfrmOptions::DropStyleSelection()
{
    if (cboStyleNames->currentIndex() < 0)
        return;
    RememberedStyleName = cboStyleNames->currentText();
    SelectStyleName(QString());
}

void TfrmOptions::cboStyleNamesChange()
{
    if (cboStyleNames->currentIndex() < 0)
        return;
    const QString name = cboStyleNames->currentText();
    TCharacterSet characterSet = 1;
    TRomanizationScheme scheme = rsPinyinMarks;
    // A style that does not read gives the defaults, and stays selected.
    if (!GetOptions()->LoadStyle(name, characterSet, scheme, Fonts[rowChinese], Fonts[rowRomanization],
                                 Fonts[rowDefinitions]))
        ShowMessageBox(this, QStringLiteral("Invalid style data. A default style has been applied."), _("Invalid Style"),
                       mbOk | mbIconWarning);
    // 1 is the simplified set and 2 the traditional, as btnSaveAsClick writes them.
    ShowCharacterSet(characterSet == 1);
    {
        // Without the blocker the new scheme would count as an edit by hand, and
        // cboRomSchemeChange would deselect the style just loaded.
        const QSignalBlocker blocker(cboRomScheme);
        SelectScheme(scheme);
    }
    FillFontGrid();
    RememberedStyleName = name;
    EnableOKButton();
}

// Replaces the fonts in the form only. The character set stays, and so does the scheme unless none
// is selected, when the first one is taken.
void TfrmOptions::btnDefaultClick()
{
    if (cboRomScheme->currentIndex() < 0)
        cboRomScheme->setCurrentIndex(0);
    GetOptions()->BuildDefaultStyleFonts(chkSimpChars->isChecked(), Fonts[rowChinese], Fonts[rowRomanization],
                                         Fonts[rowDefinitions]);
    FillFontGrid();
    DropStyleSelection();
    EnableOKButton();
}

void TfrmOptions::btnSaveAsClick()
{
    QString name = RememberedStyleName;
    if (!InputQuery(this, _("Save Style"), _("Enter style name to save"), name) || name.isEmpty())
        return;
    TBWOptions* options = GetOptions();
    // FindStyle gives a style's number, so a result above 0 means the name is taken.
    if (options->FindStyle(name) > 0 && !ConfirmOverwrite(this))
        return;
    options->WriteStyle(name, chkSimpChars->isChecked() ? 1 : 2, SelectedScheme(), Fonts[rowChinese],
                        Fonts[rowRomanization], Fonts[rowDefinitions]);
    FillStyleNames();
    SelectStyleName(name);
    RememberedStyleName = name;
}

void TfrmOptions::pmiRenameStyleClick()
{
    if (cboStyleNames->currentIndex() < 0)
        return;
    const QString selected = cboStyleNames->currentText();
    // A cancelled box leaves the proposed name, which renames nothing
    // while it is the selected style's own.
    QString name = RememberedStyleName;
    InputQuery(this, _("Rename Style"), _("Enter new style name"), name);
    if (name.isEmpty())
        return;
    // Renaming over another style replaces it: asked as Save As asks.
    TBWOptions* options = GetOptions();
    // A name that leads back to the selected style's own number overwrites nothing else and needs
    // no question.
    const int other = options->FindStyle(name);
    if (other > 0 && other != options->FindStyle(selected) && !ConfirmOverwrite(this))
        return;
    options->RenameStyle(selected, name);
    FillStyleNames();
    SelectStyleName(name);
    // If the new name is not in the refilled list, nothing is selected and the earlier proposal
    // stays.
    RememberedStyleName = cboStyleNames->currentIndex() < 0 ? RememberedStyleName : cboStyleNames->currentText();
}

void TfrmOptions::pmiDeleteStyleClick()
{
    if (cboStyleNames->currentIndex() < 0
        || !Confirmed(this, _("The selected style will be permanently deleted."), _("Delete Style"), mbDefButton2))
        return;
    TBWOptions* options = GetOptions();
    options->DeleteStyle(options->FindStyle(cboStyleNames->currentText()));
    FillStyleNames();
}

void TfrmOptions::pmiDeleteAllStylesClick()
{
    if (!Confirmed(this, _("All styles will be permanently deleted."), _("Delete All Styles"), mbDefButton2))
        return;
    TBWOptions* options = GetOptions();
    // From the highest number down, so that a deletion cannot shift the numbers still to be
    // visited.
    for (int n = options->GetStyleCount(); n >= 1; --n)
        options->DeleteStyle(n);
    FillStyleNames();
}

// Rename and Delete act on the selected style and need one; Save As asks for its name and is open
// at all times.
void TfrmOptions::pmManageStylesPopup()
{
    const bool selected = cboStyleNames->currentIndex() >= 0;
    pmiSaveStyleAs->setEnabled(true);
    pmiRenameStyle->setEnabled(selected);
    pmiDeleteStyle->setEnabled(selected);
    pmiDeleteAllStyles->setEnabled(cboStyleNames->count() > 0);
}
