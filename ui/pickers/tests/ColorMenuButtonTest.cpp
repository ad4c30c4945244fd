/*
 * Drives colour menu buttons on real toolbars and checks how a chosen colour spreads to the other
 * buttons and the colour bar of the same command, and how the command reaches the owner window.
 * The fixture builds the windows; the tests open a popup from a button or create one themselves,
 * act on its cells and pump pending messages before they look at the outcome. Other tests draw a
 * button into a memory canvas to find its colour strip, or store, reload and damage its archived
 * bytes. Customize mode and the frame override are global state, so each test that sets one also
 * puts it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/tests/SilentMenuSounds.h"
#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoColorMenuButton.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

const UINT kCommand = 4721;
const UINT kOtherCommand = 4722;
// A command no button has registered an image for.
const UINT kImagelessCommand = 4723;
// Stands for no chosen colour. All bits are set, which no RGB() result can equal, as its top byte
// is zero.
const COLORREF kAutomatic = static_cast<COLORREF>(-1);

// The order matters: the pick test expects blue in cell 2 of the popup, and other tests count on
// five colours.
void FillPalette(CArray<COLORREF, COLORREF>& colors) {
  for (const COLORREF color : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255)}) {
    colors.Add(color);
  }
}

CDovoColorMenuButton* NewButton(UINT command) {
  auto* button = new CDovoColorMenuButton(command, 0, L"Colour");
  CArray<COLORREF, COLORREF> colors;
  FillPalette(colors);
  button->SetColors(colors);
  button->SetColumnsNumber(5);
  return button;
}

// Two colour buttons of one command on two toolbars, one of another command,
// and a colour bar of the command placed as a control.
struct ColorMenuButtonTest : ::testing::Test {
  void SetUp() override {
    CWnd* parent = CWnd::FromHandle(owner.handle());
    ASSERT_TRUE(first.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(second.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + 1));
    first.InsertButton(NewButton(kCommand));
    second.InsertButton(NewButton(kCommand));
    second.InsertButton(NewButton(kOtherCommand));
    // The pick test looks for the command among the messages that this window recorded.
    first.SetOwner(parent);
    first.MoveWindow(0, 0, 300, 30);
    second.MoveWindow(0, 40, 300, 30);
    // The layout runs after the toolbars have their final size. The pick test clicks and checks by
    // button rectangles, so they must not be empty.
    first.AdjustLocations();
    second.AdjustLocations();
    ASSERT_TRUE(bar.CreateControl(parent, CRect(10, 100, 110, 200), kCommand, 5, nullptr));
  }
  void TearDown() override {
    // A failed assertion can leave a test before it clears this flag, which is static and would
    // carry over to the next test.
    CDovoToolBar::m_bCustomizeMode = FALSE;
    bar.DestroyWindow();
    first.DestroyWindow();
    second.DestroyWindow();
    // CWnd::FromHandle may have made temporary wrappers for the owner's handle; MFC drops those in
    // idle processing, which does not run between tests.
    AfxDeleteTempMaps();
  }
  // The index must name a colour menu button, since the result of the cast is dereferenced
  // unchecked.
  static CDovoColorMenuButton& Button(CDovoToolBar& toolbar, int index) {
    return *dynamic_cast<CDovoColorMenuButton*>(toolbar.GetButton(index));
  }
  // Gives null when the button declines to open or its popup is of another class, so callers
  // assert on the result before they use it.
  CColorPopup* Open() {
    CDovoColorMenuButton& button = Button(first, 0);
    if (!button.OpenPopupMenu(&first)) return nullptr;
    return dynamic_cast<CColorPopup*>(button.m_pPopupMenu);
  }

  // Members are destroyed in reverse order, so the bar and the toolbars go before the owner window
  // that is their parent.
  SilentMenuSounds silentSounds;
  wintest::TestOwnerWindow owner{SIZE{400, 300}};
  CDovoToolBar first;
  CDovoToolBar second;
  CDovoColorBar bar;
};

TEST_F(ColorMenuButtonTest, APickRepaintsEveryButtonAndBarOfTheCommandAndSendsTheCommandOnce) {
  CColorPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  CDovoColorBar& popupBar = popup->GetColorBar();
  ASSERT_GE(popupBar.GetCount(), 3);
  CDovoToolBarColorButton* blue = popupBar.GetColorButton(2);
  ASSERT_NE(blue, nullptr);
  ASSERT_EQ(blue->m_Color, RGB(0, 0, 255));
  wintest::pumpPendingMessages();
  ASSERT_FALSE(Button(second, 0).m_rect.IsRectEmpty());
  // Drops any update region and recorded message left from the setup, so that what is found below
  // comes from the pick.
  second.ValidateRect(nullptr);
  owner.clear();

  const CPoint centre = blue->m_rect.CenterPoint();
  popupBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  popupBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  // Read before the next pump, which would dispatch the pending WM_PAINT and leave the update
  // region empty. SendMessage has already run the click to its end here.
  CRect update;
  EXPECT_TRUE(second.GetUpdateRect(update)) << "the other toolbar is to repaint";
  EXPECT_TRUE(update.PtInRect(Button(second, 0).m_rect.CenterPoint()));
  wintest::pumpPendingMessages();

  EXPECT_EQ(Button(first, 0).GetColor(), RGB(0, 0, 255));
  EXPECT_EQ(Button(second, 0).GetColor(), RGB(0, 0, 255));
  EXPECT_EQ(Button(second, 1).GetColor(), kAutomatic) << "another command keeps its colour";
  EXPECT_EQ(bar.GetColor(), RGB(0, 0, 255)) << "the colour bar of the command follows";
  const auto commands = owner.entriesOf(WM_COMMAND);
  // Two buttons and a bar took the colour, yet one command arrives: the followers change without
  // sending their own.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), kCommand);
  EXPECT_EQ(Button(first, 0).m_pPopupMenu, nullptr) << "the popup closed";
}

// A button that answers the colour dialog at once, as the user would.
class CancellingColorButton : public CDovoColorMenuButton {
 public:
  CancellingColorButton() : CDovoColorMenuButton(kCommand, 0, L"Colour") {}
  // Notes the colour the dialog would start from and returns FALSE, the answer of a cancelled
  // dialog, with the result parameter left alone.
  BOOL OpenColorDialog(COLORREF colorDefault, COLORREF& /*colorRes*/) override {
    m_offered = colorDefault;
    return FALSE;
  }
  // Starts as 0xFFFFFFFE, which is neither kAutomatic nor an RGB() value, so the test can tell
  // whether the dialog was asked for at all.
  COLORREF m_offered = static_cast<COLORREF>(-2);
};

