#pragma once
#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"

// The small drop-down button that ends the quick access toolbar: it opens
// the ribbon's customize menu or, while buttons do not fit on the toolbar,
// a popup of the buttons left out.
class CDovoRibbonQuickAccessCustomizeButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonQuickAccessCustomizeButton)

 public:
  CDovoRibbonQuickAccessCustomizeButton();

  // The toolbar's children that got no room at the last layout, not owned;
  // the button itself ends a list that is not empty unless it sits in a popup.
  const std::vector<CDovoBaseRibbonElement*>& GetHiddenElements() const { return m_arHidden; }
  void SetHiddenElements(std::vector<CDovoBaseRibbonElement*> arHidden);

  CString GetToolTipText() const override;
  CSize GetRegularSize(CDC* pDC) override { return GetCompactSize(pDC); }
  CSize GetIntermediateSize(CDC* pDC) override { return GetCompactSize(pDC); }
  CSize GetCompactSize(CDC* pDC) override;
  CSize GetImageSize(RibbonImageType type) const override;
  BOOL HasMenu() const override { return TRUE; }
  BOOL OnShowPopupMenu() override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
  BOOL OnKey(BOOL bIsMenuKey) override;
  void OnLButtonDown(CPoint point) override;

  static constexpr UINT kMoreButtonsStringId = 16026;
  // The standard glyphs the button shows: its own drop mark, and the
  // more-buttons mark while buttons are hidden (mirrored right to left).
  static constexpr UINT kCustomizeGlyph = 29;
  static constexpr UINT kMoreButtonsGlyph = 31;
  static constexpr UINT kMoreButtonsGlyphRTL = 25;

 private:
  BOOL IsInPopup() const { return m_pParentMenu != nullptr; }
  void ShowHiddenElements(CDovoRibbonBar& bar, CPoint point);

  std::vector<CDovoBaseRibbonElement*> m_arHidden;
  CString m_strMoreButtons;
};
