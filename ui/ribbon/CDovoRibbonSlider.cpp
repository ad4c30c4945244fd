/*
 * Keeps an integer position inside a range and turns it into a thumb on a channel, and mouse or
 * key input back into a position. OnAfterChangeRect cuts the element's rectangle into label, zoom
 * buttons and channel; RecalcThumb then places the thumb, so it relies on that channel. The input
 * handlers work out a target and mostly hand it to MoveTo, which calls SetPos and then sends the
 * command to the ribbon's parent. SetPos also carries the position to the other sliders with the
 * same ID. When upright, the minimum lies at the bottom.
 */
#include "ui/ribbon/CDovoRibbonSlider.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

IMPLEMENT_DYNCREATE(CDovoRibbonSlider, CDovoBaseRibbonElement)

namespace {

constexpr int kZoomButtonSize = 18;
constexpr int kThumbThickness = 10;
constexpr int kQuickAccessLength = 50;

// Never below 1, so sizes grow on dense screens but do not shrink.
double SliderScale() { return dovoGlobalData.m_dpiScale > 1.0 ? dovoGlobalData.m_dpiScale : 1.0; }

int ScaledSize(int value) {
  const double scale = SliderScale();
  // Adding 0.5 rounds to the nearest pixel: 18 at a scale of 1.25 gives 22.5 and so 23.
  return scale > 1.0 ? static_cast<int>(value * scale + 0.5) : value;
}

// The thumb is a pixel longer once scaled, so that it keeps a middle.
int ThumbLength() { return SliderScale() > 1.0 ? ScaledSize(kThumbThickness) + 1 : kThumbThickness; }

// Both 0 and -1 mean that the element has no command to send.
BOOL HasCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

}  // namespace

CDovoRibbonSlider::CDovoRibbonSlider(UINT nID, int nWidth, DWORD dwStyle) : m_nWidth(nWidth), m_dwStyle(dwStyle) {
  // The ID is a member of the base class, so it cannot stand in the initializer list.
  m_nID = nID;
}

// SetRange changes neither the position nor the thumb, so a new range takes effect on both at the
// next call here. No command is sent from here; MoveTo adds that.
void CDovoRibbonSlider::SetPos(int nPos, BOOL bRedraw) {
  m_nPos = nPos < m_nMin ? m_nMin : nPos >= m_nMax ? m_nMax : nPos;
  RecalcThumb();
  if (!m_bDontNotify) {
    if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) {
      std::vector<CDovoBaseRibbonElement*> elements;
      ribbon->GetElementsByID(m_nID, elements);
      for (CDovoBaseRibbonElement* element : elements) {
        auto* other = dynamic_cast<CDovoRibbonSlider*>(element);
        if (other == nullptr || other == this) continue;
        // The flag keeps the other slider from passing the position on in turn; without it the two
        // would call each other without end.
        other->m_bDontNotify = TRUE;
        // The requested value is passed, not the clamped one, so each slider applies its own
        // range: 150 becomes 100 in a slider that ends at 100, but stays 150 in one that ends at
        // 200.
        other->SetPos(nPos, TRUE);
        other->m_bDontNotify = FALSE;
      }
    }
  }
  if (bRedraw) Redraw();
}

int CDovoRibbonSlider::GetHitTestPart(CPoint point) const {
  // The thumb lies over the channel, so it has to be asked first. Zoom buttons that are not laid
  // out have empty rectangles, which contain no point.
  if (m_rectThumb.PtInRect(point)) return kPartThumb;
  if (m_rectChannel.PtInRect(point)) return kPartChannel;
  if (m_rectZoomOut.PtInRect(point)) return kPartZoomOut;
  if (m_rectZoomIn.PtInRect(point)) return kPartZoomIn;
  return kPartNone;
}

int CDovoRibbonSlider::GetPosFromPoint(CPoint point) const {
  // An empty range would make the divisions below divide by zero.
  if (m_nMax <= m_nMin || m_rect.IsRectEmpty()) return m_nMin;
  const double range = m_nMax - m_nMin;
  if (IsVertical()) {
    // Measured from the bottom edge upwards, because the minimum is at the bottom.
    return m_nMin + static_cast<int>((m_rectChannel.bottom - point.y) / (m_rectChannel.Height() / range));
  }
  // The cast drops the fraction. With a range of 0 to 100 on a channel 200 pixels wide, a pixel is
  // half a step: 101 pixels from the left gives 50.5 and so 50. A point outside the channel gives
  // a value outside the range, which SetPos clamps.
  return m_nMin + static_cast<int>((point.x - m_rectChannel.left) / (m_rectChannel.Width() / range));
}

