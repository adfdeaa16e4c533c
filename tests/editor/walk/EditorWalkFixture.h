#pragma once
// A random user at the editor: the window on a document of real text (a
// few hundred words of the manual pages, a heading and a footnote
// paragraph in styles of their own, a footnote mark and a locked word),
// and the steps a user takes there, as real keys, clicks and commands of
// the action lists. After every step: Undo then Redo give back the saved
// form, the saved file reads back to it, the selection lies within the
// document, and no window is left modal.
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "editor/grid/DocGridDelegate.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/grid/GridFixture.h"
#include "tests/editor/walk/WalkAnswers.h"
#include "tests/support/RandomWalk.h"
#include "tests/support/SourceFolder.h"

class RandomWalkEditorTest : public GridTest {
protected:
    // Commands left out of the walk, with the reason. An export the user
    // asks to see is handed to a recording opener instead (WalkAnswers.h).
    static const QMap<QString, QString>& LeftOutCommands()
    {
        static const QMap<QString, QString> commands = {
            {u"actExit"_s, u"closes the window the walk runs in"_s},
            {u"actEditorHelp"_s, u"opens the help pages in a browser"_s},
            {u"actPrint"_s, u"prints through the system's printers"_s},
            {u"actSwitchToMain"_s, u"hands the keys to the main window"_s},
            {u"mmiSwitchToMain"_s, u"hands the keys to the main window"_s},
        };
        return commands;
    }

    void TearDown() override
    {
        m_answers.reset();
        GridTest::TearDown();
    }

    // ---- The document ----

