#pragma once
#include <afxwin.h>

class CDovoAutoHideToolBar;
class CDovoDockingControlBar;

// The tab on an auto-hide toolbar that stands for one hidden pane: icon and
// text side by side on a top or bottom strip, one above the other (the text
// turned to run downward) on a left or right one.
class CDovoAutoHideButton : public CObject {
  DECLARE_DYNCREATE(CDovoAutoHideButton)

 public:
  // Stands for the pane on the toolbar at the frame edge of the alignment;
  // the pane learns its toolbar and button.
  virtual BOOL Create(CDovoAutoHideToolBar* pParentBar, CDovoDockingControlBar* pAutoHideWnd, DWORD dwAlignment);
  virtual void ShowButton(BOOL bShow) { m_bVisible = bShow; }
  virtual BOOL IsVisible() const { return m_bVisible; }
  virtual void HighlightButton(BOOL bOn) { m_highlighted = bOn; }
  virtual BOOL IsHighlighted() const { return m_highlighted; }
  // Draws the button at the toolbar's client origin, through the look.
  virtual void OnDraw(CDC* pDC);
  virtual void OnFillBackground(CDC* pDC, CRect rect);
  // The widths say how thick the border is on each side.
  virtual void OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize);
  // The pane's text measured in the button's font, turned along the button;
  // no length at all while only the group's active button shows its text
  // and this one is not it.
  virtual CSize GetTextSize() const;
  // The pane docks again: as a tab of the first pane of its group when one
  // is given, else at its recent place. The button is gone afterwards.
  virtual void UnSetAutoHideMode(CDovoDockingControlBar* pFirstBarInGroup);

  // The button's size from the pane's small icon and text; unless
  // `bNatural`, no thinner than the thickest bar of the toolbar's row.
  CSize GetSize(BOOL bNatural) const;
  BOOL IsHorizontal() const { return (m_alignment & CBRS_ORIENT_HORZ) != 0; }
  // Slides the pane out (or back in) unless it is there already; a shown
  // pane makes its toolbar the active one of the group.
  void ShowAttachedWindow(BOOL bShow);

  CDovoDockingControlBar* GetAutoHideWindow() const { return m_pAutoHideWindow; }
  CDovoAutoHideToolBar* GetAutoHideToolBar() const { return m_pAutoHideToolBar; }
  // In toolbar client coordinates; always at the origin.
  CRect GetRect() const { return m_rect; }

  // Pixels of the border, of the margin inside it, and between icon and
  // text (wider when icon and text always stand side by side).
  static constexpr int kBorderSize = 1;
  static constexpr int kMarginSize = 2;
  static constexpr int kTextMargin = 2;
  static constexpr int kTextMarginFull = 10;

  // While set, only the button of a group's active toolbar shows its text,
  // the others their icon alone. Every look sets it when it becomes current:
  // the looks with tab-shaped buttons clear it.
  static inline BOOL m_showText = TRUE;

  // The CBRS_ALIGN_ flag of the frame edge the button stands on.
  DWORD GetAlignment() const { return m_alignment; }
  void SetAlignment(DWORD alignment) { m_alignment = alignment; }
  void SetHighlighted(BOOL highlighted) { m_highlighted = highlighted; }

  // Painted after the other buttons of the toolbar and hit first.
  BOOL m_bTop = FALSE;

 private:
  // Icon and text side by side whatever the pane has: the look overlaps
  // its buttons, or only the active button of a group shows its text.
  static BOOL IsFullStyle();
  BOOL IsActiveInGroup() const;
  // The look's extra thickness at the outer edge, scaled for the display.
  static int ExtraSize();

  CRect m_rect;
  DWORD m_alignment = CBRS_ALIGN_LEFT;
  BOOL m_bVisible = FALSE;
  BOOL m_highlighted = FALSE;
  // Neither is owned: the toolbar owns the button, the dock site the pane.
  CDovoAutoHideToolBar* m_pAutoHideToolBar = nullptr;
  CDovoDockingControlBar* m_pAutoHideWindow = nullptr;
};
