#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoWnd.h"

// The base of every control bar: its bar style (CBRS_ bits) and whether it
// was made inside a dialog.
class CDovoBaseControlBar : public CDovoWnd {
 public:
  // The CBRS_ALIGN_ bits of the side the bar is docked at.
  virtual DWORD GetCurrentAlignment() const { return m_dwBarStyle & CBRS_ALIGN_ANY; }
  BOOL IsHorizontal() const { return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0; }
  // The nearest ancestor that is a mini frame, or null.
  CDovoMiniFrameWnd* GetParentMiniFrame() const {
    for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
      if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(parent)) return frame;
    }
    return nullptr;
  }
  // Undocked: the bar sits in a floating mini frame.
  virtual BOOL IsFloating() const { return GetParentMiniFrame() != nullptr; }
  virtual BOOL CanFloat() const { return m_bCanFloat; }

  DWORD m_dwBarStyle = 0;
  // TRUE when the bar's parent window was a CDialog when the bar was made.
  BOOL m_bIsDlgControl = FALSE;
  // The user may tear the bar off its dock; set when the bar is created.
  BOOL m_bCanFloat = FALSE;
};
