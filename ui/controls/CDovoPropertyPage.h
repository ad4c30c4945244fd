#pragma once
#include <afxdlgs.h>

#include "ui/controls/CDovoDlgImpl.h"

class CDovoPopupMenu;
class CDovoPropertySheet;
class CDovoToolBarImages;

// A page of a CDovoPropertySheet: the current look re-skins its controls
// and fills its background; it tells its sheet when it becomes active.
// In any other sheet it is styled alone.
class CDovoPropertyPage : public CPropertyPage {
  DECLARE_DYNCREATE(CDovoPropertyPage)

 public:
  CDovoPropertyPage();
  explicit CDovoPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

  void EnableVisualManagerStyle(BOOL enable = TRUE, const CList<UINT, UINT>* skippedIds = nullptr);
  void EnableLayout(BOOL enable = TRUE, CRuntimeClass* layoutClass = nullptr);
  void SetActiveMenu(CDovoPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }

  virtual BOOL IsVisualManagerStyle() const { return m_Impl.m_bVisualManagerStyle; }
  virtual void AdjustControlsLayout();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL OnApply() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  CDovoDlgImpl m_Impl{*this};
  // The images of the page's item in the sheet's tree; -1 for none.
  int m_nTreeImage = -1;
  int m_nActiveTreeImage = -1;
  // Set by the sheet.
  HTREEITEM m_hTreeItem = nullptr;
  // The sheet draws a header strip above the pages.
  BOOL m_underHeader = FALSE;
  // The top strip the sheet's wizard line covers; empty without one.
  CRect m_rectHeader;
  // In page client coordinates.
  CRect m_rectBackstagePicture;
  // Drawn behind the page in backstage mode; borrowed.
  CDovoToolBarImages* m_pBackstagePicture = nullptr;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnNcPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnRedrawHeader(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // The sheet this page sits in, or null in any other sheet.
  CDovoPropertySheet* GetDovoSheet() const;
  CRect ComputeHeaderStrip() const;
};
