// The "View" page's output lines: the three line buttons, their shared
// line-content menu, "Traditional Chinese", "Override Colors" and the
// number buttons.
#include <QAction>
#include <QMenu>

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/format/FormatSelection.h"
#include "foundation/romanization/RomanizationSchemes.h"

namespace {

constexpr int DefSlots = 10;

// The lines shown as the menu's checks count them: a checked script item,
// a checked romanization item and a valid output language.
int CheckedLineCount(const TBWDocument& Doc)
{
    return int(Doc.OutputChars == 1 || Doc.OutputChars == 2) +
           int(IsMandarinScheme(Doc.OutputRom) || IsCantoneseScheme(Doc.OutputRom)) +
           int(Doc.GetOutputDefLang() >= 1);
}

}  // namespace

// The output-line commands are edits that end by laying out with the view
// kept at its top line (which refreshes the ribbon too); the edit's end
// adds the snapshot.
static void EndOutputCommand(TfrmDocViewer& Form)
{
    Form.LayOutAll();
    Form.ViewChanged();
}

void TfrmDocViewer::btn1LineClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    LineContentTag = 1;   // the menu's choices until an arrow opens it
    TBWDocument& doc = *GetCurrentDocument();
    doc.SetOutputChars(qint8(doc.ChineseMain));
    doc.SetOutputRom(0);
    doc.SetOutputDefLang(-1);
    EndOutputCommand(*this);
}

void TfrmDocViewer::btn2LineClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    LineContentTag = 2;   // the menu's choices until an arrow opens it
    TBWDocument& doc = *GetCurrentDocument();
    doc.SetOutputChars(qint8(doc.ChineseMain));
    doc.SetOutputRom(doc.Romanization1);
    doc.SetOutputDefLang(-1);
    EndOutputCommand(*this);
}

void TfrmDocViewer::btn3LineClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    LineContentTag = 3;   // the menu's choices until an arrow opens it
    TBWDocument& doc = *GetCurrentDocument();
    doc.SetOutputChars(qint8(doc.ChineseMain));
    doc.SetOutputRom(doc.Romanization1);
    doc.SetOutputDefLang(doc.GetFirstDefLanguage());
    EndOutputCommand(*this);
}

void TfrmDocViewer::btn123LineDropDown(int Tag)
{
    LineContentTag = Tag;
}

void TfrmDocViewer::btnOutputTradClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    TBWDocument& doc = *GetCurrentDocument();
    if (actOutputTrad->isChecked() && doc.HasScript(2))
        doc.SetOutputChars(2);
    else if (doc.HasScript(1))
        doc.SetOutputChars(1);
    EndOutputCommand(*this);
}

void TfrmDocViewer::btnOverrideColorsClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetColorOverrides(actOverrideColors->isChecked());
}

void TfrmDocViewer::pmLineContentPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    const int T = LineContentTag;
    const auto item = [this](const QString& name) { return findChild<QAction*>(name); };
    QAction* spaces = item(QStringLiteral("pmiLCInsertSpaces"));
    spaces->setVisible(T == 1);
    spaces->setChecked(doc.SegmentChinOnlyText);
    const std::pair<const char*, bool> lineOptions[] = {
        {"pmiLCInvertLines", doc.OutputInvertLines},
        {"pmiLCShowFullRom", doc.ShowFullRomWithChin},
        {"pmiLCPunctNextToMain", doc.PunctNextToMainText},
    };
    for (const auto& [name, on] : lineOptions) {
        item(QLatin1String(name))->setVisible(T > 1);
        item(QLatin1String(name))->setChecked(on);
    }
    // The full text on the romanization line keeps the punctuation beside
    // the main text.
    item(QStringLiteral("pmiLCPunctNextToMain"))->setEnabled(!doc.ShowFullRomWithChin);

    QAction* simp = item(QStringLiteral("pmiLCSimp"));
    QAction* trad = item(QStringLiteral("pmiLCTrad"));
    QAction* mand = findChild<QMenu*>(QStringLiteral("pmiLCMand"))->menuAction();
    QAction* cant = findChild<QMenu*>(QStringLiteral("pmiLCCant"))->menuAction();
    mand->setCheckable(true);
    cant->setCheckable(true);
    simp->setEnabled(doc.HasScript(1));
    trad->setEnabled(doc.HasScript(2));
    mand->setEnabled(doc.HasMandarinRom());
    cant->setEnabled(doc.HasCantoneseRom());
    // From the 1-line button a document showing several lines has no one
    // line to check.
    const bool noChecks = T == 1 && CheckedLineCount(doc) > 1;
    simp->setChecked(!noChecks && doc.OutputChars == 1);
    trad->setChecked(!noChecks && doc.OutputChars == 2);
    mand->setChecked(!noChecks && IsMandarinScheme(doc.OutputRom));
    cant->setChecked(!noChecks && IsCantoneseScheme(doc.OutputRom));
    for (QAction* sub : {mand, cant})
        for (QAction* scheme : sub->menu()->actions())
            if (!scheme->isSeparator())
                scheme->setChecked(!noChecks && sub->isEnabled() && scheme->property("Tag").toInt() == doc.OutputRom);

    const int outputSlot = doc.GetOutputDefLang();
    for (int slot = 1; slot <= DefSlots; ++slot) {
        QAction* language = item(QStringLiteral("pmiLCDef%1").arg(slot, 2, 10, QLatin1Char('0')));
        const bool used = doc.IsDefLanguageUsed(slot);
        language->setVisible(T > 1 && used);
        if (used)
            language->setText(doc.GetDefLanguageName(slot));
        language->setChecked(used && slot == outputSlot);
    }
    item(QStringLiteral("pmiLCSepDef"))->setVisible(T > 1 && doc.GetDefLanguageCount() > 0);
}

