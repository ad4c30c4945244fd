#pragma once

#include <cstddef>
#include <cstdint>

#include <tommath.h>

class LogBase;
struct DsaKey;

// Checks the DSA signature (r, s) over the hash. A hash longer than q counts by its leftmost bits, as
// many as q has. True when the check could be made; valid gives the verdict.
bool dsaVerify(const mp_int* r, const mp_int* s, const uint8_t* hash, size_t hashLength, DsaKey& key, bool& valid,
               LogBase& log);
