/*
 * Hands out process-wide numbers from one atomic counter, starting at 1.
 */
#include "platform/values/Generation.h"

#include <atomic>

quint64 NewGeneration()
{
    static std::atomic<quint64> last{0};
    return ++last;
}
