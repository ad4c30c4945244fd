/*
 * Runs the quick access toolbar inside a frame and ribbon with real windows and checks what it
 * holds, how it lays itself out and draws, and how it answers clicks and accessibility calls. A
 * test first fills the toolbar with SetCommands, which turns command ids into copies of the
 * ribbon's buttons, and calls LayOut where positions matter; an empty rect then marks a hidden
 * button. A click on the customize button ends in a popup of the hidden buttons or in a menu
 * request that the test ribbon records. The visual manager and context menu manager are global, so
 * tests that replace them put them back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

// The twenty commands take the ids 0x9200 to 0x9213. The unknown command and the gallery ids used
// further down lie outside that range, so a lookup by id cannot mix them up.
constexpr UINT kFirstCommand = 0x9200;
constexpr int kCommands = 20;
constexpr UINT kUnknownCommand = 0x9C40;
// Tall enough for a button's small image and its margins.
constexpr int kToolbarHeight = 26;

// A ribbon that records where it was asked for its customize menu, and
// whose backstage view a test can mark as shown.
class QATMenuRibbon : public CDovoRibbonBar {
 public:
  // Opens no menu and does not call the base class, so a click returns at once and the test can
  // read the point, which is in screen coordinates.
  BOOL OnShowRibbonQATMenu(CWnd* /*pWnd*/, int x, int y, CDovoBaseRibbonElement* pQATElement) override {
    m_menuPoints.emplace_back(x, y);
    m_menuElement = pQATElement;
    return TRUE;
  }
  // Sets only the flag: no view is created, and nothing in the fixture clears it again.
  void MarkBackstageShown() { m_bBackstageViewActive = TRUE; }

  std::vector<CPoint> m_menuPoints;
  // Not owned; the toolbar's own customize button ends up here.
  CDovoBaseRibbonElement* m_menuElement = nullptr;
};

