// The Font Details dialog run through EditFont, answered from a queued
// single shot while it is open: loading a font (unset attributes as empty
// and grey controls), the user's edits and OK's write-back, the refused
// size, the preview and the tone controls. The face names come from a
// fixed family source.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "foundation/desktop/MainFormServices.h"
#include "foundation/fonts/FontEnumeration.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"
#include "platform/text/MiniHtml.h"
#include "platform/widgets/BlankableSpin.h"
#include "platform/widgets/TriStateCheckBox.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// TColor keeps red in the low byte and blue in the high one, the reverse of an HTML colour: Gold,
// 0x00CCFF, comes out as #ffcc00 in the preview sample.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor DarkBlue = 0x800000;
constexpr TColor Gold = 0x00CCFF;
constexpr TColor AutomaticEntry = 1;   // the colour lists' first entry

TBWFont UnsetFont()
{
    TBWFont font;
    SetFontUnset(font);
    return font;
}

// Every attribute set; InUse too, which the dialog never touches.
TBWFont SampleFont()
{
    TBWFont font;
    font.Name = QStringLiteral("Liberation Serif");
    font.Size = 12;
    font.Style = fsBold;
    font.Color = Red;
    font.ToneColor = DarkBlue;
    font.ToneNumsColoured = true;
    font.ToneNumsRaised = false;
    font.VerticalOffset = 3;
    font.InUse = true;
    return font;
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Gives the dialog a main window of known place. The rectangle's centre is (549, 429), which the
// window test compares with the centre of the dialog's frame.
class TFixedMainForm : public TMainFormServices {
public:
    void SetMainFormEnabled(bool) override {}
    QRect MainFormBounds() const override { return QRect(100, 80, 900, 700); }
};

// Runs the tests on the one shared dialog, with a fixed list of faces per character set. The form
// lives from SetUp to TearDown, so its controls keep their last state after EditFont returns; many
// tests read them then, and a second Edit in a test starts from what the first left behind.
class ChooseFontForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ANSI list is unsorted and holds a repeated name and an '@' name, so that the face
        // list test can see both dropped and the rest sorted.
        SetFontFamilySource([](quint8 charset) -> QStringList {
            switch (charset) {
            case CharsetAnsi: return {"Liberation Serif", "@Latin Vertical", "DejaVu Sans", "Liberation Serif"};
            case CharsetAll: return {"Zeta Sans", "Liberation Serif", "Noto Sans CJK SC"};
            case CharsetSimplified: return {"Noto Sans CJK SC", "@Noto Sans CJK SC"};
            case CharsetTraditional: return {"Noto Sans CJK TC"};
            default: return {};
            }
        });
        form = GetChooseFontForm();
    }
    void TearDown() override
    {
        // The form goes first, while the source it reads faces from is still in place.
        FreeChooseFontForm();
        SetFontFamilySource({});
    }

    // EditFont over font with base as the base font; act runs on the open
    // dialog, which is cancelled unless act closed it.
    bool Edit(TBWFont& font, const TBWFont& base, const std::function<void()>& act, quint8 kind = 0,
              TRomanizationScheme scheme = rsNone)
    {
        // EditFont returns when the dialog has closed, so the work has to be queued beforehand;
        // the zero timer fires once the dialog's event loop runs. The final reject ends that loop
        // when act left the dialog open; without it EditFont would go on waiting. A refused OK
        // therefore shows up as a false result, just like a cancel.
        QTimer::singleShot(0, form, [this, act] {
            act();
            if (form->isVisible())
                form->reject();
        });
        return EditFont(font, base, kind, scheme);
    }
    // Lets the font be its own base, so an attribute it leaves unset is unset in the base too.
    bool Edit(TBWFont& font, const std::function<void()>& act, quint8 kind = 0, TRomanizationScheme scheme = rsNone)
    {
        return Edit(font, font, act, kind, scheme);
    }
    // A simulated mouse click, which also moves the focus to a widget that takes it; a button's
    // own click() does not. The size box tests depend on the difference.
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ClickOK() { Click(form->btnOK); }
    QFont PreviewFont() const { return form->lblFontPreview->font(); }
    QColor PreviewColor() const { return form->lblFontPreview->palette().color(QPalette::WindowText); }

    TfrmChooseFont* form = nullptr;
};

