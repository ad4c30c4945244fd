#pragma once
#include <afxwin.h>

class CDovoAutoHideDockBar;
class CDovoAutoHideToolBar;
class CDovoDockingControlBar;

// The button on an auto-hide bar that stands for a hidden pane.
class CDovoAutoHideButton : public CObject {
 public:
  // Stands for the pane on the toolbar at the frame edge of the alignment;
  // the pane learns its toolbar and button.
  virtual BOOL Create(CDovoAutoHideToolBar* pParentBar, CDovoDockingControlBar* pAutoHideWnd, DWORD dwAlignment);
  // The button's size from the pane's small icon and text; unless
  // `bNatural`, no thinner than the thickest bar of the toolbar's row.
  CSize GetSize(BOOL bNatural) const;
  // The pane's text measured in the button's font, along the button.
  virtual CSize GetTextSize() const;
  BOOL IsHorizontal() const { return (m_alignment & CBRS_ORIENT_HORZ) != 0; }
  CDovoDockingControlBar* GetAutoHideWindow() const { return m_pAutoHideWindow; }

  // Pixels of the border, of the margin inside it, and between icon and text.
  static constexpr int kBorderSize = 1;
  static constexpr int kMarginSize = 2;
  static constexpr int kTextMargin = 2;
  static constexpr int kTextMarginFull = 10;

  // Wide buttons that show their pane's name beside the icon.
  static inline BOOL m_showText = TRUE;

  // The CBRS_ALIGN_ flag of the frame edge the button stands on.
  DWORD GetAlignment() const { return m_alignment; }
  void SetAlignment(DWORD alignment) { m_alignment = alignment; }
  // The mouse is over the button.
  BOOL IsHighlighted() const { return m_highlighted; }
  void SetHighlighted(BOOL highlighted) { m_highlighted = highlighted; }
  // The auto-hide bar that holds the button, NULL before it is placed.
  CDovoAutoHideDockBar* GetParentToolBar() const { return m_parentBar; }
  void SetParentToolBar(CDovoAutoHideDockBar* pBar) { m_parentBar = pBar; }

 private:
  // Neither is owned: the toolbar owns the button, the dock site the pane.
  CDovoAutoHideToolBar* m_pAutoHideToolBar = nullptr;
  CDovoDockingControlBar* m_pAutoHideWindow = nullptr;
  DWORD m_alignment = CBRS_ALIGN_LEFT;
  CDovoAutoHideDockBar* m_parentBar = nullptr;
  BOOL m_highlighted = FALSE;
};
