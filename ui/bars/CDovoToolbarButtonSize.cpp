#include <algorithm>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/DovoButtonLabel.h"

namespace {

constexpr int kSeparatorWidth = 8;
// Room around a label under the image, and the button's margin beside it.
constexpr int kLabelBelowPadding = 6;
constexpr int kLabelBelowMargin = 12;
// Room a label beside an image takes beyond its extent, and without one.
constexpr int kLabelBesideImagePadding = 6;
constexpr int kLabelAlonePadding = 9;
constexpr UINT kLabelBelowFormat = DT_CENTER | DT_WORDBREAK;

int WrappedHeight(CDC* pDC, const CString& text, int width) {
  CRect measured(0, 0, width, 0);
  pDC->DrawText(text, measured, DT_CALCRECT | kLabelBelowFormat);
  return measured.Height();
}

// The widest line a word break reports may be narrower than the room the
// break needs (the space where a line ends counts on some systems), so the
// label is widened until it keeps the lines it was measured with: drawn at
// that width it wraps the same way.
CSize MeasureLabelBelow(CDC* pDC, const CString& text, const CSize& room) {
  CRect measured(0, 0, room.cx, room.cy);
  pDC->DrawText(text, measured, DT_CALCRECT | kLabelBelowFormat);
  int width = measured.Width();
  while (width < room.cx && WrappedHeight(pDC, text, width) > measured.Height()) ++width;
  return CSize(width, measured.Height());
}

}  // namespace

CSize CDovoToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  if (!m_bVisible) return CSize(0, 0);
  CSize size = sizeDefault;
  if (IsSeparator()) {
    // A horizontal separator carries its width in the image index.
    if (bHorz) {
      size.cx = m_iImage > 0 ? m_iImage : kSeparatorWidth;
    } else {
      size.cy = kSeparatorWidth;
    }
    return size;
  }

  const BOOL bHasImage = m_bImage && GetImage() >= 0;
  if (!bHasImage) {
    const CSize extra = m_bOnPlainToolbar ? CDovoVisualManager::GetInstance()->GetButtonExtraBorder() : CSize(0, 0);
    if (bHorz) {
      size.cx = extra.cx;
    } else {
      size.cy = extra.cy;
    }
  }
  m_sizeText = CSize(0, 0);
  if (m_strText.IsEmpty()) return size;

  const CString text = GetDisplayText();
  if (m_bTextBelow && bHorz) {
    // Three buttons' width is room enough before the label wraps.
    const CSize measured = MeasureLabelBelow(pDC, text, CSize(sizeDefault.cx * 3, sizeDefault.cy));
    m_sizeText = CSize(measured.cx + kLabelBelowPadding, measured.cy);
    size.cx = std::max<int>(size.cx, m_sizeText.cx) + kLabelBelowMargin;
    size.cy += m_sizeText.cy + 1;
  } else if (m_bText) {
    const int extent =
        pDC->GetTextExtent(LabelAsShown(text)).cx + (bHasImage ? kLabelBesideImagePadding : kLabelAlonePadding);
    (bHorz ? size.cx : size.cy) += extent;
  }
  return size;
}
