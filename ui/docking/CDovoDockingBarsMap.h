#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// The library-wide map from the IDs of bars to their windows. A bar leaves
// it as its window goes, so that no ID names a dead window.
class CDovoDockingBarsMap {
 public:
  static void SetBar(UINT id, HWND bar) { Bars().SetAt(id, bar); }
  // Null for an ID that names no bar.
  static HWND FindBar(UINT id) {
    HWND bar = nullptr;
    return Bars().Lookup(id, bar) ? bar : nullptr;
  }
  static void RemoveBar(UINT id) { Bars().RemoveKey(id); }

 private:
  static CMap<UINT, UINT, HWND, HWND>& Bars() {
    static CMap<UINT, UINT, HWND, HWND> bars;
    return bars;
  }
};
