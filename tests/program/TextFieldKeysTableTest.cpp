// Every command key of the program against every text field it shows: the
// main window (full and mini view) and the document editor, as the program
// joins them. The key goes in as a key press to the focused field, through
// Qt's shortcut map and the program's key filters. A key a line edit uses
// for editing edits the field as it edits a plain line edit, and reaches no
// command; every other command key reaches its command and leaves the field
// alone. The shortcuts are caught as Qt dispatches them to their actions,
// so no command runs for real (no file dialog, no question), and the
// scripted message box and file dialog, without answers, fail a test that
// opens one anyway. The actions and fields are walked, so that a new
// command or field is in the table without a change here.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTest>
#include <functional>

#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

namespace {

// Takes every shortcut Qt dispatches, records it and its receiver, and
// keeps it from the action; records the key presses that reach a widget
// and every action triggered otherwise (a key handler that runs one).
class TCommandCatcher : public QObject {
public:
    explicit TCommandCatcher(QWidget& window)
    {
        QCoreApplication::instance()->installEventFilter(this);
        for (QAction* action : window.findChildren<QAction*>())
            connect(action, &QAction::triggered, this, [this, action] { Triggered.append(action->objectName()); });
    }
    ~TCommandCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

    QList<QKeySequence> Caught;
    QStringList Receivers;
    QStringList Triggered;
    bool Ambiguous = false;
    QList<const QObject*> KeyPressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            KeyPressed.append(watched);
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        Caught.append(shortcut->key());
        Receivers.append(watched->objectName());
        Ambiguous |= shortcut->isAmbiguous();
        return true;
    }
};

// A line edit's text, its selection in brackets or the cursor as |, and
// the clipboard's text.
QString FieldState(const QLineEdit& edit)
{
    QString shown = edit.text();
    if (edit.hasSelectedText()) {
        shown.insert(edit.selectionEnd(), u']');
        shown.insert(edit.selectionStart(), u'[');
    } else {
        shown.insert(edit.cursorPosition(), u'|');
    }
    return shown + QStringLiteral(" / ") + QGuiApplication::clipboard()->text();
}

// The same start for the field and the plain line edit: a text with an
// undo and a redo step, its second word selected, "X" on the clipboard.
void PrepareField(QLineEdit& edit)
{
    edit.setText(QStringLiteral("ni hao"));
    edit.end(false);
    edit.insert(QStringLiteral(" ma"));
    // A cursor move ends the undo step.
    edit.cursorBackward(false);
    edit.end(false);
    edit.insert(QStringLiteral(" ne"));
    edit.undo();
    edit.setSelection(3, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
}

// A line edit that keeps every key from the shortcuts: the application
// looks for a shortcut of the active window before it delivers any key.
class TPlainLineEdit : public QLineEdit {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return QLineEdit::event(event);
        event->accept();
        return true;
    }
};

// The key to a plain line edit, which no shortcut takes.
void SendKeyTo(TPlainLineEdit* widget, const QKeySequence& key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key[0].key(), key[0].keyboardModifiers());
        QCoreApplication::sendEvent(widget, &event);
    }
}

// What a plain line edit, in a window without commands, does with the key:
// its state afterwards, or "" when the key changes nothing there.
QString PlainLineEditResult(TPlainLineEdit& plain, const QKeySequence& key)
{
    PrepareField(plain);
    const QString before = FieldState(plain);
    SendKeyTo(&plain, key);
    return FieldState(plain) == before ? QString() : FieldState(plain);
}

// Whether a line edit edits with the key before a command has it. A key
// of one character's move or deletion (the arrows, Delete) is left to a
// command that has it (Left and Right move the mark among a result's
// definitions); so is a second binding of an edit (Ctrl+E for End on some
// desktops, Ctrl+Ins for Copy): the field has the same edit on its first
// key.
bool LineEditEditsWith(const QKeySequence& key)
{
    TPlainLineEdit plain;
    const QString result = PlainLineEditResult(plain, key);
    if (result.isEmpty())
        return false;
    const bool lineEnd = key[0].key() == Qt::Key_Home || key[0].key() == Qt::Key_End;
    if (!lineEnd && !(key[0].keyboardModifiers() & Qt::ControlModifier))
        return false;
    const char* firstKeys[] = {"Home", "End", "Shift+Home", "Shift+End", "Ctrl+X", "Ctrl+C", "Ctrl+V"};
    for (const char* first : firstKeys) {
        const QKeySequence firstKey(QString::fromLatin1(first));
        if (key == firstKey)
            return true;
        if (PlainLineEditResult(plain, firstKey) == result)
            return false;
    }
    return true;
}

