/*
 * Tests the font list behind the toolbar font combo and the standalone font box, using a fixed
 * table in place of the installed fonts. The base fixture swaps in a source that replays the
 * table; combos built afterwards fill a list they share, which lives as long as at least one of
 * them does. From there the tests cover filtering, sorting, storing and loading, then the box in a
 * plain window and on a toolbar, its key handling and the drawing of its items. The source has to
 * be in place before a combo or box is created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/pickers/CDovoFontComboBox.h"
#include "ui/pickers/CDovoToolbarFontCombo.h"
#include "ui/pickers/DovoFontSource.h"

namespace {

// One enumerated font. The table built from these holds the awkward cases on purpose: a face in
// two scripts, two names that differ only in letter case, a vertical face, a Mac character set,
// and outline fonts whose type is 0 and whose kind shows only in metricFlags.
struct FontRow {
  const wchar_t* face;
  BYTE charSet;
  const wchar_t* script;
  DWORD type;
  DWORD metricFlags;
  BOOL fromPrinter;
  BYTE pitchAndFamily;
};

// The machine's fonts, as a fixed table.
const FontRow kFonts[] = {
    {L"Tahoma", ANSI_CHARSET, L"Western", TRUETYPE_FONTTYPE, 0, FALSE, VARIABLE_PITCH | FF_SWISS},
    {L"Arial", ANSI_CHARSET, L"Western", TRUETYPE_FONTTYPE, 0, FALSE, VARIABLE_PITCH | FF_SWISS},
    {L"Arial", GREEK_CHARSET, L"Greek", TRUETYPE_FONTTYPE, 0, FALSE, VARIABLE_PITCH | FF_SWISS},
    {L"Courier", ANSI_CHARSET, L"Western", RASTER_FONTTYPE, 0, FALSE, FIXED_PITCH | FF_MODERN},
    {L"Chicago", MAC_CHARSET, L"Mac", TRUETYPE_FONTTYPE, 0, FALSE, VARIABLE_PITCH},
    {L"@Mincho", SHIFTJIS_CHARSET, L"Japanese", TRUETYPE_FONTTYPE, 0, FALSE, FIXED_PITCH | FF_ROMAN},
    {L"Calibri", ANSI_CHARSET, L"Western", TRUETYPE_FONTTYPE, NTM_TT_OPENTYPE, FALSE, VARIABLE_PITCH | FF_SWISS},
    {L"Minion", ANSI_CHARSET, L"Western", 0, NTM_PS_OPENTYPE, FALSE, VARIABLE_PITCH | FF_ROMAN},
    {L"Garamond", ANSI_CHARSET, L"Western", 0, NTM_TYPE1, FALSE, VARIABLE_PITCH | FF_ROMAN},
    {L"TAHOMA", ANSI_CHARSET, L"Western", TRUETYPE_FONTTYPE, 0, FALSE, VARIABLE_PITCH | FF_SWISS},
    {L"Line Printer", ANSI_CHARSET, L"Western", DEVICE_FONTTYPE, 0, TRUE, FIXED_PITCH | FF_MODERN},
    // The printer lists a screen font again, with its own type bits.
    {L"Arial", ANSI_CHARSET, L"Western", TRUETYPE_FONTTYPE | DEVICE_FONTTYPE, 0, TRUE, VARIABLE_PITCH},
};

// Replays the whole table and ignores the requested character set, so whatever is missing from a
// list was dropped by the code that receives the fonts.
class TableFontSource : public DovoFontSource {
 public:
  void Enumerate(BYTE /*charSet*/, const Visitor& visit) override {
    ++m_enumerations;
    for (const FontRow& row : kFonts) {
      DovoEnumeratedFont font;
      // The table's names are shorter than the limit, so wcsncpy pads the rest with zeros and the
      // name ends properly.
      wcsncpy(font.logFont.lfFaceName, row.face, LF_FACESIZE - 1);
      font.logFont.lfCharSet = row.charSet;
      font.logFont.lfPitchAndFamily = row.pitchAndFamily;
      font.script = row.script;
      font.type = row.type;
      font.metricFlags = row.metricFlags;
      font.fromPrinter = row.fromPrinter;
      visit(font);
    }
  }
  BOOL IsDoubleByteSystem() const override { return m_doubleByte; }

  BOOL m_doubleByte = FALSE;
  // Lets a test tell a list that was built again from one that was reused.
  int m_enumerations = 0;
};

