/*
 * Builds a movable global block holding a DEVNAMES header followed by three null-terminated
 * strings: driver, device and output. The caller owns the block and must free it.
 */
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <string>

// A DEVNAMES block in global memory, as a printer dialog makes it.
inline HGLOBAL DevNames(const std::wstring& driver, const std::wstring& device, const std::wstring& output) {
  const std::wstring strings = driver + L'\0' + device + L'\0' + output + L'\0';
  HGLOBAL hNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + strings.size() * sizeof(wchar_t));
  auto* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
  // Offsets count characters from the start of the block, not bytes. The header's four WORDs make
  // the first 4; a driver name of three letters then puts the device at 4 + 3 + 1 = 8.
  const WORD first = sizeof(DEVNAMES) / sizeof(wchar_t);
  pNames->wDriverOffset = first;
  pNames->wDeviceOffset = static_cast<WORD>(first + driver.size() + 1);
  pNames->wOutputOffset = static_cast<WORD>(pNames->wDeviceOffset + device.size() + 1);
  std::copy(strings.begin(), strings.end(), reinterpret_cast<wchar_t*>(pNames) + first);
  ::GlobalUnlock(hNames);
  return hNames;
}
