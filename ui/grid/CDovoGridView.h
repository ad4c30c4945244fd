#pragma once
#include <afxwin.h>

class CDovoGridCtrl;

// A document view whose whole client area is one grid: the view makes the
// grid with its window, keeps it sized to its client area and hands it the
// focus. A derived view picks the grid class in CreateGrid.
class CDovoGridView : public CView {
  DECLARE_DYNCREATE(CDovoGridView)

 public:
  CDovoGridView() = default;
  ~CDovoGridView() override;
  CDovoGridView(const CDovoGridView&) = delete;
  CDovoGridView& operator=(const CDovoGridView&) = delete;

  // Null until the view's window exists, and again once it is gone.
  CDovoGridCtrl* GetGridCtrl() const { return m_pWndGridCtrl; }

 protected:
  // A new plain grid; null makes the view's creation fail.
  virtual CDovoGridCtrl* CreateGrid();
  // The grid paints itself.
  void OnDraw(CDC* /*dc*/) override {}
  // The grid prints itself: every row, on the printer's page less the
  // grid's margins.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // The grid's rows, first to last: 0 to 0 for fewer than two.
  void PrepareGridPrinting(CPrintInfo* info);
  // The printer's page less the grid's margins.
  void SetDrawingRect(CDC* dc, CPrintInfo* info);

  // Owned.
  CDovoGridCtrl* m_pWndGridCtrl = nullptr;
};
