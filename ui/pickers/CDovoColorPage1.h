/*
 * Puts two picker controls on one page, which reports their clicks to the dialog through a pointer
 * that has to be set before the page's window is created.
 */
#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

class CDovoColorDialog;

// The colour dialog's standard page: the hexagon of colours and the greys.
class CDovoColorPage1 : public CDovoPropertyPage {
  DECLARE_DYNCREATE(CDovoColorPage1)

 public:
  static constexpr UINT IDD = 16962;
  // Both ids have to exist in the template IDD names, since DoDataExchange attaches the pickers by
  // them.
  static constexpr UINT kHexagonId = 16974;
  static constexpr UINT kGreysId = 16972;

  CDovoColorPage1() : CDovoPropertyPage(IDD) {}

  CDovoColorPickerCtrl m_hexpicker;
  CDovoColorPickerCtrl m_hexpickerGreyScale;
  // Not owned.
  CDovoColorDialog* m_pDialog = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnHexagonClicked();
  afx_msg void OnGreysClicked();
  afx_msg void OnPickerDoubleClicked();
  DECLARE_MESSAGE_MAP()
};
