/*
 * Keeps the ribbon's categories and decides which one is active, and handles the bar window's
 * creation, resizing, font and teardown. The tab categories are owned by m_arCategories, while the
 * main and backstage categories are held apart from it. Other members point into that list or, for
 * print preview, store indexes into it, so adding or removing a category has to correct them too.
 * Removal cancels pointer work first, then erases, refreshes the tabs group and picks a new active
 * category if needed.
 */
#include "ui/ribbon/CDovoRibbonBar.h"

#include <algorithm>

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

// A plain category without a class; null when the class makes something else.
std::unique_ptr<CDovoRibbonCategory> MakeCategory(CRuntimeClass* pRTI) {
  if (pRTI == nullptr) return std::make_unique<CDovoRibbonCategory>();
  CObject* made = pRTI->CreateObject();
  // The kind is checked before the cast, because a runtime class passed by the caller may make an
  // unrelated object. That object is deleted below, and deleting null does nothing.
  if (made != nullptr && made->IsKindOf(RUNTIME_CLASS(CDovoRibbonCategory))) {
    return std::unique_ptr<CDovoRibbonCategory>(static_cast<CDovoRibbonCategory*>(made));
  }
  delete made;
  return nullptr;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDovoRibbonBar, CDovoControlBar)

BEGIN_MESSAGE_MAP(CDovoRibbonBar, CDovoControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETTINGCHANGE()
ON_WM_SETCURSOR()
ON_WM_SYSCOMMAND()
ON_WM_SYSCOLORCHANGE()
ON_WM_SHOWWINDOW()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_POSTRECALCLAYOUT, OnPostRecalcLayout)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedTipText)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_MOUSEWHEEL()
ON_WM_SIZING()
END_MESSAGE_MAP()

CDovoRibbonBar::CDovoRibbonBar(BOOL bReplaceFrameCaption) : m_bReplaceFrameCaption(bReplaceFrameCaption) {}

CDovoRibbonBar::~CDovoRibbonBar() {
  // Deleted while its window stands, the bar hears no WM_DESTROY: the tooltip would outlive it, registered with
  // the tooltip manager.
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
}

BOOL CDovoRibbonBar::PreCreateWindow(CREATESTRUCT& cs) {
  // The border flags are dropped before the base class prepares the window; the other style bits
  // stay as they were set.
  SetBarStyle(GetBarStyle() & ~(CBRS_BORDER_ANY | CBRS_BORDER_3D));
  return CDovoControlBar::PreCreateWindow(cs);
}

int CDovoRibbonBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 makes Windows abandon the creation of the window, so nothing of the bar's own is
  // set up after a base failure.
  if (CDovoControlBar::OnCreate(lpCreateStruct) == -1) return -1;
  InitCaptionButtons();
  // The caption the bar draws shows the frame's title.
  if (CFrameWnd* frame = GetParentFrame()) {
    CString title;
    frame->GetWindowText(title);
    SetWindowText(title);
  }
  CreateRibbonToolTip();
  LoadBackstageCloseImage();
  // The layout comes last, when the caption buttons, the title and the close image are in place.
  RecalcLayout();
  return 0;
}

void CDovoRibbonBar::OnDestroy() {
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  // WM_DESTROY arrives while the bar's window still exists, so the tooltip and key tips are
  // removed before it goes.
  RemoveKeyTipWindows();
  CDovoControlBar::OnDestroy();
}

void CDovoRibbonBar::OnSize(UINT nType, int cx, int cy) {
  CDovoControlBar::OnSize(nType, cx, cy);
  RecalcLayout();
  // The tooltip areas are updated after the layout, since they follow the places it gives the
  // elements.
  UpdateToolTipsRect();
}

LRESULT CDovoRibbonBar::OnSetFont(WPARAM wParam, LPARAM) {
  // Only the handle is kept; as usual with WM_SETFONT, the font still belongs to the sender and
  // must outlive its use here. A null handle brings back the main font in OnGetFont.
  m_windowFont = reinterpret_cast<HFONT>(wParam);
  ForceRecalcLayout();
  return 0;
}

LRESULT CDovoRibbonBar::OnGetFont(WPARAM, LPARAM) {
  const HFONT font =
      m_windowFont != nullptr ? m_windowFont : static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle());
  return reinterpret_cast<LRESULT>(font);
}

