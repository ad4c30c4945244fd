/*
 * Sends mouse and key messages to the colour picker control and checks its cells, its colour, its
 * hue, lightness and saturation, and the notifications its parent receives. In the fixture, Make
 * sets the kind, creates the window, selects a palette and paints at once, because the cells are
 * built by the first paint that has a palette. The host window records each notification code in a
 * vector that the tests read and clear. The last test uses a picker without a window and compares
 * its conversions in both directions with a table read from a file.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

namespace {

constexpr UINT kPickerId = 4801;

// The system's 20 default colours as a palette the pickers draw with.
void MakeDefaultPalette(CPalette& palette) {
  PALETTEENTRY entries[20] = {};
  ::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0, 20, entries);
  // LOGPALETTE already declares one entry, so room for 20 more is one entry beyond what is needed.
  std::vector<BYTE> memory(sizeof(LOGPALETTE) + 20 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 20;
  for (int index = 0; index < 20; ++index) logical->palPalEntry[index] = entries[index];
  ASSERT_TRUE(palette.CreatePalette(logical));
}

// A parent that hands owner drawing back to its controls, as dialogs do, and
// notes the picker's notifications.
class NoticeHost : public CWnd {
 public:
  std::vector<WORD> m_notices;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // A control reports through WM_COMMAND with its identifier in the low word and the
    // notification code in the high word. The code is noted before the base class handles the
    // message.
    if (message == WM_COMMAND && LOWORD(wParam) == kPickerId) m_notices.push_back(HIWORD(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A picker of one kind on a window that notes its notifications.
class ColorPickerCtrlTest : public testing::Test {
 protected:
  // The reference can be bound here because m_host is declared, and so constructed, before
  // m_notices.
  ColorPickerCtrlTest() : m_notices(m_host.m_notices) {
    MakeDefaultPalette(m_palette);
    m_host.CreateEx(0, AfxRegisterWndClass(0), L"Host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  }
  ~ColorPickerCtrlTest() override {
    // Some tests destroy their last picker themselves, which leaves no window to destroy here.
    if (m_picker.GetSafeHwnd() != nullptr) m_picker.DestroyWindow();
    m_host.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The picker must have no window yet, so a test that needs a second kind calls DestroyWindow
  // first. UpdateWindow paints before it returns, so the cells can be read straight after this
  // call.
  void Make(int kind, const CSize& size, BOOL withPalette = TRUE) {
    m_picker.SetPickerKind(kind);
    ASSERT_TRUE(m_picker.Create(L"", WS_CHILD | WS_VISIBLE, CRect(CPoint(10, 10), size), &m_host, kPickerId));
    if (withPalette) m_picker.SetPalette(&m_palette);
    m_picker.UpdateWindow();
  }
  // Coordinates are relative to the picker and may be negative or beyond its edges: MAKELPARAM
  // keeps the low 16 bits, so -50 travels as 0xFFCE and reads as -50 again when taken as a signed
  // word.
  void Drag(CPoint from, CPoint to, UINT keys = 0) {
    m_picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(from.x, from.y));
    m_picker.SendMessage(WM_MOUSEMOVE, MK_LBUTTON | keys, MAKELPARAM(to.x, to.y));
    m_picker.SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(to.x, to.y));
  }
  void Click(CPoint at) {
    m_picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    m_picker.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }
  void Key(UINT key) { m_picker.SendMessage(WM_KEYDOWN, key, 0); }
  double Hue() const {
    double h = 0, l = 0, s = 0;
    m_picker.GetHLS(&h, &l, &s);
    return h;
  }
  double Lightness() const {
    double h = 0, l = 0, s = 0;
    m_picker.GetHLS(&h, &l, &s);
    return l;
  }
  double Saturation() const {
    double h = 0, l = 0, s = 0;
    m_picker.GetHLS(&h, &l, &s);
    return s;
  }

  NoticeHost m_host;
  std::vector<WORD>& m_notices;
  CPalette m_palette;
  CDovoColorPickerCtrl m_picker;
};

// A 214 x 174 control has cells of 14 pixels.
TEST_F(ColorPickerCtrlTest, TheHexagonHolds127CellsInSixRingsFromWhite) {
  Make(CDovoColorPickerCtrl::kHexagon, CSize(214, 174));
  // Ring n has 6n cells, so the white centre and six rings make 1 + 6 + 12 + 18 + 24 + 30 + 36 =
  // 127.
  ASSERT_EQ(m_picker.GetCellCount(), 127);
  EXPECT_EQ(m_picker.GetCell(0)->GetColor(), RGB(255, 255, 255));
  EXPECT_EQ(m_picker.GetCell(0)->GetSize(), 14);
  EXPECT_EQ(m_picker.GetCell(0)->GetCentre(), CPoint(107, 87));
  const COLORREF ring1[] = {RGB(255, 233, 233), RGB(255, 255, 233), RGB(233, 255, 233),
                            RGB(233, 255, 255), RGB(233, 233, 255), RGB(255, 233, 255)};
  for (int index = 0; index < 6; ++index) {
    EXPECT_EQ(m_picker.GetCell(1 + index)->GetColor(), ring1[index]) << "ring 1 cell " << index;
  }
  EXPECT_EQ(m_picker.GetCell(7)->GetColor(), RGB(255, 160, 160)) << "ring 2 starts";
  // The sum is 91, the index that follows the centre and the first five rings.
  EXPECT_EQ(m_picker.GetCell(1 + 6 + 12 + 18 + 24 + 30)->GetColor(), RGB(128, 0, 0)) << "ring 6 starts";
  const wintest::MemoryCanvas screen = wintest::captureWindow(m_picker.GetSafeHwnd());
  // Where the window cannot be captured the picture is left out, and the test does not fail for
  // it.
  if (screen.valid()) {
    EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/color-picker-hexagon.png"));
  }
}

TEST_F(ColorPickerCtrlTest, TheGreyRowZigZagsSeventeenCellsFromWhiteToBlack) {
  Make(CDovoColorPickerCtrl::kGreys, CSize(214, 40));
  ASSERT_EQ(m_picker.GetCellCount(), 17);
  const int greys[] = {255, 240, 225, 210, 192, 180, 165, 150, 135, 120, 105, 90, 75, 60, 45, 30, 0};
  for (int index = 0; index < 17; ++index) {
    EXPECT_EQ(m_picker.GetCell(index)->GetColor(), RGB(greys[index], greys[index], greys[index])) << index;
  }
  // Cells 1 and 3 share a height that cell 2 does not, so neighbours alternate between two rows.
  EXPECT_NE(m_picker.GetCell(1)->GetCentre().y, m_picker.GetCell(2)->GetCentre().y) << "a zig-zag";
  EXPECT_EQ(m_picker.GetCell(1)->GetCentre().y, m_picker.GetCell(3)->GetCentre().y);
}

TEST(ColorPickerCellTest, ChannelsSnapToTheLevelsWithinTheTolerance) {
  // The levels met here are 0, 128, 192 and 255, and the distance has to be below the tolerance.
  // So 195 within 7 snaps to 192, three away, but 185 stays, being exactly 7 away, and 150 stays,
  // being 22 from 128 and 42 from 192.
  const struct {
    int value;
    int tolerance;
    int snapped;
  } cases[] = {{195, 7, 192},  {195, 0, 195}, {10, 16, 0}, {245, 16, 255}, {135, 16, 128},
               {150, 16, 150}, {185, 7, 185}, {6, 7, 0},   {249, 7, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoCellObj::SnapChannel(c.value, c.tolerance), c.snapped) << c.value << " within " << c.tolerance;
  }
}

TEST_F(ColorPickerCtrlTest, WithoutAPaletteNothingIsDrawnAndNoCellsAreBuilt) {
  Make(CDovoColorPickerCtrl::kHexagon, CSize(214, 174), FALSE);
  m_picker.RedrawWindow();
  EXPECT_EQ(m_picker.GetCellCount(), 0);
}

TEST_F(ColorPickerCtrlTest, AResizeAfterTheFirstPaintKeepsTheCells) {
  Make(CDovoColorPickerCtrl::kHexagon, CSize(214, 174));
  ASSERT_EQ(m_picker.GetCellCount(), 127);
  // Noted before the window grows to 300 x 260. The same centre and the same cell size of 14
  // afterwards show that the cells are not laid out anew.
  const CPoint centre = m_picker.GetCell(50)->GetCentre();
  m_picker.MoveWindow(10, 10, 300, 260);
  m_picker.UpdateWindow();
  ASSERT_EQ(m_picker.GetCellCount(), 127);
  EXPECT_EQ(m_picker.GetCell(50)->GetCentre(), centre);
  EXPECT_EQ(m_picker.GetCell(0)->GetSize(), 14);
}

TEST_F(ColorPickerCtrlTest, AClickOnACellChoosesItAndOneBetweenCellsChangesNothing) {
  Make(CDovoColorPickerCtrl::kHexagon, CSize(214, 174));
  m_picker.SetColor(RGB(1, 2, 3));
  // The corner of the control lies outside the hexagon, so neither the press nor the move meets a
  // cell.
  Drag(CPoint(2, 2), CPoint(3, 3));
  EXPECT_EQ(m_picker.GetColor(), RGB(1, 2, 3));
  EXPECT_TRUE(m_notices.empty());
  const CDovoCellObj* cell = m_picker.GetCell(7);
  Click(cell->GetCentre());
  EXPECT_EQ(m_picker.GetColor(), cell->GetColor());
  EXPECT_EQ(m_notices, std::vector<WORD>{BN_CLICKED});
}

// Past the edges the values stop at the edges' values.
TEST_F(ColorPickerCtrlTest, DragsBeyondThePictureAndTheBarClampToTheirEdges) {
  Make(CDovoColorPickerCtrl::kPicture, CSize(200, 160));
  // Hue grows with x and saturation falls with y, so a point right of and above the picture gives
  // 1.0 for both, and one left of and below it gives 0.0.
  Drag(CPoint(100, 80), CPoint(500, -50));
  EXPECT_DOUBLE_EQ(Hue(), 1.0);
  EXPECT_DOUBLE_EQ(Saturation(), 1.0);
  Drag(CPoint(100, 80), CPoint(-20, 400));
  EXPECT_DOUBLE_EQ(Hue(), 0.0);
  EXPECT_DOUBLE_EQ(Saturation(), 0.0);
  // Each drag sends three messages but notifies twice, which makes four for the two drags.
  EXPECT_EQ(m_notices.size(), 4u);
  m_picker.DestroyWindow();

  Make(CDovoColorPickerCtrl::kLuminanceBar, CSize(30, 160));
  Drag(CPoint(10, 80), CPoint(10, -100));
  EXPECT_DOUBLE_EQ(Lightness(), 1.0);
  Drag(CPoint(10, 80), CPoint(10, 400));
  EXPECT_DOUBLE_EQ(Lightness(), 0.0);
}

// Nothing to divide by: the values stay numbers in their range.
TEST_F(ColorPickerCtrlTest, ALowBarAndAnEmptyPictureGiveValuesInRange) {
  const struct {
    int kind;
    CSize size;
  } cases[] = {{CDovoColorPickerCtrl::kLuminanceBar, CSize(20, 10)},
               {CDovoColorPickerCtrl::kLuminanceBar, CSize(20, 4)},
               {CDovoColorPickerCtrl::kPicture, CSize(0, 0)},
               {CDovoColorPickerCtrl::kHueBar, CSize(0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.size.cx << " x " << c.size.cy);
    Make(c.kind, c.size);
    // Gives the picker values inside the range first, so a drag that changes nothing passes as
    // well.
    m_picker.SetHLS(0.25, 0.5, 0.75);
    Drag(CPoint(0, 0), CPoint(3, 2));
    for (const double value : {Hue(), Lightness(), Saturation()}) {
      EXPECT_TRUE(std::isfinite(value));
      EXPECT_GE(value, 0.0);
      EXPECT_LE(value, 1.0);
    }
    m_picker.DestroyWindow();
  }
}

TEST_F(ColorPickerCtrlTest, CtrlKeepsTheHueAndShiftTheSaturationWhileDragging) {
  Make(CDovoColorPickerCtrl::kPicture, CSize(200, 160));
  // Marks (50, 40) in a picture of 200 x 160: hue 50 / 200 = 0.25 and saturation 1 - 40 / 160 =
  // 0.75.
  Drag(CPoint(50, 40), CPoint(50, 40));
  const double hue = Hue();
  const double saturation = Saturation();
  // With Ctrl the hue stays 0.25 although x is now 150, and the saturation follows y to 1 - 120 /
  // 160 = 0.25.
  Drag(CPoint(150, 120), CPoint(150, 120), MK_CONTROL);
  EXPECT_NEAR(Hue(), hue, 1e-9);
  EXPECT_NEAR(Saturation(), 1.0 - 120.0 / 160.0, 1e-9);
  // With Shift the hue moves to 0.75 and the saturation stays 0.25; without the key, y = 40 would
  // have brought it back to 0.75.
  Drag(CPoint(150, 40), CPoint(150, 40), MK_SHIFT);
  EXPECT_NEAR(Hue(), 150.0 / 200.0, 1e-9);
  EXPECT_NEAR(Saturation(), 1.0 - 120.0 / 160.0, 1e-9) << "the saturation of the last mark";
  (void)saturation;
}

TEST_F(ColorPickerCtrlTest, ArrowKeysStepByAFifthOfATenthAndAtTheEndsNotifyNothing) {
  Make(CDovoColorPickerCtrl::kLuminanceBar, CSize(30, 160));
  m_picker.SetHLS(0.3, 1.0, 0.5);
  // One key press moves a value by 0.05. Lightness is already 1.0, so Up changes nothing and sends
  // no notification, while Down gives 0.95 and sends one.
  Key(VK_UP);
  EXPECT_DOUBLE_EQ(Lightness(), 1.0);
  EXPECT_TRUE(m_notices.empty());
  Key(VK_DOWN);
  EXPECT_NEAR(Lightness(), 0.95, 1e-9);
  EXPECT_EQ(m_notices.size(), 1u);
  m_picker.DestroyWindow();

  m_notices.clear();
  Make(CDovoColorPickerCtrl::kPicture, CSize(200, 160));
  // Hue 0.0 and saturation 1.0 are the picture's top left corner, so Left and Up both meet an end.
  m_picker.SetHLS(0.0, 0.5, 1.0);
  Key(VK_LEFT);
  Key(VK_UP);
  EXPECT_TRUE(m_notices.empty());
  Key(VK_RIGHT);
  EXPECT_NEAR(Hue(), 0.05, 1e-9);
  EXPECT_EQ(m_notices.size(), 1u);
}

TEST_F(ColorPickerCtrlTest, KeysOnAPaletteMoveBetweenCellsAndDoNothingWithoutAMatchingCell) {
  Make(CDovoColorPickerCtrl::kGreys, CSize(214, 40));
  // RGB(1, 1, 1) is not among the 17 greys, so the keys have no cell to start from.
  m_picker.SetColor(RGB(1, 1, 1));
  Key(VK_RIGHT);
  EXPECT_EQ(m_picker.GetColor(), RGB(1, 1, 1));
  EXPECT_TRUE(m_notices.empty());
  // This is cell 1. Right leads to cell 2, then Left twice goes through cell 1 to cell 0, white,
  // for three notifications in all.
  m_picker.SetColor(RGB(240, 240, 240));
  Key(VK_RIGHT);
  EXPECT_EQ(m_picker.GetColor(), RGB(225, 225, 225));
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(m_picker.GetColor(), RGB(255, 255, 255));
  EXPECT_EQ(m_notices.size(), 3u);
}

TEST_F(ColorPickerCtrlTest, ADoubleClickIsReportedByThePalettesAndThePictures) {
  for (const int kind : {2, 3, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    m_notices.clear();
    Make(kind, CSize(200, 160));
    m_picker.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 80));
    // Comparing the whole vector also rules out a click reported along with the double click.
    EXPECT_EQ(m_notices, std::vector<WORD>{BN_DOUBLECLICKED});
    m_picker.DestroyWindow();
  }
}

// One line of the table that Python's colorsys computed.
struct HlsRow {
  COLORREF color;
  double hue;
  double lightness;
  double saturation;
};

// A file that cannot be opened gives an empty vector, which the test's check on the number of rows
// turns into a failure.
std::vector<HlsRow> ReadHlsRows() {
  std::ifstream in(TESTDATA_DIR "/ui/colour-models.txt");
  std::vector<HlsRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    int r = 0, g = 0, b = 0;
    HlsRow row{};
    // Skips empty lines and rows of other kinds, since the table may hold more than this test
    // uses.
    if (!(fields >> kind) || kind != "hls") continue;
    fields >> r >> g >> b >> row.hue >> row.lightness >> row.saturation;
    row.color = RGB(r, g, b);
    rows.push_back(row);
  }
  return rows;
}

// A colour and its hue, lightness and saturation follow each other as
// colorsys converts them, within one step of a channel.
TEST(ColorPickerModelTest, ColourAndHLSAgreeWithColorsysWithinOneStep) {
  const std::vector<HlsRow> rows = ReadHlsRows();
  ASSERT_GT(rows.size(), 10u) << "no table read from " TESTDATA_DIR;
  CDovoColorPickerCtrl picker;
  for (const HlsRow& row : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << row.color);
    picker.SetColor(row.color);
    double h = 0, l = 0, s = 0;
    picker.GetHLS(&h, &l, &s);
    // A grey has no hue of its own, so with saturation 0 any value the picker gives is accepted.
    if (row.saturation != 0.0) {
      EXPECT_NEAR(h, row.hue, 1.0 / 255);
    }
    EXPECT_NEAR(l, row.lightness, 1.0 / 255);
    EXPECT_NEAR(s, row.saturation, 1.0 / 255);
    // Starts from the table's values, not from those the picker has just computed, so an error in
    // one direction cannot cancel one in the other.
    picker.SetHLS(row.hue, row.lightness, row.saturation, FALSE);
    const COLORREF back = picker.GetColor();
    EXPECT_LE(std::abs(GetRValue(back) - GetRValue(row.color)), 1);
    EXPECT_LE(std::abs(GetGValue(back) - GetGValue(row.color)), 1);
    EXPECT_LE(std::abs(GetBValue(back) - GetBValue(row.color)), 1);
  }
}

}  // namespace
