// The "Paragraph Style" dialog: the merge of several paragraphs and its
// writing over a small document, and the dialog itself opened from the
// ribbon, with its style menu, answered as a user would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/ParStyleModel.h"
#include "foundation/fonts/ColorNames.h"
#include "foundation/fonts/FontText.h"
#include "foundation/settings/Options.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/desktop/InputBox.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "tests/dictionary/dialogs/OpenedHelpPages.h"
#include "tests/editor/format/FormatFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

namespace {

enum { Alignment = 0, ParType = 1 };          // ParChoices
enum { IndentLeft = 0, SpaceAbove = 3 };      // ParNumbers
enum { KeepWithNext = 1 };                    // ParFlags
constexpr int SimpNormal = 0;                 // ParFont
constexpr int RomNormal = 2 * ParFontVariants;

}  // namespace

class DocParStyleFormTest : public FormatWindowTest {
protected:
    void SetUp() override
    {
        FormatWindowTest::SetUp();
        GetOptions()->SetSaveStylesForNewDocs(false);
        GetOptions()->SetUpdateDocStyles(false);
    }
    void TearDown() override
    {
        SetInputBoxHandler({});
        FreeChooseFontForm();
        FormatWindowTest::TearDown();
    }

    // Word Key's paragraph gets its own record, changed by Change.
    template <typename F>
    void Override(int Key, F Change)
    {
        Doc().EnsureParOverride(Key);
        Change(*Doc().GetWordParStylePtr(Key));
        Doc().NormalizeParagraphs();
    }
    // The input box answers Answer (false: Cancel) and records its caption.
    void AnswerInput(bool Ok, const QString& Answer)
    {
        SetInputBoxHandler([this, Ok, Answer](QWidget*, const QString& Caption, const QString&, QString& Value) {
            m_inputCaptions.append(Caption);
            m_proposed = Value;
            if (Ok)
                Value = Answer;
            return Ok;
        });
    }
    // Opens the dialog from the ribbon on words First..Last, runs Answer on
    // it; the dialog's result.
    void Open(int First, int Last, std::function<void(TfrmDocParStyle*)> Answer)
    {
        Select(First, Last);
        AnswerNextDialog<TfrmDocParStyle>(std::move(Answer));
        Editor().EditParStyle();
    }
    QStringList Names()
    {
        QStringList names;
        for (const TBWParStyle& style : Doc().ParStyles)
            names.append(style.StyleName);
        return names;
    }
    template <typename T>
    static T* Control(TfrmDocParStyle* Form, const char* Name)
    {
        return Form->findChild<T*>(QLatin1String(Name));
    }

    QStringList m_inputCaptions;
    QString m_proposed;
};

