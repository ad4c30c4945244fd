/*
 * Paints caption buttons, push buttons, combo parts, check marks, progress bars and rebar bands in
 * the running theme's style. Most methods test the theme handle they need, turn the caller's flags
 * into a state number and end in DrawThemePart. The caption button is different: a renderer built
 * once from the theme's own bitmap draws it. DrawStatusBarProgress works out the filled length,
 * passes through DrawProgressBar and then adds the percentage. A FALSE result travels back up to
 * the caller.
 */
#include <vssym32.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/looks/core/CDovoWinXPThemeManager.h"
#include "ui/looks/core/ReferenceFrame.h"

BOOL CDovoWinXPThemeManager::DrawThemePart(HTHEME theme, CDC* pDC, int part, int state, const CRect& rect,
                                           const CRect* clip) {
  // Calls through the pointer without testing it, so a caller must already know that its theme
  // handle is open. A null clip leaves the part unclipped.
  return SUCCEEDED(m_pfDrawThemeBackground(theme, pDC->GetSafeHdc(), part, state, &rect, clip));
}

BOOL CDovoWinXPThemeManager::CreateCaptionButtonRenderer() {
  if (m_hThemeWindow == nullptr) return FALSE;
  // The bitmap stays the theme's: the renderer keeps a copy of it.
  const HBITMAP bitmap = dovoGlobalData.GetThemeBitmap(m_hThemeWindow, WP_MAXBUTTON, 0, TMT_DIBDATA, GBF_DIRECT);
  if (bitmap == nullptr) return FALSE;
  BITMAP info = {};
  if (::GetObject(bitmap, sizeof(info), &info) == 0) return FALSE;
  // The bitmap is read as eight frames stacked downwards: 168 rows give frames 21 high. Fewer than
  // 8 rows give 0, which the next test turns away.
  const int frameHeight = info.bmHeight / 8;
  if (info.bmWidth < 1 || frameHeight < 1) return FALSE;
  const CDovoControlRendererParams params(bitmap, static_cast<COLORREF>(-1), CRect(0, 0, info.bmWidth, frameHeight),
                                          CRect(2, 2, 2, 2), CRect(), CRect(), TRUE);
  return m_pCaptionButtonRenderer->Create(params);
}

BOOL CDovoWinXPThemeManager::DrawCaptionButtonImage(CDC* pDC, CRect rect, BOOL bFlag1, BOOL bFlag2, BOOL bFlag3,
                                                    BOOL bFlag4) {
  if (m_pCaptionButtonRenderer == nullptr) {
    // An empty renderer stays after a failure, so the theme is asked once.
    m_pCaptionButtonRenderer = new CDovoControlRenderer;
    if (!CreateCaptionButtonRenderer()) return FALSE;
  }
  // After a failed build the pointer is set but holds no images, so later calls skip the build and
  // leave here.
  if (m_pCaptionButtonRenderer->GetImages().GetCount() <= 0) return FALSE;
  UINT frame = 0;
  BYTE alpha = 198;
  // The first match wins. Without bFlag4 the other flags are ignored, and frame 7 is drawn
  // fainter, at 120 instead of 198. bFlag2 counts only together with bFlag3; alone it leaves frame
  // 0.
  if (!bFlag4) {
    frame = 7;
    alpha = 120;
  } else if (bFlag1) {
    frame = 3;
  } else if (bFlag2 && bFlag3) {
    frame = 2;
  } else if (bFlag3) {
    frame = 1;
  }
  m_pCaptionButtonRenderer->Draw(pDC, rect, frame, alpha);
  return TRUE;
}

BOOL CDovoWinXPThemeManager::DrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, UINT) {
  if (m_hThemeButton == nullptr) return FALSE;
  int state = PBS_NORMAL;
  // Without a button window there is no state to ask for, so the part is drawn as normal and no
  // parent background is painted.
  if (pButton != nullptr && pButton->GetSafeHwnd() != nullptr) {
    // The order ranks the states: disabled, pressed, hot, default. A checked button looks pressed
    // even when the mouse is elsewhere.
    if (!pButton->IsWindowEnabled()) {
      state = PBS_DISABLED;
    } else if ((pButton->IsPushed() && pButton->IsHighlighted()) || pButton->SendMessage(BM_GETCHECK) != 0) {
      state = PBS_PRESSED;
    } else if (pButton->IsHighlighted()) {
      state = PBS_HOT;
    } else if (pButton->IsDefaultButton()) {
      state = PBS_DEFAULTED;
    }
    // The parent's background has to go down before the part, because themed buttons can have
    // transparent corners that would otherwise show old pixels.
    pButton->OnDrawParentBackground(pDC, rect);
  }
  return DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, state, rect);
}

