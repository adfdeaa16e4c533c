#pragma once
// The editor window over temporary data folders (the settings, the recent
// list and the document defaults go there), with the main window's
// services recorded. Every test starts without a window or documents and
// frees them afterwards; prompts are scripted by each test.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"
#include "foundation/desktop/MainFormServices.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageBox.h"

// The main window as the editor sees it.
class TRecordingMainForm : public TMainFormServices {
public:
    void SetMainFormEnabled(bool) override {}
    QRect MainFormBounds() const override { return {}; }
    bool MainKeyActive() const override { return KeyActive; }
    void SetMainFormActive(bool On) override { Calls.append(QStringLiteral("MainFormActive(%1)").arg(On)); }
    void SetMainKeyActive(bool On) override
    {
        KeyActive = On;
        Calls.append(QStringLiteral("MainKeyActive(%1)").arg(On));
    }
    void SetDocViewerKeyActive(bool On) override
    {
        DocViewerKeyActive = On;
        Calls.append(QStringLiteral("DocViewerKeyActive(%1)").arg(On));
    }
    void LookUpCurrentDocWord() override { Calls.append(QStringLiteral("LookUp")); }
    void TileWithTargetApp(int Side) override { Calls.append(QStringLiteral("Tile(%1)").arg(Side)); }
    void ActivateMainForm() override { Calls.append(QStringLiteral("Activate")); }
    int TargetKind() const override { return Target; }

    bool KeyActive = false;
    bool DocViewerKeyActive = false;
    int Target = 0;
    QStringList Calls;
};

class EditorTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        SetMainFormServices(&m_main);
    }

    void TearDown() override
    {
        FreeDocEditor();
        SetMainFormServices(nullptr);
        DocumentTest::TearDown();
    }

    TfrmDocViewer& Editor() { return *GetDocEditor(); }

    // Triggers the editor's action of that object name.
    void Trigger(const char* name)
    {
        QAction* action = Editor().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    // A left press in the middle of word Word on the page view, once the
    // view has painted it.
    void ClickWord(int Word)
    {
        Editor().RefreshViews(Word, false, false);
        TPageView& view = *Editor().lstPreview;
        view.viewport()->grab();
        const TBWWordMetrics& m = Doc().Words[Word]->Metrics(msDrawing);
        const QRect cell = view.PageCell(Doc().GetLineOfWord(Word, Editor().SimpleView));
        const QPoint place(cell.left() + m.X + m.Width / 2, cell.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, place, view.viewport()->mapToGlobal(place), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        ASSERT_EQ(Doc().GetSelFirstWord(), Word);
        ASSERT_EQ(Doc().GetSelLastWord(), Word);
    }

    // A document file of n words "w0" .., words first..last selected; its
    // path.
    QString WriteDocument(const QString& name, int n, int first = 0, int last = 0)
    {
        TBWDocument doc;
        for (int i = 0; i < n; ++i) {
            auto* word = new TBWWord(&doc.Words, nullptr);
            word->SetSimplified(QStringLiteral("w%1").arg(i));
            doc.Words.Add(word);
        }
        doc.SelFirstWord = first;
        doc.SelLastWord = last;
        const QString path = m_files.filePath(name);
        EXPECT_TRUE(doc.SaveToFile(path, false, false, true, true, true));
        return path;
    }

    // Words appended to the editor's document, which is then unsaved.
    void AddUnsavedWords(int n)
    {
        Editor();
        AddPlainWords(n);
        Doc().SetSaved(false);
    }

    QStringList WordTexts()
    {
        QStringList texts;
        for (const TBWWord* word : Doc().Words)
            texts.append(word->Simplified());
        return texts;
    }

    QString StatusPanel(int panel)
    {
        return Editor().findChild<QLabel*>(QStringLiteral("stbDocumentPanel%1").arg(panel))->text();
    }

    QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_files;
    TRecordingMainForm m_main;
};
