/*
 * Handles customizing a toolbar's buttons through the context menu, along with the bar's cursor,
 * double-click and show handling. In customize mode OnContextMenu selects a button, prepares the
 * menu for it and tracks it with this bar as the receiver, so the chosen command comes back to one
 * of the handlers here. Those handlers find their button through m_selectedIndex, which must
 * therefore stay correct from the selection until the command has run. The selection is one bar
 * and one index for the whole application, held in m_pSelectedToolBar and that bar's
 * m_selectedIndex.
 */
#include <afxwin.h>

#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/DovoButtonUserTool.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

// The commands of the customize menu.
constexpr UINT kResetButton = 16910;
constexpr UINT kCopyButtonImage = 16911;
constexpr UINT kButtonAppearance = 16913;
constexpr UINT kImageOnly = 16914;
constexpr UINT kTextOnly = 16915;
constexpr UINT kImageAndText = 16916;
constexpr UINT kStartGroup = 16917;

// A keyboard menu opens this far inside the bar's top-left corner.
constexpr int kKeyboardMenuOffset = 5;

BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

// It can gray an item but not enable it again, so conditions from several calls add up: a reset
// item grayed for a locked button stays gray whatever PrepareCustomizeMenu finds later.
void GrayIf(CMenu& menu, UINT nID, BOOL bGray) {
  if (bGray) menu.EnableMenuItem(nID, MF_BYCOMMAND | MF_GRAYED);
}

void CheckItem(CMenu& menu, UINT nID) { menu.CheckMenuItem(nID, MF_BYCOMMAND | MF_CHECKED); }

void ShowImageOnly(CDovoToolbarButton& button) {
  button.m_bImage = TRUE;
  button.m_bText = FALSE;
}

}  // namespace

void CDovoToolBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
  if (m_bCustomizeMode && m_locked) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  // A drag or a resize still relies on the selection and the mouse, which a menu would disturb.
  if (GetDragMode() || m_bResizing) return;
  SetPopupIndex(-1);
  // Windows passes (-1, -1) when the menu is called up by the keyboard, not the mouse.
  const BOOL bFromKeyboard = point == CPoint(-1, -1);
  if (!m_bCustomizeMode) {
    // The keyboard leaves the bar before the frame's bars menu opens.
    if (m_iHighlighted >= 0 && bFromKeyboard) {
      Deactivate();
      RestoreFocus();
    }
    CFrameWnd* pSite = GetDockSite();
    if (pSite != nullptr) OnShowControlBarMenu(pSite, point);
    return;
  }
  SetFocus();
  CDovoToolbarButton* pButton = nullptr;
  if (!bFromKeyboard) {
    // The conversion works on a copy because TrackPopupMenu needs the original screen coordinates.
    CPoint client = point;
    ScreenToClient(&client);
    pButton = SelectForCustomizeMenu(client);
  } else if (m_pSelectedToolBar == this) {
    // The keyboard points nowhere: the menu is for the button already selected.
    pButton = GetButton(m_selectedIndex);
  }
  if (pButton == nullptr) return;
  // A button that cannot be customized loses the selection again. One that merely cannot be
  // stored, tested below, keeps it but gets no menu.
  if (!pButton->IsCustomizable()) {
    const int iSelected = m_selectedIndex;
    m_selectedIndex = -1;
    InvalidateButton(iSelected);
    UpdateWindow();
    return;
  }
  if (!pButton->CanBeStored()) return;
  if (bFromKeyboard) {
    CRect client;
    GetClientRect(client);
    ClientToScreen(client);
    // With the client area's corner at (200, 100) on the screen, the menu opens at (205, 105).
    point = client.TopLeft() + CPoint(kKeyboardMenuOffset, kKeyboardMenuOffset);
  }
  CMenu menu;
  if (!menu.LoadMenu(kCustomizeMenuId)) return;
  // The popup belongs to the local menu and goes with it. That is soon enough, as TrackPopupMenu
  // returns only when the menu has closed.
  CMenu* pPopup = menu.GetSubMenu(0);
  if (pPopup == nullptr) return;
  GrayIf(*pPopup, kResetButton, pButton->m_bLocked);
  // There is no appearance dialog to open.
  GrayIf(*pPopup, kButtonAppearance, TRUE);
  if (!PrepareCustomizeMenu(pButton, pPopup)) return;
  const CDovoToolbarButton* pPrevious = GetButton(m_selectedIndex - 1);
  // An invisible button or separator in front blocks the group command. OnStartGroup likewise
  // leaves an invisible separator alone.
  GrayIf(*pPopup, kStartGroup, pPrevious != nullptr && !pPrevious->m_bVisible);
  pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Moves the selection to the button under the client point and returns that button, or null when
