/*
 * Makes one-colour icons with plain GDI calls and runs a test body under two looks in turn. Both
 * leave nothing behind except the icon, which the caller owns.
 */
#include "ui/ribbon/tests/RibbonTestSupport.h"

#include <gtest/gtest.h>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace ribbontest {

HICON MakeIcon(int side, COLORREF colour) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP colourBitmap = ::CreateCompatibleBitmap(screen, side, side);
  // Filled with black below: zero bits in the mask make the icon opaque all over.
  HBITMAP mask = ::CreateBitmap(side, side, 1, 1, nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, colourBitmap);
  HBRUSH brush = ::CreateSolidBrush(colour);
  const RECT all = {0, 0, side, side};
  ::FillRect(dc, &all, brush);
  ::SelectObject(dc, mask);
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SelectObject(dc, old);
  ::DeleteObject(brush);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  // CreateIconIndirect copies both bitmaps, so they can be deleted right after it. Neither may
  // still be selected into a DC.
  ICONINFO info = {TRUE, 0, 0, mask, colourBitmap};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colourBitmap);
  return icon;
}

void ForClassicAndScenicLooks(const std::function<void(const char* name, BOOL scenic)>& test) {
  const struct {
    const char* name;
    CRuntimeClass* look;
    BOOL scenic;
  } looks[] = {{"classic", RUNTIME_CLASS(CDovoVisualManager), FALSE},
               {"office2010", RUNTIME_CLASS(CDovoVisualManager2010), TRUE}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    // Declared inside the loop, so the look is set while the application exists and reset before
    // it ends.
    SandboxedApplication application;
    CDovoVisualManager::SetDefaultManager(look.look);
    test(look.name, look.scenic);
    CDovoVisualManager::SetDefaultManager(nullptr);
  }
}

}  // namespace ribbontest
