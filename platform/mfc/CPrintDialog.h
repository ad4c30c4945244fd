#pragma once
#include "platform/mfc/CDialog.h"

#include <commdlg.h>

// The system's Print or Print Setup dialog over m_pd. The printer DC the
// dialog returns (PD_RETURNDC) belongs to the object and goes with it. The
// device names and mode do not: they are the application's printer, lent
// by CWinApp (GetPrinterDeviceDefaults, DoPrintDialog), or the caller's.
class CPrintDialog : public CDialog {
  DECLARE_DYNAMIC(CPrintDialog)

 public:
  explicit CPrintDialog(BOOL bPrintSetupOnly,
                        DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                        PD_NOSELECTION,
                        CWnd* pParentWnd = nullptr);
  ~CPrintDialog() override;

  // IDOK or IDCANCEL; the owner is disabled meanwhile.
  INT_PTR DoModal() override;
  // The default printer's settings without a dialog, in handles the caller
  // frees; FALSE without a printer.
  BOOL GetDefaults();
  // A DC for the chosen printer, made from the device names and mode; the
  // caller deletes it.
  HDC CreatePrinterDC();
  HDC GetPrinterDC() const { return m_pd.hDC; }
  LPDEVMODE GetDevMode() const;
  CString GetDeviceName() const;
  int GetFromPage() const { return (m_pd.Flags & PD_PAGENUMS) != 0 ? m_pd.nFromPage : -1; }
  int GetToPage() const { return (m_pd.Flags & PD_PAGENUMS) != 0 ? m_pd.nToPage : -1; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }

  PRINTDLG& m_pd;

 private:
  PRINTDLG m_pdActual;
};
