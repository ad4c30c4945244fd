#pragma once
#include <afxcmn.h>

// The library's tree view: in the look's style its background, text, line
// and item colours and its border come from the current look; otherwise it
// is the platform control.
class CDovoTreeCtrl : public CTreeCtrl {
  DECLARE_DYNAMIC(CDovoTreeCtrl)

 public:
  // Hands the look's colours to the platform control, or its own defaults
  // back outside the look's style.
  void UpdateColors();

  // The owner may set it before the window exists; afterwards
  // "ZURE_ONSETCONTROLVMMODE" switches it.
  BOOL m_bVisualManagerStyle = FALSE;

 protected:
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void ColorItem(NMTVCUSTOMDRAW* pDraw);
};
