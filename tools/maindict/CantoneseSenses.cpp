#include "tools/maindict/CantoneseSenses.h"

#include <algorithm>

#include "foundation/romanization/Syllables.h"
#include "tools/chardata/SyllableIds.h"
#include "tools/maindict/ToneCorrespondence.h"

namespace {

// Votes in fifths: a vote for the character's most likely reading may be
// to-jyutping's fallback and counts a fifth.
constexpr int FallbackVote = 1;
constexpr int ChoiceVote = 5;
// A candidate that keeps the tone correspondence gets one vote more and
// counts whole (ten tenths); one that breaks it counts three tenths.
constexpr int KeptTenths = 10;
constexpr int BrokenTenths = 3;

int ToneOf(int mandarin)
{
    return (mandarin - 1) % MandarinToneCount + 1;
}

int ToneLessOf(int mandarin)
{
    return (mandarin - 1) / MandarinToneCount;
}

// Two readings of a position of a word name the same sound when they are
// alike or differ only in that one is in the neutral tone (女人 nu:3 ren2,
// nu:3 ren5); a position without a Mandarin syllable differs from none. A
// single character in the neutral tone is a particle, a sense of its own
// (吧 ba5 beside ba1, "bar").
bool SameSound(int a, int b, bool word)
{
    if (a == b || a == 0 || b == 0)
        return true;
    return word && ToneLessOf(a) == ToneLessOf(b) && (ToneOf(a) == 5 || ToneOf(b) == 5);
}

// One id per syllable of numbered Pinyin, split where the program splits
// syllables (spaces, '-', '/', '_'); 0 for a piece that is no syllable
// (",", standing for a character without a Mandarin syllable).
QList<int> MandarinIdsOf(const QString& pinyin)
{
    TSyllableDataArray syllables;
    SplitSyllables(pinyin, syllables);
    QList<int> ids;
    ids.reserve(syllables.size());
    for (const TSyllableData& syllable : syllables)
        ids.append(MandarinIdFromNumbered(pinyin.mid(syllable.Start - 1, syllable.Len)));
    return ids;
}

// Whether the headword's readings differ at the position from the sense
// Mandarin: a sense in the neutral tone there keeps the reading in context.
bool IsSensePosition(const QList<QList<int>>& readings, const QList<int>& mandarin, int position)
{
    const int own = mandarin[position];
    if (own == 0 || ToneOf(own) == 5)
        return false;
    const bool word = mandarin.size() > 1;
    return std::any_of(readings.cbegin(), readings.cend(),
                       [&](const QList<int>& reading) { return !SameSound(reading[position], own, word); });
}

quint64 VoteKey(char32_t character, int mandarin)
{
    return (quint64(character) << 16) | quint64(mandarin);
}

QString ExceptionKey(const QString& traditional, const QList<int>& mandarin)
{
    QString key = traditional;
    for (int id : mandarin)
        key += u'\t' + QString::number(id);
    return key;
}

} // namespace

TCantoneseBySense::TCantoneseBySense(const TCantoneseWords& Words, const TCantoneseCandidates& Chars,
                                     const QList<TCedictEntry>& Entries, const TCantoneseExceptions& Exceptions)
    : m_words(Words), m_chars(Chars)
{
    AddReadings(Entries);
    MarkSenseChars();
    AddExceptions(Exceptions);
    AddVotes();
    CountChanges(Entries);
}

void TCantoneseBySense::AddReadings(const QList<TCedictEntry>& entries)
{
    for (const TCedictEntry& entry : entries) {
        const TMandarinIds mandarin = MandarinIdsOf(entry.Pinyin.join(u' '));
        if (mandarin.size() != entry.Traditional.toUcs4().size())
            continue;   // cannot be aligned: the entry keeps the headword's reading
        QList<TMandarinIds>& readings = m_readings[entry.Traditional];
        if (!readings.contains(mandarin))
            readings.append(mandarin);
    }
}

void TCantoneseBySense::MarkSenseChars()
{
    for (auto it = m_readings.cbegin(); it != m_readings.cend(); ++it) {
        if (it->size() < 2)
            continue;
        const QList<uint> characters = it.key().toUcs4();
        for (int i = 0; i < characters.size(); ++i) {
            const bool differs = std::any_of(it->cbegin(), it->cend(), [&](const TMandarinIds& reading) {
                return IsSensePosition(*it, reading, i);
            });
            if (differs)
                m_senseChars.insert(characters[i]);
        }
    }
}

