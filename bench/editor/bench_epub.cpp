// The ePub reader and the import dialog, with the shipped dictionary
// (build/share/Brushwell, made by tools/make-data.sh):
// - OpenEpub and the dialog's contents tree (LoadEpubContents) for a
//   generated book of 300 chapters and about 20 MB with Chinese titles,
//   beside the romanization of its titles alone (their share);
// - the import of Debian Reference in simplified Chinese (Debian package
//   debian-reference-zh-cn), packed at run time into an ePub book, through
//   the dialog's OK handler, beside the same chapters passed straight to
//   ImportHtml: the difference is the dialog's own share (events, bar,
//   bookmarks).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <cstdio>

#include "bench/import/ImportBench.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "document/Document.h"
#include "document/import/EpubImportRules.h"
#include "document/import/EpubReader.h"
#include "document/import/HtmlImport.h"
#include "document/import/TextImport.h"
#include "editor/import/EpubHTMLForm.h"
#include "platform/desktop/MessageBox.h"
#include "tests/support/EpubBuilder.h"

namespace {

QTemporaryDir Folder;
QString BigBook;        // 300 chapters, about 20 MB
QString ReferenceBook;  // Debian Reference's chapters
QStringList ReferenceChapters;

// Every box of the import ("Import Ended") is answered at once.
class TAnsweringBox : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString&, const QString&, int) override { return idOk; }
} AnsweringBox;

const QString Lines[] = {u"床前明月光，疑是地上霜。举头望明月，低头思故乡。"_qs,
                         u"春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。"_qs,
                         u"学而时习之，不亦说乎？有朋自远方来，不亦乐乎？"_qs,
                         u"我们今天在图书馆里读了很多书，然后一起去公园散步。"_qs};

QString BigBookPath()
{
    EpubBuilder book;
    book.Title = u"静夜思与春晓"_qs;
    book.Language = u"zh"_qs;
    // About 68 KB of UTF-8 per chapter: 300 of them make 20 MB.
    QString body;
    for (int i = 0; body.size() < 22500; ++i)
        body += u"<p>"_qs + Lines[i % 4] + u"</p>\n"_qs;
    for (int i = 1; i <= 300; ++i)
        book.Add(QStringLiteral("第%1章 %2").arg(i).arg(Lines[i % 4].left(5)), body);
    const QString path = Folder.filePath(u"big.epub"_qs);
    return book.Write(path) ? path : QString();
}

QString ReferenceBookPath()
{
    EpubBuilder book;
    book.Title = u"Debian 参考手册"_qs;
    book.Language = u"zh-Hans"_qs;
    for (const QString& path : bench::PackageHtmlFiles(QStringLiteral("debian-reference-zh-cn"))) {
        const QByteArray bytes = bench::ReadRequiredFile(path, "Debian Reference (package debian-reference-zh-cn)");
        ReferenceChapters.append(QString::fromUtf8(bytes));
        book.Add(QFileInfo(path).baseName(), QString());
    }
    // The pages are whole XHTML documents: they go in as they are.
    QList<TZipMember> members;
    for (const TZipMember& m : book.Members()) {
        if (!m.Name.endsWith(QLatin1String(".xhtml")))
            members.append(m);
    }
    for (int i = 0; i < ReferenceChapters.size(); ++i)
        members.append({book.Folder + book.Chapters[i].Href, ReferenceChapters[i].toUtf8()});
    const QString path = Folder.filePath(u"reference.epub"_qs);
    QString error;
    return !ReferenceChapters.isEmpty() && WriteZipArchive(path, members, error) ? path : QString();
}

void BM_OpenEpubWithContents(benchmark::State& state)
{
    TfrmEpubHTML& form = *GetEpubHtmlForm();
    for (auto _ : state) {
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        state.ResumeTiming();
        form.Prepare(&doc, BigBook, false);
    }
    state.counters["files"] = GetEpubReader()->FileCount();
    state.counters["rows"] = form.trvContents->topLevelItemCount();
}
BENCHMARK(BM_OpenEpubWithContents)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

QStringList BookTitles()
{
    QStringList titles{GetEpubReader()->MetaData.Title};
    for (int i = 0; i < GetEpubReader()->FileCount(); ++i)
        titles.append(GetEpubReader()->GetFileInfo(i)->Title);
    return titles;
}