class FontListTest : public ::testing::Test {
 protected:
  // The previous source is kept so that TearDown can put it back; m_source dies with the fixture
  // and must not stay installed.
  void SetUp() override { m_old = DovoSetFontSource(&m_source); }
  void TearDown() override { DovoSetFontSource(m_old); }

  static std::vector<std::wstring> Names(const CDovoToolbarFontCombo::FontList& fonts) {
    std::vector<std::wstring> names;
    for (const auto& font : fonts) names.emplace_back(font->m_strName.GetString());
    return names;
  }
  static std::vector<std::wstring> Items(const CDovoToolbarFontCombo& combo) {
    std::vector<std::wstring> items;
    for (int i = 0; i < combo.GetCount(); ++i) items.emplace_back(combo.GetItem(i));
    return items;
  }
  // Compares with letter case, so Tahoma and TAHOMA are different entries here. The result belongs
  // to the list and is valid only while the list holds that font.
  static const CDovoFontDesc* Find(const CDovoToolbarFontCombo::FontList& fonts, const wchar_t* name) {
    for (const auto& font : fonts) {
      if (font->m_strName == name) return font.get();
    }
    return nullptr;
  }

  TableFontSource m_source;
  DovoFontSource* m_old = nullptr;
};

TEST_F(FontListTest, EachFaceOnceWithItsFirstScriptInNameOrder) {
  // Not used by name, but the shared list is filled only while a combo exists.
  CDovoToolbarFontCombo combo(100, -1);
  const auto& fonts = CDovoToolbarFontCombo::GetSharedFonts();
  // Twelve rows give nine names: Chicago is dropped, and the Greek and printer rows of Arial fold
  // into the first one. Order is by character code, so @ comes before the letters and TAHOMA
  // before Tahoma.
  EXPECT_EQ((std::vector<std::wstring>{L"@Mincho", L"Arial", L"Calibri", L"Courier", L"Garamond", L"Line Printer",
                                       L"Minion", L"TAHOMA", L"Tahoma"}),
            Names(fonts));
  const CDovoFontDesc* arial = Find(fonts, L"Arial");
  ASSERT_NE(nullptr, arial);
  EXPECT_STREQ(L"Western", arial->m_strScript.GetString());
  // The printer's row for Arial also carries DEVICE_FONTTYPE; an exact match shows that its bits
  // were not merged into the entry.
  EXPECT_EQ(TRUETYPE_FONTTYPE, arial->m_nType);
  EXPECT_EQ(nullptr, Find(fonts, L"Chicago"));
}

// Minion and Garamond come with type 0 and are recognised by NTM_PS_OPENTYPE and NTM_TYPE1 alone,
// yet both end up as TRUETYPE_FONTTYPE. The picture index keeps the kinds apart: 1 for plain
// TrueType, 2 and 3 for the two OpenType kinds, 4 for Type 1, 0 for device fonts and -1 for no
// picture.
TEST_F(FontListTest, OutlineKindsCountAsTrueTypeWithTheirOwnPicture) {
  CDovoToolbarFontCombo combo(100, -1);
  const auto& fonts = CDovoToolbarFontCombo::GetSharedFonts();
  struct Case {
    const wchar_t* face;
    int type;
    int image;
  } const cases[] = {
      {L"Tahoma", TRUETYPE_FONTTYPE, 1},   {L"Minion", TRUETYPE_FONTTYPE, 2},     {L"Calibri", TRUETYPE_FONTTYPE, 3},
      {L"Garamond", TRUETYPE_FONTTYPE, 4}, {L"Line Printer", DEVICE_FONTTYPE, 0}, {L"Courier", RASTER_FONTTYPE, -1},
  };
  for (const Case& c : cases) {
    const CDovoFontDesc* font = Find(fonts, c.face);
    ASSERT_NE(nullptr, font) << c.face;
    EXPECT_EQ(c.type, font->m_nType) << c.face;
    EXPECT_EQ(c.image, font->GetImageIndex()) << c.face;
  }
}

TEST_F(FontListTest, ATrueTypeMaskListsNoRasterOrDeviceFonts) {
  // The mask removes Courier and Line Printer. Of the two Tahomas the button keeps TAHOMA, which
  // sorts first, so nine shared names become six items.
  CDovoToolbarFontCombo combo(100, -1, TRUETYPE_FONTTYPE);
  // A combo button lists a text once whatever its letter case.
  EXPECT_EQ((std::vector<std::wstring>{L"@Mincho", L"Arial", L"Calibri", L"Garamond", L"Minion", L"TAHOMA"}),
            Items(combo));
}

