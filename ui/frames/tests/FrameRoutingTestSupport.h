#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/frames/CDovoFrameWnd.h"

namespace routingtest {

// A library frame that notes the commands and system commands it gets
// instead of carrying them out, and whose caption hit test answers what
// the test says (0 for the system's own). It deletes itself with its window.
class NotingFrame : public CDovoFrameWnd {
 public:
  std::vector<UINT> m_commands;
  std::vector<UINT> m_systemCommands;
  LRESULT m_hit = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        m_commands.push_back(LOWORD(wParam));
        return 0;
      case WM_SYSCOMMAND:
        m_systemCommands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        return 0;
      case WM_NCHITTEST:
        if (m_hit != 0) return m_hit;
        break;
      default:
        break;
    }
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A child window that notes the messages it gets.
class NotingChild : public CWnd {
 public:
  std::vector<UINT> m_messages;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    m_messages.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The shown frame at (100, 100), 500 by 300, destroyed after the test.
class FrameHolder {
 public:
  FrameHolder() {
    m_frame = new NotingFrame;
    m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 400));
    m_handle = m_frame->GetSafeHwnd();
  }
  ~FrameHolder() {
    if (::IsWindow(m_handle)) ::DestroyWindow(m_handle);
  }
  FrameHolder(const FrameHolder&) = delete;
  FrameHolder& operator=(const FrameHolder&) = delete;

  NotingFrame& frame() { return *m_frame; }
  HWND handle() const { return m_handle; }

 private:
  NotingFrame* m_frame;
  HWND m_handle;
};

// The message a window's procedure would get at the client point.
inline MSG MessageAt(const CWnd& window, UINT message, CPoint clientPoint, WPARAM wParam = 0) {
  return MSG{window.GetSafeHwnd(), message, wParam, MAKELPARAM(clientPoint.x, clientPoint.y), 0, {0, 0}};
}

}  // namespace routingtest
