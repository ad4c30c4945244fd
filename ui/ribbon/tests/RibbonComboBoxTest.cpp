/*
 * Checks a ribbon combo box and its font variant, from bare item lists up to drawn rows. The list
 * tests use combos without a window and cover adding, sorting, finding and selecting. The fixture
 * tests need a shown frame with a combo in a ribbon panel; its command ID is given to the quick
 * access toolbar, after which the ribbon yields a second element for that ID. A list or calculator
 * opened from the combo writes its result back, and the tests pump messages before reading the
 * closed state. The font tests follow shared font descriptions through listing, copying, drawing
 * and release.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonComboBox.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonFontComboBox.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/pickers/CDovoCalculatorPopup.h"
#include "ui/pickers/CDovoToolbarFontCombo.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

namespace {

// An element is found again by its ID, both by the quick access toolbar and in the commands the
// frame records, so the two values must differ.
constexpr UINT kFolder = 0x9321;
constexpr UINT kFont = 0x9322;

// Copies the texts in index order, so that one comparison covers content, order and count.
std::vector<CString> Items(const CDovoRibbonComboBox& combo) {
  std::vector<CString> items;
  for (int index = 0; index < combo.GetCount(); ++index) items.emplace_back(combo.GetItem(index));
  return items;
}

TEST(RibbonComboBoxItemsTest, ACaseVariantIsNotAddedAndTheIndexWhereTheItemStandsIsAnswered) {
  CDovoRibbonComboBox combo(kFolder, TRUE, 100, nullptr, -1, CDovoRibbonComboBox::SortAscending);
  // Sent starts at 0, ABC sorts before it and takes 0, and Inbox lands between them at 1, which
  // leaves Sent at 2.
  EXPECT_EQ(combo.AddItem(L"Sent", 1), 0);
  EXPECT_EQ(combo.AddItem(L"ABC", 2), 0);
  EXPECT_EQ(combo.AddItem(L"Inbox", 3), 1);
  EXPECT_EQ(combo.AddItem(L"abc", 4), 0) << "the listed ABC, not the last index";
  EXPECT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.GetItemData(0), 2u) << "the data of the one listed stays";
  EXPECT_EQ(combo.FindItem(L"INBOX"), 1);
  // The requested position 0 is ignored because the text matches Sent in another case; the answer
  // is 2, where Sent stands.
  EXPECT_EQ(combo.InsertItem(0, L"sent", 9), 2);
  EXPECT_EQ(combo.GetCount(), 3);
}

TEST(RibbonComboBoxItemsTest, TheSortOrderPlacesEachItemAndItsDataTogether) {
  const struct {
    int order;
    std::vector<CString> expected;
  } cases[] = {
      {CDovoRibbonComboBox::SortNone, {L"b", L"a", L"c"}},
      {CDovoRibbonComboBox::SortAscending, {L"a", L"b", L"c"}},
      {CDovoRibbonComboBox::SortDescending, {L"c", L"b", L"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    CDovoRibbonComboBox combo(kFolder, TRUE, 100, nullptr, -1, c.order);
    // The first character doubles as the item's data, so the loop below can derive the expected
    // data from the text and notice a pair that sorting has torn apart.
    for (const wchar_t* item : {L"b", L"a", L"c"}) combo.AddItem(item, item[0]);
    ASSERT_EQ(Items(combo), c.expected);
    for (int index = 0; index < combo.GetCount(); ++index) {
      EXPECT_EQ(combo.GetItemData(index), static_cast<DWORD_PTR>(combo.GetItem(index)[0]));
    }
    // Past the end, an insertion is an addition in sort order.
    const int placed = combo.InsertItem(combo.GetCount(), L"bb", 'x');
    // The returned index is used instead of a fixed one because it depends on the order: bb
    // belongs at 3 when unsorted, at 2 in a, b, bb, c and at 1 in c, bb, b, a.
    EXPECT_STREQ(combo.GetItem(placed), L"bb");
  }
}

TEST(RibbonComboBoxItemsTest, SelectingPastTheItemsFailsAndBelowNoneSelectsNone) {
  CDovoRibbonComboBox combo(kFolder, TRUE, 100);
  combo.AddItem(L"Inbox");
  combo.AddItem(L"Sent");
  ASSERT_TRUE(combo.SelectItem(1));
  EXPECT_STREQ(combo.GetEditText().GetString(), L"Sent");
  // Two items make 1 the last valid index. A refused selection must leave the earlier one in
  // place.
  EXPECT_FALSE(combo.SelectItem(2));
  EXPECT_EQ(combo.GetCurSel(), 1);
  // A negative index is a request to clear, so it succeeds, is stored as -1 and empties the edit
  // text too.
  EXPECT_TRUE(combo.SelectItem(-5));
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_STREQ(combo.GetEditText().GetString(), L"");
  EXPECT_EQ(combo.GetItem(-1), nullptr);
}

TEST(RibbonComboBoxItemsTest, APrefixFindsTheFirstItemThatStartsWithItInAnyCase) {
  CDovoRibbonComboBox combo(kFolder, TRUE, 100);
  for (const wchar_t* item : {L"Drafts", L"Deleted Items", L"Inbox"}) combo.AddItem(item);
  CString found;
  // Drafts shares only the D, so the search goes on to index 1. The second argument receives the
  // whole item text, not the prefix.
  EXPECT_EQ(combo.FindItemByPrefix(L"DE", found), 1);
  EXPECT_STREQ(found.GetString(), L"Deleted Items");
  EXPECT_EQ(combo.FindItemByPrefix(L"x", found), -1);
}

// A shown frame with a ribbon and a combo with an edit box in a panel, and
// the combo on the quick access toolbar.
class RibbonComboBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    // The handle is kept beside the pointer because the frame object is gone once its window is
    // destroyed; TearDown can still ask whether the handle is a window.
    m_frame = new wintest::RibbonRecordingFrame<CDovoFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    m_panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Move");
    auto combo = std::make_unique<CDovoRibbonComboBox>(kFolder, TRUE, 100, L"Folder");
    // The raw pointer has to be taken before the move below, which hands ownership to the panel.
    m_combo = combo.get();
    for (const wchar_t* item : {L"Inbox", L"Sent", L"Archive"}) m_combo->AddItem(item);
    m_panel->Add(std::move(combo));
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp has failed, so the combo may still be null
    // here. An open popup is closed while the frame it belongs to still exists.
    if (m_combo != nullptr) m_combo->ClosePopupMenu();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }
  // Takes one combo through a layout by hand: parent bar, text measurement, rectangle, then the
  // notification that the rectangle changed. The edit control must exist afterwards. A failed
  // assertion leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void LayOut(CDovoRibbonComboBox& combo, const CRect& rect) {
    combo.SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    combo.OnCalcTextSize(&dc);
    combo.m_rect = rect;
    combo.OnAfterChangeRect(&dc);
    ASSERT_NE(combo.GetEditCtrl(), nullptr);
  }
  // Puts the combo's command on the quick access toolbar and searches the elements with that ID
  // for one that is a combo, is not the panel's own and is in quick access mode. Returns null if
  // there is none. Items must be added before this call if the copy is expected to have them.
  CDovoRibbonComboBox* QuickAccessCopy() {
    m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {m_combo->GetID()});
    std::vector<CDovoBaseRibbonElement*> elements;
    m_ribbon.GetElementsByID(m_combo->GetID(), elements);
    for (CDovoBaseRibbonElement* element : elements) {
      auto* copy = dynamic_cast<CDovoRibbonComboBox*>(element);
      if (copy != nullptr && copy != m_combo && copy->IsQATMode()) return copy;
    }
    return nullptr;
  }

  // Declared first so that it is constructed before the ribbon and destroyed after it.
  SandboxedApplication m_application;
  wintest::RibbonRecordingFrame<CDovoFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonPanel* m_panel = nullptr;
  CDovoRibbonComboBox* m_combo = nullptr;  // the panel's
};

TEST_F(RibbonComboBoxTest, TheDropDownButtonIsAtTheRightAndTheBoxBeforeIt) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_combo, CRect(10, 10, 220, 32)));
  const CRect menu = m_combo->GetMenuRect();
  // The button is the image plus 3 px on either side. With a 16 px image it is 22 px wide, so the
  // menu rectangle runs from 199 to 219 and the 100 px box from 98 to 198.
  const int button = m_combo->GetDropDownImageWidth() + 2 * 3;
  EXPECT_EQ(menu, CRect(220 - button + 1, 11, 219, 31));
  EXPECT_EQ(m_combo->GetCommandRect(), CRect(220 - button - 100, 10, 220 - button, 32));
  CRect window;
  m_combo->GetEditCtrl()->GetWindowRect(window);
  // GetWindowRect answers in screen coordinates, while the element rectangles are in the ribbon's
  // client coordinates.
  m_ribbon.ScreenToClient(window);
  EXPECT_EQ(window.left, m_combo->GetCommandRect().left + 2);
  EXPECT_EQ(window.right, m_combo->GetCommandRect().right);
}

TEST_F(RibbonComboBoxTest, OpeningSelectsTheItemOfTheExactTextOnly) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_combo, CRect(10, 10, 220, 32)));
  // The cases build on one another: the selection starts at Inbox, "Sent" moves it to 1, "archive"
  // matches nothing exactly and leaves it at 1, and "Archive" moves it to 2. Reordering them
  // changes the expected values.
  ASSERT_TRUE(m_combo->SelectItem(0));
  const struct {
    const wchar_t* typed;
    int selected;
  } cases[] = {{L"Sent", 1}, {L"archive", 1}, {L"Archive", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Writing to the edit window directly imitates typing, so text and selection may disagree
    // until the list opens.
    m_combo->GetEditCtrl()->SetWindowText(c.typed);
    m_combo->DropDownList();
    auto* list = dynamic_cast<CDovoDropDownList*>(m_combo->m_pPopupMenu);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(m_combo->IsDroppedDown());
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(m_combo->GetCurSel(), c.selected);
    EXPECT_EQ(list->GetCurSel(), c.selected);
    m_combo->ClosePopupMenu();
    wintest::pumpPendingMessages();
    EXPECT_FALSE(m_combo->IsDroppedDown());
  }
}

TEST_F(RibbonComboBoxTest, ChoosingAnItemSelectsItEverywhereAndSendsTheCommandWithReasonFour) {
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_combo, CRect(10, 10, 220, 32)));
  // The copy has to exist before the choice is made, since the test is about the choice reaching
  // it.
  CDovoRibbonComboBox* copy = QuickAccessCopy();
  ASSERT_NE(copy, nullptr);
  m_combo->DropDownList();
  auto* list = dynamic_cast<CDovoDropDownList*>(m_combo->m_pPopupMenu);
  ASSERT_NE(list, nullptr);
  list->ChooseItem(2);
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_combo->GetCurSel(), 2);
  EXPECT_STREQ(m_combo->GetEditText().GetString(), L"Archive");
  EXPECT_EQ(copy->GetCurSel(), 2);
  EXPECT_STREQ(copy->GetEditText().GetString(), L"Archive");
  EXPECT_EQ(m_combo->GetNotifyReason(), CDovoRibbonComboBox::NotifyItemChosen);
  // The whole vector is compared: two elements carry the ID, yet the command must arrive once.
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kFolder}));
  EXPECT_FALSE(m_combo->IsDroppedDown());
}

TEST_F(RibbonComboBoxTest, ACalculatorOpensAtTheNumberOfTheTextAndWritesItsResultBack) {
  m_combo->EnableCalculator();
  ASSERT_TRUE(m_combo->IsCalculatorEnabled());
  // The comma is read as the decimal sign, so the calculator must start at 1.5.
  m_combo->SetEditText(L"1,5");
  ASSERT_NO_FATAL_FAILURE(LayOut(*m_combo, CRect(10, 10, 220, 32)));
  EXPECT_EQ(m_combo->GetDropDownImageWidth(), 16) << "the calculator's glyph is the drop-down button";
  m_combo->DropDownList();
  CDovoCalculatorPopup* popup = m_combo->GetCalculatorPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(m_combo->IsDroppedDown());
  EXPECT_DOUBLE_EQ(popup->GetCalculator().GetValue(), 1.5);
  // Kept because the popup pointer must not be used once the result has closed the window.
  const HWND window = popup->GetSafeHwnd();
  // The first digit replaces the 1.5 on display instead of extending it, and Return hands over 2.
  popup->GetCalculator().SendMessage(WM_CHAR, '2', 0);
  popup->GetCalculator().SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(window)) << "the result closes it";
  EXPECT_EQ(m_combo->GetCalculatorPopup(), nullptr);
  EXPECT_FALSE(m_combo->IsDroppedDown());
  EXPECT_STREQ(m_combo->GetEditText().GetString(), L"2");
  // The combo's stored text and the edit window's text are separate reads, and both must show the
  // result.
  CString shown;
  m_combo->GetEditCtrl()->GetWindowText(shown);
  EXPECT_STREQ(shown.GetString(), L"2");

  // An unreadable text opens it at 0; a second press closes it.
  m_combo->SetEditText(L"many");
  m_combo->DropDownList();
  ASSERT_NE(m_combo->GetCalculatorPopup(), nullptr);
  EXPECT_DOUBLE_EQ(m_combo->GetCalculatorPopup()->GetCalculator().GetValue(), 0.0);
  m_combo->DropDownList();
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_combo->GetCalculatorPopup(), nullptr);
}

// Fonts as the machine has them: a face under several scripts, and the
// raster fonts, are looked for among them.
class RibbonFontComboBoxTest : public RibbonComboBoxTest {};

TEST_F(RibbonFontComboBoxTest, AFaceUnderTwoScriptsIsListedOncePerScriptWithTheScriptInParentheses) {
  CDovoRibbonFontComboBox fonts(kFont);
  ASSERT_GT(fonts.GetCount(), 0);
  std::map<CString, int> faces;
  // Counting comes first because whether a face needs its script depends on the entire list, not
  // on the entry at hand.
  for (int index = 0; index < fonts.GetCount(); ++index) ++faces[fonts.GetFontDesc(index)->m_strName];
  int checked = 0;
  for (int index = 0; index < fonts.GetCount(); ++index) {
    const CDovoFontDesc* font = fonts.GetFontDesc(index);
    ASSERT_NE(font, nullptr);
    const CString expected =
        faces[font->m_strName] > 1 ? font->m_strName + L" (" + font->m_strScript + L")" : font->m_strName;
    EXPECT_STREQ(fonts.GetItem(index), expected.GetString());
    // A repeated face contributes at least two entries, so a total above 1 proves that the branch
    // with the parentheses was exercised on this machine.
    if (faces[font->m_strName] > 1) ++checked;
  }
  EXPECT_GT(checked, 1) << "the machine has a face under two scripts";
}

TEST_F(RibbonFontComboBoxTest, EmptyingAQuickAccessCopyLeavesItsSourcesDescriptionsWhole) {
  auto owned = std::make_unique<CDovoRibbonFontComboBox>(kFont);
  CDovoRibbonFontComboBox* source = owned.get();
  // The source must be in the panel before its ID is given to the toolbar, which makes its copy
  // from it.
  m_panel->Add(std::move(owned));
  const int count = source->GetCount();
  ASSERT_GT(count, 0);
  // Taken as a string of its own, so it stays comparable after either list has been emptied.
  const CString firstFace = source->GetFontDesc(0)->m_strName;
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kFont});
  std::vector<CDovoBaseRibbonElement*> elements;
  m_ribbon.GetElementsByID(kFont, elements);
  CDovoRibbonFontComboBox* copy = nullptr;
  for (CDovoBaseRibbonElement* element : elements) {
    if (element != source) copy = dynamic_cast<CDovoRibbonFontComboBox*>(element);
  }
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->GetCount(), count);
  // Equal pointers mean both combos hold the same description object, so emptying one list may
  // drop its share but must not destroy what the other still uses.
  EXPECT_EQ(copy->GetFontDesc(0), source->GetFontDesc(0)) << "shared, not duplicated";
  copy->RemoveAllItems();
  EXPECT_EQ(copy->GetCount(), 0);
  ASSERT_EQ(source->GetCount(), count);
  EXPECT_STREQ(source->GetFontDesc(0)->m_strName.GetString(), firstFace.GetString());
  // And the other way round: a copy's descriptions outlive the source's list.
  copy->CopyFrom(*source);
  ASSERT_EQ(copy->GetCount(), count);
  source->RemoveAllItems();
  ASSERT_NE(copy->GetFontDesc(0), nullptr);
  EXPECT_STREQ(copy->GetFontDesc(0)->m_strName.GetString(), firstFace.GetString());
}

// A font combo that lists the descriptions it is given, as if the system
// had enumerated them.
class GivenFontsCombo : public CDovoRibbonFontComboBox {
 public:
  using CDovoRibbonFontComboBox::AddFont;
  using CDovoRibbonFontComboBox::ListFonts;
  using CDovoRibbonFontComboBox::m_nFontType;
};

// The fourth argument is the same 0 for all fonts, so the cases differ in face, script, character
// set and type alone.
std::shared_ptr<CDovoFontDesc> Font(LPCTSTR face, LPCTSTR script, BYTE charSet, DWORD type) {
  return std::make_shared<CDovoFontDesc>(face, script, charSet, 0, type);
}

TEST(RibbonFontComboBoxListTest, TheMaskKeepsOutOtherTypesAndAFaceUnderTwoScriptsNamesEach) {
  const CDovoToolbarFontCombo::FontList fonts = {
      Font(L"Serif", L"Western", ANSI_CHARSET, TRUETYPE_FONTTYPE),
      Font(L"Serif", L"Cyrillic", RUSSIAN_CHARSET, TRUETYPE_FONTTYPE),
      Font(L"Terminal", L"Western", ANSI_CHARSET, RASTER_FONTTYPE),
      Font(L"Printer Mono", L"", ANSI_CHARSET, DEVICE_FONTTYPE),
      Font(L"Mono", L"Western", ANSI_CHARSET, TRUETYPE_FONTTYPE | CDovoFontDesc::kTrueTypeOpenType),
  };
  // The mask is a sum of the Windows font type bits: raster 1, device 2, TrueType 4. So 7 admits
  // all five fonts and 6 drops Terminal. Mono carries an extra bit but still passes through its
  // TrueType bit. Serif gets its script because it is listed twice; the order stays as given.
  const struct {
    int mask;
    std::vector<CString> items;
  } cases[] = {
      {7, {L"Serif (Western)", L"Serif (Cyrillic)", L"Terminal", L"Printer Mono", L"Mono"}},
      {6, {L"Serif (Western)", L"Serif (Cyrillic)", L"Printer Mono", L"Mono"}},
      {RASTER_FONTTYPE, {L"Terminal"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    GivenFontsCombo combo;
    // The mask has to be set before listing, as that is when fonts are filtered.
    combo.m_nFontType = c.mask;
    combo.ListFonts(fonts);
    EXPECT_EQ(Items(combo), c.items);
  }
  // The image index follows the type: 3 for TrueType OpenType, 0 for a device font, and -1 for a
  // raster font, which has no picture.
  EXPECT_EQ(fonts[4]->GetImageIndex(), 3);
  EXPECT_EQ(fonts[3]->GetImageIndex(), 0);
  EXPECT_EQ(fonts[2]->GetImageIndex(), -1);
}

// How many pixels of the area differ from white.
int InkIn(const wintest::MemoryCanvas& canvas, const CRect& area) {
  int ink = 0;
  // The right and bottom edges are excluded, as usual for a CRect, so adjoining areas share no
  // pixel.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) ink += canvas.pixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
  }
  return ink;
}

TEST(RibbonFontComboBoxListTest, EachDeviceAndTrueTypeFontIsDrawnWithThePictureOfItsType) {
  GivenFontsCombo combo;
  combo.ListFonts({
      Font(L"Printer Mono", L"", ANSI_CHARSET, DEVICE_FONTTYPE),
      Font(L"Serif", L"Western", ANSI_CHARSET, TRUETYPE_FONTTYPE),
      Font(L"Mono", L"Western", ANSI_CHARSET, TRUETYPE_FONTTYPE | CDovoFontDesc::kTrueTypeOpenType),
      Font(L"Terminal", L"Western", ANSI_CHARSET, RASTER_FONTTYPE),
  });
  ASSERT_EQ(combo.GetCount(), 4);
  constexpr int kRow = 18;
  wintest::MemoryCanvas canvas(CSize(160, 4 * kRow));
  CDC* dc = CDC::FromHandle(canvas.dc());
  // InkIn counts whatever is not white, so the canvas has to start out white.
  dc->FillSolidRect(0, 0, 160, 4 * kRow, RGB(255, 255, 255));
  CFont* oldFont = dc->SelectObject(&dovoGlobalData.m_fontMain);
  std::vector<std::vector<COLORREF>> pictures;
  for (int index = 0; index < combo.GetCount(); ++index) {
    // The button serves as a carrier for the row's text and rectangle; the combo does the drawing.
    CDovoToolbarMenuButton item(0, nullptr, -1, combo.GetItem(index));
    item.m_rect = CRect(0, index * kRow, 160, (index + 1) * kRow);
    ASSERT_TRUE(combo.OnDrawDropListItem(dc, index, &item, FALSE));
    std::vector<COLORREF> picture;
    // Pixels are read relative to the row's top, which makes pictures from different rows directly
    // comparable.
    for (int y = 0; y < 15; ++y) {
      for (int x = 0; x < 16; ++x) picture.push_back(canvas.pixel(x, index * kRow + y));
    }
    pictures.push_back(picture);
  }
  // The earlier font goes back in so that the canvas's device context does not keep the global
  // font selected.
  dc->SelectObject(oldFont);
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-font-combo-types.png");
  const struct {
    const char* font;
    bool picture;
  } cases[] = {{"device", true}, {"TrueType", true}, {"TrueType OpenType", true}, {"raster", false}};
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(cases[index].font);
    const CRect pictureArea(0, index * kRow, 16, index * kRow + 15);
    // More than 20 of the 16 x 15 pixels must be inked where a picture is expected, and no more
    // than 20 where none is.
    EXPECT_EQ(InkIn(canvas, pictureArea) > 20, cases[index].picture);
    EXPECT_EQ(InkIn(canvas, CRect(16, index * kRow, 22, (index + 1) * kRow)), 0) << "the name starts 22 px in";
    EXPECT_GT(InkIn(canvas, CRect(22, index * kRow, 160, (index + 1) * kRow)), 20) << "the name";
  }
  EXPECT_NE(pictures[0], pictures[1]) << "a printer and a TrueType picture";
  EXPECT_NE(pictures[1], pictures[2]) << "TrueType and TrueType OpenType";
}

TEST(RibbonFontComboBoxOwnershipTest, ARefusedDuplicateIsFreedAndAListedOneKept) {
  GivenFontsCombo combo;
  auto kept = std::make_shared<CDovoFontDesc>(L"Serif", L"Western", ANSI_CHARSET, 0, TRUETYPE_FONTTYPE);
  auto refused = std::make_shared<CDovoFontDesc>(L"serif", L"Western", ANSI_CHARSET, 0, TRUETYPE_FONTTYPE);
  // Weak pointers watch the descriptions without holding them, so expiry shows exactly when the
  // last owner lets go.
  const std::weak_ptr<CDovoFontDesc> keptWatch = kept;
  const std::weak_ptr<CDovoFontDesc> refusedWatch = refused;
  EXPECT_EQ(combo.AddFont(L"Serif", kept), 0);
  EXPECT_EQ(combo.AddFont(L"serif", refused), 0);
  // With the test's own references gone, a description survives only if the combo holds it. The
  // refused one must therefore be gone at once.
  kept.reset();
  refused.reset();
  EXPECT_TRUE(refusedWatch.expired());
  EXPECT_FALSE(keptWatch.expired());
  EXPECT_EQ(combo.GetFontDesc(0), keptWatch.lock().get());
  combo.RemoveAllItems();
  EXPECT_TRUE(keptWatch.expired()) << "the last holder lets it go";
}

}  // namespace
