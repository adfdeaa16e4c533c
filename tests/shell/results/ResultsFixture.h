#pragma once
// The main window over a dictionary that shows the faults of the result
// rows: a word with two definitions and a second-language one, a word
// whose traditional form equals the simplified one, headwords ending in
// 一 and 不, a word without definitions, a definition that looks like
// markup, and a definition key shared by three definitions of one entry
// and one of another; the sample character
// data for characters without an entry. Readings in Pinyin with digits.
#include <QAction>
#include <QLineEdit>
#include <QTableView>

#include "foundation/settings/Options.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/ResultListModel.h"
#include "shell/results/ResultRowRender.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/QtPrinters.h"

class ResultsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        WriteDictionary({
            {u"中国"_qs, u"中國"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("jung1 gwok3"),
             {Def("China"), Def("Middle Kingdom"), Def("Reich der Mitte", 2)}},
            {u"你好"_qs, u"你好"_qs, QStringLiteral("ni3 hao3"), QStringLiteral("nei5 hou2"), {Def("hello")}},
            {u"统一"_qs, u"統一"_qs, QStringLiteral("tong3 yi1"), QStringLiteral("tung2 jat1"), {Def("to unify")}},
            {u"不"_qs, u"不"_qs, QStringLiteral("bu4"), QStringLiteral("bat1"), {Def("not")}},
            {u"好"_qs, u"好"_qs, QStringLiteral("hao3"), QStringLiteral("hou2"), {}},
            {u"中"_qs, u"中"_qs, QStringLiteral("zhong1"), QStringLiteral("jung1"),
             {Def("centre"), Def("centre point"), Def("centre"), Def("centre")}},
            {u"中心"_qs, u"中心"_qs, QStringLiteral("zhong1 xin1"), QStringLiteral("jung1 sam1"), {Def("centre")}},
            {u"小于"_qs, u"小於"_qs, QStringLiteral("xiao3 yu2"), QStringLiteral("siu2 jyu1"), {Def("less than <b")}},
        });
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(m_shared, SampleCharDataSources(), error)) << error.toStdString();
    }

    TMainForm& StartResults()
    {
        TMainForm& form = Start();
        form.resize(900, 500);
        GetOptions()->SetRomanizationScheme(rsPinyinDigits);
        form.UpdateDisplay();
        return form;
    }

    static int EntryOf(const QString& simplified)
    {
        for (int e = 1; e <= GetDictionary()->GetEntryCount(); ++e)
            if (GetDictionary()->GetSimplified(e) == simplified)
                return e;
        ADD_FAILURE() << "no entry " << simplified.toStdString();
        return 0;
    }

    // The one segment format of the row HTML, written out here on its own.
    static QString Seg(const QString& face, int size, const char* color, const QString& text)
    {
        return u"<font name=\"%1\" size=%2 color=\"%3\">%4"_qs.arg(face).arg(size).arg(QLatin1String(color), text);
    }

    static QString Html(const TMainForm& form, int row) { return form.ResultRows->Row(row)->Main; }

    static QAction* Action(TMainForm& form, const char* name)
    {
        QAction* action = form.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // Shows one entry as the only row, selected.
    static void ShowEntry(TMainForm& form, int entry)
    {
        form.FillResults({entry}, {}, false);
        form.SelectResultRow(0);
    }
};
