#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

// Draws at 32 bits per pixel and puts back the global data the look tests
// change (colour depth, layout, high contrast, system colours) and the
// current look afterwards.
class LookGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    m_savedLayout = dovoGlobalData.m_layoutRTL;
    dovoGlobalData.m_bitsPerPixel = 32;
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    dovoGlobalData.m_layoutRTL = m_savedLayout;
    dovoGlobalData.m_highContrastBlack = FALSE;
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

 private:
  int m_savedBits = 32;
  DWORD m_savedLayout = 0;
};
