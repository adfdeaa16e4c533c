// The main road through the window, as a user takes it: type a reading,
// Chinese and a definition key into the box and find the entry listed;
// move in the index and the result list with the keys; clear with Esc.
// Any message box fails the test (the script has no answers).
#include <QListView>
#include <QTabWidget>
#include <QTest>

#include "document/BWDocuments.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/RecordingTarget.h"

namespace {

template <typename T>
T* Named(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QList<int> SelectedRows(QListView* list)
{
    QList<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

TEST_F(ResultsTest, MainRoad)
{
    TScopedMessageBoxScript noBoxes;
    TMainForm& form = StartResults();
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* box = Named<QLineEdit>(form, "edtSearchText");
    auto* pages = Named<QTabWidget>(form, "pgcWordLists");
    auto* romList = Named<QListView>(form, "sgRomList");
    auto* charList = Named<QListView>(form, "sgCharList");
    auto* defList = Named<QListView>(form, "sgDefList");
    auto* results = Named<QTableView>(form, "sgChinWords");
    ASSERT_TRUE(box && pages && romList && charList && defList && results);
    QAbstractItemModel* rows = results->model();
    const auto resultId = [&](int row) { return rows->index(row, col_ID).data().toInt(); };
    const auto resultChars = [&](int row) { return rows->index(row, col_Chars).data().toString(); };
    const int nihao = EntryOf(u"你好"_qs);
    const int zhongguo = EntryOf(u"中国"_qs);
    box->setFocus();

    // A reading.
    QTest::keyClicks(box, QStringLiteral("nihao"));
    QTRY_COMPARE(pages->currentIndex(), 0);
    QTRY_VERIFY(!SelectedRows(romList).isEmpty());
    QTRY_VERIFY(rows->rowCount() > 0);
    EXPECT_EQ(resultId(0), nihao);
    EXPECT_EQ(resultChars(0), u"你好"_qs);
    EXPECT_EQ(form.SelectedResultRow(), 0);

    // Chinese, as an input method hands it over.
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(box->text(), QString());
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"中国"_qs, Qt::NoModifier);
    QTRY_COMPARE(pages->currentIndex(), 1);
    QTRY_VERIFY(!SelectedRows(charList).isEmpty());
    QTRY_VERIFY(rows->rowCount() > 0);
    EXPECT_EQ(resultId(0), zhongguo);
    EXPECT_EQ(resultChars(0), u"中国"_qs);

    // A definition key.
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("hello"));
    QTRY_COMPARE(pages->currentIndex(), 2);
    QTRY_VERIFY(!SelectedRows(defList).isEmpty());
    QTRY_COMPARE(rows->rowCount(), 1);
    EXPECT_EQ(resultId(0), nihao);

    // The keys: Ctrl+Down in the index list, Down in the results, Esc.
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClicks(box, QStringLiteral("zhong"));
    QTRY_COMPARE(pages->currentIndex(), 0);
    QTRY_VERIFY(rows->rowCount() > 0);
    const QList<int> indexRows = SelectedRows(romList);
    ASSERT_EQ(indexRows.size(), 1);
    QTest::keyClick(box, Qt::Key_Down, Qt::ControlModifier);
    QTRY_COMPARE(SelectedRows(romList), QList<int>{indexRows.first() + 1});
    QTRY_COMPARE(resultChars(0), u"中国"_qs);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(rows->rowCount(), 0);
    QTest::keyClicks(box, QStringLiteral("centre"));
    QTRY_COMPARE(rows->rowCount(), 2);
    ASSERT_EQ(form.SelectedResultRow(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QTRY_COMPARE(form.SelectedResultRow(), 1);
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(box->text(), QString());
    QTRY_COMPARE(rows->rowCount(), 0);
    EXPECT_TRUE(noBoxes.Script().Shown().isEmpty());
}

// The main road goes on: Enter in the box inserts the selected entry, into
// a word processor as one annotated word with its chosen definition, into
// the own document as one new word with one restore point; the window is
// then ready for the next word.
TEST_F(ResultsTest, MainRoadEnterInsertsTheSelectedEntry)
{
    for (const int setting : {tkMSWord, tkOwnEditor}) {
        SCOPED_TRACE(setting);
        // The own editor is the real target, over an open editor window.
        TRecordingTarget* target = nullptr;
        SetTargetAppFactory({});
        m_editor.Exists = setting == tkOwnEditor;
        if (setting == tkMSWord) {
            target = new TRecordingTarget(setting);
            target->Connected = true;
            SetTargetAppFactory([target](int) { return std::unique_ptr<TTargetApp>(target); });
        }
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                      QStringLiteral("Application=%1").arg(setting)});
        TScopedMessageBoxScript noBoxes;
        TMainForm& form = StartResults();
        TBWOptions* options = GetOptions();
        options->SetInsertChinese(true);
        options->SetInsertRomanization(true);
        options->SetInsertDef1(true);
        options->SetUpdateWordFrequencies(true);
        const int frequency = GetDictionary()->GetFrequency(EntryOf(u"你好"_qs));
        GetCurrentDocument()->RestorePoints.SetEnabled(true);
        const int restorePoints = GetCurrentDocument()->RestorePoints.Count();
        const int documentWords = GetCurrentDocument()->Words.Count();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* box = Named<QLineEdit>(form, "edtSearchText");
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("hello"));
        QTRY_COMPARE(form.ResultCount(), 1);
        ASSERT_EQ(form.SelectedResultRow(), 0);
        const QString reading = form.SelectedResult()->Rom;   // as the row shows it
        if (target)
            target->Calls.clear();
        QTest::keyClick(box, Qt::Key_Return);

        const QString nihao = QString::number(EntryOf(u"你好"_qs));
        if (setting == tkMSWord) {
            const QStringList inserts = target->CallsTo(QStringLiteral("Insert"));
            ASSERT_EQ(inserts.size(), 1);
            EXPECT_TRUE(inserts[0].startsWith(u"InsertAnnotatedWord(true,true,true,你好,%1,hello,"_qs.arg(reading)))
                << inserts[0].toStdString();
            ASSERT_EQ(target->Committed.size(), 1);
            EXPECT_TRUE(target->Committed[0].contains("(hello)"));
            EXPECT_EQ(GetCurrentDocument()->Words.Count(), documentWords);
        } else {
            ASSERT_EQ(GetCurrentDocument()->Words.Count(), documentWords + 1);
            EXPECT_EQ(GetCurrentDocument()->Words[documentWords]->Data.EntryID, nihao.toInt());
            EXPECT_EQ(GetCurrentDocument()->RestorePoints.Count(), restorePoints + 1);
        }
        EXPECT_EQ(GetDictionary()->GetFrequency(EntryOf(u"你好"_qs)), frequency + 1);
        EXPECT_EQ(form.ResultCount(), 0);
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(noBoxes.Script().Shown().isEmpty());
        m_form.reset();
        FreeSingleObjects();
    }
}

// A definition reaches the target as the dictionary holds it, whatever
// its row shows it with: "<" and "&" are not inserted as HTML escapes.
TEST_F(ResultsTest, TheChosenDefinitionArrivesAsTheDictionaryHoldsIt)
{
    auto* target = new TRecordingTarget(tkMSWord);
    target->Connected = true;
    SetTargetAppFactory([target](int) { return std::unique_ptr<TTargetApp>(target); });
    SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                  QStringLiteral("Application=%1").arg(tkMSWord)});
    TScopedMessageBoxScript noBoxes;
    TMainForm& form = StartResults();
    GetOptions()->SetInsertChinese(true);
    GetOptions()->SetInsertRomanization(false);
    GetOptions()->SetInsertDef1(true);
    ShowEntry(form, EntryOf(u"小于"_qs));
    ASSERT_EQ(form.SelectedResultRow(), 0);
    EXPECT_TRUE(form.SelectedResult()->Main.contains(QStringLiteral("less than &lt;b")));
    form.lstMainActions.Execute(form.actDocInsSelected);
    const QStringList inserts = target->CallsTo(QStringLiteral("InsertAnnotatedWord"));
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_TRUE(inserts[0].contains(QStringLiteral(",less than <b,"))) << inserts[0].toStdString();
}