BOOL CDovoWinXPThemeManager::DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted) {
  if (m_hThemeComboBox == nullptr) return FALSE;
  // Disabled beats dropped and dropped beats hot, so a list that is open under the mouse shows the
  // pressed state.
  const int state = bDisabled ? CBXS_DISABLED : bIsDropped ? CBXS_PRESSED : bIsHighlighted ? CBXS_HOT : CBXS_NORMAL;
  return DrawThemePart(m_hThemeComboBox, pDC, CP_DROPDOWNBUTTON, state, rect);
}

BOOL CDovoWinXPThemeManager::DrawComboBorder(CDC* pDC, CRect rect, BOOL, BOOL bIsDropped, BOOL bIsHighlighted) {
  if (m_hThemeWindow == nullptr) return FALSE;
  // No theme part is used; the window theme's handle only tells that a theme is running. A combo
  // that is neither dropped nor hot gets no border, yet the answer is still TRUE.
  if (bIsDropped || bIsHighlighted) {
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, dovoGlobalData.m_colorSelection, dovoGlobalData.m_colorSelection);
  }
  return TRUE;
}

namespace {

// A bar that floats, or sits in a mini frame, has a band of its own: the
// frame it floats in may lie anywhere over the main frame.
BOOL IsInMiniFrame(CWnd& bar) {
  if (auto* controlBar = dynamic_cast<CDovoBaseControlBar*>(&bar)) {
    if (controlBar->IsFloating()) return TRUE;
  }
  // Starts at the parent, not at the bar itself, and climbs until a mini frame is found or the
  // chain ends.
  for (CWnd* parent = bar.GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (dynamic_cast<CDovoMiniFrameWnd*>(parent) != nullptr) return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL CDovoWinXPThemeManager::FillRebarBackground(CDC* pDC, CWnd* pBar, CRect rect) {
  // Here FALSE comes with the area already filled in the plain bar colour.
  if (m_pfDrawThemeBackground == nullptr || m_hThemeRebar == nullptr) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
    return FALSE;
  }
  CWnd* frame = pBar->GetParentFrame();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) frame = pBar->GetParent();
  if (frame != nullptr && frame->GetSafeHwnd() != nullptr) {
    // One band image spans the whole frame, so neighbouring bars line up.
    CRect frameRect;
    frame->GetWindowRect(frameRect);
    // In the bar's own coordinates the frame's corner is usually negative: a bar 100 pixels right
    // of the frame's left edge gets a left of -100.
    pBar->ScreenToClient(frameRect);
    // Right and bottom only ever grow, so the caller's rectangle stays covered even if it reaches
    // past the frame.
    rect.right = std::max(rect.right, frameRect.right);
    rect.bottom = std::max(rect.bottom, frameRect.bottom);
    if (!IsInMiniFrame(*pBar)) {
      rect.left = frameRect.left;
      rect.top = frameRect.top;
      // Dock bars start at the frame's edge; the bars in them from its client area.
      CFrameWnd* topFrame = dynamic_cast<CDovoDockBar*>(pBar) == nullptr ? ReferenceFrame(*pBar) : nullptr;
      // With no reference frame, the top stays at the frame's window edge set above.
      if (topFrame != nullptr) {
        CRect client;
        topFrame->GetClientRect(client);
        topFrame->MapWindowPoints(pBar, client);
        rect.top = client.top;
      }
    }
  }
  return DrawThemePart(m_hThemeRebar, pDC, 0, 0, rect);
}

// Each check state owns a block of four numbers, ordered normal, hot, pressed, disabled. A
// checked, pressed box gives 1 + 4 + 2 = 7; a disabled one with nState 2 gives 1 + 8 + 3 = 12.
// Clamping nState to 0..2 keeps the result within 1 to 12.
int CDovoWinXPThemeManager::CheckBoxThemeState(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed) {
  nState = std::min(std::max(nState, 0), 2);
  return 1 + 4 * nState + (!bEnabled ? 3 : bPressed ? 2 : bHighlighted ? 1 : 0);
}

BOOL CDovoWinXPThemeManager::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                          BOOL bPressed) {
  if (m_hThemeButton == nullptr) return FALSE;
  return DrawThemePart(m_hThemeButton, pDC, BP_CHECKBOX, CheckBoxThemeState(nState, bHighlighted, bEnabled, bPressed),
                       rect);
}

