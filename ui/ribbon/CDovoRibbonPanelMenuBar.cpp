/*
 * Sizes, lays out and paints the bar of a ribbon popup around one panel that it owns and fills
 * with copies. The constructors build the panel, link its elements back to this bar and note the
 * ribbon that supplies font and height. CalcSize measures by trial: it positions the panel in a
 * given rectangle and reads back the result, so the panel changes although the method is const.
 * AdjustLocations then places the panel in the real client area, which painting relies on. A
 * category, when set, takes the panel's place.
 */
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/RibbonFont.h"

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar() : m_pPanel(std::make_unique<CDovoRibbonPanel>()) {
  CommonConstruct();
}

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar(CDovoRibbonPanel* pPanel) {
  // Creating the copy from the source's runtime class keeps a derived panel derived. A class that
  // cannot create its objects gives null, and a plain panel stands in.
  auto* copy = static_cast<CDovoRibbonPanel*>(pPanel->GetRuntimeClass()->CreateObject());
  m_pPanel.reset(copy != nullptr ? copy : new CDovoRibbonPanel());
  m_pPanel->CopyFrom(*pPanel);
  // Not owned. GetTopLevelRibbonBar reads through it when no ribbon was noted, so the source must
  // still exist then.
  m_pSourcePanel = pPanel;
  m_bMainPanel = m_pPanel->IsMainPanel();
  m_pPanel->GetLaunchButton().SetParentMenu(this);
  std::vector<CDovoBaseRibbonElement*> elements;
  m_pPanel->GetElements(elements);
  for (CDovoBaseRibbonElement* element : elements) element->SetParentMenu(this);
  if (CDovoRibbonCategory* category = pPanel->GetParentCategory())
    m_pTopLevelRibbonBar = category->GetParentRibbonBar();
  CommonConstruct();
}

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar(CDovoRibbonBar* pRibbonBar,
                                                 const std::vector<CDovoBaseRibbonElement*>& arElements,
                                                 BOOL bAllCompact)
    : m_pPanel(std::make_unique<CDovoRibbonPanel>()) {
  CommonConstruct();
  AddElements(pRibbonBar, arElements, bAllCompact);
}

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar(CDovoRibbonPaletteButton* pPaletteButton)
    : m_pPanel(std::make_unique<CDovoRibbonPanel>(pPaletteButton)) {
  CommonConstruct();
  std::vector<CDovoBaseRibbonElement*> elements;
  for (int index = 0; index < pPaletteButton->GetSubItemCount(); ++index) {
    elements.push_back(pPaletteButton->GetSubItem(index));
  }
  // Extra items come first, icons after them. Entries that are not palette icons fail the cast and
  // are kept; only icons that report IsSpecial are left out.
  for (CDovoBaseRibbonElement* icon : pPaletteButton->GetIcons()) {
    auto* paletteIcon = dynamic_cast<CDovoRibbonPaletteIcon*>(icon);
    if (paletteIcon == nullptr || !paletteIcon->IsSpecial()) elements.push_back(icon);
  }
  // AddElements empties the panel first, so the whole list has to go in with a single call.
  AddElements(pPaletteButton->GetTopLevelRibbonBar(), elements, FALSE);
}

CDovoRibbonPanelMenuBar::~CDovoRibbonPanelMenuBar() = default;

// Gives the panel its way back to this bar, so a constructor must have set m_pPanel before calling
// it.
void CDovoRibbonPanelMenuBar::CommonConstruct() {
  if (m_pPanel != nullptr) m_pPanel->m_pParentMenuBar = this;
}

void CDovoRibbonPanelMenuBar::AddElements(CDovoRibbonBar* pRibbonBar,
                                          const std::vector<CDovoBaseRibbonElement*>& arElements, BOOL bAllCompact) {
  m_bElementListMode = TRUE;
  m_pTopLevelRibbonBar = pRibbonBar;
  m_pPanel->m_pParentMenuBar = this;
  m_pPanel->m_bAllCompactMode = bAllCompact;
  m_pPanel->m_nXMargin = m_pPanel->m_nYMargin = 2;
  m_pPanel->RemoveAll();
  for (CDovoBaseRibbonElement* source : arElements) {
    auto* copy = static_cast<CDovoBaseRibbonElement*>(source->GetRuntimeClass()->CreateObject());
    // An element whose class cannot create its objects is skipped, so the panel may hold fewer
    // elements than the list.
    if (copy == nullptr) continue;
    copy->CopyFrom(*source);
    // These settings follow CopyFrom, so that no value copied from the source can replace them.
    copy->SetOriginal(source);
    copy->SetCompactMode(TRUE);
    copy->SetParentMenu(this);
    m_pPanel->Add(std::unique_ptr<CDovoBaseRibbonElement>(copy));
  }
}

