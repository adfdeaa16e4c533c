#include "dictionary/ReadingLinks.h"

// Until the settings are available: tone changes off, Yale.
int YiBuTonesSetting()
{
    return 0;
}

quint8 LastCantoneseScheme()
{
    return 21;
}
