// Every editable combo box of the program, entered and left again: the
// boxes of each dialog (walked, so that a new one is in the table without
// a change here), the word grid's cell editor and the Pinyin editor's. A
// box holds the text of one of its items, as typed, and in the other
// letter case; the user clicks into it and leaves it with Tab. The box
// keeps the text as typed and reports no choice: only a choice from its
// list is one (a field code inserted, a bookmark or reading picked).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "dictionary/dialogs/ComboCellDelegate.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridDelegate.h"
#include "editor/dialogs/DocLinkForm.h"
#include "editor/dialogs/DocPageSetupForm.h"
#include "foundation/fonts/FontEnumeration.h"
#include "foundation/ui/ChooseFontForm.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SourceFolder.h"
#include "tests/editor/EditorFixture.h"

namespace {

using TOpenBoxes = std::function<QList<QComboBox*>()>;

// The editable boxes of a shown window, in their order of creation.
QList<QComboBox*> EditableBoxes(const QWidget& Window)
{
    QList<QComboBox*> boxes;
    for (QComboBox* box : Window.findChildren<QComboBox*>())
        if (box->isEditable() && box->isVisible())
            boxes.append(box);
    return boxes;
}

// The last item's text as typed, and in the other letter case where it
// has letters.
QStringList TypedForms(const QComboBox& Box)
{
    QString item;
    for (int i = Box.count() - 1; i >= 0 && item.isEmpty(); --i)
        item = Box.itemText(i);
    QString swapped = item;
    for (QChar& c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped == item ? QStringList{item} : QStringList{item, swapped};
}

// The names of the editable boxes the forms declare, and the sources
// that make editable boxes in code.
void EditableBoxesInTheSources(QStringList& Declared, QStringList& Made)
{
    const QString root = ProjectSourceFolder() + QStringLiteral("/");
    QDirIterator forms(root + QStringLiteral("forms"), {QStringLiteral("*.ui")});
    while (forms.hasNext()) {
        QFile file(forms.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QString combo = QStringLiteral("<widget class=\"QComboBox\" name=\"");
        for (qsizetype at = text.indexOf(combo); at >= 0; at = text.indexOf(combo, at + 1)) {
            // Its properties, up to the next widget.
            const qsizetype name = at + combo.size();
            const qsizetype next = text.indexOf(QStringLiteral("<widget"), name);
            const QString head = text.mid(at, next < 0 ? -1 : next - at);
            if (head.contains(QStringLiteral("<property name=\"editable\">")))
                Declared.append(text.mid(name, text.indexOf(u'"', name) - name));
        }
    }
    for (const char* folder : {"platform", "foundation", "dictionary", "document", "targets", "editor", "shell"}) {
        QDirIterator sources(root + QLatin1String(folder), {QStringLiteral("*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("setEditable(true)"))
                Made.append(file.fileName().mid(root.size()));
        }
    }
    Declared.sort();
    Made.sort();
}

class EditableBoxesLeftTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        SetFontFamilySource([](quint8) { return QStringList{"Liberation Serif", "Noto Sans CJK SC"}; });
    }

    void TearDown() override
    {
        m_window.reset();
        SetFontFamilySource({});
        EditorTest::TearDown();
    }

    void ShowActive(QWidget& Window)
    {
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // A dialog made and shown once; its editable boxes at every call.
    template <typename TForm>
    TOpenBoxes Dialog(std::function<void(TForm&)> Fill = {})
    {
        return [this, Fill] {
            if (!m_window) {
                auto* form = new TForm();
                m_window.reset(form);
                if (Fill)
                    Fill(*form);
                ShowActive(*form);
            }
            return EditableBoxes(*m_window);
        };
    }

    // The word grid over a word, the editor of the cell that takes the
    // punctuation after it open.
    TOpenBoxes WordGridCell()
    {
        return [this] {
            if (Doc().Words.Count() == 0) {
                Editor();
                AddPlainWords(1);
                Editor().RefreshViews(-1, false, false);
                ShowActive(Editor());
                Editor().SetDocGridHeight(250);
            }
            QTableView* grid = Editor().grdDoc;
            grid->setFocus();
            const QModelIndex cell = grid->model()->index(0, Editor().GridColTrailing);
            grid->setCurrentIndex(cell);
            grid->edit(cell);
            return EditableBoxes(*grid);
        };
    }

    // The Pinyin editor's cell: its delegate over a one-cell grid whose
    // list offers two readings.
    TOpenBoxes PinyinCell()
    {
        return [this] {
            if (!m_window) {
                auto* grid = new QTableWidget(1, 1);
                m_window.reset(grid);
                auto* cells = new TComboCellDelegate(grid);
                cells->BeforeEdit = [](int, QComboBox* Editor) { Editor->addItems({"zhong1", "zhong4"}); };
                grid->setItemDelegate(cells);
                grid->setItem(0, 0, new QTableWidgetItem("zhong1"));
                ShowActive(*grid);
            }
            auto* grid = static_cast<QTableWidget*>(m_window.get());
            grid->setFocus();
            grid->setCurrentCell(0, 0);
            QTest::keyClick(grid, Qt::Key_F2);
            return EditableBoxes(*grid);
        };
    }

    std::unique_ptr<QWidget> m_window;
};

// Types Text into Widget key by key; a character that no key of a US
// keyboard gives comes as the text of a key, as an input method sends it.
void TypeKeys(QWidget* Widget, const QString& Text)
{
    for (const QChar c : Text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(Widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Clicks into Box, types Typed over its text and leaves it with Tab.
void TypeAndLeave(QComboBox* Box, const QString& Typed)
{
    QTest::mouseClick(Box->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Box);
    Box->lineEdit()->selectAll();
    TypeKeys(Box, Typed);
    ASSERT_EQ(Box->currentText(), Typed);
    const QPointer<QComboBox> box(Box);
    QSignalSpy chosen(Box, &QComboBox::activated);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Box);
    EXPECT_EQ(chosen.count(), 0) << "leaving the box chose an item";
    // A cell editor closes as it is left; it goes with the next events.
    if (box)
        EXPECT_EQ(box->currentText(), Typed);
}

TEST_F(EditableBoxesLeftTest, EveryBoxKeepsItsTextWhenLeft)
{
    const struct {
        const char* Name;
        TOpenBoxes Open;
        int Boxes;   // editable boxes found
    } places[] = {
        {"Page Setup", Dialog<TfrmDocPageSetup>(), 6},
        {"Font Details", Dialog<TfrmChooseFont>([](TfrmChooseFont& f) { f.FillFontNames(CharsetAll); }), 2},
        {"Links and Bookmarks",
         Dialog<TfrmDocLink>([](TfrmDocLink& f) {
             f.LoadControls(TLinkEdit(), {"-", "Intro"}, {"-", "References"});
         }),
         2},
        {"word grid cell", WordGridCell(), 1},
        {"Pinyin editor cell", PinyinCell(), 1},
    };
    QStringList shown;
    for (const auto& place : places) {
        SCOPED_TRACE(place.Name);
        const int count = int(place.Open().size());
        EXPECT_EQ(count, place.Boxes);
        for (int b = 0; b < count; ++b) {
            QComboBox* box = place.Open().value(b);
            ASSERT_NE(box, nullptr);
            if (!box->objectName().isEmpty())
                shown.append(box->objectName());
            SCOPED_TRACE(box->objectName().toStdString());
            for (const QString& typed : TypedForms(*box)) {
                SCOPED_TRACE(typed.toStdString());
                TypeAndLeave(place.Open().value(b), typed);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        m_window.reset();
    }
    // The table holds every editable box the program has: those its forms
    // declare and those its two cell editors make.
    QStringList declared, made;
    EditableBoxesInTheSources(declared, made);
    shown.sort();
    EXPECT_EQ(shown, declared);
    EXPECT_EQ(made, QStringList({"dictionary/dialogs/ComboCellDelegate.cpp", "editor/grid/DocGridDelegate.cpp"}));
}

}  // namespace
