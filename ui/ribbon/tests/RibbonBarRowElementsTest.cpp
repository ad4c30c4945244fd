/*
 * Checks where a ribbon bar puts extra elements beside its tabs and in its caption row, when it
 * gives them no place, and that it hits and draws them. A test makes a real frame and bar with
 * Make, adds its elements, lays the bar out with LayOut, and then compares rectangles, hit tests
 * or the pixels that Paint returns. Elements have to be added before LayOut, because the layout
 * gives them their rectangles, and Paint has to follow it. The fixture shares one frame, bar and
 * window handle, which tests with several rounds replace in each round.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonLayoutMeasures.h"

// A look that fills each caption button the bar draws with one colour no other part uses.
class CaptionButtonTintLook : public CDovoVisualManager {
  // SetDefaultManager is given a runtime class and not an object, so the look has to be creatable
  // through MFC's class information.
  DECLARE_DYNCREATE(CaptionButtonTintLook)

 public:
  static constexpr COLORREF kButton = RGB(30, 160, 90);

  void OnDrawRibbonCaptionButton(CDC* pDC, CDovoRibbonCaptionButton* pButton) override {
    // The whole rectangle is filled, so a look at the centre pixel of a button is enough to tell
    // that the bar drew it through the current look.
    pDC->FillSolidRect(pButton->GetRect(), kButton);
  }
};

IMPLEMENT_DYNCREATE(CaptionButtonTintLook, CDovoVisualManager)

namespace {

using ribbontest::LayoutMeasures;

constexpr UINT kPaste = 0xE125;
constexpr UINT kHelp = 0xE146;
constexpr UINT kAbout = 0xE140;

// An element of a fixed size that fills itself with its own colour.
class SolidElement : public CDovoRibbonButton {
 public:
  SolidElement(UINT id, CSize size, COLORREF colour) : CDovoRibbonButton(id, L""), m_size(size), m_colour(colour) {}
  // Regular and compact sizes are equal, so a tab row element is as wide as the test asked
  // whichever of the two the layout takes, and expected rectangles can be worked out from that
  // number.
  CSize GetRegularSize(CDC* /*pDC*/) override { return m_size; }
  CSize GetCompactSize(CDC* /*pDC*/) override { return m_size; }
  // Fills the rectangle the layout assigned, not m_size, so the painted pixels show where the
  // element was really placed.
  void OnDraw(CDC* pDC) override { pDC->FillSolidRect(m_rect, m_colour); }

 private:
  CSize m_size;
  COLORREF m_colour;
};

// A bar that puts elements in its caption row, as a derived bar does.
class RowElementsRibbon : public CDovoRibbonBar {
 public:
  using CDovoRibbonBar::CDovoRibbonBar;
  CDovoBaseRibbonElement* AddToCaption(std::unique_ptr<CDovoBaseRibbonElement> element) {
    // The element learns its bar before the list takes it over. The bar then owns it; the pointer
    // returned is borrowed and must not be used once the bar is gone.
    element->SetParentRibbonBar(this);
    m_arCaptionElements.push_back(std::move(element));
    return m_arCaptionElements.back().get();
  }
};

// A shown frame whose ribbon has the categories Home and View, each with a
// panel of one button.
class RibbonBarRowElementsTest : public testing::Test {
 protected:
  void TearDown() override {
    // Tests that loop destroy their last window themselves, and Make may have failed before there
    // was one, so the handle is asked first. The window goes before the look is reset, so no live
    // bar is left when the default manager changes.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
  }

  void Make(BOOL replaceCaption) {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    // In a looping test this assignment also deletes the bar of the round before, whose window has
    // to be destroyed by then.
    m_ribbon = std::make_unique<RowElementsRibbon>(replaceCaption);
    ASSERT_TRUE(wintest::CreateRibbonWindow(*m_ribbon, m_frame));
    m_home = AddWithPanel(L"Home");
    m_view = AddWithPanel(L"View");
  }
  CDovoRibbonCategory* AddWithPanel(LPCTSTR name) {
    CDovoRibbonCategory* category = m_ribbon->AddCategory(name);
    category->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    return category;
  }
  CDovoBaseRibbonElement* AddToTabs(std::unique_ptr<CDovoBaseRibbonElement> element) {
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
    CDovoBaseRibbonElement* added = element.get();
    m_ribbon->AddToTabs(std::move(element));
    return added;
  }
  // Sizes the bar as the frame would after asking its height.
  void LayOut(int width) {
    // The height is asked for first because it depends on the bar's present state; the final
    // RecalcLayout places the elements even if the size did not change.
    const int height = m_ribbon->CalcFixedLayout(FALSE, TRUE).cy;
    m_ribbon->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon->RecalcLayout();
  }
  wintest::MemoryCanvas Paint() {
    // RDW_UPDATENOW paints within the call, and the pump then handles what is still queued, so the
    // capture shows a finished bar.
    m_ribbon->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
    return wintest::captureClient(m_ribbon->GetSafeHwnd());
  }