BOOL CDovoWinXPThemeManager::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                             BOOL bPressed) {
  if (m_hThemeButton == nullptr) return FALSE;
  // Radio buttons number their states in the same order but have only two blocks, so passing 0 or
  // 1 keeps the result within 1 to 8.
  return DrawThemePart(m_hThemeButton, pDC, BP_RADIOBUTTON,
                       CheckBoxThemeState(bChecked ? 1 : 0, bHighlighted, bEnabled, bPressed), rect);
}

BOOL CDovoWinXPThemeManager::DrawProgressBar(CDC* pDC, CRect rectProgress, CRect rectChunk, BOOL bInfiniteMode,
                                             BOOL bVertical, int nPos, int nMin, int nMax) {
  if (m_hThemeProgress == nullptr) return FALSE;
  const BOOL vista = dovoGlobalData.m_isVistaPlus;
  BOOL drawn = vista ? DrawThemePart(m_hThemeProgress, pDC, bVertical ? PP_TRANSPARENTBARVERT : PP_TRANSPARENTBAR,
                                     PBBS_NORMAL, rectProgress)
                     : DrawThemePart(m_hThemeProgress, pDC, PP_BAR, 0, rectProgress);
  if (rectChunk.IsRectEmpty()) return drawn;
  // An endless bar ignores nPos and is left empty only when its range is empty; an ordinary one is
  // left empty at its minimum.
  if (bInfiniteMode ? nMin == nMax : nPos == nMin) return drawn;
  // The parameter is a copy, so moving the chunk's starting edge in by one pixel does not touch
  // the caller's rectangle.
  if (!bInfiniteMode) {
    if (bVertical)
      rectChunk.bottom--;
    else
      rectChunk.left++;
  }
  const int part = vista ? (bVertical ? PP_FILLVERT : PP_FILL) : (bVertical ? PP_CHUNKVERT : PP_CHUNK);
  // Clipping to rectProgress cuts off a chunk that runs past the bar. The call stands before && so
  // that the chunk is drawn even when the track failed.
  drawn = DrawThemePart(m_hThemeProgress, pDC, part, vista ? PBFS_NORMAL : 0, rectChunk, &rectProgress) && drawn;
  return drawn;
}

// For a bar 200 wide, 30 of 120 ends 200 * 30 / 120 = 50 pixels from the left. The result is not
// limited to the bar, so a count above the total ends beyond its right edge.
int CDovoWinXPThemeManager::ProgressChunkRight(const CRect& rectProgress, int nProgressTotal, int nProgressCurr) {
  if (nProgressTotal == 0) return rectProgress.left;
  // Wide bars times large counts overflow 32 bits.
  return rectProgress.left +
         static_cast<int>(static_cast<LONGLONG>(rectProgress.Width()) * nProgressCurr / nProgressTotal);
}

BOOL CDovoWinXPThemeManager::DrawStatusBarProgress(CDC* pDC, CWnd*, CRect rectProgress, int nProgressTotal,
                                                   int nProgressCurr, COLORREF, COLORREF, COLORREF,
                                                   BOOL bProgressText) {
  CRect rectChunk = rectProgress;
  rectChunk.right = ProgressChunkRight(rectProgress, nProgressTotal, nProgressCurr);
  // A total of 0 gives a chunk of no width, so only the track is drawn. On FALSE the text is left
  // out too.
  if (!DrawProgressBar(pDC, rectProgress, rectChunk, FALSE, FALSE, nProgressCurr, 0, nProgressTotal)) return FALSE;
  if (bProgressText) {
    // The product is formed in 64 bits, and the division drops the fraction: 2 of 3 shows 66%.
    const LONGLONG percent = nProgressTotal == 0 ? 0 : static_cast<LONGLONG>(nProgressCurr) * 100 / nProgressTotal;
    CString text;
    text.Format(L"%d%%", static_cast<int>(percent));
    const COLORREF oldColor = pDC->SetTextColor(dovoGlobalData.m_colorBtnText);
    pDC->DrawText(text, rectProgress, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(oldColor);
  }
  return TRUE;
}
