/*
 * Draws a cell's text, or with calcOnly just measures it, and returns whether the text was cut.
 * Multi-line text is measured first, reduced to the whole lines that fit, and aligned by moving
 * the rectangle. When one line or less is left, it falls through to the single-line path, where
 * line breaks become spaces and the width decides about clipping.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

namespace {

const UINT kMultiLineFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;
const UINT kEllipsisFormats = DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;

// The text up to its n-th line break, or all of it with fewer breaks.
CString CutAfterLines(const CString& text, int lines) {
  int position = -1;
  for (int i = 0; i < lines; ++i) {
    position = text.Find(L'\n', position + 1);
    if (position < 0) return text;
  }
  return text.Left(position);
}

}  // namespace

BOOL CDovoGridCtrl::DrawItemText(CDC* dc, CString text, CRect rect, UINT format, LPCRECT clip, BOOL calcOnly) {
  const int savedDC = clip != nullptr ? dc->SaveDC() : 0;
  if (clip != nullptr) dc->IntersectClipRect(clip);

  BOOL clipped = FALSE;
  BOOL singleLine = (format & DT_SINGLELINE) != 0 || calcOnly;
  if (!singleLine) {
    format |= kMultiLineFormat;
    CRect needed = rect;
    dc->DrawText(text, needed, format | DT_CALCRECT);
    TEXTMETRIC metrics = {};
    dc->GetTextMetrics(&metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight);
    int height = needed.Height();
    int lines = height / lineHeight;
    if (height > rect.Height()) {
      // Only whole lines show.
      height = rect.Height() - rect.Height() % lineHeight;
      // With a cell height of 50 and lines of 16, height becomes 48 and three lines remain.
      lines = height / lineHeight;
      clipped = TRUE;
    }
    if ((format & DT_VCENTER) != 0) {
      // DrawText aligns vertically only for single lines, so the rectangle itself is moved.
      rect.top += std::max<int>(0, (rect.Height() - height) / 2);
    } else if ((format & DT_BOTTOM) != 0) {
      rect.top = rect.bottom - height;
    }
    rect.bottom = rect.top + height;
    if (lines <= 1) {
      singleLine = TRUE;
      // The single-line path below judges clipping anew, by width.
      clipped = FALSE;
    } else if (clipped) {
      text = CutAfterLines(text, lines);
      if ((format & kEllipsisFormats) != 0) text += L"...";
    }
  }
  if (singleLine) {
    if (m_bTrimLeadingSpaces) text.TrimLeft();
    // Pairs go first, or each would leave two spaces.
    text.Replace(L"\r\n", L" ");
    text.Replace(L'\r', L' ');
    text.Replace(L'\n', L' ');
    format = (format & ~kMultiLineFormat) | DT_SINGLELINE;
    if (dc->GetTextExtent(text).cx > rect.Width()) {
      // Left alignment keeps the start of an overlong text in view.
      format &= ~(DT_CENTER | DT_RIGHT);
      clipped = TRUE;
    }
  }
  if (!calcOnly) dc->DrawText(text, rect, format);
  if (clip != nullptr) dc->RestoreDC(savedDC);
  return clipped;
}
