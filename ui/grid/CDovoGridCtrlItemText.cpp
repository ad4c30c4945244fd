#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

namespace {

const UINT kMultiLineFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
const UINT kAnyEllipsis = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;

// The text up to its lines-th line break, or all of it when it has fewer.
CString CutAtLineBreak(const CString& text, int lines) {
  int index = -1;
  for (int found = 0; found < lines; ++found) {
    index = text.Find(L'\n', index + 1);
    if (index == -1) return text;
  }
  return text.Left(index);
}

// The DC's clip for the life of the object, narrowed to a rectangle when
// one is given.
class OptionalClip {
 public:
  OptionalClip(CDC* pDC, LPCRECT clip) : m_pDC(pDC), m_saved(clip != nullptr ? pDC->SaveDC() : 0) {
    if (clip != nullptr) pDC->IntersectClipRect(clip);
  }
  ~OptionalClip() {
    if (m_saved != 0) m_pDC->RestoreDC(m_saved);
  }
  OptionalClip(const OptionalClip&) = delete;
  OptionalClip& operator=(const OptionalClip&) = delete;

 private:
  CDC* m_pDC;
  int m_saved;
};

}  // namespace

BOOL CDovoGridCtrl::DrawItemText(CDC* pDC, CString text, CRect rect, UINT format, LPCRECT clip, BOOL calcOnly) {
  OptionalClip clipped(pDC, clip);
  BOOL cut = FALSE;
  bool singleLine = (format & DT_SINGLELINE) != 0 || calcOnly;
  if (!singleLine) {
    format |= kMultiLineFormat;
    CRect needed = rect;
    pDC->DrawText(text, needed, format | DT_CALCRECT);
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight);
    int height = needed.Height();
    if (height > rect.Height()) {
      // Only whole lines show: a half line reads as a different text.
      rect.bottom -= rect.Height() % lineHeight;
      height = rect.Height();
      cut = TRUE;
      text = CutAtLineBreak(text, height / lineHeight);
      if ((format & kAnyEllipsis) != 0) text += L"...";
    }
    singleLine = height / lineHeight <= 1;
    if (!singleLine && (format & DT_VCENTER) != 0) {
      rect.top += std::max(0, (rect.Height() - height) / 2);
    } else if (!singleLine && (format & DT_BOTTOM) != 0) {
      rect.top = std::max<int>(rect.top, rect.bottom - height);
    }
  }
  if (singleLine) {
    if (m_bTrimLeadingSpaces) text.TrimLeft();
    text.Replace(L'\r', L' ');
    text.Replace(L'\n', L' ');
    format |= DT_SINGLELINE;
    // Text that does not fit shows its start, whatever its alignment.
    if (pDC->GetTextExtent(text).cx > rect.Width()) {
      format &= ~(DT_CENTER | DT_RIGHT);
      cut = TRUE;
    }
  }
  if (!calcOnly) pDC->DrawText(text, rect, format);
  return cut;
}
