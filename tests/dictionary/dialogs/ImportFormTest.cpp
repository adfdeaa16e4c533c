// The Dictionary Import dialog, filled and clicked without being shown
// modally: its lists and enabling rules, the language question, the
// reports and the save question, bad files, and the Help button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <optional>

#include "dictionary/dialogs/ImportForm.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/HelpTopics.h"
#include "tests/dictionary/exchange/ImportFixture.h"
#include "tests/dictionary/progress/CancelOnProgress.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

namespace {

// Filled by RecordPage and emptied nowhere, so the Help test's check for exactly one page holds as
// long as no other test here records into it.
QList<QUrl> g_openedPages;

// Handed to SetHelpPageOpener in place of the real opener: it notes the address and answers true,
// and no browser starts.
bool RecordPage(const QUrl& page)
{
    g_openedPages.append(page);
    return true;
}

// The base fixture supplies the dictionary and the temporary files. This one adds the form itself,
// so a test can fill it with Load, set its controls and read back both the form and the
// dictionary.
class ImportForm : public TImportTest {
protected:
    void SetUp() override
    {
        TImportTest::SetUp();
        // The two texts become items 1 and 2 of the user flag list, which the tests below pick by
        // index.
        GetOptions()->UserFlag1Text = u"Check"_s;
        GetOptions()->UserFlag2Text = u"Favourite"_s;
        form = GetImportForm();
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp: the form goes before the options and before the
        // base fixture's own teardown.
        FreeImportForm();
        FreeOptions();
        TImportTest::TearDown();
    }

    // False means that the file was refused. LoadForm has then already shown its message box, so a
    // test that expects a refusal must have a script in place before calling this.
    bool Load(const QStringList& lines) { return form->LoadForm(WriteFile(lines)); }

    // The dialog shown, the Import button clicked with the mouse.
    void ClickImport()
    {
        // show() returns at once, where a modal exec() would wait, so the click can follow on the
        // next line.
        form->show();
        QTest::mouseClick(form->btnImport, Qt::LeftButton);
    }

    // Not owned by the fixture's pointer: GetImportForm supplies it and FreeImportForm releases
    // it.
    TfrmImport* form = nullptr;
};

const QString Zhong = u"中 中 [zhong1] /within/"_s;

} // namespace

TEST_F(ImportForm, ListsAndDefaults)
{
    // Each list line is a name, an equals sign and an id. German's id 3 differs from its position
    // 1, so a mix-up of list index and id would show.
    dict->Languages = {u"English=1"_s, u"German=3"_s};
    dict->Categories = {u"- (-)=0"_s, u"Food (F)=7"_s};
    ASSERT_TRUE(Load({Zhong, u"行 行 [xing2] /to walk/"_s}));
    EXPECT_EQ(form->lblImportRows->text(), u"(2 rows)"_s);
    EXPECT_TRUE(form->rbImportDefsAfter->isChecked());
    EXPECT_TRUE(form->chkImportNonExistant->isChecked());
    EXPECT_FALSE(form->chkImportWordsIgnoreDefs->isChecked());
    EXPECT_EQ(form->cboDefLanguage->count(), 2);
    EXPECT_EQ(form->cboDefLanguage->currentText(), u"English"_s);
    // One item stands ahead of the two option texts, which makes item 1 the first flag and item 2
    // the second.
    EXPECT_EQ(form->cboDefUserFlag->count(), 3);
    EXPECT_EQ(form->cboDefUserFlag->itemText(2), u"Favourite"_s);
    EXPECT_EQ(form->cboDefCategory->count(), 2);   // "None" and Food, not "- (-)"
    EXPECT_TRUE(form->cboDefCategory->isEnabled());

    // The category with id 0 does not count as a choice, so a dictionary that has only this one
    // leaves the box disabled. The second Load picks up the changed list.
    dict->Categories = {u"- (-)=0"_s};
    ASSERT_TRUE(Load({Zhong}));
    EXPECT_FALSE(form->cboDefCategory->isEnabled());
}

TEST_F(ImportForm, EnablingRules)
{
    dict->Languages = {u"English=1"_s, u"German=3"_s};
    ASSERT_TRUE(Load({Zhong}));
    // The first two members are the states to set, the last two the enabled states expected from
    // them.
    const struct {
        bool ImportNew, WordsOnly;
        bool WordsOnlyEnabled, LanguageEnabled;
    } cases[] = {
        {true, false, true, true},
        {true, true, true, false},   // words only: no definitions, no language
        {false, true, false, true},  // the second box counts only with the first
        {false, false, false, true},
    };
    for (const auto& c : cases) {
        // setChecked also works on a disabled box. That is how the third case arises: "words only"
        // is ticked but disabled, has no effect, and the language stays enabled.
        form->chkImportNonExistant->setChecked(c.ImportNew);
        form->chkImportWordsIgnoreDefs->setChecked(c.WordsOnly);
        // Called directly, so the result does not hang on which signals the two boxes send.
        form->ControlChanged();
        EXPECT_EQ(form->chkImportWordsIgnoreDefs->isEnabled(), c.WordsOnlyEnabled);
        EXPECT_EQ(form->cboDefLanguage->isEnabled(), c.LanguageEnabled);
    }
    // One language leaves nothing to choose.
    dict->Languages = {u"English=1"_s};
    ASSERT_TRUE(Load({Zhong}));
    EXPECT_FALSE(form->cboDefLanguage->isEnabled());
}

