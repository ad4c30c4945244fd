/*
 * Checks which toolbar button a tip takes its icon from. The fixture builds a bar with three
 * buttons by hand, and pointAt moves the real cursor before it sets a description, which is when
 * the tip looks for a button. The tests then read the icon size and paint the icon into a memory
 * canvas to count pixels of a known colour. The image strips are reached through the toolbar class
 * and not through one bar, so they are filled in a test or SetUp and cleared again in TearDown.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoToolTipCtrl.h"

namespace {

constexpr COLORREF kNormal = RGB(0, 128, 0);
constexpr COLORREF kMenu = RGB(0, 0, 160);

// Fills a strip with one 16 x 15 image of one colour, 24 bits deep.
void FillStrip(CDovoToolBarImages& strip, COLORREF colour) {
  strip.SetImageSize(CSize(16, 15));
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, colour);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}

// A tip owned by a toolbar with an image button, a separator and a text
// button; the test owns the buttons.
class ToolTipToolbarButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // The qualified name calls CWnd's Create, whatever the toolbar class declares under that name.
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30),
                                   CWnd::FromHandle(m_host.handle()), 1));
    // The rectangles decide what a test point hits: (12, 12) is in this button, (28, 12) in the
    // separator, (40, 12) in the text button, and (150, 12) is right of the last edge at 55 but
    // still on the 200 wide bar.
    add(101, 0, TBBS_CHECKBOX | TBBS_CHECKED, CRect(1, 1, 24, 23));
    add(0, -1, TBBS_SEPARATOR, CRect(24, 1, 32, 23));
    add(102, -1, 0, CRect(32, 1, 55, 23));
    FillStrip(CDovoToolBar::SharedImages().normal, kNormal);
    ASSERT_TRUE(m_tip.Create(&m_bar));
  }
  void TearDown() override {
    m_tip.DestroyWindow();
    // The list holds bare pointers to buttons owned by m_buttons, so it is emptied before the bar
    // goes.
    m_bar.m_Buttons.RemoveAll();
    m_bar.DestroyWindow();
    CDovoToolBar::SharedImages().normal.Clear();
    CDovoToolBar::SharedImages().menu.Clear();
  }
  void add(UINT id, int image, UINT style, CRect rect) {
    auto button = std::make_unique<CDovoToolbarButton>();
    button->m_nID = id;
    button->m_iImage = image;
    button->m_nStyle = style;
    button->m_rect = rect;
    button->m_strText = L"Text";
    button->m_pWndParent = &m_bar;
    m_bar.m_Buttons.AddTail(button.get());
    m_buttons.push_back(std::move(button));
  }
  // Puts the pointer over a point of the bar and lets the tip find its button.
  void pointAt(CPoint point) {
    m_bar.ClientToScreen(&point);
    ::SetCursorPos(point.x, point.y);
    m_tip.SetDescription(L"");
  }
  // How many pixels of the colour the tip's icon has.
  int iconPixels(COLORREF colour) {
    wintest::MemoryCanvas canvas(SIZE{16, 15});
    if (!m_tip.OnDrawIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 16, 15))) return -1;
    return canvas.countPixels(colour, RECT{0, 0, 16, 15});
  }

  wintest::RecordingLook m_look;
  wintest::TestWindow m_host{SIZE{240, 80}};
  // Declared before the bar, so the buttons are destroyed after it.
  std::vector<std::unique_ptr<CDovoToolbarButton>> m_buttons;
  CDovoToolBar m_bar;
  CDovoToolTipCtrl m_tip;
};

TEST_F(ToolTipToolbarButtonTest, TheTipOfAButtonShowsTheButtonsImage) {
  pointAt(CPoint(12, 12));
  EXPECT_EQ(m_tip.GetIconSize(), CSize(16, 15));
  // The icon has 16 x 15 = 240 pixels; asking for more than 150 proves that the image fills most
  // of it without demanding an exact match.
  EXPECT_GT(iconPixels(kNormal), 150);
  EXPECT_EQ(m_buttons[0]->m_nStyle, static_cast<UINT>(TBBS_CHECKBOX | TBBS_CHECKED)) << "the button keeps its state";
}

TEST_F(ToolTipToolbarButtonTest, MenuImagesGoFirst) {
  // Both strips now hold an image at index 0, so the colour tells which one was used.
  FillStrip(CDovoToolBar::SharedImages().menu, kMenu);
  pointAt(CPoint(12, 12));
  EXPECT_GT(iconPixels(kMenu), 150);
  EXPECT_EQ(iconPixels(kNormal), 0);
}

TEST_F(ToolTipToolbarButtonTest, NoButtonOrNoImageGivesNoIcon) {
  // In the last case a button is found, so the drawing call succeeds and leaves no pixel of the
  // colour: 0, not -1. The icon size is empty in all three.
  const struct {
    const char* name;
    CPoint point;
    int pixels;
  } cases[] = {
      {"separator", CPoint(28, 12), -1},
      {"beside the buttons", CPoint(150, 12), -1},
      {"button without an image", CPoint(40, 12), 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    pointAt(test.point);
    EXPECT_EQ(m_tip.GetIconSize(), CSize(0, 0));
    EXPECT_EQ(iconPixels(kNormal), test.pixels);
  }
}

TEST_F(ToolTipToolbarButtonTest, ATipOfAnotherWindowHasNoToolbarButton) {
  CDovoToolTipCtrl tip;
  // The owner is the host window, so the tip must find no button although the cursor is over the
  // bar's image button.
  ASSERT_TRUE(tip.Create(CWnd::FromHandle(m_host.handle())));
  CPoint point(12, 12);
  m_bar.ClientToScreen(&point);
  ::SetCursorPos(point.x, point.y);
  tip.SetDescription(L"");
  EXPECT_EQ(tip.GetIconSize(), CSize(0, 0));
  tip.DestroyWindow();
}

}  // namespace
