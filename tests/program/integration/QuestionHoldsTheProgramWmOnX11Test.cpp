// A question of the program holds every window of it until it is answered:
// with a real message box open (the editor's save question, the main
// window's Delete Entry), real clicks and keys to the program's windows
// (xdotool, the window manager activating the window clicked) run no
// command and change nothing - not the document, the dictionary, the
// options or the search box - in the full view and in the mini view.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include "tests/program/integration/ProgramOnX11Fixture.h"
#include "tests/support/DialogAnswer.h"

class QuestionHoldsTheProgramWmOnX11 : public TProgramOnX11 {
protected:
    // What a command could change.
    static QString State(TMainForm& form)
    {
        QStringList words;
        for (const TBWWord* word : GetCurrentDocument()->Words)
            words.append(word->Simplified());
        const auto checked = [&form](const char* name) {
            const QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
            return action && action->isChecked() ? u'1' : u'0';
        };
        return QStringLiteral("words %1; entries %2; search '%3'; caps %4 chinese %5 watch %6 top %7")
            .arg(words.join(u' '))
            .arg(GetDictionary()->GetEntryCount())
            .arg(form.edtSearchText->text())
            .arg(checked("actDocFmtInitCap"))
            .arg(checked("actDocFmtInsertChin"))
            .arg(checked("actToolsWatchClipBd"))
            .arg(checked("actWindowAlwaysOnTop"));
    }

    // A click on widget where the question does not cover it (its middle,
    // else near a corner), then the keys, to the window the window manager
    // gives the focus.
    static void ClickAndPress(QWidget& widget, xcb_window_t window, const QWidget& question)
    {
        const QRect box = FrameRectOnScreen(question);
        const QRect inner = widget.rect().adjusted(10, 10, -10, -10);
        QPoint target = widget.mapToGlobal(inner.center());
        for (const QPoint corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
            if (box.contains(target))
                target = widget.mapToGlobal(corner);
        Xdotool({QStringLiteral("mousemove"), QString::number(target.x()), QString::number(target.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        for (const char* keys : {"ctrl+v", "ctrl+a", "ctrl+shift+z", "ctrl+e", "ctrl+Delete", "Delete", "ctrl+z"})
            PressKeys(QString::fromLatin1(keys));
    }
};

TEST_F(QuestionHoldsTheProgramWmOnX11, NoCommandRunsBehindAnOpenQuestion)
{
    TMainForm& form = StartFramed();
    TfrmDocViewer* editor = OpenEditorByInsertion(form);
    ASSERT_NE(editor, nullptr);
    GetCurrentDocument()->SelectAll();
    QGuiApplication::clipboard()->setText(u"你好"_qs);
    const TRealMessageBoxes realBoxes;

    const struct {
        const char* name;
        const char* file;
        std::function<void()> ask;
    } questions[] = {
        {"the editor's save question", "save", [&] { TriggerIn(*editor, "actFileNew"); }},
        {"Delete Entry", "delete",
         [&] {
             form.UpdateActions();
             form.actDictDeleteWord->trigger();
         }},
    };
    for (const bool mini : {false, true}) {
        if (mini)
            form.SetMiniView(true);
        for (const auto& question : questions) {
            SCOPED_TRACE(std::string(question.name) + (mini ? " over the mini view" : ""));
            ShowEntry(form, EntryOf(u"中国"_qs));
            const QString before = State(form);
            bool asked = false;
            AnswerNextModal(QMessageBox::staticMetaObject, [&](QWidget* box) {
                asked = true;
                ClickAndPress(*editor->lstPreview->viewport(), XWindowOf(*editor), *box);
                ClickAndPress(*form.sgChinWords->viewport(), XWindowOf(form), *box);
                EXPECT_EQ(QApplication::activeModalWidget(), box) << "the question was closed behind the user's back";
                SaveScreen(QStringLiteral("question-%1-%2.png").arg(mini ? "mini" : "full", question.file));
                static_cast<QMessageBox*>(box)->reject();   // Cancel
            });
            question.ask();
            DropDialogAnswers();
            EXPECT_TRUE(asked);
            EXPECT_EQ(State(form), before);
        }
    }
}