TEST_F(ImportForm, ImportReportsAndOffersToSave)
{
    // Starts as saved, so that the false found below can only come from the import.
    dict->Saved = true;
    ASSERT_TRUE(Load({Zhong, u"行 行 [xing2] /to walk/"_s}));
    // One scripted answer for the one box expected. Answering No leaves the dictionary unsaved,
    // which the Saved check relies on.
    TScopedMessageBoxScript script({idNo});
    form->btnImport->click();
    EXPECT_EQ(form->Import.ImportedCount, 2);
    EXPECT_EQ(dict->GetEntryCount(), 2);
    EXPECT_FALSE(dict->Saved);
    // The rows are dropped once the run has finished, so a further import needs a new Load.
    EXPECT_TRUE(form->Import.Rows.IsEmpty());
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(script.Script().Shown()[0].Text,
              u"Import completed successfully.\n2 rows processed\n\nDo you wish to save the dictionary?"_s);
    EXPECT_EQ(script.Script().Shown()[0].Caption, u"Save?"_s);
}

TEST_F(ImportForm, AnImportThatChangesNothingAsksNothing)
{
    // Rows that merge into an entry they were imported into before, and
    // rows that add a definition; the run cancelled with Cancel in the progress
    // window once its bar has moved, or left to finish.
    const struct {
        QString Row;
        bool Cancel;
        QString Report;
        int Answer;
        bool Saved;
    } cases[] = {
        {Zhong, true, u"Import cancelled."_s, idOk, true},
        {Zhong, false, u"Import completed.\n300 rows processed"_s, idOk, true},
        {u"中 中 [zhong1] /centre/"_s, true, u"Import cancelled.\n2 rows processed\n\nDo you wish to save the dictionary?"_s,
         idNo, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Report.toStdString());
        // Each case starts with an empty dictionary. The old pointer is dead after FreeDictionary
        // and must be fetched again, while the form stays the same throughout.
        FreeDictionary();
        dict = GetDictionary();
        dict->Languages = {u"English=1"_s};
        ASSERT_EQ(Import({Zhong}), 1);   // imported before, and saved
        // Set after the preparing import, so that the last check sees only what the run under test
        // changed.
        dict->Saved = true;
        // 300 copies of one row give the bar room to move and Cancel time to land before the end:
        // the third case stops with 2 rows counted.
        ASSERT_TRUE(Load(QStringList(300, c.Row)));
        // Exists only in the cases that cancel. It must be in place before the click and is
        // dropped straight after it, so it cannot reach into the next case.
        std::optional<TCancelOnProgress> cancel;
        if (c.Cancel)
            cancel.emplace();
        TScopedMessageBoxScript script({c.Answer});
        ClickImport();
        cancel.reset();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text, c.Report);
        EXPECT_EQ(dict->Saved, c.Saved);
    }
}

TEST_F(ImportForm, TheReportCountsAndNamesTheRefusedRows)
{
    // The row without its reading's brackets stands between rows that the
    // run takes in another order than the file's.
    ASSERT_TRUE(Load({u"# CC-CEDICT"_s, Zhong, u"行 行 [xing2] /to walk/"_s, u"地 地 di4 /ground/"_s,
                      u"們 们 [men5] /plural marker/"_s, u"兒 儿 [er2] /son/"_s}));
    // Six lines, five rows: the comment line is not counted, but the malformed row is, because
    // only the run refuses it.
    EXPECT_EQ(form->lblImportRows->text(), u"(5 rows)"_s);
    TScopedMessageBoxScript script({idNo});
    form->btnImport->click();
    EXPECT_EQ(form->Import.ImportedCount, 4);
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(script.Script().Shown()[0].Text,
              u"Import completed successfully.\n4 rows processed\nRows refused: 1\n"
              "Line 4: fields missing or out of place\n\nDo you wish to save the dictionary?"_s);
}

