#include "ui/menus/CDovoToolbarCustomize.h"

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoToolsPage.h"
#include "ui/menus/DovoWithdrawControl.h"

CDovoToolbarCustomize* g_pActiveCustomizeSheet = nullptr;

IMPLEMENT_DYNAMIC(CDovoToolbarCustomize, CPropertySheet)

BEGIN_MESSAGE_MAP(CDovoToolbarCustomize, CPropertySheet)
ON_WM_CREATE()
ON_WM_HELPINFO()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

const UINT kCaptionString = 16103;
const UINT kCloseString = 16105;
const UINT kAllCommandsString = 16110;
const UINT kNewMenuString = 16014;
const UINT kHelpContextBase = 0x41000;
const UINT kHelpImage = 16131;
const UINT kHelpImagePng = 17067;
const int kCloseMargin = 8;
const int kCloseRowGap = 16;
const int kCloseShift = 4;

CString LibraryString(UINT id) {
  const CDovoLocalResource localResource;
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

CDovoToolbarCustomize::CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags,
                                             const PageClassList* extraPages)
    : CPropertySheet(_T(""), pWndParentFrame),
      m_pParentFrame(pWndParentFrame),
      m_bAutoSetFromMenus(bAutoSetFromMenus),
      m_uiFlags(uiFlags),
      m_bSaveMenuAmps((uiFlags & CUSTOMIZE_KEEP_MNEMONICS) != 0) {
  if (extraPages != nullptr) {
    for (POSITION position = extraPages->GetHeadPosition(); position != nullptr;) {
      CObject* page = extraPages->GetNext(position)->CreateObject();
      if (auto* propertyPage = dynamic_cast<CPropertyPage*>(page)) {
        m_listCustomPages.AddTail(propertyPage);
      } else {
        delete page;
      }
    }
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (look == nullptr || !look->IsLook2000Allowed()) m_uiFlags &= ~CUSTOMIZE_LOOK_2000;
  m_uiFlags &= ~0x040u;
  // The Help button exists only when the sheet asks for one.
  if ((m_uiFlags & CUSTOMIZE_NO_HELP_BUTTON) == 0) m_psh.dwFlags |= PSH_HASHELP;

  ReadFrame();
  m_strAllCommands = LibraryString(kAllCommandsString);
  CreatePages();
  SetTitle(LibraryString(kCaptionString));

  if (m_bAutoSetFromMenus) AddCommandsFromMenus();
  const CString newMenu = LibraryString(kNewMenuString);
  // Dragged onto a bar it makes a new empty menu.
  CDovoToolbarMenuButton newMenuButton(0, nullptr, -1, newMenu);
  AddButton(newMenu, newMenuButton);
}

CDovoToolbarCustomize::~CDovoToolbarCustomize() {
  for (POSITION position = m_ButtonsByCategory.GetStartPosition(); position != nullptr;) {
    CString name;
    ButtonList* buttons = nullptr;
    m_ButtonsByCategory.GetNextAssoc(position, name, buttons);
    while (!buttons->IsEmpty()) delete buttons->RemoveHead();
    delete buttons;
  }
  m_ButtonsByCategory.RemoveAll();
  DeletePages();
}

void CDovoToolbarCustomize::ReadFrame() {
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(m_pParentFrame)) {
    m_bHasMenuBar = frame->m_Impl.m_pMenuBar != nullptr;
  } else if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(m_pParentFrame)) {
    m_bHasMenuBar = mdiFrame->m_Impl.m_pMenuBar != nullptr;
  }
}

BOOL CDovoToolbarCustomize::Create() {
  DWORD exStyle = 0;
  if (m_pParentFrame != nullptr && (m_pParentFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0) exStyle |= WS_EX_LAYOUTRTL;
  if (!CPropertySheet::Create(m_pParentFrame, static_cast<DWORD>(-1), exStyle)) return FALSE;
  SetFrameCustomizeMode(TRUE);
  return TRUE;
}

int CDovoToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
  if ((m_uiFlags & CUSTOMIZE_CONTEXT_HELP) != 0) ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  g_pActiveCustomizeSheet = this;
  return 0;
}

void CDovoToolbarCustomize::PostNcDestroy() {
  g_pActiveCustomizeSheet = nullptr;
  SetFrameCustomizeMode(FALSE);
  CPropertySheet::PostNcDestroy();
  delete this;
}