// A shown frame whose ribbon has one panel of twenty small buttons, each in
// its own colour.
class RibbonQuickAccessToolbarTest : public testing::Test {
 protected:
  // The frame comes from new because a CFrameWnd deletes itself once its window is destroyed. The
  // handle is kept apart from it, so that TearDown can ask whether the window still exists without
  // touching a frame that may be gone.
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Commands");
    for (int index = 0; index < kCommands; ++index) {
      CString text;
      text.Format(L"Command %d", index + 1);
      // The channels stay within a byte for all twenty: the last button gets 230, 48 and 231. From
      // a twenty-third button on, red and blue would pass 255 and wrap.
      const COLORREF colour = RGB(40 + 10 * index, 200 - 8 * index, 60 + 9 * index);
      panel->Add(std::make_unique<CDovoRibbonButton>(Command(index), ribbontest::MakeIcon(16, colour), text, TRUE));
    }
  }
  void TearDown() override {
    // The popup is closed while the ribbon's window still exists, and the message queue is emptied
    // while the ribbon and the application, both members, are still alive. The customize button
    // may be missing, hence the test for null.
    if (CDovoRibbonQuickAccessCustomizeButton* customize = Toolbar().GetCustomizeButton()) customize->ClosePopupMenu();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }

  static UINT Command(int index) { return kFirstCommand + static_cast<UINT>(index); }
  // Starts over after the twentieth command, so a longer list repeats ids: Commands(46) is all
  // twenty twice and then the first six.
  static std::vector<UINT> Commands(int count) {
    std::vector<UINT> commands;
    for (int index = 0; index < count; ++index) commands.push_back(Command(index % kCommands));
    return commands;
  }
  CDovoRibbonQuickAccessToolbar& Toolbar() { return m_ribbon.GetQuickAccessToolbar(); }
  // Dereferences without a check, so it has to come after SetCommands.
  CDovoRibbonQuickAccessCustomizeButton& Customize() { return *Toolbar().GetCustomizeButton(); }

  // The toolbar below the ribbon, laid out in a rect of the width.
  void LayOut(int width) {
    // The rect goes in first, as OnAfterChangeRect is passed only the device context and has to
    // work from the stored rect. Positions are in the ribbon's client coordinates, starting 4
    // across and 100 down.
    CClientDC dc(&m_ribbon);
    Toolbar().SetRect(CRect(4, 100, 4 + width, 100 + kToolbarHeight));
    Toolbar().OnAfterChangeRect(&dc);
  }

  // Members are built in this order and destroyed in reverse, so the application and the text
  // measure exist before the ribbon and outlast it.
  SandboxedApplication m_application;
  ribbontest::FixedTextMeasure m_measure;
  QATMenuRibbon m_ribbon;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonQuickAccessToolbarTest, AnUnknownCommandIsLeftOutAndZeroBecomesASeparator) {
  // Four ids go in and three come back. The unknown one makes no button; the zero is returned as a
  // zero by GetCommands but is missing from the default commands checked at the end.
  Toolbar().SetCommands(m_ribbon, {Command(0), 0, kUnknownCommand, Command(1)}, L"Customize");
  ASSERT_EQ(4, Toolbar().GetCount()) << "two copies, a separator and the customize button";
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(0), 0, Command(1)}));
  // The copies sit at 0 and 2, on either side of the separator: the unknown command leaves no gap.
  const struct {
    int index;
    UINT command;
  } copies[] = {{0, Command(0)}, {2, Command(1)}};
  for (const auto& copy : copies) {
    CDovoBaseRibbonElement* element = Toolbar().GetButton(copy.index);
    EXPECT_EQ(copy.command, element->GetID());
    EXPECT_TRUE(element->IsQATMode());
    EXPECT_EQ(m_ribbon.FindByID(copy.command, FALSE, TRUE), element->GetOriginal()) << "linked to the ribbon's own";
    EXPECT_EQ(&m_ribbon, element->GetParentRibbonBar());
  }
  auto* separator = dynamic_cast<CDovoRibbonSeparator*>(Toolbar().GetButton(1));
  ASSERT_NE(nullptr, separator);
  EXPECT_TRUE(separator->IsQATMode());
  EXPECT_TRUE(separator->IsHorizontal());
  EXPECT_EQ(&Customize(), Toolbar().GetButton(3)) << "the customize button ends the toolbar";
  EXPECT_EQ(CString(L"Customize"), Customize().m_strToolTip);
  EXPECT_EQ(Toolbar().GetDefaultCommands(), (std::vector<UINT>{Command(0), Command(1)}))
      << "the first commands become the defaults";
}

TEST_F(RibbonQuickAccessToolbarTest, KeyTipsCountUpToNineThenDownFromZeroNineThenThroughTheLetters) {
  // Positions 1 to 9 take the single digits, 10 to 18 a zero and 19 less the position (11 gives
  // 08), and 19 to 44 a zero and one of the 26 letters. From 45 on the tips have run out and stay
  // empty. Repeated ids serve here because each repeat still gets a button.
  Toolbar().SetCommands(m_ribbon, Commands(46));
  ASSERT_EQ(47, Toolbar().GetCount());
  const struct {
    int position;  // 1-based, as the user counts
    const wchar_t* keys;
  } cases[] = {{1, L"1"},   {9, L"9"},   {10, L"09"}, {11, L"08"}, {18, L"01"},
               {19, L"0a"}, {20, L"0b"}, {44, L"0z"}, {45, L""},   {46, L""}};
  for (const auto& test : cases) {
    EXPECT_EQ(CString(test.keys), Toolbar().GetButton(test.position - 1)->GetKeys()) << test.position;
  }
  EXPECT_EQ(CString(), Customize().GetKeys()) << "nothing hidden: the customize button has no key tip";
}

