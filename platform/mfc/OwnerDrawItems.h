#pragma once
#include <windows.h>

// Hands the owner-draw messages that reach a list or combo box by reflection
// to its virtual members; false for any other message.
template <class Control>
bool DispatchOwnerDrawItem(Control& control, UINT message, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM:
      control.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return true;
    case WM_MEASUREITEM:
      control.MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      return true;
    case WM_COMPAREITEM: {
      const int nResult = control.CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      if (pResult != nullptr) *pResult = nResult;
      return true;
    }
    case WM_DELETEITEM:
      control.DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
      return true;
    default:
      return false;
  }
}
