#include "mail/core/Output.h"

uint32_t Output::writeItems(const void *, uint32_t, uint32_t itemCount, ProgressMonitor *, LogBase &)
{
    return itemCount;
}
