/*
 * Forwards display requests to a replaceable pair of function pointers, which start null so that
 * both calls work before installation.
 */
#include "dictionary/progress/ProgressDisplay.h"

namespace {

TProgressDisplayFunctions g_functions;

}  // namespace

void SetProgressDisplayFunctions(const TProgressDisplayFunctions& Functions)
{
    g_functions = Functions;
}

TProgressDisplay* GetProgressDisplay()
{
    return g_functions.Get ? g_functions.Get() : nullptr;
}

void FreeProgressDisplay()
{
    if (g_functions.Free)
        g_functions.Free();
}