void CDovoRibbonSlider::RecalcThumb() {
  if (m_nMax <= m_nMin || m_rect.IsRectEmpty()) {
    // With no range or no room the thumb is empty, so the hit test cannot find it.
    m_rectThumb.SetRectEmpty();
    return;
  }
  const double range = m_nMax - m_nMin;
  const BOOL scaled = SliderScale() > 1.0;
  m_rectThumb = m_rectChannel;
  if (!IsVertical()) {
    // The thumb is centred on the position. For 50 in 0 to 100 on a channel 200 wide, the offset
    // is 100, and a thumb 10 wide runs from 95 to 105 pixels past the channel's left edge.
    const int offset = static_cast<int>((m_nPos - m_nMin) * (m_rectChannel.Width() / range) + 0.5);
    const int width = ThumbLength();
    if (scaled) m_rectThumb.DeflateRect(0, 2);
    m_rectThumb.left = m_rectChannel.left + offset - width / 2;
    m_rectThumb.right = m_rectThumb.left + width;
    return;
  }
  const int offset = static_cast<int>((m_nPos - m_nMin) * (m_rectChannel.Height() / range) + 0.5);
  const int breadth = ScaledSize(kZoomButtonSize);
  // In a channel wider than a zoom button the thumb keeps the button's breadth and sits in the
  // middle; otherwise it fills the channel's width.
  if (breadth < m_rectThumb.Width()) {
    m_rectThumb.left = m_rectChannel.CenterPoint().x - breadth / 2;
    m_rectThumb.right = m_rectThumb.left + breadth;
  }
  if (scaled) m_rectThumb.DeflateRect(2, 0);
  const int thickness = ThumbLength();
  // The offset is taken off the bottom edge, so a larger position moves the thumb up.
  m_rectThumb.bottom = m_rectChannel.bottom + thickness / 2 - offset;
  m_rectThumb.top = m_rectThumb.bottom - thickness;
}

void CDovoRibbonSlider::NotifyPosChanged() {
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  if (!HasCommand(m_nID) || ribbon == nullptr || ribbon->GetParent() == nullptr) return;
  // SendMessage returns only after the parent has handled the command, so the new position must
  // already be set for a handler that reads GetPos.
  ribbon->GetParent()->SendMessage(WM_COMMAND, m_nID, 0);
}

BOOL CDovoRibbonSlider::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  // The base fills the record first, and the slider then replaces role, default action, state and
  // value.
  if (!CDovoBaseRibbonElement::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementRole = ROLE_SYSTEM_SLIDER;
  data.m_elementDefaultAction.Empty();
  data.m_elementState = 0;
  data.m_elementValue.Format(_T("%d"), m_nPos);
  return TRUE;
}

CSize CDovoRibbonSlider::GetRegularSize(CDC* pDC) {
  const int zoom = ScaledSize(kZoomButtonSize);
  if (IsVertical()) {
    int width = std::max(m_nWidth, kZoomButtonSize);
    if (!m_strText.IsEmpty()) width = std::max<int>(width, CDovoRibbonTextMeasure::GetTextExtent(pDC, m_strText).cx);
    width = ScaledSize(width);
    int height = m_nWidth;
    if (m_bZoomButtons) height += 2 * zoom;
    return CSize(width, height);
  }
  // A vertical style lies flat on the quick access toolbar and takes a short fixed length there:
  // 50, or 86 with two zoom buttons of 18.
  int width = (m_dwStyle & kVertical) != 0 && m_bQuickAccessMode ? kQuickAccessLength : m_nWidth;
  if (m_bZoomButtons) width += 2 * zoom;
  return CSize(width, zoom);
}

