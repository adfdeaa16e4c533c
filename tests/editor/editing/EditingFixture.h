#pragma once
// Word editing over small documents, a tiny dictionary, the sample
// character data and a pattern table that takes 了 as a suffix (the
// annotation fixture). Words read as leading[main]trailing with their
// marks; the selection as "first-last/mode".
#include <QStringList>

#include "editor/editing/WordCommands.h"
#include "tests/document/annotation/AnnotationFixture.h"
#include "tests/editor/EditorFixture.h"

class WordCommandsTest : public AnnotationTest {
protected:
    TWordCommands Commands() { return TWordCommands(Doc()); }

    TBWWord* Add(const QString& leading, const QString& main, const QString& trailing = QString())
    {
        TBWWord* word = AddWord(main);
        word->SetLeadingText(leading);
        word->SetTrailingText(trailing);
        return word;
    }

    void Select(int First, int Last, quint8 Mode)
    {
        Doc().SelFirstWord = First;
        Doc().SelLastWord = Last;
        Doc().CaretMode = Mode;
    }

    // Tabs as "→" before the word; after it the page break "⇟", the new
    // line "↵", the invisible stop "·" and the paragraph end "¶".
    static QString Render(const TBWDocument& Doc)
    {
        QStringList parts;
        for (const TBWWord* w : Doc.Words) {
            const TBWWordData& d = w->Data;
            parts.append(QString(d.TabsBefore, u'→') + d.LeadingText.Text() + u'[' + w->GetMainText() + u']' +
                         d.TrailingText.Text() + (d.PageBreak ? u"⇟"_s : QString()) +
                         (d.NewLine ? u"↵"_s : QString()) + (d.InvisibleStop ? u"·"_s : QString()) +
                         (d.EndParagraph ? u"¶"_s : QString()));
        }
        return parts.join(u' ');
    }
    QString Render() { return Render(Doc()); }

    // "none" without a selection.
    QString Selection()
    {
        const TBWDocument& doc = Doc();
        if (!doc.HasSelection())
            return u"none"_s;
        return u"%1-%2/%3"_s.arg(doc.GetSelFirstWord()).arg(doc.GetSelLastWord()).arg(doc.GetCaretMode());
    }

    // One digit per word: 1 where the flag is set.
    QString Flags(bool TBWWordData::*Flag)
    {
        QString digits;
        for (const TBWWord* w : Doc().Words)
            digits += w->Data.*Flag ? u'1' : u'0';
        return digits;
    }
};

// The editor window over the same fixture, with the main window's services
// recorded. Its refresh lays the document out, which ends the paragraph at
// the document's last word: the renderings end in "¶".
class EditingWindowTest : public WordCommandsTest {
protected:
    void SetUp() override
    {
        WordCommandsTest::SetUp();
        SetMainFormServices(&m_main);
        // The fixture's script settings are no edit to save.
        Doc().SetSaved(true);
    }

    void TearDown() override
    {
        FreeDocEditor();
        SetMainFormServices(nullptr);
        WordCommandsTest::TearDown();
    }

    TfrmDocViewer& Editor() { return *GetDocEditor(); }

    QAction* Action(const char* name)
    {
        auto* action = Editor().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // The editor on a fresh document of words with these main texts, the
    // history started afresh; the action states updated.
    void Open(std::initializer_list<QString> texts)
    {
        Editor();
        AddWords(texts);
        Doc().ClearRestorePoints(false);
        Doc().AddRestorePoint();
        Editor().UpdateActionStates();
    }

    QString StatusPanel(int panel)
    {
        return Editor().findChild<QLabel*>(QStringLiteral("stbDocumentPanel%1").arg(panel))->text();
    }

    void SelectAndUpdate(int First, int Last, quint8 Mode)
    {
        Select(First, Last, Mode);
        Editor().UpdateActionStates();
    }

    TRecordingMainForm m_main;
};
