/*
 * Paints the whole bar from back to front. OnPaint sets up a memory device context clipped to the
 * area that needs repainting and hands it to OnDraw, which fills the background and then draws the
 * caption row, quick access toolbar, active category, tabs and main button. The visual manager
 * supplies the look of these parts, and the order matters where they overlap. A backstage view
 * whose look hides the tabs ends the pass early.
 */
#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

void CDovoRibbonBar::OnPaint() {
  CPaintDC paintDC(this);
  // Declared after paintDC and so destroyed before it, while the paint context it was given is
  // still valid.
  CDovoMemDC memDC(paintDC, this, 255);
  CDC& dc = memDC.GetDrawDC();
  CRect clip;
  paintDC.GetClipBox(clip);
  if (!clip.IsRectEmpty()) {
    CRgn region;
    region.CreateRectRgnIndirect(clip);
    // SelectClipRgn takes a copy, so the region may go out of scope while the clip stays in force.
    dc.SelectClipRgn(&region);
  }
  OnDraw(&dc);
  dc.SelectClipRgn(nullptr);
}

// Everything is painted over in OnPaint: erasing first would only flicker.
BOOL CDovoRibbonBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoRibbonBar::OnFillBackground(CDC* pDC, CRect rectFill) {
  // The glass shows through the caption row.
  if (m_bIsTransparentCaption) rectFill.top = m_nCaptionHeight;
  CDovoVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectFill, rectFill, FALSE);
}

void CDovoRibbonBar::OnDraw(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  pDC->SetBkMode(TRANSPARENT);
  CRect client;
  GetClientRect(client);
  OnFillBackground(pDC, client);
  CFont* font = CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  CFont* oldFont = pDC->SelectObject(font);

  // The caption row the bar draws in place of the frame's, then the tab row.
  const CRect& caption = m_rectCaption;
  // A caption ending at 30 with m_nTabsHeight 24 puts the tabs at 30 to 54; without a caption they
  // start at the client's top.
  const int tabsTop = caption.IsRectEmpty() ? client.top : caption.bottom;
  const CRect tabs(client.left, tabsTop, client.right, tabsTop + m_nTabsHeight);
  if (!caption.IsRectEmpty()) {
    CDovoDrawOnGlass glass(m_bIsTransparentCaption);
    if (m_bIsTransparentCaption)
      pDC->FillSolidRect(CRect(caption.left, 0, caption.right, caption.bottom), RGB(0, 0, 0));
    // The look narrows the title's rectangle to what it draws; the layout's stays.
    CRect text = m_rectCaptionText;
    look->OnDrawRibbonCaption(pDC, this, caption, text);
    look->OnDrawRibbonTabsBackground(pDC, this, tabs);
    for (CDovoRibbonCaptionButton& button : m_CaptionButtons) {
      if (!button.GetRect().IsRectEmpty()) button.OnDraw(pDC);
    }
    for (const auto& element : m_arCaptionElements) {
      if (!element->GetRect().IsRectEmpty()) element->OnDraw(pDC);
    }
    for (const auto& context : m_arContextCaptions) context->OnDraw(pDC);
  }
  if (m_bBackstageViewActive && look->IsRibbonBackstageHideTabs()) {
    DrawBackstageCommands(pDC);
    // This early way out has to put the old font back itself, as the end of the method does.
    pDC->SelectObject(oldFont);
    return;
  }
  {
    CDovoDrawOnGlass glass(m_bIsTransparentCaption && m_bQuickAccessToolbarOnTop);
    const COLORREF qatText = look->GetRibbonQATTextColor(FALSE);
    // A look without a colour of its own answers -1. The current colour is then kept as the old
    // one, so the restoring call changes nothing.
    const COLORREF oldQatText = qatText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(qatText) : pDC->GetTextColor();
    m_QAToolbar.OnDraw(pDC);
    pDC->SetTextColor(oldQatText);
  }
  const BOOL categoryShows = !m_bNoVisibleCategory || IsPrintPreviewEnabled();
  // Any hide flag, kMinimized included, keeps the panels from being drawn while the tabs below
  // still are.
  if (m_pActiveCategory != nullptr && m_dwHideFlags == 0 && categoryShows) {
    // Over the bar's own background.
    m_pActiveCategory->DrawPanelsAndArrows(pDC);
  }

  // The line under the tab row; the look answers the tabs' text colour with it.
  const COLORREF tabText = look->OnDrawRibbonCaptionLine(pDC, this, tabs.left, tabs.bottom, tabs.right);
  if (m_bBackstageViewActive && IsScenicLook()) {
    look->OnDrawRibbonTabsSeparator(
        pDC, CRect(client.left, tabs.bottom, client.right, tabs.bottom + look->GetRibbonTabsSeparatorHeight()));
  }
  // This colour serves the category tabs and m_TabElements alike and is taken back before the main
  // button is drawn.
  const COLORREF oldText = tabText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(tabText) : pDC->GetTextColor();
  for (const auto& category : m_arCategories) {
    if (category->IsVisible() && !m_CustomizationData.IsCategoryHidden(*category)) category->GetTab().OnDraw(pDC);
  }
  m_TabElements.OnDraw(pDC);
  pDC->SetTextColor(oldText);

  if (m_pMainButton != nullptr && !m_pMainButton->GetRect().IsRectEmpty()) {
    look->OnFillRibbonMainButton(pDC, m_pMainButton);
    CDovoDrawOnGlass glass(m_bIsTransparentCaption);
    m_pMainButton->OnDraw(pDC);
  }
  pDC->SelectObject(oldFont);
}
