/*
 * Gives a ribbon button its text, icons and sub-items, and copies it for use elsewhere. SetText,
 * which the constructors with arguments also call, stores the label and notes where its blanks are
 * for a later line break. The button owns its sub-items, but its icons only while
 * m_bAutoDestroyIcon is set. CopyFrom replaces them with copies of the source's, and SetOriginal
 * then pairs the sub-items with the source's by position, so CopyFrom has to run first.
 */
#include "ui/ribbon/CDovoRibbonButton.h"

#include "ui/ribbon/CDovoRibbonCheckBox.h"
#include "ui/ribbon/CDovoRibbonRadioButton.h"

IMPLEMENT_DYNCREATE(CDovoRibbonButton, CDovoBaseRibbonElement)

CDovoRibbonButton::CDovoRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                     BOOL bAlwaysShowDescription)
    : m_nSmallImageIndex(nSmallImageIndex),
      m_nLargeImageIndex(nLargeImageIndex),
      m_bAlwaysShowDescription(bAlwaysShowDescription) {
  m_nID = nID;
  // During construction this reaches the SetText of this class, not an override in a derived
  // class.
  SetText(lpszText);
}

// Both image indexes stay -1 here. With bAutoDestroyIcon set the button takes the handles over,
// and the caller must not destroy them.
CDovoRibbonButton::CDovoRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIcon, BOOL bAlwaysShowDescription,
                                     HICON hIconSmall, BOOL bAutoDestroyIcon, BOOL bAlphaBlendIcon)
    : m_bAlwaysShowDescription(bAlwaysShowDescription),
      m_hIcon(hIcon),
      m_hIconSmall(hIconSmall),
      m_bAutoDestroyIcon(bAutoDestroyIcon),
      m_bAlphaBlendIcon(bAlphaBlendIcon) {
  m_nID = nID;
  SetText(lpszText);
}

CDovoRibbonButton::CDovoRibbonButton(UINT nID, HICON hIconSmall, LPCTSTR lpszText, BOOL bAutoDestroyIcon,
                                     BOOL bAlphaBlendIcon)
    : m_hIconSmall(hIconSmall),
      m_bAutoDestroyIcon(bAutoDestroyIcon),
      m_bAlphaBlendIcon(bAlphaBlendIcon),
      m_bSmallIconMode(TRUE) {
  m_nID = nID;
  SetText(lpszText);
}

CDovoRibbonButton::~CDovoRibbonButton() { DestroyIcons(); }

void CDovoRibbonButton::DestroyIcons() {
  // Icons that are not owned are only forgotten. Clearing the handles and the flag makes a second
  // call do nothing.
  if (m_bAutoDestroyIcon) {
    if (m_hIcon != nullptr) ::DestroyIcon(m_hIcon);
    if (m_hIconSmall != nullptr) ::DestroyIcon(m_hIconSmall);
  }
  m_hIcon = nullptr;
  m_hIconSmall = nullptr;
  m_bAutoDestroyIcon = FALSE;
}

void CDovoRibbonButton::SetText(LPCTSTR lpszText) {
  CDovoBaseRibbonElement::SetText(lpszText);
  CleanUpSizes();
  m_arWordIndexes.clear();
  // "Paste as Link" gives 5 and 8; a text without blanks leaves the list empty.
  for (int i = m_strText.Find(_T(' ')); i >= 0; i = m_strText.Find(_T(' '), i + 1)) m_arWordIndexes.push_back(i);
}

void CDovoRibbonButton::SetDescription(LPCTSTR lpszText) {
  CDovoBaseRibbonElement::SetDescription(lpszText);
  if (m_bAlwaysShowDescription) CleanUpSizes();
}

// A quick-access button draws no text, so it keeps the base's tooltip even when its description is
// set to show.
CString CDovoRibbonButton::GetToolTipText() const {
  // A description drawn on the button says already what a tooltip would.
  if (m_bAlwaysShowDescription && !m_strDescription.IsEmpty() && !m_bQuickAccessMode) return CString();
  return CDovoBaseRibbonElement::GetToolTipText();
}

BOOL CDovoRibbonButton::IsAlwaysLarge() const {
  // A large index of 4 with a small one of -1 forces the large form; with both at -1 only the flag
  // decides.
  return m_bIsAlwaysLarge || (m_nLargeImageIndex >= 0 && m_nSmallImageIndex < 0);
}

// The customization's own buttons show small in its panels.
BOOL CDovoRibbonButton::HasLargeMode() const { return !m_bIsCustom && GetImageSize(RibbonImageLarge) != CSize(0, 0); }

