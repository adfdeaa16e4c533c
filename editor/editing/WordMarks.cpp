// Punctuation into the selected words, their locked and checked marks, and
// their fields refreshed from the dictionary.
#include "document/BWDocuments.h"
#include "editor/editing/WordCommands.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

// Only these opening marks go before a word. Their closing counterparts and the plain ASCII
// bracket are not listed, so InsertPunctuation puts those into trailing text.
constexpr QStringView OpeningPunctuation =
    u"\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\uFF08\uFF3B\uFF5B";

}  // namespace

bool IsOpeningPunctuation(QChar Char)
{
    return OpeningPunctuation.contains(Char);
}

bool TWordCommands::Confirm(const QString& Text, const QString& Caption)
{
    // Closing the question in any way other than OK counts as a refusal, so callers change words
    // only on a clear yes.
    return ShowMessageBox(m_owner, Text, Caption, mbOkCancel) == idOk;
}

TCommandOutcome TWordCommands::InsertPunctuation(QChar Char)
{
    // The appended blank word is selected at once, because both branches below find their target
    // through the selection.
    if (!m_doc.HasSelection()) {
        const int at = m_doc.Words.Add(new TBWWord(&m_doc.Words, nullptr));
        m_doc.SelectWord(at, false);
        m_doc.SetLayoutDirty(true);
    }
    // The mark goes at the inner or outer end of the existing text: with words 3 to 5 selected, an
    // opening bracket is added after word 3's leading text, a comma after word 5's trailing text.
    if (IsOpeningPunctuation(Char)) {
        TBWWord* word = m_doc.GetSelWord(0);
        word->SetLeadingText(word->Data.LeadingText.Text() + Char);
    } else {
        TBWWord* word = m_doc.Words.GetItem(m_doc.GetSelLastWord());
        word->SetTrailingText(word->Data.TrailingText.Text() + Char);
    }
    return coChanged;
}

TCommandOutcome TWordCommands::SetWordsLocked(bool Locked)
{
    if (!m_doc.HasSelection())
        return coNothing;
    // A single word is locked or unlocked without a question, and a Cancel leaves every lock as it
    // was.
    if (m_doc.GetSelWordCount() > 1) {
        const bool agreed = Locked ? Confirm(_("The selected words will be locked"), _("Lock Selected Words"))
                                   : Confirm(_("The selected words will be unlocked"), _("Unlock Selected Words"));
        if (!agreed)
            return coNothing;
    }
    for (int i = m_doc.GetSelFirstWord(); i <= m_doc.GetSelLastWord(); ++i)
        m_doc.Words.GetItem(i)->SetLocked(Locked);
    return coChanged;
}

// Unlike SetWordsLocked, this asks nothing, however many words are selected.
TCommandOutcome TWordCommands::SetWordsChecked(bool Checked)
{
    if (!m_doc.HasSelection())
        return coNothing;
    for (int i = m_doc.GetSelFirstWord(); i <= m_doc.GetSelLastWord(); ++i)
        m_doc.Words.GetItem(i)->SetChecked(Checked);
    return coChanged;
}

TCommandOutcome TWordCommands::RefreshWordFields()
{
    if (!m_doc.HasSelection())
        return coNothing;
    const int first = m_doc.GetSelFirstWord();
    if (m_doc.GetSelWordCount() == 1) {
        // The user asks for this word anew: its lock gives way.
        m_doc.Words.GetItem(first)->SetLocked(false);
        // A matching word in the document comes first; the general refresh runs only when none
        // gave its fields.
        if (!m_doc.CopyFieldsFromMatchingWord(first))
            m_doc.RefreshWordFields(first, true, true);
        return coChanged;
    }
    if (!Confirm(_("Unlocked words in the selection will be refreshed"), _("Refresh Selected Words")))
        return coUnchanged;
    // No lock is taken off here, in contrast to the single word above, since the question promised
    // a refresh of unlocked words only.
    for (int i = first; i <= m_doc.GetSelLastWord(); ++i)
        m_doc.RefreshWordFields(i, true, true);
    return coChanged;
}
