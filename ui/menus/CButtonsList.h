#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoToolbarButton;
class CDovoToolBarImages;

// A grid of toolbar buttons on a dialog, one cell per button, of which the
// user picks one with the mouse or the arrow keys. It subclasses an
// owner-drawn button of the template and tells its parent of every new
// choice with BN_CLICKED. The buttons belong to the owner.
class CButtonsList : public CButton {
 public:
  CButtonsList() = default;
  ~CButtonsList() override = default;

  // The strip the buttons' images come from; it sets the cell size and
  // empties the list.
  void SetImages(CDovoToolBarImages* pImages);
  void AddButton(CDovoToolbarButton* pButton);
  // The buttons leave the list, not deleted; the scroll bar stays, empty.
  void RemoveButtons();
  // Null selects nothing; choosing the selection again tells nobody.
  void SelectButton(CDovoToolbarButton* pButton);
  // The first button showing the image; a negative index selects nothing.
  // FALSE, the selection unchanged, when no button shows it.
  BOOL SelectButton(int iImage);

  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

  // Not owned, in order. Their rectangles are in list coordinates; on
  // screen each sits m_iScrollOffset higher.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> m_Buttons;
  CDovoToolBarImages* m_pImages = nullptr;
  // A cell: the image plus 6 pixels across and 7 down.
  CSize m_sizeButton = CSize(0, 0);
  BOOL m_bLayoutDone = FALSE;
  CDovoToolbarButton* m_pSelButton = nullptr;
  // In pixels; m_iScrollPage counts rows.
  int m_iScrollOffset = 0;
  int m_iScrollTotal = 0;
  int m_iScrollPage = 0;
  // Made by the first layout that needs it, then kept.
  CScrollBar m_wndScrollBar;
  // A click also starts an OLE drag of the button.
  BOOL m_bEnableDrag = FALSE;

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnSysColorChange();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr UINT kScrollBarId = 1;
  static constexpr int kRowGap = 5;
  static constexpr int kColumnGap = 4;

  int RowStep() const { return m_sizeButton.cy + kRowGap; }
  CRect ScrolledRect(const CDovoToolbarButton& button) const;
  void RebuildLocations();
  void UpdateScrollRange(const CRect& area, int lastBottom);
  void PlaceScrollBar();
  void DrawButtons(CDC& dc, const CRect& rectItem);
  void RedrawSelection();
  void InvalidateCell(const CDovoToolbarButton* pButton);
  void ScrollSelectionIntoView();
  void ScrollTo(int offset);
  CDovoToolbarButton* HitTest(CPoint point) const;
  void DragButton(CDovoToolbarButton& button);
  void NotifyParent();
};
