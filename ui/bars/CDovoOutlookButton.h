#pragma once
#include "ui/bars/CDovoToolbarButton.h"

class CDovoOutlookBarPane;

// A shortcut button of an outlook bar pane: a large image with its label
// wrapped under it (a vertical pane) or beside it (a horizontal one).
class CDovoOutlookButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoOutlookButton)

 public:
  CDovoOutlookButton() = default;
  ~CDovoOutlookButton() override = default;

  // Only an outlook bar pane takes a dragged outlook button.
  BOOL CanBeDroppedOn(const CDovoToolBar* bar) const override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // Measures the label in the DC's font; a label wider than the default
  // width is drawn left-aligned with an ellipsis.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  void OnChangeParentWnd(CWnd* parent) override;
  // The standard image only.
  void SetImage(int image) override { m_iImage = image; }

  // The pane the button sits on, or null; not owned.
  CDovoOutlookBarPane* m_pWndParentBar = nullptr;
  // Set by the pane's layout.
  CSize m_sizeImage{0, 0};
  // The label fits the width and is drawn centred.
  BOOL m_bIsCenterText = TRUE;

 private:
  CSize CalculateVerticalSize(CDC* pDC, const CSize& sizeDefault);
  CSize CalculateHorizontalSize(CDC* pDC, const CSize& sizeDefault);
  void DrawLabel(CDC* pDC, const CRect& rect, BOOL highlighted);
  // The pane's settings; a button off a pane has none of them.
  BOOL PaneBlendsHighlight() const;
  BOOL PaneHasBackgroundImage() const;
};
