// Converting a Word document in place, on the in-process Word document
// with the shipped dictionary and pattern tables (build/share/Brushwell/,
// made by tools/make-data.sh) and the progress window's event processing
// on:
// - ConvertSelection of 100 pages of plain Chinese (60,000 characters in
//   600 paragraphs, unsegmented, simplified, taken in order from the
//   Chinese characters of the manual-page corpus) into Pinyin annotated
//   words (one iteration: the whole document);
// - ConvertReadingsOnly of 10 pages of Pinyin with tone marks (5,000
//   words, made from the same text) into numbered Pinyin.
// The messages at the end are answered at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/import/ImportBench.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "foundation/text/CharClasses.h"
#include "platform/desktop/MessageBox.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
#include "tests/support/word/InProcessWordApp.h"
#include "tests/targets/DocFormats.h"

namespace {

constexpr int Paragraphs = 600;
constexpr int ParagraphLength = 100;
constexpr int ReadingWords = 5000;

class TAnswerOk : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString&, const QString&, int) override { return idOk; }
};

QString PlainDocument;
QString ReadingDocument;

TBWDocFormat Format(quint8 script, TRomanizationScheme scheme, quint8 language = 0, quint8 segmented = 0)
{
    return MakeDocFormat(script, scheme, language, segmented);
}

QString CutParagraphs(const QString& corpus)
{
    QString text;
    int length = 0;
    int paragraphs = 0;
    for (const QChar ch : corpus) {
        if (!IsCjkIdeograph(ch))
            continue;
        text += ch;
        if (++length < ParagraphLength)
            continue;
        text += u'\n';
        length = 0;
        if (++paragraphs == Paragraphs)
            break;
    }
    return text;
}

// The Word target over a fresh in-process document holding content.
struct TBenchWord {
    TInProcessWordApp* Word = nullptr;
    std::unique_ptr<TWord2000App> Target;
    std::shared_ptr<TInProcessDocument> Doc;

    explicit TBenchWord(const QString& content)
    {
        SetWordAppFactory([this] {
            auto app = std::make_unique<TInProcessWordApp>();
            Word = app.get();
            return app;
        });
        Target = std::make_unique<TWord2000App>();
        SetWordAppFactory({});
        Doc = Word->NewDocument(QStringLiteral("Bench"));
        Doc->SetContent(content);
    }
};

// The readings of the plain text, as many words as asked for.
QString MakeReadingDocument()
{
    TBenchWord word(PlainDocument.left(ReadingWords * 2));
    word.Target->ConvertSelection(Format(1, rsNone), Format(0, rsPinyinMarks, 0, 1), QStringLiteral("Bench"), true,
                                  false, 0, false);
    const QStringList words = word.Doc->Dump().split(u' ', Qt::SkipEmptyParts);
    return words.mid(0, ReadingWords).join(u' ');
}

void BM_ConvertPlainIntoAnnotatedWords(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchWord word(PlainDocument);
        state.ResumeTiming();
        word.Target->ConvertSelection(Format(1, rsNone), Format(1, rsPinyinMarks), QStringLiteral("Bench"), true,
                                      false, 0, false);
        state.PauseTiming();
        state.counters["fields"] = double(word.Doc->Story->FieldsIn(0, word.Doc->Story->Length()).size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertPlainIntoAnnotatedWords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ConvertReadingsOnly(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchWord word(ReadingDocument);
        state.ResumeTiming();
        const int converted = word.Target->ConvertSelection(Format(0, rsPinyinMarks), Format(0, rsPinyinDigits),
                                                            QStringLiteral("Bench"), true, false, 0, false);
        state.counters["converted"] = converted;
    }
}
BENCHMARK(BM_ConvertReadingsOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    TAnswerOk answer;
    SetMessageBoxHandler(&answer);
    QTemporaryDir user;
    PlainDocument = CutParagraphs(bench::CorpusMegabyte());
    if (PlainDocument.count(u'\n') < Paragraphs || !bench::LoadShippedData(user.path()))
        return 1;
    ReadingDocument = MakeReadingDocument();
    std::fprintf(stderr, "%d entries, %lld characters in %d paragraphs, %lld reading words\n",
                 GetDictionary()->GetEntryCount(), qint64(PlainDocument.size()), Paragraphs,
                 qint64(ReadingDocument.count(u' ') + 1));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxHandler(nullptr);
    bench::FreeShippedData();
    return 0;
}
