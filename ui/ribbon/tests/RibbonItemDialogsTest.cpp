/*
 * Runs the rename dialog and the ribbon item dialog for real, in their own modal loops, and checks
 * what they show and what they hand back. RunWith starts a dialog and carries out a test's steps
 * while its window exists; the steps read controls, type, click or resize, and finish by pressing
 * a button. Whatever they see is stored in locals of the test, which are compared once DoModal has
 * returned. Two tests also save a picture of the dialog.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/mfc/tests/CStringPrinting.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/ribbon/CDovoRenameDlg.h"
#include "ui/ribbon/CDovoRibbonItemDlg.h"

namespace {

using wintest::ModalDriver;

// Runs the dialog modally with the steps inside its loop; the steps end it.
INT_PTR RunWith(CDialog& dialog, const std::function<void(HWND)>& steps) {
  // The driver has to exist before DoModal, which does not return until the dialog is closed.
  // Steps that never press OK or Cancel would leave the loop running.
  ModalDriver driver(ModalDriver::Awaited::dialog, steps);
  const INT_PTR result = dialog.DoModal();
  EXPECT_TRUE(driver.ran());
  return result;
}

CString ItemText(HWND dialog, UINT id) {
  CString text;
  CWnd::FromHandle(::GetDlgItem(dialog, static_cast<int>(id)))->GetWindowText(text);
  return text;
}

// Sends the command a button click would send, without the button's handle. SendMessage returns
// only after the dialog has handled it, so this belongs at the end of the steps.
void Press(HWND dialog, int id) { ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// The name typed comes back with OK, even an empty one; Cancel leaves the caller's.
TEST(RibbonRenameDialog, OkReturnsTheTypedNameAndCancelKeepsTheCallers) {
  const struct {
    const char* what;
    CString typed;
    int button;
    CString name;
  } cases[] = {
      {"renamed", L"Start", IDOK, L"Start"},
      {"emptied", L"", IDOK, L""},
      {"cancelled", L"Start", IDCANCEL, L"Home"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRenameDlg dialog;
    dialog.m_strName = L"Home";
    CString shown;
    CString caption;
    const INT_PTR result = RunWith(dialog, [&](HWND window) {
      shown = ItemText(window, CDovoRenameDlg::kNameEditId);
      CWnd::FromHandle(window)->GetWindowText(caption);
      ::SetDlgItemText(window, CDovoRenameDlg::kNameEditId, c.typed);
      Press(window, c.button);
    });
    EXPECT_EQ(result, c.button);
    // The text was read before the new name was typed, so it is the caller's name as the dialog
    // first showed it.
    EXPECT_EQ(shown, CString(L"Home"));
    EXPECT_EQ(caption, CString(L"Rename"));
    EXPECT_EQ(dialog.m_strName, c.name);
  }
}

// Gives each test a fresh strip of five plain 16 by 15 images, indexed 0 to 4 in the order of the
// colours. The tests count on that number and click on index 4.
class RibbonItemDialog : public testing::Test {
 protected:
  void SetUp() override {
    m_images.SetImageSize(CSize(16, 15));
    const COLORREF colours[] = {RGB(0, 128, 0), RGB(0, 0, 192), RGB(192, 96, 0), RGB(128, 0, 128), RGB(200, 0, 0)};
    for (const COLORREF colour : colours) {
      HBITMAP bitmap = wintest::createSolidBitmap(SIZE{16, 15}, colour);
      m_images.AddImage(bitmap, TRUE);
      ::DeleteObject(bitmap);
    }
  }
  // Answers -1 when nothing is selected, the same value a caller puts in m_iSelImage for no image.
  static int SelectedImage(CDovoRibbonItemDlg& dialog) {
    const CDovoToolbarButton* selected = dialog.m_wndButtonsList.m_pSelButton;
    return selected != nullptr ? selected->m_iImage : -1;
  }
  // A click on the cell of the list's button that shows the image.
  static void ClickImage(CDovoRibbonItemDlg& dialog, int image) {
    for (POSITION position = dialog.m_wndButtonsList.m_Buttons.GetHeadPosition(); position != nullptr;) {
      const CDovoToolbarButton* button = dialog.m_wndButtonsList.m_Buttons.GetNext(position);
      if (button->m_iImage != image) continue;
      // Button rectangles do not include scrolling, while mouse messages use what is visible. With
      // a centre at y 60 and a scroll offset of 20, the click goes to y 40.
      const CPoint point = button->m_rect.CenterPoint() - CSize(0, dialog.m_wndButtonsList.m_iScrollOffset);
      dialog.m_wndButtonsList.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
      dialog.m_wndButtonsList.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
      return;
    }
    ADD_FAILURE() << "no button shows image " << image;
  }
  CDovoToolBarImages m_images;
};

TEST_F(RibbonItemDialog, TheListShowsEveryImageAndSelectsTheCallersOne) {
  for (const int given : {-1, 0, 3}) {
    SCOPED_TRACE(given);
    CDovoRibbonItemDlg dialog(m_images);
    dialog.m_strName = L"Paste";
    dialog.m_iSelImage = given;
    // -2 is neither an index nor the -1 of an empty selection, so steps that never ran cannot pass
    // for a right answer.
    int selected = -2;
    int count = 0;
    CString shown;
    RunWith(dialog, [&](HWND window) {
      selected = SelectedImage(dialog);
      count = static_cast<int>(dialog.m_wndButtonsList.m_Buttons.GetCount());
      shown = ItemText(window, CDovoRibbonItemDlg::kNameEditId);
      Press(window, IDCANCEL);
    });
    EXPECT_EQ(selected, given);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(shown, CString(L"Paste"));
  }
}

// A clicked image and the typed name become the caller's only with OK.
TEST_F(RibbonItemDialog, AClickedImageCountsOnlyWithOk) {
  const struct {
    const char* what;
    int button;
    int image;
    CString name;
  } cases[] = {{"OK", IDOK, 4, L"Mine"}, {"Cancel", IDCANCEL, 1, L"Paste"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoRibbonItemDlg dialog(m_images);
    dialog.m_strName = L"Paste";
    dialog.m_iSelImage = 1;
    int clicked = -2;
    const INT_PTR result = RunWith(dialog, [&](HWND window) {
      ClickImage(dialog, 4);
      clicked = SelectedImage(dialog);
      ::SetDlgItemText(window, CDovoRibbonItemDlg::kNameEditId, L"Mine");
      Press(window, c.button);
    });
    EXPECT_EQ(result, c.button);
    // The list's selection moves to 4 in both rows. With Cancel, m_iSelImage still holds the
    // caller's 1, so the dialog copies the selection back only on OK.
    EXPECT_EQ(clicked, 4);
    EXPECT_EQ(dialog.m_iSelImage, c.image);
    EXPECT_EQ(dialog.m_strName, c.name);
  }
}

// Enlarging the dialog grows the image list; the name and the buttons keep
// their distance to the bottom and right edges.
TEST_F(RibbonItemDialog, EnlargingGrowsTheImageList) {
  CDovoRibbonItemDlg dialog(m_images);
  dialog.m_iSelImage = 2;
  CSize listGrowth;
  CSize okFromCorner;
  CSize okFromCornerBefore;
  int editFromBottom = 0;
  int editFromBottomBefore = 0;
  int editWidthGrowth = 0;
  RunWith(dialog, [&](HWND window) {
    CWnd* wnd = CWnd::FromHandle(window);
    // Window rectangles come in screen coordinates; turning them into the dialog's client
    // coordinates lets them be compared with the client area before and after the resize.
    const auto measure = [&](CRect& list, CRect& edit, CRect& ok, CRect& client) {
      wnd->GetClientRect(client);
      // The first entry must spell out its pair type, because the bare braces after it take their
      // type from it.
      for (auto [id, rect] : {std::pair<UINT, CRect*>{CDovoRibbonItemDlg::kImageListId, &list},
                              {CDovoRibbonItemDlg::kNameEditId, &edit},
                              {static_cast<UINT>(IDOK), &ok}}) {
        wnd->GetDlgItem(static_cast<int>(id))->GetWindowRect(rect);
        wnd->ScreenToClient(rect);
      }
    };
    CRect list, edit, ok, client;
    measure(list, edit, ok, client);
    okFromCornerBefore = client.BottomRight() - ok.BottomRight();
    editFromBottomBefore = client.bottom - edit.bottom;
    const CSize before(list.Width(), list.Height());
    const int editWidth = edit.Width();
    CRect frame;
    wnd->GetWindowRect(frame);
    // The position 0, 0 is ignored because of SWP_NOMOVE. The borders keep their size, so the
    // client area grows by the same 80 and 60. The dialog gets its size message within this call,
    // so the controls can be measured right after it.
    wnd->SetWindowPos(nullptr, 0, 0, frame.Width() + 80, frame.Height() + 60, SWP_NOMOVE | SWP_NOZORDER);
    measure(list, edit, ok, client);
    listGrowth = CSize(list.Width() - before.cx, list.Height() - before.cy);
    okFromCorner = client.BottomRight() - ok.BottomRight();
    editFromBottom = client.bottom - edit.bottom;
    editWidthGrowth = edit.Width() - editWidth;
    // Forces the painting now, since the steps hold up the message loop and the capture follows at
    // once.
    wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const wintest::MemoryCanvas shot = wintest::captureWindow(window);
    // A failed capture is passed over here, because the layout is what this test checks; the
    // rename dialog's picture test requires one.
    if (shot.valid()) {
      EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-item-dialog.png"));
    }
    Press(window, IDCANCEL);
  });
  // The list takes up the whole growth in both directions, while the name field grows only in
  // width.
  EXPECT_EQ(listGrowth, CSize(80, 60));
  EXPECT_EQ(okFromCorner, okFromCornerBefore);
  EXPECT_EQ(editFromBottom, editFromBottomBefore);
  EXPECT_EQ(editWidthGrowth, 80);
}

// Checks only that the dialog can be captured and the picture written; how it looks is left to
// whoever opens the file.
TEST(RibbonRenameDialog, TheDialogIsSavedAsAPicture) {
  CDovoRenameDlg dialog;
  dialog.m_strName = L"Clipboard";
  RunWith(dialog, [&](HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const wintest::MemoryCanvas shot = wintest::captureWindow(window);
    EXPECT_TRUE(shot.valid());
    if (shot.valid()) {
      EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/ribbon-rename-dialog.png"));
    }
    Press(window, IDCANCEL);
  });
}

}  // namespace
