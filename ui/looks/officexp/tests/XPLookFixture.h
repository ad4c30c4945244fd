#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

// The Office XP look without the system's visual styles.
class PlainXPLook : public CDovoVisualManagerXP {
 public:
  PlainXPLook() : CDovoVisualManagerXP(TRUE) { CloseThemes(); }
};

// The system colours of the classic fixture, and a shade of green of its
// own for each colour of the look, so that a pixel tells which one drew it.
class XPLookTest : public ClassicLookTest {
 protected:
  static constexpr COLORREF kBarBkgnd = RGB(0, 10, 0);
  static constexpr COLORREF kMenuLight = RGB(0, 20, 0);
  static constexpr COLORREF kMenuRarelyUsed = RGB(0, 30, 0);
  static constexpr COLORREF kHighlight = RGB(0, 40, 0);
  static constexpr COLORREF kHighlightDn = RGB(0, 50, 0);
  static constexpr COLORREF kHighlightChecked = RGB(0, 60, 0);
  static constexpr COLORREF kHighlightBorder = RGB(0, 70, 0);
  static constexpr COLORREF kMenuBorder = RGB(0, 80, 0);
  static constexpr COLORREF kSeparator = RGB(0, 90, 0);
  static constexpr COLORREF kGripper = RGB(0, 100, 0);
  static constexpr COLORREF kPaneBorder = RGB(0, 110, 0);
  static constexpr COLORREF kTabBack = RGB(0, 120, 0);
  static constexpr COLORREF kMenuConnect = RGB(0, 130, 0);
  static constexpr COLORREF kPaper = ClassicCanvas::kPaper;

  void SetUp() override {
    // The look reads the system colours when it is made: the fixture's come after.
    m_xp = std::make_unique<PlainXPLook>();
    ClassicLookTest::SetUp();
    CDovoVisualManagerXP& look = *m_xp;
    Paint(look.m_brBarBkgnd, look.m_clrBarBkgnd, kBarBkgnd);
    Paint(look.m_brMenuLight, look.m_clrMenuLight, kMenuLight);
    Paint(look.m_brMenuRarelyUsed, look.m_clrMenuRarelyUsed, kMenuRarelyUsed);
    SetHighlight(kHighlight);
    Paint(look.m_brHighlightDn, look.m_clrHighlightDn, kHighlightDn);
    Paint(look.m_brHighlightChecked, look.m_clrHighlightChecked, kHighlightChecked);
    Remake(look.m_brTabBack, kTabBack);
    Remake(look.m_brMenuConnect, kMenuConnect);
    look.m_clrHighlightBorder = kHighlightBorder;
    look.m_penHighlightBorder.DeleteObject();
    look.m_penHighlightBorder.CreatePen(PS_SOLID, 1, kHighlightBorder);
    look.m_clrMenuBorder = kMenuBorder;
    look.m_clrSeparator = kSeparator;
    look.m_penSeparator.DeleteObject();
    look.m_penSeparator.CreatePen(PS_SOLID, 1, kSeparator);
    look.m_clrGripper = kGripper;
    look.m_clrPaneBorder = kPaneBorder;
  }
  void TearDown() override {
    m_xp.reset();
    ClassicLookTest::TearDown();
  }

  void SetHighlight(COLORREF colour) { Paint(m_xp->m_brHighlight, m_xp->m_clrHighlight, colour); }

  static void Paint(CBrush& brush, COLORREF& field, COLORREF colour) {
    field = colour;
    Remake(brush, colour);
  }

  std::unique_ptr<PlainXPLook> m_xp;
};
