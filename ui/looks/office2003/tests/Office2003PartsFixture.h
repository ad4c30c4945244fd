#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

// Each test starts and ends with the system's colours and depth, and chooses
// the fallback by colour depth.
class Office2003PartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.UpdateSysColors();
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }
  static void SetFallback(bool fallback) { dovoGlobalData.m_bitsPerPixel = fallback ? 8 : 32; }
  static void Remake(CBrush& brush, COLORREF colour) {
    brush.DeleteObject();
    brush.CreateSolidBrush(colour);
  }

  int m_savedBits = 32;
};
