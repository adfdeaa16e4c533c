// The character picker on the files the data step builds (build/share/
// Brushwell, or the folder BRUSHWELL_SHARED_DATA names), offscreen: the
// fillers of its largest lists into a recording grid, and the picker's
// first show (creation with the radical and stroke pages filled), with the
// tables' indexes already built and with them built on the way. Exits
// non-zero when a file is missing.
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "dictionary/chardata/CharData.h"
#include "dictionary/dialogs/CharInputForm.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "foundation/Global.h"
#include "foundation/settings/DataFolders.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/desktop/MessageBox.h"
#include "tests/dictionary/chardata/RecordingGrid.h"

namespace {

class TPrintedMessageBox : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString& text, const QString&, int) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return idOk;
    }
};

// The value of field with the most rows in table.
qint64 MostFrequent(const TMemTable& table, const char* field)
{
    const int no = table.FieldNo(QString::fromLatin1(field));
    QHash<qint64, int> counts;
    for (int record = 0; record < table.RecordCount(); ++record)
        ++counts[table.FieldInteger(record, no)];
    qint64 best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

// A form of the radical with the most characters.
QChar LargestRadical()
{
    const TdmCharData* data = GetCharData();
    const qint64 code = MostFrequent(data->tblRadChars, "rch_RadicalCode");
    const int codeNo = data->tblRadicals.FieldNo(QStringLiteral("rad_RadCode"));
    const int charNo = data->tblRadicals.FieldNo(QStringLiteral("rad_CharCode"));
    for (int record = 0; record < data->tblRadicals.RecordCount(); ++record) {
        if (data->tblRadicals.FieldInteger(record, codeNo) == code)
            return QChar(char16_t(data->tblRadicals.FieldInteger(record, charNo)));
    }
    return {};
}

void BM_FillSyllableCharsGrid(benchmark::State& state)
{
    const auto syllable = quint16(MostFrequent(GetCharData()->tblMandChars, "mc_msID"));
    TRecordingGrid grid(9);
    for (auto _ : state)
        FillSyllableCharsGrid(rsPinyinMarks, 4, syllable, grid);
    state.counters["rows"] = grid.RowCount();
}

void BM_FillStrokeCharsGrid(benchmark::State& state)
{
    const int strokes = int(MostFrequent(GetCharData()->tblCharInfo, "ci_TotalStrokes"));
    TRecordingGrid grid(11);
    for (auto _ : state)
        FillStrokeCharsGrid(strokes, 4, rsPinyinMarks, grid);
    state.counters["rows"] = grid.RowCount();
}

void BM_FillRadicalCharsGrid(benchmark::State& state)
{
    const QChar radical = LargestRadical();
    TRecordingGrid grid(8);
    for (auto _ : state)
        FillRadicalCharsGrid(radical, -1, 4, grid, rsPinyinMarks);
    state.counters["rows"] = grid.RowCount();
}

void ShowPicker()
{
    TfrmCharInput* form = GetCharInputForm();
    form->show();
    QApplication::processEvents();
    form->hide();
}

void BM_PickerFirstShow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FreeCharInputForm();
        state.ResumeTiming();
        ShowPicker();
    }
}

// The program's real first show: the tables were loaded, their indexes
// are built by the first lists that walk them.
void BM_PickerFirstShowBuildingIndexes(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FreeCharInputForm();
        FreeCharData();
        GetCharData();
        state.ResumeTiming();
        ShowPicker();
    }
}

}  // namespace

BENCHMARK(BM_FillSyllableCharsGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillStrokeCharsGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRadicalCharsGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerFirstShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerFirstShowBuildingIndexes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    TPrintedMessageBox boxes;
    SetMessageBoxHandler(&boxes);
    const QString named = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    SharedFolder = IncludeTrailingSlash(
        !named.isEmpty() ? named : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/Brushwell"));
    for (const QString& name : CharDataFileNames()) {
        if (!QFileInfo::exists(SharedFolder + name)) {
            std::fprintf(stderr, "%s is missing: the data step (tools/make-data.sh or tools/setup.sh) builds it.\n",
                         qPrintable(SharedFolder + name));
            return 1;
        }
    }
    if (!GetCharData()->MissingFiles().isEmpty())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeCharInputForm();
    FreeCharData();
    SetMessageBoxHandler(nullptr);
    return 0;
}
