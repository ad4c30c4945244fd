#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoShadowRenderer.h"

// The soft shadow of a popup as a layered window of its own, moved right
// (left in right-to-left layout) and down from the window that casts it,
// and kept just behind that window.
class CDovoShadowWnd : public CWnd {
 public:
  // The owner is not owned. `depth` is how far the shadow is moved; `depth2`,
  // when not 0, how large it is drawn; corners of that size are left clear.
  CDovoShadowWnd(CWnd* owner, int depth, int depth2 = 0, CSize cornerSize = CSize(0, 0));

  // FALSE without layered windows or on a screen of 8 bits per pixel or fewer.
  virtual BOOL Create();
  // Renders the shadow into the layered window.
  void Repaint();
  void SetTransparency(BYTE transparency);
  BYTE GetTransparency() const { return m_transparency; }
  // Moves the shadow behind the owner.
  void UpdatePosition();

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_pOwner;
  int m_nOffset;
  int m_nShadowSize;
  CSize m_cornerSize;
  CDovoShadowRenderer m_renderer;
  BOOL m_bRightToLeft = FALSE;
  BYTE m_transparency = 255;
};
