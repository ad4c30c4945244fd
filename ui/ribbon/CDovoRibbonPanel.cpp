/*
 * Builds a ribbon panel and manages the elements it owns, along with the two buttons it holds
 * itself: the one shown while collapsed and the launch button. All constructors end in CommonInit,
 * which names the panel and gives the collapsed button a command ID from a counter shared by the
 * whole process. Insert and Remove also decide between the column and the row layout, by counting
 * the elements that refuse columns. The remaining methods pass padding, direction, look and
 * visibility changes on to the elements and the panel's own buttons.
 */
#include "ui/ribbon/CDovoRibbonPanel.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/RibbonDefaultButtonIds.h"

namespace {

// The collapsed buttons' commands count down from here; -102 to -108 belong
// to the library's own commands and are skipped.
constexpr int kFirstDefaultButtonID = -10;
int s_nNextDefaultButtonID = kFirstDefaultButtonID;

// Returns the current value and steps down by one. After -101 the counter stands at -102, so the
// next call jumps to -109 and leaves -110 for the one after.
int NextDefaultButtonID() {
  if (s_nNextDefaultButtonID <= -102 && s_nNextDefaultButtonID >= -108) s_nNextDefaultButtonID = -109;
  return s_nNextDefaultButtonID--;
}

}  // namespace

// Panels that already exist keep their IDs, so a panel built after this call can get the same ID
// as one of them, starting with -10.
void DovoResetRibbonDefaultButtonIDs() { s_nNextDefaultButtonID = kFirstDefaultButtonID; }

CDovoRibbonPanel::CDovoRibbonPanel(LPCTSTR lpszName, CDovoRibbonCategory* pParent)
    : m_btnDefault(this), m_pParent(pParent) {
  CommonInit(lpszName, nullptr, TRUE, nullptr, -1);
}

CDovoRibbonPanel::CDovoRibbonPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon) : m_btnDefault(this) {
  CommonInit(lpszName, hIcon, bAutoDestroyIcon, nullptr, -1);
}

CDovoRibbonPanel::CDovoRibbonPanel(LPCTSTR lpszName, CDovoToolBarImages* pImages, int nImageIndex)
    : m_btnDefault(this) {
  CommonInit(lpszName, nullptr, TRUE, pImages, nImageIndex);
}

CDovoRibbonPanel::CDovoRibbonPanel(CDovoRibbonPaletteButton* pPaletteButton)
    : m_btnDefault(this), m_pPaletteButton(pPaletteButton) {
  CommonInit(nullptr, nullptr, TRUE, nullptr, -1);
}

// Reads m_pParent, so a constructor that has a category must set it in its initialiser list before
// calling this.
void CDovoRibbonPanel::CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon, CDovoToolBarImages* pImages,
                                  int nImageIndex) {
  SetNameAndImage(lpszName, hIcon, bAutoDestroyIcon, pImages, nImageIndex);
  m_btnDefault.SetID(static_cast<UINT>(NextDefaultButtonID()));
  m_btnDefault.SetParentCategory(m_pParent);
}

void CDovoRibbonPanel::SetNameAndImage(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon,
                                       CDovoToolBarImages* pImages, int nImageIndex) {
  m_strName = lpszName != nullptr ? lpszName : L"";
  // "Paste\nZP" gives the name "Paste" and the key tip "ZP". Without a line feed the keys set
  // earlier stay as they are.
  const int nBreak = m_strName.Find(L'\n');
  if (nBreak >= 0) {
    m_btnDefault.SetKeys(m_strName.Mid(nBreak + 1));
    m_strName = m_strName.Left(nBreak);
  }
  m_btnDefault.SetImage(hIcon, bAutoDestroyIcon, pImages, nImageIndex);
  m_btnDefault.SetText(m_strName);
}

// The popup is closed in the destructor body because the elements and the collapsed button, either
// of which may have it open, are still alive at this point.
CDovoRibbonPanel::~CDovoRibbonPanel() {
  if (CDovoBaseRibbonElement* dropped = GetDroppedDown()) dropped->ClosePopupMenu();
}