namespace {

// A script item: the character line shows it; from the 1-line button it
// is the only line. False when the document lacks the script.
bool ChooseScript(TBWDocument& Doc, quint8 Script, int LineTag)
{
    if (!Doc.HasScript(Script))
        return false;
    Doc.SetOutputChars(qint8(Script));
    if (LineTag == 1) {
        Doc.SetOutputRom(0);
        Doc.SetOutputDefLang(-1);
    }
    return true;
}

}  // namespace

void TfrmDocViewer::pmiLCSimpClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    if (ChooseScript(*GetCurrentDocument(), 1, LineContentTag))
        EndOutputCommand(*this);
}

void TfrmDocViewer::pmiLCTradClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    if (ChooseScript(*GetCurrentDocument(), 2, LineContentTag))
        EndOutputCommand(*this);
}

namespace {

// A scheme item: the romanization line shows it; from the 1-line button
// it is the only line, drawn in black unless a single colour was set.
bool ChooseScheme(TBWDocument& Doc, int Tag, int LineTag, bool HasLanguage, bool (*IsScheme)(TRomanizationScheme))
{
    if (!HasLanguage || !IsScheme(TRomanizationScheme(Tag)))
        return false;
    Doc.SetOutputRom(quint8(Tag));
    if (LineTag == 1) {
        Doc.SetOutputChars(0);
        Doc.SetOutputDefLang(-1);
        if (Doc.OutputMonoColor == ColorUnset)
            Doc.SetOutputMonoColor(0);
    }
    return true;
}

}  // namespace

void TfrmDocViewer::OutputMandarinClick(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    TBWDocument& doc = *GetCurrentDocument();
    if (ChooseScheme(doc, Item->property("Tag").toInt(), LineContentTag, doc.HasMandarinRom(), IsMandarinScheme))
        EndOutputCommand(*this);
}

void TfrmDocViewer::OutputCantoneseClick(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    TBWDocument& doc = *GetCurrentDocument();
    if (ChooseScheme(doc, Item->property("Tag").toInt(), LineContentTag, doc.HasCantoneseRom(), IsCantoneseScheme))
        EndOutputCommand(*this);
}

void TfrmDocViewer::OutputDefLanClicked(QAction* Item)
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    TBWDocument& doc = *GetCurrentDocument();
    if (Item->isChecked()) {
        doc.SetOutputDefLang(Item->property("Tag").toInt());
        // A 2-line view shows characters and definitions.
        if (LineContentTag == 2 && doc.GetOutputLineCount() > 2)
            doc.SetOutputRom(0);
    } else {
        doc.SetOutputDefLang(-1);
        if (LineContentTag == 2 && doc.GetOutputLineCount() < 2 && doc.OutputRom == 0)
            doc.SetOutputRom(doc.Romanization1);
    }
    EndOutputCommand(*this);
}

void TfrmDocViewer::pmiLCInsertSpacesClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::SegmentChinOnlyText, &TBWDocument::SetSegmentChinOnlyText);
    EndOutputCommand(*this);
}

void TfrmDocViewer::pmiLCInvertLinesClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::OutputInvertLines, &TBWDocument::SetOutputInvertLines);
    EndOutputCommand(*this);
}

void TfrmDocViewer::pmiLCShowFullRomClick()
{
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::ShowFullRomWithChin, &TBWDocument::SetShowFullRomWithChin);
    EndOutputCommand(*this);
}

void TfrmDocViewer::pmiLCPunctNextToMainClick()
{
    // Forced on while the full text shows on the romanization line: a
    // document cannot keep it off then, nor store it so.
    if (GetCurrentDocument()->ShowFullRomWithChin) {
        findChild<QAction*>(QStringLiteral("pmiLCPunctNextToMain"))->setChecked(true);
        return;
    }
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    ToggleDocumentFlag(*GetCurrentDocument(), &TBWDocument::PunctNextToMainText, &TBWDocument::SetPunctNextToMainText);
    EndOutputCommand(*this);
}

void TfrmDocViewer::btnShowLineNumsClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetShowLineNumbers(actShowLineNums->isChecked());
}

void TfrmDocViewer::btnShowWordNumsClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetShowWordNumbers(actShowWordNums->isChecked());
}

void TfrmDocViewer::btnShowCharNumsClick()
{
    TEditScope edit(*GetCurrentDocument());
    GetCurrentDocument()->SetShowCharNumbers(actShowCharNums->isChecked());
}
