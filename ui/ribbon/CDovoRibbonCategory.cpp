/*
 * Builds a ribbon page from a name, image strips and panels, answers lookups among its elements,
 * switches it on and off and draws it. Both ways of adding a panel make and name it first, then go
 * through InsertPanel to AttachPanel, which sets its ID, parent links and position. Attaching also
 * drops the remembered widths, because they described the panels before the change. Drawing runs
 * from the background to the panels and ends with the scroll arrows, which therefore lie on top.
 */
#include "ui/ribbon/CDovoRibbonCategory.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CDovoRibbonCategory, CDovoBaseAccessibleObject)

void CDovoRibbonCategory::CommonConstruct(CDovoRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                                          UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage) {
  m_pParentRibbonBar = pParentRibbonBar;
  m_Tab.m_pRibbonBar = pParentRibbonBar;
  SetName(lpszName);
  m_SmallImages.SetImageSize(sizeSmallImage);
  m_LargeImages.SetImageSize(sizeLargeImage);
  if (uiSmallImagesResID != 0) m_SmallImages.Load(uiSmallImagesResID);
  if (uiLargeImagesResID != 0) m_LargeImages.Load(uiLargeImagesResID);
  // Only the standard sizes are scaled; a strip of a size of its own was drawn for its screen.
  if (dovoGlobalData.m_dpiScale != 1.0) {
    // Each strip is tested on its own: with 16x16 small and 48x48 large images at a scale of 1.5,
    // only the small strip is resized.
    if (sizeSmallImage == CSize(16, 16)) ScaleForDPI(m_SmallImages);
    if (sizeLargeImage == CSize(32, 32)) ScaleForDPI(m_LargeImages);
  }
}

void CDovoRibbonCategory::ScaleForDPI(CDovoToolBarImages& strip) {
  strip.SetTransparentColor(dovoGlobalData.m_colorFace);
  strip.SmoothResize(dovoGlobalData.m_dpiScale);
}

namespace {

// An object of the class, or a plain panel without one; null when the class is not a panel's.
std::unique_ptr<CDovoRibbonPanel> MakePanel(CRuntimeClass* pRTI) {
  if (pRTI == nullptr) return std::make_unique<CDovoRibbonPanel>();
  CObject* made = pRTI->CreateObject();
  // CreateObject gives null for a class without dynamic creation, or when memory runs out.
  if (made == nullptr) return nullptr;
  // The static_cast below relies on this test; an object of another class is deleted here because
  // nothing else owns it yet.
  if (!made->IsKindOf(RUNTIME_CLASS(CDovoRibbonPanel))) {
    delete made;
    return nullptr;
  }
  return std::unique_ptr<CDovoRibbonPanel>(static_cast<CDovoRibbonPanel*>(made));
}

}  // namespace

CDovoRibbonPanel* CDovoRibbonCategory::AddPanel(LPCTSTR lpszName, HICON hIcon, CRuntimeClass* pRTI,
                                                BOOL bAutoDestroyIcon, int nInsertAt) {
  std::unique_ptr<CDovoRibbonPanel> panel = MakePanel(pRTI);
  if (panel == nullptr) return nullptr;
  panel->SetNameAndImage(lpszName, hIcon, bAutoDestroyIcon, nullptr, -1);
  return InsertPanel(std::move(panel), nInsertAt);
}

CDovoRibbonPanel* CDovoRibbonCategory::AddPanel(LPCTSTR lpszName, CDovoToolBarImages* pImages, int nImageIndex,
                                                CRuntimeClass* pRTI, int nInsertAt) {
  std::unique_ptr<CDovoRibbonPanel> panel = MakePanel(pRTI);
  if (panel == nullptr) return nullptr;
  panel->SetNameAndImage(lpszName, nullptr, TRUE, pImages, nImageIndex);
  return InsertPanel(std::move(panel), nInsertAt);
}

