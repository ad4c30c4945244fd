/*
 * Builds a DEVNAMES block by hand from driver, printer and port, gives it to the application and
 * has that fetch the driver's settings.
 */
#pragma once
#include <afxwin.h>

#include <cwchar>

// Makes the named printer the application's, with its driver's default
// settings, as the print setup dialog would; FALSE when it has none.
inline BOOL SelectApplicationPrinter(const wchar_t* printer, const wchar_t* port = L"FILE:") {
  const wchar_t driver[] = L"winspool";
  const size_t driverLength = std::wcslen(driver) + 1;
  const size_t printerLength = std::wcslen(printer) + 1;
  const size_t portLength = std::wcslen(port) + 1;
  HGLOBAL names = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT,
                                sizeof(DEVNAMES) + (driverLength + printerLength + portLength) * sizeof(wchar_t));
  auto* header = static_cast<DEVNAMES*>(::GlobalLock(names));
  auto* text = reinterpret_cast<wchar_t*>(header);
  // Offsets count characters, not bytes: DEVNAMES takes 8 bytes, so the driver name starts at 4
  // and the printer name at 4 + 9 = 13.
  header->wDriverOffset = sizeof(DEVNAMES) / sizeof(wchar_t);
  header->wDeviceOffset = static_cast<WORD>(header->wDriverOffset + driverLength);
  header->wOutputOffset = static_cast<WORD>(header->wDeviceOffset + printerLength);
  std::wcscpy(text + header->wDriverOffset, driver);
  std::wcscpy(text + header->wDeviceOffset, printer);
  std::wcscpy(text + header->wOutputOffset, port);
  ::GlobalUnlock(names);
  CWinApp* app = AfxGetApp();
  // The application owns the block from here on, so it is not freed here. DevModeChange compares
  // its argument with these names, so they must be set first.
  app->SelectPrinter(names, nullptr);
  CString device(printer);
  app->DevModeChange(device.GetBuffer());
  device.ReleaseBuffer();
  return app->m_hDevMode != nullptr;
}
