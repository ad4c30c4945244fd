/*
 * Measures the ribbon bar and places its parts. CalcFixedLayout tells the frame the height it
 * needs and stores the row heights that RecalcLayout then uses. RecalcLayout goes from the caption
 * down to the active category, passing a LayoutRows through the steps; each step leaves there, or
 * in the member rectangles, what the next ones need. Glass, repainting and tooltips come last
 * because they depend on the finished rectangles.
 */
#include <afxpriv.h>
#include <dwmapi.h>

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonBarLayoutRows.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// Below this size the frame shows the caption row only.
constexpr int kMinimumFrameWidth = 300;
constexpr int kMinimumFrameHeight = 250;

// The bar's font in a DC of the bar, or of the screen before the bar has a window.
class BarFontDC {
 public:
  explicit BarFontDC(CWnd* pBar, HFONT font)
      : m_dc(pBar->GetSafeHwnd() != nullptr ? pBar : nullptr), m_oldFont(m_dc.SelectObject(font)) {}
  // Runs before the members are destroyed, so the DC gets its old font back while it still exists.
  ~BarFontDC() { m_dc.SelectObject(m_oldFont); }
  // A copy would release the same DC a second time.
  BarFontDC(const BarFontDC&) = delete;
  BarFontDC& operator=(const BarFontDC&) = delete;
  CDC& dc() { return m_dc; }

 private:
  // Must stay declared before m_oldFont, whose initializer already selects the font into this DC.
  CClientDC m_dc;
  HGDIOBJ m_oldFont;
};

HFONT BarFont(HFONT own) {
  return own != nullptr ? own : static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle());
}

BOOL IsFrameZoomed(const CWnd* pFrame) { return pFrame != nullptr && pFrame->IsZoomed(); }

}  // namespace

int CDovoRibbonBar::ScaledSize(int nValue) const {
  const double scale = dovoGlobalData.m_dpiScale;
  // Adding 0.5 rounds to the nearest pixel: at a scale of 1.5, 35 becomes 52.5 and then 53. Sizes
  // are not reduced for scales below 1.
  return scale > 1.0 ? static_cast<int>(scale * nValue + 0.5) : nValue;
}

// The width of 32767 stands for as wide as the frame allows; only the height is computed. The
// caption, tab and category heights are stored as members on the way, and RecalcLayout relies on
// them.
CSize CDovoRibbonBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  BarFontDC fontDC(this, BarFont(m_windowFont));
  CDC& dc = fontDC.dc();
  const BOOL composition = CDovoRibbonTextMeasure::IsCompositionEnabled();
  int caption = 0;
  if (m_bReplaceFrameCaption) {
    caption = CDovoRibbonTextMeasure::GetSystemMetric(SM_CYCAPTION) + 1 + m_sizePadding.cy;
    if (composition) caption += GetFrameBorderHeight();
  }
  m_nCaptionHeight = caption;
  const CSize applicationButton =
      IsScenicLook() ? CSize(0, 0) : CSize(ScaledSize(m_sizeMainButton.cx), ScaledSize(m_sizeMainButton.cy));
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL backstageHidesTabs = m_bBackstageViewActive && look->IsRibbonBackstageHideTabs();
  // A frame that is too small gets the caption row alone, and the heights below it keep their
  // former values. A backstage view that covers the tabs still needs the full height.
  if ((m_dwHideFlags & kTooSmall) != 0 && !backstageHidesTabs) return CSize(32767, caption);

  m_nTabsHeight = CDovoRibbonTextMeasure::GetFontHeight(&dc) + m_sizePadding.cy + 10;
  // Measuring every category is slow, so the result is kept until the flag is set again. The
  // tallest one counts, which keeps the bar's height steady when the user changes tabs.
  if (m_bCategoryHeightOutdated) {
    m_nCategoryHeight = 0;
    for (const auto& category : m_arCategories) {
      m_nCategoryHeight = std::max(m_nCategoryHeight, category->GetMaxHeight(&dc));
    }
    m_bCategoryHeightOutdated = FALSE;
  }
  const CSize qat = m_QAToolbar.GetRegularSize(&dc);
  const BOOL qatOnCaption = m_bQuickAccessToolbarOnTop && m_bReplaceFrameCaption;
  if (qatOnCaption) {
    // The toolbar may raise the caption row: with a caption of 24, a toolbar of 24 and no padding,
    // the row becomes 28 outside the scenic look.
    m_nCaptionHeight = std::max(caption, static_cast<int>(qat.cy + m_sizePadding.cy) + (IsScenicLook() ? 0 : 4));
  }

  // The toolbar takes a row of its own below the ribbon only when it is not on the caption and the
  // backstage view is closed.
  const int qatRow = qatOnCaption || m_bBackstageViewActive ? 0 : qat.cy;
  const BOOL categoriesShow = !m_bNoVisibleCategory || m_bPrintPreviewMode || m_bBackstageViewActive;
  int categoryPart = IsMinimized() || !categoriesShow ? 0 : m_nCategoryHeight;
  if (categoryPart > 0 && m_bBackstageViewActive) categoryPart = look->GetRibbonTabsSeparatorHeight();
  // The application button spans caption and tabs and may need more than both: rows of 28 and 25
  // give 53, which a button of 38 + 2 does not exceed.
  const int top = std::max(m_nCaptionHeight + m_nTabsHeight, static_cast<int>(applicationButton.cy) + 2);
  int height = qatRow + categoryPart + top;
  if (composition && m_bReplaceFrameCaption && IsFrameZoomed(GetParentFrame())) height += GetFrameBorderHeight() - 2;
  return CSize(32767, height);
}

