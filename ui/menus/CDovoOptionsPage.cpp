/*
 * Shows the toolbar, menu and look options as check boxes and applies each one when it is clicked.
 * The constructor copies the current global settings into the page's members, and data exchange
 * moves them to and from the controls. Each handler reads the controls and then writes its own
 * setting back, so there is no separate apply step. OnInitDialog withdraws the options that the
 * application or the sheet's flags do not offer.
 */
#include "ui/menus/CDovoOptionsPage.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/DovoWithdrawControl.h"

IMPLEMENT_DYNAMIC(CDovoOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoOptionsPage, CPropertyPage)
ON_BN_CLICKED(CDovoOptionsPage::kShowTooltips, OnShowTooltips)
ON_BN_CLICKED(CDovoOptionsPage::kShowShortcutKeys, OnShowShortcutKeys)
ON_BN_CLICKED(CDovoOptionsPage::kLargeIcons, OnLargeIcons)
ON_BN_CLICKED(CDovoOptionsPage::kLook2000, OnLook2000)
ON_BN_CLICKED(CDovoOptionsPage::kRecentlyUsedMenus, OnRecentlyUsedMenus)
ON_BN_CLICKED(CDovoOptionsPage::kShowAllMenusAfterDelay, OnShowAllMenusAfterDelay)
ON_BN_CLICKED(CDovoOptionsPage::kResetUsageData, OnResetUsageData)
ON_BN_CLICKED(CDovoOptionsPage::kVisualizations, OnVisualizations)
END_MESSAGE_MAP()

namespace {

constexpr UINT kResetUsageQuestion = 16244;

}  // namespace

// The members are set here, before the window exists, because the first data exchange copies them
// into the check boxes. The look is asked of the current visual manager, the others of static
// settings.
CDovoOptionsPage::CDovoOptionsPage(BOOL bIsMenuBarExist)
    : CPropertyPage(CDovoOptionsPage::IDD),
      m_bShowTooltips(CDovoToolBar::m_bShowToolTips),
      m_bShowShortcutKeys(CDovoToolBar::m_bShowShortcutKeys),
      m_bRecentlyUsedMenus(CDovoMenuBar::m_bRecentlyUsedMenus),
      m_bShowAllMenusAfterDelay(CDovoMenuBar::m_bShowAllMenusAfterDelay),
      m_bLargeIcons(CDovoToolBar::m_bLargeIcons),
      m_bLook2000(CDovoVisualManager::GetInstance()->IsLook2000()),
      m_bIsMenuBarExist(bIsMenuBarExist) {}

// The controls are attached to their members on the first pass, so OnInitDialog can use them once
// its base call returns. The check boxes are copied on every pass, in the direction UpdateData
// asks for.
void CDovoOptionsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kVisualizations, m_wndVisualizations);
  DDX_Control(pDX, kLook2000, m_wndLook2000);
  DDX_Control(pDX, kLargeIcons, m_wndLargeIcons);
  DDX_Control(pDX, kRecentlyUsedMenus, m_wndRecentlyUsedMenus);
  DDX_Control(pDX, kResetUsageData, m_wndResetUsageData);
  DDX_Control(pDX, kPersonalizedLabel, m_wndPersonalizedLabel);
  DDX_Control(pDX, kPersonalizedLine, m_wndPersonalizedLine);
  DDX_Control(pDX, kShowAllMenusAfterDelay, m_wndShowAllMenusAfterDelay);
  DDX_Control(pDX, kShowShortcutKeys, m_wndShowShortcutKeys);
  DDX_Check(pDX, kShowTooltips, m_bShowTooltips);
  DDX_Check(pDX, kShowShortcutKeys, m_bShowShortcutKeys);
  DDX_Check(pDX, kRecentlyUsedMenus, m_bRecentlyUsedMenus);
  DDX_Check(pDX, kShowAllMenusAfterDelay, m_bShowAllMenusAfterDelay);
  DDX_Check(pDX, kLargeIcons, m_bLargeIcons);
  DDX_Check(pDX, kLook2000, m_bLook2000);
}