// Whether the action's shortcut can fire while field has the focus: an
// action of a widget shown in the window, for the whole window or for a
// widget holding the field.
bool ReachesField(const QAction& action, const QWidget& window, const QWidget& field)
{
    if (!action.isEnabled() || action.shortcutContext() == Qt::WidgetShortcut)
        return false;
    for (QObject* holder : action.associatedObjects()) {
        const auto* widget = qobject_cast<const QWidget*>(holder);
        if (!widget || widget->window() != &window || !widget->isVisible())
            continue;
        if (action.shortcutContext() != Qt::WidgetWithChildrenShortcut || widget->isAncestorOf(&field))
            return true;
    }
    return false;
}

// The actions of window with the key, for a failure's message.
std::string ActionsWithKey(QWidget& window, const QKeySequence& key)
{
    QStringList names;
    for (const QAction* action : window.findChildren<QAction*>())
        if (action->shortcuts().contains(key))
            names.append(action->objectName());
    return names.join(u", ").toStdString();
}

// The one-key shortcuts of the enabled actions that reach field.
QList<QKeySequence> CommandKeys(QWidget& window, const QWidget& field)
{
    QList<QKeySequence> keys;
    for (const QAction* action : window.findChildren<QAction*>())
        if (ReachesField(*action, window, field))
            for (const QKeySequence& key : action->shortcuts())
                if (key.count() == 1 && !keys.contains(key))
                    keys.append(key);
    return keys;
}

// A widget's name, or its class where it has none (a cell editor).
QString Name(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}

// The text fields of a window the user can type into now: line edits,
// spin boxes' and editable combo boxes' line edits.
QList<QLineEdit*> Fields(QWidget& window)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            fields.append(edit);
    return fields;
}

// A field that takes any text as a plain line edit does and edits it as
// one. A spin box's line edit is checked for the key reaching it, not for
// its edit: the spin box edits in its own way (Ctrl+A selects the number
// without its suffix).
bool EditsAsPlainLineEdit(QLineEdit& field)
{
    if (qobject_cast<QAbstractSpinBox*>(field.parentWidget()))
        return false;
    QLineEdit plain;
    PrepareField(plain);
    PrepareField(field);
    return FieldState(field) == FieldState(plain);
}

class TextFieldKeysTable : public ResultsTest {
protected:
    void TearDown() override
    {
        FreeDocEditor();
        ResultsTest::TearDown();
    }

    // The editor opened on a new document by a first insertion.
    TfrmDocViewer* OpenEditor(TMainForm& form)
    {
        TScopedMessageBoxScript newDocument({idYes});
        ShowEntry(form, EntryOf(u"中国"_qs));
        form.UpdateActions();
        form.actDocInsSelected->trigger();
        return DocEditorExists() ? GetDocEditor() : nullptr;
    }

    static void Activate(QWidget& window)
    {
        window.show();
        window.raise();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }

