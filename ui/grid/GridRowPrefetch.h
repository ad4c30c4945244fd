#pragma once
#include <cstddef>
#include <vector>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

// A sorted or grouped list reads its rows from all over the heap. A walk
// that asks for each row this many rows before it reads it has the reads
// overlap, instead of each waiting for the one before.
constexpr int kRowsFetchedAhead = 16;

inline void PrefetchBytes(const void* start, size_t size) {
  const char* bytes = static_cast<const char*>(start);
  const size_t kLine = 64;
  for (size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset, 1);
}

inline void PrefetchRow(const CDovoGridRow* row) { PrefetchBytes(row, sizeof(CDovoGridRow)); }

// Rows deleted one after another, from index on: what deleting a row reads
// is asked for in stages, each reading only what the one before fetched:
// the row, then its cells, then their texts. Packed cells have no items to
// fetch, and asking for one would make them.
inline void PrefetchRowsToDelete(const std::vector<CDovoGridRow*>& rows, size_t index) {
  const size_t kStage = kRowsFetchedAhead / 4;
  if (index + 3 * kStage < rows.size()) PrefetchRow(rows[index + 3 * kStage]);
  if (index + 2 * kStage < rows.size() && !rows[index + 2 * kStage]->HasPackedCells()) {
    const CDovoGridRow* row = rows[index + 2 * kStage];
    for (int column = 0; column < row->GetItemCount(); ++column)
      PrefetchBytes(row->GetItem(column), sizeof(CDovoGridItem));
  }
  if (index + kStage < rows.size() && !rows[index + kStage]->HasPackedCells()) {
    const CDovoGridRow* row = rows[index + kStage];
    for (int column = 0; column < row->GetItemCount(); ++column) {
      const VARIANT& value = row->GetItem(column)->GetValue();
      // A pooled text's length and its pool's word lie right ahead of it.
      const size_t kAhead = 12;
      if (V_VT(&value) == VT_BSTR && V_BSTR(&value) != nullptr) {
        __builtin_prefetch(reinterpret_cast<const char*>(V_BSTR(&value)) - kAhead, 1);
      }
    }
  }
}
