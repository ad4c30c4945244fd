#pragma once

#include <cstddef>

// Zeroes memory that held key material; the volatile writes are not optimised away.
inline void wipeBytes(void *bytes, size_t length)
{
    volatile unsigned char *target = static_cast<unsigned char *>(bytes);
    while (length-- != 0)
        *target++ = 0;
}
