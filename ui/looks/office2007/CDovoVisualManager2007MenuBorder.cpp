#include <optional>

#include "ui/bars/CDovoControlBar.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Alignments of CDovoToolBarImages::DrawEx.
constexpr int kAlignStart = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignEnd = 2;

// The bar the outermost menu of the chain was opened from, or null for a context menu.
CDovoControlBar* BarOpeningMenuChain(CDovoPopupMenu* pMenu) {
  CDovoControlBar* pBar = nullptr;
  for (CDovoPopupMenu* pLevel = pMenu; pLevel != nullptr; pLevel = pLevel->GetParentPopupMenu()) {
    if (pLevel->m_pParentBtn != nullptr) pBar = dynamic_cast<CDovoControlBar*>(pLevel->m_pParentBtn->m_pWndParent);
  }
  return pBar;
}

// The border skin of a ribbon popup: a null skin leaves it frameless, no
// answer gives it a menu's border.
std::optional<CDovoControlRenderer*> RibbonPopupBorder(CDovoVisualManager2007& look,
                                                       const CDovoRibbonPanelMenuBar& bar) {
  if (bar.IsMainPanel()) {
    return SkinHasImage(look.m_ctrlRibbonMainPanel) ? &look.m_ctrlRibbonMainPanel : &look.m_ctrlPopupBorder;
  }
  if (bar.m_bCustomizeMenu && bar.m_bStatusBarMenu) return std::nullopt;
  if (bar.m_bCustomizeMenu && SkinHasImage(look.m_ctrlRibbonBorder_QAT)) return &look.m_ctrlRibbonBorder_QAT;
  // Type-10 styles frame a shown category or panel with the category back.
  const bool bOldStyle = look.m_nType == 10;
  if (bar.m_bCategoryPopup) return bOldStyle ? &look.m_ctrlRibbonCategoryBack : nullptr;
  if (bar.m_bFloaty && SkinHasImage(look.m_ctrlRibbonBorder_Floaty)) return &look.m_ctrlRibbonBorder_Floaty;
  if (bar.m_bPanelPopup) {
    if (bOldStyle) return &look.m_ctrlRibbonCategoryBack;
    return SkinHasImage(look.m_ctrlRibbonBorder_Panel) ? &look.m_ctrlRibbonBorder_Panel : nullptr;
  }
  return std::nullopt;
}

}  // namespace

void CDovoVisualManager2007::OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
    return;
  }
  auto* pRibbonBar = pMenu != nullptr ? dynamic_cast<CDovoRibbonPanelMenuBar*>(pMenu->GetMenuBar()) : nullptr;
  if (pRibbonBar != nullptr) {
    const std::optional<CDovoControlRenderer*> skin = RibbonPopupBorder(*this, *pRibbonBar);
    if (skin.has_value()) {
      if (*skin != nullptr) (*skin)->DrawFrame(pDC, rect);
      return;
    }
  }
  CDovoControlBar* pBar = BarOpeningMenuChain(pMenu);
  // A menu opened from a toolbar or menu bar joins its button the way the 2003 border does.
  if (pBar != nullptr && dynamic_cast<CDovoPopupMenuBar*>(pBar) == nullptr) {
    CDovoVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
    return;
  }
  m_ctrlPopupBorder.DrawFrame(pDC, rect);
}

void CDovoVisualManager2007::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
  CDovoToolBarImages& icon = nResizeFlags == 1   ? m_imgPopupResizeBarIconHV
                             : nResizeFlags == 3 ? m_imgPopupResizeBarIconHVT
                                                 : m_imgPopupResizeBarIconV;
  if (!CanDrawImage() || !SkinHasImage(m_ctrlPopupResizeBar) || icon.GetImageWell() == nullptr) {
    CDovoVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
    return;
  }
  m_ctrlPopupResizeBar.Draw(pDC, rect);
  // The corner icons sit in the corner the menu resizes from.
  const bool bCorner = nResizeFlags == 1 || nResizeFlags == 3;
  const int horizontal = bCorner ? kAlignEnd : kAlignCentre;
  const int vertical = nResizeFlags == 1 ? kAlignEnd : nResizeFlags == 3 ? kAlignStart : kAlignCentre;
  icon.DrawEx(pDC, rect, 0, horizontal, vertical);
}
