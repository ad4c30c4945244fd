/*
 * Tests the ribbon's colour button: the colour bar on its face, its popup of colour boxes, the
 * automatic and other-colours items, document colours, tips and the quick access copy. The main
 * fixture puts the button in a panel on a real frame; Open returns its popup, and Boxes,
 * ElementsOf and Item pick elements out of it. A choice is followed to the button's colour and to
 * the command the frame records. The shades tests need no frame: they draw single boxes on a
 * memory bitmap and read what BoxNotingLook noted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "testing/win32/win32/ModalDriver.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorButton.h"
#include "ui/pickers/CDovoColorDialog.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

constexpr UINT kFontColor = 0x9361;
// All bits set, a value RGB() cannot produce because it leaves the top byte zero, so it cannot
// clash with a real colour.
const COLORREF kAutomatic = static_cast<COLORREF>(-1);

// A frame that names the document's colours when asked, and notes the
// highlighted boxes the ribbon reports.
template <typename Frame>
class ColorFrame : public wintest::RibbonRecordingFrame<Frame> {
 public:
  // The frame's answer to the next request; left empty, it adds nothing to the list.
  std::vector<COLORREF> m_documentColors;
  int m_asked = 0;
  std::vector<int> m_highlighted;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_GETDOCUMENTCOLORS) {
      ++m_asked;
      // lParam points to the sender's own list. The colours are appended during the call, so the
      // sender can read them as soon as it returns.
      auto* colors = reinterpret_cast<CList<COLORREF, COLORREF>*>(lParam);
      for (const COLORREF color : m_documentColors) colors->AddTail(color);
      return 0;
    }
    // Noted and still passed on to the base class, unlike the colour request, which is answered
    // here.
    if (message == DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM) m_highlighted.push_back(static_cast<int>(wParam));
    return wintest::RibbonRecordingFrame<Frame>::WindowProc(message, wParam, lParam);
  }
};

// A shown frame with a ribbon and a colour button in a panel.
class RibbonColorButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    // The selections are kept for the class, not for one button, so they are reset before and
    // after each test to keep tests apart.
    CDovoRibbonPaletteButton::ResetSelections();
    m_frame = new ColorFrame<CDovoFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Font");
    auto button = std::make_unique<CDovoRibbonColorButton>(kFontColor, L"Font Colour", FALSE, -1, -1);
    // The panel takes over the button below; this pointer is how the tests reach it afterwards.
    m_button = button.get();
    m_button->EnableAutomaticButton(L"&Automatic", RGB(10, 20, 30));
    m_button->EnableOtherButton(L"&More Colours...");
    panel->Add(std::move(button));
    LayOut(*m_button, CRect(10, 10, 60, 40));
  }
  void TearDown() override {
    // The popup is closed and its messages are handled while the frame and the ribbon still have
    // their windows.
    m_button->ClosePopupMenu();
    wintest::pumpPendingMessages();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
    CDovoRibbonPaletteButton::ResetSelections();
  }
  // Stands in for the ribbon's own layout. The text is measured first, and m_rect is set before
  // OnAfterChangeRect, which is given only the DC and so has to find the new rectangle in the
  // element.
  void LayOut(CDovoRibbonColorButton& button, const CRect& rect) {
    button.SetParentRibbonBar(&m_ribbon);
    CClientDC dc(&m_ribbon);
    button.OnCalcTextSize(&dc);
    button.m_rect = rect;
    button.OnAfterChangeRect(&dc);
  }
  // Returns null when the button shows no popup or the popup is of another class, so callers
  // assert on it. The pointer is good for this opening only; after ClosePopupMenu the tests call
  // Open again.
  CDovoRibbonPanelMenu* Open() {
    if (!m_button->OnShowPopupMenu()) return nullptr;
    return dynamic_cast<CDovoRibbonPanelMenu*>(m_button->m_pPopupMenu);
  }
  // Collects the colour boxes in panel order, leaving out labels, menu items and special icons.
  // The tests rely on that order: boxes[5] stands for colour 5.
  static std::vector<CDovoRibbonPaletteIcon*> Boxes(CDovoRibbonPanelMenu& popup) {
    std::vector<CDovoRibbonPaletteIcon*> boxes;
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int index = 0; index < panel->GetCount(); ++index) {
      auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(panel->GetElement(index));
      if (icon != nullptr && !icon->IsSpecial()) boxes.push_back(icon);
    }
    return boxes;
  }
  template <typename Element>
  static std::vector<Element*> ElementsOf(CDovoRibbonPanelMenu& popup) {
    std::vector<Element*> found;
    CDovoRibbonPanel* panel = popup.GetRibbonBar()->GetPanel();
    for (int index = 0; index < panel->GetCount(); ++index) {
      if (auto* element = dynamic_cast<Element*>(panel->GetElement(index))) found.push_back(element);
    }
    return found;
  }
  // Gives the first item of the wanted kind, or null if the popup has none.
  static CDovoRibbonColorMenuButton* Item(CDovoRibbonPanelMenu& popup, int kind) {
    for (CDovoRibbonColorMenuButton* item : ElementsOf<CDovoRibbonColorMenuButton>(popup)) {
      if (item->GetKind() == kind) return item;
    }
    return nullptr;
  }
  // The face's colour bar: the lowest rows of the image rectangle.
  COLORREF BarColor(CDovoRibbonColorButton& button) {
    const CRect image(0, 0, 32, 32);
    wintest::MemoryCanvas canvas(CSize(40, 40));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    button.DrawImage(dc, CDovoBaseRibbonElement::RibbonImageLarge, image);
    // Samples x = 16, y = 29. The bar is 5 rows high, which in a 32-pixel image means rows 27 to
    // 31, so this is its middle row.
    return canvas.pixel(image.CenterPoint().x, image.bottom - 3);
  }

  SandboxedApplication m_application;
  ColorFrame<CDovoFrameWnd>* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  CDovoRibbonColorButton* m_button = nullptr;  // the panel's
};

TEST_F(RibbonColorButtonTest, WithTheColourAutomaticTheAutomaticItemIsTickedAndChoosingItStoresMinusOne) {
  EXPECT_EQ(BarColor(*m_button), RGB(10, 20, 30)) << "the face shows the automatic colour";
  m_button->SetColor(RGB(255, 0, 0));
  EXPECT_EQ(BarColor(*m_button), RGB(255, 0, 0));
  // Back to automatic before the popup opens, so that the automatic item is the one to be ticked.
  m_button->SetColor(kAutomatic);

  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  CDovoRibbonColorMenuButton* automatic = Item(*popup, CDovoRibbonColorMenuButton::kAutomatic);
  ASSERT_NE(automatic, nullptr);
  EXPECT_TRUE(automatic->IsChecked());
  // The item was named with an ampersand as its access key mark; the tip shows the name without
  // it.
  EXPECT_STREQ(automatic->GetToolTipText().GetString(), L"Automatic");
  ASSERT_NE(Item(*popup, CDovoRibbonColorMenuButton::kOther), nullptr);

  m_button->SetColor(RGB(0, 0, 255));
  // The popup is closed and opened again, so the tick checked below is the one a fresh opening
  // gives for blue.
  m_button->ClosePopupMenu();
  wintest::pumpPendingMessages();
  popup = Open();
  ASSERT_NE(popup, nullptr);
  automatic = Item(*popup, CDovoRibbonColorMenuButton::kAutomatic);
  ASSERT_NE(automatic, nullptr);
  EXPECT_FALSE(automatic->IsChecked()) << "a colour is chosen";
  // One automatic and one other-colours item make 2; items left over from the first opening would
  // make it 4.
  EXPECT_EQ(ElementsOf<CDovoRibbonColorMenuButton>(*popup).size(), 2u) << "the last opening's items are gone";

  m_frame->m_commands.clear();
  EXPECT_FALSE(m_button->OnClickPaletteSubItem(automatic, popup->GetRibbonBar()));
  wintest::pumpPendingMessages();
  // Choosing the automatic item stores the marker -1, not the RGB(10, 20, 30) it stands for, and
  // sends the button's own command once.
  EXPECT_EQ(m_button->GetColor(), kAutomatic);
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kFontColor}));
}

// A colour button whose standard colours are drawn in part as columns of
// shades, as an application's own button would set them.
class ShadedColorButton : public CDovoRibbonColorButton {
 public:
  using CDovoRibbonColorButton::CDovoRibbonColorButton;
  // A range packs its first colour index in the low word and its last in the high word:
  // MAKELONG(0, 4) covers boxes 0 to 4.
  void SetColumnRanges(std::vector<int> ranges) { m_arColumnsRanges = std::move(ranges); }
  void SetDocumentColorsForTest(std::vector<COLORREF> colors) { m_DocumentColors = std::move(colors); }
};

// Notes the boxes the colour button asks the look to draw.
class BoxNotingLook : public wintest::RecordingLook {
 public:
  struct Box {
    CRect rect;
    BOOL top;
    BOOL bottom;
    COLORREF fill;
  };
  void OnDrawRibbonColorPaletteBox(CDC* pDC, CDovoRibbonColorButton* pColorButton, CDovoRibbonPaletteIcon* pIcon,
                                   COLORREF clrFill, CRect rect, BOOL bDrawTopEdge, BOOL bDrawBottomEdge,
                                   BOOL bIsHighlighted, BOOL bIsChecked) override {
    // Noted first, then handed on, so the recording look still keeps its own record of the call.
    m_boxes.push_back({rect, bDrawTopEdge, bDrawBottomEdge, clrFill});
    wintest::RecordingLook::OnDrawRibbonColorPaletteBox(pDC, pColorButton, pIcon, clrFill, rect, bDrawTopEdge,
                                                        bDrawBottomEdge, bIsHighlighted, bIsChecked);
  }
  std::vector<Box> m_boxes;
};

TEST(RibbonColorButtonShadesTest, ColumnsOfShadesTouchAndOnlyTheirEndsAreClosed) {
  const CRect cell(0, 0, 22, 22);
  enum Row { kMiddle, kFirst, kLast, kAlone };
  // In a 22 x 22 cell a plain box is inset 2 pixels on all sides. A shade within a column fills
  // the full height, 0 to 22, with both edges open so that neighbours touch; an end of a column is
  // closed and pulled in by 1. With ranges set, a standard or document colour outside the columns
  // runs from 0 to 21 with both edges closed, while the automatic box keeps its plain inset.
  const struct {
    const char* name;
    bool ranges;
    int index;  // -1: the automatic item's box
    Row row;
    CRect rect;
    BOOL top;
    BOOL bottom;
  } cases[] = {
      {"no ranges", false, 2, kMiddle, CRect(2, 2, 20, 20), TRUE, TRUE},
      {"shade in a column", true, 2, kMiddle, CRect(2, 0, 20, 22), FALSE, FALSE},
      {"top of a column", true, 0, kFirst, CRect(2, 1, 20, 22), TRUE, FALSE},
      {"foot of a column", true, 4, kLast, CRect(2, 0, 20, 21), FALSE, TRUE},
      {"one-row column", true, 3, kAlone, CRect(2, 1, 20, 21), TRUE, TRUE},
      {"standard colour outside the ranges", true, 7, kMiddle, CRect(2, 0, 20, 21), TRUE, TRUE},
      {"document colour under a range", true, 21, kMiddle, CRect(2, 0, 20, 21), TRUE, TRUE},
      {"automatic box", true, -1, kMiddle, CRect(2, 2, 20, 20), TRUE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxNotingLook look;
    ShadedColorButton button(kFontColor, L"Colour", FALSE, -1, -1);
    // The document's colours follow the 20 standard ones, so these two get the indexes 20 and 21.
    button.SetDocumentColorsForTest({RGB(1, 2, 3), RGB(4, 5, 6)});
    // The second range reaches past the standard colours into the document's.
    if (c.ranges) button.SetColumnRanges({MAKELONG(0, 4), MAKELONG(18, 25)});
    CDovoRibbonPaletteIcon icon(&button, c.index);
    // kAlone sets both flags, since a one-row column is its own top and foot.
    icon.m_bIsFirstInColumn = c.row == kFirst || c.row == kAlone;
    icon.m_bIsLastInColumn = c.row == kLast || c.row == kAlone;
    wintest::MemoryCanvas canvas(CSize(22, 22));
    // The automatic item's box has no icon, so null goes with index -1. The look is not passed in
    // either: being alive during the call is enough for it to receive the box.
    button.DrawIcon(CDC::FromHandle(canvas.dc()), cell, c.index, c.index >= 0 ? &icon : nullptr, kAutomatic);
    ASSERT_EQ(look.m_boxes.size(), 1u);
    EXPECT_EQ(look.m_boxes[0].rect, c.rect);
    EXPECT_EQ(look.m_boxes[0].top, c.top);
    EXPECT_EQ(look.m_boxes[0].bottom, c.bottom);
    EXPECT_EQ(look.m_boxes[0].fill, c.index >= 0 ? button.GetColorByIndex(c.index) : RGB(0, 0, 0));
  }
}

// In a popup a column's ends are the shades with no icon above or below.
TEST(RibbonColorButtonShadesTest, InAPopupTheEndsAreTheShadesWithoutNeighbours) {
  BoxNotingLook look;
  ShadedColorButton button(kFontColor, L"Colour", FALSE, -1, -1);
  // The range covers all 20 standard colours, so box 5 is a shade, and only the neighbour flags
  // decide which of its ends is closed.
  button.SetColumnRanges({MAKELONG(0, 19)});
  CDovoRibbonPaletteIcon icon(&button, 5);
  icon.m_bNoNeighbourTop = TRUE;
  wintest::MemoryCanvas canvas(CSize(22, 22));
  button.DrawIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 22, 22), 5, &icon, kAutomatic);
  // The same icon is drawn twice; clearing the top flag before setting the bottom one keeps the
  // second box from being closed at both ends.
  icon.m_bNoNeighbourTop = FALSE;
  icon.m_bNoNeighbourBottom = TRUE;
  button.DrawIcon(CDC::FromHandle(canvas.dc()), CRect(0, 0, 22, 22), 5, &icon, kAutomatic);
  ASSERT_EQ(look.m_boxes.size(), 2u);
  EXPECT_EQ(look.m_boxes[0].rect, CRect(2, 1, 20, 22));
  EXPECT_TRUE(look.m_boxes[0].top);
  EXPECT_FALSE(look.m_boxes[0].bottom);
  EXPECT_EQ(look.m_boxes[1].rect, CRect(2, 0, 20, 21));
  EXPECT_FALSE(look.m_boxes[1].top);
  EXPECT_TRUE(look.m_boxes[1].bottom);
}

// Built colour items in columns lose 3 pixels of height; a copy keeps the
// ranges and so the height.
TEST(RibbonColorButtonShadesTest, BuiltColumnsOfShadesAreThreePixelsLowerAndACopyKeepsThem) {
  const double scale = dovoGlobalData.m_dpiScale;
  // The scale is shared by the whole program. At 1.0 the sizes below are plain pixels; the old
  // value is put back at the end.
  dovoGlobalData.m_dpiScale = 1.0;
  const struct {
    const char* name;
    bool ranges;
    bool built;
    CSize expected;
  } cases[] = {
      {"plain", false, false, CSize(22, 22)},
      {"ranges, not built", true, false, CSize(22, 22)},
      {"built, no ranges", false, true, CSize(22, 22)},
      {"built ranges", true, true, CSize(22, 19)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShadedColorButton button(kFontColor, L"Colour", FALSE, -1, -1);
    if (c.ranges) button.SetColumnRanges({MAKELONG(0, 4)});
    // The height drops from 22 to 19 only when ranges are set and the items are marked as built;
    // either one alone leaves the box square.
    if (c.built) button.SetColorItemsBuilt();
    button.SetColorBoxSize(22, 22);
    EXPECT_EQ(button.GetImages().GetImageSize(), c.expected);
    ShadedColorButton copy;
    copy.CopyFrom(button);
    // The size is set again on the copy, so the lower height has to come from the ranges and the
    // built mark it took over.
    copy.SetColorBoxSize(22, 22);
    EXPECT_EQ(copy.GetImages().GetImageSize(), c.expected) << "the copy";
  }
  // The loop uses EXPECT checks, which carry on after a failure, so this line is reached. An
  // ASSERT there would return early and leave the scale changed for later tests.
  dovoGlobalData.m_dpiScale = scale;
}

// A large face: the category's white image, over a bar of the colour.
TEST_F(RibbonColorButtonTest, TheFaceShowsItsImageOverABarOfTheColour) {
  CDovoRibbonCategory* category = m_ribbon.GetCategory(0);
  ASSERT_NE(category, nullptr);
  category->GetLargeImages().SetImageSize(CSize(32, 32));
  const HICON icon = ribbontest::MakeIcon(32, RGB(255, 255, 255));
  category->GetLargeImages().AddIcon(icon);
  ::DestroyIcon(icon);
  CDovoRibbonColorButton face(kFontColor + 2, L"Colour", FALSE, -1, 0, RGB(200, 0, 0));
  // The image belongs to the category, so the button has to know its category before it is laid
  // out and drawn.
  face.SetParentCategory(category);
  LayOut(face, CRect(0, 0, 51, 70));
  // The counts below assume the 32-pixel image, so the test stops if the button chose the small
  // layout.
  ASSERT_TRUE(face.IsLargeLayout());
  wintest::MemoryCanvas canvas(CSize(51, 70));
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The background is the system's button colour, so that it does not add to the count of white
  // pixels that stand for the image.
  dc->FillSolidRect(0, 0, 51, 70, ::GetSysColor(COLOR_BTNFACE));
  face.OnDraw(dc);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-color-button.png"));
  // The lowest rows of the image are the bar; above them the image.
  int red = 0;
  int white = 0;
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 51; ++x) {
      red += canvas.pixel(x, y) == RGB(200, 0, 0) ? 1 : 0;
      white += canvas.pixel(x, y) == RGB(255, 255, 255) ? 1 : 0;
    }
  }
  // The bar is as wide as the image and 5 rows high: 160 pixels, counted exactly.
  EXPECT_EQ(red, 32 * 5);
  // The bar leaves 27 of 32 rows to the image, 864 pixels; asking for 640 leaves room for anything
  // drawn over it.
  EXPECT_GE(white, 32 * 20);
}

// A gallery hosted by a colour picker control gives the chosen colour to
// the control alone; hosted by any other window it keeps the ribbon's
// buttons of its command in step.
TEST_F(RibbonColorButtonTest, AGalleryInAPickerControlGivesTheColourToTheControlAlone) {
  const struct {
    const char* name;
    bool picker;
  } cases[] = {{"picker control", true}, {"other window", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the ribbon's button back to red, since the pass before may have changed it.
    m_button->SetColor(RGB(200, 0, 0));
    CDovoColorButton picker;
    CWnd plain;
    if (c.picker) {
      ASSERT_TRUE(
          picker.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(300, 300, 360, 330), m_frame, 0x9370));
    } else {
      ASSERT_TRUE(plain.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(300, 300, 360, 330), m_frame, 0x9370));
    }
    CDovoRibbonColorButton hosted(kFontColor, L"Font Colour", FALSE, -1, -1);
    LayOut(hosted, CRect(0, 0, 50, 30));
    // The class of the host window is all that differs between the two passes.
    hosted.m_pHostWnd = c.picker ? static_cast<CWnd*>(&picker) : &plain;
    hosted.SetColor(RGB(0, 90, 180));
    EXPECT_EQ(hosted.GetColor(), RGB(0, 90, 180));
    if (c.picker) {
      EXPECT_EQ(picker.GetColor(), RGB(0, 90, 180));
      EXPECT_EQ(m_button->GetColor(), RGB(200, 0, 0)) << "the ribbon's button keeps its colour";
    } else {
      // The hosted button carries the same command ID as the ribbon's button, so the ribbon's
      // button takes over the colour.
      EXPECT_EQ(m_button->GetColor(), RGB(0, 90, 180));
    }
    // Lets go of the host before the windows of this pass are destroyed.
    hosted.m_pHostWnd = nullptr;
  }
}

// The popup's two items: the automatic one shows a box of the automatic
// colour beside its label, the other-colours one a wheel of hues.
TEST_F(RibbonColorButtonTest, TheAutomaticItemShowsItsColourAndTheOtherColoursItemAWheel) {
  // Its green is 128, below the 200 the hue test asks for, so the box cannot be mistaken for part
  // of the wheel.
  constexpr COLORREF kAutomaticShade = RGB(0, 128, 64);
  m_button->EnableAutomaticButton(L"Automatic", kAutomaticShade);
  const struct {
    const char* name;
    int kind;
    const wchar_t* label;
    bool box;
    bool wheel;
  } cases[] = {{"automatic", CDovoRibbonColorMenuButton::kAutomatic, L"Automatic", true, false},
               {"other", CDovoRibbonColorMenuButton::kOther, L"More Colours...", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonColorMenuButton item(m_button, c.kind, c.label);
    item.SetRect(CRect(0, 0, 140, 22));
    wintest::MemoryCanvas canvas(CSize(140, 22));
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 140, 22, RGB(255, 255, 255));
    item.OnDraw(dc);
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/ribbon-color-item-") + c.name + ".png"));
    int shade = 0;
    bool red = false, green = false, blue = false;
    for (int y = 0; y < 22; ++y) {
      // Only the left 22 x 22 square is scanned, which is where the picture is drawn.
      for (int x = 0; x < 22; ++x) {
        const COLORREF pixel = canvas.pixel(x, y);
        shade += pixel == kAutomaticShade ? 1 : 0;
        const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
        // A pixel counts as a hue when one channel is above 200 and the other two are below 90.
        // White fails, as all its channels are 255.
        red = red || (r > 200 && g < 90 && b < 90);
        green = green || (g > 200 && r < 90 && b < 90);
        blue = blue || (b > 200 && r < 90 && g < 90);
      }
    }
    // More than 50 pixels of the exact shade are needed, so a few stray ones do not pass for a
    // box.
    EXPECT_EQ(shade > 50, c.box);
    EXPECT_EQ(red && green && blue, c.wheel);
  }
}

TEST_F(RibbonColorButtonTest, AQuickAccessCopyShowsTheNewColour) {
  m_ribbon.GetQuickAccessToolbar().SetCommands(m_ribbon, {kFontColor});
  std::vector<CDovoBaseRibbonElement*> elements;
  m_ribbon.GetElementsByID(kFontColor, elements);
  CDovoRibbonColorButton* copy = nullptr;
  for (CDovoBaseRibbonElement* element : elements) {
    auto* button = dynamic_cast<CDovoRibbonColorButton*>(element);
    // The search by ID also returns the panel's button, so the copy is told apart by not being
    // m_button and by being in quick access mode.
    if (button != nullptr && button != m_button && button->IsQATMode()) copy = button;
  }
  ASSERT_NE(copy, nullptr);
  // The copy has the automatic colour that was set on the original before the copy was made.
  EXPECT_EQ(copy->GetAutomaticColor(), RGB(10, 20, 30));

  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<CDovoRibbonPaletteIcon*> boxes = Boxes(*popup);
  ASSERT_GT(boxes.size(), 5u);
  boxes[5]->OnClick(boxes[5]->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  const COLORREF chosen = m_button->GetColorByIndex(5);
  EXPECT_EQ(m_button->GetColor(), chosen);
  EXPECT_EQ(copy->GetColor(), chosen);
  // Two buttons change colour, but the click sends the command once.
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kFontColor}));
}

TEST_F(RibbonColorButtonTest, ABoxsTipIsItsColourNameOrItsHexValue) {
  m_button->SetColor(RGB(255, 0, 0));
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<CDovoRibbonPaletteIcon*> boxes = Boxes(*popup);
  ASSERT_FALSE(boxes.empty());
  const COLORREF first = m_button->GetColorByIndex(0);
  CString expected;
  // Two hexadecimal digits for each of red, green and blue; a value of 10 would show as 0A.
  expected.Format(L"Hex={%02X,%02X,%02X}", GetRValue(first), GetGValue(first), GetBValue(first));
  EXPECT_STREQ(m_button->GetIconToolTip(boxes[0]).GetString(), expected.GetString());
  // The names are shared by the whole program. A name entered here wins over the hex text; the map
  // is emptied below so that other tests see hex values again.
  CDovoColorBar::m_ColorNames[first] = L"Black";
  EXPECT_STREQ(m_button->GetIconToolTip(boxes[0]).GetString(), L"Black");
  CDovoColorBar::m_ColorNames.clear();

  CDovoRibbonColorButton named(kFontColor + 1, L"Other", FALSE, -1, -1);
  CPalette palette;
  // Red 255, green 128 and blue 0 give the FF,80,00 expected below.
  PALETTEENTRY entry = {255, 128, 0, 0};
  // Version 0x300 and an entry count of 1 are what CreatePalette needs to accept this single-entry
  // table.
  LOGPALETTE logical = {0x300, 1, {entry}};
  ASSERT_TRUE(palette.CreatePalette(&logical));
  named.SetPalette(&palette);
  CDovoRibbonPaletteIcon box(&named, 0);
  EXPECT_STREQ(named.GetIconToolTip(&box).GetString(), L"Hex={FF,80,00}");
  // A button that takes its colours from a palette has boxes of 16 x 16, against 22 x 22 without
  // one.
  EXPECT_EQ(named.GetColorBoxSize(), CSize(16, 16)) << "a palette's boxes";
}

TEST_F(RibbonColorButtonTest, WithoutAPaletteTheGridHoldsTwentyBoxesFivePerRowEachTwentyTwoSquare) {
  EXPECT_EQ(m_button->GetColors().size(), 20u);
  CDovoRibbonPanelMenu* popup = Open();
  ASSERT_NE(popup, nullptr);
  const std::vector<CDovoRibbonPaletteIcon*> boxes = Boxes(*popup);
  ASSERT_EQ(boxes.size(), 20u);
  std::vector<LONG> rowTops;
  for (CDovoRibbonPaletteIcon* box : boxes) {
    EXPECT_EQ(box->GetRect().Size(), CSize(22, 22));
    // The boxes come row by row, so a top that differs from the last one noted starts a new row.
    if (rowTops.empty() || rowTops.back() != box->GetRect().top) rowTops.push_back(box->GetRect().top);
  }
  EXPECT_EQ(rowTops.size(), 4u);
  for (size_t index = 0; index < boxes.size(); ++index) {
    // Box 7 belongs to row 7 / 5 = 1, the second; 20 boxes in rows of five make the 4 rows checked
    // above.
    EXPECT_EQ(boxes[index]->GetRect().top, rowTops[index / 5]) << "box " << index;
  }
  popup->RedrawWindow();
  const wintest::MemoryCanvas screen = wintest::captureWindow(popup->GetSafeHwnd());
  // The picture is an extra: if the window could not be captured, it is skipped and the test does
  // not fail.
  if (screen.valid()) {
    EXPECT_TRUE(wintest::savePng(screen, TEST_OUTPUT_DIR "/ribbon-color-button-popup.png"));
  }
}

// Whether the popup makes the standard group at each opening or keeps the
// one the ribbon's description added for good.
TEST_F(RibbonColorButtonTest, TheFramesDocumentColoursFormAGroupThatIsGoneUnlessAnsweredAgain) {
  for (const BOOL built : {FALSE, TRUE}) {
    SCOPED_TRACE(built ? "standard group kept" : "standard group made at each opening");
    // Both passes use the same frame, so the count restarts to show one request for each opening.
    m_frame->m_asked = 0;
    if (built) {
      // Replaces the button's groups with one fixed group of 20 and marks the items as built, so
      // that later openings keep it.
      m_button->Clear();
      m_button->AddGroup(L"", 20);
      m_button->SetColorItemsBuilt();
    }
    m_button->SetDocumentColors(L"Document Colours");
    m_frame->m_documentColors = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3)};
    CDovoRibbonPanelMenu* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(m_frame->m_asked, 1);
    std::vector<CDovoRibbonPaletteIcon*> boxes = Boxes(*popup);
    // The 20 standard boxes plus the frame's 3 colours.
    ASSERT_EQ(boxes.size(), 23u);
    // Document colours start at index 20, so 21 is the second of them.
    EXPECT_EQ(m_button->GetColorByIndex(boxes[21]->GetIndex()), RGB(2, 2, 2));
    BOOL captioned = FALSE;
    for (CDovoRibbonLabel* label : ElementsOf<CDovoRibbonLabel>(*popup)) {
      captioned = captioned || label->GetText().Find(L"Document Colours") >= 0;
    }
    EXPECT_TRUE(captioned);

    m_frame->m_highlighted.clear();
    // Box 22 is the third document colour. Highlighting it changes the highlighted colour and also
    // reaches the frame as a message carrying the index 22.
    boxes[22]->OnHighlight(TRUE);
    EXPECT_EQ(m_button->GetHighlightedColor(), RGB(3, 3, 3));
    EXPECT_EQ(m_frame->m_highlighted, (std::vector<int>{22}));

    m_button->ClosePopupMenu();
    wintest::pumpPendingMessages();
    // With nothing to answer on the next request, the group must vanish and the count fall back to
    // 20, whichever way the standard group was made.
    m_frame->m_documentColors.clear();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(m_frame->m_asked, 2);
    EXPECT_EQ(Boxes(*popup).size(), 20u);
    EXPECT_TRUE(ElementsOf<CDovoRibbonLabel>(*popup).size() <= 1u) << "no document caption";
    EXPECT_EQ(m_button->GetHighlightedColor(), kAutomatic) << "reset at every opening";
    m_button->ClosePopupMenu();
    wintest::pumpPendingMessages();
  }
}

// The colour dialog's choice goes to the element and its command; a cancel
// changes nothing.
TEST_F(RibbonColorButtonTest, TheOtherColoursItemTakesTheColourDialogsChoice) {
  const struct {
    const char* name;
    int button;
    COLORREF expected;
    size_t commands;
  } cases[] = {{"OK", IDOK, RGB(12, 34, 56), 1}, {"Cancel", IDCANCEL, RGB(200, 0, 0), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every pass starts from the same red with an empty command list, so neither case depends on
    // the one before.
    m_button->SetColor(RGB(200, 0, 0));
    m_frame->m_commands.clear();
    CDovoRibbonPanelMenu* popup = Open();
    ASSERT_NE(popup, nullptr);
    CDovoRibbonColorMenuButton* other = Item(*popup, CDovoRibbonColorMenuButton::kOther);
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(other->GetToolTipText().GetString(), L"More Colours...");
    COLORREF offered = 0;
    // Set up before the click, because the click does not return until the modal dialog ends; the
    // callback acts on the dialog while the call is waiting.
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND window) {
      // FromHandlePermanent gives the C++ object MFC has attached to the window, not a temporary
      // wrapper, so the cast can find the real dialog class.
      auto* dialog = dynamic_cast<CDovoColorDialog*>(CWnd::FromHandlePermanent(window));
      ASSERT_NE(dialog, nullptr);
      // Read before SetNewColor, so that it holds the colour the dialog was opened with.
      offered = dialog->GetColor();
      // The new colour is set for Cancel as well, so that case shows the choice being dropped and
      // not merely absent.
      dialog->SetNewColor(RGB(12, 34, 56));
      dialog->EndDialog(c.button);
    });
    EXPECT_TRUE(m_button->OnClickPaletteSubItem(other, popup->GetRibbonBar()));
    wintest::pumpPendingMessages();
    // Shows that the dialog came up and the callback ran; otherwise offered would still hold its
    // starting 0.
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(offered, RGB(200, 0, 0)) << "the dialog opens on the current colour";
    EXPECT_EQ(m_button->GetColor(), c.expected);
    EXPECT_EQ(m_frame->m_commands.size(), c.commands);
    // The popup is gone by now, so the popup and other pointers from this pass must not be used
    // after the click.
    EXPECT_EQ(m_button->m_pPopupMenu, nullptr) << "the popup closed for the dialog";
  }
}

}  // namespace
