// The manager of a layout tree: its sliders' ids, inserting a pane beside
// another, how far a slider may be dragged, and its panes' captions.
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/tests/LayoutTreeTestSupport.h"

namespace {

using treetest::LayoutTreeTest;

// A slider whose window cannot be made.
class RefusingSlider : public CDovoSlider {
  DECLARE_DYNCREATE(RefusingSlider)

 public:
  // Refuses before any window exists, which is how the tests make slider creation fail once
  // g_pSliderClass names this class.
  BOOL CreateEx(DWORD, DWORD, const RECT&, CWnd*, UINT, CCreateContext*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingSlider, CDovoSlider)

TEST_F(LayoutTreeTest, SlidersOfOneTreeNeverShareAnId) {
  // The counter is global, so it is set here to keep the expected ids independent of sliders made
  // earlier.
  g_nNextSliderID = 1;
  const struct {
    int requested;
    int expected;
  } cases[] = {
      {-1, 1},          // the counter's value
      {5, 5},           // a free id at or past the counter moves it on
      {5, 6},           // taken: the counter's next value
      {-1, 7}, {3, 3},  // free and below the counter
      {1, 8},           // taken
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked for " << c.requested);
    // Asking for -1 means no wish. The counter goes 1, 2, 6, 7, 8: granting 5 moves it to 6, the
    // second 5 gets that 6, and the next -1 gets 7. Granting 3 leaves it at 8, which the last row
    // then receives because 1 is taken.
    CDovoSlider* slider = m_manager->CreateSlider(CRect(0, 0, 4, 100), CDovoSlider::SLIDER_STYLE_VERT, c.requested);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetDlgCtrlID(), c.expected);
  }
  EXPECT_EQ(m_manager->m_lstSliders.GetCount(), 6);
}

TEST_F(LayoutTreeTest, AnInsertedPaneTakesAtMostHalfOfItsTarget) {
  // On the right, the new pane's own width of 200 is cut to half of 300, so it gets 200..350. The
  // slider's 4 pixels come out of the target, which keeps 146. At the top, 120 is cut to half of
  // 200, and the target keeps 96. The other dimension is taken from the target.
  const struct {
    const char* name;
    DWORD alignment;
    CRect inserted;
    CRect slider;
    CRect target;
    BOOL insertedFirst;
  } cases[] = {
      // A 300 x 200 target; the new pane is 200 x 120 of its own.
      {"right", CBRS_ALIGN_RIGHT, {200, 50, 350, 250}, {196, 50, 200, 250}, {50, 50, 196, 250}, FALSE},
      {"left", CBRS_ALIGN_LEFT, {50, 50, 200, 250}, {200, 50, 204, 250}, {204, 50, 350, 250}, TRUE},
      {"top", CBRS_ALIGN_TOP, {50, 50, 350, 150}, {50, 150, 350, 154}, {50, 154, 350, 250}, TRUE},
      {"bottom", CBRS_ALIGN_BOTTOM, {50, 150, 350, 250}, {50, 146, 350, 150}, {50, 50, 350, 146}, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each row gives an empty tree, so the slider count of 1 and the list order
    // are those of this insertion alone.
    m_manager = std::make_unique<treetest::RecordingManager>();
    m_manager->Create(m_frame, nullptr);
    treetest::TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
    treetest::TreeTestPane& inserted = MakePane(CRect(0, 0, 200, 120), CSize(20, 20));
    m_manager->AddControlBar(&target);
    ASSERT_TRUE(m_manager->InsertControlBar(&inserted, &target, c.alignment));

    EXPECT_EQ(InClient(inserted), c.inserted);
    EXPECT_EQ(InClient(target), c.target);
    ASSERT_EQ(m_manager->m_lstSliders.GetCount(), 1);
    auto* slider = static_cast<CDovoSlider*>(m_manager->m_lstSliders.GetHead());
    EXPECT_EQ(InClient(*slider), c.slider);
    EXPECT_TRUE(slider->IsWindowVisible());
    // The list of panes follows the layout: the pane on the left or at the top comes first.
    EXPECT_EQ(m_manager->m_lstBars.GetHead(), c.insertedFirst ? &inserted : &target);
    // The target hung directly in the root; a node holding both panes and the slider now stands in
    // its slot.
    CDovoBarContainer* node = m_manager->m_pRootContainer->m_pLeftContainer;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_pLeftBar, c.insertedFirst ? &inserted : &target);
    EXPECT_EQ(node->m_pSlider, slider);
  }
}

TEST_F(LayoutTreeTest, WithoutASliderAnInsertionMovesNoPane) {
  treetest::TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  treetest::TreeTestPane& inserted = MakePane(CRect(0, 0, 200, 120), CSize(20, 20));
  m_manager->AddControlBar(&target);
  CRuntimeClass* const sliderClass = g_pSliderClass;
  g_pSliderClass = RUNTIME_CLASS(RefusingSlider);
  const BOOL insertedAnyway = m_manager->InsertControlBar(&inserted, &target, CBRS_ALIGN_RIGHT);
  // Put back before the first check, so that no other slider is made from the refusing class,
  // whatever the checks find.
  g_pSliderClass = sliderClass;

  EXPECT_FALSE(insertedAnyway);
  EXPECT_EQ(InClient(target), CRect(50, 50, 350, 250));
  EXPECT_EQ(InClient(inserted), CRect(0, 0, 200, 120));
  // A failed insertion leaves no trace: the new pane is not listed, and the target still hangs
  // directly in the root without a node between them.
  EXPECT_EQ(m_manager->m_lstBars.GetCount(), 1);
  EXPECT_EQ(m_manager->m_pRootContainer->m_pLeftBar, &target);
}

TEST_F(LayoutTreeTest, EveryPaneOfTheTreeTakesOrDropsItsOwnCaption) {
  const BOOL captioned[] = {TRUE, FALSE, TRUE};
  for (const BOOL caption : captioned) {
    m_panes.push_back(std::make_unique<treetest::TreeTestPane>());
    // Counted after the pane was added, so the ids are 301, 302 and 303.
    const UINT id = 300 + static_cast<UINT>(m_panes.size());
    ASSERT_TRUE(m_panes.back()->Create(L"Pane", m_frame, CRect(0, 0, 200, 150), caption, id,
                                       WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, 0));
    // Puts the pane in the list only; it gets no place in the tree, and the caption change reaches
    // it all the same.
    m_manager->AddBarToList(m_panes.back().get());
  }
  const int captionHeight = m_panes.front()->GetCaptionHeight();
  // With a height of zero, panes with and without a caption could not be told apart below.
  ASSERT_GT(captionHeight, 0);
  // The client starts below the caption once the window is framed anew.
  const auto clientTop = [](const CWnd& pane) {
    CRect window;
    pane.GetWindowRect(window);
    CPoint origin(0, 0);
    pane.ClientToScreen(&origin);
    // The distance from the window's top to its client area, both in screen coordinates, which
    // equals the caption height when nothing else lies above the client.
    return origin.y - window.top;
  };

  const struct {
    const char* name;
    BOOL caption;
  } cases[] = {{"dropped", FALSE}, {"taken again", TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_manager->SetPaneCaptionStyle(c.caption);
    for (size_t i = 0; i < m_panes.size(); ++i) {
      SCOPED_TRACE(i);
      // A pane created without a caption does not gain one when captions come back: the second
      // pane stays at 0 in both rows.
      const int expected = c.caption && captioned[i] ? captionHeight : 0;
      EXPECT_EQ(m_panes[i]->GetCaptionHeight(), expected);
      // Measured on the window itself, so a stored caption height without a new frame calculation
      // would not pass.
      EXPECT_EQ(clientTop(*m_panes[i]), expected);
    }
  }
}

TEST_F(LayoutTreeTest, AnInnerSliderStopsAtThePartsMinimumSizes) {
  const struct {
    const char* name;
    BOOL horizontal;
    CSize leftMinimum;
    CSize rightMinimum;
    int expectedMin;
    int expectedMax;
  } cases[] = {
      // The left part may shrink to its minimum, the right one to a pixel more.
      {"vertical", FALSE, {100, 10}, {80, 10}, -100, 115},
      // Both parts keep a pixel more than their minimum heights.
      {"horizontal", TRUE, {10, 60}, {10, 40}, -139, 155},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The left part has 200 pixels and the right one 196, after the slider's 4. Vertical: 200 -
    // 100 gives -100, and 196 - 80 - 1 gives 115. Horizontal: 200 - 60 - 1 gives -139, and 196 -
    // 40 - 1 gives 155.
    CDovoBarContainer* node = MakeSplit(c.horizontal, 200, 400, c.leftMinimum, c.rightMinimum);
    int minOffset = 0;
    int maxOffset = 0;
    int step = 0;
    m_manager->GetMinMaxOffsets(node->m_pSlider, minOffset, maxOffset, step);
    EXPECT_EQ(minOffset, c.expectedMin);
    EXPECT_EQ(maxOffset, c.expectedMax);
    EXPECT_EQ(step, -1);
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

TEST_F(LayoutTreeTest, ADefaultSliderStopsAtItsPanesAndTheFreeArea) {
  const struct {
    const char* name;
    DWORD alignment;
    CRect pane;
    CRect slider;
    int expectedMin;
    int expectedMax;
  } cases[] = {
      // The group's panes keep a pixel more than their minimum (50 x 30);
      // the slider stays 5 pixels inside the free area (0, 0, 600, 400).
      {"left", CBRS_ALIGN_LEFT, {0, 0, 200, 400}, {200, 0, 204, 400}, -149, 391},
      {"right", CBRS_ALIGN_RIGHT, {400, 0, 600, 400}, {396, 0, 400, 400}, -391, 149},
      {"top", CBRS_ALIGN_TOP, {0, 0, 600, 100}, {0, 100, 600, 104}, -69, 291},
      {"bottom", CBRS_ALIGN_BOTTOM, {0, 300, 600, 400}, {0, 296, 600, 300}, -291, 69},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(c.alignment, m_frame);
    ASSERT_NE(slider, nullptr);
    // Placed by hand at the pane's inner edge, since the offsets are counted from where the slider
    // stands.
    slider->MoveWindow(c.slider);
    treetest::TreeTestPane& pane = MakePane(c.pane, CSize(50, 30));
    slider->AddControlBar(&pane);
    int minOffset = 0;
    int maxOffset = 0;
    int step = 0;
    // Set right before the question, so that the free area is the one the expected numbers count
    // on.
    m_frame->GetDockManager()->m_rectClientAreaBounds = CRect(0, 0, 600, 400);
    slider->m_pContainerManager->GetMinMaxOffsets(slider, minOffset, maxOffset, step);
    // For the left edge the pane can give up 200 - 50 - 1 = 149 pixels, and the slider's far side
    // can go from 204 to 595, which is 391. At the right and the bottom the two limits swap sides.
    EXPECT_EQ(minOffset, c.expectedMin);
    EXPECT_EQ(maxOffset, c.expectedMax);
    // Destroyed at the end of each row, so that the next slider does not share the frame with this
    // one.
    slider->DestroyWindow();
  }
}

}  // namespace

namespace {

// Hanging takes two steps: MakePlaceAtBar does what can fail, the making of the slider, and
// HangNodeAtBar then moves the panes using the place it filled in.
TEST_F(LayoutTreeTest, AnotherTreeIsHungBesideAPane) {
  treetest::TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  treetest::TreeTestPane& other = MakePane(CRect(0, 0, 200, 120), CSize(20, 20));
  m_manager->AddControlBar(&target);
  treetest::RecordingManager otherTree;
  otherTree.Create(m_frame, nullptr);
  otherTree.AddControlBar(&other);
  CDovoBarContainer* otherRoot = otherTree.m_pRootContainer;

  CDovoBarContainerManager::PlaceAtBar place;
  CRuntimeClass* const sliderClass = g_pSliderClass;
  g_pSliderClass = RUNTIME_CLASS(RefusingSlider);
  EXPECT_FALSE(m_manager->MakePlaceAtBar(&target, otherRoot, CBRS_ALIGN_RIGHT, place));
  g_pSliderClass = sliderClass;
  EXPECT_EQ(InClient(target), CRect(50, 50, 350, 250));
  EXPECT_EQ(InClient(other), CRect(0, 0, 200, 120));

  // The same place is used again after the failed try, which must not have left anything in it
  // that gets in the way.
  ASSERT_TRUE(m_manager->MakePlaceAtBar(&target, otherRoot, CBRS_ALIGN_RIGHT, place));
  EXPECT_EQ(InClient(target), CRect(50, 50, 350, 250)) << "only the slider is made before the tree is hung";
  ASSERT_TRUE(m_manager->HangNodeAtBar(&target, otherRoot, CBRS_ALIGN_RIGHT, place));
  // The tree now belongs here: this manager deletes it.
  otherTree.m_bOwnsTree = FALSE;
  EXPECT_EQ(InClient(target), CRect(50, 50, 196, 250));
  // The hung tree follows the rule for a single pane: its width of 200 is cut to half of the
  // target's 300, and its height grows from 120 to 200.
  EXPECT_EQ(InClient(other), CRect(200, 50, 350, 250));
  CDovoBarContainer* node = m_manager->m_pRootContainer->m_pLeftContainer;
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->m_pLeftBar, &target);
  // The other tree's root becomes a child here as it is, without a copy. That is why its former
  // manager had to give up ownership: otherwise both managers would delete it.
  EXPECT_EQ(node->m_pRightContainer, otherRoot);
  ASSERT_NE(node->m_pSlider, nullptr);
  EXPECT_EQ(InClient(*node->m_pSlider), CRect(196, 50, 200, 250));
}

}  // namespace
