/*
 * Checks the mapping from style number to resource name for styles 0 to 2 and for numbers on
 * either side of them, and that the look can be made from its run-time class alone.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

TEST(StyleNameTest, EachStyleHasItsColourWordAndOthersNone) {
  const struct {
    int style;
    LPCTSTR name;
  } cases[] = {{0, L"BLUE_IDX_ZAV_OFFICE2010_STYLE"},
               {1, L"SILVER_IDX_ZAV_OFFICE2010_STYLE"},
               {2, L"BLACK_IDX_ZAV_OFFICE2010_STYLE"},
               {3, L"IDX_ZAV_OFFICE2010_STYLE"},
               {-1, L"IDX_ZAV_OFFICE2010_STYLE"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(CDovoVisualManager2010::GetStyleResourceName(c.style), c.name) << c.style;
  }
}

TEST(StyleNameTest, TheLookIsMadeByItsClass) {
  // CreateObject returns a heap object that belongs to the caller.
  CObject* made = RUNTIME_CLASS(CDovoVisualManager2010)->CreateObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007)));
  delete made;
}

}  // namespace
