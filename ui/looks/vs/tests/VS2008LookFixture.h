#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

// The VS2008 look under a Windows colour scheme the test picks (1 blue,
// 2 olive, 3 silver), with its themed-colours flag open to the test.
class SchemeVS2008Look : public CDovoVisualManagerVS2008 {
 public:
  using CDovoVisualManagerVS2008::m_bThemedColors;
  int GetStandardWindowsTheme() override { return scheme; }

  int scheme = 1;
};

// A true-colour screen without high contrast, put back after each test.
class VS2008LookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dovoGlobalData.UpdateSysColors();
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    m_savedVista = dovoGlobalData.m_isVistaPlus;
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.m_highContrastBlack = dovoGlobalData.m_highContrastWhite = FALSE;
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    dovoGlobalData.m_isVistaPlus = m_savedVista;
    dovoGlobalData.UpdateSysColors();
  }

  static CDC* DC(const wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }

  // Every pixel of the two canvases, which must be of one size, is the same.
  static bool SamePixels(const wintest::MemoryCanvas& first, const wintest::MemoryCanvas& second) {
    const SIZE size = first.size();
    return std::memcmp(first.bits(), second.bits(), sizeof(std::uint32_t) * size.cx * size.cy) == 0;
  }

  // A canvas with only the gradient the drawing should hold, to compare pixels with.
  static wintest::MemoryCanvas Gradient(SIZE size, const CRect& rect, COLORREF start, COLORREF finish,
                                        BOOL horizontal) {
    wintest::MemoryCanvas canvas(size);
    CDovoDrawManager(*DC(canvas)).FillGradient(rect, start, finish, horizontal);
    return canvas;
  }

  static COLORREF PenColour(CPen& pen) {
    LOGPEN logPen{};
    pen.GetLogPen(&logPen);
    return logPen.lopnColor;
  }

  static COLORREF BrushColour(CBrush& brush) {
    LOGBRUSH logBrush{};
    brush.GetLogBrush(&logBrush);
    return logBrush.lbColor;
  }

 private:
  int m_savedBits = 32;
  BOOL m_savedVista = TRUE;
};
