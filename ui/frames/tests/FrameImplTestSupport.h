#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/frames/CDovoFrameWnd.h"

namespace frametest {

// A library frame made the plain way, in a sandboxed application with a
// workspace; the frame deletes itself with its window.
class FrameImplTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
    m_window = m_frame->GetSafeHwnd();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxDeleteTempMaps();
  }
  CDovoFrameImpl& impl() { return m_frame->m_Impl; }

  SandboxedApplication m_application;
  CDovoFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
};

// Catches the message box shown while it lives: keeps its text and
// answers it with OK.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher() : m_hook(::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId())) { s_text.Empty(); }
  ~MessageBoxCatcher() { ::UnhookWindowsHookEx(m_hook); }
  MessageBoxCatcher(const MessageBoxCatcher&) = delete;
  MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

  static inline CString s_text;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
      const auto box = reinterpret_cast<HWND>(wParam);
      if (HWND text = ::GetDlgItem(box, 0xFFFF)) {
        wchar_t buffer[256] = {};
        ::GetWindowText(text, buffer, 256);
        s_text = buffer;
        ::PostMessage(box, WM_COMMAND, IDOK, 0);
      }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  HHOOK m_hook;
};

}  // namespace frametest