TEST_F(RibbonQuickAccessToolbarTest, AddAndRemoveKeepTheCustomizeButtonLastAndRenumber) {
  Toolbar().SetCommands(m_ribbon, {Command(0), Command(1)});
  // Kept so that the later checks can show the very same button object at the end, not a new one
  // like it.
  CDovoRibbonQuickAccessCustomizeButton* customize = &Customize();
  // Add and Remove are given the ribbon's own button, not the copy on the toolbar; the toolbar
  // makes or finds the copy itself.
  Toolbar().Add(*m_ribbon.FindByID(Command(5), FALSE, TRUE));
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(0), Command(1), Command(5)}));
  EXPECT_EQ(CString(L"3"), Toolbar().GetButton(2)->GetKeys());
  EXPECT_EQ(customize, Toolbar().GetButton(3));

  CDovoRibbonButton stranger(kUnknownCommand, L"Stranger");
  Toolbar().Remove(stranger);
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(0), Command(1), Command(5)}))
      << "a command not on the toolbar changes nothing";
  Toolbar().Remove(*m_ribbon.FindByID(Command(0), FALSE, TRUE));
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(1), Command(5)}));
  // With the first button gone the tips move up: Command(1) goes from 2 to 1 and Command(5) from 3
  // to 2.
  EXPECT_EQ(CString(L"1"), Toolbar().GetButton(0)->GetKeys());
  EXPECT_EQ(CString(L"2"), Toolbar().GetButton(1)->GetKeys());

  Toolbar().ReplaceCommands({Command(7)});
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(7)}));
  EXPECT_EQ(customize, Toolbar().GetButton(1)) << "replacing keeps the customize button";
  // The defaults are still those from SetCommands; adding, removing and replacing leave them
  // alone.
  EXPECT_EQ(Toolbar().GetDefaultCommands(), (std::vector<UINT>{Command(0), Command(1)}));
}

TEST_F(RibbonQuickAccessToolbarTest, OnOverflowTheCustomizeButtonOpensTheHiddenButtons) {
  Toolbar().SetCommands(m_ribbon, Commands(6), L"Customize");
  LayOut(4 * 24);
  std::vector<CDovoBaseRibbonElement*> hidden;
  for (int index = 0; index < 6; ++index) {
    // A button without room gets an empty rect. The hidden ones are gathered in toolbar order,
    // which the comparison with GetHiddenElements below relies on.
    if (Toolbar().GetButton(index)->GetRect().IsRectEmpty()) hidden.push_back(Toolbar().GetButton(index));
  }
  ASSERT_FALSE(hidden.empty()) << "six buttons do not fit in four buttons' width";
  ASSERT_LT(hidden.size(), 6u);
  const CRect customizeRect = Customize().GetRect();
  EXPECT_FALSE(customizeRect.IsRectEmpty()) << "the customize button always shows";
  EXPECT_LE(customizeRect.right, Toolbar().GetRect().right);
  EXPECT_EQ(6, customizeRect.left - Toolbar().GetCommandsRect().right) << "below the ribbon it stands off the commands";
  // The customize button belongs to the list although it is visible, so the expected list is one
  // longer than the number of hidden buttons.
  hidden.push_back(&Customize());
  EXPECT_EQ(hidden, Customize().GetHiddenElements()) << "the hidden buttons, then the customize button";
  EXPECT_EQ(CString(L"More Buttons"), Customize().GetToolTipText());
  // The commands' own tips stop at 01 when counting down, so 00 clashes with none of them.
  EXPECT_EQ(CString(L"00"), Customize().GetKeys());

  // The toolbar as drawn, for a person to look at: the customize button shows two small arrows.
  const CRect toolbar = Toolbar().GetRect();
  // The toolbar draws at its place in the ribbon, not at the origin, so the canvas has to reach
  // from 0, 0 to beyond its far corner.
  wintest::MemoryCanvas canvas(CSize(toolbar.right + 4, toolbar.bottom + 4));
  ::PatBlt(canvas.dc(), 0, 0, toolbar.right + 4, toolbar.bottom + 4, WHITENESS);
  Toolbar().OnDraw(CDC::FromHandle(canvas.dc()));
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-qat-overflow.png"));
  // The more-buttons glyph stands in the middle of the button, its drop mark's lower rows stay empty.
  wintest::MemoryCanvas glyph(CDovoGlyphImages::Size());
  ::PatBlt(glyph.dc(), 0, 0, CDovoGlyphImages::Size().cx, CDovoGlyphImages::Size().cy, WHITENESS);
  CDovoGlyphImages::Draw(CDC::FromHandle(glyph.dc()), CDovoRibbonQuickAccessCustomizeButton::kMoreButtonsGlyph,
                         CPoint(0, 0), CDovoGlyphImages::kBlack);
  // The halves are whole-number divisions. The button has to round the same way when it centres
  // its glyph, or the comparison below is a pixel off.
  const CPoint glyphAt =
      customizeRect.CenterPoint() - CSize(CDovoGlyphImages::Size().cx / 2, CDovoGlyphImages::Size().cy / 2);
  // Counts the pixels that are black in both pictures or in neither. Only black is compared, so
  // the look may give the button's background another colour.
  int matching = 0;
  for (int y = 0; y < CDovoGlyphImages::Size().cy; ++y) {
    for (int x = 0; x < CDovoGlyphImages::Size().cx; ++x) {
      const BOOL black = glyph.pixel(x, y) == RGB(0, 0, 0);
      matching += black == (canvas.pixel(glyphAt.x + x, glyphAt.y + y) == RGB(0, 0, 0));
    }
  }
  EXPECT_EQ(CDovoGlyphImages::Size().cx * CDovoGlyphImages::Size().cy, matching) << "the more-buttons glyph";

  Customize().OnLButtonDown(customizeRect.CenterPoint());
  EXPECT_TRUE(m_ribbon.m_menuPoints.empty()) << "not the customize menu";
  auto* popup = dynamic_cast<CDovoRibbonPanelMenu*>(Customize().m_pPopupMenu);
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->GetRibbonBar()->m_bQATPopup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  ASSERT_EQ(static_cast<int>(hidden.size()), panel->GetCount());
  // Stops one short, since the last entry is the customize button, which is checked by its type
  // below. Ids are compared and not pointers, so the popup is free to hold copies.
  for (size_t index = 0; index + 1 < hidden.size(); ++index) {
    EXPECT_EQ(hidden[index]->GetID(), panel->GetElement(static_cast<int>(index))->GetID()) << index;
  }
  EXPECT_NE(nullptr, dynamic_cast<CDovoRibbonQuickAccessCustomizeButton*>(panel->GetElement(panel->GetCount() - 1)))
      << "the popup ends with the way to the customize menu";
  EXPECT_EQ(CString(), Customize().GetToolTipText()) << "no tooltip while its popup is open";
}

