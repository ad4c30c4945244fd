#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

using FallbackTableTest = LookTableFixture;

// Caption and separator helpers that only the 2007 look has: no other look
// draws them, and the look reaches them only while its style is in force.
bool IsOwnHelper(const char* name) {
  for (const char* own : {"DrawNcBtn", "DrawNcCaption", "DrawNcText", "DrawSeparator", "DrawStandardSeparator"}) {
    if (std::strcmp(name, own) == 0) return true;
  }
  return false;
}

// The rows that the 2003 look cannot run as they stand: the same call
// without the 2007 look's own members, and the ribbon caption in one frame
// for both looks, so that both read the same window.
class Counterparts {
 public:
  Counterparts() : m_frame(SIZE{LookTableFixture::kCellSize.cx, 40}) {}

  // The row as the 2007 look runs it and as the 2003 look runs it.
  std::pair<LookOperation, LookOperation> Of(const LookOperation& row) const {
    if (std::strcmp(row.name, "OnDrawRibbonCaption") == 0) {
      const HWND frame = m_frame.handle();
      const LookOperation inFrame{row.name, row.looks, [frame](LookCall& c) { DrawRibbonCaptionIn(c, frame); }};
      return {inFrame, inFrame};
    }
    if (std::strcmp(row.name, "OnDrawRibbonMainPanelFrame") == 0) {
      return {row, {row.name, row.looks, [](LookCall& c) {
                      CDovoRibbonMainPanel panel;
                      c.look.OnDrawRibbonMainPanelFrame(c.dc, &panel, c.rect);
                    }}};
    }
    return {row, row};
  }

 private:
  wintest::TestWindow m_frame;
};

// At 256 colours and in high contrast the fallback keeps the colours of the last update outside it, and these
// read such colours without testing the fallback (the bottom line, grid borders, chevron, working hours), so a
// look that had a style and a fresh 2003 look differ there; the menu shadow keeps the style's shadow colour and
// the category background is not settled. They are checked only without a style.
bool DiffersInSystemFallback(const char* name) {
  for (const char* prefix : {"OnDrawCaptionBarBorder", "OnDrawGridDataBorder", "OnDrawToolBarCustomizeButton",
                             "OnFillPlannerWorkingHours"}) {
    if (std::strncmp(name, prefix, std::strlen(prefix)) == 0) return true;
  }
  return false;
}

struct Cause {
  const char* name;
  // Sets the system state that puts the style out of force.
  std::function<void()> enter;
  // Brings the look's colours to that state.
  std::function<void(CDovoVisualManager2007&)> update;
  bool systemWide;
};

// The 2003 look rewrites the global bar colours from the system's: each look starts from fresh ones.
void FreshSystemColours(const Cause& cause) {
  dovoGlobalData.UpdateSysColors();
  cause.enter();
}

// Each way the 2007 style falls out of force: the look then draws every part as the 2003 look does.
TEST_F(FallbackTableTest, WithoutTheStyleEveryOperationDrawsAsTheOffice2003Look) {
  const auto updateColours = [](CDovoVisualManager2007& look) { look.OnUpdateSystemColors(); };
  const Cause causes[] = {
      {"256 colours", [] { dovoGlobalData.m_bitsPerPixel = 8; }, updateColours, true},
      {"high contrast", [] { dovoGlobalData.m_highContrastBlack = TRUE; }, updateColours, true},
      // A style whose resources are missing leaves the reset colours and the 2003 ones.
      {"no style", [] {},
       [](CDovoVisualManager2007& look) {
         look.m_bLoaded = FALSE;
         look.ResetStyleColors();
         look.CDovoVisualManager2003::OnUpdateSystemColors();
       },
       false},
  };
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    CDovoVisualManager2007* look = MakeCurrent(kStyles[0].index);
    ASSERT_NE(look, nullptr);
    CDovoVisualManager2003 office2003;
    FreshSystemColours(cause);
    office2003.OnUpdateSystemColors();
    FreshSystemColours(cause);
    cause.update(*look);
    ASSERT_FALSE(look->CanDrawImage());
    const Counterparts counterparts;
    for (const LookOperation& operation : LookOperations()) {
      if ((operation.looks & LookOperation::kOffice2007) == 0 || IsOwnHelper(operation.name)) continue;
      if (cause.systemWide && DiffersInSystemFallback(operation.name)) continue;
      const auto sides = counterparts.Of(operation);
      for (const PartState& state : kPartStates) {
        wintest::MemoryCanvas fallback(kCellSize);
        wintest::MemoryCanvas expected(kCellSize);
        DrawCell(sides.first, *look, state, fallback);
        DrawCell(sides.second, office2003, state, expected);
        EXPECT_TRUE(SamePixels(fallback, expected)) << operation.name << ", " << state.name;
      }
    }
    dovoGlobalData.m_highContrastBlack = FALSE;
    dovoGlobalData.UpdateSysColors();
  }
}

// The style's menu shadow gives way to the 2003 look's own while high
// contrast puts the style out of force, and comes back with the style; the
// ribbon caption is then written in the classic look's font and colour.
TEST_F(FallbackTableTest, OutOfForceTheLookKeepsNothingOfTheStyle) {
  CDovoVisualManager2007* look = MakeCurrent(kStyles[0].index);
  ASSERT_NE(look, nullptr);
  const COLORREF styled = look->GetPopupShadowColor();
  EXPECT_EQ(styled, RGB(90, 90, 90));
  const COLORREF own = [] {
    CDovoVisualManager2003 office2003;
    return office2003.GetPopupShadowColor();
  }();
  ASSERT_NE(own, styled);
  dovoGlobalData.m_highContrastBlack = TRUE;
  look->OnUpdateSystemColors();
  EXPECT_EQ(look->GetPopupShadowColor(), own);
  EXPECT_EQ(look->GetRibbonCaptionFont().GetSafeHandle(), dovoGlobalData.m_fontMainBold.GetSafeHandle());
  EXPECT_EQ(look->GetRibbonCaptionTextColor(TRUE, TRUE), dovoGlobalData.m_colorWindowText);
  EXPECT_EQ(look->GetRibbonCaptionTextColor(FALSE, FALSE), dovoGlobalData.m_colorWindowText);
  dovoGlobalData.m_highContrastBlack = FALSE;
  dovoGlobalData.UpdateSysColors();
  look->OnUpdateSystemColors();
  ASSERT_TRUE(look->CanDrawImage());
  EXPECT_EQ(look->GetPopupShadowColor(), styled);
}

}  // namespace
