// The search box with the key bindings of an X11 desktop, which differ from
// the offscreen ones, pressed for real (xdotool): Ctrl+E, which such a
// desktop binds to End as well, is Watch Clipboard; Ctrl+Del deletes a word
// of the box, not the selected entry.
#include <QLineEdit>

#include "tests/program/integration/ProgramOnX11Fixture.h"

class SearchBoxKeysWmOnX11 : public TProgramOnX11 {};

TEST_F(SearchBoxKeysWmOnX11, CtrlEIsTheCommandAndCtrlDelEditsTheBox)
{
    TMainForm& form = StartFramed();
    ASSERT_TRUE(ActivateByWindowManager(XWindowOf(form)));
    QLineEdit* box = form.edtSearchText;
    box->setFocus();
    box->setText(QStringLiteral("ni hao"));
    ShowEntry(form, EntryOf(u"中国"_qs));
    form.UpdateActions();
    ASSERT_TRUE(form.actDictDeleteWord->isEnabled());
    const int entries = GetDictionary()->GetEntryCount();
    QAction* watch = form.findChild<QAction*>(QStringLiteral("actToolsWatchClipBd"));
    ASSERT_NE(watch, nullptr);
    const bool watching = watch->isChecked();

    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+e")));
    EXPECT_NE(watch->isChecked(), watching);
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+e")));
    EXPECT_EQ(watch->isChecked(), watching);

    // A Delete Entry box would fail the test.
    box->setText(QStringLiteral("ni hao"));
    ShowEntry(form, EntryOf(u"中国"_qs));
    form.UpdateActions();
    ASSERT_TRUE(form.actDictDeleteWord->isEnabled());
    ASSERT_TRUE(PressKeys(QStringLiteral("Home")));
    ASSERT_TRUE(PressKeys(QStringLiteral("ctrl+Delete")));
    EXPECT_EQ(box->text(), QStringLiteral("hao"));
    EXPECT_EQ(GetDictionary()->GetEntryCount(), entries);
}
