#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/BitmapPixel.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/tests/ToolBarTesting.h"

namespace {

// Resources of ToolBarResources.rc.
constexpr UINT kStandardToolBar = 128;
constexpr UINT kStandardImages = 200;
constexpr UINT kSmallToolBar = 129;
constexpr UINT kSmallImages = 201;
constexpr UINT kOtherSmallImages = 202;
constexpr UINT kGreyImages = 203;
constexpr UINT kSeparatorsToolBar = 130;
constexpr UINT kTruncatedToolBar = 131;
constexpr UINT kMissingToolBar = 999;

// The top left pixel of a bitmap.
COLORREF FirstPixel(HBITMAP bitmap) {
  const std::vector<DWORD> pixels = wintest::bitmapPixels(bitmap);
  if (pixels.empty()) return CLR_INVALID;
  const DWORD pixel = pixels[0];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// Gives the button face its colour back, however the test ends.
class ButtonFaceColour {
 public:
  ButtonFaceColour() : m_saved(::GetSysColor(kElement)) {}
  ~ButtonFaceColour() {
    ::SetSysColors(1, &kElement, &m_saved);
    dovoGlobalData.UpdateSysColors();
  }
  ButtonFaceColour(const ButtonFaceColour&) = delete;
  ButtonFaceColour& operator=(const ButtonFaceColour&) = delete;
  void Set(COLORREF colour) const { ::SetSysColors(1, &kElement, &colour); }
  COLORREF Saved() const { return m_saved; }

 private:
  static constexpr int kElement = COLOR_BTNFACE;
  COLORREF m_saved;
};

class ToolBarResourcesTest : public testing::Test {
 protected:
  ClassWideToolBarState m_classState;
};

// The application's toolbar: nine positions with three separators, 48 x 58
// images with a 3-pixel frame around each.
TEST_F(ToolBarResourcesTest, TheStandardToolBarResourceGivesItsButtonsAndSizes) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kStandardToolBar, 0, 0, FALSE, 0, 0, kStandardImages));
  EXPECT_EQ(bar.Commands(), (std::vector<int>{32863, 0, 32860, 0, 32865, 32878, 0, 32893, 32894}));
  EXPECT_EQ(bar.GetResourceID(), kStandardToolBar);
  EXPECT_EQ(bar.GetImageSize(), CSize(48, 58));
  EXPECT_EQ(bar.GetButtonSize(), CSize(54, 64));
  EXPECT_EQ(bar.SharedImages().normal.GetCount(), 6);
  const struct {
    int index;
    int image;
  } images[] = {{0, 0}, {2, 1}, {4, 2}, {5, 3}, {7, 4}, {8, 5}};
  for (const auto& expected : images) {
    EXPECT_EQ(bar.GetButton(expected.index)->m_iImage, expected.image) << expected.index;
    EXPECT_EQ(CDovoToolBar::GetDefaultImage(bar.GetItemID(expected.index)), expected.image) << expected.index;
  }
  EXPECT_EQ(bar.GetButtonStyle(1), static_cast<UINT>(TBBS_SEPARATOR));
  EXPECT_EQ(bar.m_originalButtons.GetCount(), 9);
}

// The application loads its toolbar and then sets its own sizes.
TEST_F(ToolBarResourcesTest, SizesSetAfterTheResourceWin) {
  CDovoToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kStandardToolBar, 0, 0, FALSE, 0, 0, kStandardImages));
  ASSERT_TRUE(CDovoToolBar::SetSizes(CSize(55, 55), CSize(47, 47)));
  EXPECT_EQ(bar.GetButtonSize(), CSize(55, 55));
  EXPECT_EQ(bar.GetImageSize(), CSize(47, 47));
}

// Buttons grow with the screen's image scale, images do not: they are
// resized when drawn.
TEST_F(ToolBarResourcesTest, TheImageScaleGrowsTheButtonsOfAResource) {
  dovoGlobalData.m_dpiScale = 1.5;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  EXPECT_EQ(bar.GetButtonSize(), CSize(33, 32));
  EXPECT_EQ(bar.GetImageSize(), CSize(16, 15));
  // Once the shared images were resized for the screen, another resource
  // keeps the sizes all bars already use.
  ASSERT_TRUE(bar.SharedImages().normal.SmoothResize(1.5));
  TestToolBar second;
  ASSERT_TRUE(second.LoadToolBar(kStandardToolBar, 0, 0, FALSE, 0, 0, kStandardImages));
  EXPECT_EQ(second.GetButtonSize(), CSize(33, 32));
  EXPECT_EQ(second.GetImageSize(), CSize(16, 15));
  EXPECT_EQ(second.Commands().size(), 9u);
}