// GetButton finds none there. Old and new buttons are both invalidated so that the selection frame
// moves.
CDovoToolbarButton* CDovoToolBar::SelectForCustomizeMenu(CPoint point) {
  const int iOld = m_selectedIndex;
  m_selectedIndex = HitTest(point);
  InvalidateButton(iOld);
  InvalidateButton(m_selectedIndex);
  // One button is selected in the whole application.
  CDovoToolBar* pOther = m_pSelectedToolBar;
  // The remembered bar is looked up among the existing bars before it is used, since the pointer
  // alone does not show that the bar is still there.
  if (pOther != this && pOther != nullptr && GetAllToolbars().Find(pOther) != nullptr) {
    const int iOtherSelected = pOther->m_selectedIndex;
    pOther->m_selectedIndex = -1;
    pOther->InvalidateButton(iOtherSelected);
  }
  m_pSelectedToolBar = this;
  UpdateWindow();
  return GetButton(m_selectedIndex);
}

BOOL CDovoToolBar::PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) {
  if (pButton == nullptr || pMenu == nullptr) return FALSE;
  // A button that answers TRUE has set up the menu itself and skips the standard choices. The
  // group item is handled below in either case.
  if (!pButton->OnCustomizeMenu(pMenu)) {
    const BOOL hasImage = pButton->GetImage() >= 0 || ButtonUserTool(*pButton) != nullptr;
    GrayIf(*pMenu, kCopyButtonImage, !pButton->m_bImage || !hasImage);
    GrayIf(*pMenu, kResetButton, !IsCommand(pButton->m_nID));
    // A label below the image counts as shown text on a horizontal bar even if m_bText is FALSE,
    // and it rules out the image-only choice.
    const BOOL bLabelBelow = pButton->m_bTextBelow && IsHorizontal();
    UINT nShown = kImageOnly;
    // An image with text checks kImageAndText, text alone kTextOnly, and no text at all
    // kImageOnly.
    if (pButton->m_bText || bLabelBelow) nShown = pButton->m_bImage ? kImageAndText : kTextOnly;
    CheckItem(*pMenu, nShown);
    GrayIf(*pMenu, kImageOnly, bLabelBelow);
    if (IsMenuMode()) {
      // Menu items always show their text.
      for (const UINT nID : {kImageOnly, kTextOnly, kImageAndText}) GrayIf(*pMenu, nID, TRUE);
      pButton->m_bText = TRUE;
    }
  }
  const int index = ButtonToIndex(pButton);
  const CDovoToolbarButton* pPrevious = GetButton(index - 1);
  // The first button has nothing in front to be separated from. For the others, a check mark means
  // that a separator already stands before the button.
  GrayIf(*pMenu, kStartGroup, index == 0);
  if (pPrevious != nullptr && pPrevious->IsSeparator()) CheckItem(*pMenu, kStartGroup);
  return TRUE;
}

