/*
 * Gives ribbon tests a true-colour screen depth, a canvas filled with a known paper colour and
 * helpers to scale and compare colours. A pixel that still has the paper colour was not painted,
 * which lets tests check what a look leaves alone. The depth is a shared global, so it is saved
 * before each test and restored afterwards.
 */
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

// A true-colour 2003 look over a canvas painted in a colour no look uses.
class Ribbon2003Test : public ::testing::Test {
 protected:
  static constexpr COLORREF kPaper = RGB(1, 2, 3);

  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    // Drops the shared look instance before the global colours are refreshed, so the next test
    // does not inherit it.
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

  static wintest::MemoryCanvas Paper(SIZE size = SIZE{80, 140}) {
    wintest::MemoryCanvas canvas(size);
    ::SetBkColor(canvas.dc(), kPaper);
    // An opaque text call without any text just fills the rectangle with the background colour.
    const RECT whole = {0, 0, size.cx, size.cy};
    ::ExtTextOutW(canvas.dc(), 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    return canvas;
  }
  static CDC* DC(const wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }

  static COLORREF Scale(COLORREF colour, int percent) { return CDovoDrawManager::ScaleColorPercent(colour, percent); }

  // Gradients step in 64 bands, so their far end is within a step of the colour asked for.
  static ::testing::AssertionResult Near(COLORREF actual, COLORREF expected) {
    // A channel that runs the full range from 0 to 255 moves by about 255 / 64, or 4, per band.
    const int tolerance = 4;
    if (std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
        std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
        std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Rgb(actual) << " is not near " << Rgb(expected);
  }

  static std::string Rgb(COLORREF c) {
    return "(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
  }

  int m_savedBits = 32;
};
