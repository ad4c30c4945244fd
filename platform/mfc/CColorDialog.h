#pragma once
#include "platform/mfc/CCommonDialog.h"

#include <commdlg.h>

// The system's colour chooser over m_cc. The custom colours are shared by
// every colour dialog of the program, and kept between them.
class CColorDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CColorDialog)

 public:
  explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

  // IDOK or IDCANCEL; the owner is disabled meanwhile.
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return m_cc.rgbResult; }
  // While the dialog runs: shows clr as the chosen colour. Before it
  // runs: the colour it starts from.
  void SetCurrentColor(COLORREF clr);
  static COLORREF* PASCAL GetSavedCustomColors();

  CHOOSECOLOR m_cc;
};