    QString WalkText()
    {
        QFile file(ProjectSourceFolder() + u"/tests/editor/walk/WalkText.txt"_s);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // The walk's document written to its file: the text imported, its
    // first paragraph a heading, its last a footnote with its mark on a
    // word of the second, a locked word.
    void WriteWalkDocument()
    {
        TBWDocument& doc = Doc();
        doc.ResetToNew();
        doc.ChineseMain = 1;
        doc.ChineseSub = 2;
        doc.Romanization1 = rsPinyinMarks;
        doc.DefLanguages = {u"English"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
        doc.ImportText(m_text, wdIgnoreStrict);
        int heading, subheading, normal, indent, paranote, footnote, caption;
        doc.FindImportStyles(heading, subheading, normal, indent, paranote, footnote, caption);
        const int last = doc.Words.Count() - 1;
        doc.ApplyParStyle(0, 0, heading, -1, true);
        doc.ApplyParStyle(last, last, footnote, -1, true);
        doc.Words[ParagraphEnd(0) + 3]->SetFootnoteSource(true);
        doc.Words[ParagraphEnd(0) + 5]->SetLocked(true);
        doc.SelectWord(0, false);
        ASSERT_TRUE(doc.SaveToFile(m_path, true, false, true, true, true));
    }

    int ParagraphEnd(int From)
    {
        int i = From;
        while (i + 1 < Doc().Words.Count() && !Doc().Words[i]->Data.EndParagraph)
            ++i;
        return i;
    }

    // A fresh start: no window, settings or files of an earlier walk; the
    // window shown on the walk's document, opened from its file.
    void StartWalk()
    {
        m_answers.reset();
        FreeDocEditor();
        FreeDocuments();
        FreeDictionary();
        FreeOptions();
        for (const QString& folder : {UserFolder, m_files.path()}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        LoadSettings();
        FillWalkDictionary();
        m_clipboard.Clear();
        Editor();
        WriteWalkDocument();
        ASSERT_TRUE(Editor().LoadDocumentFile(m_path, true));
        Doc().ClearRestorePoints(false);
        Doc().AddRestorePoint();
        ShowActive();
        Editor().lstPreview->setFocus();
        m_answers = std::make_unique<TWalkAnswers>(m_path, m_files.path());
    }

    void FillWalkDictionary()
    {
        FillDictionary({{u"文件"_s, u"文件"_s, "wen2 jian4", "", {Def("file")}},
                        {u"输出"_s, u"輸出"_s, "shu1 chu1", "", {Def("output")}},
                        {u"时间"_s, u"時間"_s, "shi2 jian1", "", {Def("time")}},
                        {u"用户"_s, u"用戶"_s, "yong4 hu4", "", {Def("user")}},
                        {u"总计"_s, u"總計"_s, "zong3 ji4", "", {Def("total")}},
                        {u"审计"_s, u"審計"_s, "shen3 ji4", "", {Def("audit")}},
                        {u"一个"_s, u"一個"_s, "yi2 ge4", "", {Def("a")}},
                        {u"系统"_s, u"系統"_s, "xi4 tong3", "", {Def("system")}}});
    }

    // ---- The steps ----

    TWalkSubject Subject()
    {
        m_text = WalkText();
        m_path = m_files.filePath(u"walk.bwdoc"_s);
        TWalkSubject subject;
        subject.Start = [this] { StartWalk(); };
        subject.Check = [this] { return CheckAll(); };
        subject.Steps = {
            Step(u"Command"_s, 30, [this](TWalkDice& d) { return RunCommand(d); }),
            Step(u"Click on a word"_s, 10, [this](TWalkDice& d) { return ClickWord(d); }),
            Step(u"Click on a grid row"_s, 6, [this](TWalkDice& d) { return ClickGridRow(d); }),
            Step(u"Arrow key"_s, 10, [this](TWalkDice& d) { return ArrowKey(d); }),
            Step(u"Grid cell edit"_s, 8, [this](TWalkDice& d) { return EditGridCell(d); }),
            Step(u"Paste"_s, 6, [this](TWalkDice& d) { return Paste(d); }),
            Step(u"Undo"_s, 5, [this](TWalkDice&) { return Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier); }),
            Step(u"Redo"_s, 3,
                 [this](TWalkDice&) {
                     return Key(Editor().lstPreview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                 }),
            Step(u"Save and reopen"_s, 2, [this](TWalkDice& d) { return SaveAndReopen(d); }),
        };
        return subject;
    }

    // A step whose dice answer what it asks; the answers given are told
    // after its own choices.
    TWalkStep Step(const QString& Name, int Weight, std::function<QString(TWalkDice&)> Run)
    {
        return {Name, Weight, [this, Run](TWalkDice& Dice) {
                    // The user comes back to the window, as by a click on it.
                    if (!Editor().isActiveWindow()) {
                        Editor().activateWindow();
                        EXPECT_TRUE(QTest::qWaitForWindowActive(&Editor()));
                    }
                    m_answers->BeginStep(Dice);
                    QString told = Run(Dice);
                    QApplication::processEvents();
                    m_answers->EndStep();
                    if (!m_answers->Given.isEmpty())
                        told += u" (answered "_s + m_answers->Given.join(u", "_s) + u')';
                    return told;
                }};
    }

    // A command of the action lists that is enabled now, triggered as a
    // click on its button does.
    QString RunCommand(TWalkDice& Dice)
    {
        // The ribbon's buttons take their states when their page shows: the
        // user goes to the page of the button first. Each page shown once
        // brings every button up to date; the walk stays on one of them.
        TRibbonBar& ribbon = *Editor().tbcMain;
        const int page = Dice.Pick(ribbon.PageCount());
        for (int other = 0; other < ribbon.PageCount(); ++other)
            ribbon.SetCurrentPage(other);
        ribbon.SetCurrentPage(page);
        QList<QAction*> enabled;
        for (TActionList* list : {&Editor().aclDocViewForm, &Editor().aclDocGrid, &Editor().aclPreviewTree}) {
            list->UpdateActions();
            for (QAction* action : list->Actions())
                if (action->isEnabled() && action->isVisible() && !LeftOutCommands().contains(action->objectName()))
                    enabled.append(action);
        }
        if (enabled.isEmpty())
            return u"none enabled"_s;
        QAction* action = enabled.at(Dice.Pick(int(enabled.size())));
        const QString name = action->objectName();
        // A command in a menu is clicked there: the menu, and the menus
        // above it, set their items' states as they open.
        OpenMenusOf(action);
        if (!action->isEnabled() || !action->isVisible())
            return name + u" (not offered in its menu)"_s;
        action->trigger();
        return name;
    }

    static void OpenMenusOf(QAction* Action)
    {
        for (QObject* holder : Action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(holder)) {
                OpenMenusOf(menu->menuAction());
                Q_EMIT menu->aboutToShow();
            }
        }
    }

    // A word brought into view and clicked, now and then with Shift.
    QString ClickWord(TWalkDice& Dice)
    {
        TBWDocument& doc = Doc();
        if (doc.Words.Count() == 0)
            return u"no words"_s;
        const int word = Dice.Pick(doc.Words.Count());
        const bool shift = Dice.Chance(25);
        TPageView& view = *Editor().lstPreview;
        const int line = doc.GetLineOfWord(word, Editor().SimpleView);
        if (line < 0)
            return u"word %1 not laid out"_s.arg(word);
        view.ScrollToRow(line);
        view.viewport()->grab();
        const TBWWordMetrics& m = doc.Words[word]->Metrics(msDrawing);
        const QRect cell = view.PageCell(line);
        const QPoint place(cell.left() + m.X + m.Width / 2, cell.top() + qMin(cell.height() / 2, 10));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier, place);
        return u"%1word %2 (%3)"_s.arg(shift ? u"Shift+"_s : QString()).arg(word).arg(doc.Words[word]->GetMainText());
    }

    QString ClickGridRow(TWalkDice& Dice)
    {
        QTableView& grid = Grid();
        if (Model().rowCount() == 0)
            return u"no rows"_s;
        const QModelIndex index = Model().index(Dice.Pick(Model().rowCount()), PickGridColumn(Dice));
        const bool shift = Dice.Chance(25);
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                          grid.visualRect(index).center());
        return u"%1row %2 column %3"_s.arg(shift ? u"Shift+"_s : QString()).arg(index.row()).arg(index.column());
    }

