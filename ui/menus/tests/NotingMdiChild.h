#pragma once
#include <afxwin.h>

#include <vector>

// An MDI child that notes the system commands it is given before it carries
// them out.
class NotingChild : public CMDIChildWnd {
 public:
  explicit NotingChild(std::vector<UINT>& heard) : m_heard(heard) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND) m_heard.push_back(static_cast<UINT>(wParam & 0xFFF0));
    return CMDIChildWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::vector<UINT>& m_heard;
};
