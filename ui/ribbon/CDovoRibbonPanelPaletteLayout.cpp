/*
 * Lays out a gallery popup and moves its content when it scrolls. RepositionPalette stacks the top
 * items, flows the icons in rows under their captions and adds the bottom items; a locked size
 * pins the bottom items to the lower edge first and gives the icons what is left. The two menu
 * area rectangles it leaves behind limit the drawing, the scroll bar and GetGalleryArea. Neighbour
 * marks and the scroll bar are worked out last, as they read the final rectangles. ScrollGallery
 * later shifts icons and captions without a new layout.
 */
#include <algorithm>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// A list taller than any screen; the popup shrinks to what the icons need.
constexpr int kAutoHeight = 32676;
// Between the extra items and the icons.
constexpr int kAreaGap = 4;

BOOL IsIcon(const CDovoBaseRibbonElement* element) {
  return dynamic_cast<const CDovoRibbonPaletteIcon*>(element) != nullptr;
}
BOOL IsCaption(const CDovoBaseRibbonElement* element) {
  return dynamic_cast<const CDovoRibbonLabel*>(element) != nullptr;
}
// Whatever is neither an icon nor a caption counts as an extra item, which has its own area and
// does not scroll.
BOOL IsMenuItem(const CDovoBaseRibbonElement* element) { return !IsIcon(element) && !IsCaption(element); }

}  // namespace

// Relies on RepositionPalette having emptied the areas that hold no items; one left filled would
// cut the result short.
CRect CDovoRibbonPanel::GetGalleryArea() const {
  CRect area = m_rect;
  if (!m_rectMenuAreaTop.IsRectEmpty()) area.top = m_rectMenuAreaTop.bottom;
  if (!m_rectMenuAreaBottom.IsRectEmpty()) area.bottom = m_rectMenuAreaBottom.top;
  return area;
}

