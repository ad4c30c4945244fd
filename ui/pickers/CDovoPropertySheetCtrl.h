#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoPropertySheet.h"

// A property sheet that lives as a child control of another window: its tab
// control and pages always fill its client area, and made by Create it
// deletes itself when its window goes. The owner must not delete it then.
class CDovoPropertySheetCtrl : public CDovoPropertySheet {
 public:
  CDovoPropertySheetCtrl(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0)
      : CDovoPropertySheet(pszCaption, pParentWnd, iSelectPage) {}

  // Not owned; translated before anything else.
  void SetAccelerators(HACCEL accelerators) { m_hAccel = accelerators; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The tab control at the client's size; every page keeps its place and
  // stretches to the client's right and bottom.
  void AdjustLayout();

  BOOL m_bAutoDelete = TRUE;
  static constexpr UINT kAdjustLayoutMessage = WM_USER + 1010;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  void PostNcDestroy() override;
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg LRESULT OnAdjustLayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  HACCEL m_hAccel = nullptr;
};