// Restores the command's default look. Outside menu mode, a default image of 7 gives a button with
// image 7 and no text, while a negative index gives text only, so that the button is not left
// blank.
void CDovoToolBar::OnResetButton() {
  CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr) return;
  const int image = GetDefaultImage(pButton->m_nID);
  if (image >= 0) {
    pButton->m_bUserButton = FALSE;
    pButton->m_iImage = image;
    pButton->m_bImage = TRUE;
  } else {
    pButton->m_bImage = FALSE;
  }
  pButton->m_bText = m_menuMode || !pButton->m_bImage;
  SetDefaultButtonText(pButton);
  AdjustLayout();
  GetCmdMgr()->EnableMenuItemImage(pButton->m_nID, TRUE);
  RedrawWindow(nullptr, nullptr, kRedrawWhole);
}

void CDovoToolBar::OnCopyButtonImage() {
  const CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr) return;
  CWaitCursor wait;
  // A user tool's button shows the tool's icon.
  if (CDovoUserTool* tool = ButtonUserTool(*pButton)) {
    tool->CopyIconToClipboard();
    return;
  }
  // User-drawn images live in their own strip, so the same index means different pictures in the
  // two strips. The user strip may be null, and then nothing is copied.
  CDovoToolBarImages* pStrip = pButton->m_bUserButton ? m_pUserImages : &SharedImages().normal;
  if (pStrip != nullptr) pStrip->CopyImageToClipboard(pButton->GetImage());
}

void CDovoToolBar::OnDeleteButton() {
  if (!RemoveButton(m_selectedIndex)) return;
  // After the removal the index would name whichever button moved up into the gap, so the
  // selection is dropped.
  m_selectedIndex = -1;
  AdjustSizeImmediate();
}

void CDovoToolBar::AdjustSizeImmediate() {
  if (IsFloating()) {
    AdjustLayout();
  } else {
    AdjustDockingLayout();
  }
}

// Without the appearance dialog a button without an image cannot be given
// one: the command refuses, as a cancelled dialog would leave it.
void CDovoToolBar::OnImageOnly() {
  CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr) return;
  if (pButton->GetImage() < 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  ShowImageOnly(*pButton);
  AdjustLayout();
  AdjustDockingLayout();
}

// Shows the text alone, but goes back to the image alone if no text can be found, as a button must
// show something.
void CDovoToolBar::OnTextOnly() {
  CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr) return;
  pButton->m_bText = TRUE;
  pButton->m_bImage = FALSE;
  if (!FillButtonText(*pButton)) ShowImageOnly(*pButton);
  AdjustLayout();
  AdjustDockingLayout();
}

void CDovoToolBar::OnImageAndText() {
  CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr) return;
  if (pButton->GetImage() < 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  pButton->m_bText = TRUE;
  pButton->m_bImage = TRUE;
  // The image is known to exist here, so a button without text can fall back to it.
  if (!FillButtonText(*pButton)) ShowImageOnly(*pButton);
  AdjustLayout();
}

// Keeps text that is already there and otherwise tries the command's default. FALSE, with a beep,
// means that there is still none, and the caller must choose another look.
BOOL CDovoToolBar::FillButtonText(CDovoToolbarButton& button) {
  if (button.m_strText.IsEmpty()) SetDefaultButtonText(&button);
  if (!button.m_strText.IsEmpty()) return TRUE;
  ::MessageBeep(static_cast<UINT>(-1));
  return FALSE;
}

// Toggles the separator in front of the selected button. The first button has no predecessor, so
// nothing happens for it.
void CDovoToolBar::OnStartGroup() {
  if (GetButton(m_selectedIndex) == nullptr) return;
  const CDovoToolbarButton* pPrevious = GetButton(m_selectedIndex - 1);
  if (pPrevious == nullptr) return;
  if (!pPrevious->IsSeparator()) {
    // The selection follows its button behind the new separator.
    if (InsertSeparator(m_selectedIndex) >= 0) ++m_selectedIndex;
  } else if (pPrevious->m_bVisible) {
    RemoveButton(m_selectedIndex - 1);
  }
  AdjustLayout();
}