void CDovoRibbonPanel::RepositionPalette(CDC* pDC, const CRect& rect) {
  if (rect == CRect(0, 0, 0, 0)) return;
  CDovoRibbonPaletteButton& gallery = *m_pPaletteButton;
  m_nScrollPosition = 0;
  CRect bounds = rect;
  // A bottom below 1 asks for a height that follows from the icons.
  const BOOL autoHeight = bounds.bottom < 1;
  if (autoHeight) bounds.bottom = bounds.top + kAutoHeight;
  m_nXMargin = m_nYMargin = 0;
  // A popup that grows to its icons needs no scroll bar.
  const int scrollWidth = autoHeight && !gallery.IsMenuResizeEnabled() ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);
  m_rect = bounds;
  // A locked width includes the scroll bar, an unlocked one grows by it. For 200 pixels and a bar
  // of 17, the icons get 183 within 200, or 200 within 217.
  if (m_bSizeIsLocked) {
    bounds.right -= scrollWidth;
  } else {
    m_rect.right += scrollWidth;
  }
  int x = bounds.left;
  int y = bounds.top;

  std::vector<CDovoBaseRibbonElement*> items;
  for (const auto& element : m_arElements) {
    if (!IsMenuItem(element.get())) continue;
    items.push_back(element.get());
    element->OnCalcTextSize(pDC);
    if (element->GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge) == CSize(0, 0)) element->SetCompactMode(FALSE);
    element->SetTextAlwaysOnRight(TRUE);
  }

  int itemHeight = 0;
  int itemOffset = 0;
  if (!m_bSizeIsLocked) {
    m_rectMenuAreaTop = m_rect;
    for (CDovoBaseRibbonElement* item : items) {
      // The extra items share the tallest height and the widest small image, so their rows are
      // even and their texts line up.
      itemHeight = std::max(itemHeight, static_cast<int>(item->GetSize(pDC).cy));
      itemOffset =
          std::max(itemOffset, static_cast<int>(item->GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall).cx));
    }
    // With no small image among the items, a default image width still indents the texts.
    if (itemOffset == 0) {
      itemOffset = m_pParent != nullptr ? m_pParent->GetSmallImageSize().cx
                                        : CDovoToolBar::GetMenuImageSize().cx +
                                              2 * CDovoVisualManager::GetInstance()->GetMenuImageMargin();
    }
    for (CDovoBaseRibbonElement* item : items) {
      // Bottom items wait until the icon rows are placed and their lower edge is known.
      if (!item->m_bIsOnPaletteTop) continue;
      if (item->GetSize(pDC) == CSize(0, 0)) {
        item->m_rect.SetRectEmpty();
        continue;
      }
      item->m_nTextOffset = itemOffset;
      item->m_rect = CRect(bounds.left, y, bounds.left + m_rect.Width(), y + itemHeight);
      y += itemHeight;
    }
    m_rectMenuAreaTop.bottom = y;
  } else {
    int bottomHeight = 0;
    for (CDovoBaseRibbonElement* item : items) {
      if (!item->m_bIsOnPaletteTop) bottomHeight += item->GetSize(pDC).cy;
    }
    int yTop = bounds.top;
    // With a lower edge of 300 and 40 pixels of bottom items, those start at 260 and the icon area
    // ends at 256.
    int yBottom = bounds.bottom - bottomHeight;
    bounds.bottom = yBottom - kAreaGap;
    m_rectMenuAreaTop = m_rect;
    m_rectMenuAreaBottom = m_rect;
    m_rectMenuAreaBottom.top = yBottom;
    for (CDovoBaseRibbonElement* item : items) {
      const int height = item->GetSize(pDC).cy;
      if (!item->m_bIsOnPaletteTop) {
        item->m_rect = CRect(m_rect.left, yBottom, m_rect.right, yBottom + height);
        yBottom += height;
        continue;
      }
      item->m_rect = CRect(m_rect.left, yTop, m_rect.right, yTop + height);
      yTop += height;
      bounds.top = yTop + kAreaGap;
      m_rectMenuAreaTop.bottom = yTop;
      y += height;
    }
  }

  int lastBottom = m_rect.bottom;
  BOOL atStart = TRUE;
  BOOL hasTop = FALSE;
  BOOL hasBottom = FALSE;
  // From here the panel's bottom follows the last icon or caption placed.
  if (!m_bSizeIsLocked) m_rect.bottom = y;
  for (size_t index = 0; index < m_arElements.size(); ++index) {
    CDovoBaseRibbonElement* element = m_arElements[index].get();
    if (IsMenuItem(element)) {
      (element->m_bIsOnPaletteTop ? hasTop : hasBottom) = TRUE;
    } else if (IsIcon(element)) {
      atStart = FALSE;
      element->SetCompactMode(FALSE);
      CSize size = element->GetSize(pDC);
      if (gallery.m_bTextItems) size.cx = m_rect.Width();
      // A row wraps only for an icon that does not fit, and never before its first icon.
      if (x + size.cx > bounds.right && x != bounds.left) {
        // With 100 pixels and icons 30 wide, three fit; the fourth would end at 120 and starts a
        // new row. The step down is the height of the icon that wraps, so the rows rely on icons
        // of equal height.
        x = bounds.left;
        y += size.cy;
      }
      element->m_rect = CRect(CPoint(x, y), size);
      if (!m_bSizeIsLocked) m_rect.bottom = element->m_rect.bottom;
      x += size.cx;
      lastBottom = element->m_rect.bottom;
    } else {
      // An unfinished icon row has not advanced y yet, so the caption goes below the last icon.
      if (x > bounds.left) y = lastBottom;
      if (index > 0) ++y;
      // An empty caption only separates groups: it gets no rectangle, and adds the caption offset
      // only if an icon or a caption with text came before.
      if (element->GetText().IsEmpty()) {
        element->m_rect.SetRectEmpty();
        if (!atStart) y += gallery.GetGroupCaptionOffset();
      } else {
        element->OnCalcTextSize(pDC);
        const int height = element->GetSize(pDC).cy;
        element->m_rect = CRect(bounds.left, y, bounds.right, y + height);
        y += gallery.GetGroupCaptionOffset() + height;
        atStart = FALSE;
        if (!m_bSizeIsLocked) m_rect.bottom = element->m_rect.bottom;
        lastBottom = element->m_rect.bottom;
      }
      x = bounds.left;
    }
  }
  // Capped at the given height; icon rows below it are reached by scrolling.
  if (!m_bSizeIsLocked) m_rect.bottom = std::min(m_rect.bottom, bounds.bottom);
  m_nContentWidth = m_rect.Width();

  if (!m_bSizeIsLocked && hasBottom) {
    // The bottom items are added to the icon height, so the panel may become taller than the
    // rectangle passed in.
    y = m_rect.bottom + kAreaGap;
    m_rectMenuAreaBottom = m_rect;
    m_rectMenuAreaBottom.top = y;
    for (CDovoBaseRibbonElement* item : items) {
      if (item->m_bIsOnPaletteTop) continue;
      if (item->GetSize(pDC) == CSize(0, 0)) {
        item->m_rect.SetRectEmpty();
        continue;
      }
      item->m_nTextOffset = itemOffset;
      item->m_rect = CRect(bounds.left, y, bounds.left + m_rect.Width(), y + itemHeight);
      m_rect.bottom = item->m_rect.bottom;
      y += itemHeight;
    }
    m_rectMenuAreaBottom.bottom = y;
  }
  // Both areas may have been filled from the panel's rectangle without holding items. Drawing and
  // GetGalleryArea go by emptiness, so they are cleared here.
  if (!hasBottom) m_rectMenuAreaBottom.SetRectEmpty();
  if (!hasTop) m_rectMenuAreaTop.SetRectEmpty();

  MarkIconNeighbours();
  if (!autoHeight || gallery.IsMenuResizeEnabled()) {
    UpdateGalleryScrollBar(scrollWidth, bounds, hasTop, hasBottom, lastBottom, autoHeight);
  }
}

