/*
 * Checks how the height of the tab strip follows from its font and images, and how the window
 * keeps the font, image list and icons it is given. The height is a stored value: after changing
 * images or font size the tests call CalcTabsHeight before reading it, while WM_SETFONT with
 * redraw brings it up to date by itself. Fonts and image lists remain the property of the tests,
 * which destroy them.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::NotingParent;
using tabbase::StripTabWnd;

// A tab window, and fonts and image lists for it.
class TabBaseHeightsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_tabs.Create(m_parent.Wnd())); }
  void TearDown() override {
    // The window goes first, so it never holds an image list that has been destroyed.
    m_tabs.DestroyWindow();
    for (const HIMAGELIST images : m_imageLists) ::ImageList_Destroy(images);
  }
  // A font whose cell is `height` pixels tall.
  static HFONT MakeFont(int height) {
    LOGFONTW font = {};
    font.lfHeight = -height;
    wcscpy(font.lfFaceName, L"Tahoma");
    return ::CreateFontIndirectW(&font);
  }
  // Measures the font on the screen. A negative lfHeight asks for a character height, which leaves
  // out the internal leading, so the cell can be taller than the number given.
  static int CellHeight(HFONT font) {
    HDC dc = ::GetDC(nullptr);
    const HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
  }
  // An image list of one image of the size, kept until the test ends.
  HIMAGELIST Images(int size) {
    // The list starts empty, and setting the count gives it one image, so index 0 is valid. What
    // the image shows is undefined; only its size matters here.
    m_imageLists.push_back(::ImageList_Create(size, size, ILC_COLOR32, 1, 0));
    ::ImageList_SetImageCount(m_imageLists.back(), 1);
    return m_imageLists.back();
  }

  NotingParent m_parent;
  StripTabWnd m_tabs;
  std::vector<HIMAGELIST> m_imageLists;
};

TEST_F(TabBaseHeightsTest, TheStripIsTallEnoughForTheLabelAndTheImage) {
  // A label needs its text height plus 7, less a margin; an image needs its own height plus 7, so
  // 8 gives 15 and 40 gives 47. The strip takes the larger. For the large font the margin is a
  // fifth of the text height, rounded down: 20 would give 20 + 7 - 4 = 23.
  const int text = dovoGlobalData.m_textHeight + 7 - dovoGlobalData.m_textMargin;
  const int large = dovoGlobalData.m_largeTextHeight + 7 - dovoGlobalData.m_largeTextHeight / 5;
  const struct {
    const char* name;
    int imageSize;
    BOOL largeFont;
    int height;
  } cases[] = {
      {"the label", 0, FALSE, text},
      {"the larger of a small image and the label", 8, FALSE, std::max(15, text)},
      {"the larger of a tall image and the label", 40, FALSE, std::max(47, text)},
      {"the large font's label", 0, TRUE, large},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the list and setting the font size in each case keeps one case from leaking into
    // the next.
    m_tabs.ClearImageList();
    if (c.imageSize > 0) {
      ASSERT_TRUE(m_tabs.SetImageList(Images(c.imageSize)));
    }
    m_tabs.SetLargeTabFont(c.largeFont);

    m_tabs.CalcTabsHeight();

    EXPECT_EQ(m_tabs.GetTabsHeight(), c.height);
  }
}

TEST_F(TabBaseHeightsTest, AFontGivenWithRedrawSetsTheHeightAtOnce) {
  const HFONT font = MakeFont(22);
  const int before = m_tabs.GetTabsHeight();

  // Without redraw the window takes the font but leaves the stored height alone.
  m_tabs.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(m_tabs.GetTabsHeight(), before);
  m_tabs.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

  // For a font given from outside, no margin is taken off the cell height.
  EXPECT_EQ(m_tabs.GetTabsHeight(), CellHeight(font) + 7);
  EXPECT_EQ(reinterpret_cast<HFONT>(m_tabs.SendMessage(WM_GETFONT)), font);
  EXPECT_EQ(m_tabs.GetTabFont()->GetSafeHandle(), font);
  // Takes the font away from the window before it is deleted.
  m_tabs.SendMessage(WM_SETFONT, 0, FALSE);
  ::DeleteObject(font);
}

// The window still holds the handle when the font is deleted. CalcTabsHeight notices that it is
// dead, drops it and measures with the main font.
TEST_F(TabBaseHeightsTest, AFontDeletedBehindTheWindowsBackIsForgotten) {
  const HFONT font = MakeFont(30);
  m_tabs.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ::DeleteObject(font);

  m_tabs.CalcTabsHeight();

  EXPECT_EQ(m_tabs.GetTabsHeight(), dovoGlobalData.m_textHeight + 7 - dovoGlobalData.m_textMargin);
  EXPECT_EQ(m_tabs.SendMessage(WM_GETFONT), 0);
  EXPECT_EQ(m_tabs.GetTabFont(), &dovoGlobalData.m_fontMain);
}

TEST_F(TabBaseHeightsTest, AnImageListHandleMustBeOne) {
  // A window handle is a valid handle of the wrong kind; it is refused and nothing is stored.
  EXPECT_FALSE(m_tabs.SetImageList(reinterpret_cast<HIMAGELIST>(m_tabs.GetSafeHwnd())));
  EXPECT_EQ(m_tabs.GetImageList(), nullptr);

  const HIMAGELIST images = Images(16);
  EXPECT_TRUE(m_tabs.SetImageList(images));
  EXPECT_EQ(m_tabs.GetImageList()->GetSafeHandle(), images);
  // The image size is read from the list, as the caller never passes it.
  EXPECT_EQ(m_tabs.GetImageSize(), CSize(16, 16));
}

TEST_F(TabBaseHeightsTest, ATabHasAnImageByItsIconOrByAnIndexIntoAList) {
  CStatic page;
  page.Create(L"", WS_CHILD, CRect(0, 20, 10, 30), &m_tabs);
  m_tabs.AddTab(&page, L"Inbox", static_cast<UINT>(-1), FALSE);
  // A shared system icon, which must not be destroyed, so there is no cleanup for it.
  const HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  // An index counts only together with a list, while an icon of the tab's own needs none. The icon
  // case comes last, so its icon cannot influence the others.
  const struct {
    const char* name;
    BOOL list;
    UINT image;
    HICON icon;
    BOOL hasImage;
  } cases[] = {
      {"nothing", FALSE, static_cast<UINT>(-1), nullptr, FALSE},
      {"an index without a list", FALSE, 0, nullptr, FALSE},
      {"no index into a list", TRUE, static_cast<UINT>(-1), nullptr, FALSE},
      {"an index into a list", TRUE, 0, nullptr, TRUE},
      {"an icon of its own", FALSE, static_cast<UINT>(-1), icon, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_tabs.ClearImageList();
    if (c.list) {
      ASSERT_TRUE(m_tabs.SetImageList(Images(16)));
    }
    m_tabs.SetTabIcon(0, c.image);
    if (c.icon != nullptr) m_tabs.SetTabHicon(0, c.icon);

    EXPECT_EQ(m_tabs.HasImage(0), c.hasImage);
  }
  // There is only tab 0, so this index is past the end and has no image.
  EXPECT_FALSE(m_tabs.HasImage(1));
}

}  // namespace
