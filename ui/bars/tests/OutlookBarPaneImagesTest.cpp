/*
 * Checks that panes without images of their own draw the shared image list with its transparent
 * colour left out. The fixture builds a ringed bitmap, reaches the shared list through a pane and
 * puts the bitmap in as image 0. One test spoils the list's shadow image and expects a newly
 * constructed pane to repair it; the other paints real buttons and counts pixels by colour. The
 * list outlives the fixture, so it is cleared before and after a test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "testing/win32/win32/BitmapPixel.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kIcon = RGB(0, 96, 192);
constexpr COLORREF kPaneColour = RGB(80, 96, 128);
constexpr int kImage = 24;
// The icon fills the image but for a transparent ring this wide.
constexpr int kRing = 6;

// A 24-bit image: the icon colour inside a ring of magenta.
HBITMAP CreateRingedImage() {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kImage;
  // The negative height makes the bitmap top-down, so row 0 is the top row.
  info.bmiHeader.biHeight = -kImage;
  info.bmiHeader.biPlanes = 1;
  // At 24 bits the colours are stored exactly, so tests may compare pixels for equality.
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = ::CreateCompatibleDC(nullptr);
  // The previous bitmap is kept so that it can be selected back before the DC is deleted; the
  // caller must receive a bitmap that is selected nowhere.
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  CDC* cdc = CDC::FromHandle(dc);
  cdc->FillSolidRect(0, 0, kImage, kImage, kMagenta);
  // With 24 and 6 the icon is a 12 x 12 square from 6,6 up to but not including 18,18.
  cdc->FillSolidRect(kRing, kRing, kImage - 2 * kRing, kImage - 2 * kRing, kIcon);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return bitmap;
}

// The panes without images of their own share one list, which lives for
// the whole program: each test starts it with the ringed image alone and
// leaves it empty.
class OutlookBarPaneImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_pane = std::make_unique<CDovoOutlookBarPane>();
    // This call hands the list back through m_shared, which is null until then.
    m_pane->OnChangeImageStrip(nullptr, m_shared);
    ASSERT_NE(m_shared, nullptr);
    m_shared->Clear();
    HBITMAP image = CreateRingedImage();
    ASSERT_EQ(m_pane->AddImage(image), 0);
    ::DeleteObject(image);
  }
  void TearDown() override {
    if (m_pane->GetSafeHwnd() != nullptr) m_pane->DestroyWindow();
    m_shared->Clear();
  }

  wintest::TestWindow m_host{SIZE{200, 300}};
  std::unique_ptr<CDovoOutlookBarPane> m_pane;
  CDovoToolBarImages* m_shared = nullptr;
};

TEST_F(OutlookBarPaneImagesTest, ANewPaneRemakesTheSharedShadowImageOnTheTransparentColour) {
  // Something gave the shared list another transparent colour and made its
  // shadow image on that.
  m_shared->SetTransparentColor(dovoGlobalData.m_colorFace);
  ASSERT_TRUE(m_shared->CreateStateImage(1));
  ASSERT_NE(m_shared->GetShadowImage(), nullptr);
  // Pixel 1,1 lies inside the 6 pixel ring, so anything but magenta here proves the damage is in
  // place before the repair is tested.
  ASSERT_NE(wintest::bitmapPixel(m_shared->GetShadowImage(), 1, 1), kMagenta) << "the ring was shadowed too";

  // The constructor alone is the step under test; nothing else touches the list before the checks
  // below.
  CDovoOutlookBarPane another;
  EXPECT_EQ(m_shared->GetTransparentColor(), kMagenta);
  ASSERT_NE(m_shared->GetShadowImage(), nullptr);
  EXPECT_EQ(wintest::bitmapPixel(m_shared->GetShadowImage(), 1, 1), kMagenta) << "the ring stays transparent";
  // The middle, 12,12, belongs to the icon, so a shadow image that is magenta throughout would
  // fail.
  EXPECT_NE(wintest::bitmapPixel(m_shared->GetShadowImage(), kImage / 2, kImage / 2), kMagenta)
      << "the icon is shadowed";
}

TEST_F(OutlookBarPaneImagesTest, ButtonsOfEveryStateShowNoneOfTheTransparentColour) {
  ASSERT_TRUE(m_pane->Create(CWnd::FromHandle(m_host.handle()), WS_CHILD | WS_VISIBLE | CBRS_LEFT, 1));
  m_pane->m_clrBackColor = kPaneColour;
  m_pane->EnableTextLabels(TRUE);
  ASSERT_TRUE(m_pane->AddButton(0, L"Inbox", 101));
  ASSERT_TRUE(m_pane->AddButton(0, L"Disabled", 102));
  ASSERT_TRUE(m_pane->AddButton(0, L"Pressed", 103));
  m_pane->SetButtonStyle(1, TBBS_DISABLED);
  m_pane->SetButtonStyle(2, TBBS_CHECKED);
  m_pane->SetWindowPos(nullptr, 0, 0, 100, 240, SWP_NOZORDER | SWP_NOACTIVATE);

  wintest::MemoryCanvas canvas(SIZE{100, 240});
  // RDW_UPDATENOW paints before the call returns, so the copy below finds finished pixels.
  m_pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  CWindowDC screen(m_pane.get());
  ::BitBlt(canvas.dc(), 0, 0, 100, 240, screen.GetSafeHdc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/outlook-pane-states.png"));

  const RECT all = {0, 0, 100, 240};
  EXPECT_EQ(canvas.countPixels(kMagenta, all), 0);
  for (int i = 0; i < 3; ++i) {
    const CRect button = m_pane->GetButton(i)->m_rect;
    EXPECT_GT(canvas.countPixels(kPaneColour, button), 0) << i << ": the ground shows around the image";
  }
  EXPECT_GT(canvas.countPixels(kIcon, m_pane->GetButton(0)->m_rect), 0) << "the enabled icon in its colour";
}

}  // namespace
