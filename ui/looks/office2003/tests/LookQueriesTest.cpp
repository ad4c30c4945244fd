/*
 * Asks the classic, XP and Office 2003 looks the same questions and compares their answers.
 * Colours and brushes are checked against the members or global values they should come from, so
 * the tests do not depend on the system's colour scheme. The last test uses a subclass that
 * records theme drawing, to see which looks pass buttons and combo boxes on to it. Because a look
 * can rewrite the shared global colours, they are read anew before and after each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

// The 2003 look rewrites the global bar colours; each test starts and ends
// with the system's.
class LookQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { dovoGlobalData.UpdateSysColors(); }
  void TearDown() override {
    // The shared look instance goes first, and only then are the system's colours read back over
    // what a look may have written.
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }
};

// Each look answers the tab, grid and auto-hide queries in its own colours.
TEST_F(LookQueriesTest, EachLookAnswersInItsOwnColours) {
  CDovoVisualManager classic(TRUE);
  CDovoVisualManagerXP xp(TRUE);
  CDovoVisualManager2003 look2003;
  CDovoVisualManager2003* office2003 = &look2003;

  // All three looks exist by now, so the global colours no longer change between an answer and the
  // value it is compared with.
  EXPECT_EQ(classic.GetTabAreaLineColor(nullptr), dovoGlobalData.m_colorBarShadow);
  EXPECT_EQ(xp.GetTabAreaLineColor(nullptr), xp.m_clrSeparator);
  // Without this difference the two line colours above could agree, and the test would not tell
  // the looks apart.
  EXPECT_NE(xp.m_clrSeparator, dovoGlobalData.m_colorBarShadow);
  EXPECT_EQ(classic.GetAutoHideButtonTextColor(nullptr), dovoGlobalData.m_colorBarText);
  EXPECT_EQ(xp.GetAutoHideButtonTextColor(nullptr), dovoGlobalData.m_colorDarkShadow);
  EXPECT_EQ(office2003->GetAutoHideButtonTextColor(nullptr), dovoGlobalData.m_colorDarkShadow);

  // The brushes are compared by address: each look must hand out the very object it holds, not one
  // of equal colour.
  EXPECT_EQ(classic.GetGridCaptionBrush(nullptr), &dovoGlobalData.m_brushBarFace);
  EXPECT_EQ(xp.GetGridCaptionBrush(nullptr), &xp.m_brBarBkgnd);
  EXPECT_EQ(office2003->GetGridCaptionBrush(nullptr), &office2003->m_brToolBarGradientLight);
  // Without its gradient brush the 2003 look falls back to the XP one.
  office2003->m_brToolBarGradientLight.DeleteObject();
  // DeleteObject leaves the brush object in place with a null handle, so the look has to test the
  // handle and not the address.
  EXPECT_EQ(office2003->GetGridCaptionBrush(nullptr), &office2003->m_brBarBkgnd);

  EXPECT_EQ(classic.GetGridTreeLineColor(), dovoGlobalData.m_colorLight);
  EXPECT_EQ(office2003->GetGridTreeLineColor(), office2003->m_clrHighlightMenuItem);
  // TRUE asks for the active caption, FALSE for the inactive one; the 2003 look answers with its
  // pressed and its hot dark shade.
  EXPECT_EQ(classic.GetActiveCaptionGradientColor(TRUE), dovoGlobalData.m_colorActiveCaptionGradient);
  EXPECT_EQ(office2003->GetActiveCaptionGradientColor(TRUE), office2003->m_clrHighlightDnGradientDark);
  EXPECT_EQ(office2003->GetActiveCaptionGradientColor(FALSE), office2003->m_clrHighlightGradientDark);
}

TEST_F(LookQueriesTest, TheOffice2003LookChangesTheClassicOptions) {
  CDovoVisualManager classic(TRUE);
  CDovoVisualManager2003 look2003;
  CDovoVisualManager2003* office2003 = &look2003;
  const struct {
    const char* name;
    // Plain int holds both the BOOL answers and the margin, so a single table serves them all.
    int classicAnswer, office2003Answer;
    int classicExpected, office2003Expected;
  } cases[] = {
      {"tab highlighted on hover", classic.IsTabHighlightedOnHover(), office2003->IsTabHighlightedOnHover(), FALSE,
       TRUE},
      {"tab frame line full", classic.IsTabFrameLineFull(), office2003->IsTabFrameLineFull(), TRUE, FALSE},
      {"customize button margin", classic.GetCustomizeButtonMargin(), office2003->GetCustomizeButtonMargin(), 2, 1},
      {"offset pressed button", classic.IsOffsetPressedButton(), office2003->IsOffsetPressedButton(), TRUE, FALSE},
      {"docking tab frame drawn", classic.IsDockingTabFrameDrawn(), office2003->IsDockingTabFrameDrawn(), TRUE, FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.classicAnswer, c.classicExpected) << c.name;
    EXPECT_EQ(c.office2003Answer, c.office2003Expected) << c.name;
  }
  EXPECT_EQ(classic.GetTabsAreaHorzMargin(nullptr), 2);
  EXPECT_EQ(classic.GetTabsAreaOption(nullptr), -1);
  EXPECT_EQ(classic.GetTabExtraHeight(nullptr), 0);
  EXPECT_EQ(classic.GetTabHorzMargin(nullptr, TRUE), -1);
}

// Stands in for an open Windows theme: it records what it is asked to draw.
template <typename Look>
class ThemedLook : public Look {
 public:
  using Look::Look;
  // None of the three overrides touches the device context, which is why the test can pass null
  // for it.
  BOOL DrawPushButton(CDC*, CRect rect, CDovoButton*, UINT uiState) override {
    drawn.push_back({rect, uiState});
    return TRUE;
  }
  BOOL DrawComboDropButton(CDC*, CRect rect, BOOL bDisabled, BOOL, BOOL) override {
    // Only the disabled flag is kept; the other two are dropped.
    drawn.push_back({rect, static_cast<UINT>(bDisabled)});
    return TRUE;
  }
  BOOL DrawComboBorder(CDC*, CRect rect, BOOL, BOOL bIsDropped, BOOL) override {
    // Here the dropped flag is the one kept, the second of the three.
    drawn.push_back({rect, static_cast<UINT>(bIsDropped)});
    return TRUE;
  }
  struct Call {
    CRect rect;
    // Holds the push button's state, or a flag as 0 or 1, depending on which override made the
    // entry.
    UINT value;
  };
  std::vector<Call> drawn;
};

TEST_F(LookQueriesTest, OnlyTheOffice2003LookDrawsButtonsAndCombosThroughTheTheme) {
  ThemedLook<CDovoVisualManager> classic(TRUE);
  // The classic look refuses all three, and the empty record shows that it did not even try the
  // theme.
  EXPECT_FALSE(classic.DrawPushButtonWinXP(nullptr, CRect(0, 0, 5, 5), nullptr, 1));
  EXPECT_FALSE(classic.DrawComboDropButtonWinXP(nullptr, CRect(0, 0, 5, 5), TRUE, FALSE, FALSE));
  EXPECT_FALSE(classic.DrawComboBorderWinXP(nullptr, CRect(0, 0, 5, 5), FALSE, TRUE, FALSE));
  EXPECT_TRUE(classic.drawn.empty());

  ThemedLook<CDovoVisualManager2003> office2003;
  // Each call has its own rectangle, so the record also shows the order and that no call reached
  // the wrong override.
  EXPECT_TRUE(office2003.DrawPushButtonWinXP(nullptr, CRect(1, 2, 3, 4), nullptr, 7));
  EXPECT_TRUE(office2003.DrawComboDropButtonWinXP(nullptr, CRect(2, 3, 4, 5), TRUE, FALSE, FALSE));
  EXPECT_TRUE(office2003.DrawComboBorderWinXP(nullptr, CRect(3, 4, 5, 6), FALSE, TRUE, FALSE));
  ASSERT_EQ(office2003.drawn.size(), 3u);
  EXPECT_EQ(office2003.drawn[0].rect, CRect(1, 2, 3, 4));
  EXPECT_EQ(office2003.drawn[0].value, 7u);
  EXPECT_EQ(office2003.drawn[1].rect, CRect(2, 3, 4, 5));
  // TRUE was passed only for the disabled flag, so a 1 proves that the flags were handed on in the
  // right order.
  EXPECT_EQ(office2003.drawn[1].value, 1u);
  EXPECT_EQ(office2003.drawn[2].rect, CRect(3, 4, 5, 6));
  // Likewise, only the dropped flag was TRUE in this call.
  EXPECT_EQ(office2003.drawn[2].value, 1u);
}

}  // namespace
