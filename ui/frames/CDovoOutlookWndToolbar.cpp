/*
 * Fills the Outlook window's small toolbar with the pages that found no place in the pane, which
 * are the visible tabs whose rectangle is empty. UpdateToolbar rebuilds buttons, icon strip and
 * the map from button index to tab in one pass, so the tab rectangles must be laid out before it
 * runs. It does nothing until CreateToolbar has made the window. ToolbarImageSize gives the image
 * size both to that pass and to ToolbarHeight.
 */
#include <commctrl.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/frames/CDovoTabInfo.h"

BOOL CDovoOutlookWnd::CreateToolbar() {
  constexpr DWORD kStyle =
      WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;
  constexpr UINT kToolbarId = 0xE800;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kStyle, CRect(0, 0, 0, 0), kToolbarId)) return FALSE;
  m_wndToolBar.SetOwner(this);
  // The gripper asked for at creation is taken off again, along with the borders.
  m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
  return TRUE;
}

CSize CDovoOutlookWnd::ToolbarImageSize() const {
  const CSize size = m_imagesToolbar.GetSafeHandle() != nullptr ? m_sizeToolbarImage : GetImageSize();
  // One zero dimension is enough to fall back to 16 x 16.
  return size.cx == 0 || size.cy == 0 ? CSize(16, 16) : size;
}

int CDovoOutlookWnd::ToolbarHeight() const {
  constexpr int kMargin = 12;
  const double scale = dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0;
  // The 0.5 rounds to the nearest pixel: at a scale of 1.25 the margin is 15, so 16-pixel images
  // give a height of 31.
  return ToolbarImageSize().cy + static_cast<int>(kMargin * scale + 0.5);
}

void CDovoOutlookWnd::UpdateToolbar() {
  if (m_wndToolBar.GetSafeHwnd() == nullptr || !IsNavigationPaneMode()) return;
  m_wndToolBar.ResetButtons();
  const CSize image = ToolbarImageSize();
  // Images of 16 x 16 give buttons of 22 x 30.
  m_wndToolBar.SetLockedSizes(CSize(image.cx + 6, image.cy + 14), image);
  CDovoToolBarImages& strip = m_wndToolBar.m_lockedImages.normal;
  strip.Clear();
  strip.SetImageSize(image);
  int m = 0;
  for (int i = 0; i < GetTabsNum(); i++) {
    const CDovoTabInfo& tab = *m_arTabs[i];
    if (!tab.m_bVisible || !tab.m_rect.IsRectEmpty()) continue;
    CDovoToolbarButton button(kFirstToolbarButton + m, m, tab.m_strText, FALSE, TRUE);
    const int index = m_wndToolBar.InsertButtonCopy(button);
    if (index < 0) continue;
    m_wndToolBar.m_mapTabButtons.SetAt(index, i);
    AddToolbarIcon(strip, i);
    // Counts inserted buttons only, so command IDs and image numbers run without gaps and match
    // the order of the strip's icons.
    m++;
  }
  m_wndToolBar.AdjustLocations();
  m_wndToolBar.RedrawWindow();
}

void CDovoOutlookWnd::AddToolbarIcon(CDovoToolBarImages& strip, int iTab) {
  const int image = static_cast<int>(m_arTabs[iTab]->m_uiIcon);
  HICON icon = nullptr;
  BOOL made = TRUE;
  if (m_imagesToolbar.GetSafeHandle() != nullptr) {
    icon = m_imagesToolbar.ExtractIcon(image);
  } else if (m_arTabs[iTab]->m_hIcon != nullptr) {
    icon = m_arTabs[iTab]->m_hIcon;
    // This icon belongs to the tab record, which destroys it itself; the extracted ones are copies
    // to be freed here.
    made = FALSE;
  } else if (const CImageList* images = GetImageList()) {
    icon = const_cast<CImageList*>(images)->ExtractIcon(image);
  }
  // A page without an icon still takes its place in the strip.
  strip.AddIcon(icon, m_bToolbarImagesAlpha);
  if (made && icon != nullptr) ::DestroyIcon(icon);
}