void CDovoRibbonBar::OnParentFrameResize(int cx, int cy) {
  // A frame of 299 by 600 is too small, one of 300 by 250 is not.
  const BOOL tooSmall = cy < kMinimumFrameHeight || cx < kMinimumFrameWidth;
  // Most resizes do not cross the limit and need no new bar height.
  if (tooSmall == ((m_dwHideFlags & kTooSmall) != 0)) return;
  if (tooSmall) {
    // Only this bit changes, so a ribbon the user minimized is still minimized when the frame
    // grows again.
    m_dwHideFlags |= kTooSmall;
    if (m_pMainButton != nullptr) m_pMainButton->SetRect(CRect(0, 0, 0, 0));
  } else {
    m_dwHideFlags &= ~kTooSmall;
  }
  // The frame asks the bar's height again once this resize is over.
  if (GetSafeHwnd() != nullptr) PostMessage(DOVO_WM_POSTRECALCLAYOUT);
}

// Places everything for the current client area and repaints it. Does nothing without a window.
void CDovoRibbonBar::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // A layout before the frame's first size query, or after categories came, measures the rows first.
  if (m_nTabsHeight == 0 || m_bCategoryHeightOutdated) CalcFixedLayout(FALSE, TRUE);
  // Key tips would stay at the old places, so the keyboard mode ends before anything moves.
  DeactivateKeyboardFocus(TRUE);
  // ExtendGlass sets this again if the glass is granted.
  m_bIsTransparentCaption = FALSE;
  if (m_pPrintPreviewCategory == nullptr && m_bPrintPreviewEnabled) AddPrintPreviewCategory();
  m_nLargestTabShortening = 0;
  CDovoControlBar::RecalcLayout();
  m_rectBackstageCommands.SetRectEmpty();
  m_BackstageCloseBtn.SetRect(CRect(0, 0, 0, 0));

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  LayoutRows rows;
  GetClientRect(rows.client);
  rows.backstageOverRibbon = m_bBackstageViewActive && look->IsRibbonBackstageHideTabs();
  rows.hidden = (m_dwHideFlags & kTooSmall) != 0 || rows.backstageOverRibbon;
  const BOOL categoriesShow = !m_bNoVisibleCategory || m_bPrintPreviewEnabled || m_bBackstageViewActive;
  rows.categoryPart = IsMinimized() || !categoriesShow ? 0 : m_nCategoryHeight;
  if (rows.categoryPart > 0 && m_bBackstageViewActive) rows.categoryPart = look->GetRibbonTabsSeparatorHeight();
  // Before Windows 7 a maximized frame keeps its glass to the caption.
  m_bGlassUnderTabs = look->IsRibbonTabsOnCaption() && !rows.hidden &&
                      !(IsFrameZoomed(GetParentFrame()) && !dovoGlobalData.m_isWin7Plus);

  BarFontDC fontDC(this, BarFont(m_windowFont));
  CDC& dc = fontDC.dc();
  CString title;
  if (CFrameWnd* frame = GetParentFrame()) frame->GetWindowText(title);
  rows.titleWidth = CDovoRibbonTextMeasure::GetTextExtent(&dc, title).cx;
  for (const auto& caption : m_arContextCaptions) caption->SetRect(CRect(0, 0, 0, 0));
  m_rectCaptionButtons.SetRectEmpty();

  // The order matters: the application button and then the toolbar each move the left edge of the
  // caption text, and the toolbar sets the qatRow used just below.
  LayOutCaptionRow(dc, rows);
  LayOutApplicationButton(dc, rows);
  LayOutQuickAccessToolbar(dc, rows);
  rows.tabsTop = m_bReplaceFrameCaption ? m_rectCaption.bottom : rows.client.top;
  // Counted up from the bottom: a client bottom of 150, a toolbar row of 24 and a category of 92
  // leave the tabs ending at 34.
  rows.tabsBottom = rows.client.bottom - rows.qatRow - (m_bNoVisibleCategory ? 0 : rows.categoryPart);
  if (!rows.hidden) {
    LayOutTabElements(dc, rows);
    LayOutTabs(dc, rows);
  } else if (rows.backstageOverRibbon) {
    LayOutBackstageCommands();
  }
  m_TabElements.OnAfterChangeRect(&dc);
  LayOutActiveCategory(dc, rows);
  ExtendGlass(rows);
  Repaint(rows);
  UpdateCaptionButtonTips();
  UpdateToolTipsRect();
  m_TabsGroup.UpdateTabs(m_arCategories);
}

