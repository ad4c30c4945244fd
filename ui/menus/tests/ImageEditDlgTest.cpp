#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoImageEditDlg.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// What an update handler says of a palette button.
class NotedCmdUI : public CCmdUI {
 public:
  explicit NotedCmdUI(UINT id) {
    m_nID = id;
    m_nIndexMax = 1;
  }
  void Enable(BOOL bOn) override {
    m_enabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { m_checked = nCheck; }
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
    m_editor = std::make_unique<CDovoImageEditDlg>(&m_bitmap, &m_parent);
    ASSERT_TRUE(m_editor->Create(CDovoImageEditDlg::IDD, &m_parent));
    m_editor->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (::OpenClipboard(m_parent.GetSafeHwnd())) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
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
    ASSERT_TRUE(::OpenClipboard(m_parent.GetSafeHwnd()));
    ::EmptyClipboard();
    ::SetClipboardData(CF_BITMAP, bitmap);
    ::CloseClipboard();
  }
  COLORREF Pixel(int x, int y) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&m_bitmap);
    const COLORREF colour = dc.GetPixel(x, y);
    dc.SelectObject(previous);
    return colour;
  }
  void Command(UINT id) { m_editor->SendMessage(WM_COMMAND, id, 0); }

  CWnd m_parent;
  CBitmap m_bitmap;
  std::unique_ptr<CDovoImageEditDlg> m_editor;
};

TEST_F(ImageEditDlgTest, APastedPictureIsCutAtTheTopLeftOrCentredOnTheButtonFace) {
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
  ASSERT_TRUE(::OpenClipboard(m_parent.GetSafeHwnd()));
  ::EmptyClipboard();
  ::CloseClipboard();
  NotedCmdUI paste(CDovoImageEditDlg::kPaste);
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
  rectangle.DoUpdate(m_editor.get(), TRUE);
  pencil.DoUpdate(m_editor.get(), TRUE);
  EXPECT_EQ(rectangle.m_checked, 1);
  EXPECT_EQ(pencil.m_checked, 0);
}

TEST_F(ImageEditDlgTest, CopyThenClearThenPasteGivesTheImageBack) {
  OfferBitmap(CSize(16, 15));
  Command(CDovoImageEditDlg::kPaste);
  Command(CDovoImageEditDlg::kCopy);
  Command(CDovoImageEditDlg::kClear);
  EXPECT_EQ(Pixel(0, 0), dovoGlobalData.m_colorFace);
  Command(CDovoImageEditDlg::kPaste);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(15, 14), kBlue);
  // What a person sees: the pasted picture in the grid and the preview.
  m_editor->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shown = wintest::captureClient(m_editor->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  EXPECT_TRUE(wintest::savePng(shown, TEST_OUTPUT_DIR "/image-editor.png"));
}

}  // namespace
