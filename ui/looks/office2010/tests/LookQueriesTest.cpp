/*
 * Compares the numbers that the base, 2007 and 2010 looks answer to the same questions, the 2010
 * look both with and without a scheme. Each table row holds a lambda that takes the base class by
 * reference, so one row can be put to any of the looks and reaches that look's own override. The
 * loops then match the answers against the row's columns. The last test sets a style type and a
 * toolbar skin by hand on two looks, to show that they move the 2007 look's caption measures and
 * leave the 2010 look's alone.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/looks/office2007/tests/StackedSkin.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemelessStates.h"
#include "ui/looks/office2010/tests/StyledLook.h"

namespace {

// A query of the look interface with its answer as a number.
struct Query {
  const char* name;
  // Flags are cast to int in the lambdas so that they share one signature with the pixel measures.
  std::function<int(CDovoVisualManager& look)> ask;
  int base;
  int office2010;
};

// Where both numbers agree, as 13 and 13 for the caption offset, the 2010 look must keep the base
// answer; where they differ, as 8 and 6, the row fails if the 2010 override is lost.
const Query kQueries[] = {
    {"GetMessageBarMargin", [](CDovoVisualManager& l) { return l.GetMessageBarMargin(); }, 4, 0},
    {"GetOutlookWndBottomHeight", [](CDovoVisualManager& l) { return l.GetOutlookWndBottomHeight(); }, 8, 6},
    {"IsRibbonScenicLook", [](CDovoVisualManager& l) { return static_cast<int>(l.IsRibbonScenicLook()); }, FALSE, TRUE},
    {"GetRibbonQATCaptionOffset", [](CDovoVisualManager& l) { return l.GetRibbonQATCaptionOffset(); }, 13, 13},
    {"GetRibbonQATCaptionGap", [](CDovoVisualManager& l) { return l.GetRibbonQATCaptionGap(); }, 0, 0},
    {"GetRibbonTabTopOffset", [](CDovoVisualManager& l) { return l.GetRibbonTabTopOffset(); }, 3, 3},
    {"IsRibbonCaptionFlat", [](CDovoVisualManager& l) { return static_cast<int>(l.IsRibbonCaptionFlat()); }, FALSE,
     TRUE},
    {"GetRibbonTabsSeparatorHeight", [](CDovoVisualManager& l) { return l.GetRibbonTabsSeparatorHeight(); }, 1, 3},
};

// The answers do not hang on a scheme: without one, at 256 colours and in
// high contrast the 2010 look still answers its own values.
TEST(LookQueriesTest, The2010LookAnswersItsOwnValuesWithOrWithoutAScheme) {
  // The looks are built inside the callback, so each state meets newly constructed objects and not
  // ones made before it was set.
  ForEachSchemelessState([] {
    CDovoVisualManager2010 office2010;
    StyledLook styled;
    CDovoVisualManager base(TRUE);
    // Holds the premise of the test: if this look could draw images, the comparison with the
    // styled one would no longer set a missing scheme against a present one.
    ASSERT_FALSE(office2010.CanDrawImage());
    for (const Query& query : kQueries) {
      EXPECT_EQ(query.ask(office2010), query.office2010) << query.name;
      EXPECT_EQ(query.ask(styled), query.office2010) << query.name << " with a scheme";
      EXPECT_EQ(query.ask(base), query.base) << query.name << " of the base look";
    }
    EXPECT_TRUE(office2010.UseAlternateCaptionButtons());
  });
}

// What the ribbon bar asks of each look about its tab row, backstage view and texts.
TEST(LookQueriesTest, EachLookAnswersTheRibbonBarsQuestions) {
  // The text colour row asks for an item that is not disabled. Its COLORREF answer has all bits
  // set and turns into -1 when cast to int, which lets it stand in the same columns as the flags.
  const struct {
    const char* name;
    std::function<int(CDovoVisualManager& look)> ask;
    int base;
    int office2007;
    int office2010;
  } cases[] = {
      {"IsRibbonTabsOnCaption", [](CDovoVisualManager& l) { return static_cast<int>(l.IsRibbonTabsOnCaption()); },
       FALSE, FALSE, TRUE},
      {"GetRibbonTabsSeparatorHeight", [](CDovoVisualManager& l) { return l.GetRibbonTabsSeparatorHeight(); }, 1, 1, 3},
      {"IsLightBackground", [](CDovoVisualManager& l) { return static_cast<int>(l.IsLightBackground()); }, TRUE, TRUE,
       FALSE},
      {"IsRibbonBackstageHideTabs",
       [](CDovoVisualManager& l) { return static_cast<int>(l.IsRibbonBackstageHideTabs()); }, FALSE, FALSE, FALSE},
      {"IsDrawRibbonCaptionImage", [](CDovoVisualManager& l) { return static_cast<int>(l.IsDrawRibbonCaptionImage()); },
       FALSE, FALSE, FALSE},
      {"IsUpperCaseRibbonText", [](CDovoVisualManager& l) { return static_cast<int>(l.IsUpperCaseRibbonText()); },
       FALSE, FALSE, FALSE},
      {"GetRibbonQATTextColor", [](CDovoVisualManager& l) { return static_cast<int>(l.GetRibbonQATTextColor(FALSE)); },
       -1, -1, -1},
  };
  CDovoVisualManager base(TRUE);
  CDovoVisualManager2007 office2007;
  StyledLook office2010;
  for (const auto& c : cases) {
    EXPECT_EQ(c.ask(base), c.base) << c.name;
    EXPECT_EQ(c.ask(office2007), c.office2007) << c.name;
    EXPECT_EQ(c.ask(office2010), c.office2010) << c.name;
  }
  // A disabled quick access toolbar item takes the look's disabled text colour.
  for (CDovoVisualManager* look :
       {static_cast<CDovoVisualManager*>(&base), static_cast<CDovoVisualManager*>(&office2007),
        static_cast<CDovoVisualManager*>(&office2010)}) {
    EXPECT_EQ(look->GetRibbonQATTextColor(TRUE), look->GetDisabledTextColor());
  }
}

// The 2007 look lays the caption's toolbar out by its style type and its
// skin; the 2010 look by neither.
TEST(LookQueriesTest, TheQuickAccessToolbarsCaptionPlaceIgnoresTheStyleTypeAndSkin) {
  // The 2007 offset and gap go 13 and 0, 0 and 0, then 13 and 1 down the rows, while the 2010 look
  // has to answer 13 and 0 in each of them.
  const struct {
    const char* name;
    int type;
    BOOL skin;
    int offset2007;
    int gap2007;
  } cases[] = {{"type 20 without a skin", 20, FALSE, 13, 0},
               {"type 10", 10, FALSE, 0, 0},
               {"type 30 with a skin", 30, TRUE, 13, 1}};
  for (const auto& c : cases) {
    StyledLook office2010;
    CDovoVisualManager2007 office2007;
    // Marked as loaded by hand, since no scheme is read into this look here.
    office2007.m_bLoaded = TRUE;
    // Both looks get the same type and skin, so a different answer comes from the look itself. The
    // cast is needed because a braced list in a range loop must have elements of one type.
    for (CDovoVisualManager2007* look : {static_cast<CDovoVisualManager2007*>(&office2010), &office2007}) {
      look->m_nType = c.type;
      if (c.skin) MakeStackedSkin(look->m_ctrlRibbonCaptionQA, {RGB(1, 2, 3)});
    }
    EXPECT_EQ(office2007.GetRibbonQATCaptionOffset(), c.offset2007) << c.name;
    EXPECT_EQ(office2007.GetRibbonQATCaptionGap(), c.gap2007) << c.name;
    EXPECT_EQ(office2010.GetRibbonQATCaptionOffset(), 13) << c.name;
    EXPECT_EQ(office2010.GetRibbonQATCaptionGap(), 0) << c.name;
    EXPECT_FALSE(office2007.UseAlternateCaptionButtons());
    EXPECT_TRUE(office2010.UseAlternateCaptionButtons());
  }
}

}  // namespace