// Places the application button and starts the caption text to the right of it. In the scenic look
// the button stands in the tab row instead and the caption text keeps room for the frame's small
// icon.
void CDovoRibbonBar::LayOutApplicationButton(CDC& dc, LayoutRows& rows) {
  const BOOL scenic = IsScenicLook();
  CSize size(ScaledSize(m_sizeMainButton.cx + (scenic ? 10 : 0)), ScaledSize(m_sizeMainButton.cy));
  if (m_bQuickAccessToolbarOnTop && m_bReplaceFrameCaption && !rows.hidden) {
    m_rectCaptionText.left = m_rectCaption.left + 8 + m_sizePadding.cx / 2;
    if (scenic) m_rectCaptionText.left += CDovoRibbonTextMeasure::GetSystemMetric(SM_CXSMICON);
  }
  if (m_pMainButton == nullptr) return;
  // A scenic label widens the button to fit it.
  m_pMainButton->OnCalcTextSize(&dc);
  const CSize text = m_pMainButton->GetTextSize();
  // A label 40 wide asks for at least 68, so a wider preset size stays as it is.
  size.cx = std::max<LONG>(size.cx, text.cx + 28);
  size.cy = std::max<LONG>(size.cy, text.cy);
  if (rows.hidden) {
    m_pMainButton->SetRect(CRect(0, 0, 0, 0));
  } else if (!scenic) {
    int top = rows.client.top + m_sizePadding.cy + 2;
    if (CDovoRibbonTextMeasure::IsCompositionEnabled()) top += GetFrameBorderHeight() / 2;
    m_pMainButton->SetRect(CRect(rows.client.left, top, rows.client.left + size.cx, top + size.cy));
    m_rectCaptionText.left = m_pMainButton->GetRect().right + 2;
  } else {
    size.cx += m_sizePadding.cx;
    const int top = m_bReplaceFrameCaption ? m_rectCaption.bottom : rows.client.top;
    m_pMainButton->SetRect(CRect(rows.client.left, top, rows.client.left + size.cx, top + m_nTabsHeight));
  }
  rows.applicationButtonWidth = size.cx;
}

void CDovoRibbonBar::LayOutQuickAccessToolbar(CDC& dc, LayoutRows& rows) {
  const CSize size = m_QAToolbar.GetRegularSize(&dc);
  const BOOL qatOnCaption = m_bQuickAccessToolbarOnTop && m_bReplaceFrameCaption;
  if (rows.hidden) {
    m_QAToolbar.SetRect(CRect(0, 0, 0, 0));
    m_TabElements.SetRect(CRect(0, 0, 0, 0));
  } else if (qatOnCaption) {
    CRect rect = m_rectCaptionText;
    // Centers the toolbar in the caption: 30 high with a toolbar of 22 moves it down by 4. One
    // taller than the caption starts at its top.
    rect.top += std::max(0, (m_rectCaptionText.Height() - static_cast<int>(size.cy)) / 2);
    if (CDovoRibbonTextMeasure::IsCompositionEnabled()) rect.top += 2;
    rect.bottom = rect.top + size.cy;
    // At least 50 pixels of the caption text's room are left to the title, even if the toolbar
    // would like more.
    rect.right = std::min(rect.left + static_cast<int>(size.cx), m_rectCaptionText.right - 50);
    m_QAToolbar.SetRect(rect);
    // The items must be placed once before their real width is known; the call at the end places
    // them again in the final rectangle.
    m_QAToolbar.OnAfterChangeRect(&dc);
    // The toolbar gives back the room its items do not use.
    const int used = rect.left + 2 + m_QAToolbar.GetActualWidth();
    if (used < rect.right) {
      rect.right = used;
      m_QAToolbar.SetRect(rect);
    }
    m_rectCaptionText.left =
        rect.right + (IsScenicLook() ? 6 : CDovoVisualManager::GetInstance()->GetRibbonQATCaptionGap());
  } else if (!m_bBackstageViewActive) {
    CRect rect = rows.client;
    rect.top = rect.bottom - size.cy;
    m_QAToolbar.SetRect(rect);
    rows.qatRow = size.cy;
  } else {
    m_QAToolbar.SetRect(CRect(0, 0, 0, 0));
  }
  m_QAToolbar.OnAfterChangeRect(&dc);
  // These copies let other code, such as the test for the system icon's area, use the toolbar's
  // place without asking it.
  m_rectQAT = m_QAToolbar.GetRect();
  const CDovoBaseRibbonElement* customize = m_QAToolbar.GetCustomizeButton();
  m_rectQATCustomize = customize != nullptr ? customize->GetRect() : CRect(0, 0, 0, 0);
  m_nQATElements = m_QAToolbar.GetCount();
}

