/*
 * Tests the map that keeps the drawn pieces of one appointment, each with a day range, a rectangle
 * and border flags. Days are added one at a time with their rectangles, and the map either extends
 * the last part or starts a new one. The first test covers that joining, the second the lookups by
 * day and by point, and the third the resetting of a single part.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/planner/CDovoAppointmentDSExMap.h"
#include "ui/planner/CDovoAppointmentDSMap.h"

namespace {

COleDateTime Day(int day) { return COleDateTime(2024, 5, day, 0, 0, 0); }

// Days are in May 2024. In border, 1 marks the part where the appointment begins and 2 the part
// where it ends, so a single part has 3 and a middle one 0.
struct Expected {
  int firstDay;
  int lastDay;
  int border;
  CRect rect;
};

void ExpectParts(const CDovoAppointmentDSMap& map, const std::vector<Expected>& expected) {
  // A wrong count leaves the helper here, so the loop never asks for a part that does not exist.
  ASSERT_EQ(map.GetCount(), static_cast<INT_PTR>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& part = map.GetAt(static_cast<INT_PTR>(i));
    EXPECT_EQ(part.start, Day(expected[i].firstDay)) << "part " << i;
    EXPECT_EQ(part.finish, Day(expected[i].lastDay)) << "part " << i;
    EXPECT_EQ(part.drawStruct->border, expected[i].border) << "part " << i;
    EXPECT_EQ(part.drawStruct->rect, expected[i].rect) << "part " << i;
  }
}

// Days join when they follow one another and share a row: 1, 2 and 3 May at the same height become
// one part from x 0 to 150. A missing day, another row or joining switched off starts a new part.
// Adding a day that is already covered replaces the part's rectangle instead of widening it, so
// (5, 5, 6, 6) is what remains.
TEST(AppointmentDSMapTest, DaysJoinIntoPartsOnOneRowWithoutGaps) {
  const struct {
    const char* name;
    BOOL concatenate;
    std::vector<std::pair<int, CRect>> days;
    std::vector<Expected> parts;
  } cases[] = {
      {"three days on a row",
       TRUE,
       {{1, CRect(0, 10, 50, 20)}, {2, CRect(50, 10, 100, 20)}, {3, CRect(100, 10, 150, 20)}},
       {{1, 3, 3, CRect(0, 10, 150, 20)}}},
      {"a gap of two days",
       TRUE,
       {{1, CRect(0, 10, 50, 20)}, {3, CRect(100, 10, 150, 20)}},
       {{1, 1, 1, CRect(0, 10, 50, 20)}, {3, 3, 2, CRect(100, 10, 150, 20)}}},
      {"three week rows",
       TRUE,
       {{7, CRect(300, 10, 350, 20)}, {8, CRect(0, 40, 50, 50)}, {15, CRect(0, 70, 50, 80)}},
       {{7, 7, 1, CRect(300, 10, 350, 20)}, {8, 8, 0, CRect(0, 40, 50, 50)}, {15, 15, 2, CRect(0, 70, 50, 80)}}},
      {"joining off",
       FALSE,
       {{1, CRect(0, 10, 50, 20)}, {2, CRect(50, 10, 100, 20)}},
       {{1, 1, 1, CRect(0, 10, 50, 20)}, {2, 2, 2, CRect(50, 10, 100, 20)}}},
      {"a covered day takes the new rectangle",
       TRUE,
       {{1, CRect(0, 10, 50, 20)}, {2, CRect(50, 10, 100, 20)}, {2, CRect(5, 5, 6, 6)}},
       {{1, 2, 3, CRect(5, 5, 6, 6)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoAppointmentDSMap map;
    map.SetConcatenate(c.concatenate);
    for (const auto& day : c.days) map.Add(Day(day.first), day.second);
    ExpectParts(map, c.parts);
  }
}

// Finding by day works on hidden parts too, while hit tests and visible rectangles pass over them
// until visible is set. An empty map must answer every lookup with null or an empty result.
TEST(AppointmentDSMapTest, LookupsSeeOnlyVisibleParts) {
  CDovoAppointmentDSExMap map;
  EXPECT_EQ(map.Find(Day(1)), nullptr);
  EXPECT_EQ(map.HitTest(CPoint(1, 1)), nullptr);
  EXPECT_TRUE(map.GetVisibleRect(TRUE).IsRectNull());
  EXPECT_FALSE(map.HitTestText(CPoint(1, 1)));

  map.Add(Day(7), CRect(300, 10, 350, 20));
  map.Add(Day(8), CRect(0, 40, 50, 50));
  map.Add(Day(15), CRect(0, 70, 50, 80));
  EXPECT_EQ(map.Find(Day(8)), map.GetAt(1).drawStruct);
  EXPECT_EQ(map.Find(Day(9)), nullptr);
  EXPECT_EQ(map.HitTest(CPoint(10, 45)), nullptr) << "no part is visible yet";
  EXPECT_TRUE(map.GetVisibleRect(FALSE).IsRectNull());

  // The cast relies on this map creating the extended struct for its parts, which the dynamic_cast
  // below confirms on another part.
  auto* middle = static_cast<CDovoAppointmentDrawStructEx*>(map.Find(Day(8)));
  ASSERT_NE(dynamic_cast<CDovoAppointmentDrawStructEx*>(map.Find(Day(7))), nullptr);
  middle->visible = TRUE;
  middle->textRect = CRect(20, 40, 50, 50);
  map.Find(Day(15))->visible = TRUE;
  EXPECT_EQ(map.HitTest(CPoint(10, 45)), middle);
  EXPECT_EQ(map.HitTest(CPoint(320, 15)), nullptr);
  EXPECT_TRUE(map.IsPointIn(CPoint(0, 70)));
  EXPECT_FALSE(map.IsPointIn(CPoint(50, 70))) << "the right edge is outside";
  // TRUE asks for the first visible part and FALSE for the last; the part of 7 May is still
  // hidden, so the first is that of 8 May.
  EXPECT_EQ(map.GetVisibleRect(TRUE), CRect(0, 40, 50, 50));
  EXPECT_EQ(map.GetVisibleRect(FALSE), CRect(0, 70, 50, 80));
  EXPECT_TRUE(map.HitTestText(CPoint(20, 45)));
  // The text begins at x 20, so 19 hits the part but not its text.
  EXPECT_FALSE(map.HitTestText(CPoint(19, 45)));

  map.RemoveAll();
  EXPECT_EQ(map.GetCount(), 0);
}

TEST(AppointmentDSMapTest, ResetEmptiesEveryField) {
  CDovoAppointmentDrawStructEx part;
  part.rect = CRect(1, 2, 3, 4);
  part.border = 3;
  part.visible = TRUE;
  part.partial = 1;
  part.editRect = CRect(1, 1, 2, 2);
  part.textRect = CRect(1, 1, 2, 2);
  CDovoAppointmentDrawStruct& base = part;
  // Called through the base type on purpose: the fields of the extended struct are cleared only if
  // Reset is virtual and overridden.
  base.Reset();
  EXPECT_TRUE(part.rect.IsRectNull());
  EXPECT_EQ(part.border, 0);
  EXPECT_FALSE(part.visible);
  EXPECT_EQ(part.partial, 0);
  EXPECT_TRUE(part.editRect.IsRectNull());
  EXPECT_TRUE(part.textRect.IsRectNull());
}

}  // namespace
