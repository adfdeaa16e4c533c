#pragma once
// Lines laid out and painted on the recording canvas; what each painting
// hands back for the editor's caret is recorded.
#include <optional>

#include "tests/document/layout/LayoutFixture.h"

// The caret places the painter returned.
struct TCaretRecorder {
    QRect Caret;
    int CaretSets = 0;
    // Paintings that handed their result back.
    int Updates = 0;
    void Record(const std::optional<QRect>& Painted)
    {
        ++Updates;
        if (!Painted)
            return;
        Caret = *Painted;
        ++CaretSets;
    }
};

class PaintTest : public LayoutTest {
protected:
    TCaretRecorder Editor;
    // The paint option: the main window is active.
    bool MainActive = false;

    void SetUp() override
    {
        LayoutTest::SetUp();
        Doc().PunctNextToMainText = false;
        Doc().ShowFullRomWithChin = false;
        Doc().OutputInvertLines = false;
        Doc().HighlightUnchecked = false;
        Doc().SelectionColor = 0xFF0000;
        Doc().SelectionTextColor = 0x123456;
    }
    void TearDown() override
    {
        LayoutTest::TearDown();
    }

    // Characters, Pinyin with marks and English definitions.
    void ThreeLines()
    {
        Doc().OutputChars = 1;
        Doc().OutputRom = rsPinyinMarks;
        Doc().DefLanguages[0] = u"English"_s;
        Doc().OutputDefLang = 1;
    }

    TBWWord* AddAnnotated(const QString& chars, const QString& pinyin, const QString& def)
    {
        TBWWord* word = AddWord(chars, chars, pinyin);
        word->SetDefinition(1, def);
        return word;
    }

    // Laid out in simple view on 400 units.
    void LayOut()
    {
        // The painter tests look for the texts as stored; the layout's
        // automatic capitals have tests of their own.
        for (int i = 0; i < Doc().Words.Count(); ++i)
            if (Doc().Words.GetItem(i)->Data.Capitalization == capAutomatic)
                Doc().Words.GetItem(i)->SetCapitalization(capUnchanged);
        Layout();
        Doc().Paginate(400, true, 1);
    }

    // Draws line `line` for the editor into a rectangle from (0, top).
    void Draw(int line, bool simple = true, int top = 100, bool output = false)
    {
        Canvas.Calls.clear();
        Editor.Record(Doc().DrawLine(line, Canvas, QRect(0, top, 400, 60), simple, output, ColorUnset, 1.0f, false, 2,
                                     output, MainActive));
    }

    QList<TRecordingCanvas::TCall> Calls(const QString& kind)
    {
        QList<TRecordingCanvas::TCall> result;
        for (const auto& call : Canvas.Calls)
            if (call.Kind == kind)
                result.append(call);
        return result;
    }
    const TRecordingCanvas::TCall* Text(const QString& text)
    {
        for (const auto& call : Canvas.Calls)
            if (call.Kind == u"text"_s && call.Text == text)
                return &call;
        return nullptr;
    }
    QList<TColor> FillColors()
    {
        QList<TColor> colors;
        for (const auto& call : Calls(u"fill"_s))
            colors.append(call.Color);
        return colors;
    }
};