    int PickGridColumn(TWalkDice& Dice)
    {
        QList<int> shown;
        for (int column = 1; column < Model().columnCount(); ++column)
            if (!Grid().isColumnHidden(column))
                shown.append(column);
        return shown.isEmpty() ? 0 : shown.at(Dice.Pick(int(shown.size())));
    }

    // An arrow, mostly with Shift, in the page view or the grid.
    QString ArrowKey(TWalkDice& Dice)
    {
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static const char* names[] = {"Left", "Right", "Up", "Down"};
        const int k = Dice.Pick(4);
        const bool shift = Dice.Chance(75);
        QWidget* target = Dice.Chance(60) ? static_cast<QWidget*>(Editor().lstPreview) : &Grid();
        const QString told = Key(target, keys[k], shift ? Qt::ShiftModifier : Qt::NoModifier);
        return u"%1%2 in the %3"_s.arg(shift ? u"Shift+"_s : QString(), QLatin1String(names[k]), told);
    }

    // A key to the widget with the focus put there, as a click would.
    QString Key(QWidget* Target, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
    {
        Target->setFocus();
        QTest::keyClick(Target, Key, Modifiers);
        return Target == Editor().lstPreview ? u"page view"_s : u"grid"_s;
    }

    // A cell's text typed over and Enter pressed (or Escape).
    QString EditGridCell(TWalkDice& Dice)
    {
        if (Model().rowCount() == 0)
            return u"no rows"_s;
        const QModelIndex index = Model().index(Dice.Pick(Model().rowCount()), PickGridColumn(Dice));
        static const QStringList texts = {u"文件"_s, u"时间"_s, u"输出"_s, u"审"_s, u"shi2"_s, u"wen2 jian4"_s,
                                          u"total"_s, u"。"_s, u"（"_s, u" "_s};
        const QString text = Dice.PickOf(texts);
        const bool enter = Dice.Chance(85);
        TypeInCell(index.row(), index.column(), text, enter);
        return u"row %1 column %2: \"%3\" %4"_s.arg(index.row())
            .arg(index.column())
            .arg(text, enter ? u"Enter"_s : u"Escape"_s);
    }

    // A click on the cell, the text typed (as an input method gives it:
    // text without a key code), then Enter or Escape.
    void TypeInCell(int Row, int Column, const QString& Text, bool Enter)
    {
        QTableView& grid = Grid();
        const QModelIndex index = Model().index(Row, Column);
        grid.setFocus();
        grid.scrollTo(index);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualRect(index).center());
        QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, Text);
        QApplication::sendEvent(&grid, &typed);
        QWidget* editor = Editor().grdDocCells->OpenEditor();
        QTest::keyClick(editor ? editor : &grid, Enter ? Qt::Key_Return : Qt::Key_Escape);
    }

    // A piece of the text, with its line ends or without, on the clipboard
    // and Ctrl+V in the page view or the grid.
    QString Paste(TWalkDice& Dice)
    {
        const int start = Dice.Pick(int(m_text.size()));
        QString piece = m_text.mid(start, 1 + Dice.Pick(60));
        const bool lineEnds = Dice.Chance(50);
        if (!lineEnds)
            piece.remove(u'\n');
        m_clipboard.SetText(piece);
        QWidget* target = Dice.Chance(70) ? static_cast<QWidget*>(Editor().lstPreview) : &Grid();
        const QString told = Key(target, Qt::Key_V, Qt::ControlModifier);
        return u"%1 characters from %2%3 in the %4"_s.arg(piece.size())
            .arg(start)
            .arg(lineEnds ? u" with line ends"_s : QString(), told);
    }

    // Ctrl+S, then the document opened again with the Open command.
    QString SaveAndReopen(TWalkDice&)
    {
        Key(Editor().lstPreview, Qt::Key_S, Qt::ControlModifier);
        const QString path = Doc().FileName;
        if (path.isEmpty())
            return u"not saved"_s;
        Editor().findChild<QAction*>(u"actFileOpen"_s)->trigger();
        return QFileInfo(path).fileName();
    }

    // ---- The checks ----

    QString CheckAll()
    {
        for (const std::function<QString()>& check :
             {std::function<QString()>([this] { return CheckNothingModal(); }),
              std::function<QString()>([this] { return CheckSelection(); }),
              std::function<QString()>([this] { return CheckSavedFile(); }),
              std::function<QString()>([this] { return CheckUndoRedo(); })}) {
            const QString failure = check();
            if (!failure.isEmpty())
                return failure;
        }
        return QString();
    }

    // The saved form, but for the selection, which a step back and forth
    // puts where the edit left it.
    QStringList Form() { return FormOf(Doc(), false); }

    static QStringList FormOf(TBWDocument& Document, bool WithSelection)
    {
        QStringList lines;
        Document.SaveToStrings(lines, true, false, true, true);
        if (!WithSelection)
            lines.removeIf([](const QString& line) {
                return line.startsWith(u"SelFirstWord="_s) || line.startsWith(u"SelLastWord="_s) ||
                       line.startsWith(u"CaretMode="_s);
            });
        return lines;
    }

    // The first line that differs, named by its key (a property, a style's
    // field) or as a word's line.
    static QString FirstDifference(const QStringList& Form, const QStringList& Expected)
    {
        for (qsizetype k = 0; k < std::max(Form.size(), Expected.size()); ++k) {
            const QString line = Form.value(k);
            const QString was = Expected.value(k);
            if (line == was)
                continue;
            const QString sample = line.isEmpty() ? was : line;
            const QString key = sample.contains(u'=') && !sample.contains(u'\t') ? sample.section(u'=', 0, 0)
                                                                                  : u"a word's line"_s;
            return u"%1 (line %2): \"%3\" where \"%4\" was"_s.arg(key).arg(k + 1).arg(line, was);
        }
        return QString();
    }

    QString CheckUndoRedo()
    {
        Editor().UpdateActionStates();
        QAction* undo = Editor().findChild<QAction*>(u"actUndo"_s);
        QAction* redo = Editor().findChild<QAction*>(u"actRedo"_s);
        if (!undo->isEnabled())
            return QString();
        const QStringList before = Form();
        undo->trigger();
        Editor().UpdateActionStates();
        if (!redo->isEnabled())
            return u"undo and redo: Redo is not offered after Undo"_s;
        redo->trigger();
        const QString difference = FirstDifference(Form(), before);
        return difference.isEmpty() ? QString() : u"undo and redo: "_s + difference;
    }

    QString CheckSavedFile()
    {
        const QString path = m_files.filePath(u"check.bwdoc"_s);
        QString error;
        if (!Doc().SaveToFile(path, false, false, true, true, true, &error))
            return u"saved file: not written: "_s + error;
        TBWDocument copy;
        if (!copy.LoadFromFile(path, true, &error))
            return u"saved file: not read: "_s + error;
        // A file stored without a selection opens with its first word
        // selected: its selection is compared only when it has one.
        const bool selection = Doc().HasSelection();
        const QString difference = FirstDifference(FormOf(copy, selection), FormOf(Doc(), selection));
        return difference.isEmpty() ? QString() : u"saved file: "_s + difference;
    }

    QString CheckSelection()
    {
        TBWDocument& doc = Doc();
        const int count = doc.Words.Count();
        const int first = doc.GetSelFirstWord();
        const int last = doc.GetSelLastWord();
        // No selection is a state of its own (a deletion that reaches the
        // document's end leaves none); a selection lies within the words.
        if (doc.HasSelection() && (first < 0 || last < first || last >= count))
            return u"selection: words %1..%2 of %3"_s.arg(first).arg(last).arg(count);
        if (doc.GetCaretMode() > 2)
            return u"selection: caret mode %1"_s.arg(doc.GetCaretMode());
        const QModelIndex current = Grid().currentIndex();
        if (current.isValid() && current.row() >= Model().rowCount())
            return u"selection: grid row %1 of %2"_s.arg(current.row()).arg(Model().rowCount());
        return QString();
    }

    QString CheckNothingModal()
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            return u"modal: \"%1\" left open"_s.arg(modal->windowTitle());
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const QString title = popup->objectName();
            popup->close();
            return u"modal: popup %1 left open"_s.arg(title);
        }
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(window) && window->isVisible())
                return u"modal: dialog \"%1\" left visible"_s.arg(window->windowTitle());
        if (!Editor().isVisible() || !Editor().isEnabled() || !Editor().lstPreview->isEnabled())
            return u"modal: the editor takes no key"_s;
        if (QWidget::keyboardGrabber() || QWidget::mouseGrabber())
            return u"modal: a widget grabs the keys"_s;
        return QString();
    }

    QString m_text;
    QString m_path;
    std::unique_ptr<TWalkAnswers> m_answers;
};