void CDovoRibbonPanel::MarkIconNeighbours() {
  // A point where HitTest finds nothing counts as no icon as well.
  auto noIconAt = [this](CPoint point) { return !IsIcon(HitTest(point, FALSE)); };
  for (const auto& element : m_arElements) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element.get());
    if (icon == nullptr) continue;
    icon->m_bNoNeighbourLeft = icon->m_bNoNeighbourRight = FALSE;
    icon->m_bNoNeighbourTop = icon->m_bNoNeighbourBottom = FALSE;
    const CRect rect = icon->GetRect();
    if (rect.IsRectEmpty()) continue;
    const CPoint middle = rect.CenterPoint();
    // Each side is probed 2 pixels beyond the edge, at its middle. An icon from 10 to 40 is tested
    // at 8 on the left and 42 on the right.
    icon->m_bNoNeighbourLeft = noIconAt(CPoint(rect.left - 2, middle.y));
    icon->m_bNoNeighbourRight = noIconAt(CPoint(rect.right + 2, middle.y));
    icon->m_bNoNeighbourTop = noIconAt(CPoint(middle.x, rect.top - 2));
    icon->m_bNoNeighbourBottom = noIconAt(CPoint(middle.x, rect.bottom + 2));
  }
}

void CDovoRibbonPanel::UpdateGalleryScrollBar(int nWidth, const CRect& rectIcons, BOOL bHasTop, BOOL bHasBottom,
                                              int nLastBottom, BOOL bAutoHeight) {
  if (m_pScrollBar == nullptr || m_pScrollBar->GetSafeHwnd() == nullptr) return;
  const int top = bHasTop ? m_rectMenuAreaTop.bottom + 1 : rectIcons.top;
  const int bottom = bHasBottom ? m_rectMenuAreaBottom.top - 1 : m_rect.bottom;
  m_pScrollBar->SetWindowPos(nullptr, m_rect.right - nWidth, top, nWidth, bottom - top - 1,
                             SWP_NOZORDER | SWP_NOACTIVATE);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // The top area does not scroll, so its height is taken off. With the panel at 0, a last bottom
  // of 540 and a top area of 40, the range is 500; an icon area 200 high then makes a page of 200.
  info.nMax = nLastBottom - m_rectMenuAreaTop.Height();
  if (rectIcons.Height() < info.nMax) {
    info.nPage = static_cast<UINT>(rectIcons.Height());
    // The position is still 0 from the initialisation, which matches the scroll position that
    // RepositionPalette has reset.
    m_pScrollBar->SetScrollInfo(&info, TRUE);
    m_pScrollBar->EnableScrollBar(ESB_ENABLE_BOTH);
    m_pScrollBar->EnableWindow();
  } else if (!bAutoHeight) {
    m_pScrollBar->EnableScrollBar(ESB_DISABLE_BOTH);
  }
}

CSize CDovoRibbonPanel::GetPaletteMenuSize() {
  // (-1, -1) means that no size can be given: there is no gallery, or no ribbon window to take a
  // device context and font from.
  if (m_pPaletteButton == nullptr) return CSize(-1, -1);
  CDovoRibbonBar* bar = m_pPaletteButton->GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return CSize(-1, -1);
  CClientDC dc(bar);
  CFont* oldFont = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(bar->SendMessage(WM_GETFONT))));
  const CSize item = m_pPaletteButton->GetItemSize();
  const int menuImageWidth =
      CDovoToolBar::GetMenuImageSize().cx + 2 * CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  CSize caption(0, 0);
  CSize menu(0, 0);
  for (const auto& element : m_arElements) {
    if (IsIcon(element.get())) continue;
    element->SetInitialMode(FALSE);
    element->OnCalcTextSize(&dc);
    const CSize size = element->GetSize(&dc);
    if (IsCaption(element.get())) {
      caption.cx = std::max(caption.cx, size.cx);
      caption.cy = std::max(caption.cy, size.cy + static_cast<LONG>(m_pPaletteButton->GetGroupCaptionOffset()));
    } else {
      menu.cx = std::max(menu.cx, size.cx + menuImageWidth + 12);
      menu.cy += size.cy;
    }
  }
  // The ribbon's font must not stay selected when the device context is released.
  dc.SelectObject(oldFont);
  // Room for one icon, the tallest caption and the extra items. With a caption of 80, an icon of
  // 32 and a bar of 17 the grid needs 97; extra items of 120 then decide the width.
  const int width = std::max(std::max(caption.cx, item.cx) + ::GetSystemMetrics(SM_CXVSCROLL), menu.cx);
  return CSize(width, item.cy + menu.cy + caption.cy);
}

void CDovoRibbonPanel::ScrollGallery(int nOffset, BOOL bRelative) {
  // A positive delta moves the content down. Going from position 0 to an absolute 30 gives -30, so
  // the icons rise by 30; a relative 10 from there lowers them by 10 and leaves position 20.
  const int delta = bRelative ? nOffset : m_nScrollPosition - nOffset;
  if (delta == 0) return;
  m_nScrollPosition = bRelative ? m_nScrollPosition - delta : nOffset;
  for (const auto& element : m_arElements) {
    // Extra items keep their place while the grid moves.
    if (IsMenuItem(element.get())) continue;
    element->m_rect.OffsetRect(0, delta);
    if (auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element.get())) icon->RecalcCheckRect();
  }
}
