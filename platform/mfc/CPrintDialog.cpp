/*
 * Wraps the system print dialog around one PRINTDLG structure: the constructor sets flags and
 * ranges, DoModal or GetDefaults lets the system fill in the printer, and the other methods read
 * the result.
 */
#include "platform/mfc/CPrintDialog.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(0), pParentWnd), m_pd(m_pdActual), m_pdActual() {
  m_pd.lStructSize = sizeof(PRINTDLG);
  // A setup dialog chooses a printer without returning a DC; a print dialog asks for one.
  m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
  m_pd.nMinPage = 1;
  m_pd.nMaxPage = 0xFFFF;
  m_pd.nFromPage = 1;
  m_pd.nToPage = 0xFFFF;
  m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
  if (m_pd.hDC != nullptr) ::DeleteDC(m_pd.hDC);
}

INT_PTR CPrintDialog::DoModal() {
  HWND hWndTop = nullptr;
  m_pd.hwndOwner = CWnd::GetSafeOwner(m_pParentWnd, &hWndTop)->GetSafeHwnd();
  // A DC from an earlier run would be lost when the dialog returns a new one.
  if (m_pd.hDC != nullptr) {
    ::DeleteDC(m_pd.hDC);
    m_pd.hDC = nullptr;
  }
  const BOOL bResult = ::PrintDlg(&m_pd);
  // GetSafeOwner reports the top window it disabled, and it is enabled again whatever the outcome.
  if (hWndTop != nullptr) ::EnableWindow(hWndTop, TRUE);
  // A failure of the dialog looks the same as cancelling here.
  return bResult ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
  // The flags are put back afterwards, so a later DoModal still shows the dialog and asks for a
  // DC.
  const DWORD dwFlags = m_pd.Flags;
  m_pd.Flags |= PD_RETURNDEFAULT;
  m_pd.Flags &= ~static_cast<DWORD>(PD_RETURNDC);
  // The system refuses to fill handles that are already there; those stay
  // with their owner.
  m_pd.hDevMode = nullptr;
  m_pd.hDevNames = nullptr;
  const BOOL bResult = ::PrintDlg(&m_pd);
  m_pd.Flags = dwFlags;
  return bResult;
}

// The memory is left locked so that the pointer stays valid; the caller balances this with
// GlobalUnlock on hDevMode.
LPDEVMODE CPrintDialog::GetDevMode() const {
  return m_pd.hDevMode != nullptr ? static_cast<LPDEVMODE>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

CString CPrintDialog::GetDeviceName() const {
  if (m_pd.hDevNames == nullptr) return CString();
  const auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
  // The offsets in DEVNAMES count characters, hence the cast before adding. The name is copied
  // before the memory is unlocked.
  CString name(reinterpret_cast<LPCTSTR>(pNames) + pNames->wDeviceOffset);
  ::GlobalUnlock(m_pd.hDevNames);
  return name;
}

HDC CPrintDialog::CreatePrinterDC() {
  if (m_pd.hDevNames == nullptr) return nullptr;
  const auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
  const auto* pBase = reinterpret_cast<LPCTSTR>(pNames);
  // Without a mode, the DC gets the driver's default settings.
  const DEVMODE* pMode = m_pd.hDevMode != nullptr ? static_cast<const DEVMODE*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
  HDC hDC = ::CreateDC(pBase + pNames->wDriverOffset, pBase + pNames->wDeviceOffset, nullptr, pMode);
  if (pMode != nullptr) ::GlobalUnlock(m_pd.hDevMode);
  ::GlobalUnlock(m_pd.hDevNames);
  return hDC;
}
