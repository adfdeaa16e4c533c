#pragma once
// For integration tests: the shared data folder of a program in build/
// (named by the build as BW_BUILT_SHARED_DATA), or the one
// BRUSHWELL_SHARED_DATA names.
#include <QString>

#include "foundation/settings/DataFolders.h"

inline QString BuiltSharedFolder()
{
    const QString named = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
    return IncludeTrailingSlash(named.isEmpty() ? QStringLiteral(BW_BUILT_SHARED_DATA) : named);
}
