/*
 * Draws a ribbon tab off screen twice, once with a name and once with an empty one, and takes the
 * columns where the pixels differ as the extent of the name. The tests compare that extent with
 * the width given to the tab. The named picture is also saved as a PNG in the test output
 * directory.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

constexpr int kCanvasWidth = 120;
constexpr int kCanvasHeight = 24;

// The columns where a tab drawn with a name differs from one drawn without.
CRect TextColumns(LPCTSTR name, int tabWidth, const char* picture) {
  wintest::MemoryCanvas named(CSize(kCanvasWidth, kCanvasHeight));
  wintest::MemoryCanvas blank(CSize(kCanvasWidth, kCanvasHeight));
  // Both canvases go through the same steps, so whatever the tab draws besides its name cancels
  // out in the comparison.
  for (auto [canvas, text] : {std::pair{&named, name}, std::pair{&blank, L""}}) {
    CDovoRibbonCategory category;
    category.SetName(text);
    category.GetTab().SetRect(CRect(0, 0, tabWidth, kCanvasHeight));
    CDC* dc = CDC::FromHandle(canvas->dc());
    CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
    category.GetTab().OnDraw(dc);
    dc->SelectObject(oldFont);
  }
  wintest::savePng(named, std::string(TEST_OUTPUT_DIR "/") + picture + ".png");
  // Starts inverted, so the first differing pixel sets both edges, and with no difference left
  // stays above right, which the tests' ASSERT_LT catches. The right edge is exclusive: a last
  // differing column of 55 gives 56.
  CRect columns(INT_MAX, 0, INT_MIN, 0);
  for (int x = 0; x < kCanvasWidth; ++x) {
    for (int y = 0; y < kCanvasHeight; ++y) {
      if (named.pixel(x, y) == blank.pixel(x, y)) continue;
      columns.left = std::min<int>(columns.left, x);
      columns.right = std::max<int>(columns.right, x + 1);
    }
  }
  return columns;
}

TEST(RibbonTabDrawTest, TheNameIsCentredAndAWideOneKeepsFourPixelsEachSide) {
  const CRect shortName = TextColumns(L"Home", 100, "ribbon-tab-short-name");
  ASSERT_LT(shortName.left, shortName.right) << "the name was drawn";
  EXPECT_NEAR((shortName.left + shortName.right) / 2, 50, 2);

  const CRect wideName = TextColumns(L"Mailbox Properties And Settings", 60, "ribbon-tab-wide-name");
  ASSERT_LT(wideName.left, wideName.right) << "the name was drawn";
  EXPECT_GE(wideName.left, 4);
  EXPECT_LE(wideName.right, 56);
}

}  // namespace
