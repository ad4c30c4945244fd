#pragma once
#include <windows.h>

#include <vector>

#include "ui/grid/CDovoGridRange.h"

// One copied block: its range in column positions relative to the copy's
// origin, and its body, an archive of its own.
struct SerializedRange {
  CDovoGridRange m_range;
  std::vector<BYTE> m_body;
};
