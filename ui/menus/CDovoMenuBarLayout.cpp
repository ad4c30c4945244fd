/*
 * Sizes the menu bar and places its buttons. CalcLayout handles a docked, stretched bar itself,
 * filling the dock row, and leaves other cases to the toolbar. AdjustLocations lets the toolbar
 * place the menu items, then sets the child's window buttons from the far corner inwards and the
 * help combo next to them. Both depend on cached values: m_bHaveButtonImages, set by
 * CalcMaxButtonHeight, and m_szSystemButton, refreshed when system settings change.
 */
#include <afxpriv.h>
#include <afxwin.h>

#include <algorithm>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoHelpComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

BOOL IsWindowButton(const CDovoToolbarButton* button) {
  return dynamic_cast<const CDovoToolbarMenuButtonsButton*>(button) != nullptr ||
         dynamic_cast<const CDovoToolbarSystemMenuButton*>(button) != nullptr;
}

// The rectangle the dock row of the bar takes in its dock bar, empty when
// the bar sits in none.
CRect DockRowRect(const CDovoToolBar& bar) {
  CDovoDockBar* dockBar = bar.GetParentDockBar();
  CDovoDockBarRow* row = dockBar != nullptr ? dockBar->FindRowByBar(&bar) : nullptr;
  if (row == nullptr) return CRect();
  CRect client;
  dockBar->GetClientRect(client);
  if (row->IsHorizontal())
    return CRect(client.left, row->GetOffset(), client.right, row->GetOffset() + row->GetExtent());
  return CRect(row->GetOffset(), client.top, row->GetOffset() + row->GetExtent(), client.bottom);
}

}  // namespace

int CDovoMenuBar::GetRowHeight() const {
  int height = GetButtonSize().cy;
  if (!m_bHaveButtonImages) {
    const CSize menuButton = GetMenuButtonSize();
    // Without images the menu button size counts, or the default size where none is set. A menu
    // button 24 high gives 22, unless the text is taller.
    height = (menuButton.cy > 0 ? menuButton.cy : m_defaultButtonSize.cy) - 2;
  }
  const int textHeight = IsHorizontal() ? dovoGlobalData.m_textHeight : dovoGlobalData.m_vertTextHeight;
  return std::max(height, textHeight);
}

int CDovoMenuBar::GetColumnWidth() const {
  if (m_bHaveButtonImages) return GetButtonSize().cx;
  const CSize menuButton = GetMenuButtonSize();
  return (menuButton.cx > 0 ? menuButton.cx : m_defaultButtonSize.cx) - 2;
}

int CDovoMenuBar::CalcMaxButtonHeight() {
  m_bHaveButtonImages = FALSE;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    const CDovoToolbarButton* button = m_Buttons.GetNext(position);
    // Window buttons do not count as images, so maximizing a child leaves the row height alone.
    if (button == nullptr || IsWindowButton(button)) continue;
    if (button->m_bImage && button->GetImage() >= 0) {
      m_bHaveButtonImages = TRUE;
      break;
    }
  }
  return GetRowHeight();
}

CSize CDovoMenuBar::CalcLayout(DWORD dwMode, int nLength) {
  SetPopupIndex(-1);
  // Called for m_bHaveButtonImages, which the row height and column width depend on; the returned
  // height is not needed here.
  CalcMaxButtonHeight();
  if (IsFloating() || !IsStretched()) return CDovoToolBar::CalcLayout(dwMode, nLength);

  CRect row = DockRowRect(*this);
  // A bar without a dock row is measured against its owner's client area.
  if (row.IsRectEmpty() && GetOwner() != nullptr) GetOwner()->GetClientRect(row);
  // LM_VERTDOCK outweighs LM_HORZ when both are given.
  const BOOL bHorz = (dwMode & LM_HORZ) != 0 && (dwMode & LM_VERTDOCK) == 0;
  // The insets of an empty rectangle: negative extents of the borders.
  CRect insets(0, 0, 0, 0);
  CalcInsideRect(insets, bHorz);
  const int insetX = insets.Width();
  const int insetY = insets.Height();
  CSize size;
  if (bHorz) {
    // The insets are negative, so adding them narrows the row and subtracting them widens the bar.
    // With borders of 2 on each side insetX is -4: in a row 800 wide the buttons wrap at 795 and
    // the bar becomes 802 wide.
    WrapButtons(row.Width() + insetX - 1);
    size = CSize(row.Width() - insetX / 2, CalcSize(FALSE).cy - insetY);
  } else {
    size = CSize(CalcSize(TRUE).cx - insetX, row.Height() - insetY / 2);
  }
  RebuildMnemonics();
  return size;
}

CSize CDovoMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  // An empty bar keeps the size of one button instead of shrinking to nothing.
  if (GetCount() == 0) return GetButtonSize();
  return CDovoToolBar::CalcFixedLayout(bStretch, bHorz);
}

int CDovoMenuBar::GetMissingLength() const { return IsStretched() ? 0xFFFF : CDovoToolBar::GetMissingLength(); }

void CDovoMenuBar::AdjustLocations() {
  CDovoHelpComboBoxButton* helpCombo = GetHelpComboButton();
  if (helpCombo != nullptr) helpCombo->m_rect.SetRectEmpty();
  CDovoToolBar::AdjustLocations();
  if (GetSafeHwnd() == nullptr) return;

  CRect client;
  GetClientRect(client);
  const BOOL bHorz = IsHorizontal();
  int leftmostWindowButton = client.right;
  if (m_bMaximizeMode) {
    CPoint corner = client.BottomRight();
    if (!bHorz) {
      CRect insets(0, 0, 0, 0);
      CalcInsideRect(insets, FALSE);
      // The height is negative here, so this moves the corner up by the borders.
      corner.y += insets.Height();
    }
    CRect place(corner - m_szSystemButton, m_szSystemButton);
    int remaining = m_nSystemButtonsCount;
    // Walked from the tail, so the button inserted last, the close button, gets the corner. In a
    // client area 800 wide, three buttons 18 wide start at 782, 763 and 744, with a gap of 1
    // between them.
    for (POSITION position = m_Buttons.GetTailPosition(); position != nullptr && remaining > 0;) {
      CDovoToolbarButton* button = m_Buttons.GetPrev(position);
      // The chevron sits behind the window buttons in the list but is not one of
      // m_nSystemButtonsCount.
      if (button == nullptr || button == GetCustomizeButton()) continue;
      --remaining;
      if (button->m_rect != place) {
        button->m_rect = place;
        button->OnMove();
      }
      leftmostWindowButton = place.left;
      place.OffsetRect(bHorz ? -(place.Width() + 1) : 0, bHorz ? 0 : -(place.Height() + 1));
    }
  }
  // The combo comes last because its right edge is the leftmost window button, or the client edge
  // when there is none. With that button at 744 and a combo width of 150 it runs from 594 to 744.
  // A vertical bar gives it an empty rectangle.
  if (helpCombo == nullptr) return;
  if (bHorz) {
    helpCombo->m_rect =
        CRect(leftmostWindowButton - m_nHelpComboWidth, client.top, leftmostWindowButton, client.bottom);
  } else {
    helpCombo->m_rect.SetRectEmpty();
  }
  helpCombo->OnMove();
}

void CDovoMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoToolBar::OnSettingChange(uFlags, lpszSection);
  // The cached size comes from a system metric that the change may have altered.
  CalcSysButtonSize();
  Invalidate();
  UpdateWindow();
}
