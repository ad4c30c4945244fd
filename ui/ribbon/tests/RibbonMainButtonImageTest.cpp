/*
 * Checks which image the application button uses, what size it reports and where it draws it, with
 * the scenic look off and on. SolidBitmap supplies images of one known colour, so a drawing can be
 * checked by counting pixels of that colour on a memory canvas. The drawing tests also save their
 * canvases as PNG files, which serve for viewing and are not compared.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

constexpr COLORREF kRed = RGB(220, 30, 30);
constexpr COLORREF kGreen = RGB(30, 200, 30);

// A 24-bit bitmap of one colour; the button copies it.
class SolidBitmap {
 public:
  SolidBitmap(CSize size, COLORREF colour) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    // A negative height makes the rows run from the top down.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    m_bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, m_bitmap);
    CBrush brush(colour);
    CRect rect(CPoint(0, 0), size);
    ::FillRect(dc, rect, brush);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
  }
  // The object owns its handle; copying is ruled out above all because two owners would delete it
  // twice.
  ~SolidBitmap() { ::DeleteObject(m_bitmap); }
  SolidBitmap(const SolidBitmap&) = delete;
  SolidBitmap& operator=(const SolidBitmap&) = delete;
  operator HBITMAP() const { return m_bitmap; }

 private:
  HBITMAP m_bitmap = nullptr;
};

class RibbonMainButtonImageTest : public RibbonElementTest {
 protected:
  void SetUp() override {
    RibbonElementTest::SetUp();
    PutOnRibbon(m_button, CRect(0, 0, 40, 40));
  }
  void TearDown() override {
    m_ribbon.SetScenicLook(FALSE);
    RibbonElementTest::TearDown();
  }

  CDovoRibbonMainButton m_button{&m_ribbon};
};

TEST_F(RibbonMainButtonImageTest, ANewImageReplacesTheOldOneAndTheScenicLookPrefersItsOwn) {
  // Three different sizes, so the size reported tells which image the button is using.
  const SolidBitmap large(CSize(32, 30), kRed);
  const SolidBitmap small(CSize(20, 18), kRed);
  const SolidBitmap scenic(CSize(16, 14), kGreen);
  m_button.SetImage(large);
  m_button.SetImage(small);
  EXPECT_EQ(CSize(20, 18), m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
  // Setting the scenic image changes nothing while the scenic look is off.
  m_button.SetScenicImage(scenic);
  EXPECT_EQ(CSize(20, 18), m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
  m_ribbon.SetScenicLook(TRUE);
  EXPECT_EQ(CSize(16, 14), m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
  // Null removes the scenic image, and the button falls back to its ordinary one although the
  // scenic look is still on.
  m_button.SetScenicImage(nullptr);
  EXPECT_EQ(CSize(20, 18), m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
  m_button.SetImage(nullptr);
  EXPECT_EQ(CSize(0, 0), m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
}

TEST_F(RibbonMainButtonImageTest, OnlyAScenicLabelIsMeasuredAndItsSizeIsTheImageSize) {
  const SolidBitmap image(CSize(20, 18), kRed);
  m_button.SetImage(image);
  m_button.SetText(L"Application");
  m_button.SetScenicText(L"File");
  CClientDC dc(&m_ribbon);
  // Measured with the same DC that OnCalcTextSize gets below, so both use the same font.
  const CSize label = dc.GetTextExtent(L"File");
  const struct {
    BOOL scenic;
    CSize text;
    // In the scenic look the label stands in for the image, so its extent is reported and the 20
    // by 18 bitmap no longer counts.
    CSize image;
  } cases[] = {{FALSE, CSize(0, 0), CSize(20, 18)}, {TRUE, label, label}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.scenic ? "scenic" : "plain");
    m_ribbon.SetScenicLook(test.scenic);
    m_button.OnCalcTextSize(&dc);
    EXPECT_EQ(test.text, m_button.GetTextSize());
    EXPECT_EQ(test.image, m_button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
  }
}

TEST_F(RibbonMainButtonImageTest, TheImageSitsTopLeftAndTheScenicOneCentredBesideAnArrow) {
  ASSERT_EQ(1.0, dovoGlobalData.m_dpiScale) << "the positions below are at 96 dots per inch";
  const SolidBitmap image(CSize(20, 18), kRed);
  const SolidBitmap scenic(CSize(16, 16), kGreen);
  m_button.SetImage(image);
  m_button.SetScenicImage(scenic);
  const CRect rect(10, 10, 50, 50);

  wintest::MemoryCanvas plain(CSize(60, 60));
  m_button.DrawImage(CDC::FromHandle(plain.dc()), CDovoBaseRibbonElement::RibbonImageLarge, rect);
  wintest::savePng(plain, TEST_OUTPUT_DIR "/main-button-image.png");
  // The first count finds all 360 pixels in the top left corner of the rectangle; the second, over
  // the whole canvas, shows that there are no others.
  EXPECT_EQ(20 * 18, plain.countPixels(kRed, CRect(10, 10, 30, 28)));
  EXPECT_EQ(20 * 18, plain.countPixels(kRed, CRect(0, 0, 60, 60)));

  m_ribbon.SetScenicLook(TRUE);
  wintest::MemoryCanvas canvas(CSize(60, 60));
  m_button.DrawImage(CDC::FromHandle(canvas.dc()), CDovoBaseRibbonElement::RibbonImageLarge, rect);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/main-button-scenic-image.png");
  // Centred at 22..38, then moved left by half the arrow's width.
  const int left = 22 - CDovoGlyphImages::Size().cx / 2;
  // The rectangle is 40 high and the image 16, so the top is 10 + (40 - 16) / 2 = 22 and the
  // bottom 38. All 256 green pixels must lie there.
  EXPECT_EQ(16 * 16, canvas.countPixels(kGreen, CRect(left, 22, left + 16, 38)));
  EXPECT_EQ(0, canvas.countPixels(kRed, CRect(0, 0, 60, 60)));
  EXPECT_LT(0, canvas.countPixels(RGB(255, 255, 255), CRect(left + 16, 22, 50, 38))) << "the white arrow";
}

TEST_F(RibbonMainButtonImageTest, AScenicLabelIsWhiteOverAGreyShadowInPlaceOfTheImage) {
  const SolidBitmap image(CSize(20, 18), kRed);
  m_button.SetImage(image);
  m_button.SetScenicText(L"File");
  m_ribbon.SetScenicLook(TRUE);
  m_button.SetRect(CRect(0, 0, 60, 24));
  wintest::MemoryCanvas canvas(CSize(60, 24));
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The label is drawn with the font selected in the DC; the old font goes back before the canvas
  // is released.
  CFont* old = dc->SelectObject(&dovoGlobalData.m_fontMain);
  m_button.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageLarge, CRect(0, 0, 60, 24));
  dc->SelectObject(old);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/main-button-scenic-label.png");
  EXPECT_EQ(0, canvas.countPixels(kRed, CRect(0, 0, 60, 24)));
  EXPECT_LT(0, canvas.countPixels(RGB(255, 255, 255), CRect(0, 0, 60, 24)));
  // Smoothing may blend many pixels, so one exact pixel of the white text and one of the grey
  // shadow are enough.
  EXPECT_LT(0, canvas.countPixels(RGB(100, 100, 100), CRect(0, 0, 60, 24)));
}

}  // namespace
