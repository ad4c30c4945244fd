/*
 * Draws a ribbon edit either in place on the ribbon or as a row in a list. In place, the label and
 * image go first, over the full element; then the rect is cut down to the edit box, and the visual
 * manager fills and frames that. The visual manager is handed the element itself, so both paths
 * change its rects and flags for the drawing and put them back before returning.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"

namespace {

constexpr UINT kLineFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The numbers equal ES_CENTER and ES_RIGHT, because EnsureEditWindow puts the same m_nAlign into
// the window style; other values leave the text at the left.
UINT AlignFlags(int align) { return align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : 0; }

// Puts the element's values back at the end of a scope that changed them
// for drawing.
class SavedDrawState {
 public:
  explicit SavedDrawState(CDovoRibbonEdit& edit)
      : m_edit(edit),
        m_rect(edit.m_rect),
        m_command(edit.m_rectCommand),
        m_highlighted(edit.m_bIsHighlighted),
        m_disabled(edit.m_bIsDisabled) {}
  ~SavedDrawState() {
    m_edit.m_rect = m_rect;
    m_edit.m_rectCommand = m_command;
    m_edit.m_bIsHighlighted = m_highlighted;
    m_edit.m_bIsDisabled = m_disabled;
  }
  SavedDrawState(const SavedDrawState&) = delete;
  SavedDrawState& operator=(const SavedDrawState&) = delete;

 private:
  CDovoRibbonEdit& m_edit;
  const CRect m_rect;
  const CRect m_command;
  const BOOL m_highlighted;
  const BOOL m_disabled;
};

}  // namespace

void CDovoRibbonEdit::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  DrawLabelAndImage(pDC);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL hasEditWindow = m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr;
  {
    SavedDrawState saved(*this);
    // Focus lights the box as the pointer would, but the disabled test comes second, so a disabled
    // box stays unlit.
    if (m_bIsFocused) m_bIsHighlighted = TRUE;
    if (m_bIsDisabled) m_bIsHighlighted = FALSE;
    const int box = GetEditBoxWidth();
    // The box hugs the right edge: with m_rect from 0 to 200 and a box width of 120, both rects
    // start at 80. The label needs the full rect and so is drawn earlier.
    m_rect.left = m_rect.right - box;
    m_rectCommand.left = m_rect.left;
    look->OnFillRibbonButton(pDC, this);
    // Once the edit window exists it shows the text itself.
    if (!hasEditWindow) {
      CRect rectText = m_rectCommand;
      rectText.DeflateRect(m_szMargin.cx, m_szMargin.cy);
      const UINT flags = kLineFlags | (m_bIsSearchResult ? 0 : AlignFlags(m_nAlign));
      pDC->DrawText(m_strEdit, rectText, flags);
    }
    // The picture shows only while the text is empty, in a square as wide as the element is high;
    // GetEditWindowRect keeps that square clear of the edit window.
    if (m_bSearchMode && m_strEdit.IsEmpty() && m_imageSearch.GetCount() > 0) {
      const int side = m_rect.Height();
      const CRect square(m_rect.right - side, m_rect.top, m_rect.right, m_rect.bottom);
      m_imageSearch.DrawEx(pDC, square, 0, 1, 1, CRect(0, 0, 0, 0), m_bIsDisabled ? 127 : 255);
    }
    look->OnDrawRibbonButtonBorder(pDC, this);
  }
}

void CDovoRibbonEdit::DrawLabelAndImage(CDC* pDC) {
  if (m_bQuickAccessMode || m_bAllCompactMode) return;
  int labelLeft = m_rect.left;
  const CSize image = GetImageSize(RibbonImageSmall);
  if (image.cx > 0) {
    const CRect rectImage(
        CPoint(m_rect.left + m_szMargin.cx, m_rect.top + std::max<int>(0, (m_rect.Height() - image.cy) / 2)), image);
    DrawImage(pDC, RibbonImageSmall, rectImage);
    labelLeft = rectImage.right;
  }
  if (m_sizeTextRight.cx < 1 || m_bCompactMode) return;
  const COLORREF colour =
      m_bIsDisabled ? CDovoVisualManager::GetInstance()->GetDisabledTextColor() : static_cast<COLORREF>(-1);
  CRect rectLabel(labelLeft + m_szMargin.cx, m_rect.top, m_rect.right, m_rect.bottom);
  UINT flags = kLineFlags;
  if (!m_bIsSearchResult && (m_nAlign == 1 || m_nAlign == 2)) {
    flags |= AlignFlags(m_nAlign);
    // A centred or right-aligned label must stop short of the box, so the box width is taken off,
    // rounded: m_nWidth 100 with margins of 3 gives 106, which at a scale of 1.25 is 132.5 and
    // becomes 133.
    const int box = m_nWidth + 2 * m_szMargin.cx;
    const double scale = dovoGlobalData.m_dpiScale;
    const int scaled = m_bDontScaleInHighDPIMode || scale <= 1.0 ? box : static_cast<int>(box * scale + 0.5);
    rectLabel.right -= scaled + m_rectMenu.Width();
  }
  DrawRibbonText(pDC, GetDisplayText(), rectLabel, flags, colour);
}

void CDovoRibbonEdit::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                   BOOL /*bHighlighted*/) {
  const BOOL disabled = m_bIsDisabled;
  // Cleared so that the row's image and box are drawn as enabled; the old value returns at the
  // end.
  m_bIsDisabled = FALSE;
  const CSize image = GetImageSize(RibbonImageSmall);
  if (image.cx > 0) {
    CRect rectImage(rect.left, rect.top, rect.left + nTextOffset, rect.bottom);
    rectImage.DeflateRect(1, 0);
    rectImage.top += std::max<int>(0, (rectImage.Height() - image.cy) / 2);
    rectImage.left += std::max<int>(0, (rectImage.Width() - image.cx) / 2);
    DrawImage(pDC, RibbonImageSmall, CRect(rectImage.TopLeft(), image));
  }
  // The box is two row heights wide: in a row 22 high that ends at x 300 it spans 256 to 300, or
  // 257 to 299 after the inset.
  CRect box(rect.right - 2 * rect.Height(), rect.top, rect.right, rect.bottom);
  box.DeflateRect(1, 1);
  CRect rectName(rect.left + nTextOffset, rect.top, box.left, rect.bottom);
  rectName.DeflateRect(3, 0);
  pDC->DrawText(strText, rectName, kLineFlags);

  const CRect savedRect = m_rect;
  const CRect savedCommand = m_rectCommand;
  m_rect = box;
  m_rectCommand = box;
  m_rectCommand.right -= 15;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillRibbonButton(pDC, this);
  look->OnDrawRibbonButtonBorder(pDC, this);
  if (m_bHasDropDownList) {
    CDovoToolbarComboBoxButton button;
    CRect rectDrop(m_rectCommand.right, box.top, box.right, box.bottom);
    rectDrop.DeflateRect(1, 1);
    look->OnDrawComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, &button);
  } else {
    CRect beam = box;
    beam.DeflateRect(3, 3);
    beam.bottom -= 1;
    // Without a list the box shows an I-beam. LineTo leaves out its end point, so each bar covers
    // seven pixels centred on middle, and the stem stops just above the lower bar.
    CPen* oldPen = static_cast<CPen*>(pDC->SelectStockObject(BLACK_PEN));
    const int middle = beam.CenterPoint().x;
    pDC->MoveTo(middle - 3, beam.top);
    pDC->LineTo(middle + 4, beam.top);
    pDC->MoveTo(middle, beam.top);
    pDC->LineTo(middle, beam.bottom);
    pDC->MoveTo(middle - 3, beam.bottom);
    pDC->LineTo(middle + 4, beam.bottom);
    pDC->SelectObject(oldPen);
  }
  m_rect = savedRect;
  m_rectCommand = savedCommand;
  m_bIsDisabled = disabled;
}