// Two paragraphs that differ in some values: those go blank; OK leaves them
// alone in each paragraph and writes the rest into each one's own record.
TEST_F(DocParStyleFormTest, DifferingValuesGoBlankAndOkLeavesThemAlone)
{
    const TColor unlisted = 0x123456;
    // A style of other name with the same values.
    const int copy = Doc().AddParStyle(u"Copy"_s, 0);
    Doc().Words[2]->SetParStyleIndex(copy);
    Doc().Words[3]->SetParStyleIndex(copy);
    Override(1, [&](TBWParStyle& s) {
        s.IndentLeft = 10;
        s.BorderColor = unlisted;
        s.Alignment = 1;
    });
    Override(3, [&](TBWParStyle& s) {
        s.IndentLeft = 20;
        s.BorderColor = unlisted;
        s.Alignment = 1;
        s.KeepWithNext = !s.KeepWithNext;
        s.DefFontSimp[0].Size += 3;
    });
    Select(0, 2);
    TParSelection sel;
    ASSERT_TRUE(ParSelectionOf(Doc(), sel));
    EXPECT_EQ(sel.Keys, (TBWParKeyWords{1, 3}));
    EXPECT_EQ(sel.StyleIndex, -1);
    EXPECT_FALSE(sel.Edit.Numbers[IndentLeft].has_value());
    EXPECT_FALSE(sel.Edit.Flags[KeepWithNext].has_value());
    EXPECT_FALSE(sel.Edit.BorderColor.has_value());   // unlisted: shown as none
    EXPECT_TRUE(sel.Edit.Fonts[SimpNormal].isEmpty());
    EXPECT_FALSE(sel.Edit.Fonts[RomNormal].isEmpty());
    EXPECT_EQ(sel.Edit.Choices[Alignment], 1);
    // Values equal at one decimal are equal.
    Override(1, [](TBWParStyle& s) { s.SpaceAbove = 6.01f; });
    Override(3, [](TBWParStyle& s) { s.SpaceAbove = 6.0f; });
    ASSERT_TRUE(ParSelectionOf(Doc(), sel));
    EXPECT_TRUE(sel.Edit.Numbers[SpaceAbove].has_value());

    TParStyleEdit edit = sel.Edit;
    edit.Choices[ParType] = 2;
    edit.Fonts[RomNormal] = u"\"Serif\", 9, Normal, Automatic"_s;
    ApplyParStyleEdit(Doc(), sel, -1, false, edit);
    EXPECT_EQ(Style(1).IndentLeft, 10);
    EXPECT_EQ(Style(3).IndentLeft, 20);
    EXPECT_EQ(Style(3).BorderColor, unlisted);
    EXPECT_EQ(Doc().Words[3]->GetParStyleIndex(), copy);   // no style chosen: none changes
    for (int key : {1, 3}) {
        EXPECT_EQ(Style(key).ParagraphType, 2) << key;
        EXPECT_EQ(Style(key).DefFontRom[0].Name, u"Serif"_s) << key;
        EXPECT_GE(Doc().Words[key]->Data.ParOverride, 0) << key;
    }
    EXPECT_NE(Doc().Words[1]->Data.ParOverride, Doc().Words[3]->Data.ParOverride);
    EXPECT_EQ(Style(5).ParagraphType, 0);   // outside the selection
    // A font text that does not read leaves the font alone.
    TBWParStyle style = Style(1);
    edit = ParStyleEditOf(style);
    edit.Fonts[SimpNormal] = u"no size"_s;
    const TBWFont before = style.DefFontSimp[0];
    // A font's own text leaves it alone: the text holds whole sizes only.
    style.DefFontTrad[0].Size = 12.6f;
    edit.Fonts[1 * ParFontVariants] = ParFontText(style.DefFontTrad[0], 1);
    StoreParStyle(edit, style);
    EXPECT_EQ(style.DefFontSimp[0], before);
    EXPECT_EQ(style.DefFontTrad[0].Size, 12.6f);
}