TEST_F(ChooseFontForm, AnUnsetFontOpensEmptyAndGreyAndOkAtOnceLeavesItUnset)
{
    TBWFont sample = SampleFont();   // a run before it, so that nothing is left over
    Edit(sample, [] {}, 0, rsPinyinDigits);
    TBWFont font = UnsetFont();
    const TBWFont stored = font;
    const bool accepted = Edit(font, [this] {
        EXPECT_EQ(form->cboFontName->currentText(), QString());
        EXPECT_EQ(form->cboFontSize->currentText(), QString());
        EXPECT_EQ(form->spnVerticalOffset->text(), QString());
        EXPECT_TRUE(form->spnVerticalOffset->IsBlank());
        EXPECT_TRUE(form->chkItalic->IsGrey());
        EXPECT_TRUE(form->chkBold->IsGrey());
        EXPECT_FALSE(form->chkToneNumsRaised->isChecked());
        EXPECT_FALSE(form->chkToneNumsColoured->isChecked());
        // No item selected: an unset colour is kept apart from the Automatic entry, which is a
        // real choice in the list.
        EXPECT_EQ(form->cboFontColor->currentIndex(), -1);
        EXPECT_EQ(form->cboToneNumColour->currentIndex(), -1);
        EXPECT_TRUE(form->btnOK->isEnabled());
        EXPECT_EQ(form->focusWidget(), form->cboFontName);
        ClickOK();
    }, 0, rsPinyinDigits);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(font, stored);
}

