/*
 * Draws the ribbon's caption area with the 2010 look into memory canvases and checks the
 * application button, the context captions, the caption with its quick access toolbar, the title
 * and the band below the tabs. Where a generated scheme is loaded, a pixel's colour is decoded
 * back to an image name and a frame. Where text matters, subclasses of the look override the text
 * output and record its arguments. The caption tests need a real frame with a ribbon window in it,
 * which RibbonFrame builds; its states, texts and icon have to be set before the look draws.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/core/tests/Win7Plus.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/CompositionOn.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"
#include "ui/looks/office2010/tests/SchemeOracle.h"
#include "ui/looks/office2010/tests/StyledLook.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

// As the application button's colour it means that none is chosen, and as a recorded title colour
// that the look leaves the choice open.
constexpr COLORREF kDefault = static_cast<COLORREF>(-1);

// FromHandle may return a temporary object that MFC deletes during idle time, so the reference is
// for immediate use; the canvas keeps the device context.
CDC& Dc(wintest::MemoryCanvas& canvas) { return *CDC::FromHandle(canvas.dc()); }

// The smallest rectangle holding every pixel whose colour passes the test.
CRect BoundsWhere(const wintest::MemoryCanvas& canvas, const std::function<bool(COLORREF)>& test) {
  // The box starts inside out so that the first hit sets all four sides: a single pixel at (5, 7)
  // gives (5, 7, 6, 8), right and bottom being exclusive. Without a hit it stays inverted, which
  // IsRectEmpty reports as empty, so callers test that before they use the bounds.
  CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      if (!test(canvas.pixel(x, y))) continue;
      box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y), std::max<int>(box.right, x + 1),
                  std::max<int>(box.bottom, y + 1));
    }
  }
  return box;
}

CRect PixelsOf(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  return BoundsWhere(canvas, [colour](COLORREF pixel) { return pixel == colour; });
}

// Used against the black of a new canvas, this finds whatever was drawn on it.
CRect PixelsOtherThan(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  return BoundsWhere(canvas, [colour](COLORREF pixel) { return pixel != colour; });
}

// The 2010 look current with the generator's blue text: a pixel the look
// drew from a skin tells the image and the frame.
class RibbonCaptionLookTest : public ::testing::Test {
 protected:
  using Part = FrameOracle::Part;

  void SetUp() override {
    m_look = m_oracle.MakeCurrent();
    // A fatal failure in SetUp keeps Googletest from running the test body, so the tests can use
    // m_look without checking it.
    ASSERT_NE(m_look, nullptr);
  }

  Part Decode(COLORREF colour) const { return m_oracle.Decode(colour); }

  SchemeOracle m_oracle;
  CDovoVisualManager2010* m_look = nullptr;
};

// Takes its rectangle and states directly, so that a test needs neither a ribbon layout nor mouse
// messages to bring the button into a state.
class ApplicationButton : public CDovoRibbonApplicationButton {
 public:
  ApplicationButton(CDovoRibbonBar* bar, const CRect& rect) : CDovoRibbonApplicationButton(bar) { m_rect = rect; }
  void SetState(BOOL hot, BOOL focused, BOOL pressed, BOOL dropped) {
    m_bIsHighlighted = hot;
    m_bIsFocused = focused;
    m_bIsPressed = pressed;
    m_bIsDroppedDown = dropped;
  }
};

// Larger than the 38-pixel skin, so that a skin drawn at its own size leaves the corners.
const CRect kButton(4, 4, 56, 50);
// Leaves 4 pixels free on each side of the button, so that drawing beyond its edges can be seen.
constexpr SIZE kButtonCanvas = {60, 54};

TEST_F(RibbonCaptionLookTest, TheApplicationButtonDrawsTheWholeSkinInTheFrameOfItsState) {
  // Focus counts as hot. A press reaches frame 2 only with the mouse over the button, while an
  // open menu gives frame 2 without it. A scenic bar changes nothing.
  const struct {
    const char* name;
    BOOL hot, focused, pressed, dropped, scenic;
    int frame;
  } cases[] = {
      {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, 0},
      {"hot", TRUE, FALSE, FALSE, FALSE, FALSE, 1},
      {"focused", FALSE, TRUE, FALSE, FALSE, FALSE, 1},
      {"pressed, not hot", FALSE, FALSE, TRUE, FALSE, FALSE, 0},
      {"pressed and hot", TRUE, FALSE, TRUE, FALSE, FALSE, 2},
      {"dropped down", FALSE, FALSE, FALSE, TRUE, FALSE, 2},
      {"scenic bar", TRUE, FALSE, FALSE, FALSE, TRUE, 1},
  };
  CDovoRibbonBar bar;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bar.SetScenicLook(c.scenic);
    ApplicationButton button(&bar, kButton);
    button.SetState(c.hot, c.focused, c.pressed, c.dropped);
    wintest::MemoryCanvas canvas(kButtonCanvas);
    m_look->OnFillRibbonMainButton(&Dc(canvas), &button);
    for (const CPoint& at : {kButton.TopLeft(), kButton.CenterPoint(), CPoint(kButton.right - 1, kButton.bottom - 1)}) {
      const Part part = Decode(canvas.pixel(at.x, at.y));
      EXPECT_EQ(part.image, "RB_BTN_MAIN") << at.x << ", " << at.y;
      EXPECT_EQ(part.frame, c.frame) << at.x << ", " << at.y;
    }
    EXPECT_EQ(canvas.pixel(kButton.left - 1, kButton.top - 1), RGB(0, 0, 0)) << "nothing beside the button";
  }
}

// The skin recoloured from its blue tone, as a copy made here shows it.
wintest::MemoryCanvas Recoloured(CDovoControlRenderer& skin, COLORREF colour) {
  // The work is done on a copy, because adapting the skin in place would change the look under
  // test.
  CDovoControlRenderer copy;
  skin.CopyTo(copy);
  copy.GetImages().AdaptColors(RGB(0, 0, 192), colour);
  wintest::MemoryCanvas canvas(kButtonCanvas);
  // Frame 1 is the hot frame, matching the state the recolouring test gives its button.
  copy.Draw(&Dc(canvas), kButton, 1);
  return canvas;
}

TEST_F(RibbonCaptionLookTest, AColourChangeRecoloursTheApplicationButtonAndAnotherRebuildsIt) {
  CDovoRibbonBar bar;
  ApplicationButton button(&bar, kButton);
  button.SetState(TRUE, FALSE, FALSE, FALSE);
  const CPoint middle = kButton.CenterPoint();
  // Each call draws on a new canvas, so no pixel of an earlier drawing can pass for the result of
  // a later one.
  auto drawn = [&]() {
    wintest::MemoryCanvas canvas(kButtonCanvas);
    m_look->OnFillRibbonMainButton(&Dc(canvas), &button);
    return canvas.pixel(middle.x, middle.y);
  };
  const COLORREF asTheSchemeHasIt = drawn();
  ASSERT_EQ(Decode(asTheSchemeHasIt).image, "RB_BTN_MAIN");

  const COLORREF colours[] = {RGB(200, 40, 40), RGB(40, 160, 60)};
  COLORREF previous = asTheSchemeHasIt;
  for (const COLORREF colour : colours) {
    SCOPED_TRACE(colour);
    m_look->SetMainButtonColor(colour);
    // The expected pixel is worked out from the scheme's skin after the colour was set, which
    // relies on the look keeping that skin unchanged and recolouring a copy.
    const COLORREF expected = Recoloured(m_look->m_ctrlRibbonBtnMain, colour).pixel(middle.x, middle.y);
    // If adapting the colours had no effect here, the comparison below would hold without proving
    // anything.
    ASSERT_NE(expected, asTheSchemeHasIt) << "the colour changes the skin";
    const COLORREF recoloured = drawn();
    EXPECT_EQ(recoloured, expected);
    // For the second colour this shows that the copy made for the first one was thrown away and
    // built again.
    EXPECT_NE(recoloured, previous);
    EXPECT_EQ(drawn(), recoloured) << "the copy is kept while the colour stays";
    previous = recoloured;
  }
  // Going back to the default must give the original pixel exactly, so recolouring leaves no trace
  // in the scheme's skin.
  m_look->SetMainButtonColor(kDefault);
  EXPECT_EQ(drawn(), asTheSchemeHasIt);

  wintest::MemoryCanvas sample(kButtonCanvas);
  m_look->SetMainButtonColor(colours[0]);
  m_look->OnFillRibbonMainButton(&Dc(sample), &button);
  wintest::savePng(sample, TEST_OUTPUT_DIR "/oracle-application-button-recoloured.png");
  m_look->SetMainButtonColor(kDefault);
}

constexpr SIZE kContextCanvas = {200, 90};
const CRect kContextLabel(10, 2, 110, 20);
// The category begins at y 30, ten pixels below the label, so a separator that started at the
// label would be noticed.
const CRect kCategory(0, 30, 200, 80);

TEST_F(RibbonCaptionLookTest, AContextCaptionDrawsItsColoursSeparatorOverTheActiveCategory) {
  const struct {
    const char* name;
    int colour;
    int rightTab;
    bool activeCategory;
    const char* separator;  // nullptr: none
  } cases[] = {
      {"red", 1, 90, true, "RB_CTX_R_CAT_SEPARATOR"},
      {"blue", 5, 90, true, "RB_CTX_B_CAT_SEPARATOR"},
      {"no colour", 0, 90, true, nullptr},
      {"no active category", 1, 90, false, nullptr},
  };
  // Declared outside the loop so that it outlives the bars that point to it.
  CDovoRibbonCategory category;
  category.m_rect = kCategory;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonBar bar;
    bar.m_pActiveCategory = c.activeCategory ? &category : nullptr;
    CDovoRibbonContextCaption caption(&bar, c.colour, c.rightTab);
    caption.SetRect(kContextLabel);
    wintest::MemoryCanvas canvas(kContextCanvas);
    wintest::MemoryCanvas base(kContextCanvas);
    const COLORREF text = m_look->OnDrawRibbonContextCaption(&Dc(canvas), &caption);
    // The qualified call runs the 2007 version without virtual dispatch, on a canvas of its own.
    // The 2010 look may add the separator, but the text colour it answers has to stay the same.
    EXPECT_EQ(text, m_look->CDovoVisualManager2007::OnDrawRibbonContextCaption(&Dc(base), &caption));
    if (c.colour == 1 && c.activeCategory && c.rightTab > 0) {
      wintest::savePng(canvas, TEST_OUTPUT_DIR "/oracle-context-caption-separator.png");
    }
    // This is x 30, between the label's left at 10 and the last tab's right at 90. The rows read
    // are 30, 50 and 79: the first, one in the middle and the last of the category.
    const int x = kContextLabel.left + 20;
    for (const int y : {kCategory.top, kCategory.top + 20, kCategory.bottom - 1}) {
      const Part part = Decode(canvas.pixel(x, y));
      if (c.separator != nullptr) {
        EXPECT_EQ(part.image, c.separator) << y;
      } else {
        EXPECT_EQ(part.image.find("CAT_SEPARATOR"), std::string::npos) << y << ": " << part.image;
      }
    }
    // Exactly the category's height, from the label's left to the group's last tab.
    for (const CPoint& outside :
         {CPoint(x, kCategory.top - 1), CPoint(x, kCategory.bottom), CPoint(kContextLabel.left - 1, kCategory.top + 5),
          CPoint(c.rightTab, kCategory.top + 5)}) {
      // The points are (30, 29), (30, 80), (9, 35) and (90, 35), each just past one edge. The
      // check is for the separator's name and not for a bare pixel, so other parts of the caption
      // do not disturb it.
      EXPECT_EQ(Decode(canvas.pixel(outside.x, outside.y)).image.find("CAT_SEPARATOR"), std::string::npos)
          << outside.x << ", " << outside.y;
    }
  }
}

constexpr SIZE kCaptionCanvas = {300, 50};
// Ten pixels stay free around the caption, which leaves room to see the skin reach over the
// frame's border.
const CRect kCaption(10, 10, 290, 40);
const CRect kTitle(140, 10, 290, 40);
const CRect kQAT(40, 14, 90, 36);
// Joins the toolbar's right edge at x 90 and ends at 100; the title starts well to the right of
// it, at 140.
const CRect kQATCustomize(90, 14, 100, 36);

// A shown frame with a ribbon bar window in it; the bar's quick access
// toolbar of three buttons sits in the caption.
class RibbonFrame {
 public:
  // The members are built in the order of their declaration, and the ribbon's window needs the
  // frame's handle as its parent, so frame_ has to come first.
  RibbonFrame(CDovoVisualManager2007& look, BOOL replaceFrameCaption = TRUE)
      : frame_(look), ribbon_(replaceFrameCaption), ribbonWindow_(frame_.wnd().GetSafeHwnd(), {0, 0, 240, 40}) {
    ribbon_.Attach(ribbonWindow_.handle());
    // These fields are filled in by hand in place of a layout pass, so the pixel positions in the
    // tests follow from the constants above.
    ribbon_.m_bQuickAccessToolbarOnTop = TRUE;
    ribbon_.m_rectQAT = kQAT;
    ribbon_.m_rectQATCustomize = kQATCustomize;
    ribbon_.m_nQATElements = 3;
    // An empty text keeps letters away from the pixels that the skin tests decode; tests about the
    // title set a text of their own.
    frame_.wnd().SetWindowText(L"");
  }
  // ribbonWindow_ owns the window, and ribbon_ merely borrows its handle. Detaching in the
  // destructor's body comes before any member is destroyed, so ribbon_ no longer holds the handle
  // when the window goes.
  ~RibbonFrame() { ribbon_.Detach(); }
  RibbonFrame(const RibbonFrame&) = delete;
  RibbonFrame& operator=(const RibbonFrame&) = delete;

  LookFramedWindow<CDovoFrameWnd>& frame() { return frame_; }
  CDovoRibbonBar& ribbon() { return ribbon_; }

 private:
  LookFramedWindow<CDovoFrameWnd> frame_;
  CDovoRibbonBar ribbon_;
  wintest::TestWindow ribbonWindow_;
};

TEST_F(RibbonCaptionLookTest, TheCaptionSkinAndItsToolbarAreaTakeTheFrameOfTheActivation) {
  // The toolbar's area needs three things at once: more than one element, no second hide state and
  // a ribbon that replaces the frame's caption. Rows three to five each take one of them away.
  // Style type 10 still shows the area.
  const struct {
    const char* name;
    BOOL active;
    int elements;
    DWORD hideFlags;
    BOOL replaceFrameCaption;
    int styleType;
    bool toolbarArea;
  } cases[] = {
      {"active", TRUE, 3, 0, TRUE, 30, true},
      {"inactive", FALSE, 3, 0, TRUE, 30, true},
      {"a single button", TRUE, 1, 0, TRUE, 30, false},
      {"second hide state", TRUE, 3, 2, TRUE, 30, false},
      {"frame keeps its caption", TRUE, 3, 0, FALSE, 30, false},
      {"style type 10", FALSE, 3, 0, TRUE, 10, true},
  };
  // The last row leaves 10 in the look, so the original type is kept here and put back after the
  // loop.
  const int type = m_look->m_nType;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_look->m_nType = c.styleType;
    RibbonFrame frame(*m_look, c.replaceFrameCaption);
    frame.ribbon().m_nQATElements = c.elements;
    frame.ribbon().m_dwHideFlags = c.hideFlags;
    // The activation has to be in place before the drawing, because it selects the frame of both
    // skins: 0 for active, 1 for inactive.
    frame.frame().Activate(c.active);
    wintest::MemoryCanvas canvas(kCaptionCanvas);
    CRect title = kTitle;
    m_look->OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
    if (c.active && c.toolbarArea && c.styleType == 30) {
      wintest::savePng(canvas, TEST_OUTPUT_DIR "/oracle-ribbon-caption.png");
    }
    const int image = c.active ? 0 : 1;
    // The skin reaches over the frame's border, in every style type.
    for (const CPoint& at : {CPoint(kCaption.left - 1, kCaption.top - 1), CPoint(kCaption.left, kCaption.top + 2),
                             CPoint(120, 25), CPoint(kCaption.right, kCaption.bottom - 1)}) {
      const Part part = Decode(canvas.pixel(at.x, at.y));
      EXPECT_EQ(part.image, "MAINBRD_CAPTION") << at.x << ", " << at.y;
      EXPECT_EQ(part.frame, image) << at.x << ", " << at.y;
    }
    // The area is the toolbar grown by a pixel, raised to the skin's 26 pixels and
    // reaching a pixel past the customize button.
    const std::string inArea = c.toolbarArea ? "RB_CAPTION_QA" : "MAINBRD_CAPTION";
    // Grown by a pixel, the toolbar spans y 13 to 37, which is 24 high; raising it to 26 from the
    // bottom puts the top at 37 - 26 = 11. The points are therefore (39, 25), (60, 11), (60, 36)
    // and (100, 25), the outermost pixels still inside the area.
    for (const CPoint& at : {CPoint(kQAT.left - 1, 25), CPoint(60, kQAT.bottom + 1 - 26), CPoint(60, kQAT.bottom),
                             CPoint(kQATCustomize.right, 25)}) {
      const Part part = Decode(canvas.pixel(at.x, at.y));
      EXPECT_EQ(part.image, inArea) << at.x << ", " << at.y;
      EXPECT_EQ(part.frame, image) << at.x << ", " << at.y;
    }
    // One pixel further out, at (38, 25), (60, 10) and (101, 25), the caption's own skin must
    // show.
    for (const CPoint& at :
         {CPoint(kQAT.left - 2, 25), CPoint(60, kQAT.bottom - 26), CPoint(kQATCustomize.right + 1, 25)}) {
      EXPECT_EQ(Decode(canvas.pixel(at.x, at.y)).image, "MAINBRD_CAPTION") << at.x << ", " << at.y;
    }
  }
  m_look->m_nType = type;
}

TEST_F(RibbonCaptionLookTest, OnGlassTheCaptionLeavesItsBackground) {
  RibbonFrame frame(*m_look);
  frame.ribbon().m_bIsTransparentCaption = TRUE;
  wintest::MemoryCanvas canvas(kCaptionCanvas);
  CRect title = kTitle;
  m_look->OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
  // The canvas keeps its black here because the caption skin is left out on glass, while the
  // toolbar's area is still drawn.
  EXPECT_EQ(canvas.pixel(120, 25), RGB(0, 0, 0));
  EXPECT_EQ(Decode(canvas.pixel(60, 25)).image, "RB_CAPTION_QA");
}

// Without the toolbar's own skin the glass one shows, and only in a maximized frame.
TEST_F(RibbonCaptionLookTest, OnGlassAMaximizedFrameGetsTheGlassToolbarSkin) {
  // Emptying this skin is what opens the way to the glass one; the test before shows that it is
  // otherwise preferred.
  m_look->m_ctrlRibbonCaptionQA.CleanUp();
  for (const BOOL maximized : {FALSE, TRUE}) {
    SCOPED_TRACE(maximized ? "maximized" : "restored");
    RibbonFrame frame(*m_look);
    frame.ribbon().m_bIsTransparentCaption = TRUE;
    // The frame is maximized before the drawing, as its window state decides whether the glass
    // skin is used.
    if (maximized) frame.frame().wnd().ShowWindow(SW_MAXIMIZE);
    frame.frame().Activate(TRUE);
    wintest::MemoryCanvas canvas(kCaptionCanvas);
    CRect title = kTitle;
    m_look->OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
    // The corners (39, 13) and (90, 36) belong to the toolbar grown by one pixel on each side,
    // without the raising to 26 that the ordinary skin gets.
    for (const CPoint& at : {CPoint(kQAT.left - 1, kQAT.top - 1), CPoint(kQAT.right, kQAT.bottom)}) {
      const Part part = Decode(canvas.pixel(at.x, at.y));
      EXPECT_EQ(part.image, maximized ? "RB_CAPTION_QA_GLASS" : "") << at.x << ", " << at.y;
    }
    // The point at x 92 lies in the customize button. The ordinary area would cover it, since it
    // runs to x 100, but the glass skin stops at the toolbar.
    EXPECT_EQ(Decode(canvas.pixel(kQATCustomize.left + 2, 25)).image, "") << "the glass skin ends with the toolbar";
  }
}

// Records the caption text the look asks for instead of drawing it.
class TextRecordingLook : public StyledLook {
 public:
  void DrawNcText(CDC* /*pDC*/, CRect& rect, const CString& strTitle, const CString& strDocument, BOOL /*bPrefix*/,
                  BOOL /*bActive*/, BOOL /*bRTL*/, BOOL bCenter, BOOL /*bGlass*/, int nGlowSize,
                  COLORREF clrText) override {
    // A second call would overwrite the first, so the fields hold the arguments of the last text
    // drawn.
    left = rect.left;
    title = strTitle;
    document = strDocument;
    center = bCenter;
    glow = nGlowSize;
    colour = clrText;
  }

  // These starting values match no expected row, so a look that never asks for the text fails the
  // comparisons.
  int left = -1;
  CString title, document;
  BOOL center = -1;
  int glow = -1;
  COLORREF colour = 0;
};

