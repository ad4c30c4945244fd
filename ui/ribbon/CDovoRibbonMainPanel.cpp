/*
 * Keeps the application menu's elements in one list with a fixed order: commands, the optional
 * right element, the bottom elements, then search results. The counters m_nBottomCount and
 * m_nResultCount and the pointer m_pRightElement mark the borders, and GetCommandCount derives the
 * number of commands from them, so they have to change together with the list. m_pRightElement and
 * m_pSearchBox point at elements of that list. The rest of the code measures the panel, copies it
 * and routes presses and search keys.
 */
#include "ui/ribbon/CDovoRibbonMainPanel.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonRecentFilesList.h"
#include "ui/ribbon/CDovoRibbonSearchBox.h"

IMPLEMENT_DYNCREATE(CDovoRibbonMainPanel, CDovoRibbonPanel)

CDovoRibbonMainPanel::CDovoRibbonMainPanel(LPCTSTR lpszName, CDovoRibbonCategory* pParent)
    : CDovoRibbonPanel(lpszName, pParent) {
  m_bMenuMode = TRUE;
}

CDovoRibbonMainPanel::~CDovoRibbonMainPanel() = default;

void CDovoRibbonMainPanel::Add(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  if (pElement == nullptr) return;
  pElement->SetParentCategory(m_pParent);
  // The command count is also the index just past the last command, so a new one lands before the
  // right and bottom elements.
  Insert(std::move(pElement), GetCommandCount());
}

void CDovoRibbonMainPanel::AddToBottom(std::unique_ptr<CDovoBaseRibbonElement> pElement) {
  // In a backstage view the element is dropped, and destroyed with the parameter that owns it.
  if (pElement == nullptr || IsBackstageView()) return;
  ++m_nBottomCount;
  pElement->SetParentCategory(m_pParent);
  Insert(std::move(pElement), GetCount() - m_nResultCount);
}

void CDovoRibbonMainPanel::AddToRight(std::unique_ptr<CDovoBaseRibbonElement> pElement, int nWidth) {
  if (pElement == nullptr || IsBackstageView()) return;
  if (m_pRightElement != nullptr) {
    Remove(GetIndex(m_pRightElement), TRUE);
    // Cleared before the insertion below, because GetCommandCount subtracts one while it is set
    // and the new element would land before the last command.
    m_pRightElement = nullptr;
  }
  pElement->SetParentCategory(m_pParent);
  CDovoBaseRibbonElement* element = pElement.get();
  Insert(std::move(pElement), GetCommandCount());
  m_pRightElement = element;
  m_nRightWidth = nWidth;
}

void CDovoRibbonMainPanel::AddRecentFilesList(LPCTSTR lpszCaption, int nWidth, BOOL bShowPins) {
  AddToRight(std::make_unique<CDovoRibbonRecentFilesList>(lpszCaption, bShowPins), nWidth);
}

void CDovoRibbonMainPanel::EnableCommandSearch(BOOL bEnable, LPCTSTR lpszPrompt, LPCTSTR lpszKeys,
                                               int nCommandsMinWidth, BOOL bHideDisabled) {
  if (IsBackstageView()) return;
  m_bSearchHidesDisabled = bHideDisabled;
  if (!bEnable) {
    m_nCommandsMinWidth = 0;
    if (m_pSearchBox == nullptr) return;
    Remove(GetIndex(m_pSearchBox), TRUE);
    m_pSearchBox = nullptr;
    // The search box was added through AddToBottom and counted there, so its removal has to be
    // counted too.
    --m_nBottomCount;
    return;
  }
  // Enabling again keeps the existing box with its keys and minimum width; just the prompt and the
  // hiding of disabled commands are updated.
  if (m_pSearchBox == nullptr) {
    auto box = std::make_unique<CDovoRibbonSearchBox>();
    box->SetKeys(lpszKeys);
    m_pSearchBox = box.get();
    AddToBottom(std::move(box));
    m_nCommandsMinWidth = nCommandsMinWidth;
  }
  m_pSearchBox->EnableSearchMode(TRUE, lpszPrompt);
}

void CDovoRibbonMainPanel::RemoveAll() {
  CDovoRibbonPanel::RemoveAll();
  // The elements are gone, so pointers to them must not stay, and old counters would make
  // GetCommandCount negative.
  m_pRightElement = nullptr;
  m_pSearchBox = nullptr;
  m_nBottomCount = 0;
  m_nResultCount = 0;
  m_bShowResults = FALSE;
}

int CDovoRibbonMainPanel::GetCommandCount() const {
  // Eight elements with two at the bottom, no results and a right element leave five commands.
  return GetCount() - m_nBottomCount - m_nResultCount - (m_pRightElement != nullptr ? 1 : 0);
}

CRect CDovoRibbonMainPanel::GetCommandsRect() const {
  CRect rect = m_rectCommands;
  if (m_pRightElement != nullptr && !m_pRightElement->GetRect().IsRectEmpty()) {
    // Stretches the area over the right element's column once that element has been laid out.
    rect.right = m_pRightElement->GetRect().right;
  }
  return rect;
}

