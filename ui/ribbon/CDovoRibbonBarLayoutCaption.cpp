/*
 * Lays out the top row of the bar when the bar replaces the frame's own caption, and empties the
 * row's rectangles when it does not. The row is filled from the right: buttons first, then the
 * caption elements, each cutting its width off one shared remaining rectangle, and the caption
 * text gets what is left. With composition on and a frame present, the system's buttons only have
 * room kept free; otherwise the bar places its own. For a maximized frame the client rectangle in
 * the layout rows moves down too, so whatever is laid out from it later follows.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonBarLayoutRows.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// The values index both m_CaptionButtons and the command table in InitCaptionButtons, so the three
// orders must stay the same.
enum CaptionButton { kMinimize, kMaximize, kClose };

// Elements on the glass keep this much room to the system's buttons.
constexpr int kGlassCaptionElementsGap = 10;

// Where a button the bar draws in the caption row stands: as high as the system's buttons, but inside the row.
struct DrawnButtonPlace {
  explicit DrawnButtonPlace(const CRect& caption) {
    const CSize system = CDovoRibbonTextMeasure::GetCaptionButtonSize();
    width = system.cx;
    // A caption 30 high with system buttons 22 high gives height 22 and top 4; a caption 20 high
    // with system buttons 30 high gives height 18 and top 1.
    height = std::min(static_cast<int>(system.cy), caption.Height() - 2);
    top = caption.top + std::max(0, (caption.Height() - height) / 2);
  }
  int width;
  int height;
  int top;
};

// The frame's system menu has an enabled Close.
BOOL CanClose(CFrameWnd& frame) {
  CMenu* menu = frame.GetSystemMenu(FALSE);
  if (menu == nullptr) return TRUE;
  const UINT state = menu->GetMenuState(SC_CLOSE, MF_BYCOMMAND);
  // GetMenuState returns -1 when the menu has no such item, so a system menu without Close counts
  // as not closable, while a frame without a system menu counts as closable.
  return state != static_cast<UINT>(-1) && (state & (MF_DISABLED | MF_GRAYED)) == 0;
}

}  // namespace

void CDovoRibbonBar::LayOutCaptionRow(CDC& /*dc*/, LayoutRows& rows) {
  if (!m_bReplaceFrameCaption) {
    m_rectCaption.SetRectEmpty();
    m_rectCaptionText.SetRectEmpty();
    for (CDovoRibbonCaptionButton& button : m_CaptionButtons) button.SetRect(CRect(0, 0, 0, 0));
    for (const auto& element : m_arCaptionElements) element->SetRect(CRect(0, 0, 0, 0));
    return;
  }
  CFrameWnd* frame = GetParentFrame();
  const BOOL composition = CDovoRibbonTextMeasure::IsCompositionEnabled();
  m_rectCaption = rows.client;
  m_rectCaption.bottom = m_rectCaption.top + m_nCaptionHeight;
  CRect remaining = m_rectCaption;
  if (composition && frame != nullptr) {
    if (frame->IsZoomed()) {
      // A maximized frame's border reaches over the screen's top edge.
      const int shift = GetFrameBorderHeight() / 2 + 2;
      rows.client.top += shift;
      m_rectCaption.OffsetRect(0, shift);
      // The copy was taken before the shift and has to be taken again, or the buttons would be
      // placed from the old position.
      remaining = m_rectCaption;
    }
    LayOutGlassCaptionButtons(*frame, remaining);
  } else {
    LayOutDrawnCaptionButtons(frame, remaining);
  }
  m_rectCaptionText = m_rectCaption;
  if (composition) m_rectCaptionText.top += GetFrameBorderHeight() / 2;
  // The branch above has already cut the buttons and caption elements off remaining, so the text
  // ends 2 pixels short of them.
  m_rectCaptionText.right = remaining.right - 2;
}

void CDovoRibbonBar::LayOutGlassCaptionButtons(CFrameWnd& frame, CRect& rectRemaining) {
  // The system draws its own buttons on the glass; the bar keeps their room free.
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) button.SetRect(CRect(0, 0, 0, 0));
  const int width = CDovoRibbonTextMeasure::GetCaptionButtonSize().cx;
  const DWORD style = frame.GetStyle();
  // Close is counted whatever the style says; a frame with only a minimize box keeps two button
  // widths free.
  int buttons = 1;
  if ((style & WS_MINIMIZEBOX) != 0) ++buttons;
  if ((style & WS_MAXIMIZEBOX) != 0) ++buttons;
  rectRemaining.right -= buttons * width;
  LayOutCaptionElements(rectRemaining, TRUE);
  // Taken after the caption elements are placed, so the area spans them as well as the system's
  // buttons; the mouse handlers do not drag the frame from it.
  m_rectCaptionButtons = m_rectCaption;
  m_rectCaptionButtons.left = rectRemaining.right;
}

void CDovoRibbonBar::LayOutDrawnCaptionButtons(CFrameWnd* pFrame, CRect& rectRemaining) {
  const DrawnButtonPlace place(m_rectCaption);
  const int width = place.width;
  const int top = place.top;
  const int height = place.height;
  // Without a frame the style is 0, so only Close gets a place, and it stays enabled.
  const DWORD style = pFrame != nullptr ? pFrame->GetStyle() : 0;
  for (int index = kClose; index >= kMinimize; --index) {
    CDovoRibbonCaptionButton& button = m_CaptionButtons[index];
    if (index == kClose) button.m_bIsDisabled = pFrame != nullptr && !CanClose(*pFrame);
    if ((index == kMaximize && (style & WS_MAXIMIZEBOX) == 0) ||
        (index == kMinimize && (style & WS_MINIMIZEBOX) == 0)) {
      button.SetRect(CRect(0, 0, 0, 0));
      continue;
    }
    button.SetRect(CRect(rectRemaining.right - width, top, rectRemaining.right, top + height));
    rectRemaining.right -= width;
    if (index == kMaximize) button.m_nID = pFrame != nullptr && pFrame->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE;
  }
  LayOutCaptionElements(rectRemaining, FALSE);
}

void CDovoRibbonBar::LayOutCaptionElements(CRect& rectRemaining, BOOL bGlass) {
  if (m_arCaptionElements.empty()) return;
  int width = 0;
  int height = 0;
  int top = 0;
  if (bGlass) {
    const CSize system = CDovoRibbonTextMeasure::GetCaptionButtonSize();
    width = system.cx;
    height = system.cy - 1;
    top = m_rectCaption.top;
    rectRemaining.right -= kGlassCaptionElementsGap;
  } else {
    const DrawnButtonPlace place(m_rectCaption);
    width = place.width;
    height = place.height;
    top = place.top;
  }
  // Walking backwards from the right edge leaves the elements reading left to right in list order.
  for (auto element = m_arCaptionElements.rbegin(); element != m_arCaptionElements.rend(); ++element) {
    (*element)->SetRect(CRect(rectRemaining.right - width, top, rectRemaining.right, top + height));
    rectRemaining.right -= width;
  }
}

void CDovoRibbonBar::InitCaptionButtons() {
  const UINT commands[] = {SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
  for (int index = kMinimize; index <= kClose; ++index) {
    // These are starting values: each drawn layout switches the maximize button between
    // SC_MAXIMIZE and SC_RESTORE.
    m_CaptionButtons[index].m_nID = commands[index];
    m_CaptionButtons[index].SetParentRibbonBar(this);
  }
}
