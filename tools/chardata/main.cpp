// bw-chardata <output folder> <Unihan folder> <CJKRadicals.txt> <cedict_ts.u8>
//             <cantonese-words.txt> <cantonese-chars.txt> <jieba dict.txt>
//
// Builds the program's four character data files into the output folder
// and prints what it made and what it rejected. Exits with 1 when a source
// is missing, a table comes out empty or a file cannot be written.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "tools/chardata/CharDataBuilder.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 7) {
        std::fputs("usage: bw-chardata <output folder> <Unihan folder> <CJKRadicals.txt> <cedict_ts.u8>"
                   " <cantonese-words.txt> <cantonese-chars.txt> <jieba dict.txt>\n", stderr);
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const TCharDataSourceFiles files{args[1], args[2], args[3], args[4], args[5], args[6]};
    TCharDataSourceTexts texts;
    QStringList missing;
    if (!ReadSourceFiles(files, texts, missing)) {
        for (const QString& path : missing)
            std::fprintf(stderr, "bw-chardata: missing source %s\n", qPrintable(path));
        return 1;
    }
    TBuildReport report;
    const TCharDataTables tables = BuildCharDataTables(ParseSourceTexts(texts), report);
    QString error;
    const bool written = report.Errors.isEmpty() && WriteCharDataFiles(args[0], tables, error);
    std::fputs(FormatBuildReport(report).toUtf8().constData(), stdout);
    if (!error.isEmpty())
        std::fprintf(stderr, "bw-chardata: %s\n", qPrintable(error));
    std::printf("bw-chardata: %s in %.1f s\n", written ? "written" : "FAILED", timer.elapsed() / 1000.0);
    return written ? 0 : 1;
}
