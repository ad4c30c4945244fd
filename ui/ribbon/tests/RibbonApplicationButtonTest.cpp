/*
 * Copies a ribbon button with a 32-pixel icon into an application button and checks its kind, size
 * and key tip place on a memory canvas.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

TEST(RibbonApplicationButtonTest, ItIsARibbonButtonAsLargeAsItsImageWithItsKeyTipInTheMiddle) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  CDovoRibbonApplicationButton button;
  button.CopyFrom(CDovoRibbonButton(0, L"File\nF", ribbontest::MakeIcon(32, RGB(0, 0, 0)), FALSE, nullptr, TRUE));
  EXPECT_TRUE(button.IsMainButton());
  EXPECT_FALSE(button.IsWithoutParentBar());

  button.OnCalcTextSize(dc);
  button.SetInitialMode();
  EXPECT_EQ(CSize(32, 32), button.GetSize(dc));
  button.SetRect(CRect(4, 4, 48, 48));
  button.OnAfterChangeRect(dc);
  EXPECT_TRUE(button.IsLargeLayout());

  const CSize tip = button.GetKeyTipSize(dc);
  ASSERT_NE(CSize(0, 0), tip);
  // The rectangle runs from 4 to 48 both ways, so its middle is (4 + 48) / 2 = 26; half the tip's
  // size off that gives its corner.
  EXPECT_EQ(CRect(CPoint(26 - tip.cx / 2, 26 - tip.cy / 2), tip), button.GetKeyTipRect(dc, FALSE));
}

}  // namespace