TEST_F(ChooseFontForm, LoadsEveryAttributeAndOkWritesThemBackWithTheRaiseClamped)
{
    TBWFont font = SampleFont();
    font.Size = 10.5f;
    // Beyond the range of the box, which shows 200; OK then writes that shown value, so opening
    // and confirming alone changes such a font.
    font.VerticalOffset = 500;
    const bool accepted = Edit(font, [this] {
        EXPECT_EQ(form->cboFontName->currentText(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(form->cboFontSize->currentText(), QStringLiteral("10.5"));
        EXPECT_EQ(form->cboFontSize->currentIndex(), -1);   // no item reads 10.5
        EXPECT_EQ(form->chkItalic->checkState(), Qt::Unchecked);
        EXPECT_EQ(form->chkBold->checkState(), Qt::Checked);
        EXPECT_EQ(form->spnVerticalOffset->text(), QStringLiteral("200"));
        EXPECT_FALSE(form->chkToneNumsRaised->isChecked());
        EXPECT_TRUE(form->chkToneNumsColoured->isChecked());
        EXPECT_EQ(form->cboFontColor->currentText(), QStringLiteral("Red"));
        EXPECT_EQ(form->cboToneNumColour->currentText(), QStringLiteral("Dark_Blue"));
        ClickOK();
    }, 0, rsJyutping);
    EXPECT_TRUE(accepted);
    TBWFont expected = SampleFont();
    expected.Size = 10.5f;
    expected.VerticalOffset = 200;
    EXPECT_EQ(font, expected);

    // A size the list holds selects its item.
    font.Size = 12;
    Edit(font, [this] { EXPECT_EQ(form->cboFontSize->currentText(), QStringLiteral("12")); });
    EXPECT_EQ(form->cboFontSize->currentIndex(), form->cboFontSize->findText(QStringLiteral("12")));
}

TEST_F(ChooseFontForm, OkWritesTheUsersEdits)
{
    TBWFont font = SampleFont();
    const bool accepted = Edit(font, [this] {
        form->cboFontName->setEditText(QStringLiteral("Zeta Sans"));
        form->cboFontColor->setCurrentIndex(2);   // Blue
        // Bold starts on and italic off, so one click on each swaps them and leaves the style as
        // fsItalic alone.
        Click(form->chkBold);
        Click(form->chkItalic);
        form->spnVerticalOffset->selectAll();
        QTest::keyClicks(form->spnVerticalOffset, QStringLiteral("-7"));
        Click(form->chkToneNumsRaised);
        form->cboToneNumColour->setCurrentIndex(form->cboToneNumColour->findText(QStringLiteral("Gold")));
        ClickOK();
    }, 0, rsPinyinDigits);
    EXPECT_TRUE(accepted);
    TBWFont expected = SampleFont();
    expected.Name = QStringLiteral("Zeta Sans");
    expected.Color = Blue;
    expected.Style = fsItalic;
    expected.VerticalOffset = -7;
    expected.ToneNumsRaised = true;
    expected.ToneColor = Gold;
    EXPECT_EQ(font, expected);
}

// A face the system does not have is refused with a message, and the
// dialog stays open on the name; the faces it has, a Windows face another
// family stands in for, and the font's own name (a face of another
// computer the user did not choose here) are taken.
TEST_F(ChooseFontForm, OkRefusesAFaceTheSystemDoesNotHave)
{
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"NoSuchFontXYZ", false}, {"zeta sans", true}, {"Times New Roman", true}, {"Old Face", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TBWFont font = SampleFont();
        font.Name = QStringLiteral("Old Face");
        TScopedMessageBoxScript boxes({idOk});
        // Noted while the dialog is open, since Edit closes it before returning.
        bool stayed = false;
        const bool accepted = Edit(font, [this, &c, &stayed] {
            form->cboFontName->setEditText(QString::fromLatin1(c.typed));
            ClickOK();
            stayed = form->isVisible();
            if (stayed)
                EXPECT_EQ(form->focusWidget(), form->cboFontName);
        });
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(stayed, !c.accepted);
        // The name list completes a typed name in its own spelling.
        EXPECT_EQ(font.Name.toLower(), c.accepted ? QString::fromLatin1(c.typed).toLower() : QStringLiteral("old face"));
        const QStringList expectedBoxes =
            c.accepted ? QStringList()
                       : QStringList{QStringLiteral("The font \"NoSuchFontXYZ\" is not installed on this computer.")};
        QStringList shown;
        for (const auto& box : boxes.Script().Shown())
            shown.append(box.Text);
        EXPECT_EQ(shown, expectedBoxes);
    }
}

TEST_F(ChooseFontForm, OkRoundsTheSizeToTheNearestHalfPointWithHalvesToEven)
{
    // Doubling the size shows the rule: 10.25 gives 20.5, which goes to the even 20 and so to 10
    // points; 10.75 gives 21.5, so 22 and 11 points; 72.75 gives 145.5, so 146 and 73 points.
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"10.25", 10}, {"10.75", 11}, {"10.3", 10.5f}, {"72.75", 73}, {"9", 9}, {"11.5", 11.5f}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        Edit(font, [this, &c] {
            form->cboFontSize->setEditText(QString::fromLatin1(c.typed));
            ClickOK();
        });
        EXPECT_EQ(font.Size, c.stored) << c.typed;
    }
}