// From the ribbon on two paragraphs of different styles: the controls show
// blanks, grey boxes, no style and "(Multiple)"; a style chosen replaces
// every control; OK with "Change style throughout document" writes the
// named style, gives both paragraphs that style, and snapshots.
TEST_F(DocParStyleFormTest, TheDialogFromTheRibbonMergesAndWritesTheChosenStyle)
{
    Override(1, [](TBWParStyle& s) {
        s.IndentLeft = 10;
        s.DefFontDef[1].Size = 30;
    });
    Doc().Words[2]->SetParStyleIndex(1);
    Doc().Words[3]->SetParStyleIndex(1);
    const int snapshots = Snapshots();
    QList<QUrl> help;
    QString helpPage;
    Open(0, 3, [&](TfrmDocParStyle* form) {
        EXPECT_EQ(form->cboStyleName->currentIndex(), -1);
        EXPECT_FALSE(form->chkSaveChangesToStyle->isEnabled());
        EXPECT_TRUE(Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->IsBlank());
        EXPECT_TRUE(Control<TTriStateCheckBox>(form, "chkKeepWithNext")->IsGrey());
        EXPECT_EQ(Control<QComboBox>(form, "cboAlignment")->currentIndex(), -1);
        form->tsDefaultFonts->setCurrentIndex(3);
        EXPECT_EQ(form->edtDefaultFont[1]->text(), u"(Multiple)"_s);
        // Choosing a style shows its values in every control.
        form->cboStyleName->setCurrentIndex(1);
        EXPECT_FALSE(Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->IsBlank());
        EXPECT_EQ(Control<QComboBox>(form, "cboAlignment")->currentIndex(), Doc().ParStyles[1].Alignment);
        EXPECT_NE(form->edtDefaultFont[1]->text(), u"(Multiple)"_s);
        EXPECT_FALSE(form->chkSaveChangesToStyle->isChecked());
        Control<TBlankableDoubleSpin>(form, "spnSpaceAbove")->SetValue(7.5);
        Control<TBlankableSpin>(form, "spnBorderTop")->SetValue(3);
        Control<QComboBox>(form, "cboBorderColor")->setCurrentIndex(5);
        form->chkSaveChangesToStyle->setChecked(true);
        EXPECT_TRUE(GetOptions()->UpdateDocStyles);   // stored at once
        help = OpenedHelpPages(u"Paragraph_Style"_s, [form] { form->findChild<QPushButton*>(u"btnHelp"_s)->click(); },
                               helpPage);
        form->btnOK->click();
    });
    EXPECT_EQ(help, QList<QUrl>{QUrl::fromLocalFile(helpPage)});
    EXPECT_EQ(Doc().ParStyles[1].SpaceAbove, 7.5f);
    EXPECT_EQ(Doc().ParStyles[1].BorderColor, TColor(ColorNameTable[5].Value));
    for (int key : {1, 3}) {
        EXPECT_EQ(Doc().Words[key]->GetParStyleIndex(), 1) << key;
        EXPECT_EQ(Style(key).BorderWidthTop, 3) << key;
        EXPECT_EQ(Style(key).IndentLeft, Doc().ParStyles[1].IndentLeft) << key;
    }
    // The words were reset to the style's word style.
    EXPECT_EQ(Doc().Words[0]->Data.Bold, Doc().ParStyles[1].DefaultFontStyle == 1);
    EXPECT_EQ(Doc().Words[4]->GetParStyleIndex(), 0);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

// A "..." button edits the shown tab's font through the Font Details
// dialog; OK writes it. Cancel writes none of the controls.
TEST_F(DocParStyleFormTest, DefaultFontsAreEditedAndCancelWritesNothing)
{
    AnswerNextDialog<TfrmChooseFont>([](TfrmChooseFont* font) {
        EXPECT_EQ(font->ScriptKind, 2);
        font->cboFontName->setEditText(u"Times New Roman"_s);
        font->btnOK->click();
    });
    Open(0, 0, [](TfrmDocParStyle* form) {
        EXPECT_EQ(form->cboStyleName->currentIndex(), 0);
        form->tsDefaultFonts->setCurrentIndex(1);
        form->findChild<QToolButton*>(u"btnDefaultFontBold"_s)->click();
        EXPECT_TRUE(form->edtDefaultFont[1]->text().startsWith(u"\"Times New Roman\""_s));
        form->btnOK->click();
    });
    EXPECT_EQ(Style(1).DefFontTrad[1].Name, u"Times New Roman"_s);
    EXPECT_NE(Style(3).DefFontTrad[1].Name, u"Times New Roman"_s);
    EXPECT_NE(Doc().ParStyles[0].DefFontTrad[1].Name, u"Times New Roman"_s);

    // A font the paragraphs differ in starts from the first paragraph's
    // and, once chosen, goes to both.
    Override(3, [](TBWParStyle& s) { s.DefFontDef[1].Size = 30; });
    const float firstSize = Style(1).DefFontDef[1].Size;
    AnswerNextDialog<TfrmChooseFont>([firstSize](TfrmChooseFont* font) {
        EXPECT_EQ(font->Font->Size, firstSize);
        font->cboFontName->setEditText(u"Courier New"_s);
        font->btnOK->click();
    });
    Open(0, 3, [](TfrmDocParStyle* form) {
        form->tsDefaultFonts->setCurrentIndex(3);
        EXPECT_EQ(form->edtDefaultFont[1]->text(), u"(Multiple)"_s);
        form->findChild<QToolButton*>(u"btnDefaultFontBold"_s)->click();
        EXPECT_TRUE(form->edtDefaultFont[1]->text().startsWith(u"\"Courier New\""_s));
        form->btnOK->click();
    });
    EXPECT_EQ(Style(3).DefFontDef[1].Name, u"Courier New"_s);
    EXPECT_EQ(Style(3).DefFontDef[1].Size, firstSize);

    const TBWParStyle before = Style(3);
    const int overrides = Doc().GetParOverrideCount();
    Open(2, 2, [](TfrmDocParStyle* form) {
        Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->SetValue(33);
        form->reject();
    });
    EXPECT_EQ(Style(3).IndentLeft, before.IndentLeft);
    EXPECT_EQ(Doc().GetParOverrideCount(), overrides);
}

// Each command of the style menu with its questions and answers, the
// refused cases included. The commands act at once: Cancel keeps them.
TEST_F(DocParStyleFormTest, TheStyleMenuCommands)
{
    Doc().SetDefaultParStyles();
    const QStringList defaults = Names();
    ASSERT_GE(defaults.size(), 3);
    const QString normal = defaults[0];
    const QString second = defaults[1];
    struct TCommand {
        const char* What;
        int Selected;
        const char* Action;
        bool InputOk;
        QString Input;
        QList<int> Answers;   // message boxes, in order
        QStringList Names;    // the styles afterwards
        int SelectedAfter;
    };
    const QString newName = Doc().GetNewStyleName();
    const TCommand commands[] = {
        {"new style, proposed name", 1, "pmiStyleNew", true, newName, {}, defaults + QStringList{newName}, 9},
        {"new style, input cancelled", 1, "pmiStyleNew", false, u"X"_s, {}, defaults, 1},
        {"new style, blank name", 1, "pmiStyleNew", true, u"  "_s, {}, defaults, 1},
        {"new style over style 0, refused", 1, "pmiStyleNew", true, normal.toUpper(), {idOk}, defaults, 1},
        {"new style over another, cancelled", 0, "pmiStyleNew", true, second, {idCancel}, defaults, 0},
        {"new style over another, agreed", 0, "pmiStyleNew", true, second,
         {idOk}, defaults.mid(0, 1) + defaults.mid(2) + QStringList{second}, 8},
        {"delete style 0, refused", 0, "pmiStyleDelete", false, {}, {}, defaults, 0},
        {"delete", 1, "pmiStyleDelete", false, {}, {}, defaults.mid(0, 1) + defaults.mid(2), 0},
        {"rename to another's name in other case", 1, "pmiStyleRename", true, normal.toLower(), {idOk}, defaults, 1},
        {"rename to its own name in other case", 1, "pmiStyleRename", true, second.toLower(), {idOk}, defaults, 1},
        {"rename to a blank name", 1, "pmiStyleRename", true, u" "_s, {}, defaults, 1},
        {"rename", 1, "pmiStyleRename", true, u"Title"_s, {},
         defaults.mid(0, 1) + QStringList{u"Title"_s} + defaults.mid(2), 1},
        {"make default, cancelled", 1, "pmiStyleNormal", false, {}, {idCancel}, defaults, 1},
        {"make default", 1, "pmiStyleNormal", false, {}, {idOk},
         QStringList{second, normal} + defaults.mid(2), 0},
        {"make style 0 default, refused", 0, "pmiStyleNormal", false, {}, {}, defaults, 0},
    };
    for (const TCommand& command : commands) {
        SCOPED_TRACE(command.What);
        Doc().SetDefaultParStyles();
        for (TBWWord* word : Doc().Words)
            word->SetParStyleIndex(0);
        Doc().Words[2]->SetParStyleIndex(1);
        Doc().Words[3]->SetParStyleIndex(1);
        AnswerInput(command.InputOk, command.Input);
        m_inputCaptions.clear();
        TScopedMessageBoxScript boxes(command.Answers);
        Open(0, 0, [&](TfrmDocParStyle* form) {
            form->cboStyleName->setCurrentIndex(command.Selected);
            form->findChild<QAction*>(QLatin1String(command.Action))->trigger();
            EXPECT_EQ(form->cboStyleName->currentIndex(), command.SelectedAfter);
            form->reject();
        });
        EXPECT_EQ(boxes.Script().Shown().size(), command.Answers.size());
        EXPECT_EQ(Names(), command.Names);
    }
}

// A new style is proposed the first free name, checks "Change style
// throughout document", and OK writes the controls into it.
TEST_F(DocParStyleFormTest, ANewStyleTakesTheDialogsValues)
{
    AnswerInput(true, u"Quote"_s);
    Open(2, 3, [&](TfrmDocParStyle* form) {
        Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->SetValue(40);
        form->btnCreateStyle->click();
        EXPECT_TRUE(form->chkSaveChangesToStyle->isChecked());
        EXPECT_EQ(form->cboStyleName->currentText(), u"Quote"_s);
        EXPECT_EQ(Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->value(), 40);
        form->btnOK->click();
    });
    EXPECT_EQ(m_inputCaptions, QStringList{u"Create New Paragraph Style"_s});
    EXPECT_EQ(m_proposed, u"Style 1"_s);
    const int quote = Doc().FindParStyle(u"Quote"_s);
    ASSERT_GT(quote, 0);
    EXPECT_EQ(Doc().ParStyles[quote].IndentLeft, 40);
    EXPECT_EQ(Doc().Words[3]->GetParStyleIndex(), quote);
    EXPECT_EQ(Doc().Words[1]->GetParStyleIndex(), 0);
}

// The menu's entries follow the selection and the 999-style limit; at the
// limit "New Style" does nothing.
TEST_F(DocParStyleFormTest, TheMenuFollowsTheSelectionAndTheStyleLimit)
{
    for (int i = Doc().GetParStyleCount(); i < MaxParStyles; ++i)
        Doc().AddParStyle(u"S%1"_s.arg(i), 0);
    AnswerInput(true, u"Too many"_s);
    Open(0, 0, [&](TfrmDocParStyle* form) {
        EXPECT_FALSE(form->btnCreateStyle->isEnabled());
        for (int selected : {0, 1}) {
            form->cboStyleName->setCurrentIndex(selected);
            Q_EMIT form->pmEditStyle->aboutToShow();
            EXPECT_FALSE(form->pmiStyleNew->isEnabled());
            EXPECT_EQ(form->pmiStyleDelete->isEnabled(), selected == 1);
            EXPECT_TRUE(form->pmiStyleRename->isEnabled());
            EXPECT_EQ(form->pmiStyleNormal->isChecked(), selected == 0);
        }
        form->pmiStyleNew->trigger();
        form->reject();
    });
    EXPECT_TRUE(m_inputCaptions.isEmpty());
    EXPECT_EQ(Doc().GetParStyleCount(), MaxParStyles);
}

// "Reset All Styles In Document" gives every word style 0 and asks to save
// the reset styles when "Use styles for new documents" is checked; the
// styles file is written by the commands while the box is checked, and by
// OK when the user checks it.
TEST_F(DocParStyleFormTest, ResetAndTheDefaultsFile)
{
    const QString file = UserFolder + u"BWDocDefaultStyles.ini"_s;
    Doc().SetDefaultParStyles();
    const int defaults = Doc().GetParStyleCount();
    TScopedMessageBoxScript boxes({idOk, idOk, idNo, idOk, idYes});
    for (bool save : {false, true}) {
        Doc().Words[3]->SetParStyleIndex(Doc().AddParStyle(u"Extra"_s, 0));
        Open(0, 0, [&](TfrmDocParStyle* form) {
            form->chkSaveStylesForNewDocs->setChecked(save);
            form->pmiStyleReset->trigger();
            // The list keeps the old names until the dialog is opened again.
            EXPECT_EQ(form->cboStyleName->count(), defaults + 1);
            form->reject();
        });
        EXPECT_EQ(GetOptions()->SaveStylesForNewDocs, save);
        EXPECT_EQ(Doc().GetParStyleCount(), defaults);
        EXPECT_EQ(Doc().Words[3]->GetParStyleIndex(), 0);
    }
    // Without the box: one question; with it: the reset's question and the
    // save question, answered No, then Yes.
    ASSERT_EQ(boxes.Script().Shown().size(), 3);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Reset All Paragraph Styles"_s);
    EXPECT_EQ(boxes.Script().Shown()[2].Caption, u"Save Default Styles"_s);
    EXPECT_FALSE(QFile::exists(file));
    Open(0, 0, [](TfrmDocParStyle* form) {
        form->pmiStyleReset->trigger();
        form->reject();
    });
    EXPECT_TRUE(QFile::exists(file));
    QFile::remove(file);
    // OK writes it when the user checks the box in the dialog.
    Open(0, 0, [](TfrmDocParStyle* form) {
        form->chkSaveStylesForNewDocs->setChecked(false);
        form->chkSaveStylesForNewDocs->setChecked(true);
        form->btnOK->click();
    });
    EXPECT_TRUE(QFile::exists(file));
}

// With the settings as they come, the dialog opened on one paragraph
// changes that paragraph only and leaves the defaults file alone; ticking
// "Change style throughout document" changes the style's other paragraphs
// and saves the styles for new documents.
TEST_F(DocParStyleFormTest, OnlyTheSelectedParagraphChangesUnlessTheStyleIsChangedThroughout)
{
    GetOptions()->SetSaveStylesForNewDocs(true);
    GetOptions()->SetUpdateDocStyles(true);
    const QString file = UserFolder + u"BWDocDefaultStyles.ini"_s;
    const float indent = Doc().ParStyles[0].IndentLeft;
    Open(2, 3, [](TfrmDocParStyle* form) {
        EXPECT_EQ(form->cboStyleName->currentIndex(), 0);
        EXPECT_TRUE(form->chkSaveChangesToStyle->isEnabled());
        EXPECT_FALSE(form->chkSaveChangesToStyle->isChecked());
        EXPECT_TRUE(form->chkSaveStylesForNewDocs->isChecked());
        Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->SetValue(25);
        form->btnOK->click();
    });
    EXPECT_EQ(Style(3).IndentLeft, 25);
    EXPECT_EQ(Style(1).IndentLeft, indent);
    EXPECT_EQ(Style(5).IndentLeft, indent);
    EXPECT_EQ(Doc().ParStyles[0].IndentLeft, indent);
    EXPECT_FALSE(QFile::exists(file));

    Open(0, 0, [](TfrmDocParStyle* form) {
        EXPECT_FALSE(form->chkSaveChangesToStyle->isChecked());
        Control<TBlankableDoubleSpin>(form, "spnIndentLeft")->SetValue(30);
        form->chkSaveChangesToStyle->click();
        form->btnOK->click();
    });
    EXPECT_EQ(Doc().ParStyles[0].IndentLeft, 30);
    EXPECT_EQ(Style(1).IndentLeft, 30);
    EXPECT_EQ(Style(5).IndentLeft, 30);
    EXPECT_EQ(Style(3).IndentLeft, 25);   // its own record
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(DocParStyleFormTest, NothingOpensWithoutASelection)
{
    Doc().SelFirstWord = -1;
    EXPECT_FALSE(EditParStyleDialog());
}