BOOL CDovoRibbonMainPanel::GetMenuRect(CRect& rect) const {
  if (m_pRightElement == nullptr) return FALSE;
  rect = m_pRightElement->GetRect();
  rect.DeflateRect(1, 1);
  int shadow = 0;
  if (CDovoPopupMenu::m_bMenuShadows && !dovoGlobalData.IsHighContrast() && dovoGlobalData.m_bitsPerPixel > 8) {
    shadow = CDovoVisualManager::GetInstance()->m_nMenuShadowDepth;
  }
  // Leaves out the border and the shadow: a right edge of 500 becomes 499 above, then 492 with a
  // shadow 4 deep.
  rect.right -= 3 + shadow;
  rect.bottom -= 3 + shadow;
  return TRUE;
}

void CDovoRibbonMainPanel::RecalcWidths(CDC* pDC, int nHeight) {
  if (IsBackstageView()) {
    CDovoRibbonPanel::RecalcWidths(pDC, nHeight);
    return;
  }
  if (m_pSearchBox != nullptr) m_pSearchBox->m_strEdit.Empty();
  m_arWidths.clear();
  m_nCurrWidthIndex = 0;
  // A trial layout in a practically unlimited rectangle; the width it yields becomes the panel's
  // single entry, and nHeight plays no part.
  Reposition(pDC, CRect(0, 0, 32767, 32767));
  m_arWidths.push_back(m_rect.Width());
  m_bLayoutInPlace = FALSE;
}

void CDovoRibbonMainPanel::CopyFrom(const CDovoRibbonPanel& src) {
  CDovoRibbonPanel::CopyFrom(src);
  const auto* other = dynamic_cast<const CDovoRibbonMainPanel*>(&src);
  if (other == nullptr) return;
  m_nBottomCount = other->m_nBottomCount;
  m_nTopOffset = other->m_nTopOffset;
  m_nLayoutMode = other->m_nLayoutMode;
  m_pApplicationButton = other->m_pApplicationButton;
  m_nCommandsMinWidth = other->m_nCommandsMinWidth;
  m_bSearchHidesDisabled = other->m_bSearchHidesDisabled;
  m_nRightWidth = other->m_nRightWidth;
  // The source's pointer belongs to the source's list, so the copy looks up its own element at the
  // same index. This relies on the base copy keeping the order.
  if (other->m_pRightElement != nullptr) m_pRightElement = GetElement(other->GetIndex(other->m_pRightElement));
  if (other->m_pSearchBox != nullptr) {
    m_pSearchBox = dynamic_cast<CDovoRibbonSearchBox*>(GetElement(other->GetIndex(other->m_pSearchBox)));
  }
  // The copy's list fills itself from the files of the moment it shows.
  if (auto* recent = dynamic_cast<CDovoRibbonRecentFilesList*>(m_pRightElement)) recent->RemoveAll();
}

CRect CDovoRibbonMainPanel::MainButtonRectIn(CWnd* pPopupWnd) const {
  // An empty rectangle contains no point, so the hit test in MouseButtonPressed simply fails when
  // a window is missing.
  if (m_pApplicationButton == nullptr || pPopupWnd == nullptr || pPopupWnd->GetSafeHwnd() == nullptr) return CRect();
  CDovoRibbonBar* bar = m_pApplicationButton->GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return CRect();
  CRect rect = m_pApplicationButton->GetRect();
  bar->ClientToScreen(&rect);
  pPopupWnd->ScreenToClient(&rect);
  return rect;
}

CDovoBaseRibbonElement* CDovoRibbonMainPanel::MouseButtonPressed(CPoint point) {
  CWnd* popup = GetParentWnd();
  // The handle is taken before the press is handled, since afterwards the popup object itself may
  // no longer be usable for the check.
  const HWND popupWindow = popup != nullptr ? popup->GetSafeHwnd() : nullptr;
  CDovoBaseRibbonElement* pressed = MouseButtonDown(point);
  // A command the press ran may have closed the popup already.
  if (popupWindow == nullptr || !::IsWindow(popupWindow)) return pressed;
  // A press where the application button lies under the popup closes the menu, unlike a press
  // elsewhere, which just returns its element.
  if (m_pApplicationButton == nullptr || !MainButtonRectIn(popup).PtInRect(point)) return pressed;
  // The backstage view is the button's menu, though the button does not hold it as a popup.
  if (IsBackstageView()) {
    popup->SendMessage(WM_CLOSE);
  } else {
    m_pApplicationButton->ClosePopupMenu();
  }
  return nullptr;
}

BOOL CDovoRibbonMainPanel::OnSearchKey(UINT nChar) {
  const BOOL resultsListed = std::any_of(m_arElements.begin(), m_arElements.end(),
                                         [](const auto& element) { return element->m_bIsSearchResult; });
  if (!resultsListed) return FALSE;
  switch (nChar) {
    case VK_UP:
    case VK_DOWN: {
      // Raised just around this OnKey call, so that other keys, Return included, reach OnKey
      // without it.
      m_bNavigateSearchResults = TRUE;
      const BOOL used = OnKey(nChar);
      m_bNavigateSearchResults = FALSE;
      return used;
    }
    case VK_RETURN:
      return OnKey(nChar);
    default:
      // FALSE tells the caller that the key was not used here.
      return FALSE;
  }
}
