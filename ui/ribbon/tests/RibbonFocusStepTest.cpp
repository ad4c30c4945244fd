#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/RibbonFocusStep.h"
#include "ui/ribbon/tests/RibbonStatusBarTestSupport.h"

namespace {

using ribbontest::SizedElement;

// Two rows in a 120 x 60 area; the separator between D and E takes no focus,
// and F is a tall element beside them that does not stretch:
//   A B C
//   D | E   F
class RibbonFocusStep : public testing::Test {
 protected:
  enum { A, B, C, D, S, E, F, Count };

  void SetUp() override {
    const CRect rects[Count] = {{0, 0, 30, 20},   {40, 0, 70, 20},   {80, 0, 110, 20}, {0, 30, 30, 50},
                                {40, 30, 42, 50}, {80, 30, 100, 50}, {104, 0, 118, 60}};
    for (int index = 0; index < Count; ++index) {
      std::unique_ptr<CDovoBaseRibbonElement> element;
      if (index == S) {
        element = std::make_unique<CDovoRibbonSeparator>();
      } else {
        element = std::make_unique<SizedElement>(rects[index].Size(), index != F);
      }
      element->SetRect(rects[index]);
      m_list.push_back(element.get());
      m_owned.push_back(std::move(element));
    }
  }

  std::vector<std::unique_ptr<CDovoBaseRibbonElement>> m_owned;
  std::vector<CDovoBaseRibbonElement*> m_list;
  const CRect m_area{0, 0, 120, 60};
};

constexpr int kNone = -1;

TEST_F(RibbonFocusStep, PicksTheNextElementOrAsksToScroll) {
  const struct {
    const char* name;
    UINT key;
    int from;
    BOOL leftArrow;
    BOOL rightArrow;
    int next;
    int scroll;
  } cases[] = {
      {"tab goes on in list order", VK_TAB, A, FALSE, FALSE, B, 0},
      {"tab passes over what takes no focus", VK_TAB, D, FALSE, FALSE, E, 0},
      {"tab off the end wraps round", VK_TAB, F, FALSE, FALSE, A, 0},
      {"tab off the end scrolls on", VK_TAB, F, FALSE, TRUE, kNone, 1},
      {"tab off the end jumps back when only the left can scroll", VK_TAB, F, TRUE, FALSE, kNone, -2},
      {"right goes to the neighbour", VK_RIGHT, A, FALSE, FALSE, B, 0},
      {"right passes over a separator", VK_RIGHT, D, FALSE, FALSE, E, 0},
      // F looks along its whole height, so the wrapped probe meets A first.
      {"right from the edge wraps round", VK_RIGHT, F, FALSE, FALSE, A, 0},
      {"right from the edge scrolls on", VK_RIGHT, F, FALSE, TRUE, kNone, 1},
      {"right from the edge jumps back when only the left can scroll", VK_RIGHT, F, TRUE, FALSE, kNone, -2},
      {"left from the edge scrolls back", VK_LEFT, A, TRUE, TRUE, kNone, -1},
      {"left from the edge jumps to the end when only the right can scroll", VK_LEFT, A, FALSE, TRUE, kNone, 2},
      {"left from the edge wraps round", VK_LEFT, D, FALSE, FALSE, F, 0},
      // F does not stretch: its whole height looks left and meets C before E;
      // looking along its middle third only, it would meet E.
      {"an element that does not stretch looks along its height", VK_LEFT, F, FALSE, FALSE, C, 0},
      {"down goes to the element below", VK_DOWN, A, FALSE, FALSE, D, 0},
      {"up goes to the element above", VK_UP, E, FALSE, FALSE, C, 0},
      {"up from the top row finds nothing and never scrolls", VK_UP, B, TRUE, TRUE, kNone, 0},
      {"another key moves nothing", VK_HOME, A, FALSE, FALSE, kNone, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int scroll = 7;
    CDovoBaseRibbonElement* next =
        FindNextFocusElement(c.key, m_list, m_area, m_list[c.from], c.leftArrow, c.rightArrow, scroll);
    EXPECT_EQ(next, c.next == kNone ? nullptr : m_list[c.next]);
    EXPECT_EQ(scroll, c.scroll);
  }
}

TEST_F(RibbonFocusStep, AnElementOutsideTheListMovesNothing) {
  SizedElement stranger(CSize(10, 10));
  stranger.SetRect(CRect(0, 0, 10, 10));
  int scroll = 7;
  EXPECT_EQ(FindNextFocusElement(VK_TAB, m_list, m_area, &stranger, TRUE, TRUE, scroll), nullptr);
  EXPECT_EQ(scroll, 0);
  EXPECT_EQ(FindNextFocusElement(VK_TAB, m_list, m_area, nullptr, TRUE, TRUE, scroll), nullptr);
}

}  // namespace
