#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CMainFrame.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/MailboxDetection.h"
#include "resources/app/ShellResourceIds.h"

namespace {

constexpr WPARAM kRootOnly = 1;
constexpr UINT_PTR kWizardTimer = 3;

// The program's main frame made in this process with its panes, the source
// wizard it would open at start-up left out.
class FrameFolderTree : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"FrameFolderTreeTests");
    frame_ = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(frame_->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    frame_->KillTimer(kWizardTimer);
    ASSERT_NE(frame_->m_pFolderTree, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();  // deletes the frame
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
};

// The tree fills from the frame's root folder: nothing while it is empty,
// the folder itself as a root item once the frame holds one.
TEST_F(FrameFolderTree, TheTreeFillsFromTheFramesRootFolder) {
  CMyNewTreeCtl& tree = *frame_->m_pFolderTree;
  EXPECT_EQ(tree.SendMessage(UWM_FILL_TREE, kRootOnly, 0), 1);
  EXPECT_EQ(tree.GetCount(), 0u);

  frame_->m_strRootFolder = L"C:\\Mail\\Local Folders";
  EXPECT_EQ(tree.SendMessage(UWM_FILL_TREE, kRootOnly, 0), 1);
  const HTREEITEM root = tree.GetRootItem();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(tree.GetItemText(root), frame_->m_strRootFolder);
  const auto* record = reinterpret_cast<const MailboxTreeItem*>(tree.GetItemData(root));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, kRootFolderItem);
  EXPECT_EQ(record->path, frame_->m_strRootFolder);
}

}  // namespace
