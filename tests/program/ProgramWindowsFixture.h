#pragma once
// The program's three windows as a user has them open together: the main
// window over the results dictionary with 中国 selected, the document
// editor made by inserting it into a new document, and the Dictionary
// Editor over an entry.
#include <QTest>

#include "dictionary/dialogs/DictionaryEditor.h"
#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/ScriptedMessageBox.h"

class ProgramWindowsTest : public ResultsTest {
protected:
    void TearDown() override
    {
        FreeDictionaryEditor();
        FreeDocEditor();
        ResultsTest::TearDown();
    }

    static void Activate(QWidget& window)
    {
        window.show();
        window.raise();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }

    // The editor and the Dictionary Editor (over Entry) beside the main
    // window; the main window's.
    TMainForm& OpenWindows(TfrmDocViewer*& Editor, TfrmDictionary*& Dictionary, const QString& Entry)
    {
        TMainForm& form = StartResults();
        InstallDocEditorServices();
        ShowEntry(form, EntryOf(u"中国"_qs));
        {
            TScopedMessageBoxScript newDocument({idYes});
            form.UpdateActions();
            form.actDocInsSelected->trigger();
            EXPECT_TRUE(DocEditorExists());
            Editor = GetDocEditor();
        }
        Editor->RefreshViews(0, false, false);
        Dictionary = GetDictionaryEditor();
        Dictionary->OpenEntry(EntryOf(Entry), 0, QString(), QString(), QString(), 0);
        return form;
    }
};
