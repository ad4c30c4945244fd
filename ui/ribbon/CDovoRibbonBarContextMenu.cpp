/*
 * Runs the ribbon bar's context menus and lends ribbon images to menu rows. OnShowControlBarMenu
 * chooses by what lies under the point between the ribbon's menu, the frame's system menu and a
 * click passed to a context caption. OnShowRibbonQATMenu goes through the same
 * OnShowRibbonContextMenu with m_bQATCustomizeMode set, which turns it into the customize menu.
 * That method fills a temporary menu, tracks it through g_pContextMenuManager, then turns the
 * chosen ID into a change of the bar or of m_QAToolbar, with a new layout where one is needed.
 */
#include <afxpriv.h>

#include <algorithm>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonCustomize.h"

namespace {

// The menu's own items; a default command of the quick access toolbar's
// customize menu is its negated ID.
constexpr int kCustomizeTitle = -2;
// The fixed actions form one unbroken run from -102 down to -109. OnShowRibbonContextMenu tests a
// choice against the two ends, kMoreCommands and kCustomizeRibbon, so a new action needs an ID
// inside the tested range.
constexpr int kMoreCommands = -102;
constexpr int kQATBelow = -103;
constexpr int kQATAbove = -104;
constexpr int kAddToQAT = -105;
constexpr int kRemoveFromQAT = -106;
constexpr int kMinimize = -107;
constexpr int kRestore = -108;
constexpr int kCustomizeRibbon = -109;

// The library's texts of the items.
constexpr UINT kTextQATBelow = 17081;
constexpr UINT kTextQATAbove = 17082;
constexpr UINT kTextAddToQAT = 17083;
constexpr UINT kTextRemoveFromQAT = 17084;
constexpr UINT kTextCustomizeQAT = 17085;
constexpr UINT kTextMinimize = 17086;
constexpr UINT kTextCustomizeTitle = 17096;
constexpr UINT kTextMoreCommands = 17097;
constexpr UINT kTextBelow = 17098;
constexpr UINT kTextAbove = 17099;
constexpr UINT kTextAddGallery = 17116;
constexpr UINT kTextCustomizeRibbon = 17276;

// The menu item states the element takes while it draws a menu item's image.
constexpr UINT kItemDisabled = 0x40000;
constexpr UINT kItemChecked = 0x10000;

// A missing string resource gives an empty text, so its item is still appended, only without
// words.
CString LoadText(UINT id) {
  CString text;
  if (!text.LoadString(id)) text.Empty();
  return text;
}

// The cast to UINT before UINT_PTR keeps a negative ID within 32 bits: -102 is stored as
// 0xFFFFFF9A in a 64-bit build too, instead of being sign-extended.
void AppendItem(CMenu& menu, int id, UINT textId, UINT flags = 0) {
  menu.AppendMenu(MF_STRING | flags, static_cast<UINT_PTR>(static_cast<UINT>(id)), LoadText(textId));
}

// The edit context menu's own commands stand for the standard ones.
UINT StandardCommandOf(UINT command) {
  switch (command) {
    case static_cast<UINT>(-10002):
      return ID_EDIT_CUT;
    case static_cast<UINT>(-10003):
      return ID_EDIT_COPY;
    case static_cast<UINT>(-10004):
      return ID_EDIT_PASTE;
    case static_cast<UINT>(-10005):
      return ID_EDIT_SELECT_ALL;
    default:
      return command;
  }
}

BOOL Contains(const std::vector<UINT>& commands, UINT command) {
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The toolbar shows commands: its separators and the customize button do not count.
BOOL HasCommands(const std::vector<UINT>& commands) {
  return std::any_of(commands.begin(), commands.end(), [](UINT command) { return command != 0; });
}

}  // namespace

// Finds the ribbon element with the menu item's command and draws its small image centred in
// rectImage. An image larger than the rectangle is not shrunk but left out, with FALSE as the
// answer; otherwise the element's own answer is passed on.
BOOL CDovoRibbonBar::DrawMenuItemImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuItem, const CRect& rectImage) {
  if (pDC == nullptr || pMenuItem == nullptr || pMenuItem->m_nID == 0) return FALSE;
  CDovoBaseRibbonElement* element = FindByID(StandardCommandOf(pMenuItem->m_nID), FALSE, TRUE);
  if (element == nullptr) return FALSE;
  // Menu rows keep their unscaled height: a scaled image would not fit.
  const BOOL scaled = dovoGlobalData.m_scaleImagesByDpi;
  // The flag is global, so both the measuring and the drawing run with it off, and the old value
  // has to come back before any return below this line.
  dovoGlobalData.m_scaleImagesByDpi = FALSE;
  const CSize size = element->GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall);
  BOOL drawn = FALSE;
  if (size.cx > 0 && size.cy > 0 && rectImage.Width() >= size.cx && rectImage.Height() >= size.cy) {
    // The spare room is halved: a 16 by 16 image in a 22 by 20 rectangle starts 3 pixels in and 2
    // down.
    const CPoint corner(rectImage.left + (rectImage.Width() - size.cx) / 2,
                        rectImage.top + (rectImage.Height() - size.cy) / 2);
    // The element draws in the menu item's state, then takes its own back.
    const BOOL disabled = element->m_bIsDisabled;
    const BOOL checked = element->m_bIsChecked;
    element->m_bIsDisabled = (pMenuItem->m_nStyle & kItemDisabled) != 0;
    element->m_bIsChecked = (pMenuItem->m_nStyle & kItemChecked) != 0;
    drawn = element->OnDrawMenuImage(pDC, CRect(corner, size));
    element->m_bIsDisabled = disabled;
    element->m_bIsChecked = checked;
  }
  dovoGlobalData.m_scaleImagesByDpi = scaled;
  return drawn;
}