CDovoRibbonPanel* CDovoRibbonCategory::InsertPanel(std::unique_ptr<CDovoRibbonPanel> pPanel, int nInsertAt) {
  CDovoRibbonPanel* panel = AttachPanel(std::move(pPanel), nInsertAt);
  // In a customization copy the new panel counts as the user's. The loop reaches only elements the
  // panel already holds, so for a panel fresh from AddPanel these are the ones its own constructor
  // put there.
  if (m_bIsCustomCopy) {
    panel->m_bIsUserCreated = TRUE;
    for (int index = 0; index < panel->GetCount(); ++index) panel->GetElement(index)->SetCustom();
  }
  return panel;
}

CDovoRibbonPanel* CDovoRibbonCategory::AttachPanel(std::unique_ptr<CDovoRibbonPanel> pPanel, int nInsertAt) {
  if (pPanel == nullptr) return nullptr;
  // The customization knows a panel by its ID within its category: a copy by
  // its source's, a panel rebuilt from its record by the record's.
  if (m_pParentRibbonBar != nullptr && pPanel->GetSourcePanel() == nullptr && pPanel->m_nID < 1) {
    pPanel->m_nID = m_pParentRibbonBar->TakeNextPanelKey();
  }
  pPanel->SetParentCategory(this);
  pPanel->GetDefaultButton().SetParentCategory(this);
  pPanel->GetLaunchButton().SetParentCategory(this);
  const int count = GetPanelCount();
  // Out-of-range positions append: with 3 panels, -1 and 5 both give 3, while 0 puts the panel in
  // front.
  const int index = nInsertAt < 0 || nInsertAt > count ? count : nInsertAt;
  // The raw pointer is taken before the move, which leaves pPanel empty.
  CDovoRibbonPanel* panel = pPanel.get();
  m_arPanels.insert(m_arPanels.begin() + index, std::move(pPanel));
  m_nLastCategoryWidth = -1;
  m_nMinWidth = -1;
  return panel;
}

CDovoRibbonPanel* CDovoRibbonCategory::FindCustomPanel(const CDovoRibbonPanel* pOriginal) const {
  for (const auto& panel : m_arPanels) {
    // A copy marked for deletion is still in the list until it is really removed, so it has to be
    // passed over here.
    if (panel->GetSourcePanel() == pOriginal && !panel->m_bPendingDelete) return panel.get();
  }
  return nullptr;
}

CDovoRibbonMainPanel* CDovoRibbonCategory::GetMainPanel() const {
  if (m_arPanels.size() != 1) return nullptr;
  return dynamic_cast<CDovoRibbonMainPanel*>(m_arPanels.front().get());
}

CDovoRibbonPanel* CDovoRibbonCategory::GetPanel(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetPanelCount()) return nullptr;
  return m_arPanels[static_cast<size_t>(nIndex)].get();
}

int CDovoRibbonCategory::GetPanelIndex(const CDovoRibbonPanel* pPanel) const {
  for (int index = 0; index < GetPanelCount(); ++index) {
    if (m_arPanels[static_cast<size_t>(index)].get() == pPanel) return index;
  }
  return -1;
}

std::vector<CDovoBaseRibbonElement*> CDovoRibbonCategory::GetElements() const {
  // A panel's launch and default buttons too: a collapsed panel opens by its key tip.
  std::vector<CDovoBaseRibbonElement*> elements;
  for (const auto& panel : m_arPanels) panel->GetElements(elements);
  for (const auto& element : m_arHiddenElements) element->GetElements(elements);
  return elements;
}

CDovoBaseRibbonElement* CDovoRibbonCategory::GetDroppedDown() const {
  for (const auto& panel : m_arPanels) {
    if (CDovoBaseRibbonElement* element = panel->GetDroppedDown()) return element;
  }
  return nullptr;
}

