#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/menus/CButtonAppearanceDlg.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

// A command no toolbar gives a standard image.
constexpr UINT kCommand = 40901;

// The dialog, shown modeless on a window, for a button of the command with
// a user strip of three 16 x 15 images.
class ButtonAppearanceDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"Bar", WS_POPUP | WS_VISIBLE, CRect(50, 50, 700, 500),
                                  nullptr, 0));
    m_strip.SetImageSize(CSize(16, 15));
    for (const COLORREF colour : {RGB(0, 128, 0), RGB(0, 0, 192), RGB(192, 96, 0)}) {
      // The bitmap is deleted as soon as it is added, so the strip has to hold the pixels itself
      // by then.
      HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, colour);
      m_strip.AddImage(bitmap, TRUE);
      ::DeleteObject(bitmap);
    }
    m_button.m_nID = kCommand;
    m_button.m_strText = L"&Send";
    m_button.m_bText = TRUE;
  }
  // The dialog goes before its parent and its window before the C++ object. The handle is checked
  // because a test may already have destroyed the window.
  void TearDown() override {
    if (m_dialog != nullptr && m_dialog->GetSafeHwnd() != nullptr) m_dialog->DestroyWindow();
    m_dialog.reset();
    m_parent.DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // Assigning the new dialog deletes the previous object, which is why tests that open in a loop
  // destroy the window at the end of each pass.
  void Open(CDovoToolBarImages* strip) {
    m_dialog = std::make_unique<CButtonAppearanceDlg>(&m_button, strip, &m_parent, 0, FALSE);
    ASSERT_TRUE(m_dialog->Create(CButtonAppearanceDlg::IDD, &m_parent));
    m_dialog->ShowWindow(SW_SHOW);
  }
  CWnd* Item(UINT id) { return m_dialog->GetDlgItem(static_cast<int>(id)); }
  UINT Checked(UINT id) { return m_dialog->IsDlgButtonChecked(static_cast<int>(id)); }
  void Click(UINT id) { Item(id)->SendMessage(BM_CLICK); }
  // Sent, not posted, so the OK handler has finished when this returns and the button can be
  // checked at once.
  void PressOk() { m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }
  std::wstring EditText() {
    CString text;
    Item(CButtonAppearanceDlg::kButtonText)->GetWindowText(text);
    return text.GetString();
  }

  CWnd m_parent;
  CDovoToolBarImages m_strip;
  CDovoToolbarButton m_button;
  std::unique_ptr<CButtonAppearanceDlg> m_dialog;
};

