#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/DovoButtonArchiveVersion.h"
#include "ui/controls/CDovoComboBox.h"

namespace {

// Stored state comes from outside the running program: what it may make of
// the memory it is read into is bounded.
constexpr int kMaxWidth = 32767;
// Items past one too many are read and dropped: the button is left out all
// the same, and its list takes no more memory than that.
constexpr DWORD_PTR kMaxKeptItems = CDovoToolbarComboBoxButton::kMaxItems + 1;

void ThrowBadData() { AfxThrowArchiveException(CArchiveException::badIndex); }

BOOL FitsLength(const CString& text, int maxLength) { return text.GetLength() <= maxLength; }

}  // namespace

void CDovoToolbarComboBoxButton::Serialize(CArchive& ar) {
  CDovoToolbarButton::Serialize(ar);
  const BOOL hasContextMenu = DovoButtonArchiveHasFields(kDovoEmbeddedContextMenuVersion);
  const BOOL hasPrompt = DovoButtonArchiveHasPrompt();
  if (ar.IsStoring()) {
    // The window holds what the user changed; once destroyed, the lists are all there is.
    if (m_pWndCombo != nullptr && ::IsWindow(m_pWndCombo->GetSafeHwnd())) ReadItemsFromWindow();
    ar << m_iWidth << m_dwStyle << m_iSelIndex << m_strEdit << m_nDropDownHeight;
    if (hasContextMenu) ar << m_uiMenuResID;
    ar.WriteCount(static_cast<DWORD_PTR>(m_lstItems.GetCount()));
    for (POSITION position = m_lstItems.GetHeadPosition(); position != nullptr;) ar << m_lstItems.GetNext(position);
    for (POSITION position = m_lstItemData.GetHeadPosition(); position != nullptr;) {
      ar << static_cast<DWORD>(m_lstItemData.GetNext(position));
    }
    if (hasPrompt) ar << m_strPrompt << m_clrPrompt;
    return;
  }
  int selection = -1;
  ar >> m_iWidth >> m_dwStyle >> selection >> m_strEdit >> m_nDropDownHeight;
  if (m_iWidth < 0 || m_iWidth > kMaxWidth || m_nDropDownHeight < 0 || m_nDropDownHeight > kMaxWidth) ThrowBadData();
  m_rect.right = m_rect.left + m_iWidth;
  if (hasContextMenu) ar >> m_uiMenuResID;
  const DWORD_PTR count = ar.ReadCount();
  m_lstItems.RemoveAll();
  for (DWORD_PTR i = 0; i < count; ++i) {
    CString item;
    ar >> item;
    if (i < kMaxKeptItems) m_lstItems.AddTail(item);
  }
  OnItemDataClearing();
  m_lstItemData.RemoveAll();
  for (DWORD_PTR i = 0; i < count; ++i) {
    DWORD data = 0;
    ar >> data;
    if (i < kMaxKeptItems) m_lstItemData.AddTail(data);
  }
  OnItemDataRefilled();
  if (hasPrompt) ar >> m_strPrompt >> m_clrPrompt;
  SelectItem(selection, TRUE);
}

BOOL CDovoToolbarComboBoxButton::IsWithinStoredBounds() const {
  if (GetCount() > kMaxItems || !FitsLength(m_strEdit, kMaxItemLength) || !FitsLength(m_strPrompt, kMaxPromptLength)) {
    return FALSE;
  }
  for (POSITION position = m_lstItems.GetHeadPosition(); position != nullptr;) {
    if (!FitsLength(m_lstItems.GetNext(position), kMaxItemLength)) return FALSE;
  }
  return TRUE;
}