TEST_F(ChooseFontForm, AClickedGreyBoxWritesItsBitAndClearsTheUnsetBitWhileTheGreyOneKeepsItsBit)
{
    // A grey box goes to checked at the first click, then to unchecked and back, without returning
    // to grey. The stored fsBold survives in all three rows because its own box stays grey and is
    // left out of the write-back.
    const struct {
        int clicks;
        Qt::CheckState shown;
        quint8 style;
    } cases[] = {{1, Qt::Checked, fsBold | fsItalic}, {2, Qt::Unchecked, fsBold}, {3, Qt::Checked, fsBold | fsItalic}};
    for (const auto& c : cases) {
        TBWFont font = UnsetFont();
        font.Style = fsUnset | fsBold;
        Edit(font, [this, &c] {
            for (int i = 0; i < c.clicks; ++i)
                Click(form->chkItalic);
            EXPECT_EQ(form->chkItalic->checkState(), c.shown) << c.clicks;
            EXPECT_TRUE(form->chkBold->IsGrey());
            ClickOK();
        });
        EXPECT_EQ(int(font.Style), int(c.style)) << c.clicks;
    }
}

TEST_F(ChooseFontForm, AColourOutsideTheTableShowsAutomaticAndOkStoresTheAutomaticEntry)
{
    // An arbitrary colour and AutomaticColor both show as Automatic, and OK stores what the list
    // shows, so confirming without any edit turns 0x123456 into 1.
    for (TColor stored : {TColor(0x123456), AutomaticColor}) {
        TBWFont font = SampleFont();
        font.Color = stored;
        font.ToneColor = stored;
        Edit(font, [this] {
            EXPECT_EQ(form->cboFontColor->currentText(), QStringLiteral("Automatic"));
            EXPECT_EQ(form->cboToneNumColour->currentText(), QStringLiteral("Automatic"));
            ClickOK();
        }, 0, rsPinyinDigits);
        EXPECT_EQ(font.Color, AutomaticEntry) << std::hex << stored;
        EXPECT_EQ(font.ToneColor, AutomaticEntry) << std::hex << stored;
    }
}

TEST_F(ChooseFontForm, TheOffsetIsWrittenOnlyFromANonEmptyBox)
{
    // An emptied box writes nothing: the stored 15 stays 15 and an unset offset stays unset.
    // Typing -7 into a blank box sets the offset.
    const struct {
        qint32 stored;
        const char* typed;   // after the text is selected; "" empties it
        qint32 written;
    } cases[] = {{15, "", 15}, {VerticalOffsetUnset, "-7", -7}, {VerticalOffsetUnset, "", VerticalOffsetUnset}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        font.VerticalOffset = c.stored;
        Edit(font, [this, &c] {
            form->spnVerticalOffset->selectAll();
            QTest::keyClick(form->spnVerticalOffset, Qt::Key_Delete);
            QTest::keyClicks(form->spnVerticalOffset, QString::fromLatin1(c.typed));
            ClickOK();
        });
        EXPECT_EQ(font.VerticalOffset, c.written) << c.stored << ' ' << c.typed;
    }
}

TEST_F(ChooseFontForm, AnUnreadableSizeIsRefusedAndTheStoredSizeWrittenBack)
{
    // The typed text replaces the selection key by key, so "1x" is readable after its first key
    // and is refused at the x. What comes back is the font's stored size, 10.5, not the last
    // readable 1; for an unset size the box goes back to empty.
    const struct {
        float stored;
        const char* typed;   // over the selected text; the last key makes it unreadable
        const char* restored;
    } cases[] = {{12, "x", "12"}, {10.5f, "1x", "10.5"}, {-1, "5x", ""}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        font.Size = c.stored;
        TScopedMessageBoxScript boxes({idOk});
        Edit(font, [this, &c] {
            QLineEdit* edit = form->cboFontSize->lineEdit();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(form->cboFontSize->currentText(), QString::fromLatin1(c.restored)) << c.typed;
        });
        // An assertion, since the lines below index the first box. The count also shows that the
        // cancel after the bad key brings up no second message.
        ASSERT_EQ(boxes.Script().Shown().size(), 1) << c.typed;
        EXPECT_EQ(boxes.Script().Shown()[0].Text, QStringLiteral("Invalid font size"));
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes.Script().Shown()[0].Flags, mbOk | mbTopmost);
    }
}

