/*
 * Drives a push-button-like control that shows a gallery of items in a popup, both as bare objects
 * and inside real windows. The fixture places two such controls with one ID in two separate frames
 * that record commands, beside a main frame that owns the ribbon. A simulated click opens the
 * popup, a click on an item reports the ID to the control's own parent, and the selection is
 * shared through the ID. That shared selection outlives a single control, so it is reset before
 * and after each fixture test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonComboGalleryCtrl.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;

constexpr UINT kStyleCombo = 0x9601;

TEST(RibbonComboGalleryItemsTest, AnItemWithoutADescriptionGetsABlankOneOnceAnyHasOne) {
  // Stays in scope for the whole loop, because the item heights below are judged by its line
  // height.
  FixedTextMeasure measure;
  ribbontest::ScreenDC dc;
  struct Case {
    const char* name;
    LPCTSTR first;
    LPCTSTR second;
  };
  // The part before the line break is the label and the rest the description. Both orders are
  // tried because a plain item may already be listed when the first described one arrives, or may
  // come after it.
  const Case cases[] = {{"described first", L"Red\nWarm colour", L"Blue"},
                        {"described second", L"Blue", L"Red\nWarm colour"}};
  for (const Case& c : cases) {
    CDovoRibbonComboGalleryCtrl combo;
    EXPECT_EQ(0, combo.AddItem(c.first)) << c.name;
    EXPECT_EQ(1, combo.AddItem(c.second)) << c.name;
    const std::vector<CDovoBaseRibbonElement*>& items = combo.GetGallery().GetIcons();
    ASSERT_EQ(2u, items.size()) << c.name;
    for (CDovoBaseRibbonElement* item : items) {
      // The filler is a single space, not an empty string.
      const CString expected = item->GetText() == L"Red" ? CString(L"Warm colour") : CString(L" ");
      EXPECT_EQ(expected, item->m_strDescription) << c.name;
    }
    // Label on top and a second line under it, for both.
    EXPECT_EQ(items[0]->GetSize(dc.get()).cy, items[1]->GetSize(dc.get()).cy) << c.name;
    EXPECT_GE(items[1]->GetSize(dc.get()).cy, 2 * FixedTextMeasure::kLineHeight) << c.name;
  }
}

// The images are as high as the strip: the print page's 32-pixel collation
// strip gives 32 x 32 images, one per 32 pixels of its width.
TEST(RibbonComboGalleryImagesTest, TheImagesAreAsHighAsTheirStrip) {
  constexpr UINT kCollationStrip = 17150;
  // Holds the scale at 1.0, so that the sizes below can be compared in plain pixels.
  const ribbontest::DpiScale dpi(1.0);
  CDovoRibbonComboGalleryCtrl combo;
  combo.SetImages(kCollationStrip, 32);
  CDovoToolBarImages& images = combo.GetGallery().GetImages();
  BITMAP strip = {};
  ASSERT_NE(0, ::GetObject(images.GetImageWell(), sizeof(strip), &strip));
  // Establishes that the strip really is 32 high before the image size is compared with it.
  ASSERT_EQ(32, strip.bmHeight);
  EXPECT_EQ(CSize(32, 32), images.GetImageSize());
  // The count follows from the width: a strip 96 px wide would give three images.
  EXPECT_EQ(strip.bmWidth / 32, images.GetCount());
}

// A main frame with a ribbon, and a dialog stand-in with two controls of one ID.
class RibbonComboGalleryCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    CDovoRibbonPaletteButton::ResetSelections();
    // A test program may already have an application object; one is created only if it has not,
    // and it then lives as long as the fixture.
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"RibbonComboGalleryCtrlTest");
    m_main = new CDovoFrameWnd;
    ASSERT_TRUE(m_main->Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 700, 500)));
    m_mainWindow = m_main->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_main));
    m_main->m_Impl.m_pRibbonBar = &m_ribbon;
    // Remembered so that TearDown can put it back before the main frame is destroyed; otherwise
    // the application would point at a deleted frame.
    m_savedMainWnd = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = m_main;
    for (auto& dialog : m_dialogs) {
      dialog = new wintest::RibbonRecordingFrame<CFrameWnd>;
      ASSERT_TRUE(dialog->Create(nullptr, L"Dialog", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 400)));
      // CFrameWnd objects delete themselves with their windows, so TearDown works from these
      // handles and not from the pointers.
      m_dialogWindows.push_back(dialog->GetSafeHwnd());
    }
    // Both controls get the same ID but different parents, which lets a test tell which parent was
    // notified.
    for (size_t index = 0; index < 2; ++index) {
      ASSERT_TRUE(m_combos[index].Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 210, 40),
                                         m_dialogs[index], kStyleCombo));
    }
  }

  void TearDown() override {
    // The order matters: popups close and their messages drain first, then the controls go while
    // their parents still exist, then the frames. The global popup state is reset last, when no
    // window uses it.
    for (auto& combo : m_combos) combo.GetGallery().ClosePopupMenu();
    wintest::pumpPendingMessages();
    for (auto& combo : m_combos) combo.DestroyWindow();
    for (HWND dialog : m_dialogWindows) {
      if (::IsWindow(dialog)) ::DestroyWindow(dialog);
    }
    AfxGetApp()->m_pMainWnd = m_savedMainWnd;
    if (::IsWindow(m_mainWindow)) ::DestroyWindow(m_mainWindow);
    wintest::pumpPendingMessages();
    DovoResetPopupMenuBarGlobals();
    CDovoRibbonPaletteButton::ResetSelections();
  }

  static void Click(CDovoRibbonComboGalleryCtrl& combo) {
    // SendMessage returns after the control has handled the press, so callers can check the popup
    // state straight away. No button-up is sent; the press alone opens or closes.
    combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
  }

  static CDovoRibbonPanelMenu* Popup(CDovoRibbonComboGalleryCtrl& combo) {
    // Gives null both when nothing is open and when the popup is of another type.
    return dynamic_cast<CDovoRibbonPanelMenu*>(combo.GetGallery().m_pPopupMenu);
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CWnd* m_savedMainWnd = nullptr;
  CDovoFrameWnd* m_main = nullptr;
  HWND m_mainWindow = nullptr;
  CDovoRibbonBar m_ribbon;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_dialogs[2] = {};
  std::vector<HWND> m_dialogWindows;
  CDovoRibbonComboGalleryCtrl m_combos[2];
};

TEST_F(RibbonComboGalleryCtrlTest, WithoutItemsItDoesNotOpen) {
  // Identical clicks before and after adding an item show that the empty list, not the click
  // position, kept it closed.
  Click(m_combos[0]);
  EXPECT_FALSE(m_combos[0].GetGallery().IsDroppedDown());
  m_combos[0].AddItem(L"Plain");
  Click(m_combos[0]);
  EXPECT_TRUE(m_combos[0].GetGallery().IsDroppedDown()) << "the same click opens a control with an item";
}

TEST_F(RibbonComboGalleryCtrlTest, AClickWhileOpenClosesIt) {
  m_combos[0].AddItem(L"Plain");
  Click(m_combos[0]);
  CDovoRibbonPanelMenu* popup = Popup(m_combos[0]);
  ASSERT_NE(nullptr, popup);
  // The second click may destroy the popup object, so the handle is what gets checked afterwards.
  const HWND popupWindow = popup->GetSafeHwnd();
  Click(m_combos[0]);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(popupWindow));
  EXPECT_FALSE(m_combos[0].GetGallery().IsDroppedDown());
}

TEST_F(RibbonComboGalleryCtrlTest, TheDialogHearsTheControlsIdAndControlsWithItShareTheSelection) {
  for (auto& combo : m_combos) {
    for (LPCTSTR item : {L"Normal", L"Heading\nLarge and bold", L"Quote"}) combo.AddItem(item);
  }
  Click(m_combos[0]);
  CDovoRibbonPanelMenu* popup = Popup(m_combos[0]);
  ASSERT_NE(nullptr, popup);
  CDovoRibbonPanel* panel = popup->GetRibbonBar()->GetPanel();
  ASSERT_EQ(3, panel->GetCount());
  // One item a row, each as wide as the control at least.
  CRect client;
  m_combos[0].GetClientRect(client);
  // In whole pixels this means the first row's bottom is at or above the second row's top: rows
  // may touch but not overlap.
  EXPECT_LT(panel->GetElement(0)->GetRect().bottom, panel->GetElement(1)->GetRect().top + 1);
  EXPECT_GE(panel->GetElement(1)->GetRect().Width(), client.Width());
  auto* heading = dynamic_cast<CDovoRibbonPaletteIcon*>(panel->GetElement(1));
  ASSERT_NE(nullptr, heading);
  heading->OnClick(heading->GetRect().CenterPoint());
  wintest::pumpPendingMessages();
  // The command must reach the frame that holds the clicked control, exactly once.
  EXPECT_EQ(std::vector<UINT>{kStyleCombo}, m_dialogs[0]->m_commands);
  EXPECT_EQ(1, m_combos[0].GetSelectedItem());

  // The second control still reports its first item here; it picks up the shared choice on
  // opening, not at the moment the choice is made.
  EXPECT_EQ(0, m_combos[1].GetSelectedItem());
  Click(m_combos[1]);
  EXPECT_EQ(1, m_combos[1].GetSelectedItem()) << "the other control learns the choice when it opens";
  // Taking over the selection must not look like a user's choice, so its own parent receives no
  // command.
  EXPECT_TRUE(m_dialogs[1]->m_commands.empty());
}

}  // namespace

namespace {

// Text pixels in the control's item area, left of its arrow.
int InkInItemArea(CDovoRibbonComboGalleryCtrl& combo, const char* picture) {
  CRect client;
  combo.GetClientRect(client);
  wintest::MemoryCanvas canvas(client.Size());
  // Painting into a memory canvas keeps the result independent of windows that cover the control
  // on screen.
  combo.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  if (picture != nullptr) {
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/") + picture));
  }
  // The left half, inset by 4 px, keeps clear of the border and the arrow. A client area of 200 x
  // 30 gives 96 x 22, or 2112 pixels.
  CRect items(4, 4, client.Width() / 2, client.Height() - 4);
  // Sampled at x = 2, just outside the item area, so the text cannot affect it. Whatever differs
  // from this colour counts as ink.
  const COLORREF background = canvas.pixel(2, client.Height() / 2);
  return items.Width() * items.Height() - canvas.countPixels(background, items);
}

TEST_F(RibbonComboGalleryCtrlTest, TheControlShowsTheSelectedItemAndNothingAfterRemoveAll) {
  m_combos[0].AddItem(L"Heading\nLarge and bold");
  m_combos[0].AddItem(L"Quote");
  m_combos[0].SelectItem(0);
  EXPECT_GT(InkInItemArea(m_combos[0], "ribbon-combo-gallery.png"), 20);
  m_combos[0].RemoveAll();
  EXPECT_EQ(-1, m_combos[0].GetSelectedItem());
  // Every call paints a new canvas, so zero ink means the control no longer draws the removed
  // item.
  EXPECT_EQ(0, InkInItemArea(m_combos[0], nullptr));
}

}  // namespace
