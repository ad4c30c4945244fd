#pragma once
#include <afxwin.h>

// Texts of the grid's cells, kept in its block pools so that a million
// cells neither each hold a heap block nor free them one by one. A pooled
// text is laid out as the system lays out its strings, the length in bytes
// right before the characters and a null after them, so that the system's
// string and variant calls read and copy it; only Release may free it.
class GridPooledText {
 public:
  // A pooled copy of text, embedded nulls included; null for a null text or
  // one longer than the pools hold.
  static BSTR Copy(BSTR text);
  // A text Copy made.
  static void Release(BSTR text);
};