BOOL CDovoOptionsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Shortcut keys appear in tooltips, so this box can be used only while tooltips are on.
  // OnShowTooltips keeps the two in step later.
  m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
  // The delay matters only while menus show recently used commands; OnRecentlyUsedMenus updates
  // this state on each click.
  m_wndShowAllMenusAfterDelay.EnableWindow(m_bRecentlyUsedMenus);

  // Personalized menus are in use once the application names basic commands.
  if (CDovoToolBar::m_basicCommands.IsEmpty() || !m_bIsMenuBarExist) {
    DovoWithdrawControl(m_wndRecentlyUsedMenus);
    DovoWithdrawControl(m_wndResetUsageData);
    DovoWithdrawControl(m_wndPersonalizedLabel);
    DovoWithdrawControl(m_wndPersonalizedLine);
    DovoWithdrawControl(m_wndShowAllMenusAfterDelay);
  }

  auto* pSheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  // Under another parent the flags are 0. The two tests below work in opposite ways: the 2000 look
  // must be asked for, while large icons are offered unless the flag forbids them.
  const UINT uiFlags = pSheet != nullptr ? pSheet->GetFlags() : 0;
  if ((uiFlags & CUSTOMIZE_LOOK_2000) == 0) DovoWithdrawControl(m_wndLook2000);
  if ((uiFlags & CUSTOMIZE_NO_LARGE_ICONS) != 0) {
    DovoWithdrawControl(m_wndLargeIcons);
    m_bLargeIcons = FALSE;
  }
  DovoWithdrawControl(m_wndVisualizations);
  return TRUE;
}

void CDovoOptionsPage::OnShowTooltips() {
  // Reads all check boxes of the page, but only the setting that belongs to this button is passed
  // on; the other handlers do the same.
  UpdateData(TRUE);
  CDovoToolBar::m_bShowToolTips = m_bShowTooltips;
  m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
}

void CDovoOptionsPage::OnShowShortcutKeys() {
  UpdateData(TRUE);
  CDovoToolBar::m_bShowShortcutKeys = m_bShowShortcutKeys;
}

void CDovoOptionsPage::OnLargeIcons() {
  UpdateData(TRUE);
  // Goes through the toolbar's setter, unlike the plain flags of the other toolbar options.
  CDovoToolBar::SetLargeIcons(m_bLargeIcons);
}

void CDovoOptionsPage::OnLook2000() {
  UpdateData(TRUE);
  CDovoVisualManager::GetInstance()->SetLook2000(m_bLook2000);
  CWnd* pMainWnd = AfxGetMainWnd();
  // The look is set first, so the repaint queued here already uses it. There may be no main
  // window, and then only the setting changes.
  if (pMainWnd != nullptr) pMainWnd->Invalidate(TRUE);
}

void CDovoOptionsPage::OnRecentlyUsedMenus() {
  UpdateData(TRUE);
  // Turning recently used menus off disables the delay box but keeps its check mark, so the choice
  // is still there when they are turned on again.
  m_wndShowAllMenusAfterDelay.EnableWindow(m_bRecentlyUsedMenus);
  CDovoMenuBar::m_bRecentlyUsedMenus = m_bRecentlyUsedMenus;
}

void CDovoOptionsPage::OnShowAllMenusAfterDelay() {
  UpdateData(TRUE);
  CDovoMenuBar::m_bShowAllMenusAfterDelay = m_bShowAllMenusAfterDelay;
}

void CDovoOptionsPage::OnResetUsageData() {
  // Only a clear yes clears the counts. They are static and shared by the toolbars, so the reset
  // is not limited to one menu.
  if (MessageBox(CString(MAKEINTRESOURCE(kResetUsageQuestion)), nullptr, MB_YESNO) == IDYES) {
    CDovoToolBar::m_UsageCount.Reset();
  }
}
