#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

class CDovoToolBarImages;

// The round Back button of the wizard on glass: it subclasses the wizard's
// own Back button and draws the glyph of its state from its sheet's strips.
class CDovoPropSheetBtn : public CDovoButton {
 public:
  // Glyph index in the sheet's strips: 0 disabled, 1 normal, 2 hot, 3 pressed.
  int GetGlyphState() const;
  // The 16-colour strip on poor displays and in high contrast, when it holds
  // glyphs; the 32-bit strip otherwise.
  static CDovoToolBarImages& SelectGlyphs(CDovoToolBarImages& glyphs32, CDovoToolBarImages& glyphs16);
  // The platform draws an owner-drawn button's press through this path:
  // it shows the glyph too, not a plain face.
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

 protected:
  // The parent's background, then the glyph of the state, centred.
  void DrawGlyph(CDC& dc);
  afx_msg void OnPaint();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  DECLARE_MESSAGE_MAP()
};