TEST_F(RibbonQuickAccessToolbarTest, WithEverythingShownTheCustomizeButtonAsksForTheCustomizeMenuBelowItself) {
  Toolbar().SetCommands(m_ribbon, Commands(3), L"Customize");
  // The three buttons fit into 300 pixels, so nothing is hidden and the click goes to the ribbon's
  // menu instead of a popup.
  LayOut(300);
  EXPECT_TRUE(Customize().GetHiddenElements().empty());
  EXPECT_EQ(CString(L"Customize"), Customize().GetToolTipText());
  Customize().OnLButtonDown(Customize().GetRect().CenterPoint());
  ASSERT_EQ(1u, m_ribbon.m_menuPoints.size());
  // The button's rect is in client coordinates and the recorded point in screen coordinates, so
  // the rect is converted before its lower left corner is compared.
  CRect onScreen = Customize().GetRect();
  m_ribbon.ClientToScreen(onScreen);
  EXPECT_EQ(CPoint(onScreen.left, onScreen.bottom), m_ribbon.m_menuPoints[0]);
  EXPECT_EQ(&Customize(), m_ribbon.m_menuElement);
  // The request alone makes the button count as dropped down; the recording ribbon opened nothing,
  // so there is no popup to point to.
  EXPECT_TRUE(Customize().IsDroppedDown());
  EXPECT_EQ(nullptr, Customize().m_pPopupMenu);
}

TEST_F(RibbonQuickAccessToolbarTest, AClickDuringTheBackstageViewDoesNothing) {
  // The widths stand for the two ways a click can go. Six buttons of 24 pixels take 144 of the
  // 300, which would lead to the customize menu; at 96 some are hidden, which would lead to the
  // popup. The flag set in the first round is still set in the second.
  for (const int width : {300, 4 * 24}) {
    SCOPED_TRACE(width);
    Toolbar().SetCommands(m_ribbon, Commands(6));
    LayOut(width);
    m_ribbon.MarkBackstageShown();
    Customize().OnLButtonDown(Customize().GetRect().CenterPoint());
    EXPECT_TRUE(m_ribbon.m_menuPoints.empty());
    EXPECT_EQ(nullptr, Customize().m_pPopupMenu);
    EXPECT_FALSE(Customize().IsDroppedDown());
  }
}

