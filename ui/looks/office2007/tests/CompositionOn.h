#pragma once
#include <windows.h>

// Stands in for the system's composition query, reporting glass on.
inline HRESULT WINAPI CompositionOn(BOOL* enabled) {
  *enabled = TRUE;
  return S_OK;
}