void TCantoneseBySense::AddExceptions(const TCantoneseExceptions& exceptions)
{
    for (const TCantoneseException& exception : exceptions) {
        if (exception.Jyutping.size() != exception.Traditional.toUcs4().size())
            continue;
        m_exceptions.insert(ExceptionKey(exception.Traditional, MandarinIdsOf(exception.Pinyin)),
                            exception.Jyutping);
        m_exceptionHeadwords.insert(exception.Traditional);
    }
}

void TCantoneseBySense::AddVotes()
{
    for (auto it = m_readings.cbegin(); it != m_readings.cend(); ++it) {
        if (it->size() != 1)
            continue;   // to-jyutping's one reading cannot tell which sense it is
        const QList<uint> characters = it.key().toUcs4();
        const QStringList jyutping = m_words.value(it.key());
        if (jyutping.size() != characters.size())
            continue;
        const TMandarinIds& mandarin = it->first();
        for (int i = 0; i < characters.size(); ++i) {
            if (mandarin[i] != 0 && m_senseChars.contains(characters[i]))
                ++m_votes[VoteKey(characters[i], mandarin[i])][jyutping[i]];
        }
    }
}

void TCantoneseBySense::CountChanges(const QList<TCedictEntry>& entries)
{
    for (const QList<TMandarinIds>& readings : std::as_const(m_readings)) {
        if (readings.size() > 1)
            ++m_counts.Headwords;
    }
    for (const TCedictEntry& entry : entries) {
        const bool severalReadings = m_readings.value(entry.Traditional).size() > 1;
        if (!severalReadings && !m_exceptionHeadwords.contains(entry.Traditional))
            continue;
        if (severalReadings)
            ++m_counts.Entries;
        TSenseEvidence evidence = seNone;
        if (Reading(entry.Traditional, MandarinIdsOf(entry.Pinyin.join(u' ')), evidence)
            != m_words.value(entry.Traditional))
            ++m_counts.Changed[evidence];
    }
}

QStringList TCantoneseBySense::Jyutping(const QString& Traditional, const QString& Pinyin) const
{
    TSenseEvidence evidence = seNone;
    return Reading(Traditional, MandarinIdsOf(Pinyin), evidence);
}

QStringList TCantoneseBySense::Reading(const QString& traditional, const TMandarinIds& mandarin,
                                       TSenseEvidence& evidence) const
{
    evidence = seNone;
    if (m_exceptionHeadwords.contains(traditional)) {
        const auto exception = m_exceptions.constFind(ExceptionKey(traditional, mandarin));
        if (exception != m_exceptions.constEnd()) {
            evidence = seException;
            return *exception;
        }
    }
    QStringList reading = m_words.value(traditional);
    const QList<TMandarinIds> readings = m_readings.value(traditional);
    const QList<uint> characters = traditional.toUcs4();
    if (readings.size() < 2 || reading.size() != characters.size() || mandarin.size() != characters.size())
        return reading;
    for (int i = 0; i < characters.size(); ++i) {
        if (!IsSensePosition(readings, mandarin, i))
            continue;
        TSenseEvidence decided = seNone;
        reading[i] = Decide(characters[i], mandarin[i], reading[i], decided);
        evidence = std::max(evidence, decided);
    }
    return reading;
}

QString TCantoneseBySense::Decide(char32_t character, int mandarin, const QString& inContext,
                                  TSenseEvidence& evidence) const
{
    const auto exception = m_exceptions.constFind(ExceptionKey(QString::fromUcs4(&character, 1), {mandarin}));
    if (exception != m_exceptions.constEnd()) {
        if (exception->first() != inContext)
            evidence = seException;
        return exception->first();
    }
    const QStringList candidates = m_chars.value(character);
    const QHash<QString, int> votes = m_votes.value(VoteKey(character, mandarin));
    const QString syllable = MandarinNumberedText(mandarin);
    QString best = inContext;
    int bestScore = 0;
    for (const QString& candidate : candidates) {
        const int weighted = votes.value(candidate) * (candidate == candidates.first() ? FallbackVote : ChoiceVote);
        const int score = KeepsToneCorrespondence(syllable, candidate)
            ? KeptTenths * (weighted + ChoiceVote)
            : BrokenTenths * weighted;
        if (score > bestScore || (score == bestScore && score > 0 && candidate == inContext)) {
            best = candidate;
            bestScore = score;
        }
    }
    if (best != inContext)
        evidence = votes.value(best) > 0 ? seWords : seTone;
    return best;
}