TEST_F(RibbonQuickAccessToolbarTest, InTheCaptionItIsWiderAndItsCustomizeButtonRisesBelowTheRibbonItStandsOff) {
  // The classic look: no caption gap of its own, a caption offset of 13.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager));
  Toolbar().SetCommands(m_ribbon, Commands(2));
  CClientDC dc(&m_ribbon);
  struct Placement {
    CSize size;
    CRect customize;
    CRect commands;
  };
  // Measures the one toolbar and lays it out in the given position. The results are returned as
  // copies because the next call overwrites the rects.
  const auto place = [&](BOOL onTop) {
    m_ribbon.m_bQuickAccessToolbarOnTop = onTop;
    const CSize size = Toolbar().GetRegularSize(&dc);
    LayOut(300);
    return Placement{size, Customize().GetRect(), Toolbar().GetCommandsRect()};
  };
  const Placement below = place(FALSE);
  // The caption has to come second: the check of the first button's top below reads the toolbar
  // itself, which still holds this last layout.
  const Placement caption = place(TRUE);
  // Put back before the checks, as the default manager is set for the whole program and would
  // otherwise outlive this test.
  CDovoVisualManager::SetDefaultManager(nullptr);

  EXPECT_EQ(below.size.cx + 6, caption.size.cx) << "room for the customize button's gap in the caption";
  EXPECT_EQ(below.size.cy - 2, caption.size.cy);
  EXPECT_EQ(Toolbar().GetButton(0)->GetRect().top, 100) << "in the caption the copies start at the top";
  // Below the ribbon: 6 pixels off the commands, one lower at the bottom.
  EXPECT_EQ(below.commands.right + 6, below.customize.left);
  // The zeros for left and right leave only the vertical edges to compare. With a height of 26 the
  // button runs from 100 to 123.
  EXPECT_EQ(CRect(0, 100, 0, 100 + kToolbarHeight - 2 - 1 - 1 + 1),
            CRect(0, below.customize.top, 0, below.customize.bottom));
  // In the caption: against the commands, two higher at the top and one at the bottom.
  EXPECT_EQ(caption.commands.right, caption.customize.left);
  // Here the button runs from 98 to 123: the bottom edge is the same as below the ribbon, and the
  // button is two pixels taller.
  EXPECT_EQ(CRect(0, 98, 0, 100 + kToolbarHeight - 1 - 1 - 1),
            CRect(0, caption.customize.top, 0, caption.customize.bottom));
}