CString CDovoRibbonPanel::GetDisplayName() const {
  const CDovoRibbonBar* bar = m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
  CString name;
  if (bar != nullptr && bar->GetCustomizationData().GetPanelName(*this, name)) return name;
  return m_strName;
}

CWnd* CDovoRibbonPanel::GetParentWnd() const {
  if (m_pParentMenuBar != nullptr) return m_pParentMenuBar;
  if (m_pParentWnd != nullptr) return m_pParentWnd;
  return m_pParent != nullptr ? m_pParent->GetParentRibbonBar() : nullptr;
}

void CDovoRibbonPanel::Add(std::unique_ptr<CDovoBaseRibbonElement> pElement) { Insert(std::move(pElement), -1); }

// Counts the elements that refuse columns, leaving out index nIgnore (-1 leaves out none), and
// stops at the second, since two are enough to rule columns out.
BOOL CDovoRibbonPanel::IsColumnRefusal(int nIgnore) const {
  int refusing = 0;
  for (int index = 0; index < GetCount() && refusing < 2; ++index) {
    if (index != nIgnore && !m_arElements[static_cast<size_t>(index)]->CanBeInColumn()) ++refusing;
  }
  return refusing >= 2;
}

// The panel takes the element by value, so one that is refused for a bad index is destroyed on
// return. Parent panel, category and ribbon bar are set before the element joins the list.
BOOL CDovoRibbonPanel::Insert(std::unique_ptr<CDovoBaseRibbonElement> pElement, int nIndex) {
  if (pElement == nullptr) return FALSE;
  if (nIndex == -1) nIndex = GetCount();
  if (nIndex < 0 || nIndex > GetCount()) return FALSE;
  pElement->m_pParentPanel = this;
  pElement->SetParentCategory(m_pParent);
  if (m_pParent != nullptr) pElement->SetParentRibbonBar(m_pParent->GetParentRibbonBar());
  // Two elements that refuse columns, such as button groups, ask for the row layout.
  if (m_bAlignByColumn && !pElement->CanBeInColumn()) {
    // The new element is not in the list yet, so it is not matched against itself: the first
    // refusing element leaves the column layout on, the second turns it off.
    for (const auto& element : m_arElements) {
      if (!element->CanBeInColumn()) m_bAlignByColumn = FALSE;
    }
  }
  // A panel offers no stretching, so its elements never stretch.
  pElement->m_bIsStretchInPanel = FALSE;
  if (m_bIsUserCreated) pElement->SetCustom();
  m_arElements.insert(m_arElements.begin() + nIndex, std::move(pElement));
  return TRUE;
}

// Unlike Insert, -1 is refused here; appending takes the index GetCount().
BOOL CDovoRibbonPanel::InsertSeparator(int nIndex) {
  if (nIndex < 0 || nIndex > GetCount()) return FALSE;
  return Insert(std::make_unique<CDovoRibbonSeparator>(FALSE), nIndex);
}

// With bDelete the element is destroyed on return. Without it ownership passes to the caller, who
// must already hold the pointer because it is not handed back.
BOOL CDovoRibbonPanel::Remove(int nIndex, BOOL bDelete) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  auto it = m_arElements.begin() + nIndex;
  // Cleared first, so the highlight never points at an element that has left the panel.
  if (it->get() == m_pHighlighted) m_pHighlighted = nullptr;
  std::unique_ptr<CDovoBaseRibbonElement> removed = std::move(*it);
  m_arElements.erase(it);
  if (!bDelete) (void)removed.release();
  // Checked after the erase, so only the remaining elements count: going from two refusing
  // elements to one brings the column layout back.
  if (!m_bAlignByColumn && !IsColumnRefusal(-1)) m_bAlignByColumn = TRUE;
  return TRUE;
}

