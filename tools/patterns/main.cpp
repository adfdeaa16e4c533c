// bw-patterns <authored folder> <output folder>: enciphers the authored
// pattern tables (custom-segments.tsv, romanization-patterns.tsv) into the
// data files CustSgmt.bw2 and RomPatts.bw2.
#include <QCoreApplication>
#include <QTextStream>

#include "tools/patterns/PatternSources.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: bw-patterns <authored folder> <output folder>\n";
        return 2;
    }
    QString error;
    if (!BuildPatternFiles(args[1], args[2], error)) {
        err << "bw-patterns: " << error << "\n";
        return 1;
    }
    return 0;
}
