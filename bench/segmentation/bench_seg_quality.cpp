// How well the import divides real Chinese text into words, against
// jieba's dictionary-only cut of the same text (tools/make-bench-corpus.sh
// makes both texts and their cuts), with the shipped dictionary
// (tools/make-data.sh). For each text it prints, over CJK ideographs only:
// - word F against jieba's cut, and the best F that any cut into our
//   headwords and single characters could reach (the ceiling);
// - the share of single-character words on both sides;
// - the share of jieba's words of two or more characters that are our
//   headwords and stay whole in our cut;
// - the words whose leading, main and trailing texts, read in order, do not
//   give back the source text (blanks and line breaks aside, but no blank
//   may be lost between two letters or digits);
// - the import's speed, end to end, in CJK characters a second (the second
//   import of the text, as the first builds what later imports reuse).
// The texts: the manual pages, the fortunes (another kind of text), and the
// manual pages in traditional characters, pasted into a simplified document
// (the paste takes the script of the text) and imported as they are.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/import/ImportBench.h"
#include "bench/segmentation/SegQuality.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "document/Document.h"
#include "document/clipboard/ClipboardImport.h"
#include "document/clipboard/PasteOptions.h"
#include "tests/support/SourceTextCheck.h"

namespace {

struct THeadwords {
    QSet<QString> Simplified;
    QSet<QString> Traditional;
};

THeadwords ReadHeadwords()
{
    THeadwords h;
    TDictionary* dict = GetDictionary();
    for (int e = 1; e <= dict->GetEntryCount(); ++e) {
        h.Simplified.insert(dict->GetSimplified(e));
        h.Traditional.insert(dict->GetTraditional(e));
    }
    return h;
}

// How the text reaches the words.
enum TRoute { ImportIntoSimplified, PasteIntoSimplified };

void Report(const char* Name, const QString& Text, const bench::TCut& Peer, TRoute Route, const THeadwords& Heads)
{
    // Imported twice, the second time timed: the first import of a process
    // builds the headword tree and reads the entries it meets.
    TBWDocument* doc = nullptr;
    double seconds = 0;
    for (int round = 0; round < 2; ++round) {
        TBWDocument& target = bench::NewImportDocument();
        doc = &target;
        QElapsedTimer timer;
        timer.start();
        if (Route == PasteIntoSimplified) {
            ImportClipboardText(*GetClipboardDocument(), target, Text, poPlainUnsegmented, false);
            doc = GetClipboardDocument();
        } else {
            target.ImportText(Text, wdIgnoreAuto);
            target.RefreshAllWordFields();
        }
        seconds = timer.nsecsElapsed() / 1e9;
    }

    QString source = Text;
    NormalizeImportText(*doc, source, wdIgnoreAuto);
    QStringList examples;
    const qint64 differing = sourcecheck::CountDifferingWords(source, doc->Words, examples);

    // Our words as the document shows them, and with a verbal suffix as a
    // word of its own (the chooser scores a word with a suffix as two
    // parts; jieba cuts 了 off the verb).
    bench::TCut ours, parts;
    QStringList mainTexts;
    for (const TBWWord* w : doc->Words) {
        const QString& main = w->GetMainText();
        ours.Add(main);
        mainTexts.append(main);
        const int suffix = w->Data.SuffixLength;
        if (suffix > 0 && suffix < main.size()) {
            parts.Add(QStringView(main).left(main.size() - suffix));
            parts.Add(QStringView(main).right(suffix));
        } else {
            parts.Add(main);
        }
    }
    // BW_SEG_QUALITY_DUMP names a folder: the main text of each word, one a
    // line, goes into "<text name>.words.txt" there, to compare by hand.
    if (const QString dump = qEnvironmentVariable("BW_SEG_QUALITY_DUMP"); !dump.isEmpty()) {
        QFile file(dump + QStringLiteral("/%1.words.txt").arg(QString::fromUtf8(Name)));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((mainTexts.join(u'\n') + u'\n').toUtf8());
    }
    const bench::TIdeographRuns runs = bench::IdeographRunsOf(source);
    const QSet<QString>& heads = doc->ChineseMain == 2 ? Heads.Traditional : Heads.Simplified;
    bench::TQualityFigures f = bench::CompareCuts(ours, Peer, runs.Chars, heads);
    bench::FindCeiling(runs, heads, Peer, f);
    const qint64 cjk = bench::CountCjk(Text);

    std::printf("%s (%lld CJK characters, document script %s):\n", Name, cjk,
                doc->ChineseMain == 2 ? "traditional" : "simplified");
    if (ours.Positions != Peer.Positions)
        std::printf("  ALIGNMENT: our words hold %lld ideographs, jieba's %lld\n", ours.Positions, Peer.Positions);
    std::printf("  word F against jieba %.3f (precision %.3f, recall %.3f); headword ceiling %.3f\n", f.F(),
                f.Precision(), f.Recall(), f.Ceiling);
    const bench::TQualityFigures split = bench::CompareCuts(parts, Peer, runs.Chars, heads);
    std::printf("  with verbal suffixes as words of their own: word F %.3f, words kept whole %.1f%%\n", split.F(),
                100 * split.KeptWholeShare());
    std::printf("  single-character words %.1f%% (jieba %.1f%%, the ceiling's cut %.1f%%); words %lld (jieba %lld)\n",
                100 * f.OurSingleShare(), 100 * f.PeerSingleShare(), 100 * f.CeilingSingleShare, f.Ours, f.Peer);
    std::printf("  jieba's words of 2+ characters that are headwords kept whole: %.1f%% of %lld\n",
                100 * f.KeptWholeShare(), f.PeerLongHeadwords);
    std::printf("  words not giving back the source text: %lld\n", differing);
    for (const QString& e : examples)
        std::printf("    %s\n", qPrintable(e));
    std::printf("  import end to end (the second of two) %.0f ms, %.2f M CJK characters a second\n", seconds * 1000,
                seconds > 0 ? cjk / seconds / 1e6 : 0.0);
    std::fflush(stdout);
}

// The text with each run of ideographs converted to traditional characters,
// ten characters at a time (the most a word converts).
QString InTraditionalChars(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    QString converted;
    for (qsizetype i = 0; i < Text.size();) {
        qsizetype end = i;
        while (end < Text.size() && end - i < 10 && IsCjkIdeograph(Text[end]))
            ++end;
        if (end == i) {
            result.append(Text[i++]);
            continue;
        }
        SimplifiedToTraditional(Text.mid(i, end - i), converted);
        result.append(converted.size() == end - i ? converted : Text.mid(i, end - i));
        i = end;
    }
    return result;
}

QString ReadCorpusFile(const QString& Name, const char* What)
{
    const QString path = bench::BuildFolder() + "/bench-corpus/" + Name;
    return QString::fromUtf8(bench::ReadRequiredFile(path, What));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    if (!bench::LoadShippedData(user.path()))
        return 1;
    const THeadwords heads = ReadHeadwords();
    const char* missing = "the bench corpus (tools/make-bench-corpus.sh)";
    const QString manual = ReadCorpusFile("corpus.txt", missing);
    const bench::TCut manualCut = bench::ReadPeerCut(ReadCorpusFile("corpus.jieba.txt", missing));
    const QString fortunes = ReadCorpusFile("fortunes.txt", missing);
    const bench::TCut fortunesCut = bench::ReadPeerCut(ReadCorpusFile("fortunes.jieba.txt", missing));
    const QString traditional = InTraditionalChars(manual);

    std::printf("Segmentation quality against jieba's dictionary-only cut (%d dictionary entries)\n",
                GetDictionary()->GetEntryCount());
    Report("manual pages", manual, manualCut, ImportIntoSimplified, heads);
    Report("fortunes", fortunes, fortunesCut, ImportIntoSimplified, heads);
    // jieba's cut of the simplified text is the peer of its traditional form.
    Report("manual pages in traditional characters, pasted", traditional, manualCut, PasteIntoSimplified, heads);
    Report("manual pages in traditional characters, imported as they are", traditional, manualCut,
           ImportIntoSimplified, heads);
    bench::FreeShippedData();
    return 0;
}
