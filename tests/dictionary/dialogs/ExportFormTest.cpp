// The Dictionary Export dialog, scripted without showing it: the format
// from the file name, the box rules, the field list, the scheme and filter
// boxes, and a run from the Export button; and, shown and clicked, an
// export read back by the Import dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/RecordingMainForm.h"
#include "tests/dictionary/dialogs/OpenedHelpPages.h"
#include "tests/dictionary/exchange/ExportFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

namespace {

// Each test drives the one form that GetExportForm hands out, with the dictionary and the entry
// helpers coming from the base fixture. Most tests set the controls directly and read the outcome
// through CollectExportFields or CollectExportRequest, so the form need not be shown; the layout
// and round-trip tests do show it, because they depend on real geometry and mouse events.
class ExportFormTest : public TExportTest {
protected:
    void SetUp() override
    {
        TExportTest::SetUp();
        // These two texts become the last items of the user flag box, after Any and None; the
        // filter and round-trip tests look for them by name.
        GetOptions()->SetUserFlag1Text(u"Check"_s);
        GetOptions()->SetUserFlag2Text(u"Later"_s);
        form = GetExportForm();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, the reverse of the order in SetUp.
        FreeExportForm();
        TExportTest::TearDown();
    }

    // Can be called repeatedly in a test: FillForm sets the boxes again from the format that the
    // name implies, so a CEDICT name followed by another one ticks everything again.
    void Open(const QString& name = u"words.bwx"_s) { form->FillForm(m_dir.filePath(name), rsPinyinDigits, rsYaleDigits); }

    TDictTextColumns Fields()
    {
        TDictTextColumns fields;
        form->CollectExportFields(fields);
        return fields;
    }

    // The field codes in export order, with the zero slots of the array left out. A zero between
    // two codes would therefore not show up in the comparison.
    QList<int> Codes()
    {
        QList<int> codes;
        for (TDictTextField code : Fields().Codes) {
            if (code)
                codes.append(code);
        }
        return codes;
    }

    // Boxes for data of the entry itself. CEDICT clears and disables them, as it does the
    // attribute boxes below.
    QList<QCheckBox*> EntryBoxes() const
    {
        return {form->chkExportCant, form->chkExportLevel, form->chkExportRank, form->chkExportFreq,
                form->chkExportSegData};
    }
    // Boxes for data of a definition. They depend on chkExportDefText: unticking it clears them
    // all, and ticking one of them ticks it again.
    QList<QCheckBox*> AttributeBoxes() const
    {
        return {form->chkExportDefPOS,  form->chkExportDefCat,   form->chkExportDefLevel, form->chkExportDefFreq,
                form->chkExportDefRank, form->chkExportDefFlags, form->chkExportDefNotes};
    }

