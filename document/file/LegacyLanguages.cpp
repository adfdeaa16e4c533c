// The script and scheme of a legacy document file (one written before the
// files named them), guessed from its first word lines.
#include "dictionary/chardata/CharTypes.h"
#include "document/BWDocuments.h"
#include "document/file/DocFileSections.h"
#include "foundation/romanization/SchemeDetection.h"

namespace {

constexpr int MaxSampleLines = 500;

} // namespace

// On false, with no words line or no Chinese in the sample, Script and Scheme are left untouched.
bool TBWDocument::GuessLegacyLanguages(const QStringList& Lines, quint8& Script, quint8& Scheme)
{
    const int start = DocFile::FindWordsLine(Lines);
    if (start < 0)
        return false;
    int chinese = 0;
    int simplifiedOnly = 0;
    int traditionalOnly = 0;
    int other = 0;
    int spaces = 0;
    QString readings;
    const int end = std::min<qsizetype>(Lines.size(), qsizetype(start) + 1 + MaxSampleLines);
    for (int i = start + 1; i < end; ++i) {
        const QStringList fields = Lines[i].split(u'\t');
        if (fields.size() > 2)
            CountCharTypes(fields[2], chinese, simplifiedOnly, traditionalOnly, other, spaces, false);
        if (fields.size() > 4 && !fields[4].isEmpty())
            readings += fields[4] + u' ';
    }
    if (chinese == 0)
        return false;
    // A tie, including no telling characters at all, gives 1: with 3 of each kind Script is 1,
    // with 4 traditional against 3 it is 2.
    Script = traditionalOnly > simplifiedOnly ? 2 : 1;
    Scheme = rsNone;
    if (!readings.isEmpty()) {
        TBWDocFormat format;
        // Readings that cannot be told apart count as rsPinyinMarks; rsNone stays just when the
        // sample has no readings.
        Scheme = GuessRomanizationScheme(readings, format) ? format.RomanizationScheme : rsPinyinMarks;
    }
    return true;
}
