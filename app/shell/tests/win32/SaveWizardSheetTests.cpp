#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CEmlToPstPropertySheet.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// The figures of the save wizard's own icons, and of its Save disk.
const COLORREF kWizardFigure = RGB(150, 90, 30);
const COLORREF kSaveDisk = RGB(40, 80, 150);

class SaveWizardSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    sheet_ = std::make_unique<CEmlToPstPropertySheet>(criteria_, options_, workers_);
    ASSERT_TRUE(sheet_->Create(frame_));
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    if (sheet_ != nullptr && sheet_->GetSafeHwnd() != nullptr) sheet_->DestroyWindow();
    if (frame_ != nullptr) frame_->Close();
  }

  // Pixels of the button's picture within a few steps of the colour.
  int PixelsOf(int button, COLORREF colour) {
    const HWND window = ::GetDlgItem(sheet_->GetSafeHwnd(), button);
    ::UpdateWindow(window);
    const wintest::MemoryCanvas picture = wintest::captureWindow(window);
    int count = 0;
    for (int y = 0; y < picture.size().cy; ++y) {
      for (int x = 0; x < picture.size().cx; ++x) {
        const COLORREF pixel = picture.pixel(x, y);
        const bool matches = std::abs(GetRValue(pixel) - GetRValue(colour)) <= 12 &&
                             std::abs(GetGValue(pixel) - GetGValue(colour)) <= 12 &&
                             std::abs(GetBValue(pixel) - GetBValue(colour)) <= 12;
        count += matches ? 1 : 0;
      }
    }
    return count;
  }
  void Press(int button) {
    sheet_->SendMessage(WM_COMMAND, button, 0);
    wintest::pumpPendingMessages();  // the posted button states
  }

  FolderViewTestFrame* frame_ = nullptr;
  FilterCriteria criteria_;
  SaveOptions options_;
  WorkerControl workers_;
  std::unique_ptr<CEmlToPstPropertySheet> sheet_;
};

// Next, Back and Cancel carry the save wizard's own icons, not the source
// wizard's; on the destination page Next is Save with its disk, and going
// back gives Next its arrow again.
TEST_F(SaveWizardSheet, TheButtonsShowTheWizardsOwnIcons) {
  // The first page has no Back to show.
  EXPECT_GT(PixelsOf(ID_WIZNEXT, kWizardFigure), 4);
  EXPECT_GT(PixelsOf(IDCANCEL, kWizardFigure), 4);
  Press(ID_WIZNEXT);
  EXPECT_GT(PixelsOf(ID_WIZBACK, kWizardFigure), 4);
  wintest::savePng(wintest::captureWindow(sheet_->GetSafeHwnd()), TEST_OUTPUT_DIR "/save-wizard-buttons.png");
  EXPECT_GT(PixelsOf(ID_WIZNEXT, kSaveDisk), 4);
  EXPECT_EQ(PixelsOf(ID_WIZNEXT, kWizardFigure), 0);
  Press(ID_WIZBACK);
  EXPECT_GT(PixelsOf(ID_WIZNEXT, kWizardFigure), 4);
  EXPECT_EQ(PixelsOf(ID_WIZNEXT, kSaveDisk), 0);
}

}  // namespace
