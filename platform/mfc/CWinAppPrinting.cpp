#include "platform/mfc/CWinApp.h"

#include <winspool.h>

#include "platform/mfc/CPrintDialog.h"

namespace {

// Whether the device names name the device lpszDeviceName.
bool NamesDevice(HGLOBAL hDevNames, LPCTSTR lpszDeviceName) {
  const auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(hDevNames));
  if (pNames == nullptr) return false;
  const bool bSame = ::lstrcmpi(reinterpret_cast<LPCTSTR>(pNames) + pNames->wDeviceOffset, lpszDeviceName) == 0;
  ::GlobalUnlock(hDevNames);
  return bSame;
}

// The printer's current device mode in new global memory, or null.
HGLOBAL CurrentDevMode(LPTSTR lpDeviceName) {
  HANDLE hPrinter = nullptr;
  if (!::OpenPrinter(lpDeviceName, &hPrinter, nullptr)) return nullptr;
  HGLOBAL hDevMode = nullptr;
  const LONG nSize = ::DocumentProperties(nullptr, hPrinter, lpDeviceName, nullptr, nullptr, 0);
  if (nSize > 0) hDevMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(nSize));
  if (auto* pDevMode = hDevMode != nullptr ? static_cast<DEVMODE*>(::GlobalLock(hDevMode)) : nullptr) {
    const LONG nResult = ::DocumentProperties(nullptr, hPrinter, lpDeviceName, pDevMode, nullptr, DM_OUT_BUFFER);
    ::GlobalUnlock(hDevMode);
    if (nResult != IDOK) {
      ::GlobalFree(hDevMode);
      hDevMode = nullptr;
    }
  }
  ::ClosePrinter(hPrinter);
  return hDevMode;
}

}  // namespace

AfxOwnedPrinterHandles::~AfxOwnedPrinterHandles() {
  if (hDevNames != nullptr) ::GlobalFree(hDevNames);
  if (hDevMode != nullptr) ::GlobalFree(hDevMode);
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld) {
  // A handle chosen again is kept, not freed under its new owner.
  if (bFreeOld) {
    if (m_hDevNames != nullptr && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
    if (m_hDevMode != nullptr && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
  }
  m_hDevNames = hDevNames;
  m_hDevMode = hDevMode;
}

void CWinApp::DevModeChange(LPTSTR lpDeviceName) {
  if (m_hDevNames == nullptr || lpDeviceName == nullptr || !NamesDevice(m_hDevNames, lpDeviceName)) return;
  HGLOBAL hDevMode = CurrentDevMode(lpDeviceName);
  if (hDevMode != nullptr) SelectPrinter(m_hDevNames, hDevMode);
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
  if (m_hDevNames == nullptr) {
    PRINTDLG defaults = {};
    defaults.lStructSize = sizeof(PRINTDLG);
    defaults.Flags = PD_RETURNDEFAULT;
    if (::PrintDlg(&defaults)) SelectPrinter(defaults.hDevNames, defaults.hDevMode);
  }
  if (m_hDevNames == nullptr) return FALSE;
  pPrintDlg->hDevNames = m_hDevNames;
  pPrintDlg->hDevMode = m_hDevMode;
  return TRUE;
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD) {
  // Without a printer of our own the dialog offers the system's choice.
  GetPrinterDeviceDefaults(&pPD->m_pd);
  const INT_PTR nResult = pPD->DoModal();
  // The dialog may have replaced the handles it was lent, freeing them.
  SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode, FALSE);
  return nResult;
}
