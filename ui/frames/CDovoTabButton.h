#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A scroll, list or close button of a tab window's strip. The look paints
// its face and border; the tab window picks the colour of its glyph.
class CDovoTabButton : public CDovoButton {
  DECLARE_DYNAMIC(CDovoTabButton)

 public:
  // Shows the button held down while something it opened has the mouse.
  void SetPushedHighlighted(BOOL bOn) {
    m_bPushed = bOn;
    m_bHighlighted = bOn;
  }

 protected:
  void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
  void OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) override;
};
