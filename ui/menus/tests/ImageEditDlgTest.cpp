/*
 * Drives an image editor dialog with window messages and checks the 16 x 15 bitmap it edits. The
 * fixture owns the bitmap, the owner window and the editor, which gets a pointer to the bitmap, so
 * a test sends a command or a click and reads the outcome back with Pixel(). Pictures come in
 * through the clipboard: OfferBitmap() puts a known one there and the paste command fetches it.
 * The clipboard outlives a test, so TearDown() empties it while the owner window still exists,
 * then takes the editor down before its owner.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <afxpriv.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/ClipboardContent.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoImageEditDlg.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// What an update handler says of a palette button.
class NotedCmdUI : public CCmdUI {
 public:
  explicit NotedCmdUI(UINT id) {
    // DoUpdate() asks its target about this id, so the id is all that ties the object to a button;
    // no real control stands behind it.
    m_nID = id;
    m_nIndexMax = 1;
  }
  void Enable(BOOL bOn) override {
    m_enabled = bOn;
    // Without this mark DoUpdate() with TRUE would take it that no handler had answered, and would
    // call Enable() again with whether a command handler exists, losing the answer just noted.
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { m_checked = nCheck; }
  // In both fields -1 means that no handler has answered yet, which differs from the FALSE or 0
  // that a handler can give.
  BOOL m_enabled = -1;
  int m_checked = -1;
};

// A 16 x 15 image in the editor, shown modeless on a window.
class ImageEditDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(40, 40, 600, 500),
                                  nullptr, 0));
    CClientDC screen(nullptr);
    ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&screen, 16, 15));
    // No colour depth is named here; a test that depends on one calls Open() again with 4 or 32.
    Open(-1);
  }
  // The editor on the image as a strip of the colour depth would hold it.
  void Open(int bitsPerPixel) {
    // make_unique builds the new dialog before the assignment deletes the old one, so the old
    // window has to be closed first or two editors would be open on one bitmap. A failed ASSERT
    // further down leaves this helper, not the test that called it.
    if (m_editor != nullptr) m_editor->DestroyWindow();
    m_editor = std::make_unique<CDovoImageEditDlg>(&m_bitmap, &m_parent, bitsPerPixel);
    ASSERT_TRUE(m_editor->Create(CDovoImageEditDlg::IDD, &m_parent));
    m_editor->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    // The clipboard is shared by the whole desktop session: a bitmap left on it would make paste
    // available at the start of the next test.
    wintest::emptyClipboard(m_parent.GetSafeHwnd());
    m_editor->DestroyWindow();
    m_editor.reset();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // A bitmap of the size in green with red and blue corners at the top
  // left and bottom right, and light grey at (1, 1), put on the clipboard.
  void OfferBitmap(CSize size) {
    CClientDC screen(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), size.cx, size.cy);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), bitmap);
    dc.FillSolidRect(0, 0, size.cx, size.cy, kGreen);
    dc.SetPixelV(0, 0, kRed);
    dc.SetPixelV(1, 1, kLightGrey);
    dc.SetPixelV(size.cx - 1, size.cy - 1, kBlue);
    ::SelectObject(dc.GetSafeHdc(), previous);
    // The bitmap was selected out of the DC beforehand, since one still selected cannot be used
    // elsewhere. It is not deleted here, because the system owns a bitmap once the clipboard holds
    // it.
    ASSERT_TRUE(wintest::putClipboardBitmap(m_parent.GetSafeHwnd(), bitmap));
  }
  COLORREF Pixel(int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&m_bitmap);
    const COLORREF colour = dc.GetPixel(x, y);
    // A bitmap can be selected into one DC at a time; left in this one, it would be out of reach
    // for the editor's own drawing.
    dc.SelectObject(previous);
    return colour;
  }
  void Command(UINT id) { m_editor->SendMessage(WM_COMMAND, id, 0); }
  // The colour bar's plain cells and its other button, if it has one.
  std::vector<CDovoToolBarColorButton*> ColorCells(CDovoToolBarColorButton** other = nullptr) {
    std::vector<CDovoToolBarColorButton*> cells;
    CDovoColorBar& bar = m_editor->m_wndColorBar;
    for (int index = 0; index < bar.GetCount(); ++index) {
      CDovoToolBarColorButton* cell = bar.GetColorButton(index);
      if (cell == nullptr) continue;
      // The pointer is written when such a button is found and otherwise left as it was, so the
      // caller sets it to null beforehand.
      if (cell->m_bIsOther && other != nullptr) *other = cell;
      if (cell->IsPlainCell() && !cell->m_bIsCustom) cells.push_back(cell);
    }
    return cells;
  }
  // A click in the middle of the cell of the pixel in the paint area.
  void ClickPixel(CPoint pixel) {
    const CSize cell = m_editor->m_wndPaintArea.GetCellSize();
    // The leading 1 steps over the grid line at the edge. With cells of 10 x 11, pixel (3, 4) is
    // clicked at 1 + 30 + 5 = 36 across and 1 + 44 + 5 = 50 down.
    const LPARAM at = MAKELPARAM(1 + pixel.x * cell.cx + cell.cx / 2, 1 + pixel.y * cell.cy + cell.cy / 2);
    m_editor->m_wndPaintArea.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_editor->m_wndPaintArea.SendMessage(WM_LBUTTONUP, 0, at);
  }
  void SaveScreenshot(const char* path) {
    // RDW_UPDATENOW paints before the call returns, children included, so the capture shows the
    // state after the last command.
    m_editor->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const wintest::MemoryCanvas shown = wintest::captureClient(m_editor->GetSafeHwnd());
    ASSERT_TRUE(shown.valid());
    EXPECT_TRUE(wintest::savePng(shown, path));
  }

  CWnd m_parent;
  CBitmap m_bitmap;
  // Declared after the bitmap and the window it points to, so that it is destroyed before them.
  std::unique_ptr<CDovoImageEditDlg> m_editor;
};

TEST_F(ImageEditDlgTest, APastedPictureIsCutAtTheTopLeftOrCentredOnTheButtonFace) {
  // Light grey in a picture is stored as the face colour, hence face at (1, 1). The 20 x 20
  // picture loses its blue corner at (19, 19), which leaves green at (15, 14). The 8 x 7 one
  // starts at ((16 - 8) / 2, (15 - 7) / 2) = (4, 4), so its grey lands on (5, 5) and its blue
  // corner on (11, 10), with face colour around it.
  const COLORREF face = dovoGlobalData.m_colorFace;
  const struct {
    const char* name;
    CSize size;
    struct {
      CPoint at;
      COLORREF colour;
    } probes[4];
  } cases[] = {
      {"larger", CSize(20, 20), {{{0, 0}, kRed}, {{1, 1}, face}, {{15, 14}, kGreen}, {{8, 8}, kGreen}}},
      {"smaller", CSize(8, 7), {{{4, 4}, kRed}, {{5, 5}, face}, {{11, 10}, kBlue}, {{0, 0}, face}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    OfferBitmap(test.size);
    Command(CDovoImageEditDlg::kPaste);
    for (const auto& probe : test.probes) EXPECT_EQ(Pixel(probe.at.x, probe.at.y), probe.colour);
  }
}

TEST_F(ImageEditDlgTest, PasteIsOfferedOnlyWhileTheClipboardHasABitmap) {
  ASSERT_TRUE(wintest::emptyClipboard(m_parent.GetSafeHwnd()));
  NotedCmdUI paste(CDovoImageEditDlg::kPaste);
  // DoUpdate() runs the dialog's update handler at once, so the test need not wait for idle time.
  paste.DoUpdate(m_editor.get(), TRUE);
  EXPECT_FALSE(paste.m_enabled);
  OfferBitmap(CSize(4, 4));
  paste.DoUpdate(m_editor.get(), TRUE);
  EXPECT_TRUE(paste.m_enabled);
}

TEST_F(ImageEditDlgTest, ToolCommandsChooseThePaintAreasToolAndShowItPressed) {
  Command(CDovoImageEditDlg::kRectangleTool);
  EXPECT_EQ(m_editor->m_wndPaintArea.m_nMode, CImagePaintArea::kRectangle);
  NotedCmdUI rectangle(CDovoImageEditDlg::kRectangleTool);
  NotedCmdUI pencil(CDovoImageEditDlg::kPencilTool);
  // Both buttons are asked after a single command, since choosing one tool must also release the
  // one before it.
  rectangle.DoUpdate(m_editor.get(), TRUE);
  pencil.DoUpdate(m_editor.get(), TRUE);
  EXPECT_EQ(rectangle.m_checked, 1);
  EXPECT_EQ(pencil.m_checked, 0);
}

TEST_F(ImageEditDlgTest, CopyThenClearThenPasteGivesTheImageBack) {
  // The picture has the image's own size, so nothing is cut or centred and its corners land on (0,
  // 0) and (15, 14). The face colour seen after Clear proves that the red found later was pasted
  // again.
  OfferBitmap(CSize(16, 15));
  Command(CDovoImageEditDlg::kPaste);
  Command(CDovoImageEditDlg::kCopy);
  Command(CDovoImageEditDlg::kClear);
  EXPECT_EQ(Pixel(0, 0), dovoGlobalData.m_colorFace);
  Command(CDovoImageEditDlg::kPaste);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(15, 14), kBlue);
  // What a person sees: the pasted picture in the grid and the preview.
  SaveScreenshot(TEST_OUTPUT_DIR "/image-editor.png");
}

TEST_F(ImageEditDlgTest, A16ColourStripGetsTheStandardSixteenInFourColumnsAndADeepOneMoreAndOther) {
  const struct {
    int bitsPerPixel;
    size_t cells;
    size_t columns;
    BOOL other;
    const char* screenshot;
  } cases[] = {
      {4, 16, 4, FALSE, TEST_OUTPUT_DIR "/image-editor-4bit.png"},
      {32, 20, 5, TRUE, TEST_OUTPUT_DIR "/image-editor-32bit.png"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.bitsPerPixel << " bits per pixel");
    Open(test.bitsPerPixel);
    CDovoToolBarColorButton* other = nullptr;
    const std::vector<CDovoToolBarColorButton*> cells = ColorCells(&other);
    EXPECT_EQ(cells.size(), test.cells);
    std::vector<LONG> lefts;
    for (const CDovoToolBarColorButton* cell : cells) {
      // Cells of one column share their left edge, so the distinct left edges count the columns: 4
      // for the 16 cells, 5 for the 20.
      if (std::find(lefts.begin(), lefts.end(), cell->m_rect.left) == lefts.end()) lefts.push_back(cell->m_rect.left);
    }
    EXPECT_EQ(lefts.size(), test.columns);
    EXPECT_EQ(other != nullptr, test.other);
    // Black is chosen at the start.
    EXPECT_EQ(m_editor->m_wndColorBar.GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(m_editor->m_wndPaintArea.GetColor(), RGB(0, 0, 0));
    SaveScreenshot(test.screenshot);
  }
}

TEST_F(ImageEditDlgTest, AColourChosenInTheBarIsWhatThePencilPaints) {
  const COLORREF red = RGB(255, 0, 0);
  CDovoToolBarColorButton* redCell = nullptr;
  for (CDovoToolBarColorButton* cell : ColorCells()) {
    if (cell->m_Color == red) redCell = cell;
  }
  ASSERT_NE(redCell, nullptr);
  const CPoint centre = redCell->m_rect.CenterPoint();
  m_editor->m_wndColorBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  m_editor->m_wndColorBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  EXPECT_EQ(m_editor->m_wndPaintArea.GetColor(), red);
  // No tool command was sent, so this click uses the tool the editor starts with, the pencil.
  ClickPixel(CPoint(3, 4));
  EXPECT_EQ(Pixel(3, 4), red);
}

TEST_F(ImageEditDlgTest, ThePickedColourIsSelectedInTheBarAndThePencilComesBack) {
  const COLORREF blue = RGB(0, 0, 255);
  OfferBitmap(CSize(16, 15));
  Command(CDovoImageEditDlg::kPaste);
  // The pick proves something only if the blue corner is really there, so the test stops here
  // otherwise.
  ASSERT_EQ(Pixel(15, 14), blue);
  Command(CDovoImageEditDlg::kPickTool);
  ClickPixel(CPoint(15, 14));
  EXPECT_EQ(m_editor->m_wndColorBar.GetColor(), blue);
  EXPECT_EQ(m_editor->m_wndPaintArea.GetColor(), blue);
  EXPECT_EQ(m_editor->m_wndPaintArea.m_nMode, CImagePaintArea::kPencil);
  std::vector<COLORREF> selected;
  for (const CDovoToolBarColorButton* cell : ColorCells()) {
    if (cell->m_bSelected) selected.push_back(cell->m_Color);
  }
  // Comparing with a list of one also catches a cell that kept its selection, such as the black
  // chosen at the start.
  EXPECT_EQ(selected, std::vector<COLORREF>{blue});
}

// The editor is opened from the Customize dialog: its tools answer while
// the toolbars are customized.
TEST_F(ImageEditDlgTest, APaletteButtonChoosesItsToolWhileToolbarsAreCustomized) {
  CDovoImageEditorPaletteBar& palette = m_editor->m_wndPaletteBar;
  CRect fill;
  // The button is found by its command, so its place in the palette may change without breaking
  // the test.
  palette.GetItemRect(palette.CommandToIndex(CDovoImageEditDlg::kFillTool), fill);
  const LPARAM at = MAKELPARAM(fill.CenterPoint().x, fill.CenterPoint().y);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  palette.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  palette.SendMessage(WM_LBUTTONUP, 0, at);
  // The flag is static and so shared by every toolbar in the process; it is cleared before the
  // check.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_EQ(m_editor->m_wndPaintArea.m_nMode, CImagePaintArea::kFill);
}

TEST_F(ImageEditDlgTest, IdleTimeShowsTheCurrentToolPressedAndPasteOnlyWithABitmapOffered) {
  CDovoImageEditorPaletteBar& palette = m_editor->m_wndPaletteBar;
  const auto style = [&palette](UINT command) { return palette.GetButtonStyle(palette.CommandToIndex(command)); };
  ASSERT_EQ(palette.GetCount(), 10);
  Command(CDovoImageEditDlg::kEllipseTool);
  // MFC's own loops send WM_KICKIDLE when the queue runs empty. No such loop runs here, so the
  // test sends it to have the buttons updated.
  m_editor->SendMessage(WM_KICKIDLE);
  EXPECT_NE(style(CDovoImageEditDlg::kEllipseTool) & TBBS_CHECKED, 0u);
  EXPECT_EQ(style(CDovoImageEditDlg::kPencilTool) & TBBS_CHECKED, 0u);
  EXPECT_NE(style(CDovoImageEditDlg::kPaste) & TBBS_DISABLED, 0u);
  EXPECT_EQ(style(CDovoImageEditDlg::kCopy) & TBBS_DISABLED, 0u);

  OfferBitmap(CSize(4, 4));
  // The palette takes up the new clipboard state at the next idle message, not when the bitmap is
  // offered.
  m_editor->SendMessage(WM_KICKIDLE);
  EXPECT_EQ(style(CDovoImageEditDlg::kPaste) & TBBS_DISABLED, 0u);
}

}  // namespace
