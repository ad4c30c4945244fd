#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/docking/DovoMarkerPicture.h"
#include "ui/docking/CDovoSDCentralGroupMarker.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

using docktest::SmartDockingTest;

const COLORREF kBackdrop = RGB(200, 204, 210);

// Puts a premultiplied picture on the canvas with the constant alpha.
void Blend(wintest::MemoryCanvas& canvas, HBITMAP picture, CPoint at, BYTE alpha) {
  BITMAP info = {};
  ::GetObject(picture, sizeof(info), &info);
  HDC source = ::CreateCompatibleDC(canvas.dc());
  HGDIOBJ previous = ::SelectObject(source, picture);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
  CDovoToolBarImages::GetAlphaBlend()(canvas.dc(), at.x, at.y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth,
                                      info.bmHeight, blend);
  ::SelectObject(source, previous);
  ::DeleteDC(source);
}

// Puts a drawing keyed by the transparent colour on the canvas.
template <typename Draw>
void Key(wintest::MemoryCanvas& canvas, CSize size, CPoint at, Draw draw) {
  wintest::MemoryCanvas drawing(SIZE{size.cx, size.cy});
  draw(*CDC::FromHandle(drawing.dc()));
  CDovoToolBarImages::GetTransparentBlt()(canvas.dc(), at.x, at.y, size.cx, size.cy, drawing.dc(), 0, 0, size.cx,
                                          size.cy, CDovoDockManager::GetSmartDockingParams().m_clrTransparent);
}

const CPoint kGroupAt(195, 14);

// The four side markers in a row, the left one lit, then the central group
// with its left marker lit and the centre marker on or off, as the windows
// show them.
wintest::MemoryCanvas DrawTheme(CDovoSmartDockingManager& manager, int centreState) {
  wintest::MemoryCanvas canvas(SIZE{320, 140});
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, 320, 140, kBackdrop);
  manager.GetMarker(0)->Highlight(TRUE);
  for (int side = 0; side < 4; ++side) {
    CDovoMarkerBmpWnd& window = manager.GetMarker(side)->GetWindow();
    const CSize size = manager.GetMarker(side)->GetSize();
    const CPoint at(10 + side * 45, 10);
    if (window.m_bAlphaMode) {
      HBITMAP picture = window.RenderAlphaPicture(size);
      Blend(canvas, picture, at, window.m_bLit ? 255 : 192);
      ::DeleteObject(picture);
    } else {
      Key(canvas, size, at, [&](CDC& dc) { window.Paint(dc, size); });
    }
  }
  CDovoSDCentralGroup& group = *manager.GetCentralGroup();
  group.ShowAt(CRect(0, 0, 10, 10), centreState);
  group.GetMarker(4)->Highlight(TRUE);
  const CPoint at = kGroupAt;
  if (group.IsAlphaMode()) {
    HBITMAP picture = group.RenderAlphaPicture();
    Blend(canvas, picture, at, 255);
    ::DeleteObject(picture);
  } else {
    Key(canvas, group.GetSize(), at, [&](CDC& dc) { group.PaintTo(dc); });
  }
  return canvas;
}

// Every built-in theme drawn for a person to look at; each shows its lit
// markers apart from the others and its centre marker only while it is on.
TEST_F(SmartDockingTest, EveryThemeDrawsItsMarkersAndGroup) {
  dovoGlobalData.m_layeredWindowsSupported = TRUE;
  for (const int theme : {1, 2, 3, 4}) {
    SCOPED_TRACE(theme);
    UseTheme(theme);
    CDovoSmartDockingManager& manager = MakeManager();
    wintest::MemoryCanvas canvas = DrawTheme(manager, 1);
    EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/smart-docking-theme-" + std::to_string(theme) + ".png"));

    // The right marker, unlit, stands beside the lit left one: their
    // pictures differ although both are arrows on the same ground.
    const CSize size = manager.GetMarker(0)->GetSize();
    int differing = 0;
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        differing += canvas.pixel(10 + x, 10 + y) != canvas.pixel(55 + size.cx - 1 - x, 10 + y) ? 1 : 0;
      }
    }
    EXPECT_GT(differing, 20) << "the lit left marker against the mirrored right one";

    // The centre marker shows in the group only while it is on; the probe
    // lies on the top bar of its window sign.
    CDovoSDCentralGroupMarker& centre = *manager.GetCentralGroup()->GetMarker(8);
    const CPoint probe = kGroupAt + centre.GetOffset() + CSize(centre.GetSize().cx / 2, centre.GetSize().cy * 39 / 100);
    wintest::MemoryCanvas without = DrawTheme(manager, 0);
    EXPECT_NE(without.pixel(probe.x, probe.y), canvas.pixel(probe.x, probe.y));
    m_manager.reset();
  }
}

// A custom marker image of 24 bits has no alpha of its own: in alpha mode
// it takes it from the transparent colour, fades by the constant alpha like
// the built-in ones, and keeps its black pixels.
TEST(SmartDockingPictureKeyedTest, AnImageWithoutAlphaFadesByTheConstantAlphaAndKeepsItsBlack) {
  const COLORREF key = CDovoDockManager::GetSmartDockingParams().m_clrTransparent;
  CClientDC screen(nullptr);
  BITMAPINFO header = {};
  header.bmiHeader.biSize = sizeof(header.bmiHeader);
  header.bmiHeader.biWidth = 3;
  header.bmiHeader.biHeight = 1;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP image = ::CreateDIBSection(screen.GetSafeHdc(), &header, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(image, nullptr);
  // Blue, green, red per pixel.
  auto* bytes = static_cast<BYTE*>(bits);
  const COLORREF colours[] = {key, RGB(0, 0, 0), RGB(255, 0, 0)};
  for (int x = 0; x < 3; ++x) {
    bytes[x * 3] = GetBValue(colours[x]);
    bytes[x * 3 + 1] = GetGValue(colours[x]);
    bytes[x * 3 + 2] = GetRValue(colours[x]);
  }
  const struct {
    BYTE alpha;
    std::uint32_t black;
    std::uint32_t red;
  } cases[] = {{255, 0xFF000000u, 0xFFFF0000u}, {192, 0xC0000000u, 0xC0C00000u}};
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.alpha));
    DovoMarkerPicture picture(CSize(3, 1));
    ASSERT_TRUE(picture.IsValid());
    picture.BlendImage(image, CRect(0, 0, 3, 1), CRect(0, 0, 3, 1), test.alpha);
    HBITMAP result = picture.Detach();
    std::uint32_t pixels[3] = {};
    header.bmiHeader.biBitCount = 32;
    ASSERT_EQ(::GetDIBits(screen.GetSafeHdc(), result, 0, 1, pixels, &header, DIB_RGB_COLORS), 1);
    ::DeleteObject(result);
    EXPECT_EQ(pixels[0], 0u) << "the transparent colour is clear";
    EXPECT_EQ(pixels[1], test.black);
    // Premultiplied: the colour scales with the alpha, give or take one.
    EXPECT_NEAR(static_cast<double>((pixels[2] >> 16) & 0xFF), static_cast<double>((test.red >> 16) & 0xFF), 1.0);
    EXPECT_EQ(pixels[2] >> 24, test.red >> 24);
    header.bmiHeader.biBitCount = 24;
  }
  ::DeleteObject(image);
}

}  // namespace