// Wraps a child id as the accessibility calls take it: CHILDID_SELF, which is 0, means the
// toolbar, and its elements count from 1. The variant holds a plain number, so nothing has to be
// cleared afterwards.
VARIANT Child(long id) {
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

TEST_F(RibbonQuickAccessToolbarTest, AccessibilityListsTheShownElementsAndLeadsToTheNeighbours) {
  Toolbar().SetCommands(m_ribbon, Commands(6));
  LayOut(4 * 24);
  std::vector<CDovoBaseRibbonElement*> shown;
  // GetCount includes the customize button, so it is listed as well. An element's child id is its
  // index in this list plus one.
  for (int index = 0; index < Toolbar().GetCount(); ++index) {
    if (!Toolbar().GetButton(index)->GetRect().IsRectEmpty()) shown.push_back(Toolbar().GetButton(index));
  }
  const long count = static_cast<long>(shown.size());
  // The checks below step between children 1 and 2 and run the first copy's command, so they need
  // this many elements to mean anything.
  ASSERT_GE(count, 3) << "two copies and the customize button at least";
  long children = 0;
  ASSERT_EQ(S_OK, Toolbar().get_accChildCount(&children));
  EXPECT_EQ(count, children) << "the hidden buttons are no children";

  CDovoAccessibilityRecord record;
  Toolbar().FillAccessibilityData(&m_ribbon, record);
  EXPECT_EQ(CString(L"Quick Access Toolbar"), record.m_elementName);
  EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, record.m_elementRole);

  // S_FALSE says that nothing lies in that direction; the 0 in the last column is then only a
  // filler and is not compared.
  const struct {
    long direction;
    long from;
    HRESULT result;
    long to;
  } steps[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, S_OK, 1},
      {NAVDIR_LASTCHILD, CHILDID_SELF, S_OK, count},
      {NAVDIR_LEFT, 2, S_OK, 1},
      {NAVDIR_PREVIOUS, 1, S_FALSE, 0},
      {NAVDIR_RIGHT, 1, S_OK, 2},
      {NAVDIR_NEXT, count, S_FALSE, 0},
      {NAVDIR_LEFT, CHILDID_SELF, S_FALSE, 0},
      {NAVDIR_UP, 1, S_FALSE, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.direction << " from " << step.from);
    VARIANT end;
    EXPECT_EQ(step.result, Toolbar().accNavigate(step.direction, Child(step.from), &end));
    if (step.result == S_OK) {
      EXPECT_EQ(VT_I4, end.vt);
      EXPECT_EQ(step.to, end.lVal);
    }
  }
  VARIANT tabs;
  // Kept out of the table because the answer is an object and not a child number.
  ASSERT_EQ(S_OK, Toolbar().accNavigate(NAVDIR_RIGHT, Child(CHILDID_SELF), &tabs));
  ASSERT_EQ(VT_DISPATCH, tabs.vt) << "right of the toolbar come the tabs";
  // GetIDispatch(FALSE) adds no reference, so the one that came with the answer is the only one to
  // release.
  EXPECT_EQ(m_ribbon.GetTabsGroup().GetIDispatch(FALSE), tabs.pdispVal);
  tabs.pdispVal->Release();

  // accHitTest and accLocation work in screen coordinates, while the elements' rects are in the
  // ribbon's client coordinates.
  CPoint second = shown[1]->GetRect().CenterPoint();
  m_ribbon.ClientToScreen(&second);
  VARIANT hit;
  ASSERT_EQ(S_OK, Toolbar().accHitTest(second.x, second.y, &hit));
  EXPECT_EQ(2, hit.lVal);
  CRect secondOnScreen = shown[1]->GetRect();
  m_ribbon.ClientToScreen(secondOnScreen);
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(S_OK, Toolbar().accLocation(&left, &top, &width, &height, Child(2)));
  EXPECT_EQ(secondOnScreen, CRect(CPoint(left, top), CSize(width, height)));

  EXPECT_EQ(S_OK, Toolbar().accDoDefaultAction(Child(1)));
  // The command may still be waiting in the message queue, so the queue is run before the frame's
  // record is read.
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{Command(0)})) << "the first copy sends its command";
  EXPECT_EQ(E_INVALIDARG, Toolbar().accDoDefaultAction(Child(count + 1)));
}

// Whether an item of the ribbon's gallery or of the gallery's copy on the
// toolbar is added, the toolbar gains the ribbon's whole gallery.
TEST_F(RibbonQuickAccessToolbarTest, AnItemOfAGalleryPutsTheWholeGalleryOnTheToolbar) {
  constexpr UINT kGallery = 0x9300;
  CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Styles")->AddPanel(L"Styles");
  auto owned = std::make_unique<CDovoRibbonPaletteButton>(kGallery, L"Styles", -1, -1, CSize(24, 24), 8);
  // Taken before the move: the panel owns the button from the next line on, and the object keeps
  // its address.
  CDovoRibbonPaletteButton* gallery = owned.get();
  panel->Add(std::move(owned));
  Toolbar().SetCommands(m_ribbon, {Command(0)}, L"Customize");
  CClientDC dc(&m_ribbon);
  gallery->GetRegularSize(&dc);  // makes the items
  ASSERT_EQ(8 + 3, static_cast<int>(gallery->GetIcons().size())) << "eight items and three side buttons";
  auto* item = dynamic_cast<CDovoRibbonPaletteIcon*>(gallery->GetIcons()[2]);
  ASSERT_NE(nullptr, item);

  EXPECT_TRUE(item->OnAddToQAToolbar(Toolbar()));
  // The three are Command(0), the gallery's copy and the customize button, which stays last.
  ASSERT_EQ(3, Toolbar().GetCount());
  auto* copy = dynamic_cast<CDovoRibbonPaletteButton*>(Toolbar().GetButton(1));
  ASSERT_NE(nullptr, copy) << "the gallery, not the one item";
  EXPECT_EQ(kGallery, copy->GetID());
  EXPECT_EQ(gallery, copy->GetOriginal());
  EXPECT_TRUE(copy->IsQATMode());

  // The copy's items stand for the ribbon's gallery, not for the copy.
  ASSERT_FALSE(copy->GetIcons().empty());
  auto* copyItem = dynamic_cast<CDovoRibbonPaletteIcon*>(copy->GetIcons().front());
  ASSERT_NE(nullptr, copyItem);
  // A gallery that is already there is not refused at this level, so its id ends up on the toolbar
  // twice. It is the context menu that greys its item to stop a second one.
  EXPECT_TRUE(copyItem->OnAddToQAToolbar(Toolbar()));
  ASSERT_EQ(4, Toolbar().GetCount());
  auto* second = dynamic_cast<CDovoRibbonPaletteButton*>(Toolbar().GetButton(2));
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(gallery, second->GetOriginal());
  EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(0), kGallery, kGallery}));
}

