// bw-pageshot: paints a document (a .bwdoc, or the built-in sample) into a
// PNG, exports it as a PDF, or writes the built-in sample as a .bwdoc.
// --import makes the document from a UTF-8 plain text, divided into words
// and annotated with the shipped dictionary (BRUSHWELL_SHARED_DATA, else
// build/share/Brushwell beside the program's build folder).
//   bw-pageshot [--load DOC.bwdoc | --import TEXT.txt] [--page N] [--dpi D] [--simple FIRST-LAST] [--marks] [--invert] OUT.png
//   bw-pageshot [--load DOC.bwdoc] [--invert] --pdf OUT.pdf
//   bw-pageshot --save-sample DOC.bwdoc
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"
#include "tools/pageshot/ImportedText.h"
#include "tools/pageshot/PageShot.h"
#include "tools/pageshot/SampleDocument.h"

namespace {

// Gives back the exit code: 0 when the output was written, 1 when loading, importing or writing
// failed, 2 for a wrong call. It works on the global current document, which main frees once this
// returns. --save-sample is tested first and ends the run, so the other options have no effect
// beside it.
int Run(const QCommandLineParser& Parser)
{
    const QStringList args = Parser.positionalArguments();
    TBWDocument* doc = GetCurrentDocument();
    QString error;
    if (Parser.isSet(QStringLiteral("save-sample"))) {
        FillSampleDocument(*doc);
        if (doc->SaveToFile(Parser.value(QStringLiteral("save-sample")), false, false, true, true, true, &error))
            return 0;
        std::fprintf(stderr, "bw-pageshot: %s\n", qPrintable(error));
        return 1;
    }
    const bool pdf = Parser.isSet(QStringLiteral("pdf"));
    // With --pdf the output name is the option's own value, so no free argument may follow; a PNG
    // needs exactly one. The later uses of args[0] rely on this check.
    if (args.size() != (pdf ? 0 : 1)) {
        std::fprintf(stderr, "usage: bw-pageshot [--load DOC.bwdoc] [--page N] [--dpi D] [--simple FIRST-LAST] "
                             "[--marks] [--invert] OUT.png\n       bw-pageshot [--load DOC.bwdoc] [--invert] --pdf OUT.pdf\n"
                             "       bw-pageshot --save-sample DOC.bwdoc\n");
        return 2;
    }
    // When both are given, --import wins over --load. The built-in sample is used only when
    // neither is set.
    if (Parser.isSet(QStringLiteral("import"))) {
        if (!ImportTextFile(*doc, Parser.value(QStringLiteral("import")), error)) {
            std::fprintf(stderr, "bw-pageshot: %s\n", qPrintable(error));
            return 1;
        }
    } else if (!Parser.isSet(QStringLiteral("load")))
        FillSampleDocument(*doc);
    else if (!doc->LoadFromFile(Parser.value(QStringLiteral("load")), true, &error)) {
        std::fprintf(stderr, "bw-pageshot: %s\n", qPrintable(error));
        return 1;
    }
    // Only switches the flag on: without --invert a loaded document keeps its own setting. It has
    // to come before both the PDF branch and the painting.
    if (Parser.isSet(QStringLiteral("invert")))
        doc->OutputInvertLines = true;
    // Returns before the resolution, page, range and marks are read, so those options change
    // nothing in a PDF.
    if (pdf)
        return doc->ExportPdf(Parser.value(QStringLiteral("pdf")), false, false, doc->OutputMonoColor) ? 0 : 1;
    // Text that is not a number becomes 0 and is raised to 24; 5000 is lowered to 1200. Without
    // the option the parser's default of 96 applies.
    const int dpi = qBound(24, Parser.value(QStringLiteral("dpi")).toInt(), 1200);
    const bool marks = Parser.isSet(QStringLiteral("marks"));
    QImage image;
    if (Parser.isSet(QStringLiteral("simple"))) {
        const QStringList range = Parser.value(QStringLiteral("simple")).split(QLatin1Char('-'));
        // Users count lines from 1, PaintSimpleLines gets them from 0: "3-7" gives 2 and 6. A
        // single number serves as both ends, so "5" gives 4 and 4.
        const int first = range.value(0).toInt() - 1;
        const int last = range.value(1, range.value(0)).toInt() - 1;
        // The width is 800 pixels at 96 dpi and grows with the resolution: 192 dpi gives 1600.
        // Multiplying before dividing keeps the integer division from losing the fraction of dpi /
        // 96.
        image = PaintSimpleLines(*doc, first, last, 800 * dpi / 96, dpi, marks);
    } else {
        // Pages count from 1; zero, a negative number or text that is no number paints page 1.
        image = PaintPage(*doc, qMax(1, Parser.value(QStringLiteral("page")).toInt()), dpi, marks);
    }
    // Saving a null image fails too, so a painting that gave no picture also ends here.
    if (!image.save(args[0], "PNG")) {
        std::fprintf(stderr, "bw-pageshot: cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    std::printf("%s: %d x %d, %d pages\n", qPrintable(args[0]), image.width(), image.height(), doc->GetPageCount());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object exists, since Qt chooses its platform plugin while
    // constructing it. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("load"), QStringLiteral("The document to paint."), QStringLiteral("DOC.bwdoc")});
    parser.addOption({QStringLiteral("import"), QStringLiteral("A plain text to import and paint."),
                      QStringLiteral("TEXT.txt")});
    parser.addOption({QStringLiteral("save-sample"), QStringLiteral("Write the built-in sample document."),
                      QStringLiteral("DOC.bwdoc")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("Page to paint (from 1)."), QStringLiteral("N"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("dpi"), QStringLiteral("Resolution."), QStringLiteral("D"), QStringLiteral("96")});
    parser.addOption({QStringLiteral("simple"), QStringLiteral("Lines to paint in simple view."), QStringLiteral("FIRST-LAST")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("Export the document as a PDF instead."),
                      QStringLiteral("OUT.pdf")});
    parser.addOption({QStringLiteral("marks"), QStringLiteral("Show formatting marks.")});
    parser.addOption({QStringLiteral("invert"), QStringLiteral("Characters above their readings.")});
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The PNG to write."));
    // Ends the program itself on an unknown option, before the scratch folder is made.
    parser.process(app);
    // A scratch user: the real settings and dictionary are never touched.
    QTemporaryDir dir;
    // The three folder globals must point at the scratch folder before the settings are loaded and
    // Run touches the document. The temporary folder is deleted when main returns, after the calls
    // that free the globals, so it outlives them.
    UserFolder = dir.path() + QLatin1Char('/');
    SharedFolder = UserFolder;
    ProgramFolder = UserFolder;
    GetOptions()->LoadSettings();
    // The result is kept rather than returned directly, so the globals are freed after a failed
    // run as well, and while the application object still exists.
    const int result = Run(parser);
    FreeDocuments();
    FreeChinesePatterns();
    FreeCharData();
    FreeDictionary();
    FreeOptions();
    return result;
}
