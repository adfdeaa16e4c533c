// The Document Conversion dialog over a recording target: what it asks the
// target to do for each action and quick command, and its messages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <stdexcept>

#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/desktop/OptionsDialogService.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "platform/desktop/HelpTopics.h"
#include "platform/desktop/MessageBox.h"
#include "targets/AppInterface.h"
#include "targets/ConversionForm.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/SourceFolder.h"
#include "tests/targets/DocFormats.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the conversion dialog and the quick commands through ConvertDocument, with a target that
// records each ConvertSelection call instead of touching a document. A test hands its clicks to
// RunDialog as a callback, which works the dialog while ConvertDocument runs, and then reads the
// recorded calls. The form, the dictionary, the options and ProgressCancelled are shared by the
// whole process and outlive a dialog. The fixture therefore frees or restores the first three
// around each test, while tests that press Cancel in the dialog clear the flag themselves.
struct TConvertCall {
    TBWDocFormat Source, Target;
    QString Document;
    bool Whole = false, KeepFormat = false;
    quint8 RefreshMode = 0;
    bool WarnExtend = false;
};

class TRecordingTarget : public TDummyApp {
public:
    int ConvertSelection(const TBWDocFormat& source, const TBWDocFormat& target, const QString& documentName,
                         bool wholeDocument, bool keepFormat, quint8 refreshMode, bool warnExtend) override
    {
        // The values follow the member order of TConvertCall, where the neighbouring flags Whole
        // and KeepFormat could change places without a compile error. The call is recorded before
        // the throw, so a failing conversion also leaves an entry.
        Calls.append({source, target, documentName, wholeDocument, keepFormat, refreshMode, warnExtend});
        if (Raises)
            throw std::runtime_error("Word failed");
        return 0;
    }
    int ListDocuments(QStringList& names) override
    {
        names << u"Notes.doc"_s << u"Essay.doc"_s;
        // The result is the zero-based position of the current document: 1 makes the dialog show
        // Essay.doc.
        return 1;
    }
    bool DetectDocumentFormat(TBWDocFormat& format, const QString&, bool) override
    {
        // The format is written even when detection reports failure, so the dialog has to go by
        // the result.
        format = Detected;
        return Detects;
    }
    QList<TConvertCall> Calls;
    bool Raises = false;
    bool Detects = false;
    TBWDocFormat Detected;
};

// Compares the four fields that the tests set through Format; FirstDefinitionOnly plays no part in
// the result.
bool SameFormat(const TBWDocFormat& a, const TBWDocFormat& b)
{
    return a.Script == b.Script && a.RomanizationScheme == b.RomanizationScheme &&
           a.DefinitionLanguage == b.DefinitionLanguage && a.Segmented == b.Segmented;
}

TBWDocFormat Format(quint8 script, TRomanizationScheme scheme = rsNone, quint8 language = 0, quint8 segmented = 0)
{
    return MakeDocFormat(script, scheme, language, segmented);
}

} // namespace

class ConversionFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form keeps its choices from one opening to the next, so it is freed to keep an
        // earlier test's action or boxes out of this one.
        FreeConvertForm();
        FreeDictionary();
        // The definition lists show these in order, and the number after the equals sign goes into
        // the descriptor: index 1 is German, language 2.
        GetDictionary()->Languages = {u"English=1"_s, u"German=2"_s};
        TBWOptions& options = *GetOptions();
        // The options object outlives the test, so the three values changed here are saved for
        // TearDown.
        m_characterSet = options.CharacterSet;
        m_keep = options.KeepDocFormat;
        m_mainLanguage = options.DefsMainLangID;
        options.CharacterSet = 1;
        options.KeepDocFormat = false;
        // A quick command with definitions takes its language from here, hence the 2 in the
        // expected formats.
        options.DefsMainLangID = 2;
    }
    void TearDown() override
    {
        TBWOptions& options = *GetOptions();
        options.CharacterSet = m_characterSet;
        options.KeepDocFormat = m_keep;
        options.DefsMainLangID = m_mainLanguage;
        FreeConvertForm();
        FreeDictionary();
    }
    // The dialog for target, worked by answer before Convert or Cancel.
    void RunDialog(TTargetApp* target, std::function<void(TfrmConvert*)> answer)
    {
        // Must come first: ConvertDocument does not return until the dialog is closed, so nothing
        // could be registered after it.
        AnswerNextDialog<TfrmConvert>(std::move(answer));
        ConvertDocument(target, 0, false, 255, 255, false);
    }

    TRecordingTarget Target;