void CDovoRibbonSlider::OnAfterChangeRect(CDC* pDC) {
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  // Everything is emptied first, so that parts which are not laid out this time keep no old place
  // for hit testing or drawing.
  m_rectZoomOut.SetRectEmpty();
  m_rectZoomIn.SetRectEmpty();
  m_rectThumb.SetRectEmpty();
  m_rectLabel.SetRectEmpty();
  m_rectChannel = m_rect;
  if (m_rect.IsRectEmpty()) return;
  const BOOL vertical = IsVertical();
  if (vertical && !m_strText.IsEmpty()) {
    // The label is cut off the bottom before the zoom buttons are placed, so the lower button ends
    // above the text.
    m_rectLabel = m_rectChannel;
    m_rectLabel.top = m_rectLabel.bottom - dovoGlobalData.m_textHeight;
    m_rectChannel.bottom = m_rectLabel.top;
  }
  if (m_bZoomButtons) {
    if (vertical) {
      const int zoom = ScaledSize(kZoomButtonSize);
      m_rectZoomOut = CRect(m_rectChannel.left, m_rectChannel.top, m_rectChannel.right, m_rectChannel.top + zoom);
      m_rectZoomIn = CRect(m_rectChannel.left, m_rectChannel.bottom - zoom, m_rectChannel.right, m_rectChannel.bottom);
      m_rectChannel.DeflateRect(0, zoom);
    } else {
      // The buttons are squares as high as the element, whatever height the layout gave it.
      const int side = m_rect.Height();
      m_rectZoomOut = CRect(m_rectChannel.left, m_rectChannel.top, m_rectChannel.left + side, m_rectChannel.bottom);
      m_rectZoomIn = CRect(m_rectChannel.right - side, m_rectChannel.top, m_rectChannel.right, m_rectChannel.bottom);
      m_rectChannel.DeflateRect(side, 0);
    }
  }
  // Half a thumb is left free at both ends, so the thumb stays inside at the limits. In an element
  // 136 wide and 18 high with zoom buttons, the channel runs from 23 to 113; at the minimum the
  // thumb covers 18 to 28, just touching the button.
  const int half = ScaledSize(kThumbThickness) / 2;
  if (vertical) {
    m_rectChannel.DeflateRect(0, half);
  } else {
    m_rectChannel.DeflateRect(half, 0);
  }
  RecalcThumb();
}

BOOL CDovoRibbonSlider::IsAutoRepeatMode(int& /*nDelay*/) const {
  // Only a held zoom button repeats. The delay is left as the caller set it.
  return m_nPressed == kPartZoomIn || m_nPressed == kPartZoomOut;
}

BOOL CDovoRibbonSlider::OnAutoRepeat() {
  if (m_bIsDisabled) return FALSE;
  if (m_nPressed == kPartZoomIn) MoveTo(m_nPos + m_nPageSize);
  if (m_nPressed == kPartZoomOut) MoveTo(m_nPos - m_nPageSize);
  return TRUE;
}

void CDovoRibbonSlider::MoveTo(int nPos) {
  // The position is set before the command goes out. Callers that must not repeat a command for an
  // unchanged position compare first.
  SetPos(nPos, TRUE);
  NotifyPosChanged();
}

void CDovoRibbonSlider::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* slider = dynamic_cast<const CDovoRibbonSlider*>(&src);
  // A source of another kind gives only its base part. The rectangles are not copied; a copy gets
  // its own from OnAfterChangeRect.
  if (slider == nullptr) return;
  m_nMin = slider->m_nMin;
  m_nMax = slider->m_nMax;
  m_nPos = slider->m_nPos;
  m_bZoomButtons = slider->m_bZoomButtons;
  m_nWidth = slider->m_nWidth;
  m_dwStyle = slider->m_dwStyle;
}

void CDovoRibbonSlider::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (m_bZoomButtons) {
    look->OnDrawRibbonSliderZoomButton(pDC, this, m_rectZoomOut, TRUE,
                                       m_bIsHighlighted && m_nHighlighted == kPartZoomOut,
                                       m_bIsPressed && m_nPressed == kPartZoomOut, m_bIsDisabled);
    look->OnDrawRibbonSliderZoomButton(pDC, this, m_rectZoomIn, FALSE,
                                       m_bIsHighlighted && m_nHighlighted == kPartZoomIn,
                                       m_bIsPressed && m_nPressed == kPartZoomIn, m_bIsDisabled);
  }
  look->OnDrawRibbonSliderChannel(pDC, this, m_rectChannel);
  // The thumb also lights up while the mouse is over the channel, since a click there moves it.
  const BOOL thumbHot =
      (m_bIsHighlighted && (m_nHighlighted == kPartThumb || m_nHighlighted == kPartChannel)) || m_bIsFocused;
  look->OnDrawRibbonSliderThumb(pDC, this, m_rectThumb, thumbHot, m_bIsPressed && m_nPressed == kPartThumb,
                                m_bIsDisabled);
  if (!m_rectLabel.IsRectEmpty() && !m_strText.IsEmpty()) {
    CRect label = m_rectLabel;
    pDC->DrawText(m_strText, label, DT_SINGLELINE | DT_CENTER);
  }
}