CDovoRibbonCategory* CDovoRibbonBar::AddCategory(LPCTSTR lpszName, UINT uiSmallImagesResID, UINT uiLargeImagesResID,
                                                 CSize sizeSmallImage, CSize sizeLargeImage, int nInsertAt,
                                                 CRuntimeClass* pRTI) {
  std::unique_ptr<CDovoRibbonCategory> made = MakeCategory(pRTI);
  // Nothing has been changed yet, so a class that makes no category leaves the bar as it was.
  if (made == nullptr) return nullptr;
  made->CommonConstruct(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage);
  // Keys come from a counter that is not wound back on removal, so a key still names the same
  // category after indexes shift. FindPanelByKey searches by it.
  made->m_nKey = m_nNextCategoryKey++;
  CDovoRibbonCategory* category = made.get();
  const int end = GetCategoryAppendIndex();
  // A negative or too large index means the append position. With four categories, the last being
  // print preview's, that is 3, so index 4 becomes 3 and the preview category stays last.
  const int index = nInsertAt < 0 || nInsertAt > end ? end : nInsertAt;
  m_arCategories.insert(m_arCategories.begin() + index, std::move(made));
  // Print preview keeps the places of the categories it hid.
  for (int& hidden : m_arHiddenForPrintPreview) {
    // With hidden indexes 1 and 3, an insertion at 2 leaves 1 alone and turns 3 into 4.
    if (hidden >= index) ++hidden;
  }
  // The first category becomes the active one; nothing is laid out until the frame asks the bar's size.
  if (m_pActiveCategory == nullptr) {
    m_pActiveCategory = category;
    category->SetActive(TRUE);
  }
  m_bCategoryHeightOutdated = TRUE;
  m_TabsGroup.UpdateTabs(m_arCategories);
  return category;
}

CDovoRibbonMainPanel* CDovoRibbonBar::AddMainCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                      UINT uiLargeImagesResID, CSize sizeSmallImage,
                                                      CSize sizeLargeImage, CRuntimeClass* pRTI) {
  // The elements of the old menu may be pressed or highlighted.
  if (m_pMainCategory != nullptr && GetSafeHwnd() != nullptr) OnCancelMode();
  // The assignment destroys the old main category at once, along with its panels. If the class
  // makes no category, the bar is left without one and the caller gets null.
  m_pMainCategory = MakeCategory(pRTI);
  if (m_pMainCategory == nullptr) return nullptr;
  m_pMainCategory->CommonConstruct(this, lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage,
                                   sizeLargeImage);
  auto panel = std::make_unique<CDovoRibbonMainPanel>(lpszName, m_pMainCategory.get());
  // The plain pointer is taken before the move, which empties the owning one. The category owns
  // the panel, so the caller must not delete it.
  CDovoRibbonMainPanel* mainPanel = panel.get();
  m_pMainCategory->AttachPanel(std::move(panel));
  return mainPanel;
}

CDovoRibbonBackstageViewPanel* CDovoRibbonBar::AddBackstageCategory(LPCTSTR lpszName, UINT uiSmallImagesResID,
                                                                    CSize sizeSmallImage, CRuntimeClass* pRTI) {
  // Pointer work is cancelled for the same reason as in AddMainCategory: a pressed or highlighted
  // element may belong to the category about to be replaced.
  if (m_pBackstageCategory != nullptr && GetSafeHwnd() != nullptr) OnCancelMode();
  m_pBackstageCategory = MakeCategory(pRTI);
  if (m_pBackstageCategory == nullptr) return nullptr;
  m_pBackstageCategory->CommonConstruct(this, lpszName, uiSmallImagesResID, 0, sizeSmallImage, CSize(32, 32));
  auto panel = std::make_unique<CDovoRibbonBackstageViewPanel>(lpszName, m_pBackstageCategory.get());
  CDovoRibbonBackstageViewPanel* backstagePanel = panel.get();
  m_pBackstageCategory->AttachPanel(std::move(panel));
  return backstagePanel;
}

CDovoRibbonCategory* CDovoRibbonBar::AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                                        int nContextColor, UINT uiSmallImagesResID,
                                                        UINT uiLargeImagesResID, CSize sizeSmallImage,
                                                        CSize sizeLargeImage, CRuntimeClass* pRTI) {
  CDovoRibbonCategory* category =
      AddCategory(lpszName, uiSmallImagesResID, uiLargeImagesResID, sizeSmallImage, sizeLargeImage, -1, pRTI);
  if (category == nullptr) return nullptr;
  // A context category starts hidden, whatever the others show.
  category->m_bIsVisible = FALSE;
  // Categories with the same context ID share one caption. A further call with that ID sets the
  // caption's text and colour anew, so the last call's values hold.
  CDovoRibbonContextCaption* caption = FindContextCaption(uiContextID);
  if (caption == nullptr) {
    m_arContextCaptions.push_back(std::make_unique<CDovoRibbonContextCaption>(this, nContextColor, 0));
    caption = m_arContextCaptions.back().get();
    caption->SetContextID(uiContextID);
  }
  caption->SetText(lpszContextName);
  caption->SetColor(nContextColor);
  category->m_nContextColor = nContextColor;
  category->m_uiContextID = uiContextID;
  return category;
}

