/*
 * Paints the backgrounds behind ribbon tabs and panels and picks the panel text colour. Both
 * methods fall back to the 2003 look when images cannot be drawn. The category path chooses a
 * plain or context skin with its matching cache, lets the popup helper finish or widen the area,
 * then draws through the cache. The panel path splits off the main panel and the scenic look
 * first, and otherwise draws an upper skin and, where one is loaded, a lower skin behind the
 * caption. Skin and cache have to be chosen as a pair, because the cache holds bitmaps rendered
 * from that skin.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/CachedSkin.h"
#include "ui/looks/office2007/PenLine.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

namespace {

// What a copy on the quick access toolbar opens keeps the plain colours, not its context's.
bool OnQuickAccessToolbar(const CDovoBaseRibbonElement* menuElement) {
  return menuElement != nullptr && menuElement->IsQATMode();
}

// In display mode the commands column stands on the toolbar gradient with a
// line at its right; otherwise the menu's skin reaches out to cover the
// image margin around the panel.
void DrawMainPanel(CDovoVisualManager2007& look, CDC* pDC, CDovoRibbonMainPanel* panel, CRect rect) {
  if (panel->IsDisplayMode()) {
    const CRect commands = panel->GetCommandsRect();
    CDovoDrawManager(*pDC).FillGradient(commands, look.m_clrToolBarGradientDark, look.m_clrToolBarGradientLight, TRUE);
    DrawPenLine(pDC, look.m_penToolBarBottomLine, CPoint(commands.right - 1, commands.top),
                CPoint(commands.right - 1, commands.bottom));
    return;
  }
  // The margin is one number used on all four sides: in the scenic look the skin's left side
  // width, otherwise the menu image margin. The panel must already be out of display mode here.
  const int margin =
      panel->IsScenicLook() ? look.m_ctrlRibbonMainPanel.GetParams().m_rectSides.left : look.GetMenuImageMargin();
  rect.InflateRect(margin, margin);
  look.m_ctrlRibbonMainPanel.Draw(pDC, rect, 0);
}

// A category shown by a collapsed panel's popup or by a minimized ribbon's
// popup; true when that case drew all there is. A collapsed panel's popup
// otherwise widens the background under its border.
bool DrawCategoryPopupCase(CDovoVisualManager2007& look, CDC* pDC, CDovoRibbonPanelMenu* popup,
                           CDovoControlRenderer& skin, CRect& rect) {
  if (popup == nullptr) return false;
  const CDovoRibbonPanelMenuBar* bar = popup->GetRibbonBar();
  if (bar->m_bPanelPopup) {
    // Types below 20 stretch only the skin's interior over the popup, so nothing is left for the
    // caller to draw.
    if (look.m_nType < 20) {
      skin.FillInteriorStretched(pDC, rect, 0);
      return true;
    }
    if (SkinHasImage(look.m_ctrlRibbonBorder_Panel)) {
      const CRect& sides = look.m_ctrlRibbonBorder_Panel.GetParams().m_rectSides;
      // The caller's rectangle is changed through the reference and false is returned, so the
      // caller's cached draw covers the wider area. With sides of 3, a 100 by 80 popup is painted
      // as 106 by 86.
      rect.InflateRect(sides.left, sides.top, sides.right, sides.bottom);
    }
    return false;
  }
  // Only a category popup whose rectangle starts at a negative coordinate gets the gradient; at
  // 0,0 or beyond it takes the normal skin.
  if (bar->m_bCategoryPopup && (rect.left < 0 || rect.top < 0)) {
    CDovoDrawManager(*pDC).FillGradient(rect, look.m_clrBarGradientDark, look.m_clrBarGradientLight, TRUE);
    return true;
  }
  return false;
}

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonCategoryTabsBackground(pDC, pCategory, rect);
    return;
  }
  if (pCategory->m_bIsPlainGradient) {
    CDovoDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
    return;
  }
  CDovoControlRenderer* skin = &m_ctrlRibbonCategoryBack;
  CDovoBitmapCache* cache = &m_cacheRibbonCategoryBack;
  const int colour = pCategory->GetTabColor();
  // Context colours run from 1 to 7 and the records from 0 to 6, so colour 3 uses record 2. Any
  // other value keeps the plain skin, which also keeps the index in range.
  if (colour > 0 && colour <= 7 && !OnQuickAccessToolbar(pCategory->GetParentMenuElement())) {
    skin = &m_ctrlRibbonContextCategory[colour - 1].m_ctrlBack;
    cache = &m_ctrlRibbonContextCategory[colour - 1].m_cacheBack;
  }
  // This has to come before the cached draw, because it may enlarge rect or finish the painting
  // itself.
  if (DrawCategoryPopupCase(*this, pDC, pCategory->GetParentMenu(), *skin, rect)) return;
  DrawCachedSkinByHeight(pDC, *skin, *cache, rect, 0);
}

COLORREF CDovoVisualManager2007::OnDrawRibbonPanel(CDC* pDC, CDovoRibbonPanel* pPanel, CRect rectPanel,
                                                   CRect rectCaption) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
  const BOOL highlighted = pPanel->IsHighlighted();
  if (auto* mainPanel = dynamic_cast<CDovoRibbonMainPanel*>(pPanel)) {
    DrawMainPanel(*this, pDC, mainPanel, rectPanel);
    return m_clrRibbonPanelText;
  }
  if (pPanel->IsScenicLook()) {
    // A scenic panel has no skin of its own here, just a separator two pixels wide beyond its
    // right edge. For a panel ending at x 200 the strip spans 200 to 202 and stays 4 pixels short
    // of top and bottom.
    if (!pPanel->m_bNoSeparator && !pPanel->IsCollapsed()) {
      const CRect strip(rectPanel.right, rectPanel.top + 4, rectPanel.right + 2, rectPanel.bottom - 4);
      DrawSeparator(pDC, strip, m_penToolBarBottomLineLight, m_penSeparatorLight, FALSE);
    }
    return highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  }
  CDovoRibbonCategory* category = pPanel->GetParentCategory();
  // No upper limit is needed on the colour, unlike for the tabs background: one context panel skin
  // serves every colour and nothing is indexed by it.
  const BOOL context =
      category != nullptr && category->GetTabColor() > 0 && !OnQuickAccessToolbar(pPanel->GetParentMenuElement());
  CDovoControlRenderer& top = context ? m_ctrlRibbonContextPanelBack_T : m_ctrlRibbonPanelBack_T;
  CDovoControlRenderer& bottom = context ? m_ctrlRibbonContextPanelBack_B : m_ctrlRibbonPanelBack_B;
  CDovoBitmapCache& topCache = context ? m_cacheRibbonContextPanelBack_T : m_cacheRibbonPanelBack_T;
  CDovoBitmapCache& bottomCache = context ? m_cacheRibbonContextPanelBack_B : m_cacheRibbonPanelBack_B;
  COLORREF text = highlighted ? m_clrRibbonPanelTextHighlighted : m_clrRibbonPanelText;
  if (context) text = highlighted ? m_clrRibbonContextPanelTextHighlighted : m_clrRibbonContextPanelText;
  // The text colour is settled before this test, so a panel that draws no background still returns
  // the right one.
  if (pPanel->IsCollapsed() || rectCaption.Height() <= 0 || !SkinHasImage(top)) return text;
  const int index = highlighted ? 1 : 0;
  const BOOL twoParts = SkinHasImage(bottom);
  CRect upper = rectPanel;
  // The upper part ends where the caption begins. A panel from 0 to 90 with a caption 17 high
  // gives an upper part of 0 to 73 and a lower one of 73 to 90; without a lower skin the upper one
  // covers the whole panel.
  if (twoParts) upper.bottom = rectPanel.bottom - rectCaption.Height();
  DrawCachedSkinByHeight(pDC, top, topCache, upper, index);
  if (twoParts)
    DrawCachedSkinByHeight(pDC, bottom, bottomCache, CRect(upper.left, upper.bottom, upper.right, rectPanel.bottom),
                           index);
  return text;
}