// Returns null when neither the noted ribbon nor the source panel's category leads to one, so
// callers have to check.
CDovoRibbonBar* CDovoRibbonPanelMenuBar::GetTopLevelRibbonBar() const {
  if (m_pTopLevelRibbonBar != nullptr) return m_pTopLevelRibbonBar;
  if (m_pSourcePanel != nullptr && m_pSourcePanel->GetParentCategory() != nullptr) {
    return m_pSourcePanel->GetParentCategory()->GetParentRibbonBar();
  }
  return nullptr;
}

void CDovoRibbonPanelMenuBar::SetPreferredSize(CSize size) {
  if (m_pPanel != nullptr && m_pPanel->GetPaletteButton() != nullptr) {
    // The scroll bar comes on top of the width asked for.
    const int menuWidth = m_pPanel->GetPaletteMenuSize().cx - (::GetSystemMetrics(SM_CXVSCROLL) + 2);
    // With a menu width of 220 and a scroll bar of 17 the least width is 201: a wish of 150
    // becomes 201, and 300 stays. A wish of (0, 0) becomes (201, 0), for which CalcPanelSize takes
    // the height from the content.
    size.cx = std::max(static_cast<int>(size.cx), std::max(menuWidth, 0));
  }
  m_sizePreferred = size;
}

CSize CDovoRibbonPanelMenuBar::CalcSize(BOOL bVertical) const {
  if (IsBackstageView()) return CDovoPopupMenuBar::CalcSize(bVertical);
  if (m_pCategory != nullptr) return m_sizeCategory;
  CWindowDC screen(nullptr);
  // Before the window exists the screen's device context serves for measuring. The one from GetDC
  // must be released by hand below.
  CDC& dc = GetSafeHwnd() != nullptr ? *CDC::FromHandle(::GetDC(GetSafeHwnd())) : screen;
  CSize size;
  {
    // The inner block ends the font object before the device context it was built on is released.
    RibbonFont font(dc, GetTopLevelRibbonBar());
    size = CalcPanelSize(&dc);
  }
  if (&dc != &screen) ::ReleaseDC(GetSafeHwnd(), dc.GetSafeHdc());
  return size;
}

