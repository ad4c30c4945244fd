/*
 * Checks the outline and border of auto-hide buttons in the VS2005 look. One table of outlines,
 * with a row for each side of alignment, serves two tests: the first compares it with the recorded
 * polyline, the second with the returned point array. The last test draws on a bitmap and checks
 * single pixels and the DC's state.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/classic/tests/EmfGeometryRecording.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

constexpr COLORREF kBorder = RGB(90, 30, 160);

// The auto-hide border in a colour of the test's own.
class BorderLook : public SchemeVS2005 {
 public:
  COLORREF GetDockingTabsBorderColor(CDovoAutoHideButton* /*pButton*/) override { return kBorder; }
};

// The points are in drawing order, and the first and last lie on the open side. In the top case
// the last column is 59 and the last row 19, so the cut runs from (59, 17) to (57, 19).
struct Outline {
  const char* name;
  CRect rect;
  DWORD alignment;
  std::vector<CPoint> points;
};

// Two straight sides with both far corners cut by two pixels, open towards the strip edge.
const Outline kOutlines[] = {
    {"top", {0, 0, 60, 20}, CBRS_ALIGN_TOP, {{59, 0}, {59, 17}, {57, 19}, {2, 19}, {0, 17}, {0, 0}}},
    {"left", {0, 10, 20, 70}, CBRS_ALIGN_LEFT, {{0, 69}, {17, 69}, {19, 67}, {19, 12}, {17, 10}, {0, 10}}},
    {"right", {0, 10, 20, 70}, CBRS_ALIGN_RIGHT, {{20, 69}, {2, 69}, {0, 67}, {0, 12}, {2, 10}, {20, 10}}},
    {"bottom", {0, 0, 60, 20}, CBRS_ALIGN_BOTTOM, {{59, 20}, {59, 2}, {57, 0}, {2, 0}, {0, 2}, {0, 20}}},
};

using VS2005AutoHideTest = VS2005Test;

TEST_F(VS2005AutoHideTest, TheBorderIsAnOpenPolylineChamferedAtTheFarCorners) {
  BorderLook look;
  for (const Outline& outline : kOutlines) {
    SCOPED_TRACE(outline.name);
    CDovoAutoHideButton button;
    // Other style bits beside the alignment do not change the outline.
    button.SetAlignment(outline.alignment | CBRS_SIZE_DYNAMIC);
    // Recording the calls shows how the border is made, not just its pixels: one polyline and no
    // polygon means that the outline is never closed.
    const EmfGeometryRecording recording(
        [&](CDC& dc) { look.OnDrawAutoHideButtonBorder(&dc, outline.rect, CRect(1, 1, 1, 1), &button); });
    ASSERT_EQ(recording.polylines.size(), 1U);
    EXPECT_EQ(recording.polylines[0], outline.points);
    EXPECT_TRUE(recording.polygons.empty());
  }
}

TEST_F(VS2005AutoHideTest, ThePolygonIsOwnedByTheCaller) {
  SchemeVS2005 look;
  for (const Outline& outline : kOutlines) {
    std::unique_ptr<POINT[]> points;
    // The assertion on the count stops the test before the loop could read beyond a shorter array.
    ASSERT_EQ(look.CreateAutoHideButtonPolygon(outline.rect, outline.alignment, points), 6) << outline.name;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CPoint(points[i]), outline.points[i]) << outline.name << " " << i;
  }
}

TEST_F(VS2005AutoHideTest, TheBorderIsDrawnInTheDockingTabsBorderColourOverAnUnfilledButton) {
  BorderLook look;
  CDovoAutoHideButton button;
  button.SetAlignment(CBRS_ALIGN_TOP);
  wintest::MemoryCanvas canvas({70, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  const CRect rect(0, 0, 60, 20);
  look.OnFillAutoHideButtonBackground(dc, rect, &button);
  // The canvas starts out black, so 2100 black pixels show that the background call painted
  // nothing.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 70, 30}), 70 * 30);
  const HGDIOBJ pen = ::GetCurrentObject(canvas.dc(), OBJ_PEN);
  look.OnDrawAutoHideButtonBorder(dc, rect, CRect(), &button);
  // The border must put back the pen it found, since the DC belongs to the caller.
  EXPECT_EQ(::GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
  // The points (58, 18) and (1, 18) lie in the middle of the two diagonal cuts; the others are on
  // the straight sides.
  for (const CPoint& at : {CPoint(59, 5), CPoint(30, 19), CPoint(0, 10), CPoint(58, 18), CPoint(1, 18)}) {
    EXPECT_EQ(canvas.pixel(at.x, at.y), kBorder) << at.x << "," << at.y;
  }
  // The cut corners and the open top edge stay empty.
  for (const CPoint& at : {CPoint(59, 19), CPoint(0, 19), CPoint(30, 0), CPoint(30, 10)}) {
    EXPECT_EQ(canvas.pixel(at.x, at.y), RGB(0, 0, 0)) << at.x << "," << at.y;
  }
}

}  // namespace