// A size pasted whole: what no font is drawn at is refused as an unreadable
// text is; the largest size is taken.
TEST_F(ChooseFontForm, APastedSizeOutsideTheDrawableRangeIsRefused)
{
    // 1638 is the largest size taken and 1639 is already refused. "inf" and "nan" are texts that
    // Qt's number parsing accepts, so a check for readable text alone would let them through.
    const struct {
        const char* pasted;
        float written;
        bool refused;
    } cases[] = {{"inf", 12, true},  {"nan", 12, true},     {"1e12", 12, true},
                 {"99999999999", 12, true}, {"1639", 12, true}, {"1638", 1638, false}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        TScopedMessageBoxScript boxes({idOk});
        Edit(font, [this, &c] {
            QLineEdit* edit = form->cboFontSize->lineEdit();
            edit->setFocus();
            edit->selectAll();
            // Pasted because typing would fail on the first letter: the box refuses an unreadable
            // text key by key, and "inf" would not get past its i.
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            // After a refusal the box holds 12 again, so this OK goes through and writes 12
            // without a second message.
            ClickOK();
        });
        EXPECT_EQ(font.Size, c.written) << c.pasted;
        ASSERT_EQ(boxes.Script().Shown().size(), c.refused ? 1 : 0) << c.pasted;
        if (c.refused)
            EXPECT_EQ(boxes.Script().Shown()[0].Text, QStringLiteral("Invalid font size"));
    }
}

// Emptying the size box to type another size is no error; leaving it
// empty is, when the user leaves the box or presses OK, and the stored
// size comes back. An unset size may stay empty.
TEST_F(ChooseFontForm, AnEmptiedSizeBoxIsRefusedOnlyWhenLeftOrConfirmed)
{
    // Leaves the box empty and focused; the focus matters, as losing it is one of the moments at
    // which an empty size is refused.
    const auto empty = [this] {
        QLineEdit* edit = form->cboFontSize->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    };
    // Two cases differ just in how OK is pressed. The mouse click takes the focus from the box
    // first: the refusal puts 12 back and the click goes on to accept the dialog. With
    // btnOK->click() the focus stays put, OK itself does the refusing, and the dialog remains
    // open. "left" also ends unaccepted, since no OK follows the Tab and Edit cancels. A size of
    // -1 is unset, so its empty box passes without a message.
    const struct {
        const char* name;
        float stored;
        std::function<void()> after;   // run on the emptied box
        float written;
        int boxes;
        bool accepted;
    } cases[] = {
        {"retyped", 12, [this] { QTest::keyClicks(form->cboFontSize->lineEdit(), "14"); ClickOK(); }, 14, 0, true},
        {"left", 12, [this] { QTest::keyClick(form->cboFontSize->lineEdit(), Qt::Key_Tab); }, 12, 1, false},
        {"OK clicked", 12, [this] { ClickOK(); }, 12, 1, true},
        {"OK pressed without leaving", 12, [this] { form->btnOK->click(); }, 12, 1, false},
        {"unset", -1, [this] { ClickOK(); }, -1, 0, true},
        {"below the smallest", 12, [this] { QTest::keyClicks(form->cboFontSize->lineEdit(), "0"); ClickOK(); }, 12, 1,
         true},
    };
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        font.Size = c.stored;
        TScopedMessageBoxScript boxes({idOk});
        QString shown;
        const bool accepted = Edit(font, [&] {
            empty();
            EXPECT_TRUE(boxes.Script().Shown().isEmpty()) << c.name;
            c.after();
            shown = form->cboFontSize->currentText();
        });
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(font.Size, c.written) << c.name;
        EXPECT_EQ(boxes.Script().Shown().size(), c.boxes) << c.name;
        // Limited to refusals that left the dialog open, where 12 has to be back in the box.
        if (c.boxes > 0 && !c.accepted)
            EXPECT_EQ(shown, QStringLiteral("12")) << c.name;
    }
}

