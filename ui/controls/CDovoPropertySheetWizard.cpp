/*
 * Lays out wizards and other sheets without a navigation control, and handles their buttons,
 * commands and dragging by the mouse. Two heights drive the geometry: m_headerHeight moves a page
 * down and m_wizardLineHeight makes it taller. PlaceWithoutNavigation enlarges the sheet for them,
 * AdjustWizardPage places each page, and RepositionButtons aligns the button row with the client
 * area's corner. Restyling the buttons and fitting the sheet to a page are posted, so they run
 * after the current message is done.
 */
#include <afxres.h>

#include <algorithm>
#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The etched line the platform draws above a wizard's buttons.
constexpr UINT kWizardDividerId = 0x3026;
// Gap between the buttons and the bottom and right client edges.
constexpr int kButtonMargin = 5;
// The wizard on glass gives back part of its frame on each side.
constexpr int kGlassFrameSlack = 5;
// The tooltip of the round Back button.
constexpr UINT kBackTooltipString = 17020;

// In the order the sheet places them, and restyles them.
constexpr UINT kPlacedButtons[] = {IDOK, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, ID_APPLY_NOW, IDHELP};
constexpr UINT kRestyledButtons[] = {ID_APPLY_NOW, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDCANCEL, IDHELP};

CRect RectInParent(const CWnd& child, const CWnd& parent) {
  CRect rect;
  child.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

void MoveChild(CWnd& child, const CRect& rect) {
  child.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CDovoPropertySheet::PlaceWithoutNavigation() {
  const BOOL onGlass = m_look == PropSheetLook_WizardOnGlass;
  if (m_wizardLineHeight <= 0 && !onGlass) return;
  const int extra = m_wizardLineHeight + (onGlass ? m_headerHeight : 0);
  if (onGlass && CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled() && m_allowGlass &&
      dovoGlobalData.DwmIsCompositionEnabled()) {
    // The members are left, right, top and bottom, so the glass extends down from the top by the
    // header's height. If EnableAero fails, m_glassOn is not set here and DrawHeaderStrip can
    // paint an ordinary strip.
    const MARGINS margins = {0, 0, m_headerHeight, 0};
    if (m_Impl.EnableAero(margins)) m_glassOn = TRUE;
  }
  if (!m_isChild) {
    const int slack = onGlass ? kGlassFrameSlack : 0;
    CRect window;
    GetWindowRect(window);
    // A header of 40 and a line height of 8 add 48 on glass, less 5 at top and bottom, so the
    // window grows by 38.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + extra - 2 * slack,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (CTabCtrl* tabs = GetTabControl()) {
    if (onGlass) {
      tabs->ShowWindow(SW_HIDE);
    } else {
      CRect strip = RectInParent(*tabs, *this);
      strip.bottom += m_wizardLineHeight;
      MoveChild(*tabs, strip);
    }
  }
  SetActivePage(GetActiveIndex());
  RepositionButtons(FALSE);
}

void CDovoPropertySheet::AdjustWizardPage(CPropertyPage* pPage) {
  if ((m_wizardLineHeight <= 0 && m_headerHeight <= 0) || pPage->GetSafeHwnd() == nullptr) return;
  // The first page's rectangle is remembered before anything moves, and later placements start
  // from it. Starting from the page's current place would add the header again on each call. With
  // a header of 40 and a line height of 8, a page from 10 to 200 is placed from 50 to 248.
  if (m_wizardPageRect.IsRectEmpty()) m_wizardPageRect = RectInParent(*pPage, *this);
  CRect rect = m_wizardPageRect;
  rect.OffsetRect(0, m_headerHeight);
  rect.bottom += m_wizardLineHeight;
  MoveChild(*pPage, rect);
  // DrawWizardLine draws its own line in place of this one.
  if (CWnd* divider = GetDlgItem(kWizardDividerId)) divider->ShowWindow(SW_HIDE);
  if (IsVisualManagerStyle()) PostMessage(kRedrawButtonsMessage, 0);
}

// Works in two passes. The first sets the buttons on the bottom margin and finds the rightmost
// edge; the second shifts them all by one amount, which keeps the gaps between them. In a client
// area 400 wide with the last button ending at 380, the shift is 15 and the row ends at 395.
void CDovoPropertySheet::RepositionButtons(BOOL redraw) {
  std::vector<CWnd*> buttons;
  for (const UINT id : kPlacedButtons) {
    // A button the flags leave out must not count towards the rightmost edge, or the visible row
    // would stop short of the margin.
    if (id == IDHELP && (m_psh.dwFlags & PSH_HASHELP) == 0) continue;
    if (id == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW) != 0) continue;
    // Under a header strip the Back button belongs to the strip, not to the row.
    if (id == ID_WIZBACK && m_headerHeight > 0) {
      PlaceBackButton(redraw);
      continue;
    }
    if (CWnd* button = GetDlgItem(id)) buttons.push_back(button);
  }
  if (buttons.empty()) return;
  CRect client;
  GetClientRect(client);
  int rightmost = client.left;
  for (CWnd* button : buttons) {
    CRect rect = RectInParent(*button, *this);
    rect.OffsetRect(0, client.bottom - kButtonMargin - rect.bottom);
    MoveChild(*button, rect);
    rightmost = std::max(rightmost, static_cast<int>(rect.right));
  }
  const int shift = client.right - rightmost - kButtonMargin;
  for (CWnd* button : buttons) {
    CRect rect = RectInParent(*button, *this);
    rect.OffsetRect(shift, 0);
    MoveChild(*button, rect);
    if (redraw) button->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

// The first call takes over the platform's own Back button by subclassing it, so its control ID
// and commands stay the same. Later calls skip that part and only move and restyle the button.
void CDovoPropertySheet::PlaceBackButton(BOOL redraw) {
  if (m_btnBack.GetSafeHwnd() == nullptr) {
    const HWND back = ::GetDlgItem(m_hWnd, ID_WIZBACK);
    if (back == nullptr || !m_btnBack.SubclassWindow(back)) return;
    // Declared ahead of LoadString so that it is alive while the string is loaded.
    CDovoLocalResource libraryResources;
    CString tooltip;
    tooltip.LoadString(kBackTooltipString);
    m_btnBack.SetTooltip(tooltip);
    m_btnBack.SetWindowText(_T(""));
  }
  m_btnBack.m_bOnGlass = m_glassOn;
  const CSize glyph = m_backGlyphs.GetImageSize();
  // Centred vertically in the header: a glyph 32 by 32 in a header of 40 goes to 8, 4.
  m_btnBack.SetWindowPos(nullptr, glyph.cx / 4, (m_headerHeight - glyph.cy) / 2, glyph.cx, glyph.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
  m_btnBack.ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
  if (redraw) m_btnBack.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// A wParam other than zero redraws only the round Back button. Zero restyles the whole row and
// then the frame.
LRESULT CDovoPropertySheet::OnRedrawButtons(WPARAM wParam, LPARAM /*lParam*/) {
  if (wParam != 0) {
    if (m_btnBack.GetSafeHwnd() != nullptr)
      m_btnBack.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return 0;
  }
  for (const UINT id : kRestyledButtons) {
    // FromHandlePermanent finds only windows already attached to an object, so a missing or plain
    // platform button gives null and is skipped.
    auto* button = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
    if (button == nullptr || button->GetSafeHwnd() == nullptr) continue;
    // The platform changes a button's type when it makes it the default one, which would end owner
    // drawing, so the type is set again.
    button->ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
    button->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME);
  return 0;
}

LRESULT CDovoPropertySheet::OnFitToPage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  CPropertyPage* page = GetActivePage();
  if ((m_psh.dwFlags & PSH_WIZARD) == 0 || page == nullptr || page->GetSafeHwnd() == nullptr) return 0;
  // The sheet keeps the margins round the page it had when it was initialised.
  const CSize initialPage(m_wizardPageRect.Width(), m_wizardPageRect.Height() + m_wizardLineHeight);
  const CSize pageSize = RectInParent(*page, *this).Size();
  CRect client;
  GetClientRect(client);
  CRect window;
  GetWindowRect(window);
  // With an initial client area of 500 by 400 round a page of 480 by 300, a page of 520 by 330
  // calls for 540 by 430, a growth of 40 by 30. Once the sheet has that size the growth is zero,
  // so repeated messages change nothing.
  const CSize growth = m_initialClientSize + pageSize - initialPage - client.Size();
  SetWindowPos(nullptr, 0, 0, window.Width() + growth.cx, window.Height() + growth.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}

BOOL CDovoPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (m_Impl.OnCommand(wParam, lParam)) return TRUE;
  const UINT id = LOWORD(wParam);
  const BOOL step = id == ID_WIZNEXT || id == ID_WIZBACK;
  CPropertyPage* page = GetActivePage();
  if (step && m_effect != PageTransitionNone && page != nullptr) {
    const BOOL forward = id == ID_WIZNEXT;
    // The animated route does not pass through the platform, so the page's handler is called here.
    // Zero allows the step and any other result keeps the page. The command counts as handled
    // either way, or the platform would take a step of its own.
    if ((forward ? page->OnWizardNext() : page->OnWizardBack()) == 0) {
      SetActivePageAnimated(GetActiveIndex() + (forward ? 1 : -1));
    }
    return TRUE;
  }
  const BOOL handled = CPropertySheet::OnCommand(wParam, lParam);
  // The animated route posts the same message from OnPageTransitionFinished.
  if (step && IsWizard() && m_Impl.m_pLayout != nullptr) PostMessage(kFitToPageMessage);
  return handled;
}

BOOL CDovoPropertySheet::PreTranslateMessage(MSG* pMsg) {
  if (m_Impl.PreTranslateMessage(pMsg)) return TRUE;
  const UINT message = pMsg->message;
  // The restyling is queued behind this message, so it runs after the platform has changed the
  // buttons.
  if ((message == PSM_SETWIZBUTTONS || message == PSM_SETFINISHTEXTW) && IsVisualManagerStyle()) {
    PostMessage(kRedrawButtonsMessage, 0);
  }
  // The keyboard cues may now show on the glass button.
  if (message == WM_SYSKEYDOWN && m_btnBack.GetSafeHwnd() != nullptr) PostMessage(kRedrawButtonsMessage, 1);
  if (message == WM_LBUTTONDOWN && m_Impl.m_bDragClientArea && IsEmptyNavigationPoint(*pMsg)) {
    CPoint point(pMsg->lParam);
    ::ClientToScreen(pMsg->hwnd, &point);
    // The click's lParam is in client coordinates but this message expects screen coordinates.
    // HTCAPTION makes Windows move the sheet as if its caption had been pressed.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return TRUE;
  }
  return CPropertySheet::PreTranslateMessage(pMsg);
}

void CDovoPropertySheet::OnLButtonDown(UINT nFlags, CPoint point) {
  CRect header;
  GetClientRect(header);
  header.bottom = header.top + m_headerHeight;
  // Lets the header strip drag the window like a caption. Without a header the rectangle is empty,
  // holds no point, and the click takes the usual way.
  if (header.PtInRect(point)) {
    ClientToScreen(&point);
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    return;
  }
  m_Impl.OnLButtonDown(point);
  CPropertySheet::OnLButtonDown(nFlags, point);
}