TEST_F(FontListTest, VerticalFacesFollowDoubleByteSupport) {
  // Has to be set before the combo is built, because construction is what fills the list.
  m_source.m_doubleByte = TRUE;
  CDovoToolbarFontCombo combo(100, -1);
  EXPECT_EQ(nullptr, Find(CDovoToolbarFontCombo::GetSharedFonts(), L"@Mincho"));
}

TEST_F(FontListTest, APitchFilterKeepsFontsSharingABitWithIt) {
  // FIXED_PITCH is 1. Courier's value, FIXED_PITCH | FF_MODERN, is 0x31 and shares that bit;
  // Tahoma's, VARIABLE_PITCH | FF_SWISS, is 0x22 and does not.
  CDovoToolbarFontCombo combo(100, -1, CDovoToolbarFontCombo::kAllFontTypes, DEFAULT_CHARSET, CBS_DROPDOWN, 0,
                              FIXED_PITCH);
  EXPECT_EQ((std::vector<std::wstring>{L"@Mincho", L"Courier", L"Line Printer"}), Items(combo));
}

TEST_F(FontListTest, TheSharedListGoesWithItsLastUserAndComesBackWithTheNext) {
  {
    CDovoToolbarFontCombo first(100, -1);
    CDovoToolbarFontCombo second(101, -1);
    // The second combo joins the list the first one filled, so there are two users but a single
    // enumeration.
    EXPECT_EQ(1, m_source.m_enumerations);
    EXPECT_EQ(2, CDovoToolbarFontCombo::GetSharedUsers());
    EXPECT_EQ(first.GetCount(), second.GetCount());
  }
  EXPECT_EQ(0, CDovoToolbarFontCombo::GetSharedUsers());
  EXPECT_TRUE(CDovoToolbarFontCombo::GetSharedFonts().empty());
  CDovoToolbarFontCombo again(100, -1);
  // The list was emptied when both combos went, so this one had to enumerate again.
  EXPECT_EQ(2, m_source.m_enumerations);
  EXPECT_FALSE(CDovoToolbarFontCombo::GetSharedFonts().empty());
}

TEST_F(FontListTest, ACallersListKeepsEveryScriptAndLeavesTheSharedListAlone) {
  // Declared before the combo that fills it, so the list outlives that combo.
  CDovoToolbarFontCombo::FontList own;
  CDovoToolbarFontCombo filler(own, CDovoToolbarFontCombo::kAllFontTypes, DEFAULT_CHARSET, DEFAULT_PITCH);
  EXPECT_EQ(0, CDovoToolbarFontCombo::GetSharedUsers());
  EXPECT_TRUE(CDovoToolbarFontCombo::GetSharedFonts().empty());
  int arials = 0;
  for (const auto& font : own) arials += font->m_strName == L"Arial" ? 1 : 0;
  // The table has three Arial rows. Western and Greek both stay, while the printer's second
  // Western row adds nothing.
  EXPECT_EQ(2, arials);
}

using Bytes = std::vector<BYTE>;

// The inner scope closes the archive, which flushes its buffer into the file; measured any
// earlier, the length could fall short. It is also read before Detach, which leaves the file
// empty.
Bytes Store(CDovoToolbarFontCombo& combo) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    combo.Serialize(ar);
  }
  const UINT length = static_cast<UINT>(file.GetLength());
  // Detach hands the buffer over to the caller. CMemFile allocates with malloc, hence free and not
  // delete.
  BYTE* data = file.Detach();
  Bytes bytes(data, data + length);
  free(data);
  return bytes;
}

// Takes the bytes by value because CMemFile works on a writable buffer it does not own; the copy
// lives until the archive is closed. A record that cannot be read gives FALSE instead of an
// exception, so tests can then look at what the combo still holds.
BOOL Load(CDovoToolbarFontCombo& combo, Bytes bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  try {
    CArchive ar(&file, CArchive::load);
    combo.Serialize(ar);
    return TRUE;
  } catch (CException* failure) {
    // MFC throws its exceptions by pointer, and whoever catches one has to release it this way.
    failure->Delete();
    return FALSE;
  }
}

