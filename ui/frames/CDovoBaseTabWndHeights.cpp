/*
 * Works out the height of the strip from the label font and the image size, and supplies the
 * active tab's colours where none are set. CalcTabsHeight stores its result in m_nTabsHeight and
 * has to run again after the font or the image size changes.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

// Text of 15 pixels or more gets more room below it.
constexpr int kLargeTextHeight = 15;
constexpr int kSmallSpacing = 2;
constexpr int kLargeSpacing = 5;
// Above and below an image or a label.
constexpr int kTabRoom = 7;

}  // namespace

void CDovoBaseTabWnd::CalcTabsHeight() {
  int margin = 0;
  const int text = GetTabTextHeight(margin);
  const int image = m_sizeImage.cy > 0 ? m_sizeImage.cy + kTabRoom : 0;
  // A custom font 16 high gives margin 5 and text 21, hence 21 + 7 - 5 = 23. Images 16 high also
  // need 16 + 7 = 23, and the larger value wins.
  m_nTabsHeight = std::max(image, text + kTabRoom - margin);
}

int CDovoBaseTabWnd::GetTabTextHeight(int& margin) {
  // A font deleted behind the window's back is forgotten.
  if (m_hFontCustom != nullptr && ::GetObjectType(m_hFontCustom) != OBJ_FONT) m_hFontCustom = nullptr;
  if (m_hFontCustom != nullptr) {
    CWindowDC dc(this);
    CFont* old = dc.SelectObject(CFont::FromHandle(m_hFontCustom));
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // The old font goes back before the device context is released, so that the custom font is not
    // left selected in it.
    dc.SelectObject(old);
    margin = metrics.tmHeight >= kLargeTextHeight ? kLargeSpacing : kSmallSpacing;
    return metrics.tmHeight + margin;
  }
  if (m_bLargeFont) {
    // A fifth of the height: 20 gives 4. Unlike the custom font's margin, it is not added to the
    // height returned.
    margin = dovoGlobalData.m_largeTextHeight / 5;
    return dovoGlobalData.m_largeTextHeight;
  }
  margin = dovoGlobalData.m_textMargin;
  return dovoGlobalData.m_textHeight;
}

COLORREF CDovoBaseTabWnd::GetActiveTabColor() const {
  return m_clrActiveTabBk == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorWindow : m_clrActiveTabBk;
}

COLORREF CDovoBaseTabWnd::GetActiveTabTextColor() const {
  return m_clrActiveTabFg == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorWindowText : m_clrActiveTabFg;
}