  // Declared first so that it is built before the bar and destroyed after it.
  SandboxedApplication m_application;
  std::unique_ptr<RowElementsRibbon> m_ribbon;
  CDovoRibbonCategory* m_home = nullptr;
  CDovoRibbonCategory* m_view = nullptr;
  CFrameWnd* m_frame = nullptr;  // deletes itself with its window
  // Kept apart from m_frame because the frame object deletes itself with its window: a handle can
  // still be tested with IsWindow then, while the pointer must not be touched.
  HWND m_window = nullptr;
};

TEST_F(RibbonBarRowElementsTest, TabElementsStandAtTheRightEndOfTheTabRowAndTheTabsShareWhatIsLeft) {
  // Declared ahead of Make so that the fixed measures are there for the bar's whole setup and
  // layout.
  LayoutMeasures measures;
  Make(FALSE);
  // Names that are numbers measure that many pixels: tabs of 200 and 100.
  m_home->SetName(L"164");
  m_view->SetName(L"70");
  CDovoBaseRibbonElement* help = AddToTabs(std::make_unique<SolidElement>(kHelp, CSize(30, 18), RGB(1, 2, 3)));
  CDovoBaseRibbonElement* about = AddToTabs(std::make_unique<SolidElement>(kAbout, CSize(20, 16), RGB(1, 2, 3)));
  // 240 pixels for the tabs: one at the left, the elements' 50 and two at the right.
  const int width = 240 + 1 + 50 + 2;
  LayOut(width);

  const int row = m_ribbon->GetTabsHeight();
  const int top = (row - 18) / 2;
  // The width is 293, so the group runs from 243 to 293, with Help from 243 to 273 and About from
  // 273 to 293. About asks for a height of 16 but gets 18, the height of the tallest element.
  EXPECT_EQ(m_ribbon->GetTabElements().GetRect(), CRect(width - 50, top, width, top + 18));
  EXPECT_EQ(help->GetRect(), CRect(width - 50, top, width - 20, top + 18));
  EXPECT_EQ(about->GetRect(), CRect(width - 20, top, width, top + 18));
  // 200 + 100 do not fit in 240: the first tab gets its share of 120.
  EXPECT_EQ(m_home->GetTab().GetRect().Width(), 120);
  EXPECT_TRUE(m_home->GetTab().m_bIsTruncated);
  // View needs only 100 of its 120 and keeps its full width, so it ends at 221.
  EXPECT_EQ(m_view->GetTab().GetRect().right, 1 + 120 + 100);
  // The shortening is a percentage: Home loses 80 of its 200 pixels, which is 40.
  EXPECT_EQ(m_ribbon->GetLargestTabShortening(), 40);

  EXPECT_EQ(m_ribbon->HitTest(about->GetRect().CenterPoint()), about);
  EXPECT_EQ(m_ribbon->HitTest(help->GetRect().CenterPoint()), help);
}

TEST_F(RibbonBarRowElementsTest, ATooSmallFrameHidesTheTabElements) {
  LayoutMeasures measures;
  Make(TRUE);
  CDovoBaseRibbonElement* help = AddToTabs(std::make_unique<SolidElement>(kHelp, CSize(30, 18), RGB(1, 2, 3)));
  LayOut(500);
  // Proves that the element had a place at 500 pixels, so the empty rectangles below come from the
  // small frame.
  ASSERT_FALSE(help->GetRect().IsRectEmpty());
  // The bar hears of the small frame before it is laid out again, so that the second layout
  // already leaves the elements out.
  m_ribbon->OnParentFrameResize(200, 200);
  LayOut(200);
  EXPECT_TRUE(m_ribbon->GetTabElements().GetRect().IsRectEmpty());
  EXPECT_TRUE(help->GetRect().IsRectEmpty());
  // At a width of 200 the 30 pixel element would cover 170 to 200, so x = 190 would fall on it if
  // it still had its place.
  EXPECT_EQ(m_ribbon->HitTest(CPoint(190, m_ribbon->GetCaptionHeight() + 5)), nullptr);
}