// A null text asks for the command's default. The text is ignored when bShowText is FALSE, and no
// layout is done here, so the caller has to adjust the bar afterwards.
void CDovoToolBar::SetButtonTextMode(int index, LPCTSTR text, BOOL bShowText, BOOL bShowImage) {
  CDovoToolbarButton* pButton = GetButton(index);
  if (pButton == nullptr) return;
  if (bShowText) {
    if (text != nullptr) {
      pButton->m_strText = text;
    } else {
      SetDefaultButtonText(pButton);
    }
  }
  pButton->m_bText = bShowText;
  pButton->m_bImage = bShowImage;
}

void CDovoToolBar::ResetAllImages() {
  if (m_locked) return;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (!pButton->IsSeparator()) pButton->ResetImageToDefault();
  }
  if (IsFloating()) AdjustLayout();
}

BOOL CDovoToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The resize edge is tested before the gripper. m_bResizing keeps the resize cursor even when
  // the pointer has run ahead of the button's edge.
  if (m_bCustomizeMode && !m_locked && (m_bResizing || IsMouseAtResizeEdge())) {
    ::SetCursor(dovoGlobalData.m_cursorSplitHorz);
    return TRUE;
  }
  // The gripper moves the bar, unless a popup menu holds the mouse.
  if (IsCursorOverGripper() && CDovoPopupMenu::GetActiveMenu() == nullptr) {
    ::SetCursor(dovoGlobalData.m_cursorMove);
    return TRUE;
  }
  return CDovoBaseToolBar::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CDovoToolBar::IsCursorOverGripper() const {
  CRect gripper;
  m_ncImpl.GetGripperRect(gripper, TRUE);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The button rectangles and the gripper are compared in client coordinates, whereas GetCursorPos
  // reports screen coordinates.
  ScreenToClient(&cursor);
  return gripper.PtInRect(cursor);
}

// Only the selected button of the selected bar can be resized. The pointer must be level with it
// and within kResizeReach of its right edge on either side. The test against the left edge keeps a
// very narrow button from reacting to a pointer over its neighbour.
BOOL CDovoToolBar::IsMouseAtResizeEdge() const {
  if (m_pSelectedToolBar != this) return FALSE;
  const CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr || !pButton->CanBeResized()) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  const CRect& rect = pButton->m_rect;
  return point.y >= rect.top && point.y < rect.bottom && point.x >= rect.left &&
         std::abs(point.x - rect.right) <= kResizeReach;
}

void CDovoToolBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  CDovoToolbarButton* pButton = GetButton(HitTest(point));
  if (pButton == nullptr) {
    // Outside the buttons the bar floats or docks.
    CDovoBaseToolBar::OnLButtonDblClk(nFlags, point);
    return;
  }
  pButton->OnDblClk(this);
  // The system menu opens on the first click only.
  if (dynamic_cast<CDovoToolbarSystemMenuButton*>(pButton) == nullptr) OnLButtonDown(nFlags, point);
}

void CDovoToolBar::OnRButtonDown(UINT nFlags, CPoint point) {
  CDovoBaseToolBar::OnRButtonDown(nFlags, point);
  // Outside customize mode, a right click on a bar hosted in a control bar gives that control bar
  // the focus.
  if (!m_bCustomizeMode && dynamic_cast<CDovoControlBar*>(GetParent()) != nullptr) GetParent()->SetFocus();
}

void CDovoToolBar::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDovoBaseToolBar::OnShowWindow(bShow, nStatus);
  // The open Customize dialog ticks the bar's entry as it shows.
  if (m_bCustomizeMode && !m_locked && g_pActiveCustomizeSheet != nullptr) {
    g_pActiveCustomizeSheet->OnToolBarShown(this, bShow);
  }
  // A hidden bar shows no selection.
  if (!bShow && m_bCustomizeMode && !m_locked && m_pSelectedToolBar == this) {
    m_pSelectedToolBar = nullptr;
    m_selectedIndex = -1;
  }
}
