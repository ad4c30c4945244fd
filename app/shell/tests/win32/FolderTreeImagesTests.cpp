/*
 * Checks the two images of the folder tree, first drawn straight from its image list and then as
 * they appear in a filled tree on screen. Both tests open a FolderViewTestFrame, take its tree and
 * close the frame at the end. The first compares single pixels; the second counts pixels of each
 * figure's colour inside the tree's part of a window capture.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

constexpr WPARAM kRootOnly = 1;
// The image numbers are positions in the tree's image list, so they depend on the order in which
// the images were added.
constexpr int kFolderImage = 0;
constexpr int kMailboxImage = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFolderColour = RGB(220, 170, 50);
constexpr COLORREF kMailboxColour = RGB(40, 90, 170);

// A mailbox file below `parent`, with the image that marks a mailbox.
HTREEITEM InsertMailbox(CTreeCtrl& tree, const wchar_t* name, HTREEITEM parent) {
  // The same image serves for the normal and the selected state, so selecting a mailbox does not
  // change its picture.
  const HTREEITEM item = tree.InsertItem(name, kMailboxImage, kMailboxImage, parent, TVI_LAST);
  tree.SetCheck(item, TRUE);
  return item;
}

}  // namespace

// Each image as the tree draws it over a white background: the figure in its
// colour, the black around it left out.
TEST(FolderTreeImages, TheTreeHasAFolderAndAMailboxImageWithoutTheirBlack) {
  FolderViewTestFrame* frame = FolderViewTestFrame::Open();
  ASSERT_NE(frame, nullptr);
  CImageList* images = frame->Tree().GetImageList(TVSIL_NORMAL);
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(images->GetImageCount(), 2);
  int cx = 0;
  int cy = 0;
  images->GetIconSize(&cx, &cy);
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 16);

  // Both images share one canvas: the folder fills x 0 to 15 and the mailbox x 16 to 31, which is
  // why the mailbox points below are written as 16 plus their own x.
  const wintest::MemoryCanvas drawn = wintest::renderDrawing({32, 16}, [&](HDC dc) {
    const RECT all = {0, 0, 32, 16};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    // ILD_TRANSPARENT leaves masked pixels undrawn, so the white ground shows there; an unmasked
    // black pixel would fail the white cases.
    ImageList_Draw(images->GetSafeHandle(), kFolderImage, dc, 0, 0, ILD_TRANSPARENT);
    ImageList_Draw(images->GetSafeHandle(), kMailboxImage, dc, 16, 0, ILD_TRANSPARENT);
  });
  ASSERT_TRUE(drawn.valid());
  struct Case {
    const char* what;
    POINT point;
    COLORREF colour;
  };
  const Case cases[] = {
      {"the folder's body", {8, 8}, kFolderColour},
      {"the folder's tab", {3, 2}, kFolderColour},
      {"above the folder's body, beside its tab", {12, 2}, kWhite},
      {"the folder's corner", {0, 0}, kWhite},
      {"the mailbox's left edge", {16 + 1, 8}, kMailboxColour},
      {"inside the mailbox", {16 + 8, 10}, kWhite},
      {"below the mailbox", {16 + 8, 14}, kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(drawn.pixel(c.point.x, c.point.y), c.colour) << c.what;
  frame->Close();
}

// A filled root marks a folder, and the mailbox files the source wizard hangs
// below it show theirs.
TEST(FolderTreeImages, AFilledTreeShowsItsFolderAndMailboxImages) {
  FolderViewTestFrame* frame = FolderViewTestFrame::Open();
  ASSERT_NE(frame, nullptr);
  CMyNewTreeCtl& tree = frame->Tree();
  const CString root = L"C:\\Mail\\Local Folders";
  // The tree gets a pointer to the path, so the string must be set and alive when the fill message
  // is sent.
  tree.m_pRootFolder = &root;
  ASSERT_EQ(tree.SendMessage(UWM_FILL_TREE, kRootOnly, 0), 1);
  const HTREEITEM rootItem = tree.GetRootItem();
  ASSERT_NE(rootItem, nullptr);
  int image = -1;
  int selectedImage = -1;
  tree.GetItemImage(rootItem, image, selectedImage);
  EXPECT_EQ(image, kFolderImage);
  EXPECT_EQ(selectedImage, kFolderImage);
  InsertMailbox(tree, L"Inbox", rootItem);
  InsertMailbox(tree, L"Sent", rootItem);
  // The mailboxes are children of the root and are drawn only once it is expanded; the pump then
  // lets the tree paint before the capture.
  tree.Expand(rootItem, TVE_EXPAND);
  wintest::pumpPendingMessages();

  const wintest::MemoryCanvas shot = wintest::captureWindow(frame->m_hWnd);
  ASSERT_TRUE(shot.valid());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/folder-tree-images.png"));
  CRect treeArea;
  tree.GetWindowRect(&treeArea);
  frame->ScreenToClient(&treeArea);
  CRect frameArea;
  frame->GetWindowRect(&frameArea);
  CRect frameClient;
  frame->GetClientRect(&frameClient);
  frame->ClientToScreen(&frameClient);
  // The capture starts at the frame's outer corner, while treeArea is in client coordinates.
  // Adding the client area's offset lines them up: with a border 8 pixels wide, a tree at client x
  // 0 starts at x 8 in the picture.
  treeArea.OffsetRect(frameClient.left - frameArea.left, frameClient.top - frameArea.top);
  // One folder image and two mailbox images of 16 x 16 pixels.
  EXPECT_GT(shot.countPixels(kFolderColour, treeArea), 100);
  // At least 40 pixels are allowed for each mailbox, fewer than for the folder, because the inside
  // of the mailbox figure is not filled with its colour.
  EXPECT_GT(shot.countPixels(kMailboxColour, treeArea), 2 * 40);
  frame->Close();
}