// Takes ownership and gives the category a key from the same counter as AddCategory. Unlike
// AddCategory it neither constructs the category's contents, nor picks an active one, nor
// refreshes the tabs group; those steps are left to the caller.
void CDovoRibbonBar::AddCustomCategory(std::unique_ptr<CDovoRibbonCategory> pCategory, BOOL bPendingAdd) {
  if (pCategory == nullptr) return;
  pCategory->m_nKey = m_nNextCategoryKey++;
  pCategory->m_bIsNew = bPendingAdd;
  m_arCategories.insert(m_arCategories.begin() + GetCategoryAppendIndex(), std::move(pCategory));
}

int CDovoRibbonBar::GetCategoryAppendIndex() const {
  const int count = GetCategoryCount();
  // The print preview category counts only while it is the last in the list; otherwise new
  // categories go to the very end.
  if (count > 0 && m_pPrintPreviewCategory != nullptr && m_arCategories.back().get() == m_pPrintPreviewCategory) {
    return count - 1;
  }
  return count;
}

BOOL CDovoRibbonBar::IsPanelInBar(const CDovoBaseRibbonElement& element) const {
  if (!element.IsDefaultPanelButton()) return FALSE;
  const CDovoRibbonPanel* panel = element.GetParentPanel();
  if (panel == nullptr) return FALSE;
  // Only the tab categories are searched, so a panel of the main or backstage category gives
  // FALSE.
  return std::any_of(m_arCategories.begin(), m_arCategories.end(),
                     [panel](const auto& category) { return category->GetPanelIndex(panel) >= 0; });
}

void CDovoRibbonBar::AddToTabs(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  if (pElement == nullptr) return;
  // The element is prepared before the move, after which pElement is null.
  pElement->SetParentRibbonBar(this);
  pElement->m_bIsTabElement = TRUE;
  m_TabElements.AddButton(std::move(pElement));
}

CDovoRibbonCategory* CDovoRibbonBar::GetCategory(int nIndex) const {
  // Callers rely on the range check: RemoveCategory passes -1 when its last category is gone and
  // gets null.
  if (nIndex < 0 || nIndex >= GetCategoryCount()) return nullptr;
  return m_arCategories[static_cast<size_t>(nIndex)].get();
}

int CDovoRibbonBar::GetCategoryIndex(const CDovoRibbonCategory* pCategory) const {
  // Only addresses are compared, so the pointer is never followed and an unknown category gives
  // -1.
  const auto found = std::find_if(m_arCategories.begin(), m_arCategories.end(),
                                  [pCategory](const auto& category) { return category.get() == pCategory; });
  return found != m_arCategories.end() ? static_cast<int>(found - m_arCategories.begin()) : -1;
}

int CDovoRibbonBar::GetVisibleCategoryCount() const {
  return static_cast<int>(std::count_if(m_arCategories.begin(), m_arCategories.end(), [this](const auto& category) {
    // A category can be out of sight in two independent ways, by its own visible flag or by the
    // user's customization, and it counts only if neither hides it.
    return category->IsVisible() && !m_CustomizationData.IsCategoryHidden(*category);
  }));
}

CDovoRibbonCategory* CDovoRibbonBar::FindFirstShownCategory() const {
  const auto first = std::find_if(m_arCategories.begin(), m_arCategories.end(), [this](const auto& category) {
    return category->IsVisible() && !m_CustomizationData.IsCategoryHidden(*category);
  });
  return first != m_arCategories.end() ? first->get() : nullptr;
}

void CDovoRibbonBar::ActivateFirstShownCategory() {
  // The former active category is not deselected here, so callers must do that first. With no
  // category shown, the active pointer becomes null.
  m_pActiveCategory = FindFirstShownCategory();
  if (m_pActiveCategory == nullptr) return;
  m_pActiveCategory->GetTab().m_bIsSelected = TRUE;
  m_pActiveCategory->SetActive(TRUE);
}

void CDovoRibbonBar::ReplaceHiddenActiveCategory() {
  if (m_pActiveCategory == nullptr || !m_CustomizationData.IsCategoryHidden(*m_pActiveCategory)) return;
  // The old category is deselected while m_pActiveCategory still points to it; the next call
  // overwrites the pointer.
  m_pActiveCategory->GetTab().m_bIsSelected = FALSE;
  m_pActiveCategory->SetActive(FALSE);
  ActivateFirstShownCategory();
}