BOOL CDovoRibbonButton::IsSplit() const {
  return m_bIsDefaultCommand && m_nID != 0 && m_nID != static_cast<UINT>(-1) && HasMenu();
}

void CDovoRibbonButton::AddSubItem(std::unique_ptr<CDovoBaseRibbonElement> item, int nIndex) {
  item->m_pParentCategory = m_pParentCategory;
  item->SetPadding(m_sizePadding);
  item->m_bIsMenuMode = !item->HasLargeMode();
  if (IsCommandButtonMode()) item->SetCommandButtonMode();
  // The pointer is taken now because item is null once it has been moved into the list.
  CDovoBaseRibbonElement* added = item.get();
  // With three sub-items, 0 to 2 insert before that item, while -1 or 3 and above append.
  if (nIndex < 0 || nIndex >= GetSubItemCount()) {
    m_arSubItems.push_back(std::move(item));
  } else {
    m_arSubItems.insert(m_arSubItems.begin() + nIndex, std::move(item));
  }
  added->OnAddToParentButton(this);
}

void CDovoRibbonButton::SetPadding(const CSize& sizePadding) {
  CDovoBaseRibbonElement::SetPadding(sizePadding);
  for (auto& item : m_arSubItems) item->SetPadding(sizePadding);
}

void CDovoRibbonButton::ClosePopupMenu() {
  for (auto& item : m_arSubItems) item->ClosePopupMenu();
  CDovoBaseRibbonElement::ClosePopupMenu();
}

void CDovoRibbonButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  DestroyIcons();
  m_arSubItems.clear();
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(&src);
  // A source that is not a button gives only its base part; the old icons and sub-items are gone
  // by then.
  if (button == nullptr) return;
  m_nSmallImageIndex = button->m_nSmallImageIndex;
  m_nLargeImageIndex = button->m_nLargeImageIndex;
  m_bIsDefaultCommand = button->m_bIsDefaultCommand;
  m_szMargin = button->m_szMargin;
  // The copy owns icons of its own: the source may destroy its icons first.
  m_hIcon = button->m_hIcon != nullptr ? ::CopyIcon(button->m_hIcon) : nullptr;
  m_hIconSmall = button->m_hIconSmall != nullptr ? ::CopyIcon(button->m_hIconSmall) : nullptr;
  // The flag is not taken from the source: CopyIcon made new handles, which this button must
  // destroy even if the source does not own its own.
  m_bAutoDestroyIcon = HasIcons();
  m_bAlphaBlendIcon = button->m_bAlphaBlendIcon;
  m_bSmallIconMode = button->m_bSmallIconMode;
  m_bAlwaysShowDescription = button->m_bAlwaysShowDescription;
  m_bIsWindowsMenu = button->m_bIsWindowsMenu;
  m_nWindowsMenuItems = button->m_nWindowsMenuItems;
  m_nWrapIndex = button->m_nWrapIndex;
  m_arWordIndexes = button->m_arWordIndexes;
  m_nQATType = button->m_nQATType;
  for (const auto& item : button->m_arSubItems) {
    auto* copy = static_cast<CDovoBaseRibbonElement*>(item->GetRuntimeClass()->CreateObject());
    // A sub-item that cannot be created is skipped, so the copy may end up with fewer than the
    // source.
    if (copy == nullptr) continue;
    copy->CopyFrom(*item);
    m_arSubItems.emplace_back(copy);
  }
}

void CDovoRibbonButton::SetOriginal(CDovoBaseRibbonElement* pOriginal) {
  CDovoBaseRibbonElement::SetOriginal(pOriginal);
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(pOriginal);
  // Pairing by position needs equal counts; otherwise only the button itself is linked to its
  // original.
  if (button == nullptr || button->GetSubItemCount() != GetSubItemCount()) return;
  for (int i = 0; i < GetSubItemCount(); ++i) m_arSubItems[i]->SetOriginal(button->GetSubItem(i));
}

CDovoBaseRibbonElement* CDovoRibbonButton::CreateQATCopy() {
  CDovoBaseRibbonElement* copy = nullptr;
  switch (m_nQATType) {
    case 0:
      return CDovoBaseRibbonElement::CreateQATCopy();
    case 1:
      copy = new CDovoRibbonCheckBox;
      break;
    case 2:
      copy = new CDovoRibbonRadioButton;
      break;
    default:
      return nullptr;
  }
  // CopyFrom builds the sub-items that SetOriginal links, and the mode is set last so that nothing
  // copied replaces it.
  copy->CopyFrom(*this);
  copy->SetOriginal(this);
  copy->m_bQuickAccessMode = TRUE;
  return copy;
}
