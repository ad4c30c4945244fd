#pragma once
#include <cstddef>

#include "ui/grid/CDovoGridRow.h"

// A sorted or grouped list reads its rows from all over the heap. A walk
// that asks for each row this many rows before it reads it has the reads
// overlap, instead of each waiting for the one before.
constexpr int kRowsFetchedAhead = 16;

inline void PrefetchRow(const CDovoGridRow* row) {
  const char* bytes = reinterpret_cast<const char*>(row);
  const size_t kLine = 64;
  for (size_t offset = 0; offset < sizeof(CDovoGridRow); offset += kLine) __builtin_prefetch(bytes + offset, 1);
}
