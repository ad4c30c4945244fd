/*
 * Checks which picture a custom ribbon button shows. With an index into the customization strip it
 * shows that square; with -1 it takes the image of the ribbon's button that sends the same
 * command, or none. Each test first prepares the ribbon with FillStrip or AddOwnButton, then sets
 * up the shared button with CustomButton and compares the reported sizes with a pixel that was
 * really drawn.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

constexpr UINT kCommand = 0x9201;
// The colours differ from each other and from the white background, so one pixel tells which image
// was drawn.
const COLORREF kStripColours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)};

// The customization's images: three 20 x 20 squares of one colour each.
void FillStrip(CDovoToolBarImages& strip) {
  wintest::MemoryCanvas canvas(CSize(60, 20));
  CDC* dc = CDC::FromHandle(canvas.dc());
  for (int i = 0; i < 3; ++i) dc->FillSolidRect(20 * i, 0, 20, 20, kStripColours[i]);
  CBitmap bitmap;
  // Made compatible with the canvas's DC, not with copy: a new memory DC holds a monochrome
  // bitmap, and a bitmap compatible with that would lose the colours.
  bitmap.CreateCompatibleBitmap(dc, 60, 20);
  CDC copy;
  copy.CreateCompatibleDC(dc);
  CBitmap* old = copy.SelectObject(&bitmap);
  copy.BitBlt(0, 0, 60, 20, dc, 0, 0, SRCCOPY);
  copy.SelectObject(old);
  strip.SetImageSize(CSize(20, 20));
  // Detach gives up the handle, so bitmap's destructor does not delete the image handed to the
  // strip.
  strip.AddImage(static_cast<HBITMAP>(bitmap.Detach()));
}

class RibbonButtonCustomImageTest : public RibbonElementTest {
 protected:
  // A custom button on the ribbon that sends the command.
  CDovoRibbonButton& CustomButton(int nCustomImage) {
    m_custom.SetID(kCommand);
    m_custom.SetText(L"Archive");
    m_custom.SetCustom();
    m_custom.m_nCustomImageIndex = nCustomImage;
    PutOnRibbon(m_custom, CRect(0, 0, 60, 40));
    return m_custom;
  }
  // The ribbon's own button with the command, with icons of 32 and 16 pixels.
  void AddOwnButton() {
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"Home")->AddPanel(L"Mail");
    panel->Add(std::make_unique<CDovoRibbonButton>(kCommand, L"Archive", ribbontest::MakeIcon(32, RGB(200, 100, 0)),
                                                   FALSE, ribbontest::MakeIcon(16, RGB(200, 100, 0)), TRUE));
  }
  COLORREF DrawnColour(CDovoRibbonButton& button, CDovoBaseRibbonElement::RibbonImageType type) {
    wintest::MemoryCanvas canvas(CSize(40, 40));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    if (!button.DrawImage(dc, type, CRect(4, 4, 36, 36))) return RGB(255, 255, 255);
    // An image of 16 pixels drawn from the rect's corner at (4, 4) covers 4 to 19 both ways, so it
    // includes this pixel.
    return dc->GetPixel(10, 10);
  }
  CDovoRibbonButton m_custom;
};

TEST_F(RibbonButtonCustomImageTest, ACustomButtonShowsItsImageFromTheCustomizationStrip) {
  FillStrip(m_ribbon.m_CustomImages);
  CDovoRibbonButton& button = CustomButton(1);
  EXPECT_EQ(CSize(20, 20), button.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall));
  EXPECT_TRUE(button.HasImage(CDovoBaseRibbonElement::RibbonImageSmall));
  EXPECT_EQ(kStripColours[1], DrawnColour(button, CDovoBaseRibbonElement::RibbonImageSmall));
  // A custom button never lays out large, whatever its image.
  EXPECT_FALSE(button.HasLargeMode());
}

TEST_F(RibbonButtonCustomImageTest, WithoutItsOwnImageACustomButtonShowsTheImageOfTheRibbonsButton) {
  const COLORREF none = RGB(255, 255, 255);
  const struct {
    const char* name;
    UINT id;
    BOOL ownButton;
    CSize large;
    CSize small;
    COLORREF drawn;
  } cases[] = {
      {"a button of the ribbon sends the command", kCommand, TRUE, CSize(32, 32), CSize(16, 16), RGB(200, 100, 0)},
      {"no button of the ribbon sends the command", kCommand, FALSE, CSize(0, 0), CSize(0, 0), none},
      {"no command", 0, TRUE, CSize(0, 0), CSize(0, 0), none},
  };
  // The fixture's ribbon lives through all cases, so each one first removes the categories;
  // otherwise the second case would still find the button added by the first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    while (m_ribbon.GetCategoryCount() > 0) m_ribbon.RemoveCategory(0);
    if (c.ownButton) AddOwnButton();
    CDovoRibbonButton& button = CustomButton(-1);
    // CustomButton sets kCommand each time, so the case's own id has to be set after it.
    button.SetID(c.id);
    EXPECT_EQ(c.large, button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge));
    EXPECT_EQ(c.small, button.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall));
    EXPECT_EQ(c.small != CSize(0, 0), button.HasImage(CDovoBaseRibbonElement::RibbonImageSmall));
    EXPECT_EQ(c.drawn, DrawnColour(button, CDovoBaseRibbonElement::RibbonImageSmall));
  }
}

}  // namespace
