/*
 * Lets the user switch the menu bar between the document templates' menus and the default menu
 * while customizing, and applies the animation and shadow choices. On opening, the page finds the
 * menu bar, saves its buttons and lists the menus; each selection then saves the bar under the
 * menu shown before and refills it from the one picked. m_hmenuActive is the menu to put back at
 * the end and m_hmenuShown the one being edited, so the two must not be mixed up. Closing saves
 * the last edits, restores the active menu and writes the popup settings.
 */
#include "ui/menus/CDovoMenuPage.h"

#include "ui/foundation/CDovoMenuHash.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarCustomize.h"

IMPLEMENT_DYNCREATE(CDovoMenuPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoMenuPage, CPropertyPage)
ON_CBN_SELCHANGE(CDovoMenuPage::kMenuList, OnSelchangeMenuList)
ON_WM_DESTROY()
ON_BN_CLICKED(CDovoMenuPage::kResetFrameMenu, OnResetFrameMenu)
ON_CBN_SELCHANGE(CDovoMenuPage::kContextMenuList, OnSelchangeContextMenuList)
ON_BN_CLICKED(CDovoMenuPage::kResetContextMenu, OnResetContextMenu)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCantCustomizeMenus = 16007;
constexpr UINT kDefaultMenuName = 16106;
constexpr UINT kDefaultMenuDescription = 16107;

// The first live menu bar among the toolbars.
CDovoMenuBar* FindMenuBar() {
  CList<CDovoToolBar*, CDovoToolBar*>& toolBars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = toolBars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* pToolBar = toolBars.GetNext(position);
    // A toolbar object can be in the list without a window; the page needs a bar it can fill, so
    // such objects are passed over.
    if (!::IsWindow(pToolBar->GetSafeHwnd())) continue;
    if (auto* pMenuBar = dynamic_cast<CDovoMenuBar*>(pToolBar)) return pMenuBar;
  }
  return nullptr;
}

// Compares the resource id with that of each template already in the list. An item with null data
// stands for the default menu, has no template and matches nothing.
BOOL IsListedResource(const CComboBox& menus, UINT uiResId) {
  for (int i = 0; i < menus.GetCount(); i++) {
    const auto* pListed = static_cast<const CDocTemplate*>(menus.GetItemDataPtr(i));
    if (pListed != nullptr && pListed->m_nIDResource == uiResId) return TRUE;
  }
  return FALSE;
}

}  // namespace

// The animation and shadow members start from the static popup settings, so the first data
// exchange shows what is in force; OnDestroy writes them back.
CDovoMenuPage::CDovoMenuPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CPropertyPage(CDovoMenuPage::IDD),
      m_iMenuAnimationType(CDovoPopupMenu::m_AnimationType),
      m_bMenuShadows(CDovoPopupMenu::m_bMenuShadows),
      m_bAutoFromMenus(bAutoSet),
      m_pParentFrame(pParentFrame) {}

void CDovoMenuPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kMenuAnimationsLabel, m_wndMenuAnimationsLabel);
  DDX_Control(pDX, kMenuAnimations, m_wndMenuAnimations);
  DDX_Control(pDX, kMenuShadows, m_wndMenuShadows);
  DDX_Control(pDX, kContextFrame, m_wndContextFrame);
  DDX_Control(pDX, kContextHint, m_wndContextHint);
  DDX_Control(pDX, kResetContextMenu, m_wndResetContextMenu);
  DDX_Control(pDX, kContextMenuCaption, m_wndContextMenuCaption);
  DDX_Control(pDX, kContextMenuList, m_wndContextMenus);
  DDX_Control(pDX, kMenuIcon, m_wndIcon);
  DDX_Control(pDX, kMenuList, m_wndMenus);
  DDX_Text(pDX, kMenuDescription, m_strMenuDescription);
  DDX_CBString(pDX, kContextMenuList, m_strContextMenuName);
  DDX_CBString(pDX, kMenuList, m_strMenuName);
  DDX_CBIndex(pDX, kMenuAnimations, m_iMenuAnimationType);
  DDX_Check(pDX, kMenuShadows, m_bMenuShadows);
}

