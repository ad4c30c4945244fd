/*
 * Connects the ribbon bar with the window system: hit tests, cursor and commands of a caption that
 * replaces the frame's, the buttons of a maximized child, and the answers to changed settings,
 * colours and visibility and to print requests. IsGlassCaption decides whether the bar acts in the
 * frame's place, and TopResizeStrip gives WindowProc and OnSetCursor the same area for resizing.
 * SetMaximizeMode keeps the child's buttons in m_TabElements and their number in
 * m_nSystemButtonsNum, while SetActiveMDIChild points them at another child.
 */
#include <windowsx.h>

#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// What large padding adds to every tab's width and every row's height.
constexpr int kExtraPaddingWidth = 24;
constexpr int kExtraPaddingHeight = 10;

// A null frame counts as not maximized, so a caller that gets TRUE may use the pointer.
BOOL IsFrameMaximized(const CWnd* frame) { return frame != nullptr && frame->IsZoomed(); }

// A child has a system menu the caption buttons stand for when it has the style, or when an object
// active in place in it takes the frame's menu notifications.
CMenu* ChildSystemMenu(CWnd& child) {
  // FALSE asks for the window's own menu; TRUE would reset it to the default one.
  CMenu* menu = child.GetSystemMenu(FALSE);
  if (menu == nullptr || !::IsMenu(menu->GetSafeHmenu())) return nullptr;
  const auto* frame = dynamic_cast<CFrameWnd*>(&child);
  if ((child.GetStyle() & WS_SYSMENU) == 0 && (frame == nullptr || frame->m_pNotifyHook == nullptr)) return nullptr;
  return menu;
}

// GetMenuState answers -1 for a menu without a close command, which counts as not closable, just
// like a grayed or disabled one.
BOOL CanClose(CMenu& systemMenu) {
  const UINT state = systemMenu.GetMenuState(SC_CLOSE, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace

void CDovoRibbonBar::SetExtraPadding(BOOL bOn) {
  m_sizePadding = bOn ? CSize(kExtraPaddingWidth, kExtraPaddingHeight) : CSize(0, 0);
  for (const auto& category : m_arCategories) category->SetPadding(m_sizePadding);
  if (m_pMainCategory != nullptr) m_pMainCategory->SetPadding(m_sizePadding);
  if (m_pBackstageCategory != nullptr) m_pBackstageCategory->SetPadding(m_sizePadding);
  if (m_pMainButton != nullptr) m_pMainButton->SetPadding(m_sizePadding);
  m_QAToolbar.SetPadding(m_sizePadding);
  m_TabElements.SetPadding(m_sizePadding);
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) button.SetPadding(m_sizePadding);
  for (const auto& element : m_arCaptionElements) element->SetPadding(m_sizePadding);
  // The layout is renewed last, once the parts above have their new padding to be measured with.
  ForceRecalcLayout();
}

void CDovoRibbonBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoControlBar::OnSettingChange(uFlags, lpszSection);
  if (uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA && uFlags != SPI_SETICONTITLELOGFONT) return;
  ForceRecalcLayout();
  CFrameWnd* frame = GetParentFrame();
  if (!IsFrameMaximized(frame)) return;
  // The flag makes this a single reading; later calls use the stored edges.
  if (!dovoGlobalData.m_taskbarEdgesRead) {
    dovoGlobalData.UpdateTaskbarAutoHideEdges();
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
  }
  if (dovoGlobalData.m_taskbarAutoHideEdges == 0) return;
  // Maximized anew, the frame leaves the strip of an auto-hidden taskbar free.
  frame->ShowWindow(SW_RESTORE);
  frame->ShowWindow(SW_SHOWMAXIMIZED);
}

// The result is in screen coordinates, as both callers test screen points. A caption at top 0 with
// a frame border of 8 gives a strip 4 pixels high, which stops short of the caption buttons so
// that they stay clickable up to their top edge.
CRect CDovoRibbonBar::TopResizeStrip() const {
  CRect strip(m_rectCaption.left, m_rectCaption.top, m_rectCaptionButtons.left - 1,
              m_rectCaption.top + GetFrameBorderHeight() / 2);
  ClientToScreen(&strip);
  return strip;
}

BOOL CDovoRibbonBar::IsGlassCaption() const { return m_bReplaceFrameCaption && m_bIsTransparentCaption; }

LRESULT CDovoRibbonBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST && IsGlassCaption()) {
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr) {
      // The glass buttons are the frame's own: the point goes through the bar to them.
      const LRESULT hit = dovoGlobalData.DwmDefWindowProc(frame->GetSafeHwnd(), message, wParam, lParam);
      // Asked before the resize strip, so the buttons win where both could answer. HTTRANSPARENT
      // makes the system go on to the window beneath.
      if (hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON) return HTTRANSPARENT;
    }
    // HTTOP makes the strip work as the frame's upper sizing border, which a maximized frame does
    // not need. The GET_X_LPARAM and GET_Y_LPARAM macros keep the sign, as monitors left of or
    // above the primary one have negative coordinates.
    if (!IsFrameMaximized(frame) && TopResizeStrip().PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) {
      return HTTOP;
    }
  }
  return CDovoControlBar::WindowProc(message, wParam, lParam);
}