BOOL CDovoRibbonBar::OnShowControlBarMenu(CWnd* window, CPoint point) {
  // Windows reports a context menu asked for by keyboard as (-1, -1). The menu then opens at the
  // top left corner of the focused element; with no focused element the code goes on as for the
  // mouse.
  if (point == CPoint(-1, -1)) {
    if (CDovoBaseRibbonElement* focused = GetFocused()) {
      CRect rect = focused->GetRect();
      ClientToScreen(rect);
      OnShowRibbonContextMenu(this, rect.left, rect.top, focused);
      if (CFrameWnd* frame = GetParentFrame()) frame->SetFocus();
      return TRUE;
    }
  }
  (void)window;
  DeactivateKeyboardFocus(FALSE);
  // HitTest and the caption test need client coordinates while the menus take screen ones, so both
  // points are kept.
  CPoint client = point;
  ScreenToClient(&client);
  CDovoBaseRibbonElement* hit = HitTest(client, TRUE, TRUE);
  if (auto* caption = dynamic_cast<CDovoRibbonContextCaption*>(hit)) {
    caption->OnLButtonUp(client);
    return TRUE;
  }
  // The system menu belongs to the bare caption area only. An element under the point, or a point
  // outside m_rectCaption, gets the ribbon's menu, in the second case with a null hit.
  if (hit != nullptr || !m_rectCaption.PtInRect(client)) {
    OnShowRibbonContextMenu(this, point.x, point.y, hit);
  } else {
    ShowSysMenu(point);
  }
  return TRUE;
}

