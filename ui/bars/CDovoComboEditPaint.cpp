/*
 * Paints the prompt of an empty, unfocused combo edit. OnPaint asks ShowsPrompt on each paint and
 * leaves the other states to the base edit, so a change of text or focus needs a repaint to show
 * or hide the prompt.
 */
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
constexpr UINT kPromptFormat = DT_SINGLELINE | DT_VCENTER;

}  // namespace

BOOL CDovoComboEdit::ShowsPrompt() const {
  return GetWindowTextLength() == 0 && !m_combo.GetPrompt().IsEmpty() && ::GetFocus() != m_hWnd;
}

void CDovoComboEdit::OnPaint() {
  if (!ShowsPrompt()) {
    // Runs before any CPaintDC is made here: constructing one validates the update region, and the
    // base edit would find nothing left to paint.
    CDovoEdit::OnPaint();
    return;
  }
  CPaintDC dc(this);
  PaintPrompt(dc, m_combo.GetPrompt());
}

void CDovoComboEdit::PaintPrompt(CDC& dc, const CString& prompt) {
  CRect rect;
  GetClientRect(rect);
  CFont* savedFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);
  COLORREF text = dovoGlobalData.m_colorWindowText;
  COLORREF background = dovoGlobalData.m_colorWindow;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const HBRUSH brush = look->GetToolbarEditColors(&m_combo, text, background);
  if (m_combo.m_bOnGlass) {
    CDovoDrawManager(dc).DrawRect(rect, background, kNoColour);
    rect.DeflateRect(1, 1);
    dc.SetTextColor(dovoGlobalData.m_colorGrayText);
    // On glass the prompt is grey whatever m_clrPrompt holds.
    m_combo.DrawButtonText(&dc, prompt, rect, kPromptFormat, dovoGlobalData.m_colorGrayText,
                           CDovoVisualManager::ButtonsIsRegular);
  } else {
    ::FillRect(dc.GetSafeHdc(), rect, brush);
    rect.DeflateRect(1, 1);
    // The edit's own prompt colour wins; kNoColour marks it as not set, and the look then decides.
    dc.SetTextColor(m_clrPrompt != kNoColour ? m_clrPrompt : look->GetPromptTextColor());
    dc.DrawText(prompt, rect, kPromptFormat);
  }
  dc.SelectObject(savedFont);
}
