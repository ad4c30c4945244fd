#pragma once
#include <afxwin.h>

// An element of the ribbon: a tab, a button, a panel's launch button. The
// looks read its rectangle and its state.
class CDovoBaseRibbonElement : public CObject {
 public:
  CDovoBaseRibbonElement() = default;
  ~CDovoBaseRibbonElement() override = default;

  virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
  // Has the keyboard focus.
  virtual BOOL IsFocused() const { return m_bIsFocused; }
  virtual BOOL IsPressed() const { return m_bIsPressed; }
  virtual BOOL IsDisabled() const { return m_bIsDisabled; }
  virtual BOOL IsChecked() const { return m_bIsChecked; }
  virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }

  CRect GetRect() const { return m_rect; }
  void SetRect(const CRect& rect) { m_rect = rect; }
  // The window the element is drawn in: the ribbon bar or a popup's bar.
  CWnd* GetParentWnd() const { return m_pParentWnd; }

  BOOL m_bIsHighlighted = FALSE;
  BOOL m_bIsFocused = FALSE;
  BOOL m_bIsPressed = FALSE;
  BOOL m_bIsDisabled = FALSE;
  BOOL m_bIsChecked = FALSE;
  BOOL m_bIsDroppedDown = FALSE;
  CWnd* m_pParentWnd = nullptr;

 protected:
  CRect m_rect;
};
