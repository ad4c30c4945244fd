/*
 * Checks that the property list's group fill and group text colour switch together from the plain
 * face pair to the bar pair as soon as one of the list's two flags is set; a null list gets the
 * plain pair.
 */
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/StyledPropertyList.h"

namespace {

using PropertyListColorsTest = ClassicLookTest;

TEST_F(PropertyListColorsTest, GroupsTakeBarColoursWhenEitherFlagIsSet) {
  StyledList plain(FALSE, FALSE), lookStyle(TRUE, FALSE), barColors(FALSE, TRUE), both(TRUE, TRUE);
  struct Case {
    const char* name;
    CDovoPropertyList* list;
    COLORREF group;
    COLORREF text;
  };
  const Case cases[] = {
      {"no list", nullptr, kFace, kDarkShadow},
      {"plain", &plain, kFace, kDarkShadow},
      {"look style", &lookStyle, kBarFace, kBarDarkShadow},
      {"bar colours", &barColors, kBarFace, kBarDarkShadow},
      {"both", &both, kBarFace, kBarDarkShadow},
  };
  // The row's name is streamed so that a failure says which list it was.
  for (const Case& c : cases) {
    EXPECT_EQ(m_look->GetPropertyGroupColor(c.list), c.group) << c.name;
    EXPECT_EQ(m_look->GetPropertyGroupTextColor(c.list), c.text) << c.name;
  }
}

}  // namespace