TEST_F(FontListTest, AStoredButtonComesBackWithItsSelectionAndTheCurrentFonts) {
  Bytes stored;
  {
    CDovoToolbarFontCombo combo(100, -1, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, CBS_DROPDOWN, 120, FIXED_PITCH);
    // With the TrueType mask and the fixed pitch filter only @Mincho is left, so item 0 is that
    // face.
    ASSERT_TRUE(combo.SelectItem(0));
    stored = Store(combo);
  }
  CDovoToolbarFontCombo loaded;
  ASSERT_TRUE(Load(loaded, stored));
  EXPECT_EQ(120, loaded.GetWidth());
  EXPECT_EQ(TRUETYPE_FONTTYPE, loaded.GetFontTypes());
  // The pitch filter does not come back with the record. The loaded button therefore lists all six
  // TrueType names, and the selection is still @Mincho at index 0.
  EXPECT_EQ(0, loaded.GetPitchAndFamily());
  EXPECT_EQ(0, loaded.GetCurSel());
  EXPECT_STREQ(L"@Mincho", loaded.GetText());
  EXPECT_EQ(6, loaded.GetCount());
}

TEST_F(FontListTest, ARecordWithSizesOutOfRangeIsRefusedWhole) {
  Bytes stored;
  {
    CDovoToolbarFontCombo combo(100, -1, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, CBS_DROPDOWN, 120);
    stored = Store(combo);
  }
  // Starts with a different font type than the record's, so a load that failed halfway would show
  // in the checks below.
  CDovoToolbarFontCombo loaded(100, -1, RASTER_FONTTYPE);
  const int itemsBefore = loaded.GetCount();
  // The width (120) and the style stand first after the button's own
  // fields; a width of 70000 pixels:
  Bytes wide = stored;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN;
  // The width and the style as two little-endian 32-bit values, lowest byte first, the way the
  // archive writes them.
  const BYTE pattern[] = {
      120, 0, 0, 0, LOBYTE(LOWORD(style)), HIBYTE(LOWORD(style)), LOBYTE(HIWORD(style)), HIBYTE(HIWORD(style))};
  // Searching for the bytes spares the test a fixed offset into the button's own fields. The third
  // byte of the width counts in units of 65536, so putting 1 there turns 120 into 65656.
  const auto found = std::search(wide.begin(), wide.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(wide.end(), found);
  *(found + 2) = 0x01;
  EXPECT_FALSE(Load(loaded, wide));
  EXPECT_EQ(RASTER_FONTTYPE, loaded.GetFontTypes());
  EXPECT_EQ(itemsBefore, loaded.GetCount());
  // Here the sizes are valid but the last three bytes are missing, so reading runs out near the
  // end. The combo must again keep what it had.
  EXPECT_FALSE(Load(loaded, Bytes(stored.begin(), stored.end() - 3)));
  EXPECT_EQ(RASTER_FONTTYPE, loaded.GetFontTypes());
}

// A standalone box in a window of its own.
class FontComboBoxTest : public FontListTest {
 protected:
  void SetUp() override {
    // Runs first so that the table is installed before the box is created and fills itself from
    // it.
    FontListTest::SetUp();
    ASSERT_TRUE(
        m_parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 350), nullptr, 0));
    ASSERT_TRUE(
        m_box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                     CRect(10, 10, 210, 200), &m_parent, 5));
  }
  // Child before parent, and the font source last, after the windows that used it are gone.
  void TearDown() override {
    m_box.DestroyWindow();
    m_parent.DestroyWindow();
    FontListTest::TearDown();
  }

  CWnd m_parent;
  CDovoFontComboBox m_box;
};

TEST_F(FontComboBoxTest, ListsCaseTwinsOnceAndOwnsItsCopies) {
  std::vector<std::wstring> names;
  for (int i = 0; i < m_box.GetCount(); ++i) {
    CString text;
    m_box.GetLBText(i, text);
    names.emplace_back(text.GetString());
  }
  EXPECT_EQ((std::vector<std::wstring>{L"@Mincho", L"Arial", L"Calibri", L"Courier", L"Garamond", L"Line Printer",
                                       L"Minion", L"TAHOMA"}),
            names);
  // The box made the only button: the shared list went with it.
  EXPECT_TRUE(CDovoToolbarFontCombo::GetSharedFonts().empty());
  // The index is the item's position in the box. The description is still there although the
  // shared list is empty, so it is a copy held by the box.
  ASSERT_NE(nullptr, m_box.GetFontDesc(1));
  EXPECT_STREQ(L"Arial", m_box.GetFontDesc(1)->m_strName.GetString());
}

