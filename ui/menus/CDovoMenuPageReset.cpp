/*
 * Resets a frame menu by loading it again from its resource and replacing the old handle wherever
 * it is kept. OnResetFrameMenu asks the user, lets one of the two reload methods pass the new menu
 * round, and then destroys the old one. The order matters: the template or frame, the bar and the
 * page's own handles must have the new menu before the old one is destroyed.
 */
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoMenuPage.h"

namespace {

constexpr UINT kResetMenuQuestion = 16113;

// Looks for the module that holds the menu, which need not be the executable. The result is null
// on failure; otherwise the caller has a new handle to pass on.
HMENU LoadMenuResource(UINT uiResId) {
  LPCTSTR lpszName = MAKEINTRESOURCE(uiResId);
  return ::LoadMenu(AfxFindResourceHandle(lpszName, RT_MENU), lpszName);
}

// The frame and its implementation both keep the default menu.
void GiveFrameDefaultMenu(CFrameWnd& frame, HMENU hMenu) {
  frame.m_hMenuDefault = hMenu;
  // A plain CFrameWnd gets only m_hMenuDefault; the library's own frames keep a second copy that
  // must match it.
  if (auto* pFrame = dynamic_cast<CDovoFrameWnd*>(&frame)) pFrame->m_Impl.m_hDefaultMenu = hMenu;
  if (auto* pFrame = dynamic_cast<CDovoMDIFrameWnd*>(&frame)) pFrame->m_Impl.m_hDefaultMenu = hMenu;
}

}  // namespace

void CDovoMenuPage::OnResetFrameMenu() {
  UpdateData(TRUE);
  const int iSelected = m_wndMenus.GetCurSel();
  if (m_pMenuBar == nullptr || iSelected < 0) return;
  CString strQuestion;
  strQuestion.Format(CString(MAKEINTRESOURCE(kResetMenuQuestion)), static_cast<LPCTSTR>(m_strMenuName));
  if (MessageBox(strQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;

  HMENU hNewMenu = nullptr;
  HMENU hOldMenu = nullptr;
  BOOL bKeepOld = FALSE;
  if (auto* pTemplate = static_cast<CMultiDocTemplate*>(m_wndMenus.GetItemDataPtr(iSelected))) {
    hOldMenu = ReloadTemplateMenu(*pTemplate, hNewMenu);
  } else {
    hOldMenu = ReloadDefaultMenu(hNewMenu, bKeepOld);
  }
  // Later saves go under m_hmenuShown, so it must not keep a handle that is destroyed below. If
  // nothing was loaded, the old menu stays in use.
  if (hNewMenu != nullptr) m_hmenuShown = hNewMenu;
  if (m_pParentFrame != nullptr) m_pParentFrame->OnUpdateFrameMenu(m_hmenuActive);

  // Every holder has the new menu by now; the old one may go.
  if (hOldMenu != nullptr && !bKeepOld) {
    // The saved buttons go first: Windows can give a destroyed menu's handle value to a new menu,
    // which would then be taken for the old key.
    dovoMenuHash.RemoveMenu(hOldMenu);
    ::DestroyMenu(hOldMenu);
  }
  m_pMenuBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

HMENU CDovoMenuPage::ReloadTemplateMenu(CMultiDocTemplate& docTemplate, HMENU& hNewMenu) {
  hNewMenu = LoadMenuResource(docTemplate.m_nIDResource);
  if (hNewMenu == nullptr) return nullptr;
  // Compared before the template's handle is replaced, since afterwards the match would be lost.
  const BOOL bWasActive = docTemplate.m_hMenuShared == m_hmenuActive;
  HMENU hOldMenu = docTemplate.m_hMenuShared;
  docTemplate.m_hMenuShared = hNewMenu;
  m_pMenuBar->CreateFromMenu(hNewMenu, FALSE, FALSE);
  CDovoMenuBar::UpdateMDIChildrenMenus(&docTemplate);
  TellMenuReset(docTemplate.m_nIDResource);
  // Saved after the frame was told, so changes its handler makes to the bar are included.
  SaveMenuBarButtons(hNewMenu);
  if (bWasActive) m_hmenuActive = hNewMenu;
  return hOldMenu;
}

HMENU CDovoMenuPage::ReloadDefaultMenu(HMENU& hNewMenu, BOOL& bKeepOld) {
  const UINT uiResId = m_pMenuBar->m_uiDefaultMenuResId;
  // An id of 0 means that the bar has no resource to load from; hNewMenu stays null and the caller
  // keeps the old menu.
  if (uiResId == 0) return nullptr;
  hNewMenu = LoadMenuResource(uiResId);
  if (hNewMenu == nullptr) return nullptr;
  // Fetched before the bar takes the new default menu, because the caller needs the old handle to
  // destroy it.
  HMENU hOldMenu = m_pMenuBar->GetDefaultMenu();
  m_pMenuBar->OnDefaultMenuLoaded(hNewMenu);
  m_pMenuBar->CreateFromMenu(hNewMenu, TRUE, FALSE);
  if (m_pParentFrame != nullptr) {
    TellMenuReset(uiResId);
    GiveFrameDefaultMenu(*m_pParentFrame, hNewMenu);
  } else {
    // The frame still holds the old default menu, with no one to hand it the new one.
    bKeepOld = TRUE;
  }
  SaveMenuBarButtons(hNewMenu);
  // Closing the page restores m_hmenuActive, so it has to follow the reset if the default menu was
  // active when the page opened.
  if (m_bDefaultMenuActive) m_hmenuActive = hNewMenu;
  return hOldMenu;
}

void CDovoMenuPage::TellMenuReset(UINT uiResId) {
  if (m_pParentFrame == nullptr) return;
  // A frame that does not handle the message answers 0, and the layout is left alone.
  if (m_pParentFrame->SendMessage(DOVO_WM_RESETMENU, uiResId, 0) != 0) m_pMenuBar->AdjustLayout();
}