// Shows the sizing cursor where WindowProc answers HTTOP; the conditions of the two must stay in
// step, or the cursor would promise something else than a click does.
BOOL CDovoRibbonBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (IsGlassCaption() && !IsFrameMaximized(GetParentFrame())) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (TopResizeStrip().PtInRect(cursor)) {
      ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
      return TRUE;
    }
  }
  return CDovoControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoRibbonBar::OnSysCommand(UINT nID, LPARAM lParam) {
  CFrameWnd* frame = GetParentFrame();
  if (!IsGlassCaption() || frame == nullptr) {
    CDovoControlBar::OnSysCommand(nID, lParam);
    return;
  }
  // The caption's commands are the frame's; maximizing a maximized frame restores it.
  UINT command = nID;
  // The system uses the low four bits of the command itself, so they are masked off first: 0xF032
  // still compares equal to SC_MAXIMIZE, 0xF030.
  if ((command & 0xFFF0) == SC_MAXIMIZE && frame->IsZoomed()) command = SC_RESTORE;
  frame->SendMessage(WM_SYSCOMMAND, command, lParam);
}

void CDovoRibbonBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd) {
  if (m_bMaximizeMode == bMax) return;
  // Relies on the system buttons standing at the end of m_TabElements, where the last call put
  // them.
  m_TabElements.RemoveLast(m_nSystemButtonsNum);
  m_nSystemButtonsNum = 0;
  CMenu* systemMenu = bMax && pWnd != nullptr ? ChildSystemMenu(*pWnd) : nullptr;
  if (systemMenu != nullptr) {
    const DWORD style = pWnd->GetStyle();
    const HWND child = pWnd->GetSafeHwnd();
    const auto add = [&](UINT command, BOOL enabled) {
      auto button = std::make_unique<CDovoRibbonCaptionButton>(command, child);
      button->m_bIsDisabled = !enabled;
      m_TabElements.AddButton(std::move(button));
      ++m_nSystemButtonsNum;
    };
    // A child with both boxes gets minimize, restore and close, in this order; one with neither
    // gets close alone.
    if ((style & WS_MINIMIZEBOX) != 0) add(SC_MINIMIZE, TRUE);
    if ((style & WS_MAXIMIZEBOX) != 0) add(SC_RESTORE, TRUE);
    add(SC_CLOSE, CanClose(*systemMenu));
  }
  m_bMaximizeMode = bMax;
  // Either pointer could still refer to a button removed above.
  m_pHighlighted = nullptr;
  m_pPressed = nullptr;
  RecalcLayout();
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Without a child the buttons get a null handle. Elements of other types are passed over by the
// cast.
void CDovoRibbonBar::SetActiveMDIChild(CWnd* pWnd) {
  const HWND child = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  for (int index = 0; index < m_TabElements.GetCount(); ++index) {
    if (auto* button = dynamic_cast<CDovoRibbonCaptionButton*>(m_TabElements.GetButton(index))) {
      button->SetMDIChild(child);
    }
  }
}

void CDovoRibbonBar::OnSysColorChange() {
  CDovoControlBar::OnSysColorChange();
  // The shared colours are renewed before the visual manager is told, and the redraw comes after
  // both.
  dovoGlobalData.UpdateSysColors();
  CDovoVisualManager::GetInstance()->OnUpdateSystemColors();
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoRibbonBar::OnShowWindow(BOOL bShow, UINT nStatus) {
  CDovoControlBar::OnShowWindow(bShow, nStatus);
  if (bShow) return;
  m_pHighlighted = nullptr;
  m_pPressed = nullptr;
  if (!m_bIsTransparentCaption) return;
  if (CWnd* frame = GetParent()) {
    // Zero margins take back the glass extended into the frame's client area, which a hidden bar
    // no longer covers.
    const MARGINS none = {0, 0, 0, 0};
    dovoGlobalData.DwmExtendFrameIntoClientArea(frame->GetSafeHwnd(), &none);
  }
}

LRESULT CDovoRibbonBar::OnPrint(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return CDovoControlBar::OnPrint(wParam, lParam);
  CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  CRect client;
  GetClientRect(client);
  dc->FillRect(client, &dovoGlobalData.m_brushBarFace);
  // Glass is switched off just for this drawing, so that OnDraw fills the caption row like the
  // rest, and the flag is put back for the next paint on screen.
  const BOOL glass = m_bIsTransparentCaption;
  m_bIsTransparentCaption = FALSE;
  OnDraw(dc);
  m_bIsTransparentCaption = glass;
  return 0;
}