TEST_F(ColorMenuButtonTest, OtherCancelledInThePopupClosesItWithoutACommand) {
  auto* button = new CancellingColorButton;
  CArray<COLORREF, COLORREF> colors;
  FillPalette(colors);
  button->SetColors(colors);
  button->EnableAutomaticButton(L"Automatic", RGB(1, 2, 3));
  button->EnableOtherButton(L"More Colours...");
  first.InsertButton(button);
  ASSERT_TRUE(button->OpenPopupMenu(&first));
  auto* popup = dynamic_cast<CColorPopup*>(button->m_pPopupMenu);
  ASSERT_NE(popup, nullptr);
  // The handle is kept because the checks after the command must not go through the popup object,
  // which may be gone by then.
  const HWND window = popup->GetSafeHwnd();
  CDovoColorBar& popupBar = popup->GetColorBar();
  CDovoToolBarColorButton* other = nullptr;
  // Finds the cell by its flag, so the test does not depend on where the bar places it.
  for (int index = 0; index < popupBar.GetCount(); ++index) {
    CDovoToolBarColorButton* cell = popupBar.GetColorButton(index);
    if (cell != nullptr && cell->m_bIsOther) other = cell;
  }
  ASSERT_NE(other, nullptr);
  owner.clear();
  EXPECT_TRUE(popupBar.OnSendCommand(other));
  wintest::pumpPendingMessages();
  EXPECT_EQ(button->m_offered, RGB(1, 2, 3)) << "the automatic colour while the colour is automatic";
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(button->m_pPopupMenu, nullptr);
  EXPECT_TRUE(owner.entriesOf(WM_COMMAND).empty());
  EXPECT_EQ(button->GetColor(), kAutomatic);
}

