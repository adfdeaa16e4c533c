/*
 * Turns the measured widths of a word's lines, punctuation and note mark into one box width and
 * the centre its lines share. ComputeWordBox picks one of three layouts by the flags, punctuation
 * beside the characters taking precedence over punctuation repeated on the romanization line.
 * Results go back into the metric set that supplied the widths, so those must be filled in first.
 */
#include "document/layout/WordMetrics.h"

#include <algorithm>

#include "platform/values/Rounding.h"

namespace {

// Punctuation beside the characters: the box holds the character line
// with its punctuation; the romanization and definition lines are centred
// on the characters and may stick out on either side.
void PunctBesideText(TBWWordMetrics& M, const TWordBoxFlags& F)
{
    const float left = M.LeadWidth + (F.NoteStart ? M.NoteWidth : 0);
    float total = 0;
    float centre = 0;
    if (!F.HasCharLine) {
        total = M.LeadWidth + M.RomWidth + M.TrailWidth + M.NoteWidth;
        centre = left + M.RomWidth / 2.0f;
    } else {
        total = M.LeadWidth + M.CharWidth + M.TrailWidth + M.NoteWidth;
        centre = left + M.CharWidth / 2.0f;
        if (F.HasRomLine) {
            const float overhang =
                centre - M.RomWidth / 2.0f - M.RomLeadWidth - (F.NoteStart ? M.RomNoteWidth : 0);
            // With characters 20 wide, romanization 50 and no punctuation or note, the overhang is
            // -15: total grows to 35 and centre moves to 25, then the right edge at 50 sets the
            // total.
            if (overhang < 0) {
                total -= overhang;
                centre -= overhang;
            }
            const float right = M.RomWidth / 2.0f + centre + M.RomTrailWidth + (F.FootnoteSource ? M.RomNoteWidth : 0);
            total = std::max(total, right);
        }
    }
    // Comes after the romanization because it tests against the centre that line may have shifted.
    if (F.HasDefLine) {
        const float overhang = centre - M.DefWidth / 2.0f;
        if (overhang < 0) {
            total -= overhang;
            centre -= overhang;
        }
        total = std::max(total, M.DefWidth / 2.0f + centre);
    }
    M.Width = RoundHalfEven(total);
    M.Centre = centre;
}

// Punctuation repeated on the romanization line: each side takes the wider
// of the two lines' punctuation.
void FullRomWithChin(TBWWordMetrics& M, const TWordBoxFlags& F, int core)
{
    int left = 0;
    if (F.NoteStart) {
        left = std::max(M.RomNoteWidth + M.RomLeadWidth, M.NoteWidth + M.LeadWidth);
        M.Width = left + core + std::max(M.TrailWidth, M.RomTrailWidth);
    } else {
        left = std::max(M.LeadWidth, M.RomLeadWidth);
        M.Width = left + core + std::max(M.TrailWidth + M.NoteWidth, M.RomTrailWidth + M.RomNoteWidth);
    }
    M.Centre = left + core / 2.0f;
}

} // namespace

void ComputeWordBox(TBWWordMetrics& Metrics, const TWordBoxFlags& Flags)
{
    const int core = std::max({Metrics.CharWidth, Metrics.RomWidth, Metrics.DefWidth});
    if (Flags.PunctNextToMainText) {
        PunctBesideText(Metrics, Flags);
    } else if (Flags.ShowFullRomWithChin) {
        FullRomWithChin(Metrics, Flags, core);
    } else {
        // The note mark always adds to the width, but moves the centre only when it stands in
        // front.
        Metrics.Width = core + Metrics.LeadWidth + Metrics.TrailWidth + Metrics.NoteWidth;
        Metrics.Centre = core / 2.0f + Metrics.LeadWidth + (Flags.NoteStart ? Metrics.NoteWidth : 0);
    }
}
