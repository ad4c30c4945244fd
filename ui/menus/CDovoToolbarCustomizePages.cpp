// The pages of the Customize dialog, in the order the sheet shows them.
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoCustomizePage.h"
#include "ui/menus/CDovoImageEditDlg.h"
#include "ui/menus/CDovoKeyboardPage.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoMousePage.h"
#include "ui/menus/CDovoOptionsPage.h"
#include "ui/menus/CDovoToolbarsPage.h"
#include "ui/menus/CDovoToolsPage.h"

// The order of the AddPage calls is the order of the tabs. Several pages are made even when the
// manager they serve is absent and they are not added, so a non-null page pointer does not mean
// that the sheet shows the page.
void CDovoToolbarCustomize::CreatePages() {
  m_pCustomizePage = new CDovoCustomizePage;
  m_pCustomizePage->SetAllCommandsName(m_strAllCommands);
  AddPage(m_pCustomizePage);
  m_pToolbarsPage = new CDovoToolbarsPage(m_pParentFrame);
  AddPage(m_pToolbarsPage);
  if ((m_uiFlags & CUSTOMIZE_NO_TOOLS) == 0) {
    m_pToolsPage = new CDovoToolsPage;
    if (CDovoUserToolsManager::s_instance != nullptr) AddPage(m_pToolsPage);
  }
  m_pKeyboardPage = new CDovoKeyboardPage(m_pParentFrame, m_bAutoSetFromMenus);
  m_pKeyboardPage->SetAllCommandsCategory(m_strAllCommands);
  if (CDovoKeyboardManager::GetInstance() != nullptr && CDovoKeyboardPage::HasKeys(m_pParentFrame))
    AddPage(m_pKeyboardPage);
  m_pMenuPage = new CDovoMenuPage(m_pParentFrame, m_bAutoSetFromMenus);
  if (g_pContextMenuManager != nullptr || m_bHasMenuBar) AddPage(m_pMenuPage);
  m_pMousePage = new CDovoMousePage;
  if (CDovoMouseManager::s_instance != nullptr) AddPage(m_pMousePage);
  // The program's own pages come after the built-in ones but before Options, which stays last.
  for (POSITION position = m_listCustomPages.GetHeadPosition(); position != nullptr;)
    AddPage(m_listCustomPages.GetNext(position));
  m_pOptionsPage = new CDovoOptionsPage(m_bHasMenuBar);
  AddPage(m_pOptionsPage);
}

void CDovoToolbarCustomize::OnToolBarShown(CDovoToolBar* pToolBar, BOOL bShown) {
  // A property page normally gets its window only when it is first shown. Before that there is no
  // list to update, and the page reads the toolbars' state when it fills its list.
  if (m_pToolbarsPage != nullptr && m_pToolbarsPage->GetSafeHwnd() != nullptr)
    m_pToolbarsPage->SetToolBarCheck(pToolBar, bShown);
}

// The sheet owns its pages, whether they were added or not, and the custom pages too. Deleting a
// null pointer does nothing, so pages that were never made need no test, and clearing each pointer
// makes a second call harmless.
void CDovoToolbarCustomize::DeletePages() {
  delete m_pCustomizePage;
  m_pCustomizePage = nullptr;
  delete m_pToolbarsPage;
  m_pToolbarsPage = nullptr;
  delete m_pToolsPage;
  m_pToolsPage = nullptr;
  delete m_pKeyboardPage;
  m_pKeyboardPage = nullptr;
  delete m_pMenuPage;
  m_pMenuPage = nullptr;
  delete m_pMousePage;
  m_pMousePage = nullptr;
  delete m_pOptionsPage;
  m_pOptionsPage = nullptr;
  while (!m_listCustomPages.IsEmpty()) delete m_listCustomPages.RemoveHead();
}

// The editor runs modally on the caller's bitmap, which must outlive the call. Any way out other
// than OK answers FALSE.
BOOL CDovoToolbarCustomize::EditButtonImage(CWnd* pParent, CBitmap* pBitmap, int nBitsPerPixel) {
  CDovoImageEditDlg editor(pBitmap, pParent, nBitsPerPixel);
  return editor.DoModal() == IDOK;
}