TEST_F(ColorMenuButtonTest, NoPopupOpensWhileToolbarsAreCustomized) {
  CDovoToolBar::m_bCustomizeMode = TRUE;
  // The same button is tried with the flag on and then off, so the second, successful opening
  // shows that the flag alone caused the refusal.
  CDovoColorMenuButton& button = Button(first, 0);
  EXPECT_FALSE(button.OpenPopupMenu(&first));
  EXPECT_EQ(button.m_pPopupMenu, nullptr);
  CDovoToolBar::m_bCustomizeMode = FALSE;
  ASSERT_TRUE(button.OpenPopupMenu(&first));
  EXPECT_NE(button.m_pPopupMenu, nullptr);
  button.m_pPopupMenu->DestroyWindow();
}

TEST_F(ColorMenuButtonTest, ATornOffPopupBecomesAFloatingColourBarOfTheCommandAndAGridsPopupTearsNothingOff) {
  CDovoColorMenuButton& button = Button(first, 0);
  button.EnableAutomaticButton(L"Automatic", RGB(0, 0, 0));
  // TRUE selects the system dialog, and the torn-off bar must report it through
  // IsSystemColorDialog below.
  button.EnableOtherButton(L"More Colours...", TRUE);
  button.SetColor(RGB(0, 255, 0), FALSE);
  CColorPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Made with new and not deleted here, because a CFrameWnd deletes itself when its window is
  // destroyed.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Main"));
  std::unique_ptr<CDovoControlBar> tornOff(popup->CreateTearOffBar(frame, AFX_IDW_TOOLBAR + 5, L"Colours"));
  auto* colorBar = dynamic_cast<CDovoColorBar*>(tornOff.get());
  ASSERT_NE(colorBar, nullptr);
  CString title;
  colorBar->GetWindowText(title);
  EXPECT_EQ(title, CString(L"Colours"));
  EXPECT_EQ(colorBar->GetCommandID(), kCommand);
  EXPECT_TRUE(colorBar->m_bStandalone);
  EXPECT_EQ(colorBar->GetColors().GetSize(), 5);
  EXPECT_EQ(colorBar->GetColor(), RGB(0, 255, 0));
  EXPECT_EQ(colorBar->GetAutomaticLabel(), CString(L"Automatic"));
  EXPECT_EQ(colorBar->GetOtherLabel(), CString(L"More Colours..."));
  EXPECT_TRUE(colorBar->IsSystemColorDialog());
  EXPECT_NE(colorBar->GetBarStyle() & CBRS_TOOLTIPS, 0u);
  // The window is destroyed first and the object deleted after it, both while the frame that is
  // the bar's parent still exists.
  colorBar->DestroyWindow();
  tornOff.reset();
  popup->DestroyWindow();

  const CList<COLORREF, COLORREF> none;
  CArray<COLORREF, COLORREF> colors;
  FillPalette(colors);
  // Built straight from an array with null pointers instead of by a menu button. It carries the
  // same command, but has no bar to give and returns null.
  CColorPopup orphan(colors, kAutomatic, nullptr, nullptr, nullptr, none, 5, -1, -1, 0, kCommand);
  EXPECT_EQ(orphan.CreateTearOffBar(frame, AFX_IDW_TOOLBAR + 6, L"None"), nullptr);
  frame->DestroyWindow();
}

