/*
 * Looks up context captions and moves the bar from one active category to another.
 * SetActiveCategory keeps m_pActiveCategory and the selected flag of the tabs in step and tells
 * the frame. ShowContextCategories first changes the visibility of a context's categories, then
 * activates the first shown one if the active category was lost or missing, or clears the pointer
 * if none is left. RecalcFrameLayout follows when the bar gains its first category or loses its
 * last.
 */
#include <algorithm>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

// The caption stays owned by m_arContextCaptions; null means that no caption has the ID.
CDovoRibbonContextCaption* CDovoRibbonBar::FindContextCaption(UINT uiContextID) const {
  const auto found =
      std::find_if(m_arContextCaptions.begin(), m_arContextCaptions.end(),
                   [uiContextID](const auto& caption) { return caption->GetContextID() == uiContextID; });
  return found != m_arContextCaptions.end() ? found->get() : nullptr;
}

BOOL CDovoRibbonBar::GetContextName(UINT uiContextID, CString& strName) const {
  // ID 0 marks a category of no context, so it is not searched for. On FALSE, strName keeps its
  // old text.
  const CDovoRibbonContextCaption* caption = uiContextID != 0 ? FindContextCaption(uiContextID) : nullptr;
  if (caption == nullptr) return FALSE;
  strName = caption->GetText();
  return TRUE;
}

int CDovoRibbonBar::GetContextColor(UINT uiContextID) const {
  const CDovoRibbonContextCaption* caption = uiContextID != 0 ? FindContextCaption(uiContextID) : nullptr;
  return caption != nullptr ? caption->GetColor() : 0;
}

int CDovoRibbonBar::GetContextCategoryCount() const {
  // Counts context categories whether they are visible or not.
  return static_cast<int>(std::count_if(m_arCategories.begin(), m_arCategories.end(),
                                        [](const auto& category) { return category->m_uiContextID != 0; }));
}

BOOL CDovoRibbonBar::SetActiveCategory(CDovoRibbonCategory* pCategory, BOOL bForceRestore) {
  if (pCategory == nullptr || !pCategory->IsVisible() || pCategory == m_pBackstageCategory.get()) return FALSE;
  // The application menu's category and a category of no tab are refused
  // with the active one left as it is.
  if (GetCategoryIndex(pCategory) < 0) return FALSE;
  if (m_pActiveCategory != nullptr && m_pActiveCategory != pCategory) {
    m_pActiveCategory->GetTab().m_bIsSelected = FALSE;
    m_pActiveCategory->SetActive(FALSE);
  }
  const BOOL minimized = IsMinimized();
  // An open bar, or one being restored, shows the category in place. A bar that stays minimized
  // takes the other branch and opens it as a popup, even if it is the active one already.
  if (m_dwHideFlags != kMinimized || bForceRestore) {
    if (pCategory == m_pActiveCategory) {
      if (minimized && bForceRestore) {
        pCategory->ShowElements(TRUE);
        if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      }
      // The category was active before, so the frame gets no notice of a change.
      return TRUE;
    }
    m_pActiveCategory = pCategory;
    pCategory->GetTab().m_bIsSelected = TRUE;
    pCategory->SetActive(TRUE);
    if (GetSafeHwnd() != nullptr) {
      if (minimized && bForceRestore) pCategory->ShowElements(TRUE);
      m_bFullRedrawPending = TRUE;
      RecalcLayout();
    }
  } else {
    // The minimized bar keeps its height: the category's panels open below its tab.
    m_pActiveCategory = pCategory;
    pCategory->GetTab().m_bIsSelected = TRUE;
    if (GetSafeHwnd() != nullptr) {
      CRect client;
      GetClientRect(client);
      const int top = pCategory->GetTab().GetRect().bottom;
      // The popup spans the bar's width and hangs from the tab: with the tab's bottom at 50 and a
      // category height of 90 it covers 50 to 140, before the change to screen coordinates.
      CRect popup(client.left, top, client.right, top + m_nCategoryHeight);
      ClientToScreen(popup);
      // Key tips stand where the bar put them; the popup keeps their places.
      if (m_nKeyboardNavLevel < 0) CDovoRibbonCategory::ClampToWorkArea(*this, popup);
      pCategory->ShowInPopup(popup);
    }
    pCategory->GetTab().Redraw();
  }
  if (CFrameWnd* frame = GetSafeHwnd() != nullptr ? GetParentFrame() : nullptr) {
    // Sent last, so that a handler that asks the bar finds the new category active.
    frame->SendMessage(DOVO_WM_ON_CHANGE_RIBBON_CATEGORY, 0, reinterpret_cast<LPARAM>(this));
  }
  return TRUE;
}

void CDovoRibbonBar::ShowContextCategories(UINT uiContextID, BOOL bShow) {
  if (uiContextID == 0) return;
  BOOL changeActive = FALSE;
  for (const auto& category : m_arCategories) {
    // Categories hidden by the user's customization stay hidden even when their context is shown.
    if (category->m_uiContextID != uiContextID || m_CustomizationData.IsCategoryHidden(*category)) continue;
    category->m_bIsVisible = bShow;
    // Showing a context does not take the user away from the current tab; a change is needed only
    // when the active category is being hidden or there was none.
    if ((!bShow && category.get() == m_pActiveCategory) || (bShow && m_pActiveCategory == nullptr)) {
      changeActive = TRUE;
    }
  }
  if (changeActive) {
    if (CDovoRibbonCategory* first = FindFirstShownCategory()) {
      if (m_bNoVisibleCategory) {
        // Cleared before the layout, so that the bar is laid out as one that has a category again
        // when it is activated.
        m_bNoVisibleCategory = FALSE;
        m_uiLastShownContext = uiContextID;
        RecalcFrameLayout();
      }
      SetActiveCategory(first);
      return;
    }
    if (m_pActiveCategory != nullptr) {
      m_pActiveCategory->GetTab().m_bIsSelected = FALSE;
      m_pActiveCategory->SetActive(FALSE);
    }
    m_pActiveCategory = nullptr;
    if (!bShow) {
      m_bNoVisibleCategory = TRUE;
      m_uiLastShownContext = 0;
      RecalcFrameLayout();
    }
  }
  m_uiLastShownContext = bShow ? uiContextID : 0;
}

void CDovoRibbonBar::RecalcFrameLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // The bar comes before the frame, whose layout depends on the bar's size. RDW_FRAME repaints the
  // non-client area too.
  RecalcLayout();
  if (CFrameWnd* frame = GetParentFrame()) {
    frame->RecalcLayout();
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}
