#pragma once

#include <cstddef>
#include <cstdint>

// Simple (one code unit to one code unit) case mappings of the letters of the
// Basic Multilingual Plane; a unit without a mapping maps to itself.
uint16_t utf16ToLower(uint16_t unit);
uint16_t utf16ToUpper(uint16_t unit);

// The generated tables, sorted by the first unit.
struct CaseMapping {
  uint16_t from;
  uint16_t to;
};
extern const CaseMapping lowerCaseMappings[];
extern const size_t lowerCaseMappingsSize;
extern const CaseMapping upperCaseMappings[];
extern const size_t upperCaseMappingsSize;