    TfrmExport* form = nullptr;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportFormTest, FormatFromTheFileName)
{
    // The suffix is compared with case: words.u8 selects CEDICT, while words.U8 falls back to the
    // own format like any other name.
    const struct {
        QString Name;
        bool Cedict;
    } cases[] = {{u"words.u8"_s, true}, {u"words.U8"_s, false}, {u"words.txt"_s, false}, {u"words.bwx"_s, false}};
    for (const auto& c : cases) {
        Open(c.Name);
        EXPECT_EQ(form->Format, c.Cedict ? efCedict : efOwnFormat) << c.Name.toStdString();
        EXPECT_EQ(form->cboFileFormat->currentIndex(), c.Cedict ? 1 : 0);
        // These four are ticked in both formats. CEDICT only locks them, since its lines consist
        // of exactly these fields.
        for (QCheckBox* box : {form->chkExportSimp, form->chkExportTrad, form->chkExportMand, form->chkExportDefText}) {
            EXPECT_TRUE(box->isChecked());
            EXPECT_EQ(box->isEnabled(), !c.Cedict);
        }
        for (QCheckBox* box : EntryBoxes() + AttributeBoxes()) {
            EXPECT_EQ(box->isChecked(), !c.Cedict) << box->objectName().toStdString();
            EXPECT_EQ(box->isEnabled(), !c.Cedict);
        }
        // CEDict says why the other boxes are not offered.
        EXPECT_EQ(form->lblFormatFields->isVisibleTo(form), c.Cedict);
        // Index 0 is the raw item, which maps to rsNone, and it is expected here even though Open
        // passes rsPinyinDigits.
        EXPECT_EQ(form->cboMandarinRom->currentIndex(), 0);
        EXPECT_EQ(form->cboMandarinRom->isEnabled(), !c.Cedict);
        EXPECT_EQ(form->edtFileName->text(), m_dir.filePath(c.Name));
    }
    EXPECT_EQ(form->windowTitle(), u"Dictionary Export"_s);
    EXPECT_TRUE(form->edtFileName->isReadOnly());
    EXPECT_EQ(form->tbcExportFields->tabPosition(), QTabWidget::South);
    EXPECT_EQ(form->tbcExportFields->currentIndex(), 0);
    EXPECT_FALSE(form->chkExportIfNoDefs->isChecked());
}

TEST_F(ExportFormTest, BoxRules)
{
    Open();
    // click() is used rather than setChecked() because it acts as the user would and also emits
    // clicked(). Each click toggles, so the result depends on the state left by the line before.
    form->chkExportDefText->click();   // unchecked
    for (QCheckBox* box : AttributeBoxes())
        EXPECT_FALSE(box->isChecked());
    form->chkExportDefRank->click();   // checked
    EXPECT_TRUE(form->chkExportDefText->isChecked());
    // At least one character form must stay ticked. Unticking the second one brings back the
    // other: simplified off, then traditional off, gives simplified on; unticking simplified again
    // then gives traditional on.
    form->chkExportSimp->click();
    form->chkExportTrad->click();      // unchecking both: simplified comes back
    EXPECT_TRUE(form->chkExportSimp->isChecked());
    EXPECT_FALSE(form->chkExportTrad->isChecked());
    form->chkExportSimp->click();
    EXPECT_TRUE(form->chkExportTrad->isChecked());
    // Back to the own format: every box again.
    form->cboFileFormat->setCurrentIndex(1);
    // The handler is called by hand after each index change, so the result does not depend on
    // which combo box signal it is connected to.
    form->cboFileFormatChange();
    // Of the attribute boxes only the rank was ticked before the switch to CEDICT. Coming back
    // ticks all of them, so earlier choices are not remembered.
    form->cboFileFormat->setCurrentIndex(0);
    form->cboFileFormatChange();
    for (QCheckBox* box : EntryBoxes() + AttributeBoxes())
        EXPECT_TRUE(box->isChecked() && box->isEnabled());
}

TEST_F(ExportFormTest, FieldListInItsOrderWithEveryCheckedBox)
{
    Open();
    // Every box: the flags and the notes too.
    EXPECT_EQ(Codes(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 13, 12, 11, 14, 17}));
    // The field list is read from the boxes at the moment of the call, so no further step is
    // needed. Unticking these two removes codes 6 and 7 and leaves the others in their order,
    // which is not numerical after 10.
    form->chkExportRank->setChecked(false);
    form->chkExportFreq->setChecked(false);
    EXPECT_EQ(Codes(), (QList<int>{1, 2, 3, 4, 5, 8, 9, 10, 15, 16, 13, 12, 11, 14, 17}));
    Open(u"words.u8"_s);
    EXPECT_EQ(Codes(), (QList<int>{1, 2, 3, 10}));
}

TEST_F(ExportFormTest, SchemeBoxes)
{
    Open();
    QStringList mandarin;
    for (int i = 0; i < form->cboMandarinRom->count(); ++i)
        mandarin.append(form->cboMandarinRom->itemText(i));
    EXPECT_EQ(mandarin, (QStringList{u"Mandarin - Raw"_s, u"Mandarin - Pinyin"_s, u"Mandarin - Pinyin (1-5)"_s}));
    EXPECT_EQ(form->cboCantoneseRom->count(), 5);
    EXPECT_EQ(form->cboCantoneseRom->itemText(0), u"Cantonese - Raw"_s);
    // The scheme expected for each item position. These arrays must follow the order in which the
    // boxes are filled.
    const TRomanizationScheme mandarinCodes[] = {rsNone, rsPinyinMarks, rsPinyinDigits};
    const TRomanizationScheme cantoneseCodes[] = {rsNone, rsYaleMarks, rsYaleDigits, rsSidneyLau, rsJyutping};
    // Five rounds cover the Cantonese box; the Mandarin box has three items, so i % 3 takes it
    // through 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i) {
        form->cboMandarinRom->setCurrentIndex(i % 3);
        form->cboCantoneseRom->setCurrentIndex(i);
        EXPECT_EQ(Fields().MandarinScheme, mandarinCodes[i % 3]);
        EXPECT_EQ(Fields().CantoneseScheme, cantoneseCodes[i]);
    }

    // FillSchemeBox on a box of its own: the scheme passed decides which language is listed, and
    // each call replaces the earlier items. There is no raw item here, hence four Cantonese
    // schemes against five in the form, and two Mandarin ones against three.
    QComboBox box;
    FillSchemeBox(&box, rsSidneyLau);
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentText(), u"Cantonese - Sidney Lau"_s);
    FillSchemeBox(&box, rsPinyinNoTones);   // not toned: the first item
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), 0);
    FillSchemeBox(&box, rsNone);
    EXPECT_EQ(box.count(), 0);
}

