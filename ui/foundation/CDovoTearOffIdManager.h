#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// Hands out the command IDs of a reserved range to the sub-menus that can be
// torn off as floating bars, counts the uses of each ID, and carries an ID
// inside a menu item's text so that it survives a round trip through a menu
// handle. The application installs one through g_pTearOffIdManager; every
// user leaves menus untouched while that is null.
class CDovoTearOffIdManager {
 public:
  // The IDs from first to last, both included; 0 for either: no range.
  CDovoTearOffIdManager(UINT firstId, UINT lastId);
  virtual ~CDovoTearOffIdManager() = default;
  CDovoTearOffIdManager(const CDovoTearOffIdManager&) = delete;
  CDovoTearOffIdManager& operator=(const CDovoTearOffIdManager&) = delete;

  // Frees the IDs written in the sub-menu texts of the menu, at any depth;
  // with null, every ID.
  void Reset(HMENU menu);
  // Takes the first free ID; 0 when every ID is in use or there is no range.
  UINT GetFreeId();
  // Gives an ID to every sub-menu marked as a tear-off (MF_MENUBARBREAK) that
  // has none yet, at any depth.
  void SetupTearOffMenus(HMENU menu);
  // One use more or less; IDs outside the range are ignored.
  void SetInUse(UINT id, BOOL inUse);
  // The ID at the start of a menu text, which is cut to its visible label;
  // 0, the text untouched, when it carries none.
  static UINT ExtractId(CString& text);
  static void EncodeId(UINT id, CString& text);

  UINT m_nStartID = 0;
  UINT m_nEndID = 0;
  // Uses of each ID of the range, first ID first; 0 is free.
  CArray<int, int> m_arUsage;

 private:
  BOOL InRange(UINT id) const { return m_nStartID != 0 && m_nEndID != 0 && id >= m_nStartID && id <= m_nEndID; }
};

// Null until the application installs its manager; it owns the object.
extern CDovoTearOffIdManager* g_pTearOffIdManager;