    // Each command key of window in each of its text fields. afterPrepare
    // sets up again what a field's text changed (the entry a search left).
    void CheckWindow(QWidget& window, const std::function<void()>& afterPrepare = [] {})
    {
        Activate(window);
        for (QLineEdit* field : Fields(window)) {
            field->setFocus();
            (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
            // An editable combo box takes the keys for its line edit.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << field->objectName().toStdString() << " takes no focus";
            const QString where = window.objectName() + u'/' + Name(*focus) + u'/' + Name(*field);
            const bool anyText = EditsAsPlainLineEdit(*field);
            const QString original = field->text();
            Checked.append(where);
            for (const QKeySequence& key : CommandKeys(window, *field)) {
                SCOPED_TRACE((where + u' ' + key.toString()).toStdString());
                CheckKey(*field, focus, key, anyText, afterPrepare);
            }
            // A spin box keeps no text of a prepared field.
            field->setText(original);
        }
    }

    void CheckKey(QLineEdit& field, QWidget* focus, const QKeySequence& key, bool anyText,
                  const std::function<void()>& afterPrepare)
    {
        const bool fieldKeeps = LineEditEditsWith(key);
        TPlainLineEdit plain;
        const QString plainResult = PlainLineEditResult(plain, key);
        if (!field.window()->isActiveWindow())
            Activate(*field.window());
        focus->setFocus();
        if (anyText)
            PrepareField(field);
        QApplication::processEvents();
        afterPrepare();
        QApplication::processEvents();   // the actions' states after the text change
        // A command the prepared text disabled (the mini view's, as a
        // search unfolds it) has no key now.
        if (!CommandKeys(*field.window(), field).contains(key))
            return;
        ++Keys;
        const QString before = FieldState(field);
        TScopedMessageBoxScript noQuestion;
        TScopedFileDialogScript noFileDialog;
        TCommandCatcher catcher(*field.window());
        QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
        EXPECT_TRUE(catcher.Triggered.isEmpty()) << "a key handler ran " << catcher.Triggered.join(u", ").toStdString();
        if (fieldKeeps) {
            EXPECT_TRUE(catcher.Caught.isEmpty())
                << "a command took the field's editing key: " << catcher.Receivers.join(u", ").toStdString();
            EXPECT_TRUE(catcher.KeyPressed.contains(focus)) << "the key never reached the field";
            if (anyText)
                EXPECT_EQ(FieldState(field), plainResult);
        } else {
            EXPECT_EQ(catcher.Caught, QList<QKeySequence>{key})
                << "the command did not get its key (" << ActionsWithKey(*field.window(), key) << "); active window "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none")
                << ", focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            EXPECT_FALSE(catcher.Ambiguous) << "two commands have the key: " << catcher.Receivers.join(u", ").toStdString();
            EXPECT_EQ(FieldState(field), before) << "the field used the command's key";
        }
    }

    QStringList Checked;
    int Keys = 0;
};

}  // namespace

// The main window with an entry shown (Delete Entry enabled), in its mini
// and its full view, the editor open; then the editor, each page of its
// ribbon in turn (the paragraph's and the margins' spin
// boxes), and with a
// cell of its word grid in editing.
TEST_F(TextFieldKeysTable, EditingKeysEditEveryFieldAndCommandKeysReachTheirCommands)
{
    TMainForm& form = StartResults();
    InstallDocEditorServices();
    const auto showEntry = [&form] {
        ShowEntry(form, EntryOf(u"中国"_qs));
        form.UpdateActions();
    };
    // The strip takes the focus only as the one window of the program.
    form.SetMiniView(true);
    CheckWindow(form, showEntry);
    form.SetMiniView(false);

    Activate(form);
    TfrmDocViewer* editor = OpenEditor(form);
    ASSERT_NE(editor, nullptr);
    CheckWindow(form, showEntry);
    ASSERT_TRUE(form.actDictDeleteWord->isEnabled());
    const QList<QKeySequence> mainKeys = CommandKeys(form, *form.edtSearchText);
    EXPECT_TRUE(mainKeys.contains(QKeySequence(QStringLiteral("Ctrl+Del")))) << "Delete Entry has no key now";

    // Wide enough that no ribbon group folds into a button.
    editor->resize(1900, 900);
    Activate(*editor);
    for (TRibbonBar* ribbon : editor->findChildren<TRibbonBar*>())
        for (int page = 0; page < ribbon->PageCount(); ++page) {
            ribbon->SetCurrentPage(page);
            QApplication::processEvents();
            CheckWindow(*editor);
        }
    editor->grdDoc->setFocus();
    QTest::keyClick(editor->grdDoc, Qt::Key_F2);
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(cell && editor->grdDoc->isAncestorOf(cell)) << "F2 opened no cell editor";
    CheckWindow(*editor);
    std::printf("%d keys in the fields %s\n", Keys, qPrintable(Checked.join(u", ")));
    EXPECT_EQ(Checked.filter(QStringLiteral("/edtSearchText/")).size(), 2);
    for (const char* spin : {"/spnIndentLeft/", "/spnMarginTop/"})
        EXPECT_FALSE(Checked.filter(QString::fromLatin1(spin)).isEmpty()) << spin;
    EXPECT_FALSE(Checked.filter(u'/' + Name(*cell)).isEmpty());
}