BOOL CDovoMenuPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The last entry of the list stands for the system animation. With five entries kSystemAnimation
  // becomes index 4 here, and OnDestroy turns index 4 back into kSystemAnimation.
  if (m_iMenuAnimationType == CDovoPopupMenu::kSystemAnimation) {
    m_iMenuAnimationType = m_wndMenuAnimations.GetCount() - 1;
    UpdateData(FALSE);
  }

  m_pMenuBar = FindMenuBar();
  if (m_pMenuBar != nullptr) {
    // The bar now points back at this page, so OnDestroy has to clear the pointer before the page
    // goes away.
    m_pMenuBar->m_pMenuPage = this;
    m_hmenuActive = m_pMenuBar->GetMenu();
    m_pMenuBar->SetPopupIndex(-1);
    SaveMenuBarButtons(m_hmenuActive);

    int iActiveItem = AddTemplateMenus();
    const int iDefaultItem = m_wndMenus.AddString(CString(MAKEINTRESOURCE(kDefaultMenuName)));
    // Null item data marks the default menu: SelectMenu(nullptr) finds this item by it, and
    // OnSelchangeMenuList branches on it.
    m_wndMenus.SetItemDataPtr(iDefaultItem, nullptr);
    // No template owns the bar's menu, so it counts as the default one. The flag later tells
    // ReloadDefaultMenu that m_hmenuActive must follow a reset.
    if (iActiveItem < 0) {
      m_bDefaultMenuActive = TRUE;
      iActiveItem = iDefaultItem;
    }
    // Set before OnSelchangeMenuList runs, which first saves the bar's buttons under this handle
    // and then refills the bar.
    m_hmenuShown = m_hmenuActive;
    m_wndMenus.SetCurSel(iActiveItem);
    // The controls are refreshed from the members, which name the selection.
    m_wndMenus.GetLBText(iActiveItem, m_strMenuName);
    UpdateData(FALSE);
    OnSelchangeMenuList();
  } else {
    // Without a menu bar only the frame menu controls are disabled; the context menus and popup
    // options below are still set up.
    m_wndMenus.EnableWindow(FALSE);
    GetDlgItem(kResetFrameMenu)->EnableWindow(FALSE);
    m_strMenuDescription.LoadString(kCantCustomizeMenus);
    UpdateData(FALSE);
  }

  InitContextMenus();
  HideUnofferedOptions();
  return TRUE;
}

int CDovoMenuPage::AddTemplateMenus() {
  CDocManager* pDocManager = AfxGetApp() != nullptr ? AfxGetApp()->m_pDocManager : nullptr;
  // With -1 OnInitDialog falls back to the default menu, which is then the only item.
  if (!m_bAutoFromMenus || pDocManager == nullptr) return -1;
  int iActiveItem = -1;
  for (POSITION position = pDocManager->GetFirstDocTemplatePosition(); position != nullptr;) {
    auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(pDocManager->GetNextDocTemplate(position));
    // The bar is filled from the template's shared menu, so a template of another type or without
    // such a menu has nothing to show.
    if (pTemplate == nullptr || pTemplate->m_hMenuShared == nullptr) continue;
    // Templates of one resource share its menu.
    if (IsListedResource(m_wndMenus, pTemplate->m_nIDResource)) continue;
    CString strName;
    pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
    const int iItem = m_wndMenus.AddString(strName);
    m_wndMenus.SetItemDataPtr(iItem, pTemplate);
    if (pTemplate->m_hMenuShared == m_hmenuActive) iActiveItem = iItem;
  }
  return iActiveItem;
}

void CDovoMenuPage::HideUnofferedOptions() {
  auto* pSheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  // Under any other parent the flags are 0 and both options are hidden. A hidden control keeps its
  // initial value, which OnDestroy then writes back unchanged.
  const UINT uiFlags = pSheet != nullptr ? pSheet->GetFlags() : 0;
  if ((uiFlags & CUSTOMIZE_MENU_SHADOWS) == 0) m_wndMenuShadows.ShowWindow(SW_HIDE);
  if ((uiFlags & CUSTOMIZE_MENU_ANIMATIONS) == 0) {
    m_wndMenuAnimationsLabel.ShowWindow(SW_HIDE);
    m_wndMenuAnimations.ShowWindow(SW_HIDE);
  }
}

void CDovoMenuPage::SaveMenuBarButtons(HMENU hMenu) {
  // Needs m_pMenuBar to be set when hMenu is not null; the callers test it first.
  if (hMenu != nullptr) dovoMenuHash.SaveMenuBar(hMenu, *m_pMenuBar, m_pMenuBar->GetCount());
}