TEST_F(ColorMenuButtonTest, DocumentColoursAreAskedOfTheFrameOnlyWhenShown) {
  int asked = 0;
  // Takes the place of the top-level frame. The request carries the command in wParam and, in
  // lParam, a list to which the handler appends its colours.
  wintest::TestWindow frame(SIZE{100, 100},
                            [&asked](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                              if (message == DOVO_WM_GETDOCUMENTCOLORS) {
                                ++asked;
                                EXPECT_EQ(wParam, kCommand);
                                auto* colors = reinterpret_cast<CList<COLORREF, COLORREF>*>(lParam);
                                colors->AddTail(RGB(1, 1, 1));
                                colors->AddTail(RGB(2, 2, 2));
                                return 0;
                              }
                              return ::DefWindowProcW(window, message, wParam, lParam);
                            });
  dovoGlobalUtils.m_topLevelFrameOverride = CWnd::FromHandle(frame.handle());
  CDovoColorMenuButton& button = Button(first, 0);
  // The button has no document colours enabled yet, so making this popup must not send the
  // request.
  std::unique_ptr<CDovoPopupMenu> quiet(button.CreatePopupMenu());
  EXPECT_EQ(asked, 0);
  button.EnableDocumentColors(L"Document Colours");
  std::unique_ptr<CDovoPopupMenu> popup(button.CreatePopupMenu());
  // Cleared before the first assertion that could leave the test, since the global would otherwise
  // keep pointing at a window local to it.
  dovoGlobalUtils.m_topLevelFrameOverride = nullptr;
  EXPECT_EQ(asked, 1);
  auto* colorPopup = dynamic_cast<CColorPopup*>(popup.get());
  ASSERT_NE(colorPopup, nullptr);
  ASSERT_TRUE(colorPopup->Create(CWnd::FromHandle(owner.handle()), 60, 60, nullptr));
  // Released after Create has succeeded; until then a failed assertion leaves the unique_ptr to
  // delete the popup.
  popup.release();
  CDovoColorBar& popupBar = colorPopup->GetColorBar();
  std::vector<COLORREF> documentCells;
  for (int index = 0; index < popupBar.GetCount(); ++index) {
    CDovoToolBarColorButton* cell = popupBar.GetColorButton(index);
    // The section's label can carry the document flag too, so labels are left out to get the two
    // colours alone.
    if (cell != nullptr && cell->m_bIsDocument && !cell->m_bIsLabel) documentCells.push_back(cell->m_Color);
  }
  EXPECT_EQ(documentCells, (std::vector<COLORREF>{RGB(1, 1, 1), RGB(2, 2, 2)}));
  colorPopup->DestroyWindow();
}

