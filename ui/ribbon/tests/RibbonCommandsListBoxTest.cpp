/*
 * Checks which lines a ribbon commands list shows, how wide an image column it leaves and how it
 * paints itself. The fixture's MakeList creates a real child window on the test frame; a test then
 * fills it from a category or from command IDs and reads the lines, the selection and the text
 * offset back. Painting is checked either by calling DrawItem with a hand-made DRAWITEMSTRUCT on a
 * memory canvas or by capturing the client area of the shown window. The expected lines depend on
 * the categories and commands that the base fixture puts in m_ribbon.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/tests/CustomizationRibbonTest.h"

namespace {

using namespace ribbontest;

// LBS_HASSTRINGS makes the owner-drawn list box keep its texts, which Lines reads back with
// GetText. WS_HSCROLL is there for the sideways scrolling test.
constexpr DWORD kOwnerDrawStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_OWNERDRAWVARIABLE |
                                  LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// A list gets the address of m_ribbon and is a child of m_frame, so it must not outlive the
// fixture. Tests keep it in a local, which is gone before the fixture is torn down.
class RibbonCommandsListBox : public CustomizationRibbonTest {
 protected:
  // A shown owner-drawn list on the frame, as the toolbar page holds its lists.
  std::unique_ptr<CDovoRibbonCommandsListBox> MakeList(BOOL separator, BOOL defaultImages = FALSE,
                                                       BOOL unique = FALSE) {
    auto list = std::make_unique<CDovoRibbonCommandsListBox>(&m_ribbon, separator, defaultImages, unique);
    // Lists made in one test get different control IDs: 300, then 301. The check is an EXPECT
    // because an ASSERT returns without a value and does not compile in a function that returns
    // one.
    EXPECT_TRUE(list->Create(kOwnerDrawStyle, CRect(10, 200, 250, 400), m_frame, 300 + m_lists++));
    return list;
  }
  static std::vector<CString> Lines(const CDovoRibbonCommandsListBox& list) {
    std::vector<CString> lines;
    for (int index = 0; index < list.GetCount(); ++index) {
      CString text;
      list.GetText(index, text);
      lines.push_back(text);
    }
    return lines;
  }
  int m_lists = 0;
};

TEST_F(RibbonCommandsListBox, NoCategoryLeavesAnEmptyListWithTheTextAtTheLeftEdge) {
  const auto list = MakeList(TRUE);
  // A filled list comes first, so that the zeros below show a reset and not merely the state of a
  // new list.
  list->FillFromCategory(m_view);
  ASSERT_GT(list->GetCount(), 0);
  ASSERT_GT(list->GetTextOffset(), 0);
  list->FillFromCategory(nullptr);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetTextOffset(), 0);
  EXPECT_EQ(list->GetSelected(), nullptr);
}

// Each panel's commands come before the panel's own entry (its collapsed
// form); the category's own separators never show; the list's own one comes
// after the elements, only in a list made with it.
TEST_F(RibbonCommandsListBox, ACategoryListsItsCommandsAndOnlyTheListsOwnSeparator) {
  const struct {
    const char* what;
    BOOL separator;
    std::vector<CString> lines;
  } cases[] = {
      {"with a separator", TRUE, {L"Paste", L"Cut", L"Copy", L"Clipboard", L"Bold", L"Font", L" <Separator>"}},
      {"without", FALSE, {L"Paste", L"Cut", L"Copy", L"Clipboard", L"Bold", L"Font"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto list = MakeList(c.separator);
    list->FillFromCategory(m_home);
    EXPECT_EQ(Lines(*list), c.lines);
    EXPECT_EQ(list->GetCurSel(), 0);
    if (c.separator) {
      EXPECT_EQ(list->GetElement(6), list->GetSeparator());
    }
    // The pointers are compared: the list refers to the ribbon's own Cut element, not to a copy of
    // it.
    EXPECT_EQ(list->GetElement(1), m_ribbon.FindByID(kCut));
  }
}

TEST_F(RibbonCommandsListBox, IdsGiveTheBarsCommandsAndZeroTheSeparatorInOrder) {
  // An ID that gives no line leaves no gap: 0x9999, kZoom, 0x9998 becomes the single line Zoom. A
  // 0 is passed over in the same way when the list has no separator.
  const struct {
    const char* what;
    BOOL separator;
    std::vector<UINT> ids;
    std::vector<CString> lines;
  } cases[] = {
      {"two separators and a command", TRUE, {0, 0, kCut}, {L" <Separator>", L" <Separator>", L"Cut"}},
      {"unknown commands", TRUE, {0x9999, kZoom, 0x9998}, {L"Zoom"}},
      {"no separator of its own", FALSE, {0, kCopy, 0}, {L"Copy"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto list = MakeList(c.separator);
    list->FillFromIDs(c.ids, FALSE);
    EXPECT_EQ(Lines(*list), c.lines);
  }
}

TEST_F(RibbonCommandsListBox, AListedCommandIsRefusedButTheSeparatorRepeats) {
  const auto list = MakeList(TRUE);
  list->FillFromIDs({kPaste}, FALSE);
  CDovoBaseRibbonElement* paste = m_ribbon.FindByID(kPaste);
  EXPECT_FALSE(list->AddCommand(paste));
  EXPECT_EQ(list->GetCount(), 1);

  EXPECT_TRUE(list->AddCommand(list->GetSeparator()));
  EXPECT_TRUE(list->AddCommand(list->GetSeparator()));
  EXPECT_EQ(Lines(*list), (std::vector<CString>{L"Paste", L" <Separator>", L" <Separator>"}));
  EXPECT_EQ(list->GetCurSel(), 2) << "the added line is selected";

  EXPECT_TRUE(list->AddCommand(m_ribbon.FindByID(kZoom), FALSE));
  EXPECT_EQ(list->GetCurSel(), 2) << "added without selecting it";
  EXPECT_EQ(list->FindCommand(kZoom), 3);
  // The ribbon does have kBold, so -1 speaks of this list's lines only.
  EXPECT_EQ(list->FindCommand(kBold), -1);
}

// The image column is measured at the images' stored size: a 16 x 16 image
// puts the text at 18 pixels on a 96 and on a 144 DPI screen alike, and the
// screen's scaling is back afterwards.
TEST_F(RibbonCommandsListBox, SixteenPixelImagesStartTheTextAtEighteenAtAnyDpi) {
  // The flag is global and outlives the test, so it is put back by hand. The checks in the loop
  // are EXPECTs, which let a failing run still reach that last line; an ASSERT would leave the
  // flag changed for later tests.
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  for (const double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    const DpiScale dpi(scale);
    dovoGlobalData.m_scaleImagesByDpi = TRUE;
    const auto filled = MakeList(TRUE);
    filled->FillFromIDs({kZoom, kRuler, kPrint}, FALSE);
    // 16 pixels of image and the 2 that a list without images leaves before its text.
    EXPECT_EQ(filled->GetTextOffset(), 18);
    // A panel's entry has the screen's scaled 16 x 16 image of its own.
    filled->FillFromCategory(m_view);
    // At 1.5 the panel's own image is 16 * 1.5 = 24 pixels wide, and 24 + 2 = 26.
    EXPECT_EQ(filled->GetTextOffset(), scale == 1.0 ? 18 : 26);

    const auto added = MakeList(TRUE);
    added->FillFromIDs({kZoom}, FALSE);
    EXPECT_EQ(added->GetTextOffset(), 2) << "an element without an image";
    // No fill of this list has met an image, so the 18 below has to come from AddCommand measuring
    // the new element.
    added->FillFromIDs({}, FALSE);
    EXPECT_TRUE(added->AddCommand(m_ribbon.FindByID(kPrint)));
    EXPECT_EQ(added->GetTextOffset(), 18);
    EXPECT_TRUE(dovoGlobalData.m_scaleImagesByDpi);
  }
  dovoGlobalData.m_scaleImagesByDpi = savedScaling;
}

TEST_F(RibbonCommandsListBox, LinesAreTheGuiFontsHeightAndSix) {
  const auto list = MakeList(TRUE);
  list->FillFromCategory(m_home);
  ScreenDC screen;
  // GetTextMetrics reports on the font selected in the DC, so the GUI font has to go in first. A
  // tmHeight of 13 would make lines of 19 pixels.
  CFont* previous =
      screen.get()->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  TEXTMETRIC metrics = {};
  screen.get()->GetTextMetrics(&metrics);
  screen.get()->SelectObject(previous);
  EXPECT_EQ(list->GetItemHeight(0), metrics.tmHeight + 6);
}

// A selected line is drawn in the highlight while the list has the focus and
// in the button face when the focus is elsewhere; other lines on the window colour.
TEST_F(RibbonCommandsListBox, ASelectedLineLosesItsHighlightWithTheFocus) {
  const auto list = MakeList(TRUE, TRUE);
  list->FillFromCategory(m_view);
  const struct {
    const char* what;
    UINT state;
    COLORREF background;
  } cases[] = {
      {"selected with the focus", ODS_SELECTED | ODS_FOCUS, ::GetSysColor(COLOR_HIGHLIGHT)},
      {"selected without", ODS_SELECTED, dovoGlobalData.m_colorFace},
      {"not selected", 0, dovoGlobalData.m_colorWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Calling DrawItem directly lets itemState alone say whether the line is selected and focused,
    // whatever window really has the focus.
    const wintest::MemoryCanvas canvas = wintest::renderDrawing({200, 24}, [&](HDC dc) {
      DRAWITEMSTRUCT item = {};
      item.CtlType = ODT_LISTBOX;
      item.itemID = 0;
      item.itemState = c.state;
      item.hDC = dc;
      item.rcItem = CRect(0, 0, 200, 24);
      list->DrawItem(&item);
    });
    // A point near the right end and the top of the line, clear of the image and the short text.
    EXPECT_EQ(canvas.pixel(190, 2), c.background);
  }
}

// The image is drawn in the image column; without one the default bullet
// shows only in a list that draws default images.
TEST_F(RibbonCommandsListBox, ImagesAndBulletsFillTheImageColumn) {
  const struct {
    const char* what;
    BOOL defaultImages;
    UINT command;
    bool marked;
  } cases[] = {
      {"an icon", FALSE, kPrint, true},
      {"no image, no bullets", FALSE, kZoom, false},
      {"no image, bullets", TRUE, kZoom, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto list = MakeList(TRUE, c.defaultImages);
    // kPrint is listed in every case to give the column the width of an image. kZoom alone would
    // leave 2 pixels in a list without default images.
    list->FillFromIDs({kPrint, c.command}, FALSE);
    const int index = list->FindCommand(c.command);
    const COLORREF window = dovoGlobalData.m_colorWindow;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing({200, 24}, [&](HDC dc) {
      DRAWITEMSTRUCT item = {};
      item.CtlType = ODT_LISTBOX;
      item.itemID = static_cast<UINT>(index);
      // itemState stays 0, so the line has the window colour behind it and other colours in the
      // column come from an image or a bullet.
      item.hDC = dc;
      item.rcItem = CRect(0, 0, 200, 24);
      list->DrawItem(&item);
    });
    const int column = list->GetTextOffset();
    // The column's area less its background pixels: 18 * 24 = 432, so 400 pixels of window colour
    // would leave 32 painted.
    const int painted = column * 24 - canvas.countPixels(window, CRect(0, 0, column, 24));
    EXPECT_EQ(painted > 0, c.marked) << painted;
  }
}

TEST_F(RibbonCommandsListBox, TheListIsSavedAsAPicture) {
  const auto list = MakeList(TRUE, TRUE);
  list->FillFromIDs({kPrint, 0, kPaste, kZoom, 0, kBold}, FALSE);
  list->SetCurSel(2);
  // Without the focus the selected line would be drawn in the button face and the last check would
  // fail.
  list->SetFocus();
  list->UpdateWindow();
  const wintest::MemoryCanvas canvas = wintest::captureClient(list->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-commands-list.png"));
  CRect selected;
  list->GetItemRect(2, selected);
  EXPECT_EQ(canvas.pixel(selected.right - 4, selected.CenterPoint().y), ::GetSysColor(COLOR_HIGHLIGHT));
}

// A horizontal scroll repaints every line at once rather than scrolling the picture.
TEST_F(RibbonCommandsListBox, ScrollingSidewaysRepaintsTheWholeList) {
  const auto list = MakeList(TRUE);
  list->FillFromCategory(m_home);
  // The list is 240 pixels wide, so an extent of 600 gives it something to scroll.
  list->SetHorizontalExtent(600);
  // Paints what is still pending, so that an update region found after the scroll can only come
  // from the scroll.
  list->UpdateWindow();
  list->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
  CRect update;
  EXPECT_FALSE(::GetUpdateRect(list->GetSafeHwnd(), update, FALSE)) << "painted at once";
  CRect first;
  list->GetItemRect(0, first);
  const wintest::MemoryCanvas canvas = wintest::captureClient(list->GetSafeHwnd());
  EXPECT_GT(list->GetScrollPos(SB_HORZ), 0);
  EXPECT_EQ(canvas.pixel(first.right - 2, first.CenterPoint().y), dovoGlobalData.m_colorFace)
      << "the selected first line, drawn again across its width";
}

}  // namespace
