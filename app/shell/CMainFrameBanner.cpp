#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/ProgramWebPage.h"
#include "app/shell/ShellBars.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/bars/CDovoToolbarMenuButton.h"

namespace {

// The menu commands with an image of their own, in the order of the images.
constexpr UINT kImagedCommands[] = {ID_MENU_SELECT, ID_MENU_SAVE, ID_MENU_EXIT, ID_MENU_ABOUT, ID_MENU_HELP};

}  // namespace

// Only the banner that the look draws in the toolbar is a link: clicks on
// other controls, or on the toolbar beside it, pass.
BOOL CMainFrame::IsOnBannerLink(CPoint screenPoint) {
  if (ShellToolBar == nullptr || ShellToolBar->GetSafeHwnd() == nullptr) return FALSE;
  if (::WindowFromPoint(screenPoint) != ShellToolBar->GetSafeHwnd()) return FALSE;
  CRect bar;
  ShellToolBar->GetClientRect(&bar);
  CRect banner = CBroviDOVOVisualManager2007::GetBannerRect(bar);
  ShellToolBar->ClientToScreen(&banner);
  return banner.PtInRect(screenPoint);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_MOUSEWHEEL && RouteWheelToPreview(*pMsg)) return TRUE;
  if ((pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN) && IsOnBannerLink(pMsg->pt)) {
    if (pMsg->message == WM_LBUTTONDOWN) {
      OpenProgramWebPage();
    } else {
      ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
    }
  }
  return CDovoFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMainFrame::OnDrawMenuImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuButton, const CRect& rectImage) {
  for (int image = 0; image < static_cast<int>(std::size(kImagedCommands)); ++image) {
    if (pMenuButton->m_nID == kImagedCommands[image]) {
      m_menuImages.Draw(pDC, image, CPoint(rectImage.left, rectImage.top + 1), ILD_TRANSPARENT);
      return TRUE;
    }
  }
  return CDovoFrameWnd::OnDrawMenuImage(pDC, pMenuButton, rectImage);
}
