#pragma once
// The words the passes after segmentation start from, noted in one walk
// over the new words. Most passes test a few words and their neighbours
// only, and a walk over every word of a long text costs more than all their
// tests; the passes that share one walk look at their noted words alone.
#include <QList>
#include <QString>

#include "document/BWDocuments.h"

struct TPassStarts {
    QList<int> Led;          // a leading text
    QList<int> References;   // a reference
    QList<int> Dotted;       // the trailing text "."
    QList<int> DateHeads;    // a citation date head and no trailing text
    QList<int> YiBu;         // a Mandarin reading that waits for the yi/bu tones

    // Notes word Index; words are noted in ascending order. Traditional:
    // the document's main script is traditional. Inline: it runs for every
    // word of an import, and notes few.
    inline void Note(const TBWWord& Word, int Index, bool Traditional);
    // Notes every word of Document from First on.
    void NoteFrom(const TBWDocument& Document, int First);
    // The lists as they are once the words at Doomed (ascending, no
    // repeats) are gone; those words drop out.
    void Renumber(const QList<int>& Doomed);
};

// "w21", "G07": three characters led by w or g.
inline bool IsDateHead(const QString& Main)
{
    return Main.size() == 3 && QStringView(u"wgWG").contains(Main.front());
}

void TPassStarts::Note(const TBWWord& Word, int Index, bool Traditional)
{
    const TBWWordData& d = Word.Data;
    if (!d.LeadingText.isEmpty())
        Led.append(Index);
    if (d.IsReference)
        References.append(Index);
    const QString& trail = d.TrailingText;
    if (trail.size() == 1 && trail.front() == u'.')
        Dotted.append(Index);
    if (trail.isEmpty() && IsDateHead(Traditional ? d.Traditional : d.Simplified))
        DateHeads.append(Index);
    if (Word.YiBuPending && !d.MandarinReading.isEmpty())
        YiBu.append(Index);
}

// The passes of PostSegmentation.h and AdjustYiBu, for the words of a walk
// that noted them in Starts. The reading rules note each word of
// First..Last after its rule (Starts may be null).
void ApplyReadingRules(TBWDocument& Document, int First, int Last, TPassStarts* Starts);
void MarkSpecialSequences(TBWDocument& Document, int First, TPassStarts& Starts);
void ApplyProperNameEntries(TBWDocument& Document, int First, int Last, const TPassStarts& Starts);
// Without All: only the words marked for a tone re-check, from First on.
void AdjustYiBu(TBWDocument& Document, int First, const TPassStarts& Starts);
