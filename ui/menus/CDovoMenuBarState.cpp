#include <afxpriv.h>
#include <afxwin.h>

#include <utility>
#include <vector>

#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

constexpr wchar_t kSection[] = L"ZAVMenuBar";
// WM_HELPHITTEST answers a frame's resource ID above this base.
constexpr LRESULT kHelpIdBase = 0x20000;

// A document template's shared menu and the resource it came from.
struct TemplateMenu {
  UINT resourceId;
  HMENU menu;
};

std::vector<TemplateMenu> TemplateMenus() {
  std::vector<TemplateMenu> menus;
  CWinApp* app = AfxGetApp();
  CDocManager* documents = app != nullptr ? app->m_pDocManager : nullptr;
  if (documents == nullptr) return menus;
  for (POSITION position = documents->GetFirstDocTemplatePosition(); position != nullptr;) {
    const auto* multiDoc = dynamic_cast<CMultiDocTemplate*>(documents->GetNextDocTemplate(position));
    if (multiDoc != nullptr && multiDoc->m_hMenuShared != nullptr) {
      menus.push_back({multiDoc->m_nIDResource, multiDoc->m_hMenuShared});
    }
  }
  return menus;
}

// The default menu is stored without a sub-ID, a template's menu under its resource ID.
UINT StateSubId(UINT menuResId) { return menuResId == 0 ? static_cast<UINT>(-1) : menuResId; }

}  // namespace

UINT CDovoMenuBar::GetDefaultMenuResource() const {
  if (m_uiDefaultMenuResId != 0) return m_uiDefaultMenuResId;
  CWnd* owner = GetOwner();
  const LRESULT helpId = owner != nullptr ? owner->SendMessage(WM_HELPHITTEST) : 0;
  return helpId != 0 ? static_cast<UINT>(helpId - kHelpIdBase) : 0;
}

BOOL CDovoMenuBar::LoadMenuState(LPCTSTR path, int index, UINT menuResId, HMENU hMenu, BOOL bDefault) {
  BuildOrigItems(bDefault ? m_uiDefaultMenuResId : menuResId);
  m_customizedState = FALSE;
  if (CDovoToolBar::LoadState(path, index, StateSubId(menuResId)) && !IsCustomizedState()) {
    dovoMenuHash.SaveMenuBar(hMenu, *this, GetCount());
    return TRUE;
  }
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return FALSE;
  // A set that did not load, or whose resource changed, is built afresh,
  // not taken from an earlier set of the menu, and the application may
  // adjust it.
  m_hMenu = nullptr;
  CreateFromMenu(hMenu, bDefault, TRUE);
  owner->SendMessage(DOVO_WM_RESETMENU, bDefault ? GetDefaultMenuResource() : menuResId, 0);
  dovoMenuHash.SaveMenuBar(hMenu, *this, GetCount());
  m_hMenu = hMenu;
  return FALSE;
}

// A menu without a set in the hash has nothing to save, which is no failure.
BOOL CDovoMenuBar::SaveMenuState(LPCTSTR path, int index, UINT menuResId, HMENU hMenu) {
  if (hMenu == nullptr || !dovoMenuHash.LoadMenuBar(hMenu, *this)) return TRUE;
  BuildOrigItems(menuResId == 0 ? m_uiDefaultMenuResId : menuResId);
  return CDovoToolBar::SaveState(path, index, StateSubId(menuResId));
}

BOOL CDovoMenuBar::ReloadShownMenu(BOOL bWasMaximized) {
  const BOOL loaded = m_hMenu != nullptr && dovoMenuHash.LoadMenuBar(m_hMenu, *this);
  if (bWasMaximized) RestoreMaximizeMode(!loaded);
  if (loaded && m_pParentFrame != nullptr && GetSafeHwnd() != nullptr) {
    m_pParentFrame->RecalcLayout();
    RedrawWindow(nullptr, nullptr, kRedrawWhole);
  }
  return loaded;
}

BOOL CDovoMenuBar::LoadState(LPCTSTR profileName, int id, UINT /*subId*/) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (id == -1) id = GetDlgCtrlID();
  const BOOL bWasMaximized = m_bMaximizeMode;
  SetMaximizeMode(FALSE, nullptr, FALSE);
  const HMENU shown = m_hMenu;
  if (m_bMultiDocTemplateMenus) {
    for (const TemplateMenu& menu : TemplateMenus()) LoadMenuState(path, id, menu.resourceId, menu.menu, FALSE);
  }
  LoadMenuState(path, id, 0, m_hDefaultMenu, TRUE);
  m_hMenu = shown;
  ReloadShownMenu(bWasMaximized);
  AdjustLayout();
  RebuildMnemonics();
  return TRUE;
}

BOOL CDovoMenuBar::SaveState(LPCTSTR profileName, int id, UINT /*subId*/) {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (id == -1) id = GetDlgCtrlID();
  if (m_hMenu != nullptr) dovoMenuHash.SaveMenuBar(m_hMenu, *this, GetCount());
  const BOOL bWasMaximized = m_bMaximizeMode;
  SetMaximizeMode(FALSE, nullptr, FALSE);
  // A set that failed to save does not keep the others from being saved.
  BOOL saved = TRUE;
  if (m_bMultiDocTemplateMenus) {
    for (const TemplateMenu& menu : TemplateMenus()) {
      if (!SaveMenuState(path, id, menu.resourceId, menu.menu)) saved = FALSE;
    }
  }
  if (!SaveMenuState(path, id, 0, m_hDefaultMenu)) saved = FALSE;
  ReloadShownMenu(bWasMaximized);
  AdjustSizeToLayout(TRUE);
  AdjustLayout();
  return saved;
}

void CDovoMenuBar::ResetAllImages() {
  if (m_hMenu != nullptr) dovoMenuHash.SaveMenuBar(m_hMenu, *this, GetCount());
  std::vector<HMENU> menus;
  for (const TemplateMenu& menu : TemplateMenus()) menus.push_back(menu.menu);
  menus.push_back(m_hDefaultMenu);
  for (HMENU hMenu : menus) {
    if (hMenu == nullptr || !dovoMenuHash.LoadMenuBar(hMenu, *this)) continue;
    for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
      m_Buttons.GetNext(position)->ResetImageToDefault();
    }
    dovoMenuHash.SaveMenuBar(hMenu, *this, GetCount());
  }
  ReloadShownMenu(FALSE);
}