TEST_F(ExportFormTest, FilterAndLanguage)
{
    // The category is added before Open, which fills the box. Its id 7 differs from its position
    // 3, so a filter that used the position would fail the last case.
    dict->Categories.append(u"Animals (Zoo)=7"_s);
    Open();
    // Ticked and locked, so every request collected below has UserOrImportedOnly set.
    EXPECT_TRUE(form->chkUserAndImported->isChecked());
    EXPECT_FALSE(form->chkUserAndImported->isEnabled());
    QStringList flags;
    for (int i = 0; i < form->cboDefUserFlag->count(); ++i)
        flags.append(form->cboDefUserFlag->itemText(i));
    EXPECT_EQ(flags, (QStringList{u"Any"_s, u"None"_s, u"Check"_s, u"Later"_s}));
    EXPECT_EQ(form->cboDefCategory->count(), 4);   // Any, None, Food, Animals
    // Any gives -1, meaning no filtering, and None gives 0. After that a flag is its position less
    // one, while a category is the id from its list entry: position 3 gives flag 2 but category 7.
    const struct {
        int Flag;
        int Category;
        qint32 UserFlag;
        qint32 CategoryId;
    } cases[] = {{0, 0, -1, -1}, {1, 1, 0, 0}, {2, 2, 1, 1}, {3, 3, 2, 7}};
    for (const auto& c : cases) {
        form->cboDefUserFlag->setCurrentIndex(c.Flag);
        form->cboDefCategory->setCurrentIndex(c.Category);
        const TExportRequest r = form->CollectExportRequest();
        EXPECT_EQ(r.Filter.UserFlag, c.UserFlag);
        EXPECT_EQ(r.Filter.Category, c.CategoryId);
        EXPECT_EQ(r.Filter.Amended, 1);
        EXPECT_TRUE(r.UserOrImportedOnly);
    }
    form->cboDefLanguage->setCurrentIndex(1);
    EXPECT_EQ(form->CollectExportRequest().LanguageId, 2);
    EXPECT_EQ(form->CollectExportRequest().LanguageName, u"German"_s);
}

