#pragma once
// The main window with a recording target and one selected result row
// 打［打］ / da3, whose first of two definitions is chosen.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include "shell/results/ResultListModel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DefLinkMarks.h"
#include "tests/support/RecordingTarget.h"

class InsertTest : public ShellTest {
protected:
    // A rendered row of two definitions as the result list marks them.
    static QString Rendered(bool first, bool second, const QString& firstText = QStringLiteral("to hit"))
    {
        return QStringLiteral("%1<a href=\"1\">%2</a></b>/ %3<a href=\"2\">to beat</a></b>")
            .arg(first ? "<b>" : "", firstText, second ? "<b>" : "");
    }

    TMainForm& StartWithTarget(int setting)
    {
        m_target = new TRecordingTarget(setting);
        m_target->Connected = true;
        SetTargetAppFactory([this](int) { return std::unique_ptr<TTargetApp>(m_target); });
        SeedSettings({QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                      QStringLiteral("Application=%1").arg(setting)});
        TMainForm& form = Start();
        // Words arrive with plain faces so that the calls read simply.
        TBWOptions* options = GetOptions();
        for (int v = 0; v < 3; ++v) {
            options->ChineseFonts[std::size_t(v)].Name = QStringLiteral("Chin%1").arg(v);
            options->RomFonts[std::size_t(v)].Name = QStringLiteral("Rom%1").arg(v);
            options->Def1Fonts[std::size_t(v)].Name = QStringLiteral("Def%1").arg(v);
        }
        return form;
    }

    // One result row, selected, with the rendered definitions given (the
    // selection may move the marks; the row's own marks are put back).
    void SelectRow(TMainForm& form, const QString& chars = u"打［打］"_qs, const QString& reading = QStringLiteral("da3"),
                   const QString& rendered = Rendered(true, false), int entry = 1)
    {
        form.ClearResults();
        TResultRow row;
        row.Id = entry;
        row.Chars = chars;
        row.Rom = reading;
        row.Main = rendered;
        row.Senses = SensesOfRendered(rendered);
        form.ResultRows->AppendRows({row});
        form.SelectResultRow(0);
        const TResultSenses senses = row.Senses;
        form.ChooseResultSenses(0, [&](TResultSenses& chosen) { chosen = senses; });
    }

    // Text in the search box without a search.
    static void SetSearchText(TMainForm& form, const QString& text)
    {
        const QSignalBlocker blocker(form.edtSearchText);
        form.edtSearchText->setText(text);
    }

    void SetParts(bool chinese, bool romanization, bool definitions)
    {
        TBWOptions* options = GetOptions();
        options->SetInsertChinese(true);
        options->SetInsertRomanization(romanization);
        options->SetInsertChinese(chinese);
        options->SetInsertDef1(definitions);
    }

    QStringList Inserts() const { return m_target->CallsTo(QStringLiteral("Insert")); }

    static QAction* InitCap(TMainForm& form)
    {
        return form.findChild<QAction*>(QStringLiteral("actDocFmtInitCap"));
    }

    static bool Run(TMainForm& form, QAction* action) { return form.lstMainActions.Execute(action); }

    TRecordingTarget* m_target = nullptr;
};