CSize CDovoRibbonPanelMenuBar::CalcPanelSize(CDC* pDC) const {
  CDovoRibbonPanel& panel = *m_pPanel;
  panel.m_bIsQATPopup = m_bQATPopup;
  // The application menu measures itself, without limits.
  if (m_bMainPanel) {
    if (panel.GetWidths().empty()) panel.RecalcWidths(pDC, 32767);
    panel.Reposition(pDC, CRect(0, 0, 32767, 32767));
    return panel.GetRect().Size();
  }
  if (m_bIsMenuMode) {
    panel.m_bMenuMode = TRUE;
    panel.m_bMenuImageColumn = m_bHasImageColumn;
    panel.Reposition(pDC, CRect(CPoint(0, 0), m_sizePreferred));
    const CSize content = panel.GetRect().Size();
    if (m_sizePreferred == CSize(0, 0)) return content;
    // With content of 180 by 400, a wish of 200 by 300 gives 200 by 300 and scrolling, and a wish
    // of 200 by 500 gives 200 by 400. A gallery would get 200 by 400 and 200 by 500.
    CSize size(std::max(content.cx, m_sizePreferred.cx), content.cy);
    // A gallery grows to its rows instead.
    if (panel.GetPaletteButton() != nullptr) {
      size.cy = std::max(content.cy, m_sizePreferred.cy);
    } else if (m_sizePreferred.cy > 0 && m_sizePreferred.cy < content.cy) {
      // A short menu scrolls; the popup's scroll buttons take it.
      if (CDovoPopupMenu* popup = GetParentMenu()) popup->m_bScrollable = TRUE;
      size.cy = m_sizePreferred.cy;
    }
    return size;
  }
  // Only a list measures its widths here, and only while the panel has none; later calls reuse
  // them.
  if (m_bElementListMode && panel.GetWidths().empty()) {
    CWaitCursor wait;
    panel.RecalcWidths(pDC, 32767);
  }
  const std::vector<int>& widths = panel.GetWidths();
  // An empty list has nothing to measure, whatever width its caption offers.
  if (widths.empty() || (m_bElementListMode && panel.GetCount() == 0)) return CSize(10, 10);
  const int xMargin = panel.m_nXMargin;
  if (m_bQATPopup) {
    panel.Reposition(pDC, CRect(0, 0, widths.front() + 2 * xMargin, 32767));
  } else if (panel.m_bAllCompactMode) {
    // Widths of 90, 60 and 30 give 60, while 90 and 60 alone give 90. With a margin of 2, the 60
    // is laid out in a width of 68.
    const int width = widths.size() < 3 ? widths.front() : widths[1];
    panel.Reposition(pDC, CRect(0, 0, width + 4 * xMargin, 32767));
  } else {
    CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
    int height = ribbon != nullptr ? ribbon->GetCategoryHeight() : 0;
    // A bar without categories gives no height: a list keeps the unbounded one its widths were measured at.
    if (height <= 0) height = m_bElementListMode ? 32767 : panel.GetHeight(pDC) + panel.GetCaptionSize(pDC).cy;
    // A category height of 92 and a margin of 2 leave 88 for the panel.
    panel.Reposition(pDC, CRect(0, 0, widths.front() + 4 * xMargin, height - 2 * panel.m_nYMargin));
  }
  // Other popups take the panel's own rectangle. A list is fitted to its elements instead, as the
  // rectangle it was laid out in may be far larger.
  if (!m_bElementListMode || m_bQATPopup || panel.GetCount() == 0) return panel.GetRect().Size();
  // The bounds start inside out, so the first element replaces all four sides. This needs at least
  // one element, which the line above ensures.
  CRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int index = 0; index < panel.GetCount(); ++index) {
    const CRect rect = panel.GetElement(index)->GetRect();
    bounds.left = std::min(bounds.left, rect.left);
    bounds.top = std::min(bounds.top, rect.top);
    bounds.right = std::max(bounds.right, rect.right);
    bounds.bottom = std::max(bounds.bottom, rect.bottom);
  }
  // Elements that span 100 by 40 give 104 by 44 with margins of 2.
  return CSize(bounds.Width() + 2 * xMargin, bounds.Height() + 2 * panel.m_nYMargin);
}

void CDovoRibbonPanelMenuBar::AdjustLocations() {
  if (GetSafeHwnd() == nullptr) return;
  CClientDC dc(this);
  RibbonFont font(dc, GetTopLevelRibbonBar());
  CRect client;
  GetClientRect(client);
  if (m_pCategory != nullptr) {
    LayOutCategory(&dc, client);
    return;
  }
  // The application menu is a menu whatever the bar shows.
  m_pPanel->m_bMenuMode = m_bIsMenuMode || m_bMainPanel;
  // A changed first row takes effect only here, so it must reach the panel before Reposition.
  m_pPanel->m_nScrollPosition = m_nFirstVisibleRow;
  m_pPanel->Reposition(&dc, client);
  m_pPanel->OnAfterChangeRect(&dc);
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // Key tips that belong to this panel are shown again, because its elements may have moved.
  if (ribbon != nullptr && ribbon->GetKeyTipPanel() == m_pPanel.get()) ribbon->ShowKeyTips(TRUE);
}

void CDovoRibbonPanelMenuBar::DoPaint(CDC* pDC) { PaintShown(pDC, m_pPanel.get()); }

void CDovoRibbonPanelMenuBar::PaintShown(CDC* pDC, CDovoRibbonPanel* pPanel) {
  CRect client;
  GetClientRect(client);
  CDovoMemDC memory(*pDC, this);
  CDC& dc = memory.GetDrawDC();
  dc.SetBkMode(TRANSPARENT);
  RibbonFont font(dc, GetTopLevelRibbonBar());
  // A category paints its own background, so the bar's is skipped.
  if (m_pCategory != nullptr) {
    DrawCategory(&dc, client);
    return;
  }
  CDovoVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
  if (pPanel != nullptr) pPanel->OnDraw(&dc);
}