TEST_F(ChooseFontForm, CancelAndEscLeaveTheFontAlone)
{
    for (bool esc : {false, true}) {
        TBWFont font = SampleFont();
        const bool accepted = Edit(font, [this, esc] {
            form->cboFontName->setEditText(QStringLiteral("DejaVu Sans"));
            Click(form->chkItalic);
            if (esc)
                QTest::keyClick(form, Qt::Key_Escape);
            else
                Click(form->btnCancel);
            // Proves that the key or button closed the dialog, as Edit would otherwise reject it
            // and hide the failure.
            EXPECT_FALSE(form->isVisible());
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(font, SampleFont());
    }
}

TEST_F(ChooseFontForm, TheFaceListHoldsTheFacesOfTheFontsCharacterSet)
{
    // Kind 1 takes the simplified list and kind 2 the traditional one. Kind 0 depends on the
    // scheme: the romanization here uses the ANSI list, no scheme the list of all faces. The
    // expected lists are sorted, without '@' names or repeats, so the four ANSI entries become
    // two.
    const struct {
        quint8 kind;
        TRomanizationScheme scheme;
        QStringList faces;
    } cases[] = {
        {1, rsNone, {"Noto Sans CJK SC"}},
        {2, rsNone, {"Noto Sans CJK TC"}},
        {0, rsYaleDigits, {"DejaVu Sans", "Liberation Serif"}},
        {0, rsNone, {"Liberation Serif", "Noto Sans CJK SC", "Zeta Sans"}},
    };
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        Edit(font, [] {}, c.kind, c.scheme);
        EXPECT_EQ(Items(form->cboFontName), c.faces) << int(c.kind) << ' ' << int(c.scheme);
        // The font's name is shown even where the list lacks it, as in the two Chinese cases; the
        // box is editable and can hold a name that is no item.
        EXPECT_EQ(form->cboFontName->currentText(), QStringLiteral("Liberation Serif"));
    }
}

TEST_F(ChooseFontForm, ToneControlsShowForRomanizationFontsAndWorkForNumberedSchemes)
{
    // Three states: hidden without a scheme, shown but disabled where the reading has no tone
    // digits, and usable where it has them.
    const struct {
        TRomanizationScheme scheme;
        bool shown;
        bool enabled;
    } cases[] = {{rsNone, false, false}, {rsPinyinMarks, true, false}, {rsPinyinDigits, true, true},
                 {rsYaleNoTones, true, false}, {rsSidneyLau, true, true}, {rsJyutping, true, true}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        Edit(font, [this, &c] {
            // Visibility is asked while the dialog is open, as isVisible() is false for a child of
            // a hidden window. The casts give the braced list one element type.
            for (QWidget* tone : {static_cast<QWidget*>(form->chkToneNumsRaised), static_cast<QWidget*>(form->chkToneNumsColoured),
                                  static_cast<QWidget*>(form->cboToneNumColour)})
                EXPECT_EQ(tone->isVisible(), c.shown) << tone->objectName().toStdString() << int(c.scheme);
            EXPECT_EQ(form->chkToneNumsRaised->isEnabled(), c.enabled) << int(c.scheme);
            EXPECT_EQ(form->chkToneNumsColoured->isEnabled(), c.enabled) << int(c.scheme);
            // "Color:" is checked: its list works where the box does.
            EXPECT_EQ(form->cboToneNumColour->isEnabled(), c.enabled) << int(c.scheme);
        }, 0, c.scheme);
    }
    // The tone colour list works while "Color:" is checked.
    TBWFont font = SampleFont();
    // SampleFont has the colour box checked, so the first click turns it off and the list with it.
    Edit(font, [this] {
        EXPECT_TRUE(form->cboToneNumColour->isEnabled());
        Click(form->chkToneNumsColoured);
        EXPECT_FALSE(form->cboToneNumColour->isEnabled());
        Click(form->chkToneNumsColoured);
        EXPECT_TRUE(form->cboToneNumColour->isEnabled());
    }, 0, rsPinyinDigits);
}

TEST_F(ChooseFontForm, ThePreviewIsOneAndAHalfTimesTheRoundedSize)
{
    // The size is rounded to whole points, multiplied, then rounded again, halves going to even
    // both times. 11 gives 16.5, so 16; 10.5 becomes 10 and gives 15, where 15.75 unrounded would
    // give 16; 11.5 becomes 12 and gives 18. The unset size takes the base font's 14, hence 21.
    const struct {
        float size;
        float baseSize;
        int points;
    } cases[] = {{12, 9, 18}, {11, 9, 16}, {10.5f, 9, 15}, {11.5f, 9, 18}, {-1, 14, 21}};
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        font.Size = c.size;
        TBWFont base = SampleFont();
        base.Size = c.baseSize;
        Edit(font, base, [] {});
        EXPECT_EQ(PreviewFont().pointSize(), c.points) << c.size;
    }
}