// A box on a toolbar of a plain frame, beside another control, while a
// library frame elsewhere may be the active one.
class ToolBarFontComboBoxTest : public FontListTest {
 protected:
  void SetUp() override {
    FontListTest::SetUp();
    // The library frame first, so that the host is the window in front.
    m_library = new CDovoFrameWnd;
    ASSERT_TRUE(m_library->Create(nullptr, L"Library", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(500, 50, 800, 300)));
    m_host = new CFrameWnd;
    ASSERT_TRUE(m_host->Create(nullptr, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 300)));
    ASSERT_TRUE(m_toolbar.Create(m_host, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    m_toolbar.MoveWindow(0, 0, 400, 30);
    ASSERT_TRUE(m_box.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                             CRect(0, 0, 150, 200), &m_toolbar, 11));
    ASSERT_TRUE(m_next.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(160, 2, 260, 24), &m_toolbar, 12));
    m_box.AddString(L"Arial");
    m_box.AddString(L"Courier");
  }
  void TearDown() override {
    // One test switches this static flag off; without the reset the tests after it would run with
    // combos that are not flat.
    CDovoToolbarComboBoxButton::m_bFlat = TRUE;
    m_next.DestroyWindow();
    m_box.DestroyWindow();
    m_toolbar.DestroyWindow();
    // The two frames were made with new and are never deleted here, because a frame window frees
    // itself when its window is destroyed.
    if (m_library->GetSafeHwnd() != nullptr) m_library->DestroyWindow();
    m_host->DestroyWindow();
    FontListTest::TearDown();
  }
  // The key as the message loop hands it to the box; TRUE when taken.
  BOOL Press(WPARAM key) {
    // Escape and Tab move the focus away, so each press first brings it back to the box when
    // needed.
    if (::GetFocus() != m_box.GetSafeHwnd()) m_box.SetFocus();
    // Calls PreTranslateMessage directly, without a message loop, so the result tells exactly
    // whether the box took the key.
    MSG msg = {m_box.GetSafeHwnd(), WM_KEYDOWN, key, 1, 0, {0, 0}};
    return m_box.PreTranslateMessage(&msg);
  }

  CFrameWnd* m_host = nullptr;
  CDovoFrameWnd* m_library = nullptr;
  CDovoToolBar m_toolbar;
  CDovoFontComboBox m_box;
  CEdit m_next;
};

TEST_F(ToolBarFontComboBoxTest, FlatCombosLeaveTheirKeysToTheButtonsEdit) {
  ASSERT_TRUE(m_box.IsOnToolBar());
  for (const WPARAM key : {VK_TAB, VK_ESCAPE, VK_DOWN}) EXPECT_FALSE(Press(key)) << key;
}

TEST_F(ToolBarFontComboBoxTest, TabGoesOnEscapeBackToTheActiveLibraryFrameAndDownOpensTheList) {
  CDovoToolbarComboBoxButton::m_bFlat = FALSE;
  // The edit is the toolbar's other control with WS_TABSTOP, so it is where Tab has to lead.
  EXPECT_TRUE(Press(VK_TAB));
  EXPECT_EQ(::GetFocus(), m_next.GetSafeHwnd());

  // As a library frame inside another program's window would count itself.
  m_box.SetFocus();
  ActiveLibraryFrame::OnActivated(m_library);
  EXPECT_TRUE(Press(VK_ESCAPE));
  EXPECT_EQ(::GetFocus(), m_library->GetSafeHwnd());

  // Without an active library frame the box's own frame takes the focus.
  m_box.SetFocus();
  ActiveLibraryFrame::OnDeactivated(m_library);
  EXPECT_TRUE(Press(VK_ESCAPE));
  EXPECT_EQ(::GetFocus(), m_host->GetSafeHwnd());

  EXPECT_TRUE(Press(VK_DOWN));
  EXPECT_TRUE(m_box.GetDroppedState());
  // Closes the list opened by the Down key before an ordinary letter, which the box must leave
  // alone, is tried.
  m_box.ShowDropDown(FALSE);
  EXPECT_FALSE(Press('A'));
}

