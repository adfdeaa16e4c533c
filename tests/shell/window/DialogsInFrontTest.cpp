// The dialogs the main window opens are its transient windows and stay on
// top while it does: in the full view, with Always On Top, and in the mini
// view's strip.
#include <QAction>
#include <QDialog>
#include <QWindow>

#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/DialogAnswer.h"

namespace {

struct TShownDialog {
    QString Class;
    bool OverTheWindow = false;
    bool OnTop = false;
};

// Opens the dialog of each command, records how it shows and closes it.
QList<TShownDialog> OpenEach(TMainForm& form, const QStringList& commands)
{
    QList<TShownDialog> shown;
    for (const QString& command : commands) {
        AnswerNextModal(QDialog::staticMetaObject, [&form, &shown](QWidget* dialog) {
            const QWindow* window = dialog->windowHandle();
            shown.append({QString::fromLatin1(dialog->metaObject()->className()),
                          window && window->transientParent() == form.windowHandle(),
                          dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                              window->flags().testFlag(Qt::WindowStaysOnTopHint)});
            static_cast<QDialog*>(dialog)->reject();
        });
        QAction* action = form.findChild<QAction*>(command);
        EXPECT_NE(action, nullptr) << command.toStdString();
        if (!action)
            continue;
        form.UpdateActions();
        action->trigger();
    }
    return shown;
}

}  // namespace

TEST_F(ResultsTest, TheMainWindowsDialogsOpenInFrontOfIt)
{
    TMainForm& form = StartResults();
    form.show();
    const QStringList commands{u"actToolbarCustomize"_qs, u"actToolsOptions"_qs, u"actHelpAboutBW"_qs,
                               u"actDictSettings"_qs,     u"actDictSummary"_qs,  u"actDictAddWord"_qs,
                               u"actToolsCharInput"_qs};
    const QStringList classes{u"TfrmCustomizeTlb"_qs, u"TfrmOptions"_qs,    u"TfrmAbout"_qs,    u"TfrmDictSettings"_qs,
                              u"TfrmDictSummary"_qs,  u"TfrmDictionary"_qs, u"TfrmCharInput"_qs};
    // The entry editor and the character picker stay on top by their own
    // design; the others only over a stay-on-top window.
    const QStringList ownTop{u"TfrmDictionary"_qs};
    const struct {
        const char* Name;
        bool AlwaysOnTop;
        bool Mini;
    } views[] = {{"full view", false, false}, {"always on top", true, false}, {"mini view", false, true},
                 {"full view again", false, false}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.Name);
        if (form.IsMiniView != view.Mini)
            form.SetMiniView(view.Mini);
        if (!view.Mini)
            form.SetAlwaysOnTop(view.AlwaysOnTop);
        const QList<TShownDialog> shown = OpenEach(form, commands);
        ASSERT_EQ(shown.size(), classes.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].Class, classes[i]);
            EXPECT_TRUE(shown[i].OverTheWindow) << shown[i].Class.toStdString();
            const bool onTop = view.AlwaysOnTop || view.Mini || ownTop.contains(shown[i].Class);
            EXPECT_EQ(shown[i].OnTop, onTop) << shown[i].Class.toStdString();
        }
    }
}
