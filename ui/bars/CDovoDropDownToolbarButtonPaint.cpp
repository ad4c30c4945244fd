/*
 * Measures and paints the button as its default command's image with a small triangle in the
 * bottom right corner. Both OnCalculateSize and OnDraw lend the default image to the button's own
 * fields through a DefaultImageScope, let the base class work on them, and get the old values back
 * when the scope ends. Measuring adds width for the triangle, and drawing narrows the image's
 * rectangle to match. The triangle and then the border are painted after the image, so they lie on
 * top of it.
 */
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The triangle's side at scale 1.
const int kArrowSize = 7;
const UINT kPushedStyles = TBBS_PRESSED | TBBS_CHECKED;

// What the button shows for the moment it draws or measures its default command.
class DefaultImageScope {
 public:
  // The initializers save the old values before the body overwrites them. The text is saved but
  // not changed, so that code inside the scope may replace m_strText freely.
  DefaultImageScope(CDovoToolbarButton& button, int image, BOOL userImage)
      : m_button(button),
        m_image(button.m_iImage),
        m_userImage(button.m_iUserImage),
        m_showImage(button.m_bImage),
        m_userButton(button.m_bUserButton),
        m_text(button.m_strText) {
    button.m_iImage = image;
    button.m_iUserImage = image;
    button.m_bImage = TRUE;
    button.m_bUserButton = userImage;
  }
  ~DefaultImageScope() {
    m_button.m_iImage = m_image;
    m_button.m_iUserImage = m_userImage;
    m_button.m_bImage = m_showImage;
    m_button.m_bUserButton = m_userButton;
    m_button.m_strText = m_text;
  }
  // A copy would write the saved values back a second time when it is destroyed, so copying is
  // ruled out.
  DefaultImageScope(const DefaultImageScope&) = delete;
  DefaultImageScope& operator=(const DefaultImageScope&) = delete;

 private:
  CDovoToolbarButton& m_button;
  int m_image;
  int m_userImage;
  BOOL m_showImage;
  BOOL m_userButton;
  CString m_text;
};

}  // namespace

int CDovoDropDownToolbarButton::ArrowSize() {
  // The cast drops the fraction: at a scale of 1.5 the side is 10, not 10.5.
  return static_cast<int>(kArrowSize * (dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0));
}

CSize CDovoDropDownToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  // A button without a command adopts the toolbar's first item. This must come before the scope
  // below, which takes m_iSelectedImage by value.
  if (m_nID == 0 && m_pToolBar != nullptr && m_pToolBar->GetCount() > 0) {
    SetDefaultCommand(m_pToolBar->GetItemID(0));
  }
  CSize size;
  {
    const DefaultImageScope scope(*this, m_iSelectedImage, m_bUserButton);
    size = CDovoToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
  }
  const int arrow = ArrowSize();
  // With a side of 7 this adds 9 pixels for large icons and 4 for small ones.
  size.cx += CDovoToolBar::m_bLargeIcons ? arrow + 2 : arrow / 2 + 1;
  return size;
}

void CDovoDropDownToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons) {
  DrawButtonState(pDC, rect, bHighlight, FALSE);

  const int arrow = ArrowSize();
  const BOOL large = CDovoToolBar::m_bLargeIcons;
  // With a side of 7, small icons give a width of 7 and a height of 4, and the image loses 4
  // pixels on the right; large icons give 14 and 7, and it loses 8.
  const int arrowWidth = large ? 2 * arrow : arrow;
  const int arrowHeight = large ? arrow : arrow / 2 + 1;
  CRect rectImage = rect;
  rectImage.right = rect.right - arrowWidth / 2 - 1;

  if (m_pToolBar != nullptr) {
    // The image index belongs to the toolbar's own strips when it is locked and to the shared
    // strips otherwise. A user-drawn button overrides both with the user images below.
    CDovoToolBar::ImageStrips& strips =
        m_pToolBar->IsLocked() ? m_pToolBar->m_lockedImages : CDovoToolBar::SharedImages();
    CDovoToolBarImages* images = large && strips.large.GetCount() > 0 ? &strips.large : &strips.normal;
    if (m_bLocalUserButton && CDovoToolBar::m_pUserImages != nullptr) images = CDovoToolBar::m_pUserImages;
    CSize imageSize = m_pToolBar->GetImageSize();
    const double scale = CDovoToolBar::GetImageScale();
    if (scale != 1.0) {
      // Adding 0.5 rounds to the nearest pixel: 15 at a scale of 1.5 becomes 23.
      imageSize = CSize(static_cast<int>(imageSize.cx * scale + 0.5), static_cast<int>(imageSize.cy * scale + 0.5));
    }
    CDovoImageDrawRecord record;
    // EndDrawImage is called only after a successful PrepareDrawImage. When preparing fails the
    // image is left out, but the triangle and border are still drawn.
    if (images->PrepareDrawImage(record, imageSize)) {
      const DefaultImageScope scope(*this, m_iSelectedImage, m_bLocalUserButton);
      if (m_bTextBelow && bHorz) {
        // The command's string is looked up only while the kept text is empty. The scope puts the
        // button's own text back afterwards.
        if (m_strDefaultText.IsEmpty()) m_strDefaultText = CommandTip(m_nID);
        m_strText = m_strDefaultText;
      }
      // Both flags must hold for the base class's drawing alone, so they are reset as soon as it
      // returns.
      m_bInternalDraw = TRUE;
      m_bDisableFill = TRUE;
      CDovoToolbarButton::OnDraw(pDC, m_bLocalUserButton ? rect : rectImage, images, bHorz, bCustomizeMode, bHighlight,
                                 FALSE, bGrayDisabledButtons);
      m_bDisableFill = FALSE;
      m_bInternalDraw = FALSE;
      images->EndDrawImage(record);
    }
  }

  // The triangle in the bottom right corner, a pixel further while pressed.
  const int offset = (m_nStyle & TBBS_PRESSED) != 0 ? 1 : 0;
  const int right = rect.right + offset;
  const int bottom = rect.bottom + offset;
  // The right angle points to the button's corner. For a small icon with a side of 7, right 100
  // and bottom 50, the points are (92, 47), (97, 47) and (97, 42).
  const POINT triangle[] = {{right - arrowWidth - 1, bottom - arrowHeight + 1},
                            {right - arrowHeight + 1, bottom - arrowHeight + 1},
                            {right - arrowHeight + 1, bottom - arrowWidth - 1}};
  CBrush brush((m_nStyle & TBBS_DISABLED) != 0 ? dovoGlobalData.m_colorShadow : dovoGlobalData.m_colorBtnText);
  CBrush* oldBrush = pDC->SelectObject(&brush);
  // Without a pen the polygon is filled but gets no outline. The old brush goes back into the DC
  // before the local one is destroyed.
  CPen* oldPen = static_cast<CPen*>(pDC->SelectStockObject(NULL_PEN));
  pDC->Polygon(triangle, 3);
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);

  if (bCustomizeMode || !HasBorder() || !bDrawBorder) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (m_pPopupMenu != nullptr || (m_nStyle & kPushedStyles) != 0) {
    // While the popup is open or the button is pushed, a button with no command of its own gets
    // the highlighted border instead of the pressed one.
    const BOOL noCommand = m_nID == 0 || m_nID == static_cast<UINT>(-1);
    look->OnDrawButtonBorder(
        pDC, this, rect, noCommand ? CDovoVisualManager::ButtonsIsHighlighted : CDovoVisualManager::ButtonsIsPressed);
  } else if (bHighlight && (m_nStyle & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) {
    look->OnDrawButtonBorder(pDC, this, rect,
                             (m_nStyle & TBBS_PRESSED) != 0 ? CDovoVisualManager::ButtonsIsPressed
                                                            : CDovoVisualManager::ButtonsIsHighlighted);
  }
}
