/*
 * Keeps a use count for each command ID of a range and stores IDs at the front of menu texts,
 * between two mark characters. SetupTearOffMenus takes IDs from GetFreeId and writes them with
 * EncodeId; Reset finds them again with ExtractId and clears their counts. The count of an ID sits
 * at index ID minus m_nStartID, so the range and the array must agree.
 */
#include "ui/foundation/CDovoTearOffIdManager.h"

#include <algorithm>

namespace {

// The character that opens and closes an ID at the start of a menu text.
constexpr wchar_t kIdMark = 1;
// More digits than any command ID has, and fewer than overflow: the rest are not read.
constexpr int kMaxIdDigits = 9;

CString MenuText(HMENU menu, int position) {
  CString text;
  CMenu::FromHandle(menu)->GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
  return text;
}

BOOL OpensSubMenu(HMENU menu, int position) {
  // GetMenuItemID also returns -1 for a position it cannot resolve, so the sub-menu handle is
  // checked as well.
  return ::GetMenuItemID(menu, position) == static_cast<UINT>(-1) && ::GetSubMenu(menu, position) != nullptr;
}

}  // namespace

CDovoTearOffIdManager* g_pTearOffIdManager = nullptr;

CDovoTearOffIdManager::CDovoTearOffIdManager(UINT firstId, UINT lastId) : m_nStartID(firstId), m_nEndID(lastId) {
  // Both ends count: 100 to 109 gives ten elements. An invalid range leaves the array empty, and
  // GetFreeId then returns 0.
  if (firstId != 0 && lastId >= firstId) m_arUsage.SetSize(static_cast<INT_PTR>(lastId - firstId) + 1);
  for (INT_PTR index = 0; index < m_arUsage.GetSize(); ++index) m_arUsage[index] = 0;
}

void CDovoTearOffIdManager::Reset(HMENU menu) {
  if (menu == nullptr) {
    for (INT_PTR index = 0; index < m_arUsage.GetSize(); ++index) m_arUsage[index] = 0;
    return;
  }
  const int count = ::GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    // ExtractId shortens only this copy; the menu keeps its text and its ID.
    CString text = MenuText(menu, position);
    const UINT id = ExtractId(text);
    // The range limits are public and can change after the array was sized, hence the second check
    // against its length.
    if (InRange(id) && id - m_nStartID < static_cast<UINT>(m_arUsage.GetSize())) m_arUsage[id - m_nStartID] = 0;
    if (OpensSubMenu(menu, position)) Reset(::GetSubMenu(menu, position));
  }
}

// The ID returned is already counted as used once, so the next call gives another.
UINT CDovoTearOffIdManager::GetFreeId() {
  if (m_nStartID == 0 || m_nEndID == 0) return 0;
  for (INT_PTR index = 0; index < m_arUsage.GetSize(); ++index) {
    if (m_arUsage[index] != 0) continue;
    m_arUsage[index] = 1;
    return m_nStartID + static_cast<UINT>(index);
  }
  return 0;
}

void CDovoTearOffIdManager::SetupTearOffMenus(HMENU menu) {
  const int count = ::GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    if (!OpensSubMenu(menu, position)) continue;
    HMENU subMenu = ::GetSubMenu(menu, position);
    // For a sub-menu the high byte of the state holds its item count, so the flag has to be masked
    // out.
    if ((::GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_MENUBARBREAK) != 0) {
      CString text = MenuText(menu, position);
      if (text.IsEmpty() || text[0] != kIdMark) {
        const UINT id = GetFreeId();
        // The range is used up: nothing further of this level gets one.
        if (id == 0) return;
        EncodeId(id, text);
        ::ModifyMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_MENUBARBREAK,
                      reinterpret_cast<UINT_PTR>(subMenu), text);
      }
    }
    // Unmarked sub-menus are searched too, since a marked one may lie deeper.
    SetupTearOffMenus(subMenu);
  }
}

void CDovoTearOffIdManager::SetInUse(UINT id, BOOL inUse) {
  if (!InRange(id)) return;
  const INT_PTR index = static_cast<INT_PTR>(id - m_nStartID);
  if (index >= m_arUsage.GetSize()) return;
  // A release too many stops at 0, so it cannot cancel a later use.
  m_arUsage[index] = inUse ? m_arUsage[index] + 1 : std::max(m_arUsage[index] - 1, 0);
}

UINT CDovoTearOffIdManager::ExtractId(CString& text) {
  if (text.IsEmpty() || text[0] != kIdMark) return 0;
  UINT id = 0;
  // Positions 1 to 9 are read, so the largest result, 999999999, fits a UINT.
  for (int position = 1; position < text.GetLength() && position <= kMaxIdDigits; ++position) {
    const wchar_t digit = text[position];
    if (digit < L'0' || digit > L'9') break;
    id = id * 10 + static_cast<UINT>(digit - L'0');
  }
  // The label starts after the last mark: mark, "1001", mark, "File" gives 1001 and "File".
  text = text.Mid(text.ReverseFind(kIdMark) + 1);
  return id;
}

// A prefix already present is not replaced, so callers check for the mark first, as
// SetupTearOffMenus does.
void CDovoTearOffIdManager::EncodeId(UINT id, CString& text) {
  CString encoded;
  encoded.Format(L"%c%u%c%s", kIdMark, id, kIdMark, text.GetString());
  text = encoded;
}
