/*
 * Paints the drawing, tool-bar strip and skin routines onto one 320 x 300 canvas and saves it as a
 * PNG. The assertions cover just the canvas and the saving, so a wrong picture shows only to
 * someone who opens the file. Everything goes to the same device context, and some routines rework
 * what earlier ones painted, so the order of calls is part of the result.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// All bits are set, which no RGB() result can equal because RGB leaves the top byte zero, so this
// cannot be mistaken for a real colour.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// A 16 x 16 straight-alpha picture: a round badge with a soft rim.
HBITMAP Badge() {
  void* bits = nullptr;
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(CSize(16, -16), &bits);
  DWORD* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Doubling the coordinates keeps the centre, 7.5, in whole numbers. In row 7, x = 0 gives
      // 226 and is transparent, x = 1 gives 170 and is half covered, x = 2 gives 122 and is
      // opaque.
      const int d2 = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
      const DWORD alpha = d2 < 160 ? 255 : d2 < 225 ? 128 : 0;
      pixels[y * 16 + x] = alpha << 24 | (x * 16) << 16 | 0x4000 | (y * 16);
    }
  }
  return bitmap;
}

void DrawStrips(CDC& dc) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  HBITMAP badge = Badge();
  strip.AddImage(badge, TRUE);
  ::DeleteObject(badge);
  // Badge() stores colours that are not scaled by alpha, so they are converted here, before the
  // state image is made and the strip is drawn.
  strip.PreMultiply(strip.GetImageWell());
  strip.SetAlwaysFade(TRUE);
  strip.CreateStateImage(0);
  CDovoImageDrawRecord record;
  strip.PrepareDrawImage(record, CSize(0, 0), TRUE);
  strip.Draw(&dc, 10, 250, 0);
  strip.Draw(&dc, 34, 250, 0, FALSE, TRUE);
  strip.Draw(&dc, 58, 250, 0, FALSE, FALSE, FALSE, FALSE, TRUE);
  strip.EndDrawImage(record);
  strip.DrawEx(&dc, CRect(82, 242, 114, 274), 0, 3, 3);
  strip.DrawEx(&dc, CRect(122, 250, 132, 266), 0, 0, 0);
}

void DrawSkin(CDC& dc) {
  void* bits = nullptr;
  HBITMAP skin = CDovoDrawManager::CreateBitmap32(CSize(9, -9), &bits);
  DWORD* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; i < 81; ++i) {
    // Index 40 is x 4, y 4, the middle pixel; it gets the darker fill because y < 4 fails there.
    const int x = i % 9, y = i / 9;
    const bool edge = x == 0 || y == 0 || x == 8 || y == 8;
    pixels[i] = edge ? 0xFF203080 : (y < 4 ? 0xFFB0C8F0 : 0xFF90A8E0);
  }
  CDovoControlRenderer renderer;
  renderer.Create(
      CDovoControlRendererParams(skin, CLR_DEFAULT, CRect(0, 0, 9, 9), CRect(3, 3, 3, 3), CRect(), CRect()));
  renderer.Draw(&dc, CRect(150, 240, 190, 262));
  renderer.Draw(&dc, CRect(200, 236, 290, 290));
  ::DeleteObject(skin);
}

// Every drawing routine once, for a person to look at.
TEST(DrawingGalleryTest, SavesAScreenshotOfEveryRoutine) {
  wintest::MemoryCanvas canvas({320, 300});
  ASSERT_TRUE(canvas.valid());
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, 320, 300, RGB(236, 236, 236));
  CDovoDrawManager dm(dc);
  dm.FillGradient(CRect(10, 10, 70, 70), RGB(30, 60, 160), RGB(240, 200, 80), TRUE);
  dm.FillGradient(CRect(80, 10, 140, 70), RGB(30, 60, 160), RGB(240, 200, 80), FALSE, 20, 20);
  dm.FillGradientAngle(CRect(150, 10, 210, 70), RGB(30, 60, 160), RGB(240, 200, 80), 45);
  dm.Fill4ColorsGradient(CRect(220, 10, 280, 70), RGB(250, 250, 250), RGB(200, 210, 230), RGB(180, 190, 220),
                         RGB(230, 235, 245), TRUE, 40);
  dm.FillGradient(CRect(10, 80, 140, 110), RGB(200, 40, 40), RGB(40, 160, 40), FALSE);
  // This call and the next rework the left and right 40 pixels of the gradient above, so they must
  // follow it.
  dm.HighlightRect(CRect(10, 80, 50, 110), 140);
  dm.GrayRect(CRect(100, 80, 140, 110));
  // The rectangle is the left half of the angled gradient painted earlier.
  dm.MirrorRect(CRect(150, 10, 180, 70));
  dm.DrawShadow(CRect(160, 80, 220, 110), 6);
  for (int style = 0; style < 5; ++style) {
    dm.DrawLine(10, 130 + 8 * style, 140, 130 + 8 * style, RGB(20, 20, 120), style);
  }
  dm.DrawLine(150, 130, 200, 175, RGB(160, 20, 20));
  dm.DrawLineAntialiased(160.5, 128.25, 205.75, 170.5, RGB(20, 20, 160));
  dm.DrawLineAntialiased(230.2, 180.0, 310.0, 196.6, RGB(20, 20, 160));
  dm.DrawEllipse(CRect(210, 125, 260, 175), RGB(250, 220, 120), RGB(120, 60, 0));
  dm.DrawEllipse(CRect(265, 125, 310, 175), kNone, RGB(0, 90, 0), 2);
  dm.DrawRect(CRect(10, 190, 60, 230), RGB(200, 230, 250), RGB(0, 60, 120));
  dm.DrawRect(CRect(70, 190, 120, 230), kNone, RGB(120, 0, 60));
  dm.DrawFocusRect(CRect(130, 190, 180, 230), RGB(0, 0, 0));
  DrawStrips(dc);
  DrawSkin(dc);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ui-foundation-drawing.png"));
}

}  // namespace