void CDovoRibbonPanel::RemoveAll() {
  m_arElements.clear();
  m_bAlignByColumn = TRUE;
  m_pHighlighted = nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetElement(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_arElements[static_cast<size_t>(nIndex)].get();
}

int CDovoRibbonPanel::GetIndex(const CDovoBaseRibbonElement* pElement) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (m_arElements[static_cast<size_t>(index)].get() == pElement) return index;
  }
  return -1;
}

CDovoBaseRibbonElement* CDovoRibbonPanel::GetDroppedDown() const {
  // While collapsed, only the collapsed button is asked, not the elements.
  if (m_bIsCollapsed) return const_cast<CDovoRibbonDefaultPanelButton&>(m_btnDefault).GetDroppedDown();
  for (const auto& element : m_arElements) {
    if (CDovoBaseRibbonElement* dropped = element->GetDroppedDown()) return dropped;
  }
  return nullptr;
}

// Never collapsing and always collapsing exclude each other: turning one on turns the other off,
// while turning one off leaves the other alone. The request does not hold if an element disallows
// it, because UpdateNeverCollapse then clears the flag again.
void CDovoRibbonPanel::SetNeverCollapse(BOOL bSet) {
  m_bNeverCollapse = bSet;
  if (bSet) m_bAlwaysCollapsed = FALSE;
  UpdateNeverCollapse();
}

void CDovoRibbonPanel::SetAlwaysCollapsed(BOOL bSet) {
  m_bAlwaysCollapsed = bSet;
  if (bSet) m_bNeverCollapse = FALSE;
  UpdateNeverCollapse();
}

// Only ever clears the flag. Once an element has vetoed it, removing that element does not bring
// it back; SetNeverCollapse must be called again.
BOOL CDovoRibbonPanel::UpdateNeverCollapse() {
  if (m_bNeverCollapse) {
    for (const auto& element : m_arElements) {
      if (!element->AllowsNeverCollapse()) m_bNeverCollapse = FALSE;
    }
  }
  return m_bNeverCollapse;
}

void CDovoRibbonPanel::SetPadding(const CSize& sizePadding) {
  for (const auto& element : m_arElements) element->SetPadding(sizePadding);
  m_btnLaunch.SetPadding(sizePadding);
  m_btnDefault.SetPadding(sizePadding);
  m_sizePadding = sizePadding;
}

void CDovoRibbonPanel::OnRTLChanged(BOOL bIsRTL) {
  for (const auto& element : m_arElements) element->OnRTLChanged(bIsRTL);
  m_btnDefault.OnRTLChanged(bIsRTL);
  m_btnLaunch.OnRTLChanged(bIsRTL);
}

void CDovoRibbonPanel::OnChangeVisualManager() {
  for (const auto& element : m_arElements) element->OnChangeVisualManager();
  m_btnDefault.OnChangeVisualManager();
  m_btnLaunch.OnChangeVisualManager();
}

// Empties the width table too, so GetWidths returns nothing until the table is filled again.
void CDovoRibbonPanel::CleanUpSizes() {
  m_arWidths.clear();
  for (const auto& element : m_arElements) element->CleanUpSizes();
  m_btnDefault.CleanUpSizes();
}

void CDovoRibbonPanel::OnShow(BOOL bShow) {
  // An element with an empty rectangle has no place in the layout and stays hidden even when the
  // panel is shown; with bShow FALSE every element is hidden.
  for (const auto& element : m_arElements) element->OnShow(bShow && !element->GetRect().IsRectEmpty());
}

// Call after the rectangles are set: visibility is derived from them, and each element learns
// whether it shows before it handles its new rectangle. The collapsed button shows only while the
// panel is collapsed.
void CDovoRibbonPanel::OnAfterChangeRect(CDC* pDC) {
  for (const auto& element : m_arElements) {
    element->OnShow(!element->GetRect().IsRectEmpty());
    element->OnAfterChangeRect(pDC);
  }
  m_btnDefault.OnShow(m_bIsCollapsed);
  m_btnDefault.OnAfterChangeRect(pDC);
  m_btnLaunch.OnAfterChangeRect(pDC);
}
