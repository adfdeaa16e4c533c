// A search across the switches between the full and the mini view, with
// real keys (xdotool) under a window manager, which hides, shows and
// activates the window anew at each switch: the box keeps its text and the
// focus, the results stay in view, and typing goes on in the box, also
// after a Language menu choice.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

#include "tests/program/integration/ProgramOnX11Fixture.h"

class ViewSwitchSearchWmOnX11 : public TProgramOnX11 {
protected:
    // Real key presses of each letter, to the window with the focus.
    static bool Type(const QString& letters) { return Xdotool({QStringLiteral("type"), letters}); }
};

TEST_F(ViewSwitchSearchWmOnX11, TheSearchAndTheFocusGoAlongBothWays)
{
    WriteDictionary({{u"学习"_qs, u"學習"_qs, QStringLiteral("xue2 xi2"), QStringLiteral("hok6 zaap6"), {Def("to study")}},
                     {u"学"_qs, u"學"_qs, QStringLiteral("xue2"), QStringLiteral("hok6"), {Def("to learn")}}});
    TMainForm& form = StartFramed();
    ASSERT_TRUE(ActivateByWindowManager(XWindowOf(form)));
    QLineEdit* box = form.edtSearchText;
    box->setFocus();
    ASSERT_TRUE(Type(QStringLiteral("xuexi")));
    ASSERT_EQ(box->text(), QStringLiteral("xuexi"));
    ASSERT_EQ(form.ResultCount(), 1);

    const struct {
        const char* keys;
        bool mini;
    } switches[] = {{"ctrl+alt+m", true}, {"ctrl+alt+f", false}, {"ctrl+alt+m", true}, {"ctrl+alt+f", false}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.keys);
        ASSERT_TRUE(PressKeys(QString::fromLatin1(s.keys)));
        ASSERT_TRUE(WaitFor([&] { return form.IsMiniView == s.mini; }, 3000));
        EXPECT_TRUE(ActiveWithin(XWindowOf(form)));
        EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == box; }, 3000))
            << "the focus is on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
        EXPECT_EQ(box->text(), QStringLiteral("xuexi"));
        EXPECT_EQ(form.ResultCount(), 1);
        EXPECT_TRUE(form.sgChinWords->isVisible());
    }

    // Typing goes on in the box; Language > Traditional Chinese by its
    // keys (both scripts shown), and typing goes on at once.
    ASSERT_TRUE(Type(QStringLiteral("2")));
    EXPECT_EQ(box->text(), QStringLiteral("xuexi2"));
    ASSERT_TRUE(PressKeys(QStringLiteral("alt+l")));
    ASSERT_TRUE(PressKeys(QStringLiteral("t")));
    EXPECT_TRUE(GetOptions()->ShowBothScripts);
    ASSERT_TRUE(PressKeys(QStringLiteral("BackSpace")));
    EXPECT_EQ(box->text(), QStringLiteral("xuexi"));
}
