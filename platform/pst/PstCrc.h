#pragma once

#include <cstddef>
#include <cstdint>

// The checksum of headers, pages and blocks: the reflected CRC-32 polynomial,
// started at zero and never inverted.
uint32_t pstCrc(const uint8_t* data, size_t size);
