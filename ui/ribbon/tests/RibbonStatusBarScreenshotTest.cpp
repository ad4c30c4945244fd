#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::StatusBarFrameTest;

class RibbonStatusBarScreenshot : public StatusBarFrameTest {
 protected:
  void TearDown() override {
    StatusBarFrameTest::TearDown();
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
  }
};

// The empty bar of the program's main window, with its size box, in every
// look; the pictures are for a person to look at.
TEST_F(RibbonStatusBarScreenshot, TheEmptyBarWithItsSizeBoxInEachLook) {
  const struct {
    const char* name;
    CRuntimeClass* look;
    int style2007;
  } looks[] = {
      {"classic", RUNTIME_CLASS(CDovoVisualManager), -1},
      {"officexp", RUNTIME_CLASS(CDovoVisualManagerXP), -1},
      {"office2003", RUNTIME_CLASS(CDovoVisualManager2003), -1},
      {"vs2005", RUNTIME_CLASS(CDovoVisualManagerVS2005), -1},
      {"vs2008", RUNTIME_CLASS(CDovoVisualManagerVS2008), -1},
      {"wintheme", RUNTIME_CLASS(CDovoWinXPVisualManager), -1},
      {"office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlue},
      {"office2007-black", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlack},
      {"office2007-silver", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kSilver},
      {"office2007-aqua", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kAqua},
      {"office2010", RUNTIME_CLASS(CDovoVisualManager2010), -1},
  };
  MakeBar();
  m_frame->RecalcLayout();
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    if (look.style2007 >= 0) CDovoVisualManager2007::SetStyle(look.style2007);
    CDovoVisualManager::SetDefaultManager(look.look);
    ASSERT_TRUE(CDovoVisualManager::GetInstance()->IsKindOf(look.look));
    m_bar.RecalcLayout();

    CRect client;
    m_bar.GetClientRect(client);
    wintest::MemoryCanvas canvas(client.Size());
    m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    // The grip is drawn over the background: its corner differs from the bar's left end.
    const CRect box = m_bar.GetSizeBoxRect();
    ASSERT_FALSE(box.IsRectEmpty());
    const COLORREF background = canvas.pixel(box.left - 1, box.top + 1);
    EXPECT_LT(canvas.countPixels(background, box), box.Width() * box.Height());
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-statusbar-") + look.name + ".png"));
  }
}

}  // namespace
