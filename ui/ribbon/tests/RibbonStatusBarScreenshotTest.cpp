/*
 * Draws the status bar, and the customize popup above it, in every look of kLooks and saves a PNG
 * of each to the test output directory. Each round switches the look with Use, lays the bar out
 * again under it and then takes the pixels into memory canvases. The automatic checks cover one
 * detail per picture, the grip or the check mark; the rest is left to the eye.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::StatusBarFrameTest;

struct Look {
  const char* name;
  CRuntimeClass* look;
  // Only the 2007 look has colour styles; -1 tells Use to set none.
  int style2007;
};

const Look kLooks[] = {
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

// The column left of an item's label where menus draw images and check marks.
int CheckColumnWidth(const CRect& item) { return item.Height(); }

class RibbonStatusBarScreenshot : public StatusBarFrameTest {
 protected:
  // The popup is closed first, while its bar still has a window; a failed ASSERT can leave it
  // open. The look is reset last, after the fixture's own clean-up, so that later tests do not
  // inherit it.
  void TearDown() override {
    if (CDovoRibbonPanelMenu* popup = m_bar.GetCustomizePopup()) popup->CloseMenu();
    StatusBarFrameTest::TearDown();
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
  }
  // The four 2007 rows share one class and differ only in style, so the style is set before the
  // class becomes the default. Dropping the old look and its style first keeps one row from
  // colouring the next.
  static void Use(const Look& look) {
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    if (look.style2007 >= 0) CDovoVisualManager2007::SetStyle(look.style2007);
    CDovoVisualManager::SetDefaultManager(look.look);
  }
};

// The empty bar of the program's main window, with its size box, in every
// look; the pictures are for a person to look at.
TEST_F(RibbonStatusBarScreenshot, TheEmptyBarWithItsSizeBoxInEachLook) {
  MakeBar();
  m_frame->RecalcLayout();
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Use(look);
    // Makes sure that the picture really shows the look it is named after.
    ASSERT_TRUE(CDovoVisualManager::GetInstance()->IsKindOf(look.look));
    m_bar.RecalcLayout();

    CRect client;
    m_bar.GetClientRect(client);
    wintest::MemoryCanvas canvas(client.Size());
    // WM_PRINTCLIENT has the bar draw its client area into the canvas, so what covers the window
    // on the screen does not matter.
    m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    // The grip is drawn over the background: its corner differs from the bar's left end.
    const CRect box = m_bar.GetSizeBoxRect();
    ASSERT_FALSE(box.IsRectEmpty());
    const COLORREF background = canvas.pixel(box.left - 1, box.top + 1);
    // Fewer background pixels than the box holds in all means that something was drawn inside it.
    EXPECT_LT(canvas.countPixels(background, box), box.Width() * box.Height());
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-statusbar-") + look.name + ".png"));
  }
}

// The customize popup over the bar, a shown and a hidden element listed,
// in every look; the pictures are for a person to look at.
TEST_F(RibbonStatusBarScreenshot, TheCustomizePopupOverTheBarInEachLook) {
  MakeBar();
  auto* ready = new CDovoRibbonStatusBarPane(0x2001, L"Ready");
  auto* caps = new CDovoRibbonStatusBarPane(0x2002, L"CAPS");
  m_bar.AddElement(ready, L"Status");
  m_bar.AddSeparator();
  m_bar.AddElement(caps, L"Caps Lock", FALSE);
  m_bar.AddExtendedElement(new CDovoRibbonStatusBarPane(0x3001, L"100%"), L"Zoom");
  m_frame->RecalcLayout();
  for (const auto& look : kLooks) {
    SCOPED_TRACE(look.name);
    Use(look);
    m_bar.RecalcLayout();
    CPoint at(10, 0);
    m_bar.ClientToScreen(&at);
    ASSERT_TRUE(m_bar.ShowContextMenu(&m_bar, at.x, at.y));
    CDovoRibbonPanelMenu* popup = m_bar.GetCustomizePopup();
    ASSERT_NE(popup, nullptr);
    // Lets the popup handle its waiting messages, painting among them, before its picture is
    // taken.
    wintest::pumpPendingMessages();
    const wintest::MemoryCanvas menu = wintest::captureWindow(popup->GetSafeHwnd());
    const wintest::MemoryCanvas bar = wintest::captureWindow(m_bar.GetSafeHwnd());
    ASSERT_TRUE(menu.valid() && bar.valid());

    // The shown element's item carries a check mark where the hidden one's has none.
    CDovoRibbonPanelMenuBar* menuBar = popup->GetRibbonBar();
    CRect bars;
    menuBar->GetWindowRect(bars);
    CRect frame;
    popup->GetWindowRect(frame);
    // Item rectangles count from the menu bar's corner, the captured picture from the popup
    // window's. With the popup at (100, 100) and the menu bar at (103, 103), an item at x 0 is
    // found at x 3 in the picture.
    const CSize offset = bars.TopLeft() - frame.TopLeft();
    CRect checked;
    CRect unchecked;
    for (int i = 0; i < menuBar->GetPanel()->GetCount(); ++i) {
      const auto* item = dynamic_cast<CDovoRibbonStatusBarCustomizeButton*>(menuBar->GetPanel()->GetElement(i));
      if (item == nullptr) continue;
      if (item->GetLinkedElement() == ready) checked = item->GetRect() + offset;
      if (item->GetLinkedElement() == caps) unchecked = item->GetRect() + offset;
    }
    ASSERT_FALSE(checked.IsRectEmpty());
    ASSERT_FALSE(unchecked.IsRectEmpty());
    // Both check columns are compared pixel by pixel over the checked item's height; the labels
    // stay outside, as they differ anyway. A single differing pixel is enough.
    int differing = 0;
    for (int y = 0; y < checked.Height(); ++y) {
      for (int x = 0; x < CheckColumnWidth(checked); ++x) {
        differing += menu.pixel(checked.left + x, checked.top + y) != menu.pixel(unchecked.left + x, unchecked.top + y);
      }
    }
    EXPECT_GT(differing, 0);

    // The popup above the bar, both as the screen shows them.
    const SIZE menuSize = menu.size();
    const SIZE barSize = bar.size();
    // As wide as the wider of the two and as high as both together. The white fill covers the
    // strip beside the narrower one, which neither copy reaches.
    const wintest::MemoryCanvas picture =
        wintest::renderDrawing(CSize(std::max(menuSize.cx, barSize.cx), menuSize.cy + barSize.cy), [&](HDC dc) {
          ::PatBlt(dc, 0, 0, std::max(menuSize.cx, barSize.cx), menuSize.cy + barSize.cy, WHITENESS);
          ::BitBlt(dc, 0, 0, menuSize.cx, menuSize.cy, menu.dc(), 0, 0, SRCCOPY);
          ::BitBlt(dc, 0, menuSize.cy, barSize.cx, barSize.cy, bar.dc(), 0, 0, SRCCOPY);
        });
    EXPECT_TRUE(
        wintest::savePng(picture, std::string(TEST_OUTPUT_DIR "/ribbon-statusbar-customize-") + look.name + ".png"));
    // The popup has to be gone before the next round drops the look it was drawn with.
    popup->CloseMenu();
    wintest::pumpPendingMessages();
  }
}

}  // namespace
