// Add New Word checks the word and its definitions as the import checks a
// row, and says what it refuses before it stores anything: pasted by the
// keys into the real dialog, opened by its key in the main window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "dictionary/dialogs/EntryDefsGrid.h"
#include "platform/desktop/Clipboard.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// What OK did in the dialog: whether it stayed open, and the one message.
struct TOkSeen {
    bool StayedOpen = false;
    QStringList Messages;
};

// Puts the text in by way of the clipboard and Ctrl+V, so it reaches the box through its own paste
// handling rather than a setter. A failed ASSERT_TRUE leaves only this helper; the answer that
// called it runs on.
void Paste(QWidget* box, const QString& text)
{
    ASSERT_TRUE(Clipboard().SetText(text));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

TEST_F(DictCommandsTest, AddNewWordRefusesWhatTheImportRefusesAndSaysWhy)
{
    TMainForm& form = StartResults();
    form.show();
    // 600 letters take 600 bytes in UTF-8, three times the 200 the message allows. The expected
    // message quotes only the first 40 letters, then an ellipsis.
    const QString longDefinition = QString(600, u'a');
    const struct {
        const char* Name;
        QString Chinese;
        QString Definition;
        QString Message;   // empty: stored
    } cases[] = {
        {"characters outside the BMP", u"abc\U00020000\U0001F600中"_qs, u"centre"_qs,
         u"The word \"abc\U00020000\U0001F600中\" cannot be stored: character outside the BMP."_qs},
        {"no Chinese character", u"abc"_qs, u"letters"_qs,
         u"The word \"abc\" cannot be stored: no Chinese character."_qs},
        {"a definition longer than the store keeps", u"们"_qs, longDefinition,
         u"The definition \""_qs + QString(40, u'a') + QChar(0x2026)
             + u"\" cannot be stored: the dictionary keeps at most 200 bytes of a definition and 1000 bytes of "
               u"its notes."_qs},
        {"a word the import takes", u"们"_qs, u"plural marker"_qs, QString()},
    };
    // The stored case stands last and uses the word of the refused case before it, so it also
    // shows that the refusal left no trace that blocks the word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QByteArray before = GetDictionary()->StoreBytes().toByteArray();
        TScopedMessageBoxScript boxes({idOk});
        TOkSeen seen;
        // Runs while the key press below is still being handled, so it may hold this round's
        // variables by reference.
        AnswerNextDialog<TfrmDictionary>([&](TfrmDictionary* editor) {
            Paste(editor->edtChinSimp, c.Chinese);
            QTest::mouseClick(editor->Grid->btnDefAdd, Qt::LeftButton);
            Paste(editor->sgDefs->viewport()->findChild<QLineEdit*>(), c.Definition);
            QTest::mouseClick(editor->btnOK, Qt::LeftButton);
            seen.StayedOpen = editor->isVisible();
            // Read before Cancel is clicked, so the list holds only what OK brought up.
            for (const auto& box : boxes.Script().Shown())
                seen.Messages << box.Text;
            // A refused word leaves the dialog open, and the key press would not return until
            // something closes it.
            if (seen.StayedOpen)
                QTest::mouseClick(editor->btnCancel, Qt::LeftButton);
        });
        // Qt matches a window's shortcuts only while that window is active, and the editor of the
        // round before took the focus away.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(form.edtSearchText, QKeySequence(Qt::CTRL | Qt::Key_Insert));
        EXPECT_EQ(PendingDialogAnswers(), 0) << "Ctrl+Ins opened no editor";
        if (c.Message.isEmpty()) {
            EXPECT_FALSE(seen.StayedOpen);
            EXPECT_EQ(seen.Messages, QStringList());
            // The test pastes no reading: men5 must have been filled in for the pasted character.
            EXPECT_EQ(GetDictionary()->GetPinyin(GetDictionary()->FindLastStoredWord()), u"men5"_qs);
            continue;
        }
        EXPECT_TRUE(seen.StayedOpen) << "a refused word keeps the editor open";
        EXPECT_EQ(seen.Messages, QStringList{c.Message});
        EXPECT_EQ(GetDictionary()->StoreBytes().toByteArray(), before) << "nothing is stored";
        // An answer left over because no editor opened would point at variables of a finished
        // round.
        DropDialogAnswers();
    }
}
