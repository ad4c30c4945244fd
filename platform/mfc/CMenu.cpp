/*
 * Ties CMenu objects to Win32 menu handles through a handle map kept per thread. Attach records an
 * object as the permanent one for its handle, Detach takes that record away, and FromHandle serves
 * handles through the same map, which makes temporary objects with the two helpers below.
 * Creating, loading and destroying menus all pass through Attach and Detach, which keeps the map
 * and m_hMenu in step. The map pointer can be null, and each user of it checks for that.
 */
#include "platform/mfc/CMenu.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CHandleMap.h"
#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

CMenu* CreateTemporaryMenu(HMENU hMenu) {
  auto* pMenu = new CMenu;
  pMenu->m_hMenu = hMenu;
  return pMenu;
}

void DeleteTemporaryMenu(CMenu* pMenu) {
  // The destructor destroys whatever menu the object still holds, so the handle is cleared first;
  // a temporary object must not take the real menu with it.
  pMenu->m_hMenu = nullptr;
  delete pMenu;
}

CHandleMap<CMenu, HMENU>* MenuMap() {
  return AfxThreadHandleMap<CMenu, HMENU>(CreateTemporaryMenu, DeleteTemporaryMenu);
}

}  // namespace

CMenu::~CMenu() { DestroyMenu(); }

HMENU AFXAPI CMenu::AfxGetSafeHmenu(const CMenu* pMenu) { return pMenu == nullptr ? nullptr : pMenu->m_hMenu; }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
  CHandleMap<CMenu, HMENU>* pMap = MenuMap();
  return pMap == nullptr ? nullptr : pMap->FromHandle(hMenu);
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) {
  CHandleMap<CMenu, HMENU>* pMap = MenuMap();
  return pMap == nullptr || hMenu == nullptr ? nullptr : pMap->LookupPermanent(hMenu);
}

void PASCAL CMenu::DeleteTempMap() {
  if (CHandleMap<CMenu, HMENU>* pMap = MenuMap()) pMap->DeleteTemp();
}

// Searches depth first. An item that opens a submenu is searched inside and its own id is not
// compared; a match in a menu without a permanent object does not end the search.
CMenu* PASCAL CMenu::FindPermanentMenuOfItem(HMENU hMenu, UINT nID) {
  if (hMenu == nullptr) return nullptr;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int nPos = 0; nPos < nCount; ++nPos) {
    if (HMENU hSubMenu = ::GetSubMenu(hMenu, nPos)) {
      if (CMenu* pMenu = FindPermanentMenuOfItem(hSubMenu, nID)) return pMenu;
    } else if (::GetMenuItemID(hMenu, nPos) == nID) {
      if (CMenu* pMenu = FromHandlePermanent(hMenu)) return pMenu;
    }
  }
  return nullptr;
}

BOOL CMenu::Attach(HMENU hMenu) {
  CHandleMap<CMenu, HMENU>* pMap = MenuMap();
  // A null handle gives FALSE, which is how a failed create or load reaches the caller.
  if (hMenu == nullptr || m_hMenu != nullptr) return FALSE;
  if (pMap != nullptr) {
    // A handle has one object in the map, so a temporary one gives way to this object. Pointers to
    // it from an earlier FromHandle are dead after this.
    if (CMenu* pTemporary = pMap->LookupTemporary(hMenu)) {
      pMap->RemoveHandle(hMenu);
      DeleteTemporaryMenu(pTemporary);
    }
    pMap->SetPermanent(hMenu, this);
  }
  m_hMenu = hMenu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU hMenu = m_hMenu;
  CHandleMap<CMenu, HMENU>* pMap = MenuMap();
  // The entry is removed only if it names this object; a temporary object's entry is left alone.
  if (hMenu != nullptr && pMap != nullptr && pMap->LookupPermanent(hMenu) == this) pMap->RemoveHandle(hMenu);
  m_hMenu = nullptr;
  return hMenu;
}

BOOL CMenu::DestroyMenu() {
  if (m_hMenu == nullptr) return FALSE;
  // Detach runs first, so neither the map nor the object still holds the handle when the system
  // destroys the menu.
  return ::DestroyMenu(Detach());
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
  return Attach(::LoadMenu(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp) {
  // With MF_BITMAP the system reads the text argument as a bitmap handle, hence the cast.
  return ::AppendMenu(m_hMenu, nFlags | MF_BITMAP, nIDNewItem, reinterpret_cast<LPCTSTR>(pBmp->GetSafeHandle()));
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  // Given no buffer, the call only returns the text length. The second call passes one more than
  // that, since its limit counts the terminating null.
  const int nLength = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
  const int nResult = ::GetMenuString(m_hMenu, nIDItem, rString.GetBufferSetLength(nLength), nLength + 1, nFlags);
  rString.ReleaseBuffer();
  return nResult;
}

// The menu does not take over the bitmaps; they must stay alive while it shows them.
BOOL CMenu::SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked) {
  return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, static_cast<HBITMAP>(pBmpUnchecked->GetSafeHandle()),
                              static_cast<HBITMAP>(pBmpChecked->GetSafeHandle()));
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
  // The 0 is a reserved argument. With TPM_RETURNCMD in nFlags the result is the chosen command
  // id, or 0 for none, rather than plain success.
  return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, AfxGetSafeHwnd(pWnd), lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm) {
  return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, AfxGetSafeHwnd(pWnd), lptpm);
}

// Does nothing by default; a derived class with owner-drawn items overrides this together with
// MeasureItem.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

size_t PASCAL CMenu::GetHandleMapCount() {
  CHandleMap<CMenu, HMENU>* pMap = MenuMap();
  return pMap == nullptr ? 0 : pMap->GetPermanentCount() + pMap->GetTemporaryCount();
}
