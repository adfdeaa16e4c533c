// The Word target's reading of annotated words:
// - ParseAnnotationFieldCode over 100,000 field codes mixing the three
//   layouts and codes of other programs (one iteration: all of them);
// - on the in-process Word document of about a hundred pages (20,000
//   annotated words), GotoNextWord and GetCurrentWord through every word
//   (one iteration: the whole walk).
#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApplication.h"
#include "targets/word/UnavailableWordApp.h"
#include "targets/word/Word2000App.h"
#include "targets/word/WordFieldCode.h"
#include "tests/support/word/InProcessWordApp.h"

namespace {

constexpr int CodeCount = 100000;
constexpr int DocumentFields = 20000;

const QStringList SampleCodes{
    uR"(EQ \o(中国,\s\up 19(zhōngguó),\s\up 28(China)))"_qs,
    uR"(EQ \o(人,\s\up 19(rén)))"_qs,
    uR"(EQ \o(\s\up 9(zhōngguó),中国))"_qs,
    uR"(EQ \* jc0 \* "Font:Arial" \* hps20 \o\ac(\s\up 19(péngyou),朋友))"_qs,
    uR"(EQ \a\co1(friend,péngyou,朋友))"_qs,
    u"PAGE"_qs,
    uR"(HYPERLINK "http://example.org/a,b")"_qs,
    uR"(EQ \o(中国))"_qs,
};

void BM_ParseAnnotationFieldCode(benchmark::State& state)
{
    QStringList codes;
    for (int i = 0; i < CodeCount; ++i)
        codes.append(SampleCodes[i % SampleCodes.size()] + QString::number(i % 7));
    for (auto _ : state) {
        int found = 0;
        for (const QString& code : codes)
            found += ParseAnnotationFieldCode(code, u',').Layout != afNone;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ParseAnnotationFieldCode)->Unit(benchmark::kMillisecond);

// A document of annotated words, a space between each two and a paragraph
// mark after every twentieth.
QString AnnotatedDocument()
{
    QString content;
    for (int i = 0; i < DocumentFields; ++i) {
        content += u'{' + SampleCodes[i % 3] + u'}';
        content += (i % 20 == 19) ? u'\n' : u' ';
    }
    return content;
}

void BM_WalkAnnotatedWords(benchmark::State& state)
{
    TInProcessWordApp* word = nullptr;
    SetWordAppFactory([&word] {
        auto app = std::make_unique<TInProcessWordApp>();
        word = app.get();
        return app;
    });
    TWord2000App target;
    SetWordAppFactory({});
    const auto doc = word->NewDocument(u"Walk"_qs);
    doc->SetContent(AnnotatedDocument());
    TWordInfo info;
    for (auto _ : state) {
        doc->Select(0, 0);
        int words = 0;
        for (int last = -1; doc->SelectionEnd() != last;) {
            last = doc->SelectionEnd();
            target.GotoNextWord();
            words += target.GetCurrentWord(info);
        }
        if (words != DocumentFields + 1) {   // the last word is read twice
            state.SkipWithError(("the walk read " + std::to_string(words) + " words").c_str());
            break;
        }
    }
}
BENCHMARK(BM_WalkAnnotatedWords)->Unit(benchmark::kMillisecond);

} // namespace

BW_BENCHMARK_MAIN_WITH_APPLICATION()
