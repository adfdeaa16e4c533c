// The System page through the main window's Options command, with a fake
// hot key: the key at rest while the dialog runs, written with OK and
// taken up afterwards, the clipboard watch back to its setting, the box
// that takes one key combination, and the note of a key that cannot be
// taken.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/options/HotKeyEdit.h"
#include "tests/shell/options/OptionsFixture.h"
#include "tests/shell/system/SystemFakes.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/WaitFor.h"

namespace {

// A hot key whose key another program holds.
class TTakenHotKey : public TFakeGlobalHotKey {
public:
    QString Note() const override { return HotKeyTakenNote(ShortCut); }
};

}  // namespace

class OptionsHotKeyTest : public OptionsDialogTest {
protected:
    void SetUp() override
    {
        OptionsDialogTest::SetUp();
        SetGlobalHotKeyFactory([this]() -> std::unique_ptr<TGlobalHotKey> {
            auto hotKey = Taken ? std::make_unique<TTakenHotKey>() : std::make_unique<TFakeGlobalHotKey>();
            m_hotKey = hotKey.get();
            return hotKey;
        });
    }
    void TearDown() override
    {
        OptionsDialogTest::TearDown();
        SetGlobalHotKeyFactory({});
    }

    // The Options command, its dialog answered by step.
    void RunOptionsCommand(const std::function<void(TfrmOptions*)>& step)
    {
        TfrmOptions* dialog = GetOptionsForm();
        bool answered = false;
        QTimer::singleShot(0, dialog, [dialog, step, &answered] {
            answered = true;
            step(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_form->ShowOptions();
        EXPECT_TRUE(answered);
    }

    bool Taken = false;
    TFakeGlobalHotKey* m_hotKey = nullptr;
};

TEST_F(OptionsHotKeyTest, OkWritesTheHotKeyWhichIsTakenUpAfterTheDialog)
{
    SeedSettings({"[System]", "AppHotKey=Ctrl+\\", "AppHotKeyActive=0"});
    Start();
    GetOptions()->SetWatchClipboard(true);
    m_form->ClipWatchSuspended = false;
    bool activeWhileOpen = true;
    bool watchWhileOpen = true;
    RunOptionsCommand([&](TfrmOptions* dialog) {
        activeWhileOpen = m_hotKey->Active;
        watchWhileOpen = !m_form->ClipWatchSuspended;
        EXPECT_EQ(QKeySequence(dialog->edtAppHotKey->ShortCut()).toString(), "Ctrl+\\");
        EXPECT_FALSE(dialog->chkAppHotKeyActive->isChecked());
        EXPECT_TRUE(dialog->lblHotKeyNote->isHidden());
        dialog->tbcOptions->setCurrentIndex(TfrmOptions::pgSystem);
        dialog->edtAppHotKey->SetShortCut(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_H).toCombined());
        dialog->chkAppHotKeyActive->setChecked(true);
        dialog->btnOK->click();
    });
    EXPECT_FALSE(activeWhileOpen);
    EXPECT_FALSE(watchWhileOpen);
    EXPECT_EQ(QKeySequence(m_hotKey->ShortCut).toString(), "Ctrl+Shift+H");
    EXPECT_TRUE(m_hotKey->Active);
    EXPECT_EQ(GetOptions()->AppHotKey, m_hotKey->ShortCut);
    EXPECT_FALSE(m_form->ClipWatchSuspended);

    // Cancel: the key as stored before, taken up again.
    RunOptionsCommand([](TfrmOptions* dialog) { dialog->chkAppHotKeyActive->setChecked(false); });
    EXPECT_TRUE(m_hotKey->Active);
    EXPECT_TRUE(GetOptions()->AppHotKeyActive);
}

TEST_F(OptionsHotKeyTest, TheBoxTakesOneKeyCombination)
{
    Open();
    THotKeyEdit* box = form->edtAppHotKey;
    box->SetShortCut(0);
    QTest::keyClick(box, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(box->ShortCut(), 0);
    QTest::keyClick(box, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(box->keySequence().count(), 1);
    EXPECT_EQ(QKeySequence(box->ShortCut()).toString(), "Ctrl+Alt+L");
    EXPECT_TRUE(form->btnOK->isEnabled());
}

// A hot key takes its key from every program: the box takes only a key
// with Ctrl, Alt or the Windows key, or a function key, and keeps what it
// had on any other.
TEST_F(OptionsHotKeyTest, TheBoxTakesOnlyKeysThatMayBeHotKeys)
{
    Open();
    THotKeyEdit* box = form->edtAppHotKey;
    const struct {
        QKeyCombination pressed;
        const char* shown;
    } cases[] = {
        {Qt::Key_A, "Ctrl+Alt+L"},
        {Qt::Key_Space, "Ctrl+Alt+L"},
        {Qt::ShiftModifier | Qt::Key_A, "Ctrl+Alt+L"},
        {Qt::Key_Tab, "Ctrl+Alt+L"},
        {Qt::Key_F9, "F9"},
        {Qt::ShiftModifier | Qt::Key_F9, "Shift+F9"},
        {Qt::MetaModifier | Qt::Key_K, "Meta+K"},
        {Qt::AltModifier | Qt::Key_Space, "Alt+Space"},
        {Qt::ControlModifier | Qt::Key_Return, "Ctrl+Return"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.pressed).toString().toStdString());
        box->SetShortCut(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_L).toCombined());
        box->setFocus();
        QTest::keyClick(box, c.pressed.key(), c.pressed.keyboardModifiers());
        EXPECT_EQ(QKeySequence(box->ShortCut()).toString(), QString::fromLatin1(c.shown));
    }
    // A stored key that may not be one shows as none.
    box->SetShortCut(QKeyCombination(Qt::Key_Return).toCombined());
    EXPECT_EQ(box->ShortCut(), 0);
}

// Escape in the box closes the dialog unsaved, Enter is OK with the key the
// box holds; neither becomes the hot key.
TEST_F(OptionsHotKeyTest, EscapeAndEnterInTheBoxCloseTheDialog)
{
    const struct {
        Qt::Key key;
        const char* stored;   // the hot key afterwards
    } cases[] = {
        {Qt::Key_Escape, "Ctrl+\\"},
        {Qt::Key_Return, "Ctrl+Alt+J"},
        {Qt::Key_Enter, "Ctrl+Alt+J"},
    };
    SeedSettings({"[System]", "AppHotKey=Ctrl+\\", "AppHotKeyActive=1"});
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        GetOptions()->SetAppHotKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash).toCombined());
        bool closed = false;
        RunOptionsCommand([&](TfrmOptions* dialog) {
            dialog->tbcOptions->setCurrentIndex(TfrmOptions::pgSystem);
            THotKeyEdit* box = dialog->edtAppHotKey;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
            QTest::keyClick(box, c.key);
            closed = !dialog->isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(QKeySequence(GetOptions()->GetAppHotKey()).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(m_hotKey->ShortCut, GetOptions()->GetAppHotKey());
    }
}

// A settings file may hold a hot key the box would not take: it is not
// grabbed at start.
TEST_F(OptionsHotKeyTest, AStoredKeyThatMayNotBeAHotKeyIsNotTakenAtStart)
{
    SeedSettings({"[System]", "AppHotKey=Return", "AppHotKeyActive=1"});
    Start();
    EXPECT_EQ(m_hotKey->ShortCut, 0);
    EXPECT_FALSE(m_hotKey->IsRegistered());
}

TEST_F(OptionsHotKeyTest, AKeyThatCannotBeTakenIsExplainedBesideTheBox)
{
    Taken = true;
    SeedSettings({"[System]", "AppHotKey=Ctrl+\\", "AppHotKeyActive=1"});
    Start();
    QString note;
    RunOptionsCommand([&note](TfrmOptions* dialog) {
        note = dialog->lblHotKeyNote->isHidden() ? QString() : dialog->lblHotKeyNote->text();
    });
    EXPECT_EQ(note, HotKeyTakenNote(QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash).toCombined()));
}

// The Alt+keys that the dialog shows as mnemonics now: those of its tabs
// and of the controls of the page shown.
static QStringList ShownMnemonics(const TfrmOptions* dialog)
{
    QStringList keys;
    for (int tab = 0; tab < dialog->tbcOptions->count(); ++tab)
        if (dialog->tbcOptions->isTabVisible(tab))
            keys.append(MnemonicKey(dialog->tbcOptions->tabText(tab)));
    for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
        const QString caption = MnemonicCheckDetail::CaptionOf(widget);
        if (widget->isVisible() && !MnemonicKey(caption).isEmpty())
            keys.append(MnemonicKey(caption));
    }
    keys.sort();
    return keys;
}

