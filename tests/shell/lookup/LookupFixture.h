#pragma once
// The main window over a dictionary of a dozen entries that shows most
// faults of the look-up: syllables shared by several entries, readings
// with u and ü, a traditional pair, a headword ending in 一, definitions
// that differ only in case and a definition shared by two entries.
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "shell/lookup/IndexListModel.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/ResultListModel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/QtPrinters.h"

class LookupTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        WriteLookupDictionary();
    }

    void WriteLookupDictionary()
    {
        WriteDictionary({
            {u"你好"_qs, u"你好"_qs, QStringLiteral("ni3 hao3"), QStringLiteral("nei5 hou2"), {Def("hello")}},
            {u"你"_qs, u"你"_qs, QStringLiteral("ni3"), QStringLiteral("nei5"), {Def("you")}},
            {u"泥"_qs, u"泥"_qs, QStringLiteral("ni2"), QStringLiteral("nai4"), {Def("mud")}},
            {u"拟好"_qs, u"擬好"_qs, QStringLiteral("ni3 hao4"), QStringLiteral("ji5 hou2"), {Def("drafted")}},
            {u"号"_qs, u"號"_qs, QStringLiteral("hao4"), QStringLiteral("hou6"), {Def("number")}},
            {u"路"_qs, u"路"_qs, QStringLiteral("lu4"), QStringLiteral("lou6"), {Def("road")}},
            {u"绿"_qs, u"綠"_qs, QStringLiteral("lv4"), QStringLiteral("luk6"), {Def("green")}},
            {u"旅"_qs, u"旅"_qs, QStringLiteral("lv3"), QStringLiteral("leui5"), {Def("to travel")}},
            {u"乱"_qs, u"亂"_qs, QStringLiteral("luan4"), QStringLiteral("lyun6"), {Def("chaos")}},
            {u"统一"_qs, u"統一"_qs, QStringLiteral("tong3 yi1"), QStringLiteral("tung2 jat1"), {Def("to unify")}},
            {u"巴黎"_qs, u"巴黎"_qs, QStringLiteral("Ba1 li2"), QStringLiteral("baa1 lai4"), {Def("Paris")}},
            {u"帕"_qs, u"帕"_qs, QStringLiteral("pa4"), QStringLiteral("paa3"), {Def("paris")}},
            {u"中国"_qs, u"中國"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("jung1 gwok3"),
             {Def("China"), Def("Middle Kingdom")}},
            {u"中"_qs, u"中"_qs, QStringLiteral("zhong1"), QStringLiteral("jung1"), {Def("middle"), Def("China")}},
        });
    }

    TMainForm& StartLookup()
    {
        TMainForm& form = Start();
        form.resize(700, 500);
        return form;
    }

    static TIndexListModel& Model(QListView* list) { return *static_cast<TIndexListModel*>(list->model()); }

    // The texts of the selected rows of an index list, in row order.
    static QStringList SelectedTexts(QListView* list)
    {
        QStringList texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->selectionModel()->isRowSelected(row, QModelIndex()))
                texts << Model(list).RowText(row);
        return texts;
    }

    // The headwords of the result rows (simplified), in row order.
    static QStringList ResultHeadwords(TMainForm& form)
    {
        QStringList words;
        for (int row = 0; row < form.ResultCount(); ++row)
            words << GetDictionary()->GetSimplified(form.ResultRows->Value(row, col_ID).toInt());
        return words;
    }

    // Rows made up for a list, without the dictionary: row r starts at
    // position r + 1, whose item is r + 1 too.
    static void SetMadeUpRows(QListView* list, int count, std::function<QString(int)> textOf,
                              std::function<QString(int)> searchKeyOf = {})
    {
        QList<qint32> starts;
        for (int i = 1; i <= count; ++i)
            starts << i;
        TIndexListSource source;
        source.Total = count;
        source.ItemAt = [](int p) { return p; };
        source.TextOf = std::move(textOf);
        source.SearchKeyOf = std::move(searchKeyOf);
        Model(list).SetRows(starts, source);
    }

    static QAction* Action(TMainForm& form, const char* name)
    {
        QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Types a text into the box as the user would, one change at a time.
    static void Type(TMainForm& form, const QString& text)
    {
        for (const QChar ch : text)
            form.edtSearchText->setText(form.edtSearchText->text() + ch);
    }
};
