#pragma once
#include <afxwin.h>

// One element of a ribbon, a status bar or a popup panel. The bar that owns
// it sets its rectangle and its states as the mouse and keyboard move.
class CDovoBaseRibbonElement : public CObject {
 public:
  ~CDovoBaseRibbonElement() override = default;

  virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // Keyboard focus.
  virtual BOOL IsFocused() const { return m_bIsFocused; }
  virtual BOOL IsPressed() const { return m_bIsPressed; }
  virtual BOOL IsDisabled() const { return m_bIsDisabled; }
  virtual BOOL IsChecked() const { return m_bIsChecked; }

  virtual void SetRect(const CRect& rect) { m_rect = rect; }
  CRect GetRect() const { return m_rect; }
  // TRUE for the copy of an element shown on the quick-access toolbar.
  BOOL IsQATMode() const { return m_bQuickAccessMode; }

 protected:
  CRect m_rect;
  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsFocused = FALSE;
  BOOL m_bIsPressed = FALSE;
  BOOL m_bIsDisabled = FALSE;
  BOOL m_bIsChecked = FALSE;
  BOOL m_bQuickAccessMode = FALSE;
};
