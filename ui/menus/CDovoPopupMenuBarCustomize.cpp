/*
 * Serves a popup menu's bar while the user customizes it: the context menu of an item, the choice
 * between text alone and text with image, repainting after style changes, and buttons dropped into
 * the menu. The image choice goes to the command manager under the command's ID, so it is not
 * stored in the item here.
 */
#include <afxole.h>

#include <memory>

#include "ui/foundation/CDovoCommandManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// The commands of the customize menu that choose what a menu item shows.
constexpr UINT kImageOnly = 16914;
constexpr UINT kTextOnly = 16915;
constexpr UINT kImageAndText = 16916;

// The drawn part of the check-mark column a check change repaints.
constexpr int kImageAreaMargin = 4;

BOOL ShownWithoutImage(UINT command) { return GetCmdMgr()->m_commandsWithoutImages.Find(command) != nullptr; }

}  // namespace

BOOL CDovoPopupMenuBar::PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) {
  if (!IsCustomizeMode() || pButton == nullptr || pMenu == nullptr) return FALSE;
  pButton->m_bText = TRUE;
  CDovoToolBar::PrepareCustomizeMenu(pButton, pMenu);
  // A menu item keeps its text, so showing only the image is no choice here.
  pMenu->EnableMenuItem(kImageOnly, MF_BYCOMMAND | MF_GRAYED);
  pMenu->EnableMenuItem(kTextOnly, MF_BYCOMMAND | MF_ENABLED);
  pMenu->EnableMenuItem(kImageAndText, MF_BYCOMMAND | MF_ENABLED);
  // Runs after the base class, so these checks override what it set for the two entries.
  if (ShownWithoutImage(pButton->m_nID)) {
    pMenu->CheckMenuItem(kTextOnly, MF_BYCOMMAND | MF_CHECKED);
    pMenu->CheckMenuItem(kImageAndText, MF_BYCOMMAND | MF_UNCHECKED);
  }
  return TRUE;
}

// Without an image there is nothing to show: the appearance dialog that
// would give one does not exist, so the command refuses.
void CDovoPopupMenuBar::OnToolbarImageAndText() {
  const CDovoToolbarButton* item = GetButton(m_selectedIndex);
  if (item == nullptr) return;
  if (item->GetImage() < 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  // Only a user button has an image of its own to pass; -1 goes along for the others.
  GetCmdMgr()->EnableMenuItemImage(item->m_nID, TRUE, item->m_bUserButton ? item->m_iUserImage : -1);
  AdjustLayout();
}

void CDovoPopupMenuBar::OnToolbarText() {
  const CDovoToolbarButton* item = GetButton(m_selectedIndex);
  if (item == nullptr) return;
  GetCmdMgr()->EnableMenuItemImage(item->m_nID, FALSE);
  AdjustLayout();
}

void CDovoPopupMenuBar::SetButtonStyle(int index, UINT style) {
  CDovoToolbarButton* item = GetButton(index);
  if (item == nullptr || item->m_nStyle == style) return;
  const UINT oldStyle = item->m_nStyle;
  item->m_nStyle = style;
  // The new style is stored by now; an item that stays pressed is just not repainted.
  if ((oldStyle & TBBS_PRESSED) != 0 && (style & TBBS_PRESSED) != 0) return;
  if (GetSafeHwnd() == nullptr) return;
  auto* menuItem = dynamic_cast<CDovoToolbarMenuButton*>(item);
  if (menuItem != nullptr && ((oldStyle ^ style) & TBBS_CHECKED) != 0) {
    CRect imageArea;
    menuItem->GetMenuImageArea(imageArea);
    // A 16 by 16 area is repainted as 24 by 24.
    imageArea.InflateRect(kImageAreaMargin, kImageAreaMargin);
    RedrawWindow(imageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return;
  }
  // Nothing is repainted when the checkbox bit is the sole difference; if another bit changed as
  // well, the comparison fails and the item is redrawn.
  if ((oldStyle ^ style) != TBBS_CHECKBOX) InvalidateButton(index);
}

void CDovoPopupMenuBar::AdjustLayout() {
  if (GetSafeHwnd() == nullptr) return;
  AdjustLocations();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  CDovoPopupMenu* menu = GetParentMenu();
  if (IsCustomizeMode() && menu != nullptr) menu->RecalcLayout();
}

void CDovoPopupMenuBar::AdjustSizeImmediate() {
  if (GetSafeHwnd() == nullptr) return;
  AdjustLayout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CDovoToolbarButton* CDovoPopupMenuBar::CreateDroppedButton(COleDataObject* pDataObject) {
  std::unique_ptr<CDovoToolbarButton> source(CDovoToolbarButton::CreateFromOleData(pDataObject));
  if (source == nullptr) return nullptr;
  // A menu button goes in as it is; any other button is rebuilt as one below, and the original is
  // deleted on return.
  if (dynamic_cast<CDovoToolbarMenuButton*>(source.get()) != nullptr) return source.release();

  const int image = source->m_bLocked ? -1 : source->GetImage();
  auto item =
      std::make_unique<CDovoToolbarMenuButton>(source->m_nID, nullptr, image, source->m_strText, source->m_bUserButton);
  item->m_bText = TRUE;
  item->m_bImage = !source->m_bLocked;
  // A refused copy or an item without text gives null, and both buttons are deleted.
  if (!source->PrepareMenuItemCopy(*item) || item->m_strText.IsEmpty()) return nullptr;
  return item.release();
}