private:
    quint8 m_characterSet = 0;
    bool m_keep = false;
    quint8 m_mainLanguage = 0;
};

TEST_F(ConversionFormTest, ConvertRefreshAndReformat)
{
    // The language view presets simplified characters into Pinyin.
    RunDialog(&Target, [](TfrmConvert* form) {
        EXPECT_EQ(form->cboDocName->currentText(), u"Essay.doc"_s);
        form->chkEntireDocument->setChecked(true);
        form->btnConvert->click();
    });
    // Stops the test if nothing was recorded, since the lines below index the list.
    ASSERT_EQ(Target.Calls.size(), 1);
    // Refers into the list, so it is valid only until the next dialog appends a call; later checks
    // index Target.Calls afresh.
    const TConvertCall& convert = Target.Calls[0];
    EXPECT_TRUE(SameFormat(convert.Source, Format(1)));
    // The reading brings segmentation with it, so Segmented is 1 though the callback ticks no box
    // for it.
    EXPECT_TRUE(SameFormat(convert.Target, Format(1, rsPinyinMarks, 0, 1)));
    EXPECT_EQ(convert.Document, u"Essay.doc"_s);
    EXPECT_TRUE(convert.Whole);
    EXPECT_EQ(convert.RefreshMode, 0);
    EXPECT_TRUE(convert.WarnExtend);

    RunDialog(&Target, [](TfrmConvert* form) {
        form->rbRefreshDefs->click();
        EXPECT_FALSE(form->btnConvert->isEnabled());   // no definitions in the source yet
        form->chkSourceRom->click();
        form->chkSourceDef1->click();
        form->cboSourceDef1->setCurrentIndex(1);
        form->chkRefreshBlankDefs->setChecked(true);
        EXPECT_EQ(form->btnConvert->text(), u"Re&fresh"_s);
        EXPECT_FALSE(form->pnlTarget->isVisibleTo(form));
        form->btnConvert->click();
    });
    ASSERT_EQ(Target.Calls.size(), 2);
    // Index 1 in the definition list has become language 2, and the reading has again set
    // Segmented.
    EXPECT_TRUE(SameFormat(Target.Calls[1].Source, Format(1, rsPinyinMarks, 2, 1)));
    // With the target panel hidden, a refresh passes the source format as the target too.
    EXPECT_TRUE(SameFormat(Target.Calls[1].Target, Target.Calls[1].Source));
    EXPECT_EQ(Target.Calls[1].RefreshMode, 1);

    GetOptions()->KeepDocFormat = true;
    RunDialog(&Target, [](TfrmConvert* form) {
        form->rbReformat->click();
        form->chkIgnoreFormatting->setChecked(false);
        form->btnConvert->click();
    });
    ASSERT_EQ(Target.Calls.size(), 3);
    // The option is on and the ignore box is unticked, which otherwise means keeping the
    // formatting; Reformat passes false all the same.
    EXPECT_FALSE(Target.Calls[2].KeepFormat);
    EXPECT_TRUE(SameFormat(Target.Calls[2].Target, Target.Calls[2].Source));

    // Cancel converts nothing and sets the cancel flag.
    RunDialog(&Target, [](TfrmConvert* form) { form->btnCancel->click(); });
    EXPECT_EQ(Target.Calls.size(), 3);
    EXPECT_TRUE(ProgressCancelled);
    ProgressCancelled = false;
}

