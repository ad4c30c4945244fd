#pragma once
#include <afxwin.h>

class CDovoAutoHideDockBar;

// The button on an auto-hide bar that stands for a hidden pane.
class CDovoAutoHideButton : public CObject {
 public:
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
  DWORD m_alignment = CBRS_ALIGN_LEFT;
  CDovoAutoHideDockBar* m_parentBar = nullptr;
  BOOL m_highlighted = FALSE;
};
