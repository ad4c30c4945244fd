#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

// The 2003 look over the scripted theme table, without a standard theme, on
// a true-colour screen, with its toolbar gradient and highlights in shades
// of their own.
class ScriptedOffice2003Test : public ::testing::Test {
 protected:
  static constexpr COLORREF kBarDark = RGB(0, 0, 250);
  static constexpr COLORREF kBarLight = RGB(0, 250, 0);
  static constexpr COLORREF kBorder = RGB(44, 55, 66);
  static constexpr COLORREF kWindow = RGB(77, 88, 99);
  static constexpr COLORREF kShadow = RGB(144, 155, 166);
  static constexpr COLORREF kHot = RGB(201, 202, 203);
  static constexpr COLORREF kDn = RGB(211, 212, 213);

  void SetUp() override {
    ScriptedTheme::Current().Reset({});
    // The look rewrites the global colours when it is made: the test's come after.
    m_look = std::make_unique<ScriptedThemeLook<CDovoVisualManager2003>>();
    CDovoGlobalData& data = dovoGlobalData;
    m_savedBits = data.m_bitsPerPixel;
    data.m_bitsPerPixel = 32;
    data.m_colorShadow = kShadow;
    CDovoVisualManager2003& look = *m_look;
    look.m_bIsStandardWinXPTheme = FALSE;
    look.m_clrToolBarGradientDark = kBarDark;
    look.m_clrToolBarGradientLight = kBarLight;
    look.m_clrHighlightBorder = kBorder;
    Remake(look.m_brHighlight, kHot);
    Remake(look.m_brHighlightDn, kDn);
  }
  void TearDown() override {
    m_look.reset();
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    dovoGlobalData.UpdateSysColors();
  }

  static void Remake(CBrush& brush, COLORREF colour) {
    brush.DeleteObject();
    brush.CreateSolidBrush(colour);
  }

  std::unique_ptr<ScriptedThemeLook<CDovoVisualManager2003>> m_look;
  int m_savedBits = 32;
};
