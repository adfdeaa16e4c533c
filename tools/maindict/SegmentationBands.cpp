#include "tools/maindict/SegmentationBands.h"

int SegFrequencyCode(qint64 Count, bool SingleChar)
{
    if (Count >= VeryOftenCount)
        return 4;
    if (Count >= OftenCount)
        return 3;
    if (SingleChar && Count < RareSingleCharCount)
        return 2;
    return 0;
}