TEST_F(ConversionFormTest, QuickCommands)
{
    // One quick command: the character-set option, the script and scheme handed to
    // ConvertDocument, the answers given to the message boxes in order, and the captions expected
    // in that order. Target is read only where Converts is true.
    struct Case {
        quint8 CharacterSet, Script, Scheme;
        bool WithDefinitions;
        QList<int> Answers;
        QStringList Captions;
        bool Converts;
        TBWDocFormat Target;
    };
    // In the first Jyutping row the option is 1 and the text is script 2, so the character
    // question comes first: idYes gives target script 1, and idNo in the next row keeps 2. Scheme
    // 0 in the second row asks for no reading, which leaves segmentation as the only change.
    const Case cases[] = {
        {1, 1, rsPinyinMarks, true, {idOk}, {u"Convert Document Selection"_s}, true, Format(1, rsPinyinMarks, 2, 1)},
        {1, 1, 0, false, {idOk}, {u"Convert Document Selection"_s}, true, Format(1, 0, 0, 1)},
        {1, 1, rsPinyinMarks, false, {idCancel}, {u"Convert Document Selection"_s}, false, {}},
        // A scheme without tones, or no script: silently nothing.
        {1, 1, rsPinyinNoTones, false, {}, {}, false, {}},
        {1, 0, rsPinyinMarks, false, {}, {}, false, {}},
        // Traditional text while simplified is set: Yes converts the script.
        {1, 2, rsJyutping, false, {idYes, idOk}, {u"Convert Characters?"_s, u"Convert Document Selection"_s}, true,
         Format(1, rsJyutping, 0, 1)},
        {1, 2, rsJyutping, false, {idNo, idOk}, {u"Convert Characters?"_s, u"Convert Document Selection"_s}, true,
         Format(2, rsJyutping, 0, 1)},
        {2, 1, rsPinyinMarks, false, {idCancel}, {u"Convert Characters?"_s}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        GetOptions()->CharacterSet = c.CharacterSet;
        Target.Calls.clear();
        // Ticked on the kept form so that the check of Whole means something: the command must
        // pass false despite this box.
        GetConvertForm()->chkEntireDocument->setChecked(true);
        // Has to exist before the call, which puts up its boxes while it runs.
        TScopedMessageBoxScript boxes(c.Answers);
        ConvertDocument(&Target, 0, true, c.Script, c.Scheme, c.WithDefinitions);
        EXPECT_EQ(boxes.Script().ShownCaptions(), c.Captions);
        ASSERT_EQ(Target.Calls.size(), c.Converts ? 1 : 0);
        if (c.Converts) {
            EXPECT_TRUE(SameFormat(Target.Calls[0].Target, c.Target));
            EXPECT_FALSE(Target.Calls[0].Whole);   // the message speaks of the selection
        }
    }
}

// Left on another action by the user, the dialog still converts for the
// quick commands: never a reformat, never a refresh that finds nothing.
TEST_F(ConversionFormTest, QuickCommandsConvertWhateverActionWasLeft)
{
    struct Command {
        quint8 Scheme;
        bool WithDefinitions;
        TBWDocFormat Target;
    };
    const Command commands[] = {
        {rsPinyinMarks, false, Format(1, rsPinyinMarks, 0, 1)},   // Add Pinyin
        {rsPinyinMarks, true, Format(1, rsPinyinMarks, 2, 1)},    // Convert to 3-liner
        {0, false, Format(1, 0, 0, 1)},                           // Segment Characters
    };
    // These are object names of radio buttons, looked up with findChild, so renaming a button in
    // the form means changing them here.
    for (const char* left : {"rbRefreshDefs", "rbReformat"}) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(left) + " " + std::to_string(int(&c - commands)));
            RunDialog(&Target, [left](TfrmConvert* form) {
                form->findChild<QRadioButton*>(QString::fromLatin1(left))->click();
                // Cancel closes the dialog but leaves the clicked action on the form, which is the
                // state the quick command must cope with.
                form->btnCancel->click();
            });
            // Cancel has set the flag; it is cleared so that the command starts as if nothing had
            // been cancelled.
            ProgressCancelled = false;
            Target.Calls.clear();
            TScopedMessageBoxScript boxes({idOk});
            ConvertDocument(&Target, 0, true, 1, c.Scheme, c.WithDefinitions);
            ASSERT_EQ(Target.Calls.size(), 1);
            EXPECT_TRUE(SameFormat(Target.Calls[0].Source, Format(1)));
            EXPECT_TRUE(SameFormat(Target.Calls[0].Target, c.Target));
            EXPECT_EQ(Target.Calls[0].RefreshMode, 0);
            // The caption follows the action, so this shows that the form itself has gone back to
            // Convert.
            EXPECT_EQ(GetConvertForm()->btnConvert->text(), u"Con&vert"_s);
        }
    }
}

TEST_F(ConversionFormTest, AutoDetect)
{
    RunDialog(&Target, [this](TfrmConvert* form) {
        {
            // The block ends this script before the second attempt, which detects a format and
            // needs no answer.
            TScopedMessageBoxScript boxes({idOk});
            form->btnSourceAutoDetect->click();
            ASSERT_EQ(boxes.Script().Shown().size(), 1);
            EXPECT_EQ(boxes.Script().Shown()[0].Text,
                      u"Auto-detection could not be completed.\r\rPlease enlarge the document selection or set the "
                      u"details manually."_s);
        }
        Target.Detects = true;
        // Each part maps to a position in its list: script 2 to index 1, Jyutping to index 5, and
        // language 2 to index 1 because German is the second entry.
        Target.Detected = Format(2, rsJyutping, 2, 1);
        form->btnSourceAutoDetect->click();
        EXPECT_TRUE(form->chkSourceChars->isChecked());
        EXPECT_EQ(form->cboSourceChars->currentIndex(), 1);
        EXPECT_TRUE(form->chkSourceRom->isChecked());
        EXPECT_EQ(form->cboSourceRom->currentIndex(), 5);
        EXPECT_TRUE(form->chkSourceDef1->isChecked());
        EXPECT_EQ(form->cboSourceDef1->currentIndex(), 1);
        // The target equals the source: nothing to convert yet.
        EXPECT_FALSE(form->btnConvert->isEnabled());
        form->btnCancel->click();
    });
    ProgressCancelled = false;
}