// The strip under the image: black for a new button, the colour once one is
// chosen; none without an image or an image list.
TEST_F(ColorMenuButtonTest, TheStripUnderTheImageShowsTheColourAndANewButtonShowsBlack) {
  CDovoToolBarImages images;
  images.SetImageSize(CSize(16, 15));
  // White differs from the black and blue strips and from the grey face, so image pixels cannot
  // pass for any of them.
  constexpr COLORREF kImage = RGB(0xFF, 0xFF, 0xFF);
  HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, kImage);
  images.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
  const CRect rect(0, 0, 40, 24);
  // Serves both as the background and, in the table, as the mark of a case that must show no
  // strip.
  const COLORREF face = RGB(0xC0, 0xC0, 0xC0);
  const struct {
    const char* name;
    UINT command;
    COLORREF color;
    int image;
    BOOL withImages;
    COLORREF expected;
  } cases[] = {
      {"new", kCommand, kAutomatic, 0, TRUE, RGB(0, 0, 0)},
      {"chosen", kCommand, RGB(0, 0, 255), 0, TRUE, RGB(0, 0, 255)},
      {"no image", kImagelessCommand, RGB(0, 0, 255), -1, TRUE, face},
      {"no image list", kCommand, RGB(0, 0, 255), 0, FALSE, face},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoColorMenuButton button(c.command, c.image, nullptr);
    // The button is not inserted into a toolbar, so it is told of its parent by hand.
    button.OnChangeParentWnd(&first);
    // The "new" case skips this call, so the button is drawn in the state its constructor left.
    if (c.color != kAutomatic) button.SetColor(c.color, FALSE);
    CRect strip;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(rect.Size(), [&](HDC dc) {
      CDC::FromHandle(dc)->FillSolidRect(rect, face);
      CDovoImageDrawRecord record;
      // A failed ASSERT here returns from the lambda alone, not from the test, so the canvas and
      // the strip are checked again outside.
      ASSERT_TRUE(images.PrepareDrawImage(record));
      button.OnDraw(CDC::FromHandle(dc), rect, c.withImages ? &images : nullptr, TRUE, FALSE, FALSE, TRUE, TRUE);
      // Where the image list last drew its image, read before drawing ends. The strip is looked
      // for in the bottom rows of this rectangle.
      strip = images.GetLastDrawRect();
      images.EndDrawImage(record);
    });
    ASSERT_TRUE(canvas.valid());
    if (c.expected != face) {
      wintest::savePng(canvas, TEST_OUTPUT_DIR "/color-menu-button.png");
      ASSERT_FALSE(strip.IsRectEmpty());
      // Inside its frame, the strip's lowest rows carry the colour.
      EXPECT_EQ(canvas.pixel(strip.CenterPoint().x, strip.bottom - 1), c.expected);
      EXPECT_EQ(canvas.pixel(strip.CenterPoint().x, strip.bottom - 3), c.expected);
    } else {
      // Both cases without a strip choose blue, and neither face nor image contains it, so one
      // blue pixel would betray a strip.
      int coloured = 0;
      for (int y = 0; y < rect.Height(); ++y) {
        for (int x = 0; x < rect.Width(); ++x) coloured += canvas.pixel(x, y) == RGB(0, 0, 255) ? 1 : 0;
      }
      EXPECT_EQ(coloured, 0);
    }
  }
}

// What the button writes after the menu button's part: the golden layout.
// Counts, then columns, vertical columns and rows (-1 for a new button's
// two dock counts), the three flags, the labels, the automatic colour and
// the system dialog flag, each 32 bits but the labels.
wintest::ArchiveBytes ColorPart() {
  return wintest::Archived([](CArchive& ar) {
    // These values mirror what Configure sets: two colours, four columns, the labels, the
    // automatic colour and the system dialog. A change to one function needs the matching change
    // in the other.
    ar << 2 << RGB(255, 0, 0) << RGB(0, 0, 255);
    ar << 4 << -1 << -1;
    ar << 1 << 0 << 1;
    ar << CString(L"Auto") << CString(L"") << CString(L"Doc");
    ar << RGB(9, 8, 7) << 1;
  });
}

wintest::ArchiveBytes MenuButtonPart(CDovoColorMenuButton& button) {
  // The qualified call runs the base class's Serialize without the colour button's override, which
  // gives the bytes before the colour part. Their number is also the offset at which that part
  // starts.
  return wintest::Archived([&](CArchive& ar) { button.CDovoToolbarMenuButton::Serialize(ar); });
}

void Configure(CDovoColorMenuButton& button) {
  CArray<COLORREF, COLORREF> colors;
  colors.Add(RGB(255, 0, 0));
  colors.Add(RGB(0, 0, 255));
  button.SetColors(colors);
  button.SetColumnsNumber(4);
  button.EnableAutomaticButton(L"Auto", RGB(9, 8, 7));
  button.EnableOtherButton(L"", TRUE, FALSE);
  button.EnableDocumentColors(L"Doc");
}

// Loads straight from the caller's bytes. The file cannot grow beyond them, so a read past the end
// makes the archive throw, on which the truncation test relies.
void Read(CDovoColorMenuButton& button, const wintest::ArchiveBytes& bytes) {
  CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive in(&file, CArchive::load);
  button.Serialize(in);
}