TEST_F(RibbonBarRowElementsTest, CaptionElementsStandRightToLeftBeforeTheCaptionButtons) {
  const int barWidth = 500;
  const int buttonWidth = LayoutMeasures::kCaptionButton.cx;
  const struct {
    const char* what;
    BOOL glass;
    // Where the first and second elements end, their top and height; where the caption buttons area starts.
    int secondRight;
    int height;
    BOOL topOfCaption;
    int buttonsAreaLeft;  // -1: no area
  } cases[] = {
      // The bar's own three buttons, then the elements with their size.
      {"the bar draws the buttons", FALSE, barWidth - 3 * buttonWidth, LayoutMeasures::kCaptionButton.cy, FALSE, -1},
      // The system's three buttons on the glass, ten pixels, then the elements one pixel lower than the system's.
      {"on glass", TRUE, barWidth - 3 * buttonWidth - 10, LayoutMeasures::kCaptionButton.cy - 1, TRUE,
       barWidth - 3 * buttonWidth - 10 - 2 * buttonWidth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set up anew for each round, before the bar is made, because the glass setting differs
    // between the cases.
    LayoutMeasures measures(c.glass);
    Make(TRUE);
    CDovoBaseRibbonElement* first =
        m_ribbon->AddToCaption(std::make_unique<SolidElement>(kHelp, CSize(5, 5), RGB(1, 2, 3)));
    CDovoBaseRibbonElement* second =
        m_ribbon->AddToCaption(std::make_unique<SolidElement>(kAbout, CSize(5, 5), RGB(1, 2, 3)));
    LayOut(barWidth);
    const CRect caption = m_ribbon->GetCaptionRect();
    // On glass the elements start at the very top of the caption; otherwise they are centred in
    // its height.
    const int top = c.topOfCaption ? caption.top : caption.top + (caption.Height() - c.height) / 2;
    // The element added last stands next to the caption buttons and the first one a button width
    // further left. Both take the caption button's width, and their own size of 5 by 5 plays no
    // part.
    EXPECT_EQ(second->GetRect(), CRect(c.secondRight - buttonWidth, top, c.secondRight, top + c.height));
    EXPECT_EQ(first->GetRect(),
              CRect(c.secondRight - 2 * buttonWidth, top, c.secondRight - buttonWidth, top + c.height));
    EXPECT_EQ(m_ribbon->GetCaptionTextRect().right, first->GetRect().left - 2);
    // On glass the area reaches from the left edge of the first element to the right edge of the
    // bar, so it takes in the added elements as well as the system's buttons.
    if (c.buttonsAreaLeft >= 0) {
      EXPECT_EQ(m_ribbon->GetCaptionButtonsRect(), CRect(c.buttonsAreaLeft, caption.top, barWidth, caption.bottom));
    }
    EXPECT_EQ(m_ribbon->HitTest(first->GetRect().CenterPoint()), first);
    EXPECT_EQ(m_ribbon->HitTest(second->GetRect().CenterPoint()), second);
    ::DestroyWindow(m_window);
  }
}

TEST_F(RibbonBarRowElementsTest, WithoutTheCaptionTheCaptionElementsHaveNoPlace) {
  LayoutMeasures measures;
  Make(FALSE);
  CDovoBaseRibbonElement* element =
      m_ribbon->AddToCaption(std::make_unique<SolidElement>(kHelp, CSize(5, 5), RGB(1, 2, 3)));
  // A rectangle that is not empty is set by hand, so the check passes only if the layout clears
  // it; a new element's rectangle could be empty anyway.
  element->SetRect(CRect(10, 10, 20, 20));
  LayOut(500);
  EXPECT_TRUE(element->GetRect().IsRectEmpty());
}

TEST_F(RibbonBarRowElementsTest, TheCaptionButtonsTakeTheirCommandsAtCreationAndAreHitAndDrawn) {
  LayoutMeasures measures;
  // The look is in place before the bar is made and painted, and TearDown takes it away again.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CaptionButtonTintLook));
  Make(TRUE);
  LayOut(500);
  const struct {
    UINT command;
    const wchar_t* tip;
  } expected[] = {{SC_MINIMIZE, L"Minimize"}, {SC_MAXIMIZE, L"Maximize"}, {SC_CLOSE, L"Close"}};
  const wintest::MemoryCanvas canvas = Paint();
  ASSERT_TRUE(canvas.valid());
  // The indexes run from left to right in the order minimize, maximize, close, and each button's
  // command is the system command of that name.
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    CDovoRibbonCaptionButton& button = m_ribbon->GetCaptionButton(index);
    EXPECT_EQ(button.GetID(), expected[index].command);
    // The tip is the system menu's text without its accelerator.
    EXPECT_EQ(std::wstring(button.GetToolTipText()), expected[index].tip);
    EXPECT_EQ(button.GetParentRibbonBar(), m_ribbon.get());
    const CPoint centre = button.GetRect().CenterPoint();
    EXPECT_EQ(m_ribbon->HitTest(centre), &button);
    EXPECT_EQ(canvas.pixel(centre.x, centre.y), CaptionButtonTintLook::kButton);
  }
}