// Alt and a letter the dialog shows as a mnemonic reach its control from
// the hot-key box as from any other field, and the box keeps its key;
// every other key is recorded as before.
TEST_F(OptionsHotKeyTest, TheDialogsMnemonicsReachTheirControlsFromTheBox)
{
    ASSERT_TRUE(WriteTextFileLines(m_shared + QStringLiteral("help/Options_General.html"), {"<p>page</p>"}));
    SeedSettings({"[System]", "AppHotKey=Ctrl+Alt+L", "AppHotKeyActive=0"});
    Start();
    using F = TfrmOptions;
    using Reached = std::function<bool(TfrmOptions*)>;
    const auto page = [](int index) -> Reached {
        return [index](TfrmOptions* dialog) { return dialog->tbcOptions->currentIndex() == index; };
    };
    const auto closed = [](int result) -> Reached {
        return [result](TfrmOptions* dialog) { return !dialog->isVisible() && dialog->result() == result; };
    };
    const struct {
        Qt::Key key;
        Reached reached;
    } cases[] = {
        {Qt::Key_G, page(F::pgFormat)},
        {Qt::Key_N, page(F::pgConversion)},
        {Qt::Key_S, page(F::pgSystem)},
        {Qt::Key_R, page(F::pgRomanization)},
        {Qt::Key_E, page(F::pgOther)},
        {Qt::Key_K, [](TfrmOptions* dialog) { return dialog->edtAppHotKey->hasFocus(); }},
        {Qt::Key_U, [](TfrmOptions* dialog) { return dialog->chkAppHotKeyActive->isChecked(); }},
        {Qt::Key_H, [](TfrmOptions*) { return OpenedPages().size() == 1; }},
        {Qt::Key_O, closed(QDialog::Accepted)},
        {Qt::Key_C, closed(QDialog::Rejected)},
    };
    QStringList table;
    for (const auto& c : cases)
        table.append(QKeySequence(c.key).toString());
    table.sort();

    // The System page with the focus in the box: the table names every
    // mnemonic shown, and Alt with any other key is recorded.
    RunOptionsCommand([&](TfrmOptions* dialog) {
        dialog->tbcOptions->setCurrentIndex(F::pgSystem);
        THotKeyEdit* box = dialog->edtAppHotKey;
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_EQ(ShownMnemonics(dialog), table);
        // Alt+D names the hidden Advanced tab.
        for (const QKeyCombination pressed :
             {Qt::AltModifier | Qt::Key_Z, Qt::AltModifier | Qt::Key_D, Qt::AltModifier | Qt::Key_F9,
              Qt::AltModifier | Qt::ShiftModifier | Qt::Key_R, Qt::ControlModifier | Qt::AltModifier | Qt::Key_R}) {
            QTest::keyClick(box, pressed.key(), pressed.keyboardModifiers());
            EXPECT_EQ(box->ShortCut(), pressed.toCombined()) << QKeySequence(pressed).toString().toStdString();
            EXPECT_EQ(dialog->tbcOptions->currentIndex(), F::pgSystem);
        }
    });

    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(Qt::AltModifier | c.key).toString().toStdString());
        OpenedPages().clear();
        RunOptionsCommand([&](TfrmOptions* dialog) {
            dialog->tbcOptions->setCurrentIndex(F::pgSystem);
            THotKeyEdit* box = dialog->edtAppHotKey;
            box->setFocus();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(box, c.key, Qt::AltModifier);
            EXPECT_TRUE(WaitFor([&] { return c.reached(dialog); }, 2000));
            EXPECT_EQ(QKeySequence(box->ShortCut()).toString(), "Ctrl+Alt+L");
        });
        EXPECT_EQ(QKeySequence(GetOptions()->GetAppHotKey()).toString(), "Ctrl+Alt+L");
    }
}