TEST_F(ImportForm, LanguageQuestionWithSeveralLanguages)
{
    dict->Languages = {u"English=1"_s, u"German=3"_s};
    ASSERT_TRUE(Load({Zhong}));
    // Index 1 is German, whose id is 3.
    form->cboDefLanguage->setCurrentIndex(1);
    {
        // No: nothing is imported.
        TScopedMessageBoxScript script({idNo});
        form->btnImport->click();
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Text,
                  u"Imported definitions will be assumed to be in the following language: German\n"
                  "Do you wish to proceed?"_s);
        EXPECT_EQ(dict->GetEntryCount(), 0);
    }
    {
        // Yes answers the language question and No the save question that follows the import.
        TScopedMessageBoxScript script({idYes, idNo});
        // No second Load is needed here, because answering No kept the rows. After this finished
        // run they are gone, so the words-only part loads again.
        form->btnImport->click();
        EXPECT_EQ(script.Script().Shown().size(), 2);
        ASSERT_EQ(dict->GetEntryCount(), 1);
        // The definition carries the id from "German=3", not the list index 1.
        EXPECT_EQ(dict->GetDefinitionLanguage(1), 3);
    }
    // Words only: no question.
    ASSERT_TRUE(Load({u"行 行 [xing2] /to walk/"_s}));
    form->chkImportWordsIgnoreDefs->setChecked(true);
    TScopedMessageBoxScript script({idNo});
    form->btnImport->click();
    // The one box left is the save question.
    EXPECT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(dict->GetEntryCount(), 2);
}

TEST_F(ImportForm, RulesReachTheRun)
{
    // The entry has a Cantonese reading that the CEDICT row lacks, and the row still has to find
    // it.
    AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
    dict->Categories = {u"- (-)=0"_s, u"Food (F)=7"_s};
    ASSERT_TRUE(Load({Zhong, u"行 行 [xing2] /to walk/"_s}));
    form->rbImportDefsOverwrite->setChecked(true);
    // With new words switched off, 行 is skipped and only the row for the existing 中 counts, hence
    // one imported row and one entry.
    form->chkImportNonExistant->setChecked(false);
    form->cboDefUserFlag->setCurrentIndex(1);
    form->cboDefCategory->setCurrentIndex(1);
    TScopedMessageBoxScript script({idNo});
    form->btnImport->click();
    EXPECT_EQ(form->Import.ImportedCount, 1);
    ASSERT_EQ(dict->GetEntryCount(), 1);
    EXPECT_EQ(EntryDefinitions(1), QStringList{u"within"_s});
    // value(0) yields 0 for an empty list instead of reading past its end.
    const int def = EntryDefinitionNumbers(1).value(0);
    EXPECT_EQ(dict->GetDefinitionFlags(def), dfImported | dfUserFlag1);
    // Index 1 in the list stands for Food, and the definition gets its id, 7.
    EXPECT_EQ(dict->GetDefinitionCategory(def), 7);
}

TEST_F(ImportForm, BadFilesShowNoDialog)
{
    {
        // The inner block ends this script before the next one starts, so each counts only its own
        // box.
        TScopedMessageBoxScript script({idOk});
        EXPECT_FALSE(ImportDictionaryFile(u"/no/such/file.u8"_s));
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_EQ(script.Script().Shown()[0].Caption, u"File Error"_s);
    }
    TScopedMessageBoxScript script({idOk});
    EXPECT_FALSE(ImportDictionaryFile(WriteFile({u"# nothing but a comment"_s})));
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(script.Script().Shown()[0].Text, u"No valid rows found.\nPress <OK> to return to main screen"_s);
    EXPECT_EQ(script.Script().Shown()[0].Caption, u"Error"_s);
    // Only the low byte, with the button and the icon, is compared; higher flag bits may differ.
    EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFF, mbOk | mbIconError);
    EXPECT_EQ(dict->GetEntryCount(), 0);
}

TEST_F(ImportForm, RejectedHeaderIsToldBeforeTheDialog)
{
    // The first file has a header that names too few columns, the second starts straight with
    // data. Both must fail on the first row.
    for (const QStringList& lines : {QStringList{u"Simplified\tDefinitions"_s, u"行\tto walk"_s},
                                     QStringList{u"行\t行\txing2"_s}}) {   // no header at all
        TScopedMessageBoxScript script({idOk});
        EXPECT_FALSE(Load(lines));
        ASSERT_EQ(script.Script().Shown().size(), 1);
        EXPECT_TRUE(script.Script().Shown()[0].Text.startsWith(u"Import Cancelled. The first row must name"_s));
        EXPECT_TRUE(form->Import.Rows.IsEmpty());
    }
    EXPECT_EQ(dict->GetEntryCount(), 0);
}