void CDovoRibbonBar::LayOutActiveCategory(CDC& dc, LayoutRows& rows) {
  rows.repaintLeft = rows.client.left;
  if (m_pActiveCategory == nullptr) return;
  if (rows.hidden) {
    m_pActiveCategory->m_rect.SetRectEmpty();
    return;
  }
  // The rectangle is set even when the category's part has no height, but the panels are laid out
  // only when they show.
  m_pActiveCategory->m_rect.SetRect(rows.client.left, rows.tabsBottom, rows.client.right,
                                    rows.client.bottom - rows.qatRow);
  if (rows.categoryPart <= 0 || m_bBackstageViewActive) return;
  const int panels = m_pActiveCategory->GetPanelCount();
  // The last panel stands for all of them: if it ends at 400 both before and after, only the area
  // from 400 to the right is repainted.
  const CRect lastBefore = panels > 0 ? m_pActiveCategory->GetPanel(panels - 1)->GetRect() : CRect(0, 0, 0, 0);
  m_pActiveCategory->RecalcLayout(&dc);
  // Panels that kept their places need no repainting.
  if (panels > 0 && m_pActiveCategory->GetPanel(panels - 1)->GetRect() == lastBefore) {
    rows.repaintLeft = lastBefore.right;
  }
}

// Must run before Repaint and UpdateCaptionButtonTips, as it settles whether the caption is
// transparent.
void CDovoRibbonBar::ExtendGlass(const LayoutRows& /*rows*/) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr || !CDovoRibbonTextMeasure::IsCompositionEnabled() || !m_bReplaceFrameCaption ||
      !IsWindowVisible()) {
    return;
  }
  MARGINS margins = {};
  // The glass reaches down to the caption's end, or past the tab row when the look puts the tabs
  // on it.
  margins.cyTopHeight = m_rectCaption.bottom + (m_bGlassUnderTabs ? m_nTabsHeight + 1 : 0);
  frame->ModifyStyleEx(0, WS_EX_WINDOWEDGE);
  if (dovoGlobalData.DwmExtendFrameIntoClientArea(frame->GetSafeHwnd(), &margins)) {
    m_bIsTransparentCaption = TRUE;
  } else {
    // Without the extended frame there is no glass for the tabs to stand on.
    m_bGlassUnderTabs = FALSE;
  }
}

// After a change of look or fonts the whole bar is drawn once; otherwise only the rows a layout
// can move are invalidated.
void CDovoRibbonBar::Repaint(const LayoutRows& rows) {
  if (m_bFullRedrawPending) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_bFullRedrawPending = FALSE;
    return;
  }
  InvalidateRect(m_rectCaption);
  InvalidateRect(CRect(0, rows.tabsTop, rows.client.Width(), rows.tabsTop + m_nTabsHeight + 10));
  InvalidateRect(m_QAToolbar.GetRect());
  InvalidateRect(CRect(rows.repaintLeft, rows.tabsBottom, rows.client.right, rows.client.bottom - rows.qatRow));
  // Paints at once rather than when the message queue runs empty.
  UpdateWindow();
}

// Takes the tips from the frame's system menu, so they come in its language. A transparent caption
// is left out.
void CDovoRibbonBar::UpdateCaptionButtonTips() {
  CFrameWnd* frame = GetParentFrame();
  if (!m_bReplaceFrameCaption || frame == nullptr || m_bIsTransparentCaption) return;
  CMenu* menu = frame->GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) {
    CString text;
    menu->GetMenuString(button.m_nID, text, MF_BYCOMMAND);
    // The shortcut after the tab and the mnemonic marks are cut off: "&Close\tAlt+F4" becomes
    // "Close".
    const int tab = text.Find(L'\t');
    if (tab >= 0) text.Truncate(tab);
    text.Remove(L'&');
    button.SetToolTipText(text);
  }
}
