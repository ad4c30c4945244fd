#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/tests/win32/StartWizard.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::MemoryCanvas;
using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
constexpr UINT kMenuBar = 0xE806;
constexpr UINT kToolBar = 0xE800;
constexpr UINT kStatusBar = 0xE801;
constexpr UINT kFirstPane = 0xE900;

// The bars' pixels, row by row, in the frame's picture.
std::vector<std::uint32_t> BarPixels(const MemoryCanvas& picture, HWND frame) {
  RECT frameRect = {};
  ::GetWindowRect(frame, &frameRect);
  std::vector<std::uint32_t> pixels;
  for (const UINT bar : {kMenuBar, kToolBar, kStatusBar}) {
    RECT rect = {};
    ::GetWindowRect(::GetDlgItem(frame, bar), &rect);
    ::OffsetRect(&rect, -frameRect.left, -frameRect.top);
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) pixels.push_back(picture.pixel(x, y));
  }
  return pixels;
}

// How many pixels differ; pictures of other sizes differ everywhere.
size_t Differing(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  if (one.size() != other.size()) return std::max(one.size(), other.size());
  size_t count = 0;
  for (size_t i = 0; i < one.size(); ++i) count += one[i] != other[i] ? 1 : 0;
  return count;
}

// Every look command redraws the bars in its look; a screenshot of each is
// saved for a person to look at. The four 2007 commands give one look.
TEST(Looks, EachLookCommandRedrawsTheBarsInItsLook) {
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavrel for RERI ve VAZ");
  ProgramProcess program(nullptr, ProgramProcess::Build::probed);
  ASSERT_TRUE(program.started());
  const HWND frame = program.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(CancelStartWizard(program));
  const auto picture = [&](const std::string& name) {
    const std::string path = TEST_OUTPUT_DIR "/look-" + name + ".png";
    MemoryCanvas canvas({0, 0});
    EXPECT_TRUE(program.saveScreenshot(frame, path)) << name;
    EXPECT_TRUE(wintest::loadPng(path, canvas)) << name;
    return BarPixels(canvas, frame);
  };
  std::vector<std::uint32_t> previous = picture("at-start");
  ASSERT_FALSE(previous.empty());
  for (UINT look = 32833; look <= 32842; ++look) {
    ::SendMessageW(frame, WM_COMMAND, look, 0);
    const std::vector<std::uint32_t> bars = picture(std::to_string(look));
    const bool sameAsBefore = look >= 32839 && look <= 32841;
    if (sameAsBefore) {
      EXPECT_EQ(Differing(bars, previous), 0u) << look;
    } else {
      EXPECT_NE(Differing(bars, previous), 0u) << look;
    }
    previous = bars;
  }
}

// The list load's notice that it has nothing to list replaces the page in
// the preview; the pane is saved for a person to look at.
TEST(Pages, TheEmptyListNoticeShowsItsPageInThePreview) {
  ProgramProcess program(nullptr, ProgramProcess::Build::probed);
  ASSERT_TRUE(program.started());
  const HWND frame = program.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  const HWND right = ::GetDlgItem(::GetDlgItem(frame, kFirstPane), kFirstPane + 1);
  const HWND preview = ::GetDlgItem(right, kFirstPane + 16);
  ASSERT_NE(preview, nullptr);
  const auto pixels = [&](const std::string& name) {
    const std::string path = TEST_OUTPUT_DIR "/preview-" + name + ".png";
    MemoryCanvas canvas({0, 0});
    EXPECT_TRUE(program.saveScreenshot(preview, path)) << name;
    EXPECT_TRUE(wintest::loadPng(path, canvas)) << name;
    const std::uint32_t* bits = canvas.bits();
    return std::vector<std::uint32_t>(bits, bits + canvas.size().cx * canvas.size().cy);
  };
  // The start page first settles, so that only the notice can change the pane.
  std::vector<std::uint32_t> before = pixels("before-empty-page");
  for (int tries = 0; tries < 20; ++tries) {
    ::Sleep(250);
    std::vector<std::uint32_t> again = pixels("before-empty-page");
    if (Differing(again, before) == 0) break;
    before = std::move(again);
  }
  ::PostMessageW(frame, WM_USER + 225, 0, 0);
  // The page loads on its own time, which a busy machine stretches.
  size_t changed = 0;
  const ULONGLONG end = ::GetTickCount64() + 60000;
  while (changed == 0 && ::GetTickCount64() < end) {
    ::Sleep(100);
    changed = Differing(pixels("empty-page"), before);
  }
  EXPECT_NE(changed, 0u);
}

}  // namespace
