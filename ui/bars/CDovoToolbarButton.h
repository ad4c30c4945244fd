#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// One button of a toolbar; its style holds the TBBS_ state bits the looks
// paint from.
class CDovoToolbarButton {
 public:
  virtual ~CDovoToolbarButton() = default;

  // The library fonts were made again; buttons with windows of their own
  // give them the new fonts.
  virtual void OnGlobalFontsChanged() {}
  // In customize mode a button that cannot be customized shows disabled.
  virtual BOOL IsUsableInCustomizeMode() const { return TRUE; }
  // Disabled as its text shows it: by customizability in customize mode, else by the disabled bit.
  BOOL IsShownDisabled() const {
    return CDovoToolBar::IsCustomizeMode() ? !IsUsableInCustomizeMode() : (m_nStyle & TBBS_DISABLED) != 0;
  }

  UINT m_nStyle = 0;
  // Where the button sits, in its bar's client coordinates.
  CRect m_rect;
  // The bar that holds the button, or null.
  CWnd* m_pWndParent = nullptr;
  // The orientation of the bar the button sits on.
  BOOL m_bHorz = TRUE;
  // A locked button belongs to a bar the user cannot customize.
  BOOL m_bLocked = FALSE;
};

inline void CDovoToolBar::OnGlobalFontsChanged() {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    m_Buttons.GetNext(position)->OnGlobalFontsChanged();
  }
}
