// The definitions of an entry composed into one text, plain or as the HTML
// list of the result view.
#include "dictionary/DictionaryClass.h"
#include "dictionary/annotation/DefinitionText.h"
#include "foundation/settings/Options.h"

void TDictionary::ComposeDefinitions(int Entry, int Language, QString& Text, int PartOfSpeech, bool WithNotes,
                                     int MaxCount, bool Html)
{
    Text.clear();
    if (!IsValidEntry(Entry))
        return;
    const QString fontName = Html ? GetOptions()->GetDefinitionFontName() : QString();
    QStringList pieces;
    const TExistingDefRecArray defs = ListEntryDefinitions(Entry);
    for (int k = 0; k < defs.size() && pieces.size() < MaxCount; ++k) {
        const int offset = defs[k].Offset;
        if (defs[k].Language != Language || (PartOfSpeech != -1 && DefPartOfSpeechAt(offset) != PartOfSpeech))
            continue;
        const QString text = DefTextAt(offset);
        if (Html) {
            // The text is escaped so that a '<' or '&' in it cannot break the list.
            pieces.append(QStringLiteral("<font name=\"%1\" size=%2 ><a href=\"%3\">%4</a></b>")
                              .arg(fontName.toHtmlEscaped(), QString::number(13), QString::number(k),
                                   text.toHtmlEscaped()));
            continue;
        }
        const QString notes = WithNotes ? DefNotesAt(offset) : QString();
        pieces.append(notes.isEmpty() ? text : text + QStringLiteral(" {Notes: ") + notes + u'}');
    }
    Text = pieces.join(Html ? QStringLiteral("/ ") : QStringLiteral("/"));
}

void TDictionary::GetDefinitions(int Entry, int Language, QString& Text)
{
    ComposeDefinitions(Entry, Language, Text, -1, false, 999, false);
}

void TDictionary::GetDefinitionsHtml(int Entry, int Language, QString& Text)
{
    ComposeDefinitions(Entry, Language, Text, -1, false, 999, true);
}

namespace {

// How well a definition serves as the one a word shows, 0 best: one that
// says something once shortened; one that is all label ("(negative
// prefix)"), shown whole; one that only names another word; an empty one.
// Shown is the text a word shows of it.
int ShownDefinitionRank(const QString& text, QString& shown)
{
    ShortenDefinition(text, false, shown);
    if (HasDefinitionLetter(shown))
        return 0;
    if (shown.isEmpty() && HasDefinitionLetter(text)) {
        shown = text;
        return 1;
    }
    if (!shown.isEmpty())
        return 2;
    shown = text;
    return 3;
}

}  // namespace

void TDictionary::GetFirstDefinition(int Entry, int Language, QString& Text)
{
    // A definition that only names another word gives way to a real one.
    Text.clear();
    if (!IsValidEntry(Entry))
        return;
    bool first = true;
    for (const TExistingDefRec& def : ListEntryDefinitions(Entry)) {
        if (def.Language != Language)
            continue;
        const QString text = DefTextAt(def.Offset);
        if (HasDefinitionLetter(ShortDefinitionOrWhole(text))) {
            Text = text;
            return;
        }
        if (first)
            Text = text;
        first = false;
    }
}

void TDictionary::GetFirstShortDefinition(int Entry, int Language, QString& Text)
{
    Text.clear();
    if (!IsValidEntry(Entry))
        return;
    int best = 4;
    for (const TExistingDefRec& def : ListEntryDefinitions(Entry)) {
        if (def.Language != Language)
            continue;
        QString shown;
        const int rank = ShownDefinitionRank(DefTextAt(def.Offset), shown);
        if (rank < best) {
            best = rank;
            Text = shown;
        }
        if (best == 0)
            return;
    }
}

void TDictionary::GetSuffixDefinition(int Entry, int Language, QString& Text)
{
    Text.clear();
    const int suffix = LabelIdByText(QStringLiteral("suff"), PartsOfSpeech, false);
    if (suffix > 0)
        ComposeDefinitions(Entry, Language, Text, suffix, false, 1, false);
}