TEST_F(ConversionFormTest, OtherTargetsAndErrors)
{
    // No documents, no detection, and the base conversion changes nothing.
    TDummyApp dummy;
    RunDialog(&dummy, [](TfrmConvert* form) {
        EXPECT_EQ(form->cboDocName->count(), 0);
        {
            TScopedMessageBoxScript boxes({idOk});
            form->btnSourceAutoDetect->click();
            EXPECT_EQ(boxes.Script().Shown().size(), 1);
        }
        form->btnConvert->click();
    });
    // An error of the conversion leaves the dialog enabled and reaches the
    // caller once the dialog is closed.
    Target.Raises = true;
    // Registered outside EXPECT_THROW, so that the expected exception can only come from
    // ConvertDocument.
    AnswerNextDialog<TfrmConvert>([](TfrmConvert* form) { form->btnConvert->click(); });
    EXPECT_THROW(ConvertDocument(&Target, 0, false, 255, 255, false), std::runtime_error);
    EXPECT_TRUE(GetConvertForm()->isEnabled());
}

namespace {

// The options dialog as the user sees it: each opening recorded, and the
// "keep formatting" choice the user leaves behind written to the options.
class TRecordingOptionsDialog : public TOptionsDialogService {
public:
    // Reads the option before overwriting it: KeptBefore shows what the dialog stored ahead of the
    // opening, and KeepAfter plays the user's new choice.
    void ShowOptionsDialog(int TabIndex) override
    {
        Pages.append(TabIndex);
        KeptBefore.append(GetOptions()->KeepDocFormat);
        GetOptions()->KeepDocFormat = KeepAfter;
    }
    QList<int> Pages;
    QList<bool> KeptBefore;
    bool KeepAfter = false;
};

// At namespace scope because RecordHelpPage is a plain function with no object to hold the list;
// the test clears it before use.
QList<QUrl> OpenedHelpPages;

bool RecordHelpPage(const QUrl& page)
{
    OpenedHelpPages.append(page);
    return true;
}

} // namespace

TEST_F(ConversionFormTest, HelpAndOptionsButtons)
{
    // Help opens the dialog's page among the shipped help pages.
    const QString helpFolder = ProjectSourceFolder() + u"/data/help"_s;
    SetHelpFolder(helpFolder);
    SetHelpPageOpener(RecordHelpPage);
    OpenedHelpPages.clear();
    TRecordingOptionsDialog options;
    // The service is a local object passed by address, so it has to be unregistered before the
    // test returns.
    SetOptionsDialogService(&options);
    RunDialog(&Target, [&options](TfrmConvert* form) {
        form->btnHelp->click();
        // Options... hands the box's choice over and shows what the user
        // chose there: the conversion page, or the general page for
        // Reformat only.
        form->chkIgnoreFormatting->setChecked(false);
        options.KeepAfter = false;
        form->btnAdvanced->click();
        EXPECT_TRUE(form->chkIgnoreFormatting->isChecked());
        form->rbReformat->click();
        options.KeepAfter = true;
        form->btnAdvanced->click();
        EXPECT_FALSE(form->chkIgnoreFormatting->isChecked());
        form->btnCancel->click();
    });
    SetOptionsDialogService(nullptr);
    SetHelpPageOpener(nullptr);
    SetHelpFolder(QString());
    ProgressCancelled = false;
    EXPECT_EQ(OpenedHelpPages, (QList<QUrl>{QUrl::fromLocalFile(helpFolder + u"/Advanced_Conversion.html"_s)}));
    EXPECT_EQ(options.Pages, (QList<int>{OptionsPageConversion, OptionsPageGeneral}));
    // The box is the reverse of the option. Unticked, it hands over true; KeepAfter false then
    // ticks it, so the second opening hands over false, and KeepAfter true unticks it again.
    EXPECT_EQ(options.KeptBefore, (QList<bool>{true, false}));
}
