/*
 * Lays out and draws the picture and text inside the area left by the background and border, and
 * measures the size both need. OnDrawContent splits the rectangle, picks colour and format flags,
 * then passes the parts to OnDrawText and DrawImage. m_sizeImage drives the layout, and a zero
 * width means no picture. SizeToContent uses the same margins and font but has its own arithmetic,
 * so a layout change usually has to be made in both places.
 */
#include <algorithm>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

void CDovoButton::OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) {
  CRect rectText = rectClient;
  CRect rectImage = rectClient;
  const CString text = GetDrawnText();
  const int horzMargin = GetImageHorzMargin();
  const int vertMargin = GetVertMargin();

  // With a picture of 16 by 16, a horizontal margin of 10 and a client area of 100 by 24, a
  // picture on the left takes x from 5 to 21 and the text starts at 21. On the right the text ends
  // at 79 and the picture takes 79 to 95.
  if (m_sizeImage.cx != 0) {
    if (!text.IsEmpty()) {
      if (m_bTopImage) {
        rectImage.bottom = rectImage.top + m_sizeImage.cy + vertMargin;
        rectText.top = rectImage.bottom;
        rectText.bottom -= vertMargin;
      } else if (m_bRightImage) {
        rectText.right -= m_sizeImage.cx + horzMargin / 2;
        rectImage.left = rectText.right;
        rectImage.right -= horzMargin / 2;
      } else {
        rectText.left += m_sizeImage.cx + horzMargin / 2;
        rectImage.left += horzMargin / 2;
        rectImage.right = rectText.left;
      }
    }
    // Centres the picture in its share, or in the whole area when there is no text. In the 100 by
    // 24 example the vertical inset is 4. The lower bound of 0 keeps a picture that is too tall
    // from starting above the rectangle.
    rectImage.DeflateRect((rectImage.Width() - m_sizeImage.cx) / 2,
                          std::max(0L, (rectImage.Height() - m_sizeImage.cy) / 2));
  } else {
    // The empty rectangle is what later tells this method to skip DrawImage.
    rectImage.SetRectEmpty();
  }

  HFONT oldFont = SelectFont(pDC);
  pDC->SetBkMode(TRANSPARENT);

  UINT format = DT_END_ELLIPSIS;
  const DWORD style = GetStyle();
  const BOOL multiLine = (style & BS_MULTILINE) != 0;
  const BOOL checkOrRadio = IsCheckOrRadio();
  const COLORREF defaultColor =
      checkOrRadio && m_bVisualManagerStyle ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorBtnText;
  COLORREF color = m_clrRegular != kNoColor ? m_clrRegular : defaultColor;
  if (m_bHighlighted && m_clrHover != kNoColor) color = m_clrHover;

  if (checkOrRadio && !multiLine) {
    format |= DT_VCENTER | DT_SINGLELINE;
    if (m_nAlignStyle == ALIGN_RIGHT) format |= DT_RIGHT;
    if (m_nAlignStyle == ALIGN_CENTER) format |= DT_CENTER;
  } else {
    if (multiLine) {
      format |= DT_WORDBREAK;
      if (!checkOrRadio) rectText.DeflateRect(vertMargin / 2, vertMargin / 2);
      // Measured on a copy, because DT_CALCRECT rewrites the rectangle. The copy has the same
      // width, so the lines wrap as they will when drawn.
      CRect rectMeasured = rectText;
      pDC->DrawText(text, rectMeasured, DT_CALCRECT | DT_WORDBREAK);
      PlaceVertically(rectText, rectMeasured.Height(), style);
    } else if (text.Find(L'\n') < 0) {
      // DT_VCENTER works only together with DT_SINGLELINE, so text with line breaks is drawn from
      // the top instead.
      format |= DT_VCENTER | DT_SINGLELINE;
    } else {
      rectText.DeflateRect(0, vertMargin / 2);
    }
    if (m_nAlignStyle == ALIGN_LEFT) {
      if (!checkOrRadio) rectText.left += horzMargin / 2;
    } else if (m_nAlignStyle == ALIGN_RIGHT) {
      format |= DT_RIGHT;
      if (!checkOrRadio) rectText.right -= horzMargin / 2;
    } else {
      format |= DT_CENTER;
    }
  }
  if (GetExStyle() & WS_EX_LAYOUTRTL) format |= DT_RTLREADING;

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if ((uiState & ODS_DISABLED) && m_bGrayDisabled) {
    // The highlight copy lies one pixel down and right and must be drawn first, so that the grey
    // text covers it.
    if (!m_bOnGlass && look->IsEmbossDisabledButtonText()) {
      CRect rectEmboss = rectText;
      rectEmboss.OffsetRect(1, 1);
      pDC->SetTextColor(dovoGlobalData.m_colorBtnHighlight);
      OnDrawText(pDC, rectEmboss, text, format, uiState);
    }
    pDC->SetTextColor(look->GetDisabledTextColor());
  } else if (m_clrText == kNoColor) {
    pDC->SetTextColor(color);
  } else {
    pDC->SetTextColor(m_bHighlighted && m_clrHover != kNoColor ? m_clrHover : m_clrText);
  }
  OnDrawText(pDC, rectText, text, format, uiState);

  if (!rectImage.IsRectEmpty()) DrawImage(pDC, rectImage, uiState);
  pDC->SelectObject(oldFont);
}

