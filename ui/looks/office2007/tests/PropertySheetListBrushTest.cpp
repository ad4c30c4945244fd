/*
 * Tests which brush and line colour the look answers for a property sheet's list, with the style
 * in force and without it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using PropertySheetListBrushTest = RealStyleFixture;

TEST_F(PropertySheetListBrushTest, LineTakesTheClassicColourOnlyWhileTheStyleIsInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  // A known colour, so the last fallback can be recognised.
  look->m_clrSeparator = RGB(4, 5, 6);
  struct Case {
    const char* name;
    BOOL loaded;
    COLORREF alternative;
    COLORREF line;
  };
  // In force, the alternative is ignored. Unloaded, the alternative wins unless it is CLR_NONE,
  // and then m_clrSeparator is used.
  const Case cases[] = {{"in force", TRUE, RGB(1, 2, 3), dovoGlobalData.m_colorBarDarkShadow},
                        {"unloaded", FALSE, RGB(1, 2, 3), RGB(1, 2, 3)},
                        {"unloaded without an alternative", FALSE, CLR_NONE, RGB(4, 5, 6)}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    look->m_bLoaded = test.loaded;
    look->m_clrSeparatorAlt = test.alternative;
    COLORREF line = CLR_NONE;
    // Addresses are compared: the answer must be the look's own brush, not an equal one.
    EXPECT_EQ(&look->m_brBarShadow, &look->GetPropertySheetListBrush(nullptr, &line));
    EXPECT_EQ(test.line, line);
    // The line colour is optional.
    EXPECT_EQ(&look->m_brBarShadow, &look->GetPropertySheetListBrush(nullptr, nullptr));
  }
}

}  // namespace