void CDovoRibbonBar::ShowSysMenu(const CPoint& point) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return;
  // GetSystemMenu(FALSE) gives the frame's own copy of the menu, so items deleted below stay gone
  // on later calls, where deleting them again merely fails.
  CMenu* menu = frame->GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  menu->SetDefaultItem(SC_CLOSE);
  const UINT off = MF_BYCOMMAND | MF_DISABLED | MF_GRAYED;
  const UINT on = MF_BYCOMMAND | MF_ENABLED;
  const BOOL maximized = frame->IsZoomed();
  // A maximized frame can only be restored, not sized, moved or maximized again; for any other
  // frame it is the reverse.
  for (UINT command : {SC_SIZE, SC_MOVE, SC_MAXIMIZE}) menu->EnableMenuItem(command, maximized ? off : on);
  menu->EnableMenuItem(SC_RESTORE, maximized ? on : off);
  const DWORD style = frame->GetStyle();
  if ((style & WS_MAXIMIZEBOX) == 0) {
    menu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
    menu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
  }
  if ((style & WS_MINIMIZEBOX) == 0) menu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
  if (g_pContextMenuManager != nullptr) {
    // The frame may be destroyed while the menu is open, so its window is tested before the chosen
    // command is sent on to it.
    const UINT command = g_pContextMenuManager->TrackPopupMenu(menu->GetSafeHmenu(), point.x, point.y, frame);
    if (command != 0 && ::IsWindow(frame->GetSafeHwnd())) frame->SendMessage(WM_SYSCOMMAND, command);
  } else {
    menu->TrackPopupMenu(TPM_CENTERALIGN | TPM_LEFTBUTTON, point.x, point.y, GetOwner());
  }
}

BOOL CDovoRibbonBar::OnShowRibbonQATMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit) {
  // The mode is read both while the menu is built and after the choice, so it has to last for the
  // whole call. Putting back the previous value, not FALSE, keeps a nested call from ending the
  // mode of the outer one.
  const BOOL previous = m_bQATCustomizeMode;
  m_bQATCustomizeMode = TRUE;
  const BOOL shown = OnShowRibbonContextMenu(pWnd, x, y, pHit);
  m_bQATCustomizeMode = previous;
  return shown;
}

// Lets the frame add items to a gallery's menu or refuse it. Any answer but 0 refuses; 0, which is
// also what an unhandled message returns, lets the menu open, as does having no frame.
BOOL CDovoRibbonBar::OnBeforeShowPaletteContextMenu(CDovoBaseRibbonElement* pPalette, CMenu& menu) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return TRUE;
  return frame->SendMessage(DOVO_WM_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU, reinterpret_cast<WPARAM>(menu.GetSafeHmenu()),
                            reinterpret_cast<LPARAM>(pPalette)) == 0;
}

