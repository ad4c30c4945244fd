/*
 * Creates the browser control without a window, draws it through IViewObject into a memory canvas
 * and probes single pixels on both sides of the bounds. No page has been loaded, so the window
 * colour is all that is expected inside.
 */
#include <gtest/gtest.h>
#include <ole2.h>

#include "platform/browser/BrowserClassId.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/OleSession.h"

namespace {

TEST(BrowserControlDrawing, DrawsIntoTheGivenBoundsOnly) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  IViewObject* view = nullptr;
  ASSERT_EQ(CoCreateInstance(kBrowserControlClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IViewObject,
                             reinterpret_cast<void**>(&view)),
            S_OK);
  wintest::MemoryCanvas canvas({60, 60});
  ASSERT_TRUE(canvas.valid());
  // The right and bottom edges lie outside the rectangle: 49 is the last pixel drawn and 50 the
  // first left alone.
  const RECTL bounds = {10, 10, 50, 50};
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
            S_OK);
  // Only the content aspect is drawn; the icon aspect must be refused.
  EXPECT_EQ(view->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
            DV_E_DVASPECT);
  view->Release();

  const struct {
    int x, y;
    COLORREF colour;
  } probes[] = {
      {10, 10, GetSysColor(COLOR_WINDOW)},
      {49, 49, GetSysColor(COLOR_WINDOW)},
      {9, 30, RGB(0, 0, 0)},
      {50, 30, RGB(0, 0, 0)},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(testing::Message() << probe.x << "," << probe.y);
    EXPECT_EQ(canvas.pixel(probe.x, probe.y), probe.colour);
  }
}

}  // namespace
