/*
 * Checks a colour bar that works as a control inside another window: how it divides its rectangle
 * into cells, which button shows the current colour, and what a click or Enter chooses. The
 * fixture pairs a host window, which records the ids of the commands reaching it, with a bar
 * created on that host once its buttons and margins are set. Tests send mouse messages straight to
 * the bar, then compare button rectangles, selection flags, GetColor and the recorded ids. The
 * later tests build their own bars, to stand in for the colour dialog, to put a frame behind the
 * window, or to work without a window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

constexpr UINT kBarId = 4242;
// RGB() leaves the top byte zero, so 0xFFFFFFFF cannot be mistaken for a real colour.
const COLORREF kAutomatic = static_cast<COLORREF>(-1);

// The first sixteen colours of the system's default palette, as a palette.
void MakePalette(CPalette& palette, int count) {
  // The array bounds count: it may run from 0 to 20, and a larger one would read past the end in
  // the copy below.
  PALETTEENTRY stock[20] = {};
  ::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0, 20, stock);
  // LOGPALETTE already contains one entry, so the buffer is one entry larger than needed and a
  // count of 0 still has a complete header. For 16 colours it is 8 + 16 * 4 = 72 bytes.
  std::vector<BYTE> memory(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(count);
  for (int index = 0; index < count; ++index) logical->palPalEntry[index] = stock[index];
  // A fatal assertion can stand only in a function returning void, so the palette comes back
  // through the reference parameter.
  ASSERT_TRUE(palette.CreatePalette(logical));
}

// A colour bar placed as a control on a window that notes the commands it
// receives.
class ColorBarControlTest : public testing::Test {
 protected:
  // The host's window procedure notes the low word of wParam, which is the control's id, and still
  // passes the message on to the default handling.
  ColorBarControlTest()
      : m_host(SIZE{300, 300}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
          if (message == WM_COMMAND) m_commands.push_back(LOWORD(wParam));
          return ::DefWindowProcW(window, message, wParam, lParam);
        }) {}
  // A test that stops at a failed assertion may skip its own cleanup, so the shared customize flag
  // is reset here. The bar's window goes while the host still exists. The temporary CWnd objects
  // made by FromHandle are then dropped by hand, because no MFC idle loop runs here to do it.
  ~ColorBarControlTest() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    if (m_bar->GetSafeHwnd() != nullptr) m_bar->DestroyWindow();
    AfxDeleteTempMaps();
  }

  // FromHandle gives a temporary wrapper that does not own the window. It must not be kept beyond
  // AfxDeleteTempMaps, so callers ask for it anew.
  CWnd* Host() { return CWnd::FromHandle(m_host.handle()); }
  // A bar that has its colours keeps them: each case takes a new one.
  void Fresh() {
    // The old window is destroyed first, because make_unique builds the new bar before the
    // assignment deletes the old one. The fixture starts with a new bar, so a test with a single
    // case need not call this.
    if (m_bar->GetSafeHwnd() != nullptr) m_bar->DestroyWindow();
    m_bar = std::make_unique<CDovoColorBar>();
  }
  // The rectangle gives a client area 100 wide and 110 high, the size the layout test expects.
  // Buttons, margins and flags are set before this call, since the cells have their rectangles as
  // soon as it returns.
  BOOL Place(int columns, CPalette* palette) {
    return m_bar->CreateControl(Host(), CRect(10, 10, 110, 120), kBarId, columns, palette);
  }
  // By default returns the palette's cells in bar order, leaving out the custom cell. With FALSE
  // it returns the Automatic, Other and custom buttons too. GetColorButton can give null for an
  // index, so a position in the result need not equal the index in the bar.
  std::vector<CDovoToolBarColorButton*> Cells(BOOL plainOnly = TRUE) {
    std::vector<CDovoToolBarColorButton*> cells;
    for (int index = 0; index < m_bar->GetCount(); ++index) {
      CDovoToolBarColorButton* cell = m_bar->GetColorButton(index);
      if (cell != nullptr && (!plainOnly || (cell->IsPlainCell() && !cell->m_bIsCustom))) cells.push_back(cell);
    }
    return cells;
  }
  // Finds the first button with exactly one of the two marks: (TRUE, FALSE) gives the Other button
  // and (FALSE, TRUE) the custom cell. Equal arguments give null, since they would name no single
  // button.
  CDovoToolBarColorButton* Find(BOOL other, BOOL custom) {
    for (CDovoToolBarColorButton* cell : Cells(FALSE)) {
      if (cell->m_bIsOther == other && cell->m_bIsCustom == custom && other != custom) return cell;
    }
    return nullptr;
  }
  // The colours of the cells shown selected.
  std::vector<COLORREF> SelectedColors() {
    std::vector<COLORREF> selected;
    for (CDovoToolBarColorButton* cell : Cells(FALSE)) {
      // A hidden button has an empty rectangle, so one that is selected but not laid out is not
      // counted as shown.
      if (cell->m_bSelected && !cell->m_rect.IsRectEmpty()) selected.push_back(cell->m_Color);
    }
    return selected;
  }
  void Click(const CRect& rect) {
    // Mouse messages carry client coordinates, the same ones the button rectangles use.
    // SendMessage returns after the bar has handled the message, so callers can check the outcome
    // at once.
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    m_bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_bar->SendMessage(WM_LBUTTONUP, 0, at);
  }

  // The order of these members matters. They are destroyed from last to first, so the bar goes
  // before its host, and the list of commands outlives the host whose window procedure writes to
  // it.
  std::vector<UINT> m_commands;
  wintest::TestWindow m_host;
  std::unique_ptr<CDovoColorBar> m_bar = std::make_unique<CDovoColorBar>();
};

// The expected columns are the whole part of the square root plus one, and the rows are rounded
// up. For 9 colours with columns 0 that gives 3 + 1 = 4 columns and 9 / 4 = 2.25, so 3 rows. A
// positive column count is kept: 3 colours in 2 columns need 2 rows.
TEST(ColorBarColumnsTest, ColumnsBelowOneFollowTheSquareRootOfTheColourCount) {
  const struct {
    int colours;
    int columns;
    int expectedColumns;
    int expectedRows;
  } cases[] = {{16, 0, 5, 4}, {16, 4, 4, 4}, {20, -1, 5, 4}, {9, 0, 4, 3}, {3, 2, 2, 2}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.colours << " colours, columns " << test.columns);
    CArray<COLORREF, COLORREF> colors;
    // Different red values keep the colours distinct, so the count does not depend on how
    // duplicates are treated.
    for (int index = 0; index < test.colours; ++index) colors.Add(RGB(index, 0, 0));
    const CList<COLORREF, COLORREF> none;
    // The bar gets no window, since the grid is worked out from the colours and the column count
    // alone.
    CDovoColorBar bar(colors, kAutomatic, nullptr, nullptr, nullptr, none, test.columns, 0, 0, kAutomatic, 0);
    int columns = 0;
    int rows = 0;
    bar.GetColumnsAndRows(TRUE, columns, rows);
    EXPECT_EQ(columns, test.expectedColumns);
    EXPECT_EQ(rows, test.expectedRows);
  }
}

TEST_F(ColorBarControlTest, ADialogControlFillsItsRectangleWithSquareCellsInItsColumns) {
  CPalette sixteen;
  MakePalette(sixteen, 16);
  CPalette empty;
  MakePalette(empty, 0);
  CPalette unmade;
  // A null palette, an empty one and one without a GDI handle are all expected to give the default
  // twenty colours, hence 4 rows of 5.
  const struct {
    const char* name;
    CPalette* palette;
    int columns;
    size_t cells;
    size_t rows;
  } cases[] = {{"sixteen in four", &sixteen, 4, 16, 4},
               {"default twenty in five", nullptr, 5, 20, 4},
               // A palette of no colours fills as none does, and the fit ends.
               {"no colours in five", &empty, 5, 20, 4},
               {"a palette never made", &unmade, 5, 20, 4}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Fresh();
    ASSERT_TRUE(Place(test.columns, test.palette));
    CRect client;
    m_bar->GetClientRect(client);
    EXPECT_EQ(client.Size(), CSize(100, 110));
    const std::vector<CDovoToolBarColorButton*> cells = Cells();
    ASSERT_EQ(cells.size(), test.cells);
    // Counting distinct left and top edges gives the columns and rows actually laid out. Sixteen
    // cells in four columns must leave 4 different lefts and 4 different tops.
    std::set<LONG> lefts;
    std::set<LONG> tops;
    CRect used;
    for (const CDovoToolBarColorButton* cell : cells) {
      EXPECT_EQ(cell->m_rect.Width(), cell->m_rect.Height());
      EXPECT_GT(cell->m_rect.Width(), 10);
      lefts.insert(cell->m_rect.left);
      tops.insert(cell->m_rect.top);
      // UnionRect ignores an empty rectangle, so the first cell sets the bounds and the later ones
      // widen them.
      used.UnionRect(used, cell->m_rect);
    }
    EXPECT_EQ(lefts.size(), static_cast<size_t>(test.columns));
    EXPECT_EQ(tops.size(), test.rows);
    // Centred: as much room on the left as on the right, and inside.
    EXPECT_EQ(used & client, used);
    // Spare width may be odd, so the two sides may differ by one pixel: 3 spare pixels leave 1 and
    // 2.
    EXPECT_LE(std::abs((used.left - client.left) - (client.right - used.right)), 1);
  }
}

// The fitting ends at one-pixel cells, however small the client.
TEST_F(ColorBarControlTest, ARectangleSmallerThanTheMarginsGetsOnePixelCells) {
  // The last size is wide but only 3 high. Cells are square, so the short side alone must bring
  // them down to one pixel.
  for (const CRect& rect : {CRect(0, 0, 6, 6), CRect(0, 0, 1, 1), CRect(0, 0, 200, 3)}) {
    SCOPED_TRACE(testing::Message() << rect.Width() << " x " << rect.Height());
    Fresh();
    ASSERT_TRUE(m_bar->CreateControl(Host(), rect, kBarId, 5, nullptr));
    EXPECT_EQ(m_bar->GetCellSize(), CSize(1, 1));
  }
}

TEST_F(ColorBarControlTest, AColourOutsideThePaletteShowsInTheCustomCellBesideTheOtherButton) {
  m_bar->SetOtherButton(L"Other", TRUE);
  m_bar->SetVertMargin(1);
  m_bar->SetHorzMargin(1);
  ASSERT_TRUE(Place(5, nullptr));
  // Black is one of the palette's colours, so its own cell is selected and the custom cell exists
  // without taking room.
  m_bar->SetColor(RGB(0, 0, 0));
  EXPECT_EQ(SelectedColors(), std::vector<COLORREF>{RGB(0, 0, 0)});
  CDovoToolBarColorButton* other = Find(TRUE, FALSE);
  CDovoToolBarColorButton* custom = Find(FALSE, TRUE);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(custom, nullptr);
  EXPECT_TRUE(custom->m_rect.IsRectEmpty());

  m_bar->SetColor(RGB(1, 2, 3));
  EXPECT_EQ(m_bar->GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(SelectedColors(), std::vector<COLORREF>{RGB(1, 2, 3)});
  ASSERT_FALSE(custom->m_rect.IsRectEmpty());
  // Beside means to the right of Other with overlapping vertical extents. The tops and bottoms
  // need not be equal.
  EXPECT_GE(custom->m_rect.left, other->m_rect.right);
  EXPECT_LT(custom->m_rect.top, other->m_rect.bottom);
  EXPECT_GT(custom->m_rect.bottom, other->m_rect.top);

  // Going back to a palette colour must hide the custom cell again, not leave it showing the
  // previous colour.
  m_bar->SetColor(RGB(255, 0, 0));
  EXPECT_EQ(SelectedColors(), std::vector<COLORREF>{RGB(255, 0, 0)});
  EXPECT_TRUE(custom->m_rect.IsRectEmpty());
}

TEST_F(ColorBarControlTest, WithTheAutomaticChoiceTheAutomaticButtonIsSelectedAndNoCustomCellShown) {
  m_bar->SetAutomaticButton(L"Automatic", RGB(0, 0, 0));
  m_bar->SetOtherButton(L"Other", TRUE);
  ASSERT_TRUE(Place(5, nullptr));
  // No SetColor has been called yet, so this is the bar's starting choice.
  EXPECT_EQ(m_bar->GetColor(), kAutomatic);
  std::vector<CDovoToolBarColorButton*> selected;
  for (CDovoToolBarColorButton* cell : Cells(FALSE)) {
    // The custom cell's flag is left out of the count, because what matters for that cell is
    // whether it has a rectangle, which is checked below.
    if (cell->m_bSelected && !cell->m_bIsCustom) selected.push_back(cell);
  }
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_TRUE(selected[0]->m_bIsAutomatic);
  EXPECT_TRUE(Find(FALSE, TRUE)->m_rect.IsRectEmpty());

  // What a person sees: the automatic swatch, the cells, and the custom
  // colour beside Other.
  m_bar->SetColor(RGB(200, 100, 50));
  EXPECT_FALSE(Find(FALSE, TRUE)->m_rect.IsRectEmpty());
  // RDW_UPDATENOW paints before the call returns, so the capture shows the new colour without a
  // message loop.
  m_bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_bar->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/color-bar.png"));
}

// Customize mode is a static flag shared by toolbars, while m_bEnabledInCustomizeMode belongs to
// one bar and lets it go on choosing in that mode. Both the colour and the command must follow the
// same decision.
TEST_F(ColorBarControlTest, AClickOnACellChoosesItsColourAndTellsTheOwnerUnlessToolbarsAreCustomized) {
  const struct {
    const char* name;
    BOOL customizing;
    BOOL enabledWhileCustomizing;
    BOOL chosen;
  } cases[] = {
      {"plain", FALSE, FALSE, TRUE},
      {"customizing", TRUE, FALSE, FALSE},
      {"customizing, allowed", TRUE, TRUE, TRUE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Fresh();
    m_bar->m_bEnabledInCustomizeMode = test.enabledWhileCustomizing;
    ASSERT_TRUE(Place(5, nullptr));
    // Starting from black makes a refused click visible as black unchanged. Clearing the list
    // afterwards leaves just the click's commands to be compared.
    m_bar->SetColor(RGB(0, 0, 0));
    m_commands.clear();
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    const CDovoToolBarColorButton* cell = Cells()[9];
    Click(cell->m_rect);
    // The flag is turned off before the checks, so that it cannot reach the next case or another
    // test.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_EQ(m_bar->GetColor(), test.chosen ? cell->m_Color : RGB(0, 0, 0));
    EXPECT_EQ(m_commands, test.chosen ? std::vector<UINT>{kBarId} : std::vector<UINT>{});
  }
}

TEST_F(ColorBarControlTest, EnterChoosesTheHotCellAndWithoutOneChoosesNothing) {
  ASSERT_TRUE(Place(5, nullptr));
  m_bar->SetColor(RGB(0, 0, 0));
  // -1 stands for no highlighted button. Enter must then neither send a command nor change the
  // colour.
  m_bar->m_iHighlighted = -1;
  m_bar->OnKey(VK_RETURN);
  EXPECT_TRUE(m_commands.empty());
  EXPECT_EQ(m_bar->GetColor(), RGB(0, 0, 0));

  // The highlight is an index into the bar. It matches Cells()[3] because this bar was given no
  // Automatic or Other button to come before the cells.
  m_bar->m_iHighlighted = 3;
  EXPECT_TRUE(m_bar->OnKey(VK_RETURN));
  EXPECT_EQ(m_commands, std::vector<UINT>{kBarId});
  EXPECT_EQ(m_bar->GetColor(), Cells()[3]->m_Color);
}

// A colour dialog that answers at once, as the user would.
class AnsweringColorBar : public CDovoColorBar {
 public:
  // Replaces the modal dialog, which would otherwise wait for a user. It records the colour
  // offered, and on a cancel it leaves colorRes untouched and returns FALSE.
  BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes) override {
    m_offered = colorDefault;
    if (!m_answers) return FALSE;
    colorRes = m_answer;
    return TRUE;
  }
  BOOL m_answers = TRUE;
  COLORREF m_answer = RGB(10, 20, 30);
  // -2 is neither an RGB colour nor the automatic value, so it remains recognisable if the dialog
  // is not opened.
  COLORREF m_offered = static_cast<COLORREF>(-2);
};

TEST(ColorBarOtherTest, TheOtherButtonChoosesTheDialogsColourAndACancelChoosesNothing) {
  const struct {
    const char* name;
    BOOL answers;
    COLORREF chosen;
    size_t commands;
  } cases[] = {{"chosen", TRUE, RGB(10, 20, 30), 1}, {"cancelled", FALSE, RGB(0, 0, 0), 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Declared before the host so that it outlives the window procedure that holds a reference to
    // it.
    std::vector<UINT> commands;
    wintest::TestWindow host(SIZE{300, 300}, [&commands](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
      return ::DefWindowProcW(window, message, wParam, lParam);
    });
    AnsweringColorBar bar;
    bar.m_answers = test.answers;
    bar.SetOtherButton(L"Other", TRUE);
    ASSERT_TRUE(bar.CreateControl(CWnd::FromHandle(host.handle()), CRect(10, 10, 110, 120), kBarId, 5, nullptr));
    bar.SetColor(RGB(0, 0, 0));
    CDovoToolBarColorButton* other = nullptr;
    CDovoToolBarColorButton* custom = nullptr;
    for (int index = 0; index < bar.GetCount(); ++index) {
      CDovoToolBarColorButton* button = bar.GetColorButton(index);
      if (button != nullptr && button->m_bIsOther) other = button;
      if (button != nullptr && button->m_bIsCustom) custom = button;
    }
    ASSERT_NE(other, nullptr);
    const CPoint centre = other->m_rect.CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    // The dialog must open on the bar's current colour, here the black set above.
    EXPECT_EQ(bar.m_offered, RGB(0, 0, 0));
    EXPECT_EQ(bar.GetColor(), test.chosen);
    // A cancel sends no command, so the owner is not told of a choice that did not happen.
    EXPECT_EQ(commands.size(), test.commands);
    // A colour found in no cell shows beside the other button.
    EXPECT_EQ(custom->m_rect.IsRectEmpty(), !test.answers);
    bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
}

// A bar in a window owned by a frame, as in a modal dialog over the main
// frame: a choice gives the frame the focus only while the frame is enabled.
TEST(ColorBarFocusTest, AChoiceLeavesTheFocusInAModalDialogOverItsFrame) {
  for (const BOOL frameEnabled : {TRUE, FALSE}) {
    SCOPED_TRACE(frameEnabled ? "frame enabled" : "frame disabled by a modal dialog");
    // CFrameWnd deletes itself when its window is destroyed, so it is made with new, and
    // DestroyWindow below is its only release. The dialog is a plain CWnd on the stack and does
    // not do so.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 400)));
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), L"Dialog", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 350),
                                frame, 0));
    CDovoColorBar bar;
    ASSERT_TRUE(bar.CreateControl(&dialog, CRect(10, 10, 110, 120), kBarId, 5, nullptr));
    // A modal dialog disables its owner while it runs. Setting the state by hand gives both
    // situations without a modal loop.
    frame->EnableWindow(frameEnabled);
    dialog.SetActiveWindow();
    dialog.SetFocus();
    // The starting focus is confirmed first. Otherwise the disabled case could pass or fail for
    // reasons unrelated to the choice.
    ASSERT_EQ(::GetFocus(), dialog.GetSafeHwnd());
    const CPoint centre = bar.GetColorButton(4)->m_rect.CenterPoint();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(bar.GetColor(), bar.GetColorButton(4)->m_Color);
    EXPECT_EQ(::GetFocus(), frameEnabled ? frame->GetSafeHwnd() : dialog.GetSafeHwnd());
    // The frame is enabled again before the window over it goes, because Windows cannot hand
    // activation back to a disabled owner.
    frame->EnableWindow(TRUE);
    bar.DestroyWindow();
    dialog.DestroyWindow();
    frame->DestroyWindow();
    AfxDeleteTempMaps();
  }
}

TEST(ColorBarTipTest, ACellsTipGivesItsColourInHexAndATextRowItsText) {
  CDovoColorBar bar;
  // The tip lists red, green and blue as two hex digits each: 255, 128, 0 becomes FF,80,00. The
  // buttons and the bar need no window for this.
  CDovoToolBarColorButton orange(RGB(255, 128, 0), FALSE, FALSE, nullptr);
  CDovoToolBarColorButton automatic(RGB(0, 0, 0), TRUE, FALSE, L"Automatic");
  CDovoToolBarColorButton disabled(RGB(1, 2, 3), FALSE, FALSE, nullptr);
  // A disabled button gets no tip: the call returns FALSE and the text stays empty.
  disabled.m_nStyle |= TBBS_DISABLED;
  const struct {
    const char* name;
    CDovoToolBarColorButton* button;
    BOOL shown;
    const wchar_t* text;
  } cases[] = {
      {"cell", &orange, TRUE, L"Hex={FF,80,00}"},
      {"automatic", &automatic, TRUE, L"Automatic"},
      {"disabled", &disabled, FALSE, L""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CString text;
    EXPECT_EQ(bar.OnUserToolTip(test.button, text), test.shown);
    EXPECT_EQ(text, CString(test.text));
  }
}

}  // namespace
