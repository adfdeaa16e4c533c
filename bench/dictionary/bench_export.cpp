// Exporting the shipped dictionary (build/share/Brushwell, made by the data
// step; BRUSHWELL_SHARED_DATA names another folder): all its entries and
// English definitions with every field the dialog's defaults give, in each
// format, into memory, the two rank renumberings included. The aim is
// under 1 s each on one core.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictExport.h"
#include "foundation/Global.h"
#include "foundation/settings/DataFolders.h"
#include "foundation/settings/Options.h"

namespace {

// Export() does the work for all three benchmarks, which differ only in the format, the columns
// and the schemes for the readings. main loads the dictionary once before they run, so loading is
// not part of the figures. The column lists here fix which fields are written and in what order.
const TDictTextField OwnFields[] = {dtfTraditional, dtfSimplified, dtfMandarin, dtfCantonese, dtfLevel,
                                    dtfRank, dtfFrequency, dtfSegFrequency, dtfSegSuffix, dtfDefinitions,
                                    dtfDefPartOfSpeech, dtfDefCategory, dtfDefLevel, dtfDefFrequency, dtfDefRank};
const TDictTextField CedictFields[] = {dtfTraditional, dtfSimplified, dtfMandarin, dtfDefinitions};

template <size_t N>
TDictTextColumns Fields(const TDictTextField (&codes)[N])
{
    // Codes beyond the N given keep the value a new TDictTextColumns has. std::copy does not check
    // the room, so a list must not be longer than Codes. The caller gets a copy of its own and may
    // still change it, as the toned benchmark does with the schemes.
    TDictTextColumns fields;
    std::copy(std::begin(codes), std::end(codes), fields.Codes.begin());
    return fields;
}

// Takes the number after the last equals sign, so "English=1" gives 1. Without such a line the
// answer is 1 as well.
int EnglishLanguage()
{
    for (const QString& line : GetDictionary()->Languages) {
        if (line.startsWith(QLatin1String("English=")))
            return line.section(u'=', -1).toInt();
    }
    return 1;
}

void Export(benchmark::State& state, quint8 format, const TDictTextColumns& fields)
{
    const int language = EnglishLanguage();
    TDefFilter filter;
    filter.Amended = 1;
    // Both figures are overwritten on each pass, so the counters show the size of one export, not
    // a sum.
    int rows = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new buffer each time, so that every pass writes from empty and pays for the growth of
        // the memory.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        rows = ExportEntries(buffer, format, true, false, filter, true, QStringLiteral("English"), language, fields);
        bytes = buffer.size();
    }
    state.counters["rows"] = rows;
    // Megabytes of 1,000,000 bytes.
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_ExportOwnFormat(benchmark::State& state)
{
    Export(state, efOwnFormat, Fields(OwnFields));
}
BENCHMARK(BM_ExportOwnFormat)->Unit(benchmark::kMillisecond);

// Readings rendered: Pinyin with tone marks, Jyutping.
void BM_ExportOwnFormatToned(benchmark::State& state)
{
    TDictTextColumns fields = Fields(OwnFields);
    fields.MandarinScheme = rsPinyinMarks;
    fields.CantoneseScheme = rsJyutping;
    Export(state, efOwnFormat, fields);
}
BENCHMARK(BM_ExportOwnFormatToned)->Unit(benchmark::kMillisecond);

void BM_ExportCedict(benchmark::State& state)
{
    Export(state, efCedict, Fields(CedictFields));
}
BENCHMARK(BM_ExportCedict)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir user;
    const QString named = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    // The default is found from the place of the executable, not from the current directory, so
    // app must exist by now. A program in build/bin reads build/share/Brushwell.
    SharedFolder = IncludeTrailingSlash(
        named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../share/Brushwell") : named);
    // An empty temporary folder takes the place of the user's own.
    UserFolder = IncludeTrailingSlash(user.path());
    GetOptions()->UserFolderAllowed = true;
    // An empty dictionary counts as a failure too, since the times would then be those of
    // exporting nothing. The entries are counted only after a load that succeeded.
    if (!GetDictionary()->LoadDictionary() || GetDictionary()->GetEntryCount() == 0) {
        std::fprintf(stderr, "bench_export: no dictionary in %s; run tools/make-data.sh after the build\n",
                     qPrintable(SharedFolder));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeDictionary();
    FreeOptions();
    return 0;
}
