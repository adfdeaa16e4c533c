// The Customize Field Details dialog: its size follows the visible texts,
// OK writes back the visible boxes, Cancel changes nothing.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/widgets/TitleWidth.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/insert/CustomizeFieldAnswer.h"

namespace {

// Measures in the box's own font, so the expected widths hold whatever font the platform gives the
// dialog.
int TextWidth(const QLineEdit* box, const QString& text)
{
    return QFontMetrics(box->font()).horizontalAdvance(text);
}

}  // namespace

TEST_F(ShellTest, CustomizeFieldDialogSizesItselfToTheVisibleTexts)
{
    // One form serves every Prepare call of this test, so each expectation also shows that nothing
    // is left over from the call before. FreeCustomizeFieldForm at the end is the counterpart of
    // this line.
    TfrmCustomizeField* form = GetCustomizeFieldForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Customize Field Details"));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool is made of several bits and shares the window bit with other window types, so a
    // plain non-zero test would pass for an ordinary dialog too. Comparing with the whole mask
    // avoids that.
    EXPECT_EQ((form->windowFlags() & Qt::Tool), Qt::Tool);
    EXPECT_EQ(form->edtChinese->maxLength(), 10);
    EXPECT_EQ(form->edtRom->maxLength(), 100);
    EXPECT_EQ(form->edtDefs->maxLength(), 100);
    EXPECT_EQ(form->edtRom->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // Short texts: the narrowest width, which still shows the whole title.
    const int least = qMax(TfrmCustomizeField::MinimumFormWidth, WholeTitleWidth(*form));
    // Three texts come first, then one visibility flag for each in the same order: characters,
    // reading, definition. Here the definition box is off, which gives the two-box height that the
    // later calls are measured against.
    form->Prepare(u"打"_qs, QStringLiteral("da3"), QString(), true, true, false);
    EXPECT_EQ(form->width(), least);
    const int twoBoxes = form->height();
    EXPECT_EQ(form->minimumHeight(), twoBoxes);
    EXPECT_TRUE(form->edtDefs->isHidden());

    // A long definition sets the width; a hidden long text does not.
    const QString longDefinition =
        QStringLiteral("to hit; to strike; to break; to beat; to fight; to construct; to send; to type; to play");
    form->Prepare(u"打"_qs, QStringLiteral("da3"), longDefinition, true, true, true);
    EXPECT_EQ(form->width(), qMax(TextWidth(form->edtDefs, longDefinition) + 30, least));
    // Guards the expectation above. If the text plus its 30 pixels were not wider than the least
    // width, qMax would yield that least width and the check would pass without the definition
    // having any effect.
    EXPECT_GT(TextWidth(form->edtDefs, longDefinition) + 30, least);
    EXPECT_GT(form->height(), twoBoxes);
    EXPECT_EQ(form->minimumHeight(), form->height());
    // The same long text with its box switched off: width and height must both shrink back, so
    // Prepare has to lower the minimum height it set for three boxes.
    form->Prepare(u"打"_qs, QStringLiteral("da3"), longDefinition, true, true, false);
    EXPECT_EQ(form->width(), least);
    EXPECT_EQ(form->height(), twoBoxes);
    form->Prepare(u"打"_qs, QString(), QString(), true, false, false);
    EXPECT_LT(form->height(), twoBoxes);
    FreeCustomizeFieldForm();
}

TEST_F(ShellTest, CustomizeFieldDialogOkWritesBackAndCancelChangesNothing)
{
    struct TCase {
        bool Accept;
        // Matters in the accepting cases alone, where it chooses between Return in the reading box
        // and a click on OK.
        bool EnterInBox;
        bool Result;
        QString Reading;
        QString Definition;
    };
    const TCase cases[] = {
        {true, false, true, QStringLiteral("Da3"), QStringLiteral("hidden")},
        {true, true, true, QStringLiteral("Da3"), QStringLiteral("hidden")},
        {false, false, false, QStringLiteral("da3"), QStringLiteral("hidden")},
    };
    for (const TCase& c : cases) {
        // Fresh texts for each round, because CustomizeFields writes its answers into these
        // variables.
        QString chars = u"打"_qs;
        QString reading = QStringLiteral("da3");
        QString definition = QStringLiteral("hidden");
        // The answer has to be arranged before CustomizeFields is called, since that call returns
        // after the dialog has been closed. Both texts are changed in every case; on OK the
        // reading becomes Da3, while the definition stays "hidden" because its box is not shown.
        WhenCustomizeFieldShown([c](TfrmCustomizeField* form) {
            form->edtRom->setText(QStringLiteral("Da3"));
            form->edtDefs->setText(QStringLiteral("changed but hidden"));
            if (!c.Accept)
                form->btnCancel->click();
            else if (c.EnterInBox)
                QTest::keyClick(form->edtRom, Qt::Key_Return);
            else
                form->btnOK->click();
        });
        EXPECT_EQ(CustomizeFields(chars, reading, definition, true, true, false), c.Result);
        EXPECT_EQ(chars, u"打"_qs);
        EXPECT_EQ(reading, c.Reading);
        EXPECT_EQ(definition, c.Definition);
    }
    FreeCustomizeFieldForm();
}

TEST_F(ShellTest, CustomizeFieldDialogHelpOpensItsPage)
{
    WriteTextFileLines(m_shared + QStringLiteral("help/Inserting_Words.html"), {QStringLiteral("<p>page</p>")});
    Start();
    GetCustomizeFieldForm()->btnHelp->click();
    // An assertion, not an expectation, because the next line indexes the list.
    ASSERT_EQ(OpenedPages().size(), 1);
    EXPECT_TRUE(OpenedPages()[0].toString().endsWith(QStringLiteral("Inserting_Words.html")));
}
