#pragma once
#include <afxwin.h>

// The library's edit control; the looks read how its browse button is drawn.
class CDovoEdit : public CEdit {
 public:
  // Set while the edit lies on glass: its button then keeps its alpha.
  BOOL IsOnGlass() const { return m_bOnGlass; }
  // Set while the edit draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
};
