#pragma once
// The benchmark document of the export benchmarks and a scratch folder for
// their files, made on first use and freed by FreeExportBenchDocument
// before the application goes.
#include <QTemporaryDir>
#include <memory>

#include "bench/BenchDocument.h"

namespace ExportBench {
inline std::unique_ptr<TBWDocument> document;
inline std::unique_ptr<QTemporaryDir> scratch;
} // namespace ExportBench

inline TBWDocument& ExportBenchDocument()
{
    if (!ExportBench::document) {
        ExportBench::document = std::make_unique<TBWDocument>();
        BenchDocument::FillBenchDocument(*ExportBench::document);
        ExportBench::scratch = std::make_unique<QTemporaryDir>();
    }
    return *ExportBench::document;
}

// A file of that name in the scratch folder.
inline QString ExportBenchPath(const QString& Name)
{
    ExportBenchDocument();
    return ExportBench::scratch->filePath(Name);
}

inline void FreeExportBenchDocument()
{
    ExportBench::document.reset();
    ExportBench::scratch.reset();
}
