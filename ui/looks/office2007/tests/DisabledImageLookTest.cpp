#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/tests/InkedSquareImage.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kPaper = RGB(0, 128, 0);
constexpr COLORREF kInk = RGB(128, 128, 128);
// Each image: an ink square from (4, 4) to (11, 11) on magenta.
constexpr int kImage = 16;
constexpr int kCell = 20;

enum class Look { kNone, kClassic, k2007 };

// A disabled toolbar image of a shallow and of a deep strip, drawn with the
// look in force: the ink, and the pixel one down and right of the square.
struct Probe {
  COLORREF ink;
  COLORREF belowRight;
};

HBITMAP SquareImage(int bits) { return InkedSquareImage(bits, kImage, kMagenta, CRect(4, 4, 12, 12), kInk); }

void DrawDisabled(CDC& dc, int x, int bits) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(kImage, kImage));
  HBITMAP image = SquareImage(bits);
  ASSERT_EQ(strip.AddImage(image, TRUE), 0);
  ::DeleteObject(image);
  strip.SetTransparentColor(kMagenta);
  CDovoImageDrawRecord record;
  ASSERT_TRUE(strip.PrepareDrawImage(record));
  EXPECT_TRUE(strip.Draw(&dc, x, 2, 0, FALSE, TRUE));
  strip.EndDrawImage(record);
}

// A grey ink goes half way toward the tint.
COLORREF HalfWay(COLORREF grey, COLORREF tint) {
  return RGB(GetRValue(grey) + (GetRValue(tint) - GetRValue(grey)) / 2,
             GetGValue(grey) + (GetGValue(tint) - GetGValue(grey)) / 2,
             GetBValue(grey) + (GetBValue(tint) - GetBValue(grey)) / 2);
}

class DisabledImageLookTest : public RealStyleFixture {
 protected:
  // Makes the look current; the 2007 look with its blue style.
  static void MakeLook(Look look) {
    CDovoVisualManager::SetDefaultManager(nullptr);
    if (look == Look::kClassic) CDovoVisualManager::GetInstance();
    if (look == Look::k2007) {
      ASSERT_NE(MakeCurrent(CDovoVisualManager2007::kBlue), nullptr);
    }
  }
};

// A disabled toolbar image of a strip below 24 bits is embossed under the
// classic look and flat under the 2007 one; one of 24 bits is greyed toward
// the button highlight, under the 2007 look toward its disabled tint. With
// no look the images draw as they always did.
TEST_F(DisabledImageLookTest, DisabledToolbarImagesTakeTheLooksEmbossingAndTint) {
  const struct {
    const char* name;
    Look look;
    Probe (*shallow)();
    Probe (*deep)();
  } cases[] = {
      {"no look", Look::kNone,
       [] {
         return Probe{::GetSysColor(COLOR_BTNSHADOW), kPaper};
       },
       [] {
         return Probe{HalfWay(kInk, dovoGlobalData.m_colorBtnHighlight), kPaper};
       }},
      {"classic", Look::kClassic,
       [] {
         return Probe{::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT)};
       },
       [] {
         return Probe{HalfWay(kInk, dovoGlobalData.m_colorBtnHighlight), kPaper};
       }},
      {"2007", Look::k2007,
       [] {
         return Probe{::GetSysColor(COLOR_BTNSHADOW), kPaper};
       },
       [] {
         const COLORREF tint = CDovoVisualManager::GetInstance()->GetDisabledImageTint();
         return Probe{HalfWay(kInk, tint), kPaper};
       }},
  };
  MemoryCanvas canvas({kCell * 2 * static_cast<LONG>(_countof(cases)), kCell});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, canvas.size().cx, kCell, kPaper);
  for (size_t i = 0; i < _countof(cases); ++i) {
    const auto& test = cases[i];
    SCOPED_TRACE(test.name);
    MakeLook(test.look);
    ASSERT_EQ(CDovoVisualManager::GetCurrentInstance() == nullptr, test.look == Look::kNone);
    const int shallowX = static_cast<int>(i) * 2 * kCell + 2;
    const int deepX = shallowX + kCell;
    DrawDisabled(dc, shallowX, 16);
    DrawDisabled(dc, deepX, 24);
    const Probe shallow = test.shallow();
    const Probe deep = test.deep();
    EXPECT_TRUE(pixelIs(canvas, shallowX + 6, 8, shallow.ink));
    EXPECT_TRUE(pixelIs(canvas, shallowX + 12, 14, shallow.belowRight));
    EXPECT_TRUE(pixelIs(canvas, deepX + 6, 8, deep.ink));
    EXPECT_TRUE(pixelIs(canvas, deepX + 12, 14, deep.belowRight));
  }
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ui-looks-disabled-toolbar-images.png"));
}

// The 2007 look tints disabled images with the colour of disabled toolbar
// text, which is no grey.
TEST_F(DisabledImageLookTest, The2007TintIsItsDisabledToolbarTextColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const COLORREF tint = look->GetDisabledImageTint();
  EXPECT_EQ(tint, look->GetDisabledTextColor());
  EXPECT_NE(tint, dovoGlobalData.m_colorBtnHighlight);
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(CDovoVisualManager::GetInstance()->GetDisabledImageTint(), static_cast<COLORREF>(-1));
}

}  // namespace
