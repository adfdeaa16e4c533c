#include "tests/support/SourceFolder.h"

#include <QDir>

#ifndef BW_TESTS_SOURCE_DIR
#define BW_TESTS_SOURCE_DIR ""
#endif

QString ProjectSourceFolder()
{
    // The tests' folder comes from CMake as an absolute path; __FILE__ may be
    // relative when a compiler cache rewrites paths.
    return QDir::cleanPath(QStringLiteral(BW_TESTS_SOURCE_DIR "/.."));
}
