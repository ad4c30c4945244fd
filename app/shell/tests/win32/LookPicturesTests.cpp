#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/DrawBitmapAtTopLeft.h"
#include "app/shell/ShellBars.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "resources/app/ClientPageResourceIds.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/PathPageResourceIds.h"
#include "resources/app/SaveWizardResourceIds.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// Each look command and the edge of the envelope tools/make-shell-images
// draws in that look's colours; the four 2007 commands share the silver.
const struct {
  UINT command;
  COLORREF edge;
} kLooks[] = {
    {ID_VIEW_APPLOOK_2000, RGB(128, 128, 128)},       {ID_VIEW_APPLOOK_XP, RGB(10, 36, 106)},
    {ID_VIEW_APPLOOK_2003, RGB(59, 97, 156)},         {ID_VIEW_APPLOOK_WIN_XP, RGB(0, 60, 116)},
    {ID_VIEW_APPLOOK_VS2005, RGB(113, 111, 100)},     {ID_VIEW_APPLOOK_2007_BLUE, RGB(101, 109, 122)},
    {ID_VIEW_APPLOOK_2007_BLACK, RGB(101, 109, 122)}, {ID_VIEW_APPLOOK_2007_SILVER, RGB(101, 109, 122)},
    {ID_VIEW_APPLOOK_2007_AQUA, RGB(101, 109, 122)},  {ID_VIEW_APPLOOK_VS2008, RGB(115, 128, 155)},
};
// The envelope's left edge in the toolbar banner, and in a wizard banner.
const CPoint kEdgeInToolBarBanner(12, 29);
const CPoint kEdgeInWizardBanner(12, 33);
// The wizards' and the search dialog's banners, one under another.
const UINT kWizardBanners[] = {IDB_CLIENT_BANNER, IDB_PATH_BANNER, IDB_FILTER_BANNER, IDB_DESTINATION_BANNER,
                               IDB_SEARCH_EML_BANNER};
constexpr int kWizardBannerPitch = 70;

// The logo pane's picture static: the frame's one child dialog whose first
// child shows a bitmap.
HWND LogoPicture(HWND frame) {
  for (HWND pane = ::FindWindowExW(frame, nullptr, L"#32770", nullptr); pane != nullptr;
       pane = ::FindWindowExW(frame, pane, L"#32770", nullptr)) {
    const HWND child = ::GetWindow(pane, GW_CHILD);
    if (child != nullptr && (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) return child;
  }
  return nullptr;
}

class LookPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"LookPicturesTests");
    ASSERT_NE(frame_, nullptr);
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    AfxGetApp()->m_pMainWnd = nullptr;
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();  // deletes the frame
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
};

// Every look command redraws the main toolbar's banner in that look's
// colours, the classic looks too.
TEST_F(LookPictures, ALookSwitchRedrawsTheToolBarBannerInTheLooksColours) {
  ASSERT_NE(ShellToolBar, nullptr);
  CWnd& bar = *ShellToolBar;
  for (const auto& look : kLooks) {
    frame_->SendMessage(WM_COMMAND, look.command, 0);
    const wintest::MemoryCanvas canvas = wintest::captureClient(bar.GetSafeHwnd());
    wintest::savePng(canvas, TEST_OUTPUT_DIR "/look-toolbar-" + std::to_string(look.command) + ".png");
    CRect client;
    bar.GetClientRect(&client);
    const CRect banner = CBroviDOVOVisualManager2007::GetBannerRect(client);
    ASSERT_FALSE(banner.IsRectEmpty());
    EXPECT_EQ(canvas.pixel(banner.left + kEdgeInToolBarBanner.x, banner.top + kEdgeInToolBarBanner.y), look.edge)
        << look.command;
  }
}

// The wizards' banners and the logo pane follow the look in force.
TEST_F(LookPictures, TheWizardBannersAndTheLogoFollowTheLook) {
  for (const auto& look : kLooks) {
    frame_->SendMessage(WM_COMMAND, look.command, 0);
    const HWND logo = LogoPicture(frame_->GetSafeHwnd());
    ASSERT_NE(logo, nullptr);
    const auto picture = reinterpret_cast<HBITMAP>(::SendMessageW(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    const int height = kWizardBannerPitch * static_cast<int>(std::size(kWizardBanners)) + 48;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(SIZE{720, height}, [&](HDC target) {
      CDC dc;
      dc.Attach(target);
      for (int index = 0; index < static_cast<int>(std::size(kWizardBanners)); ++index) {
        dc.SetViewportOrg(0, index * kWizardBannerPitch);
        DrawBitmapAtTopLeft(dc, kWizardBanners[index]);
      }
      dc.SetViewportOrg(0, 0);
      CDC source;
      source.CreateCompatibleDC(&dc);
      HGDIOBJ previous = ::SelectObject(source.GetSafeHdc(), picture);
      dc.BitBlt(0, height - 48, 48, 48, &source, 0, 0, SRCCOPY);
      ::SelectObject(source.GetSafeHdc(), previous);
      dc.Detach();
    });
    wintest::savePng(canvas, TEST_OUTPUT_DIR "/look-banners-" + std::to_string(look.command) + ".png");
    for (int index = 0; index < static_cast<int>(std::size(kWizardBanners)); ++index) {
      EXPECT_EQ(canvas.pixel(kEdgeInWizardBanner.x, index * kWizardBannerPitch + kEdgeInWizardBanner.y), look.edge)
          << look.command << " banner " << kWizardBanners[index];
    }
    // The envelope's left edge on the logo.
    EXPECT_EQ(canvas.pixel(6, height - 48 + 24), look.edge) << look.command;
  }
}

}  // namespace
