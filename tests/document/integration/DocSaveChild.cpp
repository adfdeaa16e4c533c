// The child program of the document crash-safety test:
//   DocSaveChild <file> <words>
// builds a document of <words> words and saves it over <file> again and
// again, each generation's title and first word carrying its number, until
// it is killed. It tells "ready 0" once the document is built; each
// finished save is told on the standard output
// ("saved 5"). The data folders come from BRUSHWELL_DATA_HOME and
// BRUSHWELL_SHARED_DATA.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "document/Document.h"
#include "foundation/settings/DataFolders.h"
#include "foundation/settings/Options.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: DocSaveChild <file> <words>\n");
        return 2;
    }
    SetUpDataFolders();
    GetOptions()->LoadSettings();
    TBWDocument* doc = GetCurrentDocument();
    const int count = args[2].toInt();
    for (int i = 0; i < count; ++i) {
        auto* word = new TBWWord(&doc->Words, nullptr);
        word->SetSimplified(QStringLiteral("word%1").arg(i));
        word->SetMandarinReading(QStringLiteral("ci2"));
        doc->Words.Add(word);
    }
    std::printf("ready 0\n");
    std::fflush(stdout);
    for (int generation = 1;; ++generation) {
        doc->SetTitle(QStringLiteral("Generation %1").arg(generation));
        doc->Words[0]->SetSimplified(QStringLiteral("g%1").arg(generation));
        QString error;
        if (!doc->SaveToFile(args[1], true, false, true, true, true, &error)) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(error));
            return 3;
        }
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}