// The lock wins over the image: the second button has user image 1, yet it starts on the default
// image with the user controls disabled.
TEST_F(ButtonAppearanceDlgTest, TheStartDependsOnTheButtonsImageAndLock) {
  const struct {
    const char* name;
    BOOL locked;
    BOOL userButton;
    UINT radioOn;
    BOOL userControlsEnabled;
  } cases[] = {
      {"a button whose command has no standard image", FALSE, FALSE, CButtonAppearanceDlg::kUserImage, TRUE},
      {"a locked button with a user image", TRUE, TRUE, CButtonAppearanceDlg::kDefaultImage, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_button.m_bLocked = test.locked;
    m_button.m_bUserButton = test.userButton;
    m_button.m_iUserImage = test.userButton ? 1 : -1;
    Open(&m_strip);
    EXPECT_EQ(Checked(test.radioOn), 1u);
    for (const UINT id :
         {CButtonAppearanceDlg::kImageList, CButtonAppearanceDlg::kNewImage, CButtonAppearanceDlg::kUserImage}) {
      EXPECT_EQ(Item(id)->IsWindowEnabled(), test.userControlsEnabled) << id;
    }
    EXPECT_FALSE(Item(CButtonAppearanceDlg::kEditImage)->IsWindowEnabled()) << "no image chosen to edit";
    m_dialog->DestroyWindow();
  }
}

TEST_F(ButtonAppearanceDlgTest, OkRefusesWhatTheButtonCouldNotShow) {
  const struct {
    const char* name;
    UINT radio;
    const wchar_t* text;
    const wchar_t* refusal;
  } cases[] = {
      {"text only without text", CButtonAppearanceDlg::kTextOnly, L"", L"You should enter a text!"},
      {"image only without image", CButtonAppearanceDlg::kImageOnly, L"Send", L"You should select an image!"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Open(&m_strip);
    Click(test.radio);
    Item(CButtonAppearanceDlg::kButtonText)->SetWindowText(test.text);
    // The hook has to be in place before OK is pressed, since a real message box would hold up the
    // synchronous send until someone answered it.
    wintest::MessageBoxHook boxes(IDOK);
    ASSERT_TRUE(boxes.installed());
    PressOk();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, test.refusal);
    EXPECT_TRUE(m_dialog->IsWindowVisible()) << "the dialog stays";
    EXPECT_EQ(m_button.m_strText, CString(L"&Send")) << "the button is not touched";
    m_dialog->DestroyWindow();
  }
}

// The part from the tab on is kept apart from the edit: "Name\tCtrl+N" is shown as "Name", and OK
// puts "\tCtrl+N" back behind the new text.
TEST_F(ButtonAppearanceDlgTest, TheShortcutTextStaysOutOfTheEditAndComesBack) {
  m_button.m_strText = L"Name\tCtrl+N";
  Open(&m_strip);
  EXPECT_EQ(EditText(), L"Name");
  Click(CButtonAppearanceDlg::kTextOnly);
  Item(CButtonAppearanceDlg::kButtonText)->SetWindowText(L"New name");
  PressOk();
  EXPECT_EQ(m_button.m_strText, CString(L"New name\tCtrl+N"));
  EXPECT_TRUE(m_button.m_bText);
  EXPECT_FALSE(m_button.m_bImage);
}

TEST_F(ButtonAppearanceDlgTest, AChosenUserImageGoesToTheButtonOnOk) {
  Open(&m_strip);
  EXPECT_TRUE(Checked(CButtonAppearanceDlg::kImageAndText));
  // The cast holds because the dialog has attached its own CButtonsList to the control; GetDlgItem
  // then returns that object and not a temporary CWnd.
  auto* list = static_cast<CButtonsList*>(Item(CButtonAppearanceDlg::kImageList));
  // The argument is an image index counted from 0, so 2 is the third image, and the same number
  // must arrive in m_iUserImage.
  ASSERT_TRUE(list->SelectButton(2));
  EXPECT_TRUE(Item(CButtonAppearanceDlg::kEditImage)->IsWindowEnabled());
  // What a person sees: the user images with the third chosen.
  m_dialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_dialog->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/button-appearance.png"));
  PressOk();
  EXPECT_TRUE(m_button.m_bUserButton);
  EXPECT_EQ(m_button.m_iUserImage, 2);
}

// A new image lives in the dialog until OK; on a 32-bit strip the button
// face the editor left is clear.
TEST_F(ButtonAppearanceDlgTest, ANewImageJoinsTheStripOnlyOnOk) {
  CDovoToolBarImages deep;
  deep.SetImageSize(CSize(16, 15));
  void* bits = nullptr;
  HBITMAP first = CDovoDrawManager::CreateBitmap32(CSize(16, 15), &bits);
  // Opaque green: the top byte is the alpha, 0xFF here, which the last check tells apart from the
  // cleared pixels of the new image.
  std::fill_n(static_cast<DWORD*>(bits), 16 * 15, 0xFF008000u);
  deep.AddImage(first, TRUE);
  ::DeleteObject(first);
  ASSERT_EQ(deep.GetBitsPerPixel(), 32);

  // Cancel comes first because it must leave the strip at one image; the OK pass then starts from
  // one and ends with two.
  for (const BOOL ok : {FALSE, TRUE}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    Open(&deep);
    {
      // The driver is created before the click, because the click opens a modal editor and does
      // not return until that editor is closed.
      wintest::ModalDriver editor(wintest::ModalDriver::Awaited::dialog, wintest::ModalDriver::pressDialogButton(IDOK));
      Click(CButtonAppearanceDlg::kNewImage);
      ASSERT_TRUE(editor.ran());
    }
    EXPECT_EQ(deep.GetCount(), 1) << "not before the dialog's OK";
    if (ok) {
      PressOk();
    } else {
      m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    EXPECT_EQ(deep.GetCount(), ok ? 2 : 1);
    m_dialog->DestroyWindow();
  }
  DIBSECTION section = {};
  // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps the size returned
  // is smaller and there would be no pixel pointer to read.
  ASSERT_EQ(::GetObjectW(deep.GetImageWell(), sizeof(section), &section), static_cast<int>(sizeof(section)));
  const auto* pixels = static_cast<const DWORD*>(section.dsBm.bmBits);
  const int stride = section.dsBm.bmWidthBytes / 4;
  // Finds image row 7 in memory. A positive biHeight means the rows are stored bottom up, so the
  // row is counted from the end: with a height of 15, 15 - 1 - 7 = 7.
  const int row = section.dsBmih.biHeight > 0 ? section.dsBm.bmHeight - 1 - 7 : 7;
  // Images lie side by side, 16 pixels wide, so column 16 + 8 is the middle of the second image
  // and column 8 the middle of the first.
  EXPECT_EQ(pixels[row * stride + 16 + 8], 0u) << "the new image is clear where it was button face";
  EXPECT_NE(pixels[row * stride + 8] >> 24, 0u) << "the old one is not";
}

// An open Customize sheet draws the new image with its own editor.
class EditingSheet : public CDovoToolbarCustomize {
 public:
  EditingSheet() : CDovoToolbarCustomize(nullptr) {}
  BOOL EditButtonImage(CWnd* /*pParent*/, CBitmap* pBitmap, int nBitsPerPixel) override {
    m_bitsPerPixel = nBitsPerPixel;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(pBitmap);
    dc.FillSolidRect(0, 0, 16, 15, RGB(255, 0, 0));
    // A bitmap can be selected into only one DC at a time, so it is released here before the
    // dialog uses it again.
    dc.SelectObject(previous);
    return TRUE;
  }
  int m_bitsPerPixel = 0;
};

TEST_F(ButtonAppearanceDlgTest, AnOpenCustomizeSheetEditsTheNewImage) {
  EditingSheet sheet;
  g_pActiveCustomizeSheet = &sheet;
  Open(&m_strip);
  Click(CButtonAppearanceDlg::kNewImage);
  // The sheet is a local object, so the global pointer is cleared as soon as the click, which runs
  // the editor, has returned.
  g_pActiveCustomizeSheet = nullptr;
  EXPECT_EQ(sheet.m_bitsPerPixel, m_strip.GetBitsPerPixel());
  PressOk();
  ASSERT_EQ(m_strip.GetCount(), 4);
  EXPECT_TRUE(m_button.m_bUserButton);
  // The strip held images 0 to 2, so the one appended by OK has index 3.
  EXPECT_EQ(m_button.m_iUserImage, 3) << "the new image is the chosen one";
}

}  // namespace
