#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoGlobalData.h"

// The library's push button, check box and radio button.
class CDovoButton : public CButton {
 public:
  BOOL IsHighlighted() const { return m_bHighlighted; }
  BOOL IsPushed() const { return m_bPushed; }
  BOOL IsDefaultButton() const { return m_bDefaultButton; }
  BOOL IsChecked() const { return m_bChecked; }
  BOOL IsOnGlass() const { return m_bOnGlass; }

  // Paints the parent's background under the button.
  virtual void OnDrawParentBackground(CDC* pDC, CRect rect) { dovoGlobalData.DrawParentBackground(this, pDC, rect); }

  // The current look draws the button; the dialog re-skinning sets it directly.
  BOOL m_bVisualManagerStyle = FALSE;

 protected:
  BOOL m_bHighlighted = FALSE;
  BOOL m_bPushed = FALSE;
  BOOL m_bDefaultButton = FALSE;
  BOOL m_bChecked = FALSE;
  BOOL m_bOnGlass = FALSE;
};
