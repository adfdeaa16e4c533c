// Tab goes through the controls in the order of the screen: in each page
// of the editor's ribbon (its groups folded and whole), in each page of
// every dialog of the program, and in the main window. Real Tab keys walk
// each chain; the controls' places give the order a reader meets them in
// (tests/support/TabChain.h).
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "editor/window/EditorServices.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/program/ProgramDialogs.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/TabChain.h"

namespace {

class TabOrderTest : public ResultsTest {
protected:
    void TearDown() override
    {
        FreeDocEditor();
        ResultsTest::TearDown();
    }

    static void ShowActive(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Walks the Tab cycle from the focus widget of window; the stops in the
    // order of Tab and in the order of the screen, both from the control a
    // reader meets first.
    static void ExpectTheOrderOfTheScreen(const QWidget& window, const std::string& where)
    {
        // A list that keeps Tab for itself is stepped over: that Tab leaves
        // every list is checked with the lists.
        const QList<QWidget*> cycle = WalkTabChain(&window, {}, tkStepOver);
        // The walk goes round the whole window: a chain closed early (a
        // tab widget's) left the rest out of reach.
        QStringList missed = ControlNames(TabTakers(window));
        missed.removeIf([&](const QString& name) { return ControlNames(cycle).contains(name); });
        EXPECT_EQ(missed, QStringList()) << where;
        const QList<QWidget*> reading = ReadingOrder(cycle, window, DialogGroups);
        EXPECT_EQ(ControlNames(FromFirstRead(cycle, reading)), ControlNames(reading)) << where;
    }

    // The controls of window a user can Tab to: shown, enabled, taking the
    // focus by Tab, not handing it to another (a box's own line edit).
    static QList<QWidget*> TabTakers(const QWidget& window)
    {
        QList<QWidget*> takers;
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (TakesTabFocus(*widget) && !widget->focusProxy() && widget->window() == &window
                && !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())
                && !qobject_cast<QComboBox*>(widget->parentWidget()))
                takers.append(widget);
        return takers;
    }

    // A dialog's group box and its tabs with their page are read whole, in
    // their place (tabs under their page after it).
    static TReadingGroup DialogGroups(const QWidget& widget)
    {
        return qobject_cast<const QGroupBox*>(&widget) || qobject_cast<const QTabWidget*>(&widget) ? rgRows
                                                                                                  : rgNone;
    }

    // A ribbon group stacks its small buttons in columns: read column by
    // column, each from the top.
    static TReadingGroup RibbonGroups(const QWidget& widget)
    {
        return qobject_cast<const TRibbonGroup*>(&widget) ? rgColumns : rgNone;
    }
};

// The ribbon's Home page went Word, Paragraph, Undo, Window, Go To (the
// folded groups), then Insert, Delete, Split, Select.
TEST_F(TabOrderTest, EachRibbonPageTabsInTheOrderOfTheScreen)
{
    StartResults();
    InstallDocEditorServices();
    TfrmDocViewer& editor = *GetDocEditor();
    TRibbonBar& ribbon = *editor.tbcMain;
    // The size of a first start, where groups fold, and a width where
    // every group shows whole.
    for (const int width : {800, 1800}) {
        editor.resize(width, 600);
        ShowActive(editor);
        for (int page = 0; page < ribbon.PageCount(); ++page) {
            ribbon.SetCurrentPage(page);
            ribbon.ApplicationButton()->setFocus(Qt::TabFocusReason);
            const QList<QWidget*> chain = WalkTabChain(&ribbon);
            EXPECT_GT(chain.size(), 5) << width << " " << page;
            EXPECT_EQ(ControlNames(chain), ControlNames(ReadingOrder(chain, editor, RibbonGroups)))
                << "width " << width << ", page " << ribbon.PageCaption(page).toStdString();
        }
    }
}

// Every dialog, each page of its tabs in turn; every form of the program
// is one of them or a window walked on its own, so that a new form is
// walked too.
TEST_F(TabOrderTest, EachDialogTabsInTheOrderOfTheScreen)
{
    TMainForm& main = StartResults();
    QStringList walked{QStringLiteral("TMainForm"), QStringLiteral("TfrmDocViewer"),
                       // The splash shows no control.
                       QStringLiteral("TfrmSplash")};
    for (const DialogRow& row : EveryProgramDialog()) {
        std::unique_ptr<QWidget> dialog(row.Make());
        walked.append(QString::fromLatin1(dialog->metaObject()->className()));
        ShowActive(*dialog);
        VisitEveryPage(*dialog, row.Name,
                       [&](const std::string& where) { ExpectTheOrderOfTheScreen(*dialog, where); });
    }
    ShowActive(main);
    main.edtSearchText->setFocus(Qt::TabFocusReason);
    ExpectTheOrderOfTheScreen(main, "main window");

    QStringList forms;
    QDirIterator files(ProjectSourceFolder() + QStringLiteral("/forms"), {QStringLiteral("*.ui")});
    while (files.hasNext())
        forms.append(QFileInfo(files.next()).completeBaseName());
    forms.removeIf([&](const QString& form) { return walked.contains(form); });
    EXPECT_EQ(forms, QStringList());
}

}  // namespace