TEST_F(RibbonBarRowElementsTest, TheBarDrawsItsTabAndCaptionElements) {
  LayoutMeasures measures;
  Make(TRUE);
  // Two different colours, so that a pixel also tells which of the two elements was drawn there.
  const COLORREF tabColour = RGB(200, 40, 60);
  const COLORREF captionColour = RGB(40, 60, 200);
  CDovoBaseRibbonElement* help = AddToTabs(std::make_unique<SolidElement>(kHelp, CSize(30, 18), tabColour));
  CDovoBaseRibbonElement* element =
      m_ribbon->AddToCaption(std::make_unique<SolidElement>(kAbout, CSize(5, 5), captionColour));
  LayOut(500);
  const wintest::MemoryCanvas canvas = Paint();
  ASSERT_TRUE(canvas.valid());
  const CPoint onTabs = help->GetRect().CenterPoint();
  const CPoint onCaption = element->GetRect().CenterPoint();
  EXPECT_EQ(canvas.pixel(onTabs.x, onTabs.y), tabColour);
  EXPECT_EQ(canvas.pixel(onCaption.x, onCaption.y), captionColour);
}

// Text buttons beside the tabs and a caption element, in two looks; the
// pictures are for a person to look at.
TEST_F(RibbonBarRowElementsTest, ScreenshotsOfTheRowElementsInTwoLooks) {
  // A style of -1 means that the look has no 2007 style to set.
  const struct {
    const char* name;
    CRuntimeClass* look;
    int style2007;
  } looks[] = {{"classic", RUNTIME_CLASS(CDovoVisualManager), -1},
               {"office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlue}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    // Each round starts with no manager and no style left from the one before. The style is set
    // before the look becomes the default.
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
    if (look.style2007 >= 0) CDovoVisualManager2007::SetStyle(look.style2007);
    CDovoVisualManager::SetDefaultManager(look.look);
    Make(TRUE);
    CDovoBaseRibbonElement* help = AddToTabs(std::make_unique<CDovoRibbonButton>(kHelp, L"Help"));
    AddToTabs(std::make_unique<CDovoRibbonButton>(kAbout, L"About"));
    m_ribbon->AddToCaption(std::make_unique<SolidElement>(kPaste, CSize(5, 5), RGB(240, 180, 0)));
    CRect client;
    // The real client width is used, so the bar in the picture spans the frame as it would in use.
    m_frame->GetClientRect(client);
    LayOut(client.Width());
    const wintest::MemoryCanvas canvas = Paint();
    ASSERT_TRUE(canvas.valid());
    // An expectation and not an assertion, so the placement is still checked when the picture
    // cannot be written.
    EXPECT_TRUE(
        wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-bar-row-elements-") + look.name + ".png"));
    ASSERT_FALSE(help->GetRect().IsRectEmpty());
    EXPECT_GT(help->GetRect().left, m_view->GetTab().GetRect().right);
    ::DestroyWindow(m_window);
  }
}

}  // namespace
