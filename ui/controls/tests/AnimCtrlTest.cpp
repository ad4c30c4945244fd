/*
 * Checks how the animation control paints and steps its frames, by rendering its client area into
 * a memory canvas and reading the pixels back. The fixture creates the control on a parent that
 * paints two colours. Most image lists hold frames of one solid colour, so the pixel at the
 * control's centre tells which frame is shown. The tests send the frame timer's message themselves
 * instead of waiting for it. The last test counts paint messages instead of pixels, with a menu
 * lying over the control's edge.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoAnimCtrl.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The parent's background: one colour left of x = 100, another right of it,
// so that a control at x 80 shows both, each where the parent has it.
const COLORREF kParentLeft = RGB(0xC0, 0x30, 0x30);
const COLORREF kParentRight = RGB(0x30, 0x30, 0xC0);
const int kParentSplit = 100;
// 40 wide and 30 high, with the split 20 pixels in. The expected offsets in the tests below follow
// from these numbers.
const CRect kControl(80, 10, 120, 40);

// ShownFrame turns a colour back into its index, so the entries must differ from each other and
// from the backgrounds. MakeSolidFrames indexes by frame, so a list can have at most eight frames.
const COLORREF kFrameColors[] = {RGB(0x10, 0, 0), RGB(0x20, 0, 0), RGB(0x30, 0, 0), RGB(0x40, 0, 0),
                                 RGB(0x50, 0, 0), RGB(0x60, 0, 0), RGB(0x70, 0, 0), RGB(0x80, 0, 0)};

// The rectangles are in the parent's coordinates and FillSolidRect takes a width and a height, so
// the right part runs from x = 100 to 500. TRUE tells Windows that the background is done.
LRESULT PaintSplitBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ERASEBKGND) return ::DefWindowProcW(window, message, wParam, lParam);
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  pDC->FillSolidRect(0, 0, kParentSplit, 400, kParentLeft);
  pDC->FillSolidRect(kParentSplit, 0, 400, 400, kParentRight);
  return TRUE;
}

// An image list of `count` frames of `size`, each drawn by `paint` (frame, DC).
void MakeFrames(CImageList& list, CSize size, int count, const std::function<void(int, CDC&)>& paint) {
  // A failed ASSERT returns from this function, which therefore has to be void; the list goes back
  // through the reference.
  ASSERT_TRUE(list.Create(size.cx, size.cy, ILC_COLOR24, count, 0));
  CClientDC screen(nullptr);
  for (int frame = 0; frame < count; ++frame) {
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Compatible with the screen, not with dc: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would lose the colours.
    bitmap.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    CBitmap* previous = dc.SelectObject(&bitmap);
    paint(frame, dc);
    // The bitmap has to leave the DC before the list reads it and before its destructor deletes
    // it.
    dc.SelectObject(previous);
    // Add returns the index of the new image, so this also proves that the list began empty and
    // keeps the frames in drawing order.
    ASSERT_EQ(frame, list.Add(&bitmap, static_cast<CBitmap*>(nullptr)));
  }
}

void MakeSolidFrames(CImageList& list, CSize size, int count) {
  MakeFrames(list, size, count,
             [size](int frame, CDC& dc) { dc.FillSolidRect(0, 0, size.cx, size.cy, kFrameColors[frame]); });
}

// The control with its frames set as a loader of frames would set them.
class ShownAnim : public CDovoAnimCtrl {
 public:
  void ShowOwn(CSize frame) {
    m_pImages = &m_imagesOwn;
    m_sizeFrame = frame;
  }
  // Keeps just the pointer: the caller owns the list and must keep it alive while the control
  // draws from it.
  void Show(CImageList* pImages, CSize frame) {
    m_pImages = pImages;
    m_sizeFrame = frame;
  }
  void SetBackground(COLORREF color) { m_clrBack = color; }
  CImageList& OwnImages() { return m_imagesOwn; }
};

class AnimCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_parent = std::make_unique<wintest::TestWindow>(SIZE{300, 200}, PaintSplitBackground);
    ASSERT_TRUE(m_anim.Create(L"", WS_CHILD | WS_VISIBLE, kControl, CWnd::FromHandle(m_parent->handle()), 100));
  }
  // Destroys the window while m_anim is still whole; by the time the CWnd destructor runs, the
  // derived parts are gone.
  void TearDown() override {
    if (m_anim.GetSafeHwnd() != nullptr) m_anim.DestroyWindow();
  }

  wintest::MemoryCanvas Drawn() { return wintest::renderClient(m_anim.GetSafeHwnd()); }

  // The frame the control shows now, -1 when its centre has no frame colour.
  int ShownFrame() {
    // Samples (20, 15). A 20 by 10 frame in the middle covers x 10 to 29 and y 10 to 19, so it
    // holds this point.
    const COLORREF centre = Drawn().pixel(kControl.Width() / 2, kControl.Height() / 2);
    for (int frame = 0; frame < static_cast<int>(std::size(kFrameColors)); ++frame) {
      if (kFrameColors[frame] == centre) return frame;
    }
    return -1;
  }

  // The result starts with the frame shown before any step, so it has steps + 1 entries.
  std::vector<int> ShownFramesOverSteps(int steps) {
    std::vector<int> shown = {ShownFrame()};
    for (int step = 0; step < steps; ++step) {
      // SendMessage returns after the control has handled the tick, so the next rendering already
      // sees the new frame.
      m_anim.SendMessage(WM_TIMER, CDovoAnimCtrl::kFrameTimer);
      shown.push_back(ShownFrame());
    }
    return shown;
  }

  std::unique_ptr<wintest::TestWindow> m_parent;
  ShownAnim m_anim;
};

TEST_F(AnimCtrlTest, WithoutImagesOnlyTheBackgroundShows) {
  const int width = kControl.Width();
  const int height = kControl.Height();
  // 100 - 80 = 20, so each parent colour must fill 20 * 30 = 600 pixels of the control.
  const int split = kParentSplit - kControl.left;
  wintest::MemoryCanvas parentShown = Drawn();
  EXPECT_EQ(split * height, parentShown.countPixels(kParentLeft, CRect(0, 0, split, height)));
  EXPECT_EQ((width - split) * height, parentShown.countPixels(kParentRight, CRect(split, 0, width, height)));

  const COLORREF own = RGB(0x22, 0x88, 0x44);
  m_anim.SetBackground(own);
  EXPECT_EQ(width * height, Drawn().countPixels(own, CRect(0, 0, width, height)));

  // A list without a handle is no list either.
  CImageList empty;
  // A frame size is set as well, so nothing but the missing handle can keep the frame from being
  // drawn.
  m_anim.Show(&empty, CSize(10, 10));
  EXPECT_EQ(width * height, Drawn().countPixels(own, CRect(0, 0, width, height)));
}

TEST_F(AnimCtrlTest, FramesRunThroughTheShownListAndWrap) {
  CImageList borrowed;
  MakeSolidFrames(borrowed, CSize(20, 10), 8);
  // Three frames wait in the control's own list while the borrowed one shows. The first run passes
  // frame 2, so the count comes from the shown list.
  MakeSolidFrames(m_anim.OwnImages(), CSize(20, 10), 3);

  m_anim.Show(&borrowed, CSize(20, 10));
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}), ShownFramesOverSteps(9));

  // Changing the list keeps the frame index: the first run ended on 1, so this one starts there
  // and wraps after 2.
  m_anim.ShowOwn(CSize(20, 10));
  EXPECT_EQ((std::vector<int>{1, 2, 0, 1, 2}), ShownFramesOverSteps(4));
}

TEST_F(AnimCtrlTest, OnlyTheFrameTimerStepsTheFrames) {
  MakeSolidFrames(m_anim.OwnImages(), CSize(20, 10), 8);
  m_anim.ShowOwn(CSize(20, 10));
  m_anim.SendMessage(WM_TIMER, CDovoAnimCtrl::kFrameTimer + 1);
  EXPECT_EQ(0, ShownFrame());
  m_anim.SendMessage(WM_TIMER, CDovoAnimCtrl::kFrameTimer);
  EXPECT_EQ(1, ShownFrame());
}

// Each pixel of the frame tells where in the frame it is.
COLORREF FramePixel(int x, int y) { return RGB(x, y, 0x80); }

TEST_F(AnimCtrlTest, AFrameLargerThanTheControlIsCutEquallyOnBothSides) {
  // Odd overhangs: 21 and 21 pixels, halved toward zero to 10 on each side.
  const CSize frame(kControl.Width() + 21, kControl.Height() + 21);
  MakeFrames(m_anim.OwnImages(), frame, 1, [frame](int, CDC& dc) {
    for (int y = 0; y < frame.cy; ++y) {
      for (int x = 0; x < frame.cx; ++x) dc.SetPixelV(x, y, FramePixel(x, y));
    }
  });
  m_anim.ShowOwn(frame);
  wintest::MemoryCanvas drawn = Drawn();
  wintest::savePng(drawn, TEST_OUTPUT_DIR "/anim-large-frame.png");
  const struct { int x, y; } probes[] = {{0, 0}, {kControl.Width() - 1, 0}, {0, kControl.Height() - 1}, {17, 11}};
  // (40 - 61) / 2 is -10, so control column 0 shows frame column 10 and column 39 shows 49. The
  // frame is shifted and cut, not scaled.
  for (const auto& probe : probes) {
    EXPECT_EQ(FramePixel(probe.x + 10, probe.y + 10), drawn.pixel(probe.x, probe.y))
        << "at " << probe.x << "," << probe.y;
  }
}

TEST_F(AnimCtrlTest, AFrameSmallerThanTheControlSitsInTheMiddle) {
  MakeSolidFrames(m_anim.OwnImages(), CSize(11, 9), 1);
  m_anim.ShowOwn(CSize(11, 9));
  m_anim.SetBackground(RGB(0xFF, 0xFF, 0xFF));
  wintest::MemoryCanvas drawn = Drawn();
  wintest::savePng(drawn, TEST_OUTPUT_DIR "/anim-frame.png");
  // (40 - 11) / 2 = 14 and (30 - 9) / 2 = 10.
  EXPECT_EQ(11 * 9, drawn.countPixels(kFrameColors[0], CRect(14, 10, 25, 19)));
  // The same 99 pixels over the whole control: the frame is drawn once, with none of it outside
  // the middle.
  EXPECT_EQ(11 * 9, drawn.countPixels(kFrameColors[0], CRect(0, 0, kControl.Width(), kControl.Height())));
}

TEST_F(AnimCtrlTest, ANewFrameRefreshesTheShadowOfAnOpenMenuOverTheControl) {
  const int shadow = 4;
  CRect control;
  m_anim.GetWindowRect(control);
  CDovoPopupMenu menu;
  auto item = std::make_unique<CDovoToolbarMenuButton>();
  item->m_rect = CRect(0, 0, 30, 20);
  menu.GetMenuBar()->AddItem(std::move(item));
  menu.m_nShadowDepth = shadow;
  ASSERT_TRUE(menu.Create(CWnd::FromHandle(m_parent->handle()), control.left - 100, control.top, nullptr));
  // The menu's right shadow falls on the control's left edge.
  CRect window;
  menu.GetWindowRect(window);
  // Puts the menu window's right edge at control.left + 2, an overlap of half the shadow's depth.
  menu.SetWindowPos(nullptr, control.left + shadow / 2 - window.Width(), control.top, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Handles the paints left from creating and moving the menu, which the recorder would otherwise
  // count.
  wintest::pumpPendingMessages();

  wintest::MessageRecorder recorder;
  recorder.watch(m_anim.GetSafeHwnd(), wintest::WindowRole::child);
  const auto paints = [&recorder] {
    return std::count_if(recorder.messages().begin(), recorder.messages().end(),
                         [](const wintest::RecordedMessage& m) { return m.message == WM_PAINT; });
  };
  // The control has no image list here; a tick is expected to repaint it all the same.
  m_anim.SendMessage(WM_TIMER, CDovoAnimCtrl::kFrameTimer);
  EXPECT_EQ(paints(), 1) << "no menu is active: the new frame alone";

  recorder.clear();
  CDovoPopupMenu::SetActiveMenu(&menu);
  m_anim.SendMessage(WM_TIMER, CDovoAnimCtrl::kFrameTimer);
  EXPECT_GT(paints(), 1) << "the control paints again under the shadow, which is then drawn over it";
  EXPECT_EQ(menu.m_nShadowDepth, shadow) << "the shadow is refreshed, not dropped";
  // The active menu is static and menu is a local, so the pointer is cleared before the menu goes.
  CDovoPopupMenu::SetActiveMenu(nullptr);
  menu.DestroyWindow();
}

}  // namespace