TEST_F(ColorMenuButtonTest, TheArchiveHoldsTheGoldenLayoutAndAReadButtonTakesTheColourOfItsCommand) {
  CDovoColorMenuButton button(kCommand, 0, L"Colour");
  Configure(button);
  // The base part comes from the button itself, so the handwritten bytes fix the layout of the
  // colour part and nothing before it.
  wintest::ArchiveBytes golden = MenuButtonPart(button);
  const wintest::ArchiveBytes colorPart = ColorPart();
  golden.insert(golden.end(), colorPart.begin(), colorPart.end());
  EXPECT_EQ(wintest::Store(button), golden);

  // The colour part has no field for the chosen colour, so the button read below must take red
  // from this toolbar button, which has the same command.
  Button(second, 0).SetColor(RGB(255, 0, 0), FALSE);
  CDovoColorMenuButton read;
  Read(read, golden);
  EXPECT_EQ(read.m_nID, kCommand);
  EXPECT_EQ(read.GetColors().GetSize(), 2);
  EXPECT_EQ(read.GetColumns(), 4);
  EXPECT_EQ(read.GetAutomaticLabel(), CString(L"Auto"));
  EXPECT_EQ(read.GetDocumentLabel(), CString(L"Doc"));
  EXPECT_EQ(read.GetAutomaticColor(), RGB(9, 8, 7));
  EXPECT_TRUE(read.IsSystemColorDialog());
  EXPECT_EQ(read.GetColor(), RGB(255, 0, 0)) << "the colour of another button of the command";
}

// Every prefix of the colour part, and counts its bytes cannot hold, are
// refused with the button's settings as they were.
TEST_F(ColorMenuButtonTest, TruncatedAndOversizedArchivesLeaveTheButtonUnchanged) {
  CDovoColorMenuButton source(kCommand, 0, L"Colour");
  Configure(source);
  const wintest::ArchiveBytes whole = wintest::Store(source);
  const size_t base = MenuButtonPart(source).size();
  std::vector<wintest::ArchiveBytes> bad;
  // Starts with no byte of the colour part and ends one byte short of the whole, so the cut falls
  // inside every field as well as between fields.
  for (size_t length = base; length < whole.size(); ++length) bad.emplace_back(whole.begin(), whole.begin() + length);
  // The count sits at offset base. At four bytes a colour, 0x7FFFFFFF would need about 8 GB and
  // overflow a 32-bit size, while -1 is no count at all.
  for (const int count : {0x7FFFFFFF, 3, -1}) {
    wintest::ArchiveBytes oversized = whole;
    std::memcpy(oversized.data() + base, &count, 4);
    // With a count of 3, the column value 4 is taken as the third colour and the fields after it
    // shift by four bytes; the missing last byte shortens the data further.
    if (count == 3) oversized.resize(oversized.size() - 1);
    bad.push_back(oversized);
  }
  for (const wintest::ArchiveBytes& bytes : bad) {
    SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
    CDovoColorMenuButton button(kCommand, 0, L"Colour");
    // Five colours and the label "Before" differ from the source's two colours and "Auto", so a
    // setting taken over before the failure would show.
    CArray<COLORREF, COLORREF> colors;
    FillPalette(colors);
    button.SetColors(colors);
    button.EnableAutomaticButton(L"Before", RGB(5, 5, 5));
    BOOL refused = FALSE;
    try {
      Read(button, bytes);
    } catch (CException* error) {
      refused = TRUE;
      // MFC throws its exceptions as pointers, and the handler that ends one has to delete it.
      error->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(button.GetColors().GetSize(), 5);
    EXPECT_EQ(button.GetAutomaticLabel(), CString(L"Before"));
    EXPECT_EQ(button.GetAutomaticColor(), RGB(5, 5, 5));
    EXPECT_EQ(button.GetDocumentLabel(), CString());
    EXPECT_FALSE(button.IsSystemColorDialog());
  }
}

}  // namespace
