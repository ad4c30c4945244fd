/*
 * Draws a group box: a frame with a gap for the caption, then the caption itself. OnDrawGroup
 * measures the caption with the DC's current font, so the right font must be selected before the
 * call. The frame comes from the button theme where possible and is a plain rectangle otherwise.
 * On glass the caption goes through DrawTextOnGlass, elsewhere through DrawText.
 */
#include <vssym32.h>

#include "ui/controls/CDovoGroup.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
constexpr int kCaptionGlow = 10;

// A group without a window counts as enabled; the handle is tested before the window is asked.
bool IsGroupDisabled(CDovoGroup* pGroup) {
  return pGroup != nullptr && pGroup->GetSafeHwnd() != nullptr && !pGroup->IsWindowEnabled();
}

}  // namespace

BOOL CDovoVisualManager::DrawTextOnGlass(CDC* pDC, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                                         COLORREF clrText) {
  // Composited text takes its alpha from a black text colour.
  const COLORREF saved = pDC->SetTextColor(RGB(0, 0, 0));
  const BOOL drawn =
      dovoGlobalData.DrawTextOnGlass(m_hThemeButton, pDC, 0, 0, strText, rect, dwFlags, nGlowSize, clrText);
  pDC->SetTextColor(saved);
  return drawn;
}

void CDovoVisualManager::OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption) {
  const bool hasCaption = !strCaption.IsEmpty();
  const CSize extent = pDC->GetTextExtent(strCaption);
  const int half = extent.cy / 2;
  // Without a caption the frame still sits where a caption's middle would be.
  CRect frame = rect;
  frame.top += hasCaption ? half : pDC->GetTextExtent(CString(L"A")).cy / 2;
  // The caption starts half a text height in and has that much spare width. Text 60 x 16 in a rect
  // at (0, 0) gives half = 8, a frame top of 8 and a caption from x = 8 to 76.
  const CRect caption(rect.left + half, rect.top, rect.left + half + extent.cx + half, rect.top + extent.cy);
  const bool onGlass = pGroup != nullptr && pGroup->IsOnGlass();

  const int saved = pDC->SaveDC();
  // Keeps the frame from running through the caption. RestoreDC has to lift this exclusion before
  // the text is drawn, or the text would be clipped away too.
  if (hasCaption) pDC->ExcludeClipRect(caption);
  if (m_pfDrawThemeBackground == nullptr || m_hThemeButton == nullptr || onGlass ||
      !DrawThemePart(m_hThemeButton, pDC, BP_GROUPBOX, IsGroupDisabled(pGroup) ? GBS_DISABLED : GBS_NORMAL, frame)) {
    CDovoDrawManager(*pDC).DrawRect(frame, static_cast<COLORREF>(-1), dovoGlobalData.m_colorBarDarkShadow);
  }
  pDC->RestoreDC(saved);
  if (!hasCaption) return;

  if (onGlass) {
    DrawTextOnGlass(pDC, strCaption, caption, kCaptionFormat, kCaptionGlow, dovoGlobalData.m_colorBarText);
  } else {
    // DrawText wants a writable rect and caption is const, hence the copy.
    CRect textRect = caption;
    pDC->DrawText(strCaption, textRect, kCaptionFormat);
  }
}
