#include <gtest/gtest.h>
#include <ole2.h>

#include <string>

#include "platform/browser/BrowserClassId.h"
#include "platform/browser/BrowserDispatchIds.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/PngFile.h"

namespace {

std::wstring writePage(const std::string& html) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  std::wstring path = std::wstring(folder) + L"browser-drawn.html";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, html.data(), static_cast<DWORD>(html.size()), &written, nullptr);
  CloseHandle(file);
  return path;
}

int inkIn(const wintest::MemoryCanvas& canvas, RECT area) {
  return (area.right - area.left) * (area.bottom - area.top) - canvas.countPixels(GetSysColor(COLOR_WINDOW), area);
}

// The page's lines are drawn from the top within the bounds; below the
// last line and outside the bounds nothing is.
TEST(BrowserControlDrawing, DrawsThePagesLinesFromTheTop) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(CoCreateInstance(kBrowserControlClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                             reinterpret_cast<void**>(&dispatch)),
            S_OK);
  VARIANT address;
  VariantInit(&address);
  address.vt = VT_BSTR;
  address.bstrVal = SysAllocString(
      writePage("<h1>Heading</h1><p>Body text with <a href='http://example.invalid/'>a link</a>, and more words "
                "that run past the right edge of a narrow control and wrap.</p>")
          .c_str());
  DISPPARAMS parameters = {&address, nullptr, 1, 0};
  ASSERT_EQ(dispatch->Invoke(browserdispatch::kNavigate2, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                             nullptr),
            S_OK);
  VariantClear(&address);

  IViewObject* view = nullptr;
  ASSERT_EQ(dispatch->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&view)), S_OK);
  wintest::MemoryCanvas canvas({260, 160});
  ASSERT_TRUE(canvas.valid());
  const RECTL bounds = {0, 0, 240, 160};
  EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr, nullptr, 0),
            S_OK);
  view->Release();
  dispatch->Release();
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/browser-page.png");

  EXPECT_GT(inkIn(canvas, {0, 0, 240, 24}), 20);                              // the heading
  EXPECT_GT(inkIn(canvas, {0, 30, 240, 70}), 40);                             // the paragraph, wrapped
  EXPECT_EQ(inkIn(canvas, {0, 110, 240, 160}), 0);                            // below the last line
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), {240, 0, 260, 160}), 20 * 160);  // outside the bounds
}

}  // namespace