TEST_F(ImportForm, HelpOpensTheImportPage)
{
    QTemporaryDir help;
    // An empty file is enough, since only the address of the page is compared.
    QFile page(help.filePath(u"Import_Settings.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    SetHelpFolder(help.path());
    SetHelpPageOpener(RecordPage);
    form->btnHelp->click();
    // Opener and folder are put back before the next ASSERT, which would leave the test at once on
    // failure and let later tests run with a folder that is already deleted.
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    ASSERT_EQ(g_openedPages.size(), 1);
    EXPECT_EQ(g_openedPages[0], QUrl::fromLocalFile(help.filePath(u"Import_Settings.html"_s)));
}

// A row that gives only empty definitions adds none: it is refused and
// named, the entry keeps its definitions, and with nothing imported nothing
// asks to save.
TEST_F(ImportForm, ARowWithoutADefinitionIsRefusedAndNamed)
{
    // Three ways to give no definition: nothing between the slashes, only a space, and a lone
    // slash in the tab-separated form.
    const QStringList files[] = {
        {u"中 中 [zhong1] //"_s},
        {u"中 中 [zhong1] / /"_s},
        {u"Simplified\tMandarin_0\tDefinitions"_s, u"中\tzhong1\t/"_s},
    };
    for (const QStringList& lines : files) {
        SCOPED_TRACE(lines.join(u" | "_s).toStdString());
        FreeDictionary();
        dict = GetDictionary();
        AddWords(*dict, {{u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"centre"_s)}}});
        dict->Saved = true;
        ASSERT_TRUE(Load(lines));
        // In this mode an import adds to the existing definitions, so "centre" has to survive.
        ASSERT_TRUE(form->rbImportDefsAfter->isChecked());
        TScopedMessageBoxScript script({idOk});
        ClickImport();
        EXPECT_EQ(form->Import.ImportedCount, 0);
        ASSERT_EQ(script.Script().Shown().size(), 1);
        const QString line = lines.size() == 1 ? u"1"_s : u"2"_s;
        EXPECT_EQ(script.Script().Shown()[0].Text,
                  u"Import completed.\n0 rows processed\nRows refused: 1\nLine "_s + line + u": no definition"_s);
        EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFF, mbOk | mbIconWarning);
        EXPECT_EQ(EntryDefinitions(1), QStringList{u"centre"_s});
        EXPECT_TRUE(dict->Saved);
    }
}

// A file with a UTF-16 byte-order mark is read as UTF-16; a file that is
// not valid UTF-8 is refused before the dialog, and nothing asks to save.
TEST_F(ImportForm, TheFileIsReadInItsEncodingOrRefused)
{
    const QString rows = u"中 中 [zhong1] /within/\r\n行 行 [xing2] /to walk/\r\n"_s;
    QByteArray bigEndian;
    // High byte first: 中 is U+4E2D and becomes 4E 2D.
    for (QChar ch : rows)
        bigEndian.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xFF));
    // utf16() gives the units in the machine's own byte order, so this is little-endian text on a
    // little-endian machine. Each unit takes two bytes, hence the doubled size.
    const QByteArray littleEndian(reinterpret_cast<const char*>(rows.utf16()), rows.size() * 2);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } readable[] = {
        {"UTF-16, little-endian", "\xFF\xFE" + littleEndian},
        {"UTF-16, big-endian", "\xFE\xFF" + bigEndian},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + rows.toUtf8()},
    };
    for (const auto& c : readable) {
        SCOPED_TRACE(c.Name);
        FreeDictionary();
        dict = GetDictionary();
        ASSERT_TRUE(form->LoadForm(WriteBytes(c.Bytes)));
        EXPECT_EQ(form->lblImportRows->text(), u"(2 rows)"_s);
        TScopedMessageBoxScript script({idNo});
        ClickImport();
        EXPECT_EQ(form->Import.ImportedCount, 2);
        // Looking the entry up by its characters proves that they were decoded correctly, which
        // the row count alone would not.
        EXPECT_EQ(EntryDefinitions(Entry(u"中"_s, u"中"_s, u"zhong1"_s)), QStringList{u"within"_s});
    }

    // The same rows in GB18030: 中 is D6 D0, 行 D0 D0.
    const QByteArray gb18030("\xD6\xD0 \xD6\xD0 [zhong1] /within/\r\n\xD0\xD0 \xD0\xD0 [xing2] /to walk/\r\n");
    FreeDictionary();
    dict = GetDictionary();
    dict->Saved = true;
    TScopedMessageBoxScript script({idOk});
    // D6 opens a two-byte sequence in UTF-8, but the D0 after it is no continuation byte, so the
    // text is invalid from its first character.
    EXPECT_FALSE(ImportDictionaryFile(WriteBytes(gb18030)));
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_TRUE(script.Script().Shown()[0].Text.startsWith(u"Import Cancelled. The import file is not UTF-8 text."_s));
    EXPECT_EQ(script.Script().Shown()[0].Caption, u"File Error"_s);
    EXPECT_EQ(dict->GetEntryCount(), 0);
    EXPECT_TRUE(dict->Saved);
}
