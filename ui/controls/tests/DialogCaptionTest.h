#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/DialogTemplate.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameCaptionButton.h"

// A dialog that can have a menu bar from its creation on, as one whose
// template names a menu.
class CaptionTestDialog : public CDovoDialog {
 public:
  BOOL m_withMenu = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE && m_withMenu) {
      HMENU menu = ::CreateMenu();
      ::AppendMenuW(menu, MF_STRING, 100, L"File");
      ::SetMenu(m_hWnd, menu);
    }
    return CDovoDialog::WindowProc(message, wParam, lParam);
  }
};

// A look that draws captions, with caption buttons of 16 x 14, and that
// gives windows a real region when asked to set one.
class CaptionLook : public wintest::RecordingLook {
 public:
  CaptionLook() {
    m_ownerDrawCaption = TRUE;
    m_ncButtonSize = CSize(16, 14);
  }
  BOOL OnSetWindowRegion(CWnd* pWnd, int cx, int cy) override {
    const BOOL set = RecordingLook::OnSetWindowRegion(pWnd, cx, cy);
    if (set) pWnd->SetWindowRgn(::CreateRoundRectRgn(0, 0, cx + 1, cy + 1, 8, 8), TRUE);
    return set;
  }
};

// Shown modeless dialogs without controls, made from templates in memory,
// whose frames the caption look was offered; all destroyed afterwards.
class DialogCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override { m_look = std::make_unique<CaptionLook>(); }
  void TearDown() override {
    for (const auto& dialog : m_dialogs) {
      if (dialog->GetSafeHwnd() != nullptr) dialog->DestroyWindow();
    }
    m_dialogs.clear();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // WS_POPUP, WS_CAPTION and WS_VISIBLE are added to the style.
  CaptionTestDialog& OpenDialog(DWORD style, DWORD exStyle = 0, BOOL withMenu = FALSE) {
    auto dialog = std::make_unique<CaptionTestDialog>();
    dialog->m_withMenu = withMenu;
    dialog->EnableVisualManagerStyle(TRUE, TRUE);
    const wintest::DialogTemplate dialogTemplate(style | WS_POPUP | WS_CAPTION | WS_VISIBLE, exStyle,
                                                 {10, 10, 230, 130}, L"Caption");
    EXPECT_TRUE(dialog->CreateIndirect(dialogTemplate.get()));
    dialog->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
    m_dialogs.push_back(std::move(dialog));
    return *m_dialogs.back();
  }

  static std::vector<UINT> ButtonHits(const CDovoDlgImpl& impl) {
    std::vector<UINT> hits;
    for (POSITION position = impl.m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
      hits.push_back(static_cast<CDovoFrameCaptionButton*>(impl.m_lstCaptionSysButtons.GetNext(position))->m_nHit);
    }
    return hits;
  }

  static CDovoFrameCaptionButton* Button(const CDovoDlgImpl& impl, UINT hit) {
    for (POSITION position = impl.m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoFrameCaptionButton*>(impl.m_lstCaptionSysButtons.GetNext(position));
      if (button->m_nHit == hit) return button;
    }
    return nullptr;
  }

  // The centre of a caption button on the screen.
  static CPoint ScreenCentre(CWnd& dialog, const CDovoFrameCaptionButton& button) {
    CRect window;
    dialog.GetWindowRect(window);
    return window.TopLeft() + button.GetRect().CenterPoint();
  }

  // Where the client area starts on the screen.
  static CPoint ClientOrigin(CWnd& dialog) {
    CPoint origin(0, 0);
    dialog.ClientToScreen(&origin);
    return origin;
  }

  static LPARAM Packed(CPoint point) { return MAKELPARAM(point.x, point.y); }

  std::unique_ptr<CaptionLook> m_look;

 private:
  std::vector<std::unique_ptr<CaptionTestDialog>> m_dialogs;
};
