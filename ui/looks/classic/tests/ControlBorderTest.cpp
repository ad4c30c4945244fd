/*
 * Checks the two-line border the look draws round controls, and the colour it picks for link
 * buttons. Both depend on a real window's state, so the fixture here adds a popup and a child of
 * it to the colours of the base fixture. The border cases vary window, glass and colour family,
 * while the link cases vary enabled and hover.
 */
#include <gtest/gtest.h>

#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

class ControlBorderTest : public ClassicLookTest {
 protected:
  void SetUp() override {
    ClassicLookTest::SetUp();
    ASSERT_TRUE(m_popup.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    ASSERT_TRUE(m_child.Create(L"STATIC", L"", WS_CHILD, CRect(0, 0, 20, 20), &m_popup, 1));
  }
  // Runs SetUp backwards: the child goes before its parent, and the windows go before the base
  // class drops the look and restores the system colours.
  void TearDown() override {
    m_child.DestroyWindow();
    m_popup.DestroyWindow();
    ClassicLookTest::TearDown();
  }

  CWnd m_popup;
  CWnd m_child;
};

TEST_F(ControlBorderTest, PopupsAreFlatChildrenSunkenAndTheInnerLineIsTheWindowColour) {
  struct Case {
    const char* name;
    BOOL sysColors;
    CWnd* window;
    BOOL glass;
    COLORREF topLeft;
    COLORREF bottomRight;
  };
  // A missing window is treated like a child and gets the sunken border, while glass makes even a
  // child flat. The system variant follows the same rule with its own pair of colours.
  const Case cases[] = {
      {"popup", FALSE, &m_popup, FALSE, kBarShadow, kBarShadow},
      {"child", FALSE, &m_child, FALSE, kBarDarkShadow, kBarLight},
      {"no window", FALSE, nullptr, FALSE, kBarDarkShadow, kBarLight},
      {"on glass", FALSE, &m_child, TRUE, kBarShadow, kBarShadow},
      {"system popup", TRUE, &m_popup, FALSE, kShadow, kShadow},
      {"system child", TRUE, &m_child, FALSE, kShadow, kLight},
      {"system on glass", TRUE, &m_child, TRUE, kShadow, kShadow},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    const CRect rect(2, 2, 22, 12);
    if (c.sysColors) {
      m_look->OnDrawControlBorderSysColors(canvas.DC(), rect, c.window, c.glass);
    } else {
      m_look->OnDrawControlBorder(canvas.DC(), rect, c.window, c.glass);
    }
    // The rectangle ends before (22, 12), so (2, 2) and (21, 11) are corners of the outer line and
    // (3, 3) and (20, 10) of the inner one. The middle must stay paper, because the border does
    // not fill.
    EXPECT_EQ(canvas.At(2, 2), c.topLeft) << c.name;
    EXPECT_EQ(canvas.At(21, 11), c.bottomRight) << c.name;
    EXPECT_EQ(canvas.At(3, 3), kWindow) << c.name;
    EXPECT_EQ(canvas.At(20, 10), kWindow) << c.name;
    EXPECT_EQ(canvas.At(10, 7), ClassicCanvas::kPaper) << c.name;
  }
}

}  // namespace

namespace {

TEST_F(ControlBorderTest, LinkIsGreyOnlyWhenItsWindowIsDisabled) {
  CDovoButton link;
  ASSERT_TRUE(link.Create(L"link", WS_CHILD, CRect(0, 0, 40, 12), &m_popup, 2));
  struct Case {
    CDovoButton* button;
    BOOL enabled;
    BOOL hover;
    COLORREF expected;
  };
  // Disabled wins over hover, and a null button counts as enabled. The fixture sets no link
  // colours, so the expected ones are read from the global data.
  const Case cases[] = {
      {&link, TRUE, FALSE, dovoGlobalData.m_colorLink},
      {&link, TRUE, TRUE, dovoGlobalData.m_colorLinkHot},
      {&link, FALSE, TRUE, kGrayText},
      {&link, FALSE, FALSE, kGrayText},
      {nullptr, TRUE, TRUE, dovoGlobalData.m_colorLinkHot},
  };
  for (const Case& c : cases) {
    link.EnableWindow(c.enabled);
    EXPECT_EQ(m_look->GetURLLinkColor(c.button, c.hover), c.expected) << c.enabled << c.hover;
  }
  link.DestroyWindow();
}

}  // namespace