BOOL CDovoMenuPage::SelectMenu(CDocTemplate* pTemplate, BOOL bSavePrev) {
  for (int i = 0; i < m_wndMenus.GetCount(); i++) {
    if (m_wndMenus.GetItemDataPtr(i) != pTemplate) continue;
    // A null m_hmenuShown makes OnSelchangeMenuList skip its save, so the bar's present buttons
    // are not stored under the previous menu.
    if (!bSavePrev) m_hmenuShown = nullptr;
    // Read before OnSelchangeMenuList refills the bar, so the menu restored on closing is the one
    // the bar has at this moment.
    m_hmenuActive = m_pMenuBar != nullptr ? m_pMenuBar->GetMenu() : nullptr;
    m_wndMenus.SetCurSel(i);
    OnSelchangeMenuList();
    return TRUE;
  }
  return FALSE;
}

void CDovoMenuPage::OnSelchangeMenuList() {
  UpdateData(TRUE);
  if (m_pMenuBar == nullptr) return;
  // The buttons on the bar still belong to the previous menu and must be saved before
  // CreateFromMenu replaces them. The handle is null after an empty selection or a SelectMenu that
  // does not save.
  if (m_hmenuShown != nullptr) {
    m_pMenuBar->SetPopupIndex(-1);
    SaveMenuBarButtons(m_hmenuShown);
  }

  const int iSelected = m_wndMenus.GetCurSel();
  if (iSelected < 0) {
    m_strMenuDescription.Empty();
    m_wndIcon.SetIcon(nullptr);
    UpdateData(FALSE);
    // With nothing selected, the next change must not save the bar under the old menu.
    m_hmenuShown = nullptr;
    return;
  }

  HICON hIcon = nullptr;
  HMENU hMenu = nullptr;
  if (auto* pTemplate = static_cast<CMultiDocTemplate*>(m_wndMenus.GetItemDataPtr(iSelected))) {
    pTemplate->GetDocString(m_strMenuDescription, CDocTemplate::regFileTypeName);
    hIcon = AfxGetApp()->LoadIcon(pTemplate->m_nIDResource);
    // A template without an icon of its own gets the standard application icon.
    if (hIcon == nullptr) hIcon = ::LoadIcon(nullptr, IDI_APPLICATION);
    hMenu = pTemplate->m_hMenuShared;
  } else {
    m_strMenuDescription.LoadString(kDefaultMenuDescription);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != nullptr) hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(pMainWnd->GetSafeHwnd(), GCLP_HICON));
    hMenu = m_pMenuBar->GetDefaultMenu();
  }
  m_pMenuBar->CreateFromMenu(hMenu, FALSE, FALSE);
  m_wndIcon.SetIcon(hIcon);
  m_hmenuShown = hMenu;
  UpdateData(FALSE);
}

void CDovoMenuPage::OnDestroy() {
  // The child controls still exist during WM_DESTROY, so their last values can be read here.
  UpdateData(TRUE);
  const int iDefaultItem = m_wndMenuAnimations.GetCount() - 1;
  // A negative index means that no animation is selected; the global setting then stays as it was.
  if (m_iMenuAnimationType >= 0) {
    CDovoPopupMenu::m_AnimationType =
        m_iMenuAnimationType == iDefaultItem ? CDovoPopupMenu::kSystemAnimation : m_iMenuAnimationType;
  }

  if (m_pMenuBar != nullptr) {
    m_pMenuBar->m_pMenuPage = nullptr;
    // The edits are saved under the shown menu first, because restoring the active menu replaces
    // the bar's buttons.
    if (m_hmenuShown != nullptr) {
      m_pMenuBar->SetPopupIndex(-1);
      SaveMenuBarButtons(m_hmenuShown);
    }
    if (m_hmenuActive != nullptr) m_pMenuBar->CreateFromMenu(m_hmenuActive, FALSE, FALSE);
  }
  if (m_pContextMenu != nullptr) {
    m_pContextMenu->GetMenuBar()->SendMessage(WM_CANCELMODE);
    // Reads the popup's position and buttons, so it has to come before WM_CLOSE.
    SaveContextMenuState();
    CDovoPopupMenu* pMenu = m_pContextMenu;
    m_pContextMenu = nullptr;
    pMenu->SendMessage(WM_CLOSE);
  }

  CDovoPopupMenu::m_bMenuShadows = m_bMenuShadows;
  CPropertyPage::OnDestroy();
}