TEST_F(ChooseFontForm, ThePreviewTakesTheBaseFontWhereTheFontLeavesAnAttributeUnset)
{
    TBWFont font = UnsetFont();
    TBWFont base = SampleFont();
    base.Name = QStringLiteral("DejaVu Sans");
    base.Style = fsItalic;
    Edit(font, base, [] {});
    EXPECT_EQ(PreviewFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(PreviewFont().pointSize(), 18);
    EXPECT_TRUE(PreviewFont().italic());
    EXPECT_FALSE(PreviewFont().bold());
    EXPECT_EQ(PreviewColor(), QColor(Qt::red));

    // The font's own values win; no colour at all is the Automatic entry.
    font.Name = QStringLiteral("Liberation Serif");
    // Replaces the unset mark too, so the font's style counts as a whole: bold is on and the
    // italic of base is not mixed in.
    font.Style = fsBold;
    // Now neither font has a colour, so the preview falls back on entry 1, which has 1 in the red
    // byte and 0 elsewhere: QColor(1, 0, 0).
    base.Color = ColorUnset;
    Edit(font, base, [] {});
    EXPECT_EQ(PreviewFont().family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(PreviewFont().bold());
    EXPECT_FALSE(PreviewFont().italic());
    EXPECT_EQ(PreviewColor(), QColor(1, 0, 0));
    font.Color = Blue;
    Edit(font, base, [] {});
    EXPECT_EQ(PreviewColor(), QColor(Qt::blue));
}

TEST_F(ChooseFontForm, ThePreviewRaisesAndColoursTheToneDigitsOfANumberedScheme)
{
    TBWFont font = SampleFont();
    font.ToneNumsRaised = true;
    font.ToneColor = Red;
    Edit(font, [] {}, 0, rsPinyinDigits);
    // 12 points show as 18, the digits at 18 x 0.7 = 12.6, so 13.
    const auto digit = [](const char* d) {
        return QStringLiteral("<FONT size=\"13\" color=\"#ff0000\"><SUP>%1</SUP></FONT>").arg(QLatin1String(d));
    };
    // The digits are wrapped and the syllables left plain, hyphens included. The empty SUP pair
    // opens the sample for numbered schemes, even where the digits stay unraised.
    const QString sample = QStringLiteral("<SUP></SUP>Wo") + digit("3") + QStringLiteral(" xi") + digit("3")
                           + QStringLiteral("-huan") + digit("1") + QStringLiteral(" he") + digit("1")
                           + QStringLiteral(" lü") + digit("4") + QStringLiteral("-cha") + digit("2") + u'.';
    EXPECT_EQ(form->PreviewSample(), sample);
    EXPECT_EQ(form->lblFontPreview->text(),
              MiniHtmlToRichText(QStringLiteral("<P align=\"center\">") + sample + QStringLiteral("</P>")));
}

TEST_F(ChooseFontForm, TheToneDigitFormatFollowsTheToneBoxes)
{
    // Raising adds the size and SUP, colouring adds the color attribute, each without the other;
    // with neither, the digit has no tag at all. The first row's Red goes unused because its
    // colour box is off. An unset tone colour is written as the Automatic entry, 1, which reads
    // #010000 with red put first.
    const struct {
        TRomanizationScheme scheme;
        float size;
        bool raised;
        bool coloured;
        TColor toneColor;
        const char* start;   // the sample up to its first digit's end
    } cases[] = {
        // 10 points show as 15, the digits at 10.5, so 10 (halves to even).
        {rsYaleDigits, 10, true, false, Red, "<SUP></SUP>Ngo<FONT size=\"10\"><SUP>5</SUP></FONT> "},
        {rsJyutping, 12, false, true, ColorUnset, "<SUP></SUP>Ngo<FONT color=\"#010000\">5</FONT> "},
        {rsSidneyLau, 12, false, true, Gold, "<SUP></SUP>Ngoh<FONT color=\"#ffcc00\">5</FONT> "},
        {rsSidneyLau, 12, false, false, Gold, "<SUP></SUP>Ngoh5 hei2-foon1 "},
    };
    for (const auto& c : cases) {
        TBWFont font = SampleFont();
        font.Size = c.size;
        font.ToneNumsRaised = c.raised;
        font.ToneNumsColoured = c.coloured;
        font.ToneColor = c.toneColor;
        Edit(font, [] {}, 0, c.scheme);
        EXPECT_TRUE(form->PreviewSample().startsWith(QString::fromUtf8(c.start)))
            << form->PreviewSample().toStdString();
    }
}

TEST_F(ChooseFontForm, TheSampleIsChineseForAChineseFontElseTheReadingOfTheScheme)
{
    const struct {
        quint8 kind;
        TRomanizationScheme scheme;
        const char* sample;
    } cases[] = {
        {1, rsNone, "我喜欢喝绿茶。"},
        {2, rsNone, "我喜歡喝綠茶。"},
        {0, rsPinyinMarks, "Wǒ xǐhuān hē lǜchá."},
        {0, rsYaleMarks, "Ngóh héi-fūn hot luhk-chàh."},
        {0, rsNone, "I like to drink green tea."},
    };
    for (const auto& c : cases) {
        // Set straight on the form, with no dialog open: these two fields are enough to choose
        // among the texts here, none of which carries tone digits or markup.
        form->ScriptKind = c.kind;
        form->Scheme = c.scheme;
        EXPECT_EQ(form->PreviewSample(), QString::fromUtf8(c.sample));
    }
}

TEST_F(ChooseFontForm, TheWindowStaysOnTopCentredOnTheMainWindowAndRefreshesThePreviewOnResize)
{
    TFixedMainForm mainForm;
    SetMainFormServices(&mainForm);
    TBWFont font = SampleFont();
    Edit(font, [this, &mainForm] {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Font Details"));
        EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(form->minimumSize(), QSize(300, 485));
        EXPECT_GE(form->width(), 300);
        EXPECT_GE(form->height(), 485);
        // Integer centres and frame sizes can lose a pixel or so each way, hence a distance of up
        // to 2 in all.
        EXPECT_LE((form->frameGeometry().center() - mainForm.MainFormBounds().center()).manhattanLength(), 2);
        {
            // Keeps the box from announcing the new name. The preview therefore still has the old
            // face, and DejaVu Sans has to reach it through the resize.
            const QSignalBlocker quiet(form->cboFontName);
            form->cboFontName->setEditText(QStringLiteral("DejaVu Sans"));
        }
        form->resize(form->width() + 40, form->height() + 40);
        EXPECT_EQ(PreviewFont().family(), QStringLiteral("DejaVu Sans"));
    });
    // mainForm is a local, so the registered pointer has to be cleared before it goes out of
    // scope.
    SetMainFormServices(nullptr);
}

} // namespace
