#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// One button of a toolbar; its style holds the TBBS_ state bits the looks
// paint from.
class CDovoToolbarButton : public CObject {
  DECLARE_DYNCREATE(CDovoToolbarButton)

 public:
  CDovoToolbarButton() = default;
  // A button for a command showing image `image` of the toolbar strips, or
  // of the user images with `userImage`.
  CDovoToolbarButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE, BOOL locked = FALSE);
  ~CDovoToolbarButton() override = default;

  // Takes over what the other button shows and does; derived buttons copy
  // their own fields after these.
  virtual void CopyFrom(const CDovoToolbarButton& source);
  // The button moved to another bar.
  virtual void OnChangeParentWnd(CWnd* parent) { m_pWndParent = parent; }
  // The button leaves its bar or the bar ends what the mouse was doing.
  virtual void OnCancelMode() {}
  virtual void SetStyle(UINT style) { m_nStyle = style; }
  // What to redraw when the button changes.
  virtual CRect GetInvalidateRect() const { return m_rect; }
  BOOL IsSeparator() const { return (m_nStyle & TBBS_SEPARATOR) != 0; }

  // The command, 0 for a separator.
  UINT m_nID = 0;
  // The image in the toolbar strips, and the one in the user images.
  int m_iImage = -1;
  int m_iUserImage = -1;
  // The button shows its user image rather than its toolbar image.
  BOOL m_bUserButton = FALSE;
  CString m_strText;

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
