#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

struct NestingCase {
  BOOL outside;
  std::vector<BOOL> scopes;
};

// Opens the scopes from `level` inward; in each the flag is its value, and
// after each the flag is back to what it was.
void Nest(const std::vector<BOOL>& scopes, size_t level) {
  if (level == scopes.size()) return;
  const BOOL before = CDovoToolBarImages::IsDrawingOnGlass();
  {
    CDovoDrawOnGlass scope(scopes[level]);
    EXPECT_EQ(scopes[level], CDovoToolBarImages::IsDrawingOnGlass()) << "in scope " << level;
    Nest(scopes, level + 1);
    EXPECT_EQ(scopes[level], CDovoToolBarImages::IsDrawingOnGlass()) << "in scope " << level << " after the inner";
  }
  EXPECT_EQ(before, CDovoToolBarImages::IsDrawingOnGlass()) << "after scope " << level;
}

TEST(DrawOnGlass, SetsTheFlagForItsSpanAndNests) {
  const NestingCase kCases[] = {
      {FALSE, {TRUE}},      {TRUE, {FALSE}},        {FALSE, {TRUE, FALSE, TRUE}},
      {TRUE, {TRUE, TRUE}}, {FALSE, {FALSE, TRUE}}, {TRUE, {FALSE, FALSE, TRUE, FALSE}},
  };
  for (const NestingCase& c : kCases) {
    CDovoToolBarImages::SetDrawingOnGlass(c.outside);
    Nest(c.scopes, 0);
    EXPECT_EQ(c.outside, CDovoToolBarImages::IsDrawingOnGlass());
  }
  CDovoToolBarImages::SetDrawingOnGlass(FALSE);
}

}  // namespace