BOOL CDovoToolbarCustomize::OnInitDialog() {
  const BOOL bResult = CPropertySheet::OnInitDialog();
  HideModelessButtons();
  CWnd* close = GetDlgItem(IDCANCEL);
  if (close == nullptr) return bResult;
  CRect rectClose;
  close->GetWindowRect(rectClose);
  ScreenToClient(rectClose);
  PlaceCloseButton();
  PlaceHelpButton(rectClose.top);
  return bResult;
}

void CDovoToolbarCustomize::HideModelessButtons() {
  CWnd* tab = GetTabControl();
  CWnd* close = GetDlgItem(IDCANCEL);
  if (tab == nullptr || close == nullptr) return;
  for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW}) {
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  }
  // The row of buttons goes; the margin under it stays under the tabs.
  CRect rectTab;
  CRect rectButton;
  CRect rectClient;
  tab->GetWindowRect(rectTab);
  ScreenToClient(rectTab);
  close->GetWindowRect(rectButton);
  ScreenToClient(rectButton);
  GetClientRect(rectClient);
  const int shrink = rectButton.bottom - rectTab.bottom;
  if (shrink <= 0) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height() - shrink,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoToolbarCustomize::PlaceCloseButton() {
  CWnd* close = GetDlgItem(IDCANCEL);
  close->ShowWindow(SW_SHOW);
  close->EnableWindow(TRUE);
  CRect rectClose;
  close->GetWindowRect(rectClose);
  ScreenToClient(rectClose);

  CRect rectWindow;
  GetWindowRect(rectWindow);
  SetWindowPos(nullptr, 0, 0, rectWindow.Width(), rectWindow.Height() + rectClose.Height() + kCloseRowGap,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect rectClient;
  GetClientRect(rectClient);
  close->SetWindowPos(nullptr, rectClient.Width() - rectClose.Width() - kCloseMargin, rectClose.top + kCloseShift, 0, 0,
                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  close->SetWindowText(LibraryString(kCloseString));

  if (CWnd* ok = GetDlgItem(IDOK)) ok->ModifyStyle(BS_DEFPUSHBUTTON, 0);
  close->ModifyStyle(0, BS_DEFPUSHBUTTON);
  SendMessage(DM_SETDEFID, IDCANCEL);
}

void CDovoToolbarCustomize::PlaceHelpButton(int top) {
  CWnd* help = GetDlgItem(IDHELP);
  if (help == nullptr) return;
  if ((m_uiFlags & CUSTOMIZE_NO_HELP_BUTTON) != 0) {
    DovoWithdrawControl(*help);
    return;
  }
  m_btnHelp.SubclassWindow(help->GetSafeHwnd());
  m_btnHelp.ShowWindow(SW_SHOW);
  m_btnHelp.EnableWindow(TRUE);
  {
    const CDovoLocalResource localResource;
    m_btnHelp.SetImage(dovoGlobalData.m_bitsPerPixel > 8 ? kHelpImagePng : kHelpImage);
  }
  m_btnHelp.SetWindowText(_T(""));
  m_btnHelp.SizeToContent();
  m_btnHelp.SetWindowPos(nullptr, kCloseMargin, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoToolbarCustomize::SendHelpRequest() {
  if (m_pParentFrame == nullptr) return;
  m_pParentFrame->SendMessage(DOVO_WM_CUSTOMIZEHELP, static_cast<WPARAM>(GetActiveIndex()),
                              reinterpret_cast<LPARAM>(this));
}

BOOL CDovoToolbarCustomize::ToolsRefused() {
  CDovoUserToolsManager* manager = CDovoUserToolsManager::s_instance;
  if (manager == nullptr || m_pToolsPage == nullptr) return FALSE;
  if (ValidateTools(const_cast<CObList&>(manager->GetUserTools()))) return FALSE;
  SetActivePage(m_pToolsPage);
  return TRUE;
}

BOOL CDovoToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDCANCEL:
        if (ToolsRefused()) return TRUE;
        DestroyWindow();
        return TRUE;
      case IDHELP:
        SendHelpRequest();
        return TRUE;
      default:
        break;
    }
  }
  return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CDovoToolbarCustomize::OnHelpInfo(HELPINFO* pHelpInfo) {
  if ((m_uiFlags & CUSTOMIZE_CONTEXT_HELP) != 0 && pHelpInfo->iContextType == HELPINFO_WINDOW) {
    AfxGetApp()->WinHelp(static_cast<DWORD_PTR>(pHelpInfo->iCtrlId) + kHelpContextBase, HELP_CONTEXTPOPUP);
  } else {
    SendHelpRequest();
  }
  return TRUE;
}