TEST(RibbonCaptionTitleTest, TheTitleKeepsTheSchemesCentringAndTheDefaultColourButWhenMaximizedOnOlderSystems) {
  // White without a glow is expected just for a maximized frame with the Windows 7 flag off; the
  // other rows have the default colour and a glow of 10. The last two rows differ in the scenic
  // flag alone, to show that it does not affect the centring.
  const struct {
    const char* name;
    BOOL maximized, win7, scenic, textCenter;
    COLORREF colour;
    int glow;
  } cases[] = {
      {"restored", FALSE, FALSE, FALSE, FALSE, kDefault, 10},
      {"maximized", TRUE, FALSE, FALSE, FALSE, RGB(255, 255, 255), 0},
      {"maximized, Windows 7", TRUE, TRUE, FALSE, FALSE, kDefault, 10},
      {"scenic bar, centred scheme", FALSE, TRUE, TRUE, TRUE, kDefault, 10},
      {"classic bar, centred scheme", FALSE, TRUE, FALSE, TRUE, kDefault, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared ahead of the look and the frame, so that both are built, used and destroyed while
    // the chosen system state holds.
    const Win7Plus win7(c.win7);
    TextRecordingLook look;
    look.m_bNcTextCenter = c.textCenter;
    RibbonFrame frame(look);
    frame.ribbon().SetScenicLook(c.scenic);
    frame.frame().wnd().SetWindowText(L"Mailbox Viewer");
    if (c.maximized) frame.frame().wnd().ShowWindow(SW_MAXIMIZE);
    wintest::MemoryCanvas canvas(kCaptionCanvas);
    CRect title = kTitle;
    look.OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
    EXPECT_EQ(look.title, CString(L"Mailbox Viewer"));
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_EQ(look.glow, c.glow);
    // The alignment comes straight from the look's own setting, for a scenic and for a classic
    // bar.
    EXPECT_EQ(look.center, c.textCenter);
  }
}

TEST(RibbonCaptionTitleTest, AScenicBarShowsTheFrameIconAndTheTitleStartsAfterIt) {
  // Either a scenic bar or the second hide state is enough to bring out the frame's icon.
  const struct {
    const char* name;
    BOOL scenic;
    DWORD hideFlags;
    bool icon;
  } cases[] = {{"scenic", TRUE, 0, true}, {"second hide state", FALSE, 2, true}, {"classic", FALSE, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextRecordingLook look;
    RibbonFrame frame(look);
    frame.ribbon().SetScenicLook(c.scenic);
    frame.ribbon().m_dwHideFlags = c.hideFlags;
    frame.ribbon().m_sizeMainButton = CSize(20, 20);
    frame.frame().wnd().SetIcon(::LoadIcon(nullptr, IDI_APPLICATION), FALSE);
    wintest::MemoryCanvas canvas(kCaptionCanvas);
    // The title gets the whole caption here, so without an icon its text begins at the caption's
    // left edge, 10.
    CRect title = kCaption;
    look.OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
    // Half of the main button's width and 2 more pixels lead to the icon: 10 + 20 / 2 + 2 = 22.
    // With small icons 16 pixels wide the text then starts at 22 + 16 + 4 = 42.
    const int iconLeft = kCaption.left + 20 / 2 + 2;
    EXPECT_EQ(look.left, c.icon ? iconLeft + ::GetSystemMetrics(SM_CXSMICON) + 4 : kCaption.left);
  }
}

// A composed frame's icon sits two pixels lower.
TEST(RibbonCaptionTitleTest, UnderCompositionTheFrameIconMovesTwoPixelsDown) {
  auto drawn = [](BOOL composition) {
    // The function pointer is global to the process, so it is saved here and put back before the
    // lambda returns; otherwise later drawings would still see composition as on.
    const auto saved = dovoGlobalData.m_pfnDwmIsCompositionEnabled;
    if (composition) dovoGlobalData.m_pfnDwmIsCompositionEnabled = &CompositionOn;
    // The recording look puts no title on the canvas, which leaves the icon as what the two
    // drawings are compared by.
    TextRecordingLook look;
    RibbonFrame frame(look);
    frame.ribbon().SetScenicLook(TRUE);
    frame.frame().wnd().SetIcon(::LoadIcon(nullptr, IDI_APPLICATION), FALSE);
    wintest::MemoryCanvas canvas(kCaptionCanvas);
    CRect title = kCaption;
    look.OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
    dovoGlobalData.m_pfnDwmIsCompositionEnabled = saved;
    return canvas;
  };
  const wintest::MemoryCanvas plain = drawn(FALSE);
  const wintest::MemoryCanvas composed = drawn(TRUE);
  const CRect icon = PixelsOtherThan(plain, RGB(0, 0, 0));
  // An empty box would mean that no icon was drawn, and then the loop below would compare nothing.
  ASSERT_FALSE(icon.IsRectEmpty());
  EXPECT_EQ(PixelsOtherThan(composed, RGB(0, 0, 0)), CRect(icon.left, icon.top + 2, icon.right, icon.bottom + 2));
  // Equal bounds alone could hide a changed picture, so each pixel is compared with the one two
  // rows lower.
  for (int y = icon.top; y < icon.bottom; ++y) {
    for (int x = icon.left; x < icon.right; ++x)
      ASSERT_EQ(composed.pixel(x, y + 2), plain.pixel(x, y)) << x << ", " << y;
  }
}

TEST(RibbonCaptionTitleTest, AFrameWithoutATitleOfItsOwnShowsItsWholeText) {
  TextRecordingLook look;
  RibbonFrame frame(look);
  CDovoFrameWnd& wnd = frame.frame().wnd();
  // With these style bits MFC puts the document's name in front of the frame's title. As the title
  // is empty, there is nothing to split the window text by, so all of it must arrive as the title
  // and the document stay empty.
  wnd.ModifyStyle(0, FWS_ADDTOTITLE | FWS_PREFIXTITLE);
  wnd.SetTitle(L"");
  wnd.SetWindowText(L"inbox.mbx - Mailbox Viewer");
  wintest::MemoryCanvas canvas(kCaptionCanvas);
  CRect title = kTitle;
  look.OnDrawRibbonCaption(&Dc(canvas), &frame.ribbon(), kCaption, title);
  EXPECT_EQ(look.title, CString(L"inbox.mbx - Mailbox Viewer"));
  EXPECT_EQ(look.document, CString(L""));
}

// Records what the look asks to be drawn on glass.
class GlassRecordingLook : public StyledLook {
 public:
  struct Call {
    CRect rect;
    DWORD flags;
    int glow;
    COLORREF colour;
  };
  // Nothing is painted. The arguments are stored and TRUE is returned, so the look goes on as
  // after a text that was drawn.
  BOOL DrawTextOnGlass(CDC* /*pDC*/, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                       COLORREF clrText) override {
    EXPECT_EQ(strText, CString(L"Tools"));
    calls.push_back({rect, dwFlags, nGlowSize, clrText});
    return TRUE;
  }
  // Kept in the order of the calls, since the test depends on which of the two passes comes first.
  std::vector<Call> calls;
};

const CRect kContextText(4, 4, 96, 28);

TEST(RibbonContextCaptionTextTest, OnGlassTheTextGoesGreyOnePixelOffThenWhiteWithoutGlow) {
  GlassRecordingLook look;
  wintest::MemoryCanvas canvas(SIZE{100, 32});
  // The first of the two flags stands for glass; the test below passes FALSE in its place.
  look.OnDrawRibbonContextCaptionText(&Dc(canvas), nullptr, L"Tools", kContextText, TRUE, TRUE);
  // Asserted before the elements are read, because indexing a shorter vector would be undefined.
  ASSERT_EQ(look.calls.size(), 2u);
  CRect shifted = kContextText;
  // The grey pass is expected at (5, 5, 97, 29), and it has to come first so that the white text
  // lies on top of it.
  shifted.OffsetRect(1, 1);
  EXPECT_EQ(look.calls[0].rect, shifted);
  EXPECT_EQ(look.calls[0].colour, RGB(100, 100, 100));
  EXPECT_EQ(look.calls[1].rect, kContextText);
  EXPECT_EQ(look.calls[1].colour, RGB(255, 255, 255));
  for (const auto& call : look.calls) {
    // Both passes need the same flags, or the grey copy would be laid out differently and not sit
    // behind the white text.
    EXPECT_EQ(call.flags, 0x8825u);
    EXPECT_EQ(call.glow, 0);
  }
}

TEST(RibbonContextCaptionTextTest, OffGlassTheGreyCopyShowsBelowAndRightOfTheWhiteText) {
  StyledLook look;
  wintest::MemoryCanvas canvas(SIZE{100, 32});
  CDC& dc = Dc(canvas);
  // A ground that is neither white nor the grey of the shadow, so that the exact colours of both
  // passes can be searched for.
  dc.FillSolidRect(0, 0, 100, 32, RGB(200, 60, 60));
  dc.SetBkMode(TRANSPARENT);
  // The two passes need text colours of their own, and this recognisable one must be back in the
  // device context afterwards.
  constexpr COLORREF kCallersText = RGB(1, 2, 3);
  dc.SetTextColor(kCallersText);
  look.OnDrawRibbonContextCaptionText(&dc, nullptr, L"Tools", kContextText, FALSE, TRUE);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/context-caption-text.png");
  EXPECT_EQ(dc.GetTextColor(), kCallersText);
  // Where each pass shows; the white one covers the grey one but for its lower and right edges.
  const CRect white = PixelsOf(canvas, RGB(255, 255, 255));
  const CRect grey = PixelsOf(canvas, RGB(100, 100, 100));
  ASSERT_FALSE(white.IsRectEmpty());
  ASSERT_FALSE(grey.IsRectEmpty());
  // The grey copy is shifted by one pixel, so its bounds end one column and one row after those of
  // the white text.
  EXPECT_EQ(grey.right, white.right + 1);
  EXPECT_EQ(grey.bottom, white.bottom + 1);
}

TEST(RibbonBackstageBandTest, TheBandRunsFromTheButtonColourToTheMenuLightUnderADarkLine) {
  constexpr COLORREF kMenuLight = RGB(240, 236, 220);
  // The band is 120 by 6 pixels on a canvas of 124 by 12, which leaves black around it to check
  // that nothing is drawn outside.
  const CRect band(0, 2, 120, 8);
  const struct {
    const char* name;
    COLORREF buttonColour;
    // Without a chosen colour the band starts with the blue tone of the skins, RGB(0, 0, 192); a
    // chosen one is used as it is.
    COLORREF start;
  } cases[] = {{"skin's colour", kDefault, RGB(0, 0, 192)}, {"chosen colour", RGB(180, 30, 90), RGB(180, 30, 90)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StyledLook look;
    look.m_clrMenuLight = kMenuLight;
    look.SetMainButtonColor(c.buttonColour);
    wintest::MemoryCanvas canvas(SIZE{124, 12});
    look.OnDrawRibbonTabsSeparator(&Dc(canvas), band);
    // Read one row below the top, because the first row of the band is taken by the dark line.
    EXPECT_EQ(canvas.pixel(band.left, band.top + 1), c.start);
    EXPECT_EQ(canvas.pixel(band.left, band.bottom - 1), c.start);
    // Compared loosely, since a gradient's last column may fall just short of its end colour.
    EXPECT_TRUE(Near(canvas.pixel(band.right - 1, band.top + 1), kMenuLight))
        << std::hex << canvas.pixel(band.right - 1, band.top + 1);
    for (int x = band.left; x < band.right; ++x) {
      EXPECT_EQ(canvas.pixel(x, band.top), dovoGlobalData.m_colorBarDarkShadow) << x;
    }
    EXPECT_EQ(canvas.pixel(band.right, band.top), RGB(0, 0, 0)) << "the line keeps to the band";
    EXPECT_EQ(canvas.pixel(band.left, band.top - 1), RGB(0, 0, 0));
  }
  // The band as wide as a ribbon, in the skin's colour and in a chosen one, for a person to look at.
  StyledLook look;
  look.m_clrMenuLight = kMenuLight;
  wintest::MemoryCanvas canvas(SIZE{600, 20});
  Dc(canvas).FillSolidRect(0, 0, 600, 20, RGB(255, 255, 255));
  look.OnDrawRibbonTabsSeparator(&Dc(canvas), CRect(0, 2, 600, 8));
  look.SetMainButtonColor(RGB(180, 30, 90));
  look.OnDrawRibbonTabsSeparator(&Dc(canvas), CRect(0, 12, 600, 18));
  // The picture is meant for the eye, so the check covers just that it could be saved.
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-backstage-band.png"));
}

}  // namespace

TEST(RibbonBackstageBandTest, WithoutASchemeTheBandIsTheBarShadow) {
  CDovoVisualManager2010 look;
  ASSERT_FALSE(look.CanDrawImage());
  const CRect band(0, 2, 120, 8);
  wintest::MemoryCanvas canvas(SIZE{124, 12});
  look.OnDrawRibbonTabsSeparator(&Dc(canvas), band);
  // All 120 * 6 = 720 pixels must have the one colour, so this fallback has neither a gradient nor
  // a dark line on top.
  EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorBarShadow, band), band.Width() * band.Height());
  EXPECT_EQ(canvas.pixel(band.right, band.top), RGB(0, 0, 0));
}
