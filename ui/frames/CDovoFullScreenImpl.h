#pragma once
#include <afxwin.h>

class CDovoFrameImpl;

// Full-screen mode of a library frame: while it is on, the frame's content
// fills the whole monitor and the frame's window is larger than the screen.
// Every frame implementation embeds one.
class CDovoFullScreenImpl {
 public:
  explicit CDovoFullScreenImpl(CDovoFrameImpl* impl) : m_pImpl(impl) {}
  virtual ~CDovoFullScreenImpl() = default;
  CDovoFullScreenImpl(const CDovoFullScreenImpl&) = delete;
  CDovoFullScreenImpl& operator=(const CDovoFullScreenImpl&) = delete;

  BOOL IsFullScreen() const { return m_bFullScreen; }
  // Puts the frame back where it was before and loads the state it had
  // then, which brings its bars back.
  void LeaveFullScreen(CFrameWnd* frame);
  // The frame may grow to the full-screen rectangle, past the screen's
  // edges; nothing changes outside full screen.
  void FillMinMaxInfo(MINMAXINFO* info) const;

  // The frame's window rectangle in full screen, and before it (screen
  // coordinates).
  CRect m_rectFullScreen;
  CRect m_rectNormal;
  BOOL m_bFullScreen = FALSE;
  // The frame implementation that embeds this object.
  CDovoFrameImpl* m_pImpl;
  // The command that switches full screen on and off; -1 while the mode
  // is not enabled, and then nothing here does anything.
  UINT m_uiFullScreenCmd = static_cast<UINT>(-1);
  // The workspace section the frame's state was saved under on entering.
  CString m_strRegSection;
};