// The index must be valid, as it is not checked here. Pointers to the category are cleared before
// the erase destroys it, except m_pActiveCategory, which RemoveCategory handles.
void CDovoRibbonBar::EraseCategory(int nIndex) {
  const CDovoRibbonCategory* removed = m_arCategories[static_cast<size_t>(nIndex)].get();
  if (m_pActiveCategoryBeforePrintPreview == removed) m_pActiveCategoryBeforePrintPreview = nullptr;
  if (m_pPrintPreviewCategory == removed) m_pPrintPreviewCategory = nullptr;
  if (m_pKeyTipLevel == removed) m_pKeyTipLevel = nullptr;
  if (m_pKeyTipParentCategory == removed) m_pKeyTipParentCategory = nullptr;
  ForgetHiddenForPrintPreview(nIndex);
  m_arCategories.erase(m_arCategories.begin() + nIndex);
}

BOOL CDovoRibbonBar::RemoveCategory(int nIndex) {
  CDovoRibbonCategory* removed = GetCategory(nIndex);
  if (removed == nullptr) return FALSE;
  // Cancelled before the erase, since a pressed or highlighted element may belong to the category
  // that is about to be destroyed.
  if (GetSafeHwnd() != nullptr) OnCancelMode();
  const BOOL wasActive = removed == m_pActiveCategory;
  EraseCategory(nIndex);
  // The group still holds the removed category's tab.
  m_TabsGroup.UpdateTabs(m_arCategories);
  if (!wasActive) return TRUE;
  m_pActiveCategory = nullptr;
  // A category the user hid has no tab to show as selected either.
  const auto shows = [this](const CDovoRibbonCategory* category) {
    return category != nullptr && category->IsVisible() && !m_CustomizationData.IsCategoryHidden(*category);
  };
  // The category that moved into the freed place is tried first, or the new last one. Removing
  // index 2 of three leaves two, so min(2, 1) picks index 1.
  CDovoRibbonCategory* next = GetCategory(std::min(nIndex, GetCategoryCount() - 1));
  if (!shows(next)) next = FindFirstShownCategory();
  if (next != nullptr) {
    m_pActiveCategory = next;
    next->GetTab().m_bIsSelected = TRUE;
    next->SetActive(TRUE);
  }
  return TRUE;
}

void CDovoRibbonBar::ForgetHiddenForPrintPreview(int nRemovedIndex) {
  auto& hidden = m_arHiddenForPrintPreview;
  // With 1, 3 and 4 hidden, removing 3 first drops that entry, then turns 4 into 3, leaving 1 and
  // 3.
  hidden.erase(std::remove(hidden.begin(), hidden.end(), nRemovedIndex), hidden.end());
  // The categories after the removed one move up one place.
  for (int& index : hidden) {
    if (index > nRemovedIndex) --index;
  }
}

CDovoRibbonPanel* CDovoRibbonBar::FindPanelByKey(int nCategoryKey, int nPanelKey) const {
  for (const auto& category : m_arCategories) {
    // A category key of -1 searches all the categories, and the first panel with the ID is
    // returned.
    if (nCategoryKey != -1 && category->m_nKey != nCategoryKey) continue;
    for (int index = 0; index < category->GetPanelCount(); ++index) {
      CDovoRibbonPanel* panel = category->GetPanel(index);
      if (panel->m_nID == nPanelKey) return panel;
    }
  }
  return nullptr;
}

void CDovoRibbonBar::SetApplicationButton(CDovoRibbonMainButton* pButton, CSize sizeButton) {
  // The bar keeps a plain pointer, so the button must outlive its use here or be replaced by
  // passing null, which also takes its size to zero.
  m_pMainButton = pButton;
  m_sizeMainButton = pButton != nullptr ? sizeButton : CSize(0, 0);
  if (pButton != nullptr) pButton->m_pParentWnd = this;
  RecalcLayout();
}

LRESULT CDovoRibbonBar::OnPostRecalcLayout(WPARAM, LPARAM) {
  // The whole frame is laid out, not just the bar, because a change in the bar's height moves the
  // windows beside it.
  if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout(TRUE);
  return 0;
}

BOOL CDovoRibbonBar::IsScenicLook() const {
  // A separate flag tells whether the look was set explicitly, so an explicit FALSE also overrides
  // the visual manager's answer.
  return m_bScenicLookSet ? m_bScenicLook : CDovoVisualManager::GetInstance()->IsRibbonScenicLook();
}
