#include <windowsx.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// What large padding adds to every tab's width and every row's height.
constexpr int kExtraPaddingWidth = 24;
constexpr int kExtraPaddingHeight = 10;

void PadCategory(CDovoRibbonCategory& category, const CSize& padding) {
  category.GetTab().SetPadding(padding);
  for (int index = 0; index < category.GetPanelCount(); ++index) category.GetPanel(index)->SetPadding(padding);
}

BOOL IsFrameMaximized(const CWnd* frame) { return frame != nullptr && frame->IsZoomed(); }

}  // namespace

void CDovoRibbonBar::SetExtraPadding(BOOL bOn) {
  m_sizePadding = bOn ? CSize(kExtraPaddingWidth, kExtraPaddingHeight) : CSize(0, 0);
  for (const auto& category : m_arCategories) PadCategory(*category, m_sizePadding);
  if (m_pMainCategory != nullptr) PadCategory(*m_pMainCategory, m_sizePadding);
  if (m_pBackstageCategory != nullptr) PadCategory(*m_pBackstageCategory, m_sizePadding);
  if (m_pMainButton != nullptr) m_pMainButton->SetPadding(m_sizePadding);
  m_QAToolbar.SetPadding(m_sizePadding);
  m_TabElements.SetPadding(m_sizePadding);
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) button.SetPadding(m_sizePadding);
  for (const auto& element : m_arCaptionElements) element->SetPadding(m_sizePadding);
  ForceRecalcLayout();
}

void CDovoRibbonBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoControlBar::OnSettingChange(uFlags, lpszSection);
  if (uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA && uFlags != SPI_SETICONTITLELOGFONT) return;
  ForceRecalcLayout();
  CFrameWnd* frame = GetParentFrame();
  if (!IsFrameMaximized(frame)) return;
  if (!dovoGlobalData.m_taskbarEdgesRead) {
    dovoGlobalData.UpdateTaskbarAutoHideEdges();
    dovoGlobalData.m_taskbarEdgesRead = TRUE;
  }
  if (dovoGlobalData.m_taskbarAutoHideEdges == 0) return;
  // Maximized anew, the frame leaves the strip of an auto-hidden taskbar free.
  frame->ShowWindow(SW_RESTORE);
  frame->ShowWindow(SW_SHOWMAXIMIZED);
}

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
      if (hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON) return HTTRANSPARENT;
    }
    if (!IsFrameMaximized(frame) && TopResizeStrip().PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) {
      return HTTOP;
    }
  }
  return CDovoControlBar::WindowProc(message, wParam, lParam);
}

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
  if ((command & 0xFFF0) == SC_MAXIMIZE && frame->IsZoomed()) command = SC_RESTORE;
  frame->SendMessage(WM_SYSCOMMAND, command, lParam);
}