// Returns TRUE once one of the bar's own choices has been dealt with. FALSE covers a menu that was
// refused or dismissed, a bar destroyed meanwhile, and a gallery command that was posted to the
// frame.
BOOL CDovoRibbonBar::OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CDovoBaseRibbonElement* pHit) {
  DeactivateKeyboardFocus(FALSE);
  if (m_bAutoRepeat) {
    KillTimer(kAutoRepeatTimerId);
    m_bAutoRepeat = FALSE;
  }
  const BOOL bothButtons =
      (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 && (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
  // These refusals come before the highlight is set, so none of them has to take it back.
  if (bothButtons || g_pContextMenuManager == nullptr || IsBackstageViewActive() || pWnd == nullptr) return FALSE;

  // The element shows as the one the menu is for while it is open.
  if (pHit != nullptr && !pHit->IsHighlighted()) {
    pHit->m_bIsHighlighted = TRUE;
    pHit->Redraw();
  }
  // Not null when the click came from inside an open popup menu. Each way out below a shown menu
  // has to close that popup or make it the active menu again, unless the bar's window is gone.
  auto* hostPopup = dynamic_cast<CDovoPopupMenu*>(pWnd->GetParent());
  CFrameWnd* frame = GetParentFrame();
  auto* palette = dynamic_cast<CDovoRibbonPaletteButton*>(pHit);
  // A copy taken before the menu opens. The check marks and the later decision to add or remove
  // both rest on it, so the action matches what the menu showed.
  const std::vector<UINT> toolbarCommands = m_QAToolbar.GetCommands();
  const BOOL toolbarHasCommands = HasCommands(toolbarCommands);

  CMenu menu;
  menu.CreatePopupMenu();
  if (m_bQATCustomizeMode) {
    AppendItem(menu, kCustomizeTitle, kTextCustomizeTitle);
    const CDovoRibbonQATDefaults& defaults = m_QAToolbar.GetDefaults();
    for (int index = 0; index < defaults.GetCount(); ++index) {
      const UINT command = defaults.GetCommand(index);
      CDovoBaseRibbonElement* element = FindByID(command, FALSE, TRUE);
      // A default command without an element in the ribbon is left out, as there would be no text
      // to show and nothing to add.
      if (element == nullptr) continue;
      CString text = element->GetText();
      if (text.IsEmpty()) {
        element->UpdateTooltipInfo();
        text = element->GetToolTipText();
      }
      const UINT check = Contains(toolbarCommands, command) ? MF_CHECKED : 0;
      // Unsigned negation wraps: command 1000 is stored as 0xFFFFFC18, comes back from tracking as
      // -1000 and is negated again to 1000.
      menu.AppendMenu(MF_STRING | check, static_cast<UINT_PTR>(0U - command), text);
    }
  } else if (pHit != nullptr) {
    if (pHit->IsQATMode()) {
      // The toolbar's own copy can only leave it.
      if (toolbarHasCommands) AppendItem(menu, kRemoveFromQAT, kTextRemoveFromQAT);
    } else if (pHit->CanBeAddedToQAT()) {
      // A gallery shown as a menu of its own has no menu of the ribbon's.
      if (palette != nullptr && (palette->IsMenuMode() || !OnBeforeShowPaletteContextMenu(palette, menu))) {
        pHit->m_bIsHighlighted = FALSE;
        pHit->Redraw();
        return FALSE;
      }
      // Anything in the menu at this point was added by the frame in
      // OnBeforeShowPaletteContextMenu, so it is set apart from the ribbon's item.
      if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
      const UINT onToolbar = Contains(toolbarCommands, pHit->GetQATID()) ? MF_DISABLED | MF_GRAYED : 0;
      AppendItem(menu, kAddToQAT, palette != nullptr ? kTextAddGallery : kTextAddToQAT, onToolbar);
    }
  }
  // A gallery's menu ends here; the items below concern the whole bar.
  if (palette == nullptr) {
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    if (toolbarHasCommands) {
      AppendItem(menu, kMoreCommands, m_bQATCustomizeMode ? kTextMoreCommands : kTextCustomizeQAT);
      if (m_bQuickAccessToolbarOnTop) {
        AppendItem(menu, kQATBelow, m_bQATCustomizeMode ? kTextBelow : kTextQATBelow);
      } else {
        AppendItem(menu, kQATAbove, m_bQATCustomizeMode ? kTextAbove : kTextQATAbove);
      }
      menu.AppendMenu(MF_SEPARATOR);
    }
    if (!m_bQATCustomizeMode && m_bCustomizationEnabled) AppendItem(menu, kCustomizeRibbon, kTextCustomizeRibbon);
    // Minimizing needs a shown category or print preview. A minimized bar shows the same text with
    // a check mark but under kRestore, so choosing it again undoes the state.
    if (!m_bNoVisibleCategory || IsPrintPreviewMode()) {
      if (m_dwHideFlags == kMinimized) {
        AppendItem(menu, kRestore, kTextMinimize, MF_CHECKED);
      } else {
        AppendItem(menu, kMinimize, kTextMinimize);
      }
    }
  }

  // The bar may be destroyed while the menu is open. The handle is kept in a local so that the
  // test after tracking reads no member of the bar, and nothing of the bar or of pHit may be used
  // before that test.
  const HWND window = GetSafeHwnd();
  const int chosen = static_cast<int>(g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, pWnd));
  if (!::IsWindow(window)) return FALSE;
  if (pHit != nullptr) {
    pHit->m_bIsHighlighted = FALSE;
    pHit->ClosePopupMenu();
    pHit->m_bIsDroppedDown = FALSE;
    pHit->Redraw();
  }
  // Kept for comparison after the layout: only a toolbar that changed its place or height makes
  // the frame repaint its non-client area as well.
  const BOOL qatOnTop = m_bQuickAccessToolbarOnTop;
  const int qatHeight = m_QAToolbar.GetRect().Height();
  BOOL relayout = FALSE;

  // Outside the run of fixed actions lie 0 for no choice, the title item (-2), the negated default
  // commands and the items a frame added for a gallery.
  if (chosen < kCustomizeRibbon || chosen > kMoreCommands) {
    if (m_bQATCustomizeMode && chosen != 0 && chosen != kCustomizeTitle) {
      const UINT command = 0U - static_cast<UINT>(chosen);
      if (CDovoBaseRibbonElement* element = FindByID(command, FALSE, TRUE)) {
        if (Contains(toolbarCommands, command)) {
          m_QAToolbar.Remove(*element);
        } else {
          m_QAToolbar.Add(*element);
        }
        relayout = TRUE;
      }
    } else {
      if (palette != nullptr && chosen != 0) {
        // The popup closes at once while the command is only posted, so the frame handles it after
        // the popup has gone. The pointer is cleared to keep the code below from activating a
        // closed popup.
        if (hostPopup != nullptr) hostPopup->SendMessage(WM_CLOSE);
        hostPopup = nullptr;
        if (frame != nullptr) frame->PostMessage(WM_COMMAND, static_cast<WPARAM>(chosen));
      }
      if (hostPopup != nullptr) CDovoPopupMenu::SetActiveMenu(hostPopup);
      return FALSE;
    }
  } else {
    switch (chosen) {
      case kRestore:
      case kMinimize:
        if (m_pActiveCategory != nullptr) m_pActiveCategory->ShowElements(chosen == kRestore);
        RedrawWindow();
        break;
      case kRemoveFromQAT:
        if (pHit != nullptr) {
          // The bar lets go of the element before the toolbar does, so that no highlighted or
          // pressed pointer is left to a removed button.
          ForgetHighlightedAndPressed(pHit);
          m_QAToolbar.Remove(*pHit);
          relayout = TRUE;
        }
        break;
      case kAddToQAT:
        if (pHit != nullptr) {
          // A copy on the toolbar or made by the customization stands for the ribbon's own element.
          CDovoBaseRibbonElement* element = pHit;
          if (pHit->IsQATMode() || pHit->IsCustom()) {
            if (CDovoBaseRibbonElement* own = FindByID(pHit->GetID(), FALSE, TRUE, TRUE)) element = own;
          }
          relayout = element->OnAddToQAToolbar(m_QAToolbar);
        }
        break;
      case kQATAbove:
      case kQATBelow:
        m_bQuickAccessToolbarOnTop = chosen == kQATAbove;
        relayout = TRUE;
        break;
      case kMoreCommands:
      case kCustomizeRibbon:
        ForgetHighlightedAndPressed(pHit);
        if (hostPopup != nullptr) hostPopup->SendMessage(WM_CLOSE);
        // A frame that answers the notice customizes the ribbon itself.
        if (frame != nullptr && frame->SendMessage(DOVO_WM_ON_RIBBON_CUSTOMIZE, chosen == kCustomizeRibbon ? 1 : 0,
                                                   reinterpret_cast<LPARAM>(this)) == 0) {
          CDovoRibbonCustomize(frame, this, chosen == kMoreCommands).DoModal();
        }
        // Leaves ahead of the shared ending below: the popup is already closed and no layout is
        // asked for here.
        return TRUE;
      default:
        break;
    }
  }
  if (hostPopup != nullptr && ::IsWindow(hostPopup->GetSafeHwnd())) hostPopup->SendMessage(WM_CLOSE);
  if (relayout) {
    // The bar is laid out before its frame, and the toolbar's height is compared after both, when
    // it is final.
    RecalcLayout();
    if (frame != nullptr) {
      frame->RecalcLayout();
      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN;
      if (qatOnTop != m_bQuickAccessToolbarOnTop || qatHeight != m_QAToolbar.GetRect().Height()) flags |= RDW_FRAME;
      frame->RedrawWindow(nullptr, nullptr, flags);
    }
  }
  return TRUE;
}
