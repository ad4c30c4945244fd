/*
 * Checks how a ribbon button finds an indexed image in a strip, in its category or in its group,
 * and how large it reports and draws it. Solid colours of different kinds fill the strips, so one
 * pixel of a memory canvas tells which image was drawn. The strips are filled before a button is
 * asked for a size or drawn, and a button has no image size until it has a category.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::MakeIcon;

const COLORREF kFirstSmall = RGB(200, 0, 0);
const COLORREF kSecondSmall = RGB(0, 0, 200);
const COLORREF kLarge = RGB(0, 128, 0);
const COLORREF kGroupColour = RGB(128, 0, 128);

// The source icon is destroyed as soon as it is added; the strip goes on drawing its colour
// without it.
void AddImage(CDovoToolBarImages& strip, int side, COLORREF colour) {
  const HICON icon = MakeIcon(side, colour);
  strip.AddIcon(icon);
  ::DestroyIcon(icon);
}

// A category with two small images and one large one.
class StripCategory {
 public:
  StripCategory() {
    // The image sizes are set before the first icon is added, so the strips are filled at their
    // final size.
    m_category.GetSmallImages().SetImageSize(CSize(16, 16));
    m_category.GetLargeImages().SetImageSize(CSize(32, 32));
    AddImage(m_category.GetSmallImages(), 16, kFirstSmall);
    AddImage(m_category.GetSmallImages(), 16, kSecondSmall);
    AddImage(m_category.GetLargeImages(), 32, kLarge);
  }
  CDovoRibbonCategory& get() { return m_category; }

 private:
  CDovoRibbonCategory m_category;
};

struct SizeCase {
  const char* name;
  int smallIndex;
  int largeIndex;
  CSize small;
  CSize large;
};

// An index past the strip's end has no image; a negative one neither.
const SizeCase kSizeCases[] = {
    {"both images", 1, 0, CSize(16, 16), CSize(32, 32)},
    {"small only", 0, -1, CSize(16, 16), CSize(0, 0)},
    {"past the ends", 2, 1, CSize(0, 0), CSize(0, 0)},
};

TEST(RibbonButtonStripImage, IndexedImagesTakeTheCategoryStripSizes) {
  StripCategory category;
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button(0x9101, L"Paste", c.smallIndex, c.largeIndex);
    EXPECT_EQ(button.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall), CSize(0, 0)) << "no category yet";
    button.SetParentCategory(&category.get());
    EXPECT_EQ(button.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall), c.small);
    EXPECT_EQ(button.GetImageSize(CDovoBaseRibbonElement::RibbonImageLarge), c.large);
  }
}

TEST(RibbonButtonStripImage, ADrawnButtonShowsTheImageOfItsIndex) {
  StripCategory category;
  CDovoRibbonButton button(0x9102, L"Paste", 1, 0);
  button.SetParentCategory(&category.get());
  wintest::MemoryCanvas canvas(SIZE{48, 48});
  ASSERT_TRUE(canvas.valid());
  CDC* dc = CDC::FromHandle(canvas.dc());
  // Small index 1 is the second image, so the centre pixel has to show its colour and not that of
  // the first.
  EXPECT_TRUE(button.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageSmall, CRect(4, 4, 20, 20)));
  EXPECT_EQ(canvas.pixel(12, 12), kSecondSmall);
  EXPECT_TRUE(button.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageLarge, CRect(8, 8, 40, 40)));
  // An image of 16 pixels drawn from (8, 8) would end at 24, so a coloured pixel at 38 shows the
  // full 32.
  EXPECT_EQ(canvas.pixel(38, 38), kLarge);
  // The icon handed out is the strip's image, the caller's to destroy.
  const HICON icon = button.GetIcon(FALSE);
  ASSERT_NE(icon, nullptr);
  ::DestroyIcon(icon);
}

// The group's own strip wins over the category's, drawn one pixel in from the left.
TEST(RibbonButtonStripImage, AButtonInAGroupWithImagesTakesTheGroupImage) {
  // The category also has a small image at index 0, but 16 wide and in another colour, so size and
  // pixel both tell the two strips apart.
  StripCategory category;
  CDovoRibbonButtonsGroup group;
  group.m_Images.SetImageSize(CSize(12, 12));
  AddImage(group.m_Images, 12, kGroupColour);
  group.SetParentCategory(&category.get());
  auto owned = std::make_unique<CDovoRibbonButton>(0x9103, L"Bold", 0, -1);
  // Taken before the move: the group owns the button from then on, and the object stays at the
  // same address.
  CDovoRibbonButton& button = *owned;
  group.AddButton(std::move(owned));
  EXPECT_EQ(button.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall), CSize(12, 12));
  wintest::MemoryCanvas canvas(SIZE{32, 32});
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(
      button.DrawImage(CDC::FromHandle(canvas.dc()), CDovoBaseRibbonElement::RibbonImageSmall, CRect(4, 4, 16, 16)));
  // Shifted by one pixel, the 12-wide image covers columns 5 to 16. Column 4 is left free, and
  // column 16 is coloured although it lies just outside the rect.
  EXPECT_EQ(canvas.pixel(5, 4), kGroupColour);
  EXPECT_EQ(canvas.pixel(16, 10), kGroupColour);
  EXPECT_NE(canvas.pixel(4, 10), kGroupColour);
}

}  // namespace
