#pragma once
#include <afxwin.h>

#include <cstddef>

// What a grid in virtual mode asks its owner for: a row (column -1) or one
// cell of it. The grid sets every field but the header before it asks, and
// the header only when it asks through WM_NOTIFY. Handles and the user data
// take the pointer size; a 32-bit owner finds the fields where it expects.
struct GridDispInfo {
  NMHDR hdr;
  DWORD reserved;
  int row;
  int column;
  // Cleared before every request; what the owner leaves here is cleared by
  // the next one.
  VARIANT value;
  int image;
  DWORD_PTR data;
  COLORREF backgroundColor;
  COLORREF textColor;
  // The owner may fill it; the grid does not read it.
  LOGFONTW font;
};

static_assert(sizeof(void*) != 4 || offsetof(GridDispInfo, row) == 16, "a 32-bit owner finds the row at 16");
static_assert(sizeof(void*) != 4 || offsetof(GridDispInfo, value) == 24, "a 32-bit owner finds the value at 24");
static_assert(sizeof(void*) != 4 || offsetof(GridDispInfo, font) == 56, "a 32-bit owner finds the font at 56");