void CDovoRibbonCategory::ShowElements(BOOL bShow) {
  if (m_pParentRibbonBar == nullptr || m_pParentRibbonBar->GetSafeHwnd() == nullptr) return;
  // The whole flag word is replaced, not a single bit, so showing the panels clears every hide
  // flag at once.
  m_pParentRibbonBar->m_dwHideFlags = bShow ? 0 : CDovoRibbonBar::kMinimized;
  // The bar's height changes: the frame lays its bars out again.
  m_pParentRibbonBar->RecalcLayout();
  if (CFrameWnd* frame = m_pParentRibbonBar->GetParentFrame()) frame->RecalcLayout(TRUE);
}

void CDovoRibbonCategory::SetActive(BOOL bIsActive) {
  // Repeating the current state must not show the panels again or restart the activation time.
  if (m_bIsActive == bIsActive) return;
  m_bIsActive = bIsActive;
  // A minimized ribbon shows its panels only in the tab's popup.
  if (m_pParentRibbonBar != nullptr && m_pParentRibbonBar->IsMinimized()) return;
  for (const auto& panel : m_arPanels) panel->OnShow(bIsActive);
  m_dwActivationTime = bIsActive ? ::GetTickCount() : 0;
}

void CDovoRibbonCategory::SetName(LPCTSTR lpszName) {
  CString source = lpszName != nullptr ? lpszName : L"";
  CString keysAfterBreak;
  // The text is split at the first line break before the marks are read, so an '&' after the break
  // stays in the key tip as it is.
  const int nBreak = source.Find(L'\n');
  if (nBreak >= 0) {
    keysAfterBreak = source.Mid(nBreak + 1);
    source = source.Left(nBreak);
  }
  CString name;
  CString keys;
  for (int index = 0; index < source.GetLength(); ++index) {
    if (source[index] != L'&') {
      name += source[index];
      continue;
    }
    // The character after the mark stays and is not examined again.
    if (++index < source.GetLength()) {
      name += source[index];
      keys += source[index];
    }
  }
  m_Tab.m_strText = name;
  // "&Home" gives the name "Home" and the keys "H"; "Save &As\nSA" gives "Save As" and "SA", the
  // marked "A" being ignored. A break with nothing after it sets empty keys.
  m_Tab.SetKeys(nBreak >= 0 ? keysAfterBreak : keys);
}

CString CDovoRibbonCategory::GetDisplayName(BOOL bUpperCase) const {
  CString name;
  // The customization is asked first, and the category's own name serves when there is no bar or
  // no name recorded for it.
  if (m_pParentRibbonBar == nullptr || !m_pParentRibbonBar->GetCustomizationData().GetCategoryName(*this, name)) {
    name = GetName();
  }
  if (name.IsEmpty()) return CString(L" ");
  if (bUpperCase && CDovoVisualManager::GetInstance()->IsUpperCaseRibbonText()) name.MakeUpper();
  return name;
}

void CDovoRibbonCategory::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager::GetInstance()->OnDrawRibbonCategoryTabsBackground(pDC, this, m_rect);
  DrawPanelsAndArrows(pDC);
}

void CDovoRibbonCategory::DrawPanelsAndArrows(CDC* pDC) {
  // One arrow with a non-empty rect is enough to turn the clipping on.
  const BOOL arrows = !m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty();
  if (arrows) {
    // Panels scrolled under an arrow stop short of it.
    CRect clip = m_rect;
    clip.DeflateRect(2, CDovoVisualManager::GetInstance()->GetRibbonPanelMargin(this), 2, 4);
    CRgn region;
    region.CreateRectRgnIndirect(clip);
    // The device context keeps its own copy of the region, so the local one may go at the end of
    // this block.
    pDC->SelectClipRgn(&region);
  }
  for (const auto& panel : m_arPanels) panel->OnDraw(pDC);
  // The clipping has to end before the arrows are drawn, since they lie in the strip it cuts off.
  if (arrows) pDC->SelectClipRgn(nullptr);
  m_ScrollLeft.OnDraw(pDC);
  m_ScrollRight.OnDraw(pDC);
}
