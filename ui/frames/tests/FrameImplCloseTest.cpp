/*
 * Sends WM_CLOSE to a frame whose document answers for the user, then looks in the registry for a
 * stored window placement. A refusal must leave the window open, the closing flag clear and no
 * placement stored; a close that goes through destroys the window and stores one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/RegistryValues.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

// A document whose owner asks the user before its frame closes, and hears
// the answer the test gives.
class AskingDocument : public CDocument {
 public:
  BOOL CanCloseFrame(CFrameWnd*) override { return m_answerYes; }
  BOOL m_answerYes = FALSE;
};

class AskingFrame : public CDovoFrameWnd {
 public:
  // With m_asks off the frame has no active document, so there is nobody to refuse the close.
  CDocument* GetActiveDocument() override { return m_asks ? &m_document : nullptr; }
  BOOL m_asks = TRUE;
  AskingDocument m_document;
};

class FrameImplClose : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new AskingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Asking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 450, 350)));
    m_window = m_frame->GetSafeHwnd();
  }
  void TearDown() override {
    // Goes by the kept handle and not by m_frame, since the frame object may already be gone with
    // its window.
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  bool PlacementStored() const {
    const std::wstring key = std::wstring(m_application.WorkspacePath()) + L"WindowPlacement";
    return wintest::readUserValue(key, L"ShowCmd").result == ERROR_SUCCESS;
  }

  SandboxedApplication m_application;
  AskingFrame* m_frame = nullptr;
  HWND m_window = nullptr;
};

TEST_F(FrameImplClose, AFrameThatHearsNoSavesNothing) {
  m_frame->SendMessage(WM_CLOSE);
  EXPECT_TRUE(::IsWindow(m_window));
  EXPECT_FALSE(m_frame->m_bClosing);
  EXPECT_FALSE(PlacementStored());
}

TEST_F(FrameImplClose, AFrameThatClosesSavesItsPlacement) {
  m_frame->m_document.m_answerYes = TRUE;
  m_frame->m_asks = FALSE;
  m_frame->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(m_window));
  EXPECT_TRUE(PlacementStored());
}

}  // namespace
