/*
 * Puts the menus and the bar's buttons back to what the menu resources hold. RestoreOriginalState
 * loads a fresh menu for each multi-document template and for the default menu, builds and stores
 * a button set for each, and passes the new handles to the templates, child frames, parent frame
 * and MDI client. The old handles gather in one list and are destroyed at the end, when their
 * holders have moved to the new ones.
 */
#include <afxwin.h>

#include <memory>
#include <utility>
#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoMenuPage.h"

namespace {

HMENU LoadMenuResource(UINT resourceId) {
  LPCTSTR name = MAKEINTRESOURCE(resourceId);
  // The module is looked up first, as the menu may live in an extension DLL and not in the program
  // itself.
  return ::LoadMenu(AfxFindResourceHandle(name, RT_MENU), name);
}

std::vector<CMultiDocTemplate*> TemplatesWithMenus() {
  std::vector<CMultiDocTemplate*> templates;
  CWinApp* app = AfxGetApp();
  CDocManager* documents = app != nullptr ? app->m_pDocManager : nullptr;
  if (documents == nullptr) return templates;
  for (POSITION position = documents->GetFirstDocTemplatePosition(); position != nullptr;) {
    auto* multiDoc = dynamic_cast<CMultiDocTemplate*>(documents->GetNextDocTemplate(position));
    if (multiDoc != nullptr && multiDoc->m_hMenuShared != nullptr) templates.push_back(multiDoc);
  }
  return templates;
}

// The template of the active MDI child's document, or null.
CDocTemplate* ActiveTemplate(CFrameWnd* frame) {
  auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(frame);
  CMDIChildWnd* child = mdiFrame != nullptr ? mdiFrame->MDIGetActive() : nullptr;
  CDocument* document = child != nullptr ? child->GetActiveDocument() : nullptr;
  return document != nullptr ? document->GetDocTemplate() : nullptr;
}

}  // namespace

void CDovoMenuBar::UpdateMDIChildrenMenus(CMultiDocTemplate* pTemplate) {
  if (pTemplate == nullptr) return;
  for (POSITION docPosition = pTemplate->GetFirstDocPosition(); docPosition != nullptr;) {
    CDocument* document = pTemplate->GetNextDoc(docPosition);
    for (POSITION viewPosition = document->GetFirstViewPosition(); viewPosition != nullptr;) {
      CView* view = document->GetNextView(viewPosition);
      auto* child = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame());
      if (child == nullptr) continue;
      // A child frame holds its own copies of the template's handles, so a new menu in the
      // template does not reach open children by itself.
      child->m_hMenuShared = pTemplate->m_hMenuShared;
      child->m_hAccelTable = pTemplate->m_hAccelTable;
    }
  }
}

BOOL CDovoMenuBar::RestoreOriginalState() {
  if (m_hMenu != nullptr) dovoMenuHash.SaveMenuBar(m_hMenu, *this, GetCount());
  std::unique_ptr<CDovoToolbarButton> chevron = CopyChevron();
  if (g_pTearOffIdManager != nullptr) g_pTearOffIdManager->Reset(nullptr);
  const BOOL bWasMaximized = m_bMaximizeMode;
  // The child's buttons leave before the rebuilds. Otherwise CreateFromMenu would put them back
  // each time, and they would be stored as part of the fresh sets.
  SetMaximizeMode(FALSE, nullptr, TRUE);

  std::vector<HMENU> replaced;
  HMENU shown = RestoreTemplateMenus(replaced);
  RestoreDefaultMenu(replaced);
  // Without an active child document from one of the templates, the default menu is shown.
  m_hMenu = shown != nullptr ? shown : m_hDefaultMenu;
  // The rebuilds leave the bar with the buttons of the menu built last, so the set of the menu to
  // be shown has to be loaded again.
  ReloadShownMenu(bWasMaximized);
  HandNewMenusToFrame();
  // The page shows the new menus; none of the old ones is to keep the bar's buttons.
  if (m_pMenuPage != nullptr) m_pMenuPage->SelectMenu(ActiveTemplate(m_pParentFrame), FALSE);
  // Only now that nothing names them any more.
  for (HMENU menu : replaced) {
    // The hash goes by handle, and Windows may give the same value to a later menu, which would
    // then find these old buttons.
    dovoMenuHash.RemoveMenu(menu);
    ::DestroyMenu(menu);
  }

  // Rebuilding the shown menu may have kept the chevron already.
  if (m_customizeButton == nullptr) PutBackChevron(std::move(chevron));
  AdjustLayout();
  AdjustSizeToLayout(TRUE);
  return TRUE;
}

HMENU CDovoMenuBar::RestoreTemplateMenus(std::vector<HMENU>& replaced) {
  const CDocTemplate* active = ActiveTemplate(m_pParentFrame);
  HMENU activeMenu = nullptr;
  for (CMultiDocTemplate* multiDoc : TemplatesWithMenus()) {
    // A resource that does not load leaves the template the menu it has.
    HMENU fresh = LoadMenuResource(multiDoc->m_nIDResource);
    if (fresh != nullptr) {
      replaced.push_back(multiDoc->m_hMenuShared);
      multiDoc->m_hMenuShared = fresh;
      // The bar's buttons are not saved under the menu being replaced.
      m_hMenu = nullptr;
      // Forced, so that the buttons come from the fresh menu; the set is then stored for the next
      // time this template's menu is shown.
      CreateFromMenu(fresh, FALSE, TRUE);
      dovoMenuHash.SaveMenuBar(fresh, *this, GetCount());
      UpdateMDIChildrenMenus(multiDoc);
    }
    // Checked outside the block above, so a template whose resource did not load still returns the
    // menu it kept.
    if (multiDoc == active) activeMenu = multiDoc->m_hMenuShared;
  }
  return activeMenu;
}

void CDovoMenuBar::RestoreDefaultMenu(std::vector<HMENU>& replaced) {
  if (m_uiDefaultMenuResId == 0) return;
  HMENU fresh = LoadMenuResource(m_uiDefaultMenuResId);
  if (fresh == nullptr) return;
  // Called before the buttons are built, so that changes made to the menu there show in the bar.
  OnDefaultMenuLoaded(fresh);
  // Noted before CreateFromMenu, which overwrites m_hDefaultMenu with the fresh handle.
  if (m_hDefaultMenu != nullptr) replaced.push_back(m_hDefaultMenu);
  m_hMenu = nullptr;
  CreateFromMenu(fresh, TRUE, TRUE);
  dovoMenuHash.SaveMenuBar(fresh, *this, GetCount());
  if (m_pParentFrame == nullptr) return;
  // The frame keeps the default menu in m_hMenuDefault and, in the two frame classes below, in
  // m_Impl as well. A copy left behind would name a destroyed menu once RestoreOriginalState ends.
  m_pParentFrame->m_hMenuDefault = fresh;
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(m_pParentFrame)) frame->m_Impl.m_hDefaultMenu = fresh;
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(m_pParentFrame)) frame->m_Impl.m_hDefaultMenu = fresh;
}

void CDovoMenuBar::HandNewMenusToFrame() {
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(m_pParentFrame)) frame->OnMenuBarReset(m_hMenu);
  auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(m_pParentFrame);
  if (mdiFrame == nullptr || mdiFrame->m_hWndMDIClient == nullptr) return;
  // The client lists the children in the shown menu's Window popup; no
  // frame menu, since the bar shows it.
  ::SendMessage(mdiFrame->m_hWndMDIClient, WM_MDISETMENU, 0,
                reinterpret_cast<LPARAM>(mdiFrame->GetWindowMenuPopup(m_hMenu)));
}