TEST_F(ExportFormTest, ExportButtonWritesTheFileAndReports)
{
    // The dialog exports the user's own definitions only.
    Add(WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s),
        {FullDef(u"within"_s, 0, 0, 0, 0, dfUserAmended), FullDef(u"shipped"_s, 0, 0, 0, 0, 0)});
    Settle();
    Open(u"words.u8"_s);
    {
        // The script answers the message boxes in order and is limited to this block, so that the
        // second export below starts with a script of its own.
        TScopedMessageBoxScript script({idOk});
        form->btnExport->click();
        // An assertion rather than an expectation, because the next lines index the list of shown
        // boxes.
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text, u"Export completed successfully."_s);
        EXPECT_EQ(script.Script().Shown()[0].Caption, u"Export Completed"_s);
    }
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(dict->Saved);
    QFile file(m_dir.filePath(u"words.u8"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are the UTF-8 form of the character, twice, and the line ends in CR LF. Testing
    // only the end ignores whatever precedes the entry, yet still proves that "shipped" was not
    // written after "within".
    EXPECT_TRUE(file.readAll().endsWith("\xE4\xB8\xAD \xE4\xB8\xAD [zhong1] /within/\r\n"));

    // A file that cannot be written: the message says so.
    form->FillForm(m_dir.filePath(u"missing/words.u8"_s), rsPinyinDigits, rsYaleDigits);
    TScopedMessageBoxScript script({idOk});
    form->btnExport->click();
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_TRUE(script.Script().Shown()[0].Text.startsWith(u"Export failed. (File error)"_s));
    EXPECT_EQ(script.Script().Shown()[0].Caption, u"File Error"_s);
    // The mask keeps the icon bits, so the buttons of the box do not matter to the comparison.
    EXPECT_EQ(script.Script().Shown()[0].Flags & 0xF0, mbIconWarning);
}

TEST_F(ExportFormTest, CancelAndHelp)
{
    Open();
    // ProgressCancelled is global. It is cleared first so that true can only come from the click,
    // and cleared again afterwards so that a later export does not start out cancelled.
    ProgressCancelled = false;
    form->btnCancel->click();
    EXPECT_TRUE(ProgressCancelled);
    EXPECT_EQ(form->result(), QDialog::Rejected);
    ProgressCancelled = false;

    QString page;
    const QList<QUrl> opened = OpenedHelpPages(u"Export_Settings"_s, [this] { form->btnHelp->click(); }, page);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

TEST_F(ExportFormTest, DuringTheRunTheDialogAndTheMainWindowAreDisabled)
{
    for (const QString& pinyin : {u"zhong1"_s, u"zhong4"_s, u"zhong3"_s})
        Add(WordData(u"中"_s, u"中"_s, pinyin, u"jung1"_s), {FullDef(u"sense"_s, 0, 0, 0, 0, dfUserAmended)});
    Settle();
    Open();
    TRecordingMainForm mainForm;
    // The services point to a local object. They are reset before the first ASSERT below, since a
    // failed ASSERT returns at once and would leave the pointer dangling.
    SetMainFormServices(&mainForm);
    bool seen = false;
    bool dialogEnabled = true;
    QString caption;
    QList<bool> mainCalls;
    QTimer watch;
    // The click on Export returns only when the run is over, so the state during it is sampled
    // from a timer. With interval 0 it fires whenever the run lets events through, and `seen`
    // keeps the first sample taken with the progress form visible.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TfrmProgress* progress = GetProgressForm();
        if (!seen && progress->isVisible()) {
            seen = true;
            dialogEnabled = form->isEnabled();
            caption = progress->windowTitle();
            mainCalls = mainForm.Calls;
        }
    });
    watch.start(0);
    TScopedMessageBoxScript script({idOk});
    form->btnExport->click();
    watch.stop();
    SetMainFormServices(nullptr);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(dialogEnabled);
    EXPECT_EQ(caption, u"Exporting..."_s);
    // The copy taken during the run holds only the disabling call; the full record afterwards also
    // has the enabling one.
    EXPECT_EQ(mainCalls, QList<bool>{false});
    EXPECT_EQ(mainForm.Calls, (QList<bool>{false, true}));
    EXPECT_TRUE(form->isEnabled());
}

// The Mandarin and Cantonese boxes stand one under the other, starting and
// ending at the same places, whatever their schemes' names.
TEST_F(ExportFormTest, TheSchemeBoxesAreAligned)
{
    Open();
    form->show();
    // The layout must have been applied before positions are read.
    QCoreApplication::processEvents();
    // Positions are mapped to the form, because the widgets may have different parents and their
    // own coordinates would not be comparable.
    const auto place = [this](QWidget* box) { return QRect(box->mapTo(form, QPoint(0, 0)), box->size()); };
    const QRect mandarin = place(form->cboMandarinRom);
    const QRect cantonese = place(form->cboCantoneseRom);
    EXPECT_EQ(mandarin.left(), cantonese.left());
    EXPECT_EQ(mandarin.right(), cantonese.right());
    EXPECT_EQ(place(form->chkExportMand).left(), place(form->chkExportCant).left());
    // Their check boxes line up with those above them.
    EXPECT_EQ(place(form->chkExportMand).left(), place(form->chkExportTrad).left());
    form->hide();
}

namespace {

// What an export with an overwriting import can give back of a definition:
// the text, label ids, level, frequency, user flags and notes.
QString DefinitionState(TDictionary& d, int entry)
{
    // Describes the first definition whose language is 1; an entry without one gives an empty
    // string. Flags are masked to the two user flags and printed in hexadecimal, so dfUserAmended
    // does not take part in the comparison.
    for (const TExistingDefRec& def : d.ListEntryDefinitions(entry)) {
        if (def.Language != 1)
            continue;
        return u"%1|P=%2|C=%3|L=%4|Q=%5|X=%6|N=%7"_s.arg(d.DefTextAt(def.Offset))
            .arg(d.DefPartOfSpeechAt(def.Offset))
            .arg(d.DefCategoryAt(def.Offset))
            .arg(d.DefLevelAt(def.Offset))
            .arg(d.DefFrequencyAt(def.Offset))
            .arg(d.DefFlagsAt(def.Offset) & (dfUserFlag1 | dfUserFlag2), 0, 16)
            .arg(d.DefNotesAt(def.Offset));
    }
    return QString();
}

// A click on the box, after a click on the tab that holds it.
void ClickBox(QTabWidget* tabs, QCheckBox* box)
{
    // A box on a page that is not current is hidden and cannot be clicked, so the page containing
    // it is brought to the front first.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(box))
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
    }
    // The click lands near the left edge, on the indicator. The middle of a wide check box can lie
    // beyond its label, where a click does not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

} // namespace