// Chooses the menu's add-to-toolbar item, noting whether it could be chosen.
class AddItemChooser : public CDovoContextMenuManager {
 public:
  // Takes the place of a user's choice: no menu appears, and the id of the matching item is
  // returned as if it had been picked. Zero, for nothing chosen, comes back when the item is
  // greyed or no item matches.
  UINT TrackPopupMenu(HMENU menu, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    for (int index = 0; index < ::GetMenuItemCount(menu); ++index) {
      wchar_t text[128] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(index), text, 127, MF_BYPOSITION);
      // Find gives -1 for a missing text, so an item is passed over unless it contains both parts,
      // in whatever order.
      if (CString(text).Find(L"Quick Access Toolbar") < 0 || CString(text).Find(L"Add") < 0) continue;
      m_greyed = (::GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION) & MF_GRAYED) != 0;
      return m_greyed ? 0 : ::GetMenuItemID(menu, index);
    }
    return 0;
  }
  BOOL m_greyed = FALSE;
};

// The item's context menu adds its gallery; once the gallery is there, the
// menu of any of its items offers nothing more to add.
TEST_F(RibbonQuickAccessToolbarTest, TheContextMenuOfAGalleryItemAddsTheGalleryOnce) {
  constexpr UINT kGallery = 0x9301;
  CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Styles")->AddPanel(L"Styles");
  auto owned = std::make_unique<CDovoRibbonPaletteButton>(kGallery, L"Styles", -1, -1, CSize(24, 24), 8);
  CDovoRibbonPaletteButton* gallery = owned.get();
  panel->Add(std::move(owned));
  Toolbar().SetCommands(m_ribbon, {Command(0)}, L"Customize");
  CClientDC dc(&m_ribbon);
  // The gallery's items are made while it is measured, and the loop below picks two of them by
  // index.
  gallery->GetRegularSize(&dc);
  AddItemChooser chooser;
  // The chooser is a local object, so the global pointer must be set back before the test returns.
  // An ASSERT between here and there would return early and leave it pointing at a dead object.
  CDovoContextMenuManager* previous = g_pContextMenuManager;
  g_pContextMenuManager = &chooser;
  const struct {
    const char* what;
    int item;
    BOOL greyed;
  } cases[] = {{"the first time", 1, FALSE}, {"again, another item", 5, TRUE}};
  // The rounds depend on their order: the first adds the gallery through item 1, and the second
  // finds it there, so item 5 gets a greyed entry and the list stays as it was.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_ribbon.OnShowRibbonContextMenu(&m_ribbon, 100, 100, gallery->GetIcons()[static_cast<size_t>(c.item)]);
    EXPECT_EQ(c.greyed, chooser.m_greyed);
    EXPECT_EQ(Toolbar().GetCommands(), (std::vector<UINT>{Command(0), kGallery}));
  }
  g_pContextMenuManager = previous;
}

}  // namespace
