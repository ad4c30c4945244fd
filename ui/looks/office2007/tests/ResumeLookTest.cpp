#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

constexpr int kMarkedDepth = 99;

using ResumeLookTest = RealStyleFixture;

// After a resume from suspension the registered default look is made anew,
// in the style chosen before.
TEST_F(ResumeLookTest, AResumeMakesTheDefaultLookAgainInItsStyle) {
  CDovoVisualManager2007* before = MakeCurrent(CDovoVisualManager2007::kBlack);
  ASSERT_NE(before, nullptr);
  before->m_nMenuShadowDepth = kMarkedDepth;
  EXPECT_TRUE(dovoGlobalData.Resume());
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kBlack);
  CDovoVisualManager* after = CDovoVisualManager::GetInstance();
  ASSERT_TRUE(after->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2007)));
  EXPECT_NE(after->m_nMenuShadowDepth, kMarkedDepth) << "the old look is still in force";
  EXPECT_EQ(CDovoVisualManager2007::m_strImagePrefix, CString(L"2007_3_"));
  EXPECT_TRUE(static_cast<CDovoVisualManager2007*>(after)->CanDrawImage());
}

// Without a registered default the look in force stays; the 2007 style is
// let go all the same.
TEST_F(ResumeLookTest, AResumeKeepsALookNotMadeByDefault) {
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kSilver);
  CDovoVisualManager* before = CDovoVisualManager::GetInstance();
  before->m_nMenuShadowDepth = kMarkedDepth;
  EXPECT_TRUE(dovoGlobalData.Resume());
  EXPECT_EQ(CDovoVisualManager::GetCurrentInstance(), before);
  EXPECT_EQ(before->m_nMenuShadowDepth, kMarkedDepth);
  EXPECT_EQ(CDovoVisualManager2007::GetStyle(), CDovoVisualManager2007::kBlue);
}

}  // namespace
