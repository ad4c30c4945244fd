#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDlgImpl.h"

class CDovoClosePopupDialogImpl;
class CDovoLocalResource;
class CDovoPopupMenu;
class CDovoToolBarImages;

// The library's dialog: the current look may paint its background, controls
// and frame; its implementation object does the re-skinning, placement,
// layout and popup-menu tracking.
class CDovoDialog : public CDialog {
  DECLARE_DYNAMIC(CDovoDialog)

 public:
  CDovoDialog();
  explicit CDovoDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDovoDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  ~CDovoDialog() override;

  void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL nonClientArea = FALSE,
                                const CList<UINT, UINT>* skippedIds = nullptr);
  BOOL IsVisualManagerStyle() const { return m_Impl.m_bVisualManagerStyle; }
  BOOL IsVisualManagerNCArea() const { return m_Impl.m_bVisualManagerNCArea; }
  void EnableLayout(BOOL enable = TRUE, CRuntimeClass* layoutClass = nullptr, BOOL sizeGripper = TRUE);
  // Ignored while a high-contrast scheme is on.
  void SetWhiteBackground(BOOL enable = TRUE);
  BOOL IsBackstageMode() const { return m_Impl.m_bBackstageMode; }

  virtual void AdjustControlsLayout() { m_Impl.AdjustControlsLayout(); }
  virtual BOOL ApplyWindowPlacement(const WINDOWPLACEMENT& placement) { return m_Impl.ApplyWindowPlacement(placement); }
  // Draws into the backstage image rectangle when no backstage image is set.
  virtual void OnDrawBackstageImage(CDC* /*pDC*/, const CRect& /*rect*/) {}
  // The popup menu opened from this dialog, or null once it closed.
  virtual void SetActiveMenu(CDovoPopupMenu* pMenu) { m_Impl.SetActiveMenu(pMenu); }

  INT_PTR DoModal() override;
  BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr) override;
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The template name this dialog was made from: a numeric id as "%d", else
  // the name; empty for a template-less dialog.
  CString GetTemplateName() const;

  CDovoDlgImpl m_Impl;

  // Painted over the background when set; no setter exists in this system.
  HBITMAP m_hBkgrBitmap = nullptr;
  CSize m_sizeBkgrBitmap = CSize(0, 0);
  CBrush m_brBkgr;
  // 0 tiled; 2 top-right; 3 bottom-left; 4 bottom-right; else top-left.
  int m_nBkgrBitmapLocation = -1;
  BOOL m_bAutoDestroyBmp = FALSE;
  BOOL m_bWasMaximized = FALSE;
  // Set by the library's own dialogs, whose templates are library resources.
  BOOL m_bLibraryTemplate = FALSE;
  CRect m_rectBackstageWatermark;
  // Borrowed; set by the backstage view.
  CDovoToolBarImages* m_pBackstageWatermark = nullptr;
  // Set by an edit that shows this dialog in its popup; owned.
  CDovoClosePopupDialogImpl* m_pParentEdit = nullptr;

 protected:
  void OnOK() override;
  void OnCancel() override;
  void PreInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnDestroy();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnNcPaint();
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnDWMCompositionChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSysColorChange();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg UINT OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData);

  DECLARE_MESSAGE_MAP()

 private:
  // Lives from Create or DoModal until PreInitDialog.
  CDovoLocalResource* m_pLocaRes = nullptr;
};
