// The buttons list's layout and painting: cells in rows, a scroll bar once
// the rows no longer fit.
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CButtonsList.h"

namespace {

// The images stand on the button face, which the system colours may have
// changed since the strip's faded and disabled images were made.
void FollowButtonFace(CDovoToolBarImages& images) {
  const COLORREF face = dovoGlobalData.m_colorFace;
  // Skips the costly part on most paints: the state images are made again just when the face
  // colour differs. The colour is set first because they depend on it.
  if (images.GetTransparentColor() == face) return;
  images.SetTransparentColor(face);
  images.CreateStateImage(0);
  images.CreateStateImage(1);
}

// Forces what a listed button is drawn as, and puts it back afterwards.
class ListedButtonLook {
 public:
  // Meant to live for a single OnDraw call. The old values are saved before the body changes them,
  // and the destructor restores them on every way out of the scope.
  ListedButtonLook(CDovoToolbarButton& button, BOOL disabled)
      : m_button(button), m_locked(button.m_bLocked), m_style(button.m_nStyle) {
    button.m_bLocked = TRUE;
    if (disabled) button.m_nStyle |= TBBS_DISABLED;
  }
  ~ListedButtonLook() {
    m_button.m_bLocked = m_locked;
    m_button.m_nStyle = m_style;
  }
  // A copy would restore the button a second time, so copying is ruled out.
  ListedButtonLook(const ListedButtonLook&) = delete;
  ListedButtonLook& operator=(const ListedButtonLook&) = delete;

 private:
  CDovoToolbarButton& m_button;
  BOOL m_locked;
  UINT m_style;
};

}  // namespace

// Fills the rows from left to right. With no window or no buttons it leaves without setting
// m_bLayoutDone, so DrawItem can try again.
void CButtonsList::RebuildLocations() {
  if (GetSafeHwnd() == nullptr || m_Buttons.IsEmpty()) return;
  CRect area;
  GetClientRect(area);
  // Room for the scroll bar is kept even while there is none, so the rows do not break differently
  // once it appears.
  area.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 1;
  area.DeflateRect(4, 5);

  CClientDC dc(this);
  int x = area.left;
  int y = area.top - m_iScrollOffset;
  int lastBottom = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    CSize size = pButton->OnCalculateSize(&dc, m_sizeButton, TRUE);
    // With an area from 4 to 100 and cells 22 wide, cells start at 4, 30 and 56; a fourth at 82
    // would end at 104, so it wraps.
    if (x + size.cx > area.right) {
      if (x == area.left) {
        // Already at the start of a row, wrapping would not help, so the button is narrowed to the
        // row.
        size.cx = area.Width();
      } else {
        x = area.left;
        y += size.cy + kRowGap;
      }
    }
    const CRect rect(x, y, x + size.cx, y + m_sizeButton.cy);
    // Each AddButton lays out everything again, so buttons that keep their place are not told of a
    // move.
    if (rect != pButton->m_rect) {
      pButton->m_rect = rect;
      pButton->OnMove();
    }
    x += size.cx + kColumnGap;
    lastBottom = rect.bottom;
  }
  // The bar is placed after the range is known, as PlaceScrollBar reads m_iScrollTotal.
  UpdateScrollRange(area, lastBottom);
  PlaceScrollBar();
  m_bLayoutDone = TRUE;
}

void CButtonsList::UpdateScrollRange(const CRect& area, int lastBottom) {
  const int step = RowStep();
  const int visibleRows = area.Height() / step;
  // The top margin equals the row gap, so the bottom of row n is n steps down. With cells 22 high
  // the step is 27 and five rows end at 135; an area 100 high shows 3, so the total is 27 * 2 =
  // 54.
  const int totalRows = lastBottom / step;
  if (totalRows - visibleRows <= 0) {
    m_iScrollTotal = 0;
    return;
  }
  if (m_wndScrollBar.GetSafeHwnd() == nullptr) {
    // Created without a size; PlaceScrollBar gives it one.
    m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, kScrollBarId);
  }
  m_iScrollTotal = step * (totalRows - visibleRows);
  m_iScrollPage = visibleRows;
}

void CButtonsList::PlaceScrollBar() {
  if (m_wndScrollBar.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  client.DeflateRect(1, 1);
  const int width = ::GetSystemMetrics(SM_CXVSCROLL) + 1;
  // Stands inside the one pixel border: in a client area 120 wide with system bars of 17, it runs
  // from 101 to 119.
  m_wndScrollBar.SetWindowPos(nullptr, client.right - width, client.top, width, client.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
  // A bar that is no longer needed is disabled, not hidden.
  m_wndScrollBar.EnableScrollBar(m_iScrollTotal > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  m_wndScrollBar.SetScrollRange(0, m_iScrollTotal);
}

void CButtonsList::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  const CRect rectItem = lpDIS->rcItem;
  // Catches up when buttons were added before the window existed.
  if (!m_bLayoutDone) RebuildLocations();
  if (m_pImages != nullptr) {
    // Must precede PrepareDrawImage, as it may remake the images about to be drawn.
    FollowButtonFace(*m_pImages);
    CDovoImageDrawRecord record;
    // Each successful prepare is paired with EndDrawImage below; if it fails, neither cells nor
    // border are drawn.
    if (!m_pImages->PrepareDrawImage(record)) return;
    DrawButtons(*pDC, rectItem);
    m_pImages->EndDrawImage(record);
  } else {
    DrawButtons(*pDC, rectItem);
  }
  CDovoToolbarComboBoxButton frame;
  CRect border = rectItem;
  // Drawn last, so the border lies over cells that reach the edge.
  border.InflateRect(1, 1);
  CDovoVisualManager::GetInstance()->OnDrawComboBorder(pDC, border, !IsWindowEnabled(), FALSE, TRUE, &frame);
}

void CButtonsList::DrawButtons(CDC& dc, const CRect& rectItem) {
  const BOOL enabled = IsWindowEnabled();
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    const CRect rect = ScrolledRect(*pButton);
    // Rows run downwards, so the first cell below the painted area ends the loop, while cells
    // above it are merely skipped.
    if (rect.top >= rectItem.bottom) break;
    if (rect.bottom <= rectItem.top) continue;
    // A disabled list keeps its selection but does not show it.
    const BOOL highlighted = pButton == m_pSelButton && enabled;
    {
      // The inner scope restores the button's style and lock right after it is drawn.
      ListedButtonLook look(*pButton, !enabled);
      pButton->OnDraw(&dc, rect, m_pImages, TRUE, !CDovoToolBar::IsCustomizeMode(), highlighted, TRUE, TRUE);
    }
    if (highlighted) dc.DrawFocusRect(rect);
  }
}

BOOL CButtonsList::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  pDC->FillRect(client, IsWindowEnabled() ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushFace);
  // TRUE tells Windows that the background is done, so no default erasing follows.
  return TRUE;
}