void CDovoButton::DrawImage(CDC* pDC, const CRect& rectImage, UINT uiState) {
  const BOOL disabled = (uiState & ODS_DISABLED) && m_bGrayDisabled;
  // A standard glyph wins over the image strips. A disabled id or variant of -1 falls back to the
  // normal one.
  if (m_nStdImageId != -1) {
    int glyph = m_nStdImageId;
    int variant = m_StdImageState;
    if (disabled && m_nStdImageDisabledId != -1) glyph = m_nStdImageDisabledId;
    if (disabled && m_StdImageStateDisabled != -1) variant = m_StdImageStateDisabled;
    CDovoGlyphImages::Draw(pDC, glyph, rectImage.TopLeft(), variant);
    return;
  }
  // Falls back to the normal strip when the special one is empty, so hot and disabled pictures are
  // optional.
  auto pick = [this, disabled](CDovoToolBarImages& normal, CDovoToolBarImages& hot,
                               CDovoToolBarImages& greyed) -> CDovoToolBarImages& {
    if (disabled && greyed.GetCount() > 0) return greyed;
    if (m_bHighlighted && hot.GetCount() > 0) return hot;
    return normal;
  };
  CDovoToolBarImages& checked = pick(m_ImageChecked, m_ImageCheckedHot, m_ImageCheckedDisabled);
  CDovoToolBarImages& unchecked = pick(m_Image, m_ImageHot, m_ImageDisabled);
  CDovoToolBarImages* strip = nullptr;
  BOOL greyed = FALSE;
  if (m_bChecked && checked.GetCount() > 0) {
    strip = &checked;
    // Greying is asked for only when no disabled picture was supplied; a supplied one is drawn as
    // it is.
    greyed = disabled && m_ImageCheckedDisabled.GetCount() == 0;
  } else if (unchecked.GetCount() > 0) {
    strip = &unchecked;
    greyed = disabled && m_ImageDisabled.GetCount() == 0;
  } else {
    return;
  }
  CDovoImageDrawRecord record;
  if (!strip->PrepareDrawImage(record)) return;
  strip->Draw(pDC, rectImage.left, rectImage.top, 0, FALSE, greyed);
  strip->EndDrawImage(record);
}

void CDovoButton::OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT) {
  // DrawText needs a rectangle it may change, so it gets a copy.
  CRect rectText = rect;
  if (m_bOnGlass) {
    const COLORREF color = IsWindowEnabled() ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorGrayText;
    CDovoVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uiDTFlags, 6, color);
    return;
  }
  pDC->DrawText(strText, rectText, uiDTFlags);
}

// Returns the font that was selected before, which the caller must select back when done. A handle
// that is no longer a font is forgotten for good, and the stock GUI font takes its place.
HFONT CDovoButton::SelectFont(CDC* pDC) {
  // The owner may have deleted the font it gave us.
  if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = nullptr;
  HGDIOBJ font = m_hFont != nullptr ? static_cast<HGDIOBJ>(m_hFont) : ::GetStockObject(DEFAULT_GUI_FONT);
  return static_cast<HFONT>(pDC->SelectObject(font));
}

// Returns the wanted size and resizes the window unless bCalcOnly is set. Text of 40 by 13 with a
// 16 by 16 picture and margins of 10 and 4 gives 76 by 24 side by side, or 60 by 41 with the
// picture on top.
CSize CDovoButton::SizeToContent(BOOL bCalcOnly) {
  CClientDC dc(this);
  HFONT oldFont = SelectFont(&dc);
  CSize sizeText(0, 0);
  const CString text = GetDrawnText();
  if (text.Find(L'\n') < 0) {
    if (!text.IsEmpty()) sizeText = dc.GetTextExtent(text);
  } else {
    CRect rectText;
    GetClientRect(rectText);
    // GetTextExtent takes no account of line breaks, so text with several lines is measured by
    // DrawText.
    dc.DrawText(text, rectText, DT_CALCRECT);
    sizeText = rectText.Size();
  }
  const int horzMargin = GetImageHorzMargin();
  const int vertMargin = GetVertMargin();
  CSize size;
  if (m_bTopImage) {
    size.cx = std::max(sizeText.cx, m_sizeImage.cx) + horzMargin + (sizeText.cx > 0 ? horzMargin : 0);
    size.cy = sizeText.cy + m_sizeImage.cy + 2 * vertMargin + (sizeText.cy > 0 ? vertMargin : 0);
  } else {
    size.cx = sizeText.cx + m_sizeImage.cx + horzMargin + (sizeText.cx > 0 ? horzMargin : 0);
    size.cy = std::max(sizeText.cy, m_sizeImage.cy) + 2 * vertMargin;
  }
  if (!bCalcOnly) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  dc.SelectObject(oldFont);
  return size;
}
