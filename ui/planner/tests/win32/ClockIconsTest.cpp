/*
 * Checks the planner's clock icons pixel by pixel against a second composition made here from the
 * same two bitmap strips. The fixture loads the strips, each test draws through the icon class
 * onto a memory canvas filled with a known colour, and Expected says what colour a pixel must
 * have. Agreement therefore means that the right cells were picked and combined, not merely that
 * something was drawn. The last test only needs some drawing and leaves a picture to look at.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/BitmapPixel.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/planner/CDovoPlannerClockIcons.h"

namespace {

constexpr int kIcon = 15;
constexpr COLORREF kBackground = RGB(0, 160, 80);

// The mask drops the top byte, so only the three colour channels decide.
bool IsWhite(COLORREF colour) { return (colour & 0xFFFFFF) == 0xFFFFFF; }

// What the icon for hour and minute must show at (x, y), composed straight
// from the two strips: the hand darkens a light face before noon and
// lightens a dark one after; white lets the background through.
COLORREF Expected(HBITMAP faces, HBITMAP hands, int hour, int minute, int x, int y) {
  const int step = minute / 5;
  // Each hour has two faces, and the second takes over at minute 25. 23:59 gives step 11, face 2 *
  // 23 + 1 = 47 and hand 11 + 12 = 23, the last cell used in either strip.
  const int face = 2 * hour + (step >= 5 ? 1 : 0);
  const int hand = step + (hour >= 12 ? 12 : 0);
  const bool faceWhite = IsWhite(wintest::bitmapPixel(faces, face * kIcon + x, y));
  const bool handWhite = IsWhite(wintest::bitmapPixel(hands, hand * kIcon + x, y));
  const bool white = hour < 12 ? (faceWhite && handWhite) : (faceWhite || handWhite);
  return white ? kBackground : RGB(0, 0, 0);
}

class ClockIconsTest : public ::testing::Test {
 protected:
  // The strips come from the running executable's own resources, so the test binary must have both
  // linked in. A failed assertion here keeps the test body from running.
  void SetUp() override {
    faces_ = static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(17060), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    hands_ = static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(17061), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(faces_, nullptr);
    ASSERT_NE(hands_, nullptr);
  }
  void TearDown() override {
    ::DeleteObject(faces_);
    ::DeleteObject(hands_);
  }

  static wintest::MemoryCanvas Canvas(int width) {
    wintest::MemoryCanvas canvas({width, kIcon});
    HBRUSH brush = ::CreateSolidBrush(kBackground);
    RECT all = {0, 0, width, kIcon};
    ::FillRect(canvas.dc(), &all, brush);
    ::DeleteObject(brush);
    return canvas;
  }

  HBITMAP faces_ = nullptr;
  HBITMAP hands_ = nullptr;
};

TEST_F(ClockIconsTest, EachFiveMinutesHasItsFaceAndWhiteShowsTheBackground) {
  const struct {
    int hour;
    int minute;
  } cases[] = {{0, 0}, {0, 4}, {0, 25}, {3, 20}, {11, 55}, {12, 0}, {12, 30}, {17, 45}, {23, 59}};
  CDovoPlannerClockIcons icons;
  ASSERT_EQ(icons.GetIconSize(), CSize(kIcon, kIcon));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    wintest::MemoryCanvas canvas = Canvas(kIcon);
    icons.DrawIcon(CDC::FromHandle(canvas.dc()), CPoint(0, 0), c.hour, c.minute);
    // Counting guards against a hollow pass: with blank strips the comparison above would still
    // agree, but the icon would be all background or all black.
    int background = 0;
    for (int y = 0; y < kIcon; ++y) {
      for (int x = 0; x < kIcon; ++x) {
        const COLORREF expected = Expected(faces_, hands_, c.hour, c.minute, x, y);
        ASSERT_EQ(canvas.pixel(x, y), expected) << "at " << x << "," << y;
        if (expected == kBackground) ++background;
      }
    }
    EXPECT_GT(background, 0);
    EXPECT_LT(background, kIcon * kIcon);
  }
}

// Both canvases are two icons wide and the icon goes into the right half, so the untouched left
// half shows that the drawing stays at its point.
TEST_F(ClockIconsTest, ATimeDrawsTheFaceOfItsHourAndMinute) {
  CDovoPlannerClockIcons icons;
  wintest::MemoryCanvas byTime = Canvas(2 * kIcon);
  wintest::MemoryCanvas byParts = Canvas(2 * kIcon);
  icons.DrawIcon(CDC::FromHandle(byTime.dc()), CPoint(kIcon, 0), COleDateTime(2024, 5, 6, 23, 59, 0));
  icons.DrawIcon(CDC::FromHandle(byParts.dc()), CPoint(kIcon, 0), 23, 59);
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < 2 * kIcon; ++x) ASSERT_EQ(byTime.pixel(x, y), byParts.pixel(x, y)) << x << "," << y;
  }
  EXPECT_EQ(byTime.countPixels(kBackground, {0, 0, kIcon, kIcon}), kIcon * kIcon) << "drawn at its point only";
}

TEST_F(ClockIconsTest, TimesOutsideTheDayDrawNothing) {
  // Each case breaks one limit by itself: hour below 0, minute below 0, hour above 23, minute
  // above 59.
  const struct {
    int hour;
    int minute;
  } cases[] = {{-1, 0}, {0, -5}, {24, 0}, {23, 60}};
  CDovoPlannerClockIcons icons;
  for (const auto& c : cases) {
    wintest::MemoryCanvas canvas = Canvas(kIcon);
    icons.DrawIcon(CDC::FromHandle(canvas.dc()), CPoint(0, 0), c.hour, c.minute);
    EXPECT_EQ(canvas.countPixels(kBackground, {0, 0, kIcon, kIcon}), kIcon * kIcon) << c.hour << ":" << c.minute;
  }
  // Without a device context the call just has to return; there is no canvas to compare.
  icons.DrawIcon(nullptr, CPoint(0, 0), 1, 0);
}

TEST_F(ClockIconsTest, TheWholeDaySavedForAPersonToLookAt) {
  CDovoPlannerClockIcons icons;
  // A cell is the 15 pixel icon with one pixel of margin on each side, hence the + 1 in the
  // drawing point.
  constexpr int kScale = 17;
  wintest::MemoryCanvas canvas({kScale * 24, kScale * 12});
  HBRUSH brush = ::CreateSolidBrush(RGB(255, 230, 150));
  RECT all = {0, 0, kScale * 24, kScale * 12};
  ::FillRect(canvas.dc(), &all, brush);
  ::DeleteObject(brush);
  for (int hour = 0; hour < 24; ++hour) {
    for (int step = 0; step < 12; ++step)
      icons.DrawIcon(CDC::FromHandle(canvas.dc()), CPoint(hour * kScale + 1, step * kScale + 1), hour, step * 5);
  }
  // The 288 cells of 17 by 17 pixels fill the canvas exactly, so a smaller count proves that
  // something was drawn.
  EXPECT_LT(canvas.countPixels(RGB(255, 230, 150), all), kScale * kScale * 288);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-clock-icons.png"));
}

}  // namespace
