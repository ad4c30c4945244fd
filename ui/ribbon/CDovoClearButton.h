#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

class CDovoRibbonEdit;

// The cross at the right of a search edit: it empties the text, and sends
// no command.
class CDovoClearButton : public CDovoButton {
 public:
  explicit CDovoClearButton(CDovoRibbonEdit& edit);

  // Drawn on the frame's glass, in a quick access toolbar in the caption.
  void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }

 protected:
  void OnFillBackground(CDC* pDC, const CRect& rectClient) override;
  void OnDrawBorder(CDC* /*pDC*/, CRect& /*rectClient*/, UINT /*uiState*/) override {}

  afx_msg BOOL OnClicked();
  DECLARE_MESSAGE_MAP()

  CDovoRibbonEdit& m_edit;
};