// The romanization of the titles as the reader runs it: all at once.
void BM_RomanizeTitlesAlone(benchmark::State& state)
{
    const QStringList titles = BookTitles();
    for (auto _ : state)
        benchmark::DoNotOptimize(RomanizeTexts(titles, 1, wdIgnoreAuto));
    // The titles one by one give the same readings.
    int differ = 0;
    const QStringList together = RomanizeTexts(titles, 1, wdIgnoreAuto);
    for (int i = 0; i < titles.size(); ++i) {
        QString alone;
        RomanizeText(titles[i], 1, wdIgnoreAuto, alone);
        differ += alone != together[i] ? 1 : 0;
    }
    state.counters["titles"] = titles.size();
    state.counters["differ"] = differ;
}
BENCHMARK(BM_RomanizeTitlesAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

void BM_ImportThroughDialog(benchmark::State& state)
{
    TfrmEpubHTML& form = *GetEpubHtmlForm();
    for (auto _ : state) {
        state.PauseTiming();
        TSegmentationSession::ReleaseKept();
        TBWDocument& doc = bench::NewImportDocument();
        form.Prepare(&doc, ReferenceBook, false);
        form.SetAllChecks(true);
        state.ResumeTiming();
        form.btnOKClick();
        state.counters["words"] = doc.Words.Count();
    }
    // What the real book used that the import leaves aside.
    std::fprintf(stderr, "tags left unknown: %s\n", qPrintable(form.UnknownTags().join(u' ')));
}
BENCHMARK(BM_ImportThroughDialog)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// Reading the chapters out of the book (inflating and decoding), which
// the dialog does and the straight import does not.
void BM_ReadChapters(benchmark::State& state)
{
    GetEpubReader()->OpenEpub(ReferenceBook, true);
    for (auto _ : state) {
        for (int i = 0; i < GetEpubReader()->FileCount(); ++i) {
            QString text;
            GetEpubReader()->ReadEpubMember(GetEpubReader()->GetFileInfo(i)->Href, text);
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(BM_ReadChapters)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The document's settings as the dialog sets them before its import (a
// simplified book into a new document).
void SetUpAsTheDialog(TBWDocument& Doc)
{
    const TfrmEpubHTML& form = *GetEpubHtmlForm();
    Doc.SetChineseScripts(1, Doc.ChineseSub);
    Doc.SetOutputChars(form.chkOutputSimp->isChecked() ? 1 : 2);
    const quint8 scheme = OutputSchemeFromText(form.cboOutputRom->currentText());
    Doc.SetRomanization1(scheme);
    Doc.SetOutputRom(scheme);
    const QString language = form.cboOutputLang->currentText();
    if (language != QLatin1String("-")) {
        Doc.RemoveDefLanguage(language);
        Doc.SetOutputDefLang(Doc.AddDefLanguage(language));
    }
}

// The same chapters with the same settings and the passes the dialog runs
// after them, straight through the document.
void BM_ImportStraight(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TSegmentationSession::ReleaseKept();
        TBWDocument& doc = bench::NewImportDocument();
        GetEpubHtmlForm()->Prepare(&doc, ReferenceBook, false);
        SetUpAsTheDialog(doc);
        state.ResumeTiming();
        QStringList unknown;
        // With Arg 1 the dialog's bar and event pacing follow the import.
        TfrmEpubHTML& form = *GetEpubHtmlForm();
        const std::function<void(int)> progress = [&form](int value) { form.UpdateProgress(value); };
        for (const QString& chapter : ReferenceChapters)
            doc.ImportHtml(chapter, wdAutomatic, true, 0, 100, state.range(0) ? progress : nullptr, false, unknown);
        doc.RefreshAllWordFields();
        doc.SetAutoCapitals();
        doc.AdjustYiBu(0, -1, false);
        state.counters["words"] = doc.Words.Count();
    }
}
BENCHMARK(BM_ImportStraight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    if (!bench::LoadShippedData(user.path()))
        return 1;
    SetMessageBoxHandler(&AnsweringBox);
    BigBook = BigBookPath();
    ReferenceBook = ReferenceBookPath();
    if (BigBook.isEmpty() || ReferenceBook.isEmpty()) {
        std::fprintf(stderr, "The books could not be made; Debian Reference needs the Debian package "
                             "debian-reference-zh-cn\n");
        return 1;
    }
    std::fprintf(stderr, "big book %lld bytes; Debian Reference %lld chapters, %lld bytes as an ePub\n",
                 QFileInfo(BigBook).size(), qint64(ReferenceChapters.size()), QFileInfo(ReferenceBook).size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxHandler(nullptr);
    FreeEpubHtmlForm();
    FreeEpubReader();
    bench::FreeShippedData();
    return 0;
}
