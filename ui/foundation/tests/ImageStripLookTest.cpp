#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/tests/InkedSquareImage.h"
#include "ui/foundation/DovoImageLook.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kPaper = RGB(0, 128, 0);
constexpr COLORREF kInk = RGB(128, 128, 128);
constexpr COLORREF kTint = RGB(0, 0, 200);
constexpr COLORREF kShadowBase = RGB(200, 100, 0);
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
// Each image: an ink square from (4, 4) to (11, 11) on magenta.
constexpr int kImage = 16;
constexpr int kCell = 20;

// The answers a case's look gives; none while no look is in force.
const DovoImageLook* s_answers = nullptr;

BOOL ReadAnswers(DovoImageLook& look) {
  if (s_answers == nullptr) return FALSE;
  look = *s_answers;
  return TRUE;
}

HBITMAP SquareImage(int bits) { return InkedSquareImage(bits, kImage, kMagenta, CRect(4, 4, 12, 12), kInk); }

enum class State { kDisabled, kShadow, kGray };

struct LookCase {
  const char* name;
  const DovoImageLook* look;
  int bits;
  State state;
  COLORREF (*ink)();         // inside the square
  COLORREF (*belowRight)();  // one pixel down and right of its corner
};

DovoImageLook Look(BOOL emboss, BOOL shadows, COLORREF shadowBase, COLORREF tint, double luminosity) {
  DovoImageLook look;
  look.embossDisabled = emboss;
  look.shadowHighlighted = shadows;
  look.shadowBase = shadowBase;
  look.disabledTint = tint;
  look.grayLuminosity = luminosity;
  return look;
}

const DovoImageLook kEmbossing = Look(TRUE, FALSE, kNone, kNone, 1.0);
const DovoImageLook kFlat = Look(FALSE, FALSE, kNone, kNone, 1.0);
const DovoImageLook kTinted = Look(FALSE, FALSE, kNone, kTint, 1.0);
const DovoImageLook kShadowing = Look(FALSE, TRUE, kShadowBase, kNone, 1.0);
const DovoImageLook kDarkGray = Look(FALSE, FALSE, kNone, kNone, 0.5);

// Masked images are painted with the system's brushes.
COLORREF ButtonShadow() { return ::GetSysColor(COLOR_BTNSHADOW); }
COLORREF ButtonHighlight() { return ::GetSysColor(COLOR_BTNHIGHLIGHT); }
COLORREF Paper() { return kPaper; }
// A grey ink goes half way toward the tint (the button highlight without one).
COLORREF HalfWay(COLORREF grey, COLORREF tint) {
  return RGB(GetRValue(grey) + (GetRValue(tint) - GetRValue(grey)) / 2,
             GetGValue(grey) + (GetGValue(tint) - GetGValue(grey)) / 2,
             GetBValue(grey) + (GetBValue(tint) - GetBValue(grey)) / 2);
}

// Shallow disabled images are embossed only where the look says so; deep
// ones are greyed toward the look's tint; shadow images take the look's
// shadow colour; grey images its luminosity. Without a look every image
// draws as it always did.
const LookCase kCases[] = {
    {"no look, shallow, disabled", nullptr, 16, State::kDisabled, ButtonShadow, Paper},
    {"embossing, shallow, disabled", &kEmbossing, 16, State::kDisabled, ButtonShadow, ButtonHighlight},
    {"flat, shallow, disabled", &kFlat, 16, State::kDisabled, ButtonShadow, Paper},
    {"no look, deep, disabled", nullptr, 24, State::kDisabled,
     [] { return HalfWay(kInk, dovoGlobalData.m_colorBtnHighlight); }, Paper},
    {"embossing, deep, disabled", &kEmbossing, 24, State::kDisabled,
     [] { return HalfWay(kInk, dovoGlobalData.m_colorBtnHighlight); }, Paper},
    {"tinted, deep, disabled", &kTinted, 24, State::kDisabled, [] { return HalfWay(kInk, kTint); }, Paper},
    {"no look, shallow, shadow", nullptr, 16, State::kShadow, ButtonShadow, Paper},
    {"shadowing, shallow, shadow", &kShadowing, 16, State::kShadow,
     [] { return CDovoDrawManager::ScaleColorPercent(kShadowBase, 67); }, Paper},
    // The grey weights add up to a hair under one, and grey levels are cut.
    {"no look, deep, grey", nullptr, 24, State::kGray, [] { return RGB(127, 127, 127); }, Paper},
    {"dark grey, deep, grey", &kDarkGray, 24, State::kGray, [] { return RGB(63, 63, 63); }, Paper},
};

class ImageStripLookTest : public ::testing::Test {
 protected:
  void SetUp() override { m_previous = DovoSetImageLookReader(ReadAnswers); }
  void TearDown() override {
    s_answers = nullptr;
    DovoSetImageLookReader(m_previous);
  }

 private:
  DovoImageLookReader m_previous = nullptr;
};

// One image of a fresh strip in the case's state, at (x, y) of the canvas.
void DrawCase(const LookCase& test, CDC& dc, int x, int y) {
  s_answers = test.look;
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(kImage, kImage));
  HBITMAP image = SquareImage(test.bits);
  ASSERT_EQ(strip.AddImage(image, TRUE), 0);
  ::DeleteObject(image);
  strip.SetTransparentColor(kMagenta);
  CDovoImageDrawRecord record;
  record.gray = test.state == State::kGray;
  ASSERT_TRUE(strip.PrepareDrawImage(record));
  EXPECT_TRUE(strip.Draw(&dc, x, y, 0, FALSE, test.state == State::kDisabled, FALSE, test.state == State::kShadow));
  strip.EndDrawImage(record);
  s_answers = nullptr;
}

TEST_F(ImageStripLookTest, DisabledShadowAndGreyImagesFollowTheLook) {
  MemoryCanvas canvas({kCell * static_cast<LONG>(_countof(kCases)), kCell});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, canvas.size().cx, kCell, kPaper);
  for (size_t i = 0; i < _countof(kCases); ++i) {
    const LookCase& test = kCases[i];
    SCOPED_TRACE(test.name);
    const int x = static_cast<int>(i) * kCell + 2;
    DrawCase(test, dc, x, 2);
    EXPECT_TRUE(pixelIs(canvas, x + 6, 2 + 6, test.ink()));
    EXPECT_TRUE(pixelIs(canvas, x + 12, 2 + 12, test.belowRight()));
    EXPECT_TRUE(pixelIs(canvas, x + 1, 2 + 1, kPaper)) << "the transparent colour is not drawn";
  }
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ui-foundation-image-strip-looks.png"));
}

// High contrast wants no shadow image, whatever the look asks.
TEST_F(ImageStripLookTest, HighContrastBuildsNoShadowImage) {
  const BOOL saved = dovoGlobalData.m_highContrastBlack;
  const struct {
    BOOL highContrast;
    bool shadowImage;
  } cases[] = {{FALSE, true}, {TRUE, false}};
  for (const auto& c : cases) {
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    s_answers = &kShadowing;
    CDovoToolBarImages strip;
    strip.SetImageSize(CSize(kImage, kImage));
    HBITMAP image = SquareImage(16);
    strip.AddImage(image, TRUE);
    ::DeleteObject(image);
    strip.SetTransparentColor(kMagenta);
    CDovoImageDrawRecord record;
    ASSERT_TRUE(strip.PrepareDrawImage(record));
    strip.EndDrawImage(record);
    EXPECT_EQ(strip.GetShadowImage() != nullptr, c.shadowImage) << c.highContrast;
  }
  dovoGlobalData.m_highContrastBlack = saved;
}

}  // namespace