// Every item drawn one under another on white, as the list would.
wintest::MemoryCanvas DrawItems(CDovoFontComboBox& box, int height, int selected) {
  // Tall enough for the items stacked without gaps: item i covers the rows from i * height up to
  // (i + 1) * height, and the checks use the same sum to find it again.
  wintest::MemoryCanvas canvas(SIZE{200, height * box.GetCount()});
  ::FillRect(canvas.dc(), CRect(0, 0, 200, height * box.GetCount()),
             static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::SelectObject(canvas.dc(), dovoGlobalData.m_fontMain.GetSafeHandle());
  for (int item = 0; item < box.GetCount(); ++item) {
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = static_cast<UINT>(item);
    draw.hDC = canvas.dc();
    draw.rcItem = CRect(0, item * height, 200, (item + 1) * height);
    // A selected value of -1 matches no item, so nothing is drawn as selected. The colours are set
    // anew for each item so that nothing left by the one before carries over.
    draw.itemState = item == selected ? ODS_SELECTED : 0;
    ::SetBkColor(canvas.dc(), RGB(255, 255, 255));
    ::SetTextColor(canvas.dc(), RGB(0, 0, 0));
    box.DrawItem(&draw);
  }
  return canvas;
}

// Pixels of an item's picture band that are not its background.
int PicturePixels(const wintest::MemoryCanvas& canvas, int item, int height, COLORREF background) {
  // The picture lies in the first 16 columns. At a height of 15 the band has 240 pixels, and
  // whatever is not background counts as picture.
  const CRect band(0, item * height, 16, (item + 1) * height);
  return band.Width() * band.Height() - canvas.countPixels(background, band);
}

TEST_F(FontComboBoxTest, ItemsAreAtLeastFifteenHighAndNamesStartTwentyTwoIn) {
  EXPECT_GE(m_box.GetItemHeight(0), 15);
  const int height = std::max(m_box.GetItemHeight(0), 15);
  const wintest::MemoryCanvas canvas = DrawItems(m_box, height, 1);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/font-combo-items.png"));
  // Arial (TrueType, selected) and Courier (raster, no picture): no text
  // left of 22.
  for (int item : {1, 3}) {
    // Item 1 is drawn selected, so its text has the selection colour; item 3 is drawn in plain
    // black.
    const COLORREF text = item == 1 ? dovoGlobalData.m_colorSelectionText : RGB(0, 0, 0);
    EXPECT_EQ(0, canvas.countPixels(text, CRect(0, item * height, 22, (item + 1) * height))) << item;
    EXPECT_GT(canvas.countPixels(text, CRect(22, item * height, 200, (item + 1) * height)), 0) << item;
  }
  EXPECT_GT(PicturePixels(canvas, 1, height, dovoGlobalData.m_colorSelection), 0);
  EXPECT_EQ(0, PicturePixels(canvas, 3, height, RGB(255, 255, 255)));
  // Calibri, TrueType OpenType, has a picture of its own.
  EXPECT_GT(PicturePixels(canvas, 2, height, RGB(255, 255, 255)), 0);
}

TEST_F(FontComboBoxTest, OnAFewColourDisplayOnlyDeviceAndTrueTypeFontsGetAPicture) {
  const int bits = dovoGlobalData.m_bitsPerPixel;
  // Four bits per pixel means 16 colours. It is set before the box is created and stays until the
  // items are drawn, so both steps see it.
  dovoGlobalData.m_bitsPerPixel = 4;
  CDovoFontComboBox box;
  ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                         CRect(10, 10, 210, 200), &m_parent, 6));
  const int height = std::max(box.GetItemHeight(0), 15);
  const wintest::MemoryCanvas canvas = DrawItems(box, height, -1);
  // Put back as soon as the drawing is done, because dovoGlobalData outlives this test.
  dovoGlobalData.m_bitsPerPixel = bits;
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/font-combo-items-16-colours.png"));
  // Arial, Calibri (OpenType) and Line Printer (device).
  EXPECT_GT(PicturePixels(canvas, 1, height, RGB(255, 255, 255)), 0);
  // Calibri had a picture in the test above; on 16 colours its OpenType picture is left out, while
  // Arial and Line Printer keep theirs.
  EXPECT_EQ(0, PicturePixels(canvas, 2, height, RGB(255, 255, 255)));
  EXPECT_GT(PicturePixels(canvas, 5, height, RGB(255, 255, 255)), 0);
  // The box is a local object, so its window is destroyed here while the object still exists.
  box.DestroyWindow();
}

}  // namespace