TEST_F(ToolBarResourcesTest, ABarThatKeepsItsSizeIgnoresTheImageScale) {
  dovoGlobalData.m_dpiScale = 1.5;
  dovoGlobalData.m_scaleImagesByDpi = TRUE;
  TestToolBar bar;
  bar.m_lockedNoDpiScale = TRUE;
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, TRUE, 0, 0, kSmallImages));
  EXPECT_EQ(bar.GetButtonSize(), CSize(22, 21));
}

// Bars loaded one after another append their images to the shared strip;
// each bar's buttons count from where its images begin.
TEST_F(ToolBarResourcesTest, ASecondBarsImagesFollowTheFirstBarsInTheSharedStrip) {
  TestToolBar first;
  ASSERT_TRUE(first.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  TestToolBar second;
  ASSERT_TRUE(second.LoadToolBar(kSeparatorsToolBar, 0, 0, FALSE, 0, 0, kOtherSmallImages));
  EXPECT_EQ(first.SharedImages().normal.GetCount(), 6);
  EXPECT_EQ(second.m_firstImage, 3);
  EXPECT_EQ(first.GetButton(2)->m_iImage, 1);
  EXPECT_EQ(second.GetButton(0)->m_iImage, 3);
  EXPECT_EQ(second.GetButton(3)->m_iImage, 4);
  EXPECT_EQ(CDovoToolBar::GetDefaultImage(102), 4);
}

// Bars of one bitmap share its images.
TEST_F(ToolBarResourcesTest, BarsOfOneBitmapShareItsImages) {
  TestToolBar first;
  ASSERT_TRUE(first.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  TestToolBar second;
  ASSERT_TRUE(second.LoadToolBar(kSeparatorsToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  EXPECT_EQ(first.SharedImages().normal.GetCount(), 3);
  EXPECT_EQ(second.m_firstImage, 0);
  EXPECT_EQ(second.GetButton(3)->m_iImage, 1);
}

// A locked bar has images and sizes of its own and leaves the shared ones alone.
TEST_F(ToolBarResourcesTest, ALockedBarKeepsItsImagesAndSizesToItself) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, TRUE, 0, 0, kSmallImages));
  EXPECT_TRUE(bar.IsLocked());
  EXPECT_EQ(bar.GetButtonSize(), CSize(22, 21));
  EXPECT_EQ(bar.m_lockedImages.normal.GetCount(), 3);
  EXPECT_EQ(bar.SharedImages().normal.GetCount(), 0);
  EXPECT_EQ(CDovoToolBar::GetDefaultImage(101), -1);
  CDovoToolBar ordinary;
  EXPECT_EQ(ordinary.GetButtonSize(), CSize(23, 22));
  EXPECT_EQ(bar.GetButton(0)->m_bLocked, TRUE);
}

// A list that starts with a separator gets no leading separator; the bar's
// reset state still has every position.
TEST_F(ToolBarResourcesTest, ALeadingSeparatorIsLeftOut) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kSeparatorsToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  EXPECT_EQ(bar.Commands(), (std::vector<int>{101, 0, 0, 102, 0}));
  EXPECT_EQ(bar.m_originalButtons.GetCount(), 6);
}

TEST_F(ToolBarResourcesTest, AMissingOrShortResourceLoadsNothing) {
  const struct {
    const char* name;
    UINT resource;
  } cases[] = {{"missing", kMissingToolBar}, {"count past the end", kTruncatedToolBar}};
  for (const auto& test : cases) {
    TestToolBar bar;
    EXPECT_FALSE(bar.LoadToolBar(test.resource, 0, 0, FALSE, 0, 0, kSmallImages)) << test.name;
    EXPECT_EQ(bar.GetCount(), 0) << test.name;
    EXPECT_EQ(bar.GetResourceID(), 0u) << test.name;
    EXPECT_EQ(bar.SharedImages().normal.GetCount(), 0) << test.name;
  }
}

// Without a bitmap of the resource's ID and no other named, the images are
// missing and the bar stays as it was.
TEST_F(ToolBarResourcesTest, AMissingBitmapFailsTheLoad) {
  TestToolBar bar;
  EXPECT_FALSE(bar.LoadToolBar(kSeparatorsToolBar));
  EXPECT_EQ(bar.GetCount(), 0);
  EXPECT_EQ(bar.GetResourceID(), 0u);
}

