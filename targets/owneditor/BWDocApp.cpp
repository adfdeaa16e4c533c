#include "targets/owneditor/BWDocApp.h"

#include <QRect>

#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "dictionary/dialogs/DictSettingsLists.h"
#include "document/BWDocuments.h"
#include "document/DocEditorServices.h"
#include "document/model/EditScope.h"
#include "foundation/desktop/MessageHelpers.h"
#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/MandarinRendering.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "platform/text/Translation.h"

namespace {

// The one character InsertText handles: a single UTF-16 unit of a
// punctuation category (connector, dash, open, close, initial and final
// quote, other).
bool IsSinglePunctuation(const QString& text)
{
    return text.size() == 1 && text.at(0).isPunct();
}

// A new blank word inserted at Index and made the whole selection.
TBWWord* InsertBlankWord(TBWDocument& doc, int index)
{
    auto* word = new TBWWord(&doc.Words, nullptr);
    doc.Words.Insert(index, word);
    doc.SetSelFirstWord(index);
    doc.SetSelLastWord(index);
    return word;
}

// The definition the main window lists for the word: the one in the
// dictionary's first language when the document carries that language,
// else the document's output definition.
QString DefinitionForLookup(const TBWDocument& doc, int index, const TBWWord& word)
{
    QString definition;
    doc.GetWordOutputDefinition(index, definition);
    const QString first = FirstLanguageName(GetDictionary()->Languages);
    if (first.isEmpty())
        return definition;
    // Every slot is asked, so that a document whose languages left a gap
    // between slots still finds its match.
    for (int slot = 1; slot <= DefSlotCount; ++slot)
        if (doc.GetDefLanguageName(slot) == first)
            return word.GetDefinition(slot);
    return definition;
}

}  // namespace

TBWDocApp::TBWDocApp()
{
    Builder.Policy.ToneMaps = true;
}

int TBWDocApp::TargetKind()
{
    return tkOwnEditor;
}

void TBWDocApp::EncodeRtfText(const QString& text, bool escapeAll, const TToneDigits& tones, QByteArray& rtf)
{
    Builder.Policy.ToneColors = GetCurrentDocument()->GetActiveToneColors();
    TTargetApp::EncodeRtfText(text, escapeAll, tones, rtf);
}

bool TBWDocApp::ConnectTarget(bool askUser)
{
    TDocEditorServices& editor = DocEditorServices();
    if (editor.DocEditorExists()) {
        // Shown without taking the focus from the window the user works in.
        if (!editor.DocEditorShowing() || editor.DocEditorMinimized())
            editor.ShowDocEditorInactive();
        return true;
    }
    if (!askUser)
        return false;
    const QString question = _("A Brushwell document is not currently open.") + QLatin1Char('\n') +
                             _("Would you like to open a new document?");
    if (ShowMessageBox(nullptr, question, _("New Document"), mbYesNoCancel | mbIconQuestion) != idYes)
        return false;
    editor.ShowDocEditorInactive();
    return true;
}

bool TBWDocApp::InsertDictionaryEntry(int entry, const QString& definitions)
{
    const QString definition = GetOptions()->TrimDefinitions ? ShortDefinitionOrWhole(definitions) : definitions;
    TBWDocument& doc = *GetCurrentDocument();
    TEditScope edit(doc);
    doc.InsertDictionaryWord(entry, definition, FirstLanguageName(GetDictionary()->Languages));
    return true;
}

void TBWDocApp::InsertText(const QString& text, const TBWFont& font)
{
    Q_UNUSED(font);
    if (!IsSinglePunctuation(text))
        return;
    const QChar ch = text.at(0);
    TBWDocument& doc = *GetCurrentDocument();
    // One undo step for exactly this character, then the views' refresh.
    TEditScope edit(doc);
    if (!doc.HasSelection())
        InsertBlankWord(doc, doc.Words.Count());
    TBWWord* word = doc.GetSelWord(0);
    const auto hasText = [](const TBWWord& w) {
        return !w.GetMainText().isEmpty() || !w.Data.TrailingText.Text().isEmpty();
    };
    if (IsOpeningBracket(ch)) {
        // An opening mark begins the next word unless this one is still
        // empty.
        if (hasText(*word))
            word = InsertBlankWord(doc, doc.GetSelLastWord() + 1);
        word->SetLeadingText(word->Data.LeadingText.Text() + ch);
    } else if (IsClosingPunctuation(ch) || hasText(*word)) {
        word->SetTrailingText(word->Data.TrailingText.Text() + ch);
    } else {
        word->SetLeadingText(word->Data.LeadingText.Text() + ch);
    }
}

void TBWDocApp::SetWindowBounds(int left, int top, int width, int height, bool activate)
{
    DocEditorServices().SetWindowBounds(QRect(left, top, width, height), activate);
}

void TBWDocApp::BreakParagraph()
{
    // An edit of its own: one undo step.
    GetCurrentDocument()->InsertParagraphBreak();
}

void TBWDocApp::GotoNextWord()
{
    DocEditorServices().GotoNextWord();
}

void TBWDocApp::GotoPreviousWord()
{
    DocEditorServices().GotoPreviousWord();
}

bool TBWDocApp::GetCurrentWord(TWordInfo& info)
{
    for (TWordInfRec& item : info.Items) {
        item.Text.clear();
        item.Spare = 0;
    }
    const TBWDocument& doc = *GetCurrentDocument();
    if (!doc.HasSelection())
        return false;
    const TBWWord* word = doc.GetSelWord(0);
    if (!word || !word->HasChineseText())
        return false;
    const TBWOptions& options = *GetOptions();
    if (options.CharacterSet != 2 && doc.HasScript(1))
        info.Items[0].Text = word->Simplified();
    else if (options.CharacterSet == 2 && doc.HasScript(2))
        info.Items[0].Text = word->Traditional();
    else
        info.Items[0].Text = word->GetMainText();
    const TRomanizationScheme scheme = options.RomanizationScheme;
    if (IsCantoneseScheme(scheme) && doc.HasCantoneseRom())
        RenderCantoneseRomanization(word->CantoneseReading(), scheme, info.Items[1].Text);
    else if (IsMandarinScheme(scheme) && doc.HasMandarinRom())
        RenderMandarinRomanization(word->MandarinReading(), scheme, false, info.Items[1].Text);
    info.Items[2].Text = DefinitionForLookup(doc, doc.GetSelFirstWord(), *word);
    return true;
}
