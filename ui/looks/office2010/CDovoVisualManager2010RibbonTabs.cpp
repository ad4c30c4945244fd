/*
 * Draws the ribbon's category tabs, the background behind them and the minimize button.
 * OnDrawRibbonCategoryTab first settles the tab's state, then picks plain or context skins and
 * colours, and paints glow, tab and separator in that order before it returns the text colour.
 * Whether the ribbon is minimized matters throughout, since an active tab then looks selected only
 * while its popup is open.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr DWORD kMinimized = 1;

// The tab skin's frames: 0 hot or pressed, 1 selected, 2 selected while keys move through the bar.
int TabFrame(BOOL bSelected, const CDovoRibbonBar* bar) {
  // A missing bar counts as one without key navigation and gives frame 1.
  if (!bSelected) return 0;
  return bar != nullptr && bar->GetKeyboardNavLevel() >= 0 ? 2 : 1;
}

// The glow rises half its height above the tab and, when narrower, stands in its middle.
CRect GlowRect(const CRect& tab, const CRect& image) {
  // With a tab from 100 to 180 whose top is 30 and an image 40 by 20, the glow covers 120 to 160
  // across and 20 to 40 down. An image as wide as the tab or wider is fitted to the tab's width.
  CRect glow = tab;
  if (image.Width() < tab.Width()) {
    glow.left = tab.left + (tab.Width() - image.Width()) / 2;
    glow.right = glow.left + image.Width();
  }
  glow.top = tab.top - image.Height() / 2;
  glow.bottom = glow.top + image.Height();
  return glow;
}

}  // namespace

void CDovoVisualManager2010::OnDrawRibbonCategoryTabsBackground(CDC* pDC, CDovoRibbonCategory* pCategory, CRect rect) {
  // The backstage view paints its own page behind a category.
  if (CanDrawImage() && pCategory != nullptr &&
      dynamic_cast<CDovoRibbonBackstageView*>(pCategory->GetParentMenuBar()) != nullptr) {
    return;
  }
  CDovoVisualManager2007::OnDrawRibbonCategoryTabsBackground(pDC, pCategory, rect);
}

COLORREF CDovoVisualManager2010::OnDrawRibbonCategoryTab(CDC* pDC, CDovoRibbonTab* pTab, BOOL bIsActive) {
  if (!CanDrawImage()) return CDovoVisualManager2007::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);
  CDovoRibbonCategory* category = pTab->GetParentCategory();
  const CDovoRibbonBar* bar = category->GetParentRibbonBar();
  const BOOL minimized = bar != nullptr && (bar->GetHideFlags() & kMinimized) != 0;
  const BOOL selected = bIsActive && !(minimized && !pTab->IsPopupShown());
  const BOOL pressed = pTab->IsPressed();
  // Focus alone makes a tab hot only on a minimized ribbon, and a dropped-down tab is not hot at
  // all.
  const BOOL hot = (pTab->IsHighlighted() || (pTab->IsFocused() && minimized)) && !pTab->IsDroppedDown();

  CRect rect = pTab->GetRect();
  // The skin reaches one pixel below the tab's own rectangle; the separator further down takes
  // that pixel off again.
  rect.bottom++;
  int fade = 0;
  if (bar != nullptr && SkinHasImage(m_ctrlRibbonCategoryTabSep)) fade = bar->GetTabSeparatorPercentage();
  // The tab before this one draws its separator just outside its own right edge, so the first
  // pixel here is left free for it.
  if (fade > 0) rect.left++;

  CDovoControlRenderer* skin = &m_ctrlRibbonCategoryTab;
  CDovoControlRenderer* glow = nullptr;
  COLORREF text = m_clrRibbonCategoryText;
  COLORREF textHighlighted = m_clrRibbonCategoryTextHighlighted;
  COLORREF textActive = m_clrRibbonCategoryTextActive;
  const int context = category->GetTabColor();
  // Colours 1 to 7 select entries 0 to 6 of both context arrays; any other value keeps the plain
  // skin and colours.
  if (context >= 1 && context <= 7) {
    CContextCategory& record = m_ctrlRibbonContextCategory[context - 1];
    skin = &record.m_ctrlTab;
    text = record.m_clrText;
    textHighlighted = record.m_clrTextHighlighted;
    textActive = record.m_clrTextActive;
    CDovoControlRenderer& tabGlow = m_ctrlRibbonContextParts[context - 1].m_ctrlTabGlow;
    if (selected && !minimized && SkinHasImage(tabGlow)) glow = &tabGlow;
  }
  if (selected || pressed || hot) {
    // The lower half of the glow lies inside the tab, so it has to be drawn before the skin that
    // goes over it.
    if (glow != nullptr) glow->Draw(pDC, GlowRect(rect, glow->GetParams().m_rectImage), 0);
    skin->Draw(pDC, rect, TabFrame(selected, bar));
  }
  if (fade > 0) {
    const int width = m_ctrlRibbonCategoryTabSep.GetParams().m_rectImage.Width();
    // The percentage becomes an alpha value: 50 gives 127. Anything above 100 is held at 255,
    // because a larger number would wrap in the cast to BYTE.
    const BYTE alpha = static_cast<BYTE>(std::min(fade * 255 / 100, 255));
    m_ctrlRibbonCategoryTabSep.Draw(pDC, CRect(rect.right, rect.top, rect.right + width, rect.bottom - 1), 0, alpha);
  }
  // A value of -1 means there is no separate active colour: the selected tab then takes the
  // highlighted colour and a hot tab stays plain.
  if (textActive == static_cast<COLORREF>(-1)) return selected ? textHighlighted : text;
  if (selected) return textActive;
  return hot ? textHighlighted : text;
}

void CDovoVisualManager2010::OnDrawRibbonTabsBackground(CDC* pDC, CDovoRibbonBar* pBar, CRect rect) {
  if (!CanDrawImage() || pBar == nullptr) return;
  if (pBar->IsTransparentCaption() && pBar->IsMaximizedCaption()) {
    // The strip keeps the image's height and sits at the bottom: a bottom of 60 and a height of 25
    // fill 35 to 60.
    const int height = m_ctrlRibbonCategoryTabFrame.GetParams().m_rectImage.Height();
    m_ctrlRibbonCategoryTabFrame.Draw(pDC, CRect(rect.left, rect.bottom - height, rect.right, rect.bottom), 0);
    return;
  }
  CWnd* frame = pBar->GetParent();
  // Frame 1 is the image OnDrawRibbonCaption uses for an inactive window, so tabs and caption
  // change together. Behind the tabs of an active window nothing is painted here.
  if (frame != nullptr && !IsWindowActive(frame)) m_ctrlMainBorderCaption.FillInteriorStretched(pDC, rect, 1);
}

void CDovoVisualManager2010::OnDrawRibbonMinimizeButtonImage(CDC* pDC, CDovoBaseRibbonElement* pButton,
                                                             BOOL bRibbonIsMinimized) {
  if (!CanDrawImage() || m_RibbonBtnMinimizeIcon.GetCount() == 0 || pButton == nullptr) {
    CDovoVisualManager2007::OnDrawRibbonMinimizeButtonImage(pDC, pButton, bRibbonIsMinimized);
    return;
  }
  const BYTE alpha = pButton->IsDisabled() ? 128 : 255;
  m_RibbonBtnMinimizeIcon.DrawEx(pDC, pButton->GetRect(), bRibbonIsMinimized ? 1 : 0, 1, 1, CRect(0, 0, 0, 0), alpha);
}

CSize CDovoVisualManager2010::GetRibbonMinimizeButtonImageSize() {
  // The image tests must match those in OnDrawRibbonMinimizeButtonImage, or the button would be
  // measured for one look's icon and drawn with the other's.
  if (!CanDrawImage() || m_RibbonBtnMinimizeIcon.GetCount() == 0) {
    return CDovoVisualManager2007::GetRibbonMinimizeButtonImageSize();
  }
  CSize size = m_RibbonBtnMinimizeIcon.GetImageSize();
  size.cx += 4;
  return size;
}

// The font is shared through the global data, so callers must not delete it.
CFont* CDovoVisualManager2010::GetRibbonLargeFont() { return &dovoGlobalData.m_fontMedium; }