// Reloading a bar's resource reuses the images it already has.
TEST_F(ToolBarResourcesTest, ReloadingABarKeepsItsImages) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  EXPECT_EQ(bar.SharedImages().normal.GetCount(), 3);
  EXPECT_EQ(bar.Commands(), (std::vector<int>{101, 0, 102}));
}

// The Customize dialog's reset takes back what the user did to the buttons;
// a bar the user made has no resource to go back to and keeps its buttons.
TEST_F(ToolBarResourcesTest, RestoringTheOriginalStateGivesTheResourcesButtonsBeforeTheChevron) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, 0, 0, FALSE, 0, 0, kSmallImages));
  bar.AddChevron();
  bar.RemoveButton(0);
  bar.InsertButtonCopy(CDovoToolbarButton(555, -1, L"Added"), 1);
  ASSERT_EQ(bar.Commands(), (std::vector<int>{0, 555, 102, -1}));
  ASSERT_TRUE(bar.CanBeRestored());

  EXPECT_TRUE(bar.RestoreOriginalState());
  EXPECT_EQ(bar.Commands(), (std::vector<int>{101, 0, 102, -1}));

  TestToolBar userBar;
  userBar.InsertButtonCopy(CDovoToolbarButton(555, -1, L"Added"));
  EXPECT_FALSE(userBar.CanBeRestored());
  EXPECT_FALSE(userBar.RestoreOriginalState());
  EXPECT_EQ(userBar.Commands(), (std::vector<int>{555}));
}

TEST_F(ToolBarResourcesTest, LoadBitmapFillsTheStripsOfEachRole) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadBitmap(kSmallImages, kSmallImages, kSmallImages, FALSE, kSmallImages, kSmallImages));
  auto& shared = bar.SharedImages();
  for (const CDovoToolBarImages* strip :
       {&shared.normal, &shared.cold, &shared.menu, &shared.disabled, &shared.menuDisabled}) {
    EXPECT_EQ(strip->GetCount(), 3);
  }
  EXPECT_EQ(shared.large.GetCount(), 0);
  EXPECT_FALSE(bar.LoadBitmap(kSmallImages, kMissingToolBar));
}

// Loading maps the light grey of the images to the button face; a new
// colour scheme loads the images again in its colours, the shared strips and
// a locked bar's own alike.
TEST_F(ToolBarResourcesTest, ANewColourSchemeLoadsTheImagesAgainInItsColours) {
  const struct {
    const char* name;
    BOOL locked;
  } cases[] = {{"shared", FALSE}, {"locked", TRUE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::TestWindow host(SIZE{200, 60});
    ButtonFaceColour colour;
    TestToolBar bar;
    ASSERT_TRUE(bar.Create(CWnd::FromHandle(host.handle()), WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(kSmallToolBar, kGreyImages, 0, test.locked, 0, 0, kGreyImages));
    const TestToolBar::ImageStrips& strips = test.locked ? bar.m_lockedImages : bar.SharedImages();
    for (const CDovoToolBarImages* strip : {&strips.normal, &strips.cold}) {
      EXPECT_EQ(FirstPixel(strip->GetImageWell()), colour.Saved());
    }

    const COLORREF face = RGB(10, 200, 30);
    colour.Set(face);
    bar.SendMessage(WM_SYSCOLORCHANGE);

    for (const CDovoToolBarImages* strip : {&strips.normal, &strips.cold}) {
      EXPECT_EQ(FirstPixel(strip->GetImageWell()), face);
      EXPECT_EQ(strip->GetCount(), 2);
    }
    EXPECT_EQ(dovoGlobalData.m_colorFace, face);
    bar.DestroyWindow();
    CDovoToolBar::CleanUp();
  }
}

// A locked bar that loads other images has only those.
TEST_F(ToolBarResourcesTest, ALockedBarsNewImagesReplaceItsOldOnes) {
  TestToolBar bar;
  ASSERT_TRUE(bar.LoadBitmap(kSmallImages, kSmallImages, 0, TRUE));
  ASSERT_TRUE(bar.LoadBitmap(kGreyImages, kGreyImages, 0, TRUE));
  EXPECT_EQ(bar.m_lockedImages.normal.GetCount(), 2);
  EXPECT_EQ(bar.m_lockedImages.cold.GetCount(), 2);
  EXPECT_EQ(bar.m_lockedImages.normal.GetResourceOffset(kSmallImages), -1);
  EXPECT_EQ(bar.m_lockedImages.normal.GetResourceOffset(kGreyImages), 0);
}

}  // namespace
