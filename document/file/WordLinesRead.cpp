// Reading the [Words] block into new words, and the brace-aware split of
// a line's codes field.
#include <algorithm>
#include <span>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"

using namespace DocFile;

namespace {

// The codes field split at every "\" outside braces (and outside double
// quotes within them), so that a font, style or bookmark text holding "\"
// stays whole. A field whose braces or quotes do not close is split at
// every "\", as files were always read.
QStringList SplitCodes(const QString& Field)
{
    QStringList pieces;
    QString piece;
    int depth = 0;
    bool quoted = false;
    for (QChar c : Field) {
        if (depth > 0 && c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'{')
            ++depth;
        else if (!quoted && c == u'}' && depth > 0)
            --depth;
        if (c == u'\\' && depth == 0) {
            pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    pieces.append(piece);
    if (depth != 0 || quoted)
        return Field.split(u'\\');
    return pieces;
}

// A legacy reading in the stored form, its capital kept only where the
// dictionary confirms it (a proper name).
QString LegacyReading(const QString& Field, const TBWWord& Word, quint8 Scheme, bool AfterSentence)
{
    QString reading = Field;
    ConvertRomanization(reading, Scheme, 0);
    if (reading.isEmpty() || !reading[0].isUpper())
        return reading;
    TDictionary* dict = GetDictionary();
    const QString& headword = Word.GetMainText();
    const bool simplified = Word.GetMainScript() != 2;
    const bool pinyin = IsMandarinScheme(Scheme);
    int position = 0;
    if (dict->FindHeadwordWithReading(headword, reading, simplified, pinyin, position))
        return reading;
    const QString lower = reading.toLower();
    if (AfterSentence || dict->FindHeadwordWithReading(headword, lower, simplified, pinyin, position))
        return lower;
    return reading;
}

// The line split at every TAB (no quoting).
void SplitFields(const QString& Line, QStringList& Fields)
{
    Fields.clear();
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = Line.indexOf(u'\t', from);
        Fields.append(Line.mid(from, tab < 0 ? -1 : tab - from));
        if (tab < 0)
            return;
        from = tab + 1;
    }
}

void SetReadingField(TBWWord& Word, quint8 Scheme, const QString& Field)
{
    if (IsMandarinScheme(Scheme))
        Word.SetMandarinField(Field);
    else
        Word.SetCantoneseField(Field);
}

} // namespace

void TBWDocument::ReadWords(const QStringList& Lines, bool Legacy)
{
    const int start = FindWordsLine(Lines);
    if (start < 0)
        return;
    InsertWordLines(std::span<const QString>(Lines.constData(), size_t(Lines.size())).subspan(size_t(start) + 1),
                    Words.Count(), Legacy);
}

void TBWDocument::InsertWordLines(std::span<const QString> Lines, int At, bool Legacy)
{
    if (Lines.empty())
        return;
    At = std::clamp(At, 0, Words.Count());
    // The words go in first, in one move, and are filled in place: a code
    // is applied to the word at its index.
    QList<TBWWord*> made;
    made.reserve(qsizetype(Lines.size()));
    for (size_t i = 0; i < Lines.size(); ++i)
        made.append(new TBWWord(&Words, nullptr));
    Words.InsertWordsAfter(At - 1, made);
    Saved = false;
    const bool hasRom1 = IsMandarinScheme(Romanization1) || IsCantoneseScheme(Romanization1);
    const bool hasRom2 = IsMandarinScheme(Romanization2) || IsCantoneseScheme(Romanization2);
    const int firstSlot = GetFirstDefLanguage();
    const int lastSlot = GetLastDefLanguage();
    bool afterSentence = true;
    QStringList fields;   // reused: its capacity stays from line to line
    for (size_t i = 0; i < Lines.size(); ++i) {
        SplitFields(Lines[i], fields);
        const int index = At + int(i);
        TBWWord* word = made[qsizetype(i)];
        int next = 0;
        auto more = [&] { return next < fields.size(); };
        const QString codes = fields[next++];
        if (more())
            word->SetLeadingText(fields[next++]);
        if (more()) {
            QString main = fields[next++];
            const qsizetype plus = main.lastIndexOf(u'+');
            const int suffix = plus < 0 ? 0 : int(main.size() - plus - 1);
            if (plus >= 0)
                main.remove(plus, 1);
            word->SetMainText(main);
            word->SetSuffixLength(suffix);
        }
        if (more())
            word->SetTrailingText(fields[next++]);
        if (ChineseSub > 0 && more())
            word->SetSubText(fields[next++]);
        if (hasRom1 && more()) {
            const QString& field = fields[next++];
            SetReadingField(*word, Romanization1,
                            Legacy ? LegacyReading(field, *word, Romanization1, afterSentence) : field);
        }
        if (hasRom2 && more())
            SetReadingField(*word, Romanization2, fields[next++]);
        for (int slot = firstSlot; slot >= 1 && slot <= lastSlot && more(); ++slot)
            if (IsDefLanguageUsed(slot))
                word->SetDefinition(slot, fields[next++]);
        if (!codes.isEmpty())
            for (const QString& code : SplitCodes(codes))
                ApplyWordCode(index, code);
        afterSentence = word->EndsSentence();
        // The line holds the tones of 一 and 不 as they were settled when it
        // was written, a reading the user chose among them: a word read
        // back (a file, an undo) is not checked again. An old file's
        // readings are checked as they always were.
        word->SetYiBuPending(Legacy);
    }
}
