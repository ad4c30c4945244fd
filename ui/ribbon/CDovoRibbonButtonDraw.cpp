/*
 * Paints a ribbon button and, while doing so, works out its command and menu parts. OnDraw hands
 * small menu entries to DrawAsMenuItem; for the others it adjusts the states, sets the part
 * rectangles, places the image, and then draws background, image, text, arrow and border in that
 * order. The text goes through DrawTextBesideImage, which may move the arrow, or DrawTwoLineText,
 * which draws its own. The part rectangles are members that outlive the paint, while the changed
 * states are put back at its end.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"
#include "ui/ribbon/RibbonUnscaledImages.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr UINT kGlyphDown = 0;
constexpr UINT kGlyphArrowDown = 13;
constexpr UINT kGlyphArrowRight = 14;
constexpr UINT kGlyphArrowLeft = 17;

// The states a paint changes for its own use, put back when it ends.
struct PaintStates {
  explicit PaintStates(CDovoRibbonButton& button)
      : button(button),
        disabled(button.m_bIsDisabled),
        highlighted(button.m_bIsHighlighted),
        droppedDown(button.m_bIsDroppedDown),
        commandHighlighted(button.m_bIsCommandHighlighted),
        menuHighlighted(button.m_bIsMenuHighlighted) {}
  // Runs on each way out of OnDraw once the object exists, including the early return for a main
  // button.
  ~PaintStates() {
    button.m_bIsDisabled = disabled;
    button.m_bIsHighlighted = highlighted;
    button.m_bIsDroppedDown = droppedDown;
    button.m_bIsCommandHighlighted = commandHighlighted;
    button.m_bIsMenuHighlighted = menuHighlighted;
  }
  CDovoRibbonButton& button;
  const BOOL disabled;
  const BOOL highlighted;
  const BOOL droppedDown;
  const BOOL commandHighlighted;
  const BOOL menuHighlighted;
};

BOOL HasCommand(UINT id) { return id != 0 && id != static_cast<UINT>(-1); }

}  // namespace

void CDovoRibbonButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  // Large entries and quick-access buttons go on to the ribbon drawing below even in menu mode.
  if (m_bIsMenuMode && !m_bQuickAccessMode && !m_bIsLargeImage) {
    DrawAsMenuItem(pDC);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  PaintStates states(*this);
  if (m_bIsDisabled && HasMenu()) {
    // A menu without a command of its own may still hold enabled commands.
    if (!IsSplit() && !HasCommand(m_nID)) {
      m_bIsDisabled = FALSE;
    } else {
      // A disabled button with a command keeps its disabled look and loses the mouse highlight.
      m_bIsHighlighted = FALSE;
    }
  }
  if (m_bToBeClosed) m_bIsDroppedDown = FALSE;
  // This follows the disabled check, so a focused button is highlighted even when it is disabled.
  if (m_bIsFocused) m_bIsHighlighted = m_bIsCommandHighlighted = m_bIsMenuHighlighted = TRUE;

  const int arrow = GetDropDownImageWidth();
  CRect rectMenuArrow;
  // The parts are made afresh from m_rect, so they are empty before the first such paint and stay
  // empty for a button that is not split.
  m_rectMenu.SetRectEmpty();
  m_rectCommand.SetRectEmpty();
  m_bMenuOnBottom = FALSE;
  if (HasMenu()) {
    // With a right edge of 100, an arrow width of 7 and a margin of 2, the arrow starts at 91 and
    // the menu part of a split button at 90, where the command part ends.
    rectMenuArrow.SetRect(m_rect.right - arrow - m_nMenuArrowMargin, m_rect.top, m_rect.right,
                          m_rect.bottom - m_nMenuArrowMargin);
    if (m_strText.IsEmpty() && !m_bQuickAccessMode) rectMenuArrow.left -= 2;
    if (IsSplit()) {
      m_rectMenu = m_rect;
      m_rectMenu.left = m_rect.right - arrow - m_nMenuArrowMargin - 1;
      m_rectCommand = m_rect;
      m_rectCommand.right = m_rectMenu.left;
    }
  }

  const BOOL drawText = !IsMainButton() && !m_bQuickAccessMode && !m_bCompactMode;
  const BOOL large = m_bIsLargeImage && !m_bCompactMode && !m_bQuickAccessMode;
  if (large && HasLargeMode() && !m_rectMenu.IsRectEmpty()) {
    // In the same example the menu part widens to start at 83 and the arrow moves left by 3. This
    // lasts only when the text stays on the right; otherwise the split below replaces both parts.
    m_rectMenu.left -= arrow;
    m_rectCommand.right = m_rectMenu.left;
    rectMenuArrow.OffsetRect(-arrow / 2, 0);
  }

  const RibbonImageType type = large ? RibbonImageLarge : RibbonImageSmall;
  CSize sizeImage = GetImageSize(type);
  BOOL fallbackImage = FALSE;
  if (m_bQuickAccessMode && sizeImage == CSize(0, 0)) {
    // The substitute image is 16 pixels scaled and rounded: 20 at a scale of 1.25.
    const int side = dovoGlobalData.m_dpiScale == 1.0 ? 16 : static_cast<int>(16 * dovoGlobalData.m_dpiScale + 0.5);
    sizeImage = CSize(side, side);
    fallbackImage = TRUE;
  }
  const CRect rectImage = PlaceImage(sizeImage, large, drawText);

  if (IsSplit() && large && !m_bTextAlwaysOnRight) {
    // Needs the placed image: the command part ends 3 pixels below it, and the text under it
    // belongs to the menu part.
    m_bMenuOnBottom = TRUE;
    m_rectMenu = m_rect;
    m_rectMenu.top = rectImage.bottom + 3;
    m_rectCommand = m_rect;
    m_rectCommand.bottom = m_rectMenu.top;
  }

  const COLORREF fillText = IsMainButton() ? kNoColor : OnFillBackground(pDC);
  if (IsMenuMode() && m_bIsChecked && sizeImage != CSize(0, 0) && !fallbackImage) {
    // Drawn before the image so that the image lies on top of the frame.
    look->OnDrawRibbonMenuCheckFrame(pDC, this, rectImage);
  }
  if (fallbackImage) {
    look->OnDrawDefaultRibbonImage(pDC, rectImage, m_bIsDisabled, m_bIsPressed, m_bIsHighlighted);
  } else if (IsMenuMode() && !large && !(m_pParentMenu != nullptr && m_pParentMenu->IsMainPanel())) {
    // A menu's small images keep their size, as the classic menus beside it do.
    const RibbonUnscaledImages unscaled;
    DrawImage(pDC, type, rectImage);
  } else {
    DrawImage(pDC, type, rectImage);
  }

  if (drawText) {
    COLORREF text = fillText;
    // A colour returned by the background fill wins; the look is asked for another only when there
    // was none.
    if (m_bIsDisabled && (IsSplit() || HasCommand(m_nID)) && text == kNoColor) {
      text = look->GetRibbonButtonTextColor(TRUE);
    }
    const COLORREF previous = pDC->GetTextColor();
    if (text != kNoColor) pDC->SetTextColor(text);
    if (!large || m_bTextAlwaysOnRight) {
      DrawTextBesideImage(pDC, rectImage, sizeImage, rectMenuArrow);
    } else {
      DrawTwoLineText(pDC);
      // DrawTwoLineText has drawn the arrow already; an empty rectangle prevents a second one.
      rectMenuArrow.SetRectEmpty();
    }
    pDC->SetTextColor(previous);
  }

  if (IsMainButton()) return;
  if (!rectMenuArrow.IsRectEmpty()) OnDrawMenuArrow(pDC, rectMenuArrow);
  OnDrawBorder(pDC);
}

CFont* CDovoRibbonButton::SelectBackstageCommandFont(CDC* pDC) const {
  // A caller that gets a font back must select it into the DC again when the text is drawn.
  if (GetAttachedElement() == nullptr) return nullptr;
  CFont* font = CDovoVisualManager::GetInstance()->GetBackstageCommandFont();
  return font != nullptr ? pDC->SelectObject(font) : nullptr;
}

CRect CDovoRibbonButton::PlaceImage(CSize sizeImage, BOOL bLarge, BOOL bDrawText) const {
  CRect inner = m_rect;
  inner.DeflateRect(m_szMargin);
  if (IsMainButton()) {
    const double scale = dovoGlobalData.m_dpiScale;
    // At a scale of 1.5 a 32-pixel image becomes 38 (32 * 0.8 * 1.5, cut down), but at exactly 1.0
    // the size is kept without the 0.8.
    if (scale != 1.0) {
      sizeImage.cx = static_cast<int>(sizeImage.cx * 0.8 * scale);
      sizeImage.cy = static_cast<int>(sizeImage.cy * 0.8 * scale);
    }
    CRect rect(CPoint(inner.CenterPoint().x - sizeImage.cx / 2, inner.CenterPoint().y - sizeImage.cy / 2), sizeImage);
    rect.OffsetRect(CDovoVisualManager::GetInstance()->m_ptRibbonImageOffset);
    return rect;
  }
  if (!bLarge || m_bTextAlwaysOnRight) {
    return CRect(CPoint(inner.left + m_sizePadding.cx / 2, inner.CenterPoint().y - sizeImage.cy / 2), sizeImage);
  }
  // Above a text the image hangs from the top, 7 pixels down with a margin of 3, so that it does
  // not shift with the button's height; alone it is centred.
  const int top = bDrawText ? inner.top + 1 + m_szMargin.cy : inner.CenterPoint().y - sizeImage.cy / 2;
  return CRect(CPoint(inner.CenterPoint().x - sizeImage.cx / 2, top), sizeImage);
}

void CDovoRibbonButton::DrawTextBesideImage(CDC* pDC, const CRect& rectImage, CSize sizeImage, CRect& rectMenuArrow) {
  CRect rectText = m_rect;
  if (m_nTextOffset > 0) {
    // A menu with an image column starts every text at the same place.
    rectText.left = m_rect.left + m_nTextOffset + 3 * m_szMargin.cx;
  } else {
    rectText.left = rectImage.right;
    if (sizeImage != CSize(0, 0)) rectText.left += GetTextOffset();
  }
  UINT format = DT_SINGLELINE | DT_END_ELLIPSIS;
  const BOOL description = m_bAlwaysShowDescription && !m_strDescription.IsEmpty();
  CFont* oldFont = nullptr;
  if (description) {
    oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
    // The block is centred as a whole: in a height of 60, a text height of 40 starts 10 pixels
    // down. The lower limit of 0 keeps a taller text from starting above the button.
    rectText.top += std::max<int>(0, (m_rect.Height() - m_sizeTextRight.cy) / 2);
  } else {
    format |= DT_VCENTER;
    oldFont = SelectBackstageCommandFont(pDC);
  }
  // Glass draws the text itself; a disabled button tells it the colour.
  const COLORREF colour = CDovoToolBarImages::IsDrawingOnGlass() && m_bIsDisabled
                              ? CDovoVisualManager::GetInstance()->GetDisabledTextColor()
                              : kNoColor;
  const int height = DrawRibbonText(pDC, m_strText, rectText, format, colour);
  // Restored before the description is drawn, so that only the label is bold.
  if (oldFont != nullptr) pDC->SelectObject(oldFont);

  if (description) {
    CRect rectDescription = rectText;
    rectDescription.top += height + m_szMargin.cy;
    rectDescription.right = m_rect.right - m_szMargin.cx;
    pDC->DrawText(m_strDescription, rectDescription, DT_WORDBREAK | DT_END_ELLIPSIS);
  }

  // A large button with its text beside the image has its arrow under the one-line text.
  if (m_bIsLargeImage && m_bTextAlwaysOnRight && HasMenu() && height == m_sizeTextRight.cy) {
    // This replaces the caller's rectangle, which OnDraw paints afterwards. With a bottom edge of
    // 66, a margin of 2 and a glyph height of 7, the arrow lies from 55 to 62.
    rectMenuArrow = m_rect;
    rectMenuArrow.DeflateRect(m_nMenuArrowMargin, 2 * m_nMenuArrowMargin);
    rectMenuArrow.right -= 2;
    rectMenuArrow.top = rectMenuArrow.bottom - CDovoGlyphImages::Size().cy;
  }
}

void CDovoRibbonButton::DrawTwoLineText(CDC* pDC) {
  const BOOL arrowBelow = HasMenu() || IsDefaultPanelButton();
  const CSize glyph = CDovoGlyphImages::Size();
  const BOOL scaled = dovoGlobalData.m_dpiScale > 1.0;
  CRect rectText = m_rect;
  rectText.top += 6 + GetImageSize(RibbonImageLarge).cy + (IsDefaultPanelButton() ? 2 : 0);
  UINT format = DT_CENTER | DT_SINGLELINE;
  // A default panel button shows ampersands as they are, which is why its text is also measured
  // unstripped below.
  if (IsDefaultPanelButton()) format |= DT_NOPREFIX;

  CRect rectArrow;
  if (m_nWrapIndex < 0) {
    const int height = DrawRibbonText(pDC, m_strText, rectText, format);
    const int left = rectText.CenterPoint().x - glyph.cx / 2 - 1;
    // The arrow goes under a single line; its bottom stays 0 until the glyph height is added
    // below.
    rectArrow.SetRect(left, rectText.top + height + 2, left + GetDropDownImageWidth(), 0);
  } else {
    // The blank at the break is dropped: "Paste Special" with index 5 becomes "Paste" and
    // "Special".
    const CString first = m_strText.Left(m_nWrapIndex);
    const CString second = m_strText.Mid(m_nWrapIndex + 1);
    const int height = DrawRibbonText(pDC, first, rectText, format);
    rectText.top += height - (scaled ? 4 : 0);
    // Narrowing the rectangle centres the second line and its arrow together: in a width of 60
    // with an arrow of 8, a 30-pixel text runs from 11 to 41 and the arrow from there to 49.
    if (arrowBelow) rectText.right -= GetDropDownImageWidth();
    DrawRibbonText(pDC, second, rectText, format);
    // An ampersand that is not drawn would make the text measure too wide and push the arrow away
    // from it.
    const CString shown = IsDefaultPanelButton() ? second : StripMnemonics(second);
    const int width = CDovoRibbonTextMeasure::GetTextExtent(pDC, shown).cx;
    const int left = rectText.CenterPoint().x + width / 2;
    rectArrow.SetRect(left, rectText.top + 2, left + GetDropDownImageWidth(), 0);
  }
  if (!arrowBelow) return;
  rectArrow.bottom = rectArrow.top + glyph.cy;
  // The look is called directly because OnDrawMenuArrow would pick a sideways arrow in menu mode.
  CDovoVisualManager::GetInstance()->OnDrawRibbonMenuArrow(pDC, this, scaled ? kGlyphArrowDown : kGlyphDown, rectArrow);
}

void CDovoRibbonButton::DrawAsMenuItem(CDC* pDC) {
  // A temporary classic menu button does the drawing; it lives for this paint only and takes its
  // states from this one.
  CDovoToolbarMenuButton item(m_nID, nullptr, HasImage(RibbonImageSmall) ? 0 : -1, m_strText);
  CWnd* window = GetParentWnd() != nullptr ? GetParentWnd() : static_cast<CWnd*>(m_pRibbonBar);
  if (window != nullptr) item.OnChangeParentWnd(window);
  if (m_bIsRadio) item.SetRadio();
  UINT style = 0;
  if (m_bIsChecked) style |= TBBS_CHECKED;
  if (m_bIsDisabled) style |= TBBS_DISABLED;
  item.SetStyle(style);
  // A disabled entry is highlighted by the keyboard focus only, not by the mouse.
  const BOOL highlight = m_bIsDisabled ? m_bIsFocused : (m_bIsHighlighted || m_bIsFocused);
  item.OnDraw(pDC, m_rect, nullptr, TRUE, FALSE, highlight, TRUE, TRUE);
}

COLORREF CDovoRibbonButton::OnFillBackground(CDC* pDC) {
  return CDovoVisualManager::GetInstance()->OnFillRibbonButton(pDC, this);
}

void CDovoRibbonButton::OnDrawBorder(CDC* pDC) {
  // The border of a disabled menu button still shows the menu can open.
  const BOOL disabled = m_bIsDisabled;
  // The look receives the button itself, so the flag is changed for the length of the call and
  // then put back.
  if (HasMenu()) m_bIsDisabled = FALSE;
  CDovoVisualManager::GetInstance()->OnDrawRibbonButtonBorder(pDC, this);
  m_bIsDisabled = disabled;
}

void CDovoRibbonButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) {
  UINT glyph = kGlyphDown;
  if (IsMenuMode()) {
    // Without a ribbon bar, or before its window exists, the layout counts as left to right.
    const BOOL rightToLeft = m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr &&
                             (m_pRibbonBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    glyph = rightToLeft ? kGlyphArrowLeft : kGlyphArrowRight;
  }
  CDovoVisualManager::GetInstance()->OnDrawRibbonMenuArrow(pDC, this, glyph, rectMenuArrow);
}