// A definition with the first user flag is exported with the dialog, the
// filter on that flag, and the file imported again with "Overwrite with
// import definition(s)" through the Import dialog: what the ticked boxes
// carry comes back; the user flag and the notes too when every box is
// ticked.
TEST_F(ExportFormTest, TickedFieldsComeBackThroughAnOverwritingImport)
{
    const QString all = u"within|P=2|C=1|L=3|Q=12|X=40|N=a note"_s;
    // Unticked holds pointers to members, applied to the form inside the loop. The second case
    // unticks entry boxes only, so the definition is still expected back in full.
    const struct {
        const char* Name;
        QString File;
        QList<QCheckBox* TfrmExport::*> Unticked;
        QString Expected;
    } cases[] = {
        {"every box, as the dialog opens", u"words.bwx"_s, {}, all},
        {"level, rank and segmentation data unticked", u"words.bwx"_s,
         {&TfrmExport::chkExportLevel, &TfrmExport::chkExportRank, &TfrmExport::chkExportSegData}, all},
        {"flags and notes unticked", u"words.bwx"_s, {&TfrmExport::chkExportDefFlags, &TfrmExport::chkExportDefNotes},
         u"within|P=2|C=1|L=3|Q=12|X=0|N="_s},
        {"CEDICT: the text alone, no other box offered", u"words.u8"_s, {}, u"within|P=0|C=0|L=0|Q=0|X=0|N="_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a new dictionary. The old pointer is invalid after FreeDictionary,
        // and the new dictionary needs its lists set again before a definition can refer to them.
        FreeDictionary();
        dict = GetDictionary();
        SetLists(*dict);
        const int entry = Add(WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s),
                              {FullDef(u"within"_s, 2, 1, 3, 12, dfUserAmended | dfUserFlag1, u"a note"_s)});
        Settle();
        // Confirms the starting state: label 2, category 1, level 3, frequency 12 and the flag as
        // hexadecimal 40. A difference found at the end then comes from the export and import.
        ASSERT_EQ(DefinitionState(*dict, entry), all);

        Open(c.File);
        form->show();
        for (QCheckBox* TfrmExport::*box : c.Unticked)
            ClickBox(form->tbcExportFields, form->*box);
        form->cboDefUserFlag->setFocus();
        // Two steps down from Any pass None and reach the first flag's text.
        QTest::keyClick(form->cboDefUserFlag, Qt::Key_Down);
        QTest::keyClick(form->cboDefUserFlag, Qt::Key_Down);
        ASSERT_EQ(form->cboDefUserFlag->currentText(), u"Check"_s);
        {
            TScopedMessageBoxScript script({idOk});
            QTest::mouseClick(form->btnExport, Qt::LeftButton);
            ASSERT_EQ(script.Script().Shown().size(), 1);
            EXPECT_EQ(script.Script().Shown()[0].Text, u"Export completed successfully."_s);
        }

        TfrmImport* importForm = GetImportForm();
        ASSERT_TRUE(importForm->LoadForm(m_dir.filePath(c.File)));
        importForm->show();
        QTest::mouseClick(importForm->rbImportDefsOverwrite, Qt::LeftButton, {},
                          QPoint(6, importForm->rbImportDefsOverwrite->height() / 2));
        ASSERT_TRUE(importForm->rbImportDefsOverwrite->isChecked());
        {
            TScopedMessageBoxScript script({idYes, idNo});   // English, and no save
            QTest::mouseClick(importForm->btnImport, Qt::LeftButton);
            EXPECT_EQ(script.Script().Shown().size(), 2);
        }
        // Read before FreeImportForm, which releases the form holding the count.
        EXPECT_EQ(importForm->Import.ImportedCount, 1);
        FreeImportForm();
        // The import must have met the existing entry rather than added a second one; with a count
        // of one, entry 1 is the one to inspect.
        ASSERT_EQ(dict->GetEntryCount(), 1);
        EXPECT_EQ(DefinitionState(*dict, 1), c.Expected);
    }
}
