/*
 * Checks the arithmetic and the queries of the MFC rectangle, point and size classes against
 * values worked out by hand. Operations that produce a rectangle go through a table: the loop
 * copies a row's start value, applies the row's callable to the copy and compares the result with
 * the expected edges. Queries and the point and size operators are checked directly on fixed
 * values. The tests share no state and do not depend on their order.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The callable changes its argument in place. Operators that return a new rectangle are assigned
// back to it inside the lambda, so one comparison serves both kinds.
struct RectCase {
  const char* name;
  CRect start;
  std::function<void(CRect&)> operation;
  CRect expected;
};

TEST(CRectMembers, TableOfCases) {
  // Halves round away from zero in the MulDiv row: 1 * 3 / 2 = 1.5 gives 2 and 7 * 3 / 2 = 10.5
  // gives 11. The disjoint intersection starts from a non-empty rectangle, so the zeros prove that
  // the call wrote its result.
  const RectCase cases[] = {
      {"InflateRect xy", CRect(10, 10, 20, 20), [](CRect& r) { r.InflateRect(2, 3); }, CRect(8, 7, 22, 23)},
      {"InflateRect sides", CRect(10, 10, 20, 20), [](CRect& r) { r.InflateRect(1, 2, 3, 4); }, CRect(9, 8, 23, 24)},
      {"InflateRect rect", CRect(10, 10, 20, 20),
       [](CRect& r) {
         // The overload takes a pointer to a rectangle, so the amounts need a named object. Each
         // one pushes its own side outwards: 10 - 1, 10 - 2, 20 + 3, 20 + 4.
         CRect by(1, 2, 3, 4);
         r.InflateRect(&by);
       },
       CRect(9, 8, 23, 24)},
      {"DeflateRect xy", CRect(10, 10, 20, 20), [](CRect& r) { r.DeflateRect(2, 3); }, CRect(12, 13, 18, 17)},
      {"DeflateRect sides", CRect(10, 10, 20, 20), [](CRect& r) { r.DeflateRect(1, 2, 3, 4); }, CRect(11, 12, 17, 16)},
      {"OffsetRect", CRect(0, 0, 5, 5), [](CRect& r) { r.OffsetRect(3, -2); }, CRect(3, -2, 8, 3)},
      {"operator+= point", CRect(0, 0, 5, 5), [](CRect& r) { r += CPoint(1, 1); }, CRect(1, 1, 6, 6)},
      {"operator-= size", CRect(0, 0, 5, 5), [](CRect& r) { r -= CSize(1, 2); }, CRect(-1, -2, 4, 3)},
      {"operator+= rect inflates", CRect(5, 5, 6, 6),
       [](CRect& r) {
         // Adding a rectangle pointer grows the sides, while adding a point or a size moves the
         // whole rectangle: 5 - 1 = 4 and 6 + 1 = 7.
         CRect by(1, 1, 1, 1);
         r += &by;
       },
       CRect(4, 4, 7, 7)},
      {"MoveToXY", CRect(10, 20, 15, 30), [](CRect& r) { r.MoveToXY(0, 0); }, CRect(0, 0, 5, 10)},
      {"MoveToX", CRect(10, 20, 15, 30), [](CRect& r) { r.MoveToX(1); }, CRect(1, 20, 6, 30)},
      {"NormalizeRect", CRect(10, 30, 0, 5), [](CRect& r) { r.NormalizeRect(); }, CRect(0, 5, 10, 30)},
      {"SwapLeftRight", CRect(1, 2, 3, 4), [](CRect& r) { r.SwapLeftRight(); }, CRect(3, 2, 1, 4)},
      {"IntersectRect", CRect(), [](CRect& r) { r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 15, 15)); },
       CRect(5, 5, 10, 10)},
      {"IntersectRect disjoint", CRect(1, 1, 2, 2),
       [](CRect& r) { r.IntersectRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 6)); }, CRect(0, 0, 0, 0)},
      {"UnionRect", CRect(), [](CRect& r) { r.UnionRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 6)); }, CRect(0, 0, 6, 6)},
      {"UnionRect with empty", CRect(), [](CRect& r) { r.UnionRect(CRect(0, 0, 0, 0), CRect(5, 5, 6, 6)); },
       CRect(5, 5, 6, 6)},
      {"operator&=", CRect(0, 0, 10, 10), [](CRect& r) { r &= CRect(-5, 2, 4, 20); }, CRect(0, 2, 4, 10)},
      {"operator|=", CRect(0, 0, 10, 10), [](CRect& r) { r |= CRect(-5, 2, 4, 20); }, CRect(-5, 0, 10, 20)},
      {"SubtractRect", CRect(), [](CRect& r) { r.SubtractRect(CRect(0, 0, 10, 10), CRect(0, 5, 10, 10)); },
       CRect(0, 0, 10, 5)},
      {"MulDiv rounds", CRect(1, 3, 5, 7), [](CRect& r) { r = r.MulDiv(3, 2); }, CRect(2, 5, 8, 11)},
      {"SetRectEmpty", CRect(1, 2, 3, 4), [](CRect& r) { r.SetRectEmpty(); }, CRect(0, 0, 0, 0)},
      {"operator+ size", CRect(1, 1, 2, 2), [](CRect& r) { r = r + CSize(10, 20); }, CRect(11, 21, 12, 22)},
      {"operator- point", CRect(1, 1, 2, 2), [](CRect& r) { r = r - CPoint(1, 1); }, CRect(0, 0, 1, 1)},
      {"point + rect", CRect(1, 1, 2, 2), [](CRect& r) { r = CPoint(1, 2) + &r; }, CRect(2, 3, 3, 4)},
      {"from point and size", CRect(), [](CRect& r) { r = CRect(CPoint(2, 3), CSize(4, 5)); }, CRect(2, 3, 6, 8)},
  };
  for (const RectCase& test : cases) {
    // The table is const and the operation writes to its argument, so it works on a copy.
    CRect rect = test.start;
    test.operation(rect);
    // The comparison is a plain boolean, so the message has to spell out the edges that were
    // actually reached.
    EXPECT_TRUE(rect == test.expected) << test.name << ": " << rect.left << "," << rect.top << "," << rect.right << ","
                                       << rect.bottom;
  }
}

TEST(CRectMembers, Queries) {
  const CRect rect(10, 20, 40, 60);
  EXPECT_EQ(rect.Width(), 30);
  EXPECT_EQ(rect.Height(), 40);
  EXPECT_TRUE(rect.Size() == CSize(30, 40));
  EXPECT_TRUE(rect.TopLeft() == CPoint(10, 20));
  EXPECT_TRUE(rect.BottomRight() == CPoint(40, 60));
  // The centre is the mean of opposite edges: (10 + 40) / 2 = 25 and (20 + 60) / 2 = 40.
  EXPECT_TRUE(rect.CenterPoint() == CPoint(25, 40));
  // The left and top edges belong to the rectangle; the right and bottom ones do not. In the next
  // check 59 lies within the height, so x = 40 alone decides.
  EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
  EXPECT_FALSE(rect.PtInRect(CPoint(40, 59))) << "right edge is outside";
  EXPECT_FALSE(rect.IsRectEmpty());
  // Zero width is enough to be empty, whatever the height. Being null takes four zero coordinates,
  // which is why the same rectangle is not null below.
  EXPECT_TRUE(CRect(5, 5, 5, 10).IsRectEmpty());
  EXPECT_TRUE(CRect(5, 5, 1, 10).IsRectEmpty()) << "inverted is empty";
  EXPECT_FALSE(CRect(5, 5, 5, 10).IsRectNull());
  EXPECT_TRUE(CRect().IsRectNull());
  EXPECT_TRUE(rect != CRect(10, 20, 40, 61));

  // A non-const copy is needed to write through the corner. Only left and top change, so the
  // rectangle grows instead of moving.
  CRect moved(rect);
  moved.TopLeft() = CPoint(0, 0);
  EXPECT_TRUE(moved == CRect(0, 0, 40, 60)) << "TopLeft is a reference into the rectangle";
  // The conversion yields a pointer to the rectangle itself and copies nothing, so it is valid
  // only as long as the object lives.
  const RECT* raw = moved;
  EXPECT_EQ(raw->right, 40);
}

TEST(CPointAndCSize, Arithmetic) {
  CPoint point(3, 4);
  point += CSize(1, 1);
  EXPECT_TRUE(point == CPoint(4, 5));
  // The difference of two points is a size, while a size plus a point, further down, is a point
  // again.
  EXPECT_TRUE(CPoint(5, 5) - CPoint(2, 3) == CSize(3, 2));
  EXPECT_TRUE(-CPoint(1, -2) == CPoint(-1, 2));
  // The packed low word is 0xFFFD. It has to be sign-extended to give -3; read as unsigned it
  // would be 65533.
  EXPECT_TRUE(CPoint(static_cast<LPARAM>(MAKELONG(-3, 7))) == CPoint(-3, 7)) << "signed words";
  EXPECT_TRUE(CSize(1, 2) + CSize(3, 4) == CSize(4, 6));
  EXPECT_TRUE(CSize(1, 2) + CPoint(3, 4) == CPoint(4, 6));
  point.Offset(-4, -5);
  EXPECT_TRUE(point == CPoint(0, 0));
}

}  // namespace
