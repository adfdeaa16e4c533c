/*
 * Maps target kinds and romanization schemes to picture numbers; a kind without its own case gets
 * 1.
 */
#include "shell/insert/InsertImages.h"

#include "targets/AppInterface.h"

int InsertSelectedImageIndex(int targetKind)
{
    switch (targetKind) {
    case tkMSWord:
        return 2;
    case tkWriter:
        return 3;
    default:
        return 1;
    }
}

int InsertRomImageIndex(TRomanizationScheme scheme)
{
    return IsMandarinScheme(scheme) ? 12 : 13;
}