void CDovoRibbonSlider::OnDrawOnList(CDC* pDC, CString strText, int /*nTextOffset*/, CRect rect, BOOL /*bIsSelected*/,
                                     BOOL /*bHighlighted*/) {
  const BOOL disabled = m_bIsDisabled;
  // The look is handed this element, so the flag is cleared while the sample is drawn enabled, and
  // put back at the end.
  m_bIsDisabled = FALSE;
  // The sample is fixed, not the real position: in a row 20 high, a horizontal strip is 40 wide
  // and its thumb 10 wide, starting 2 pixels left of the middle.
  const int stripWidth = IsVertical() ? 20 : 2 * rect.Height();
  const CRect strip(rect.right - stripWidth, rect.top, rect.right, rect.bottom);
  CRect name(rect.left, rect.top, strip.left, rect.bottom);
  name.DeflateRect(3, 0);
  pDC->DrawText(strText, name, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawRibbonSliderChannel(pDC, this, strip);
  CRect thumb = strip;
  thumb.DeflateRect(1, 1);
  if (IsVertical()) {
    thumb.bottom = strip.CenterPoint().y + 2;
    thumb.top = thumb.bottom - strip.Height() / 4;
  } else {
    thumb.left = strip.CenterPoint().x - 2;
    thumb.right = thumb.left + strip.Width() / 4;
  }
  look->OnDrawRibbonSliderThumb(pDC, this, thumb, FALSE, FALSE, FALSE);
  m_bIsDisabled = disabled;
}

void CDovoRibbonSlider::OnLButtonDown(CPoint point) {
  CDovoBaseRibbonElement::OnLButtonDown(point);
  if (m_bIsDisabled) return;
  // Nothing moves on the press itself; the part is remembered for dragging, repeating and the
  // release.
  m_nPressed = GetHitTestPart(point);
  Redraw();
}

void CDovoRibbonSlider::OnLButtonUp(CPoint point) {
  const int pressed = m_nPressed;
  // Cleared before the early return, so a release elsewhere also ends the press.
  m_nPressed = kPartNone;
  // A release counts only over the part that was pressed, as last seen by OnMouseMove.
  if (pressed != m_nHighlighted || m_bIsDisabled) return;
  const int pos = pressed == kPartZoomIn    ? m_nPos + m_nPageSize
                  : pressed == kPartZoomOut ? m_nPos - m_nPageSize
                                            : GetPosFromPoint(point);
  MoveTo(pos);
}

void CDovoRibbonSlider::OnMouseMove(CPoint point) {
  if (m_bIsDisabled) return;
  const int hot = GetHitTestPart(point);
  if (hot != m_nHighlighted) {
    m_nHighlighted = hot;
    Redraw();
  }
  if (m_bIsPressed && m_nPressed == kPartThumb) {
    const int pos = GetPosFromPoint(point);
    // Small moves that land on the same position send no new command.
    if (pos != m_nPos) MoveTo(pos);
  }
}

BOOL CDovoRibbonSlider::OnProcessKey(UINT nChar) {
  const BOOL vertical = IsVertical();
  int pos = m_nPos;
  switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
      if (vertical) return FALSE;
      pos += nChar == VK_RIGHT ? 1 : -1;
      break;
    case VK_UP:
    case VK_DOWN:
      if (!vertical) return FALSE;
      // Up raises the value, as the upright slider has its minimum at the bottom.
      pos += nChar == VK_UP ? 1 : -1;
      break;
    case VK_HOME:
      // Home goes to the top or left end, End to the opposite one.
      pos = vertical ? m_nMax : m_nMin;
      break;
    case VK_END:
      pos = vertical ? m_nMin : m_nMax;
      break;
    case VK_SUBTRACT:
      // The keypad's plus and minus work only when zoom buttons are shown; otherwise the key is
      // reported as not handled.
      if (!m_bZoomButtons) return FALSE;
      [[fallthrough]];
    case VK_PRIOR:
      pos += vertical ? m_nPageSize : -m_nPageSize;
      break;
    case VK_ADD:
      if (!m_bZoomButtons) return FALSE;
      [[fallthrough]];
    case VK_NEXT:
      pos += vertical ? -m_nPageSize : m_nPageSize;
      break;
    default:
      return FALSE;
  }
  // Clamping comes before the comparison: at 100 of 100, a right arrow gives 101, then 100 again,
  // so no command is sent, yet the key still counts as handled.
  pos = std::min(std::max(pos, m_nMin), m_nMax);
  if (pos != m_nPos) MoveTo(pos);
  return TRUE;
}
