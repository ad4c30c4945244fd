/*
 * Draws ribbon panels and some of the parts on them, and gives their text colours.
 * OnDrawRibbonPanel sorts out the main panel first, then the panels that get no background, and
 * only then picks between the plain skin and that of a context category. OnFillRibbonPanelCaption
 * therefore has nothing left to paint and returns a colour. The edit, palette icon and popup
 * border methods handle the cases special to this look and pass the others to the 2007 code.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/CachedSkin.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Popups of menus and galleries lay their elements on the menu's own background.
bool InPopupOfAnotherKind(const CDovoRibbonPanel& panel) {
  // The cast gives null both for a panel without a parent window and for a parent of another
  // class, and either way the answer is false.
  const auto* bar = dynamic_cast<const CDovoRibbonPanelMenuBar*>(panel.GetParentWnd());
  return bar != nullptr && !bar->m_bPanelPopup;
}

}  // namespace

COLORREF CDovoVisualManager2010::OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel,
                                                   CRect rectCaption) {
  if (!CanDrawImage()) return CDovoVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
  if (auto* mainPanel = dynamic_cast<CDovoRibbonMainPanel*>(pPanel)) {
    if (mainPanel->IsBackstageView()) {
      // Only the rectangle of the commands is painted here, not the whole of rectPanel.
      m_ctrlRibbonBsPanelBack.Draw(pDC, mainPanel->GetCommandsRect(), 0);
    } else {
      // The skin reaches out over the menu's image margin on all sides. rectPanel is a copy, so
      // the caller's rectangle does not change.
      rectPanel.InflateRect(GetMenuImageMargin(), GetMenuImageMargin());
      m_ctrlRibbonMainPanel.Draw(pDC, rectPanel, 0);
    }
    return m_clrRibbonPanelText;
  }
  const BOOL highlighted = pPanel->IsHighlighted();
  COLORREF text = highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  // These panels get a text colour but no background. They leave before the context is looked up,
  // so they keep the plain text colours even in a context category.
  if (pPanel->IsMenuMode() || pPanel->IsCollapsed() || InPopupOfAnotherKind(*pPanel)) return text;

  // Skin and cache must be switched together: the cache keeps bitmaps made from its skin, so a
  // mixed pair would show one skin's image for another.
  CDovoControlRenderer* skin = &m_ctrlRibbonPanelBack;
  CDovoBitmapCache* cache = &m_cacheRibbonPanelBack;
  const CDovoRibbonCategory* category = pPanel->GetParentCategory();
  const int context = category != nullptr ? category->GetTabColor() : 0;
  const CDovoBaseRibbonElement* menuElement = pPanel->GetParentMenuElement();
  // A copy on the quick access toolbar keeps the plain colours, not its context's.
  if (context >= 1 && context <= 7 && (menuElement == nullptr || !menuElement->IsQATMode())) {
    ContextCategoryParts& parts = m_ctrlRibbonContextParts[context - 1];
    // A context without a panel image keeps the plain skin and cache, yet its text still takes the
    // context colours below.
    if (SkinHasImage(parts.m_ctrlPanel)) {
      skin = &parts.m_ctrlPanel;
      cache = &parts.m_cachePanel;
    }
    text = highlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
  }
  DrawCachedSkinByHeight(pDC, *skin, *cache, rectPanel, highlighted ? 1 : 0);
  return text;
}

COLORREF CDovoVisualManager2010::OnFillRibbonPanelCaption(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectCaption) {
  // The panel's own background runs under its caption.
  if (!CanDrawImage()) return CDovoVisualManager2007::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
  return m_clrRibbonPanelCaptionText;
}

COLORREF CDovoVisualManager2010::GetRibbonEditBackgroundColor(CDovoRibbonEdit* pEdit, BOOL bIsHighlighted,
                                                              BOOL bIsPaneHighlighted, BOOL bIsDisabled) {
  // For these edits the highlight flags have no effect on the background; only the disabled state
  // changes it.
  if (CanDrawImage() && pEdit != nullptr && pEdit->HasPanelPopupOption()) {
    return bIsDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorWindow;
  }
  return CDovoVisualManager2007::GetRibbonEditBackgroundColor(pEdit, bIsHighlighted, bIsPaneHighlighted, bIsDisabled);
}

void CDovoVisualManager2010::OnDrawRibbonPaletteButtonIcon(CDC* pDC, CDovoRibbonPaletteIcon* pButton, UINT idGlyph,
                                                           CRect rect) {
  if (!CanDrawImage() || pButton == nullptr) {
    CDovoVisualManager2007::OnDrawRibbonPaletteButtonIcon(pDC, pButton, idGlyph, rect);
    return;
  }
  int variant = CDovoGlyphImages::kBase;
  if (pButton->IsDisabled()) variant = m_nStyle2010 == kBlack ? CDovoGlyphImages::kGray : CDovoGlyphImages::kLightGray;
  CDovoGlyphImages::DrawCentered(pDC, idGlyph, rect, variant);
}

int CDovoVisualManager2010::GetRibbonPopupBorderSize(const CDovoBaseRibbonElement* pElement) const {
  // No border is given to an element outside a panel, or when there is no element. The null test
  // must come first, as GetParentPanel is called on the pointer.
  if (CanDrawImage() && (pElement == nullptr || pElement->GetParentPanel() == nullptr)) return 0;
  return CDovoVisualManager2007::GetRibbonPopupBorderSize(pElement);
}

void CDovoVisualManager2010::OnDrawRibbonButtonsGroupSeparator(CDC* pDC, CRect rect) {
  if (CanDrawImage()) m_ctrlRibbonBtnGroupSeparator.Draw(pDC, rect, 0);
}
