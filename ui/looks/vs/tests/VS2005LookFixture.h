#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "testing/win32/win32/MemoryCanvas.h"

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

// The VS2005 look under a Windows colour scheme of the test's choosing, with
// its own fields in reach.
class SchemeVS2005 : public CDovoVisualManagerVS2005 {
 public:
  explicit SchemeVS2005(int windowsScheme = 1) : scheme(windowsScheme) {}
  int GetStandardWindowsTheme() override { return scheme; }

  using CDovoVisualManagerVS2005::m_brMenuButtonDroppedDown;
  using CDovoVisualManagerVS2005::m_brMenuItemChecked;
  using CDovoVisualManagerVS2005::m_clrActiveTabBorder;
  using CDovoVisualManagerVS2005::m_nWindowsColorScheme;
  using CDovoVisualManagerVS2005::m_penActiveTabBorder;

  int scheme;
};

// The Office 2003 look under a chosen scheme: what the VS2005 look starts from.
class Scheme2003 : public CDovoVisualManager2003 {
 public:
  explicit Scheme2003(int windowsScheme) : scheme(windowsScheme) {}
  int GetStandardWindowsTheme() override { return scheme; }
  int scheme;
};

// True colour, the system's colours, and the process-wide settings the look
// changes put back after each test.
class VS2005Test : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    m_savedDockMode = CDovoDockManager::GetDockMode();
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.UpdateSysColors();
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    CDovoVisualManager2003::m_bUseThemeColorScheme = TRUE;
    CDovoDockingControlBar::m_captionMenuButton = FALSE;
    CDovoAutoHideButton::m_showText = TRUE;
    CDovoDockManager::SetDockMode(m_savedDockMode);
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }
  static void SetFallback(bool fallback) { dovoGlobalData.m_bitsPerPixel = fallback ? 8 : 32; }

  int m_savedBits = 32;
  int m_savedDockMode = 1;
};

inline COLORREF BrushColour(CBrush& brush) {
  LOGBRUSH log = {};
  return brush.GetLogBrush(&log) != 0 ? log.lbColor : CLR_INVALID;
}

inline COLORREF PenColour(CPen& pen) {
  LOGPEN log = {};
  return pen.GetLogPen(&log) != 0 ? log.lopnColor : CLR_INVALID;
}

// Whether two drawings on fresh canvases of one size leave the same pixels.
inline bool SameDrawing(SIZE size, const std::function<void(CDC*)>& first, const std::function<void(CDC*)>& second) {
  wintest::MemoryCanvas a(size);
  wintest::MemoryCanvas b(size);
  first(CDC::FromHandle(a.dc()));
  second(CDC::FromHandle(b.dc()));
  const size_t count = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
  return std::equal(a.bits(), a.bits() + count, b.bits());
}
