#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/frames/CDovoAppBarShell.h"

class CDovoFrameImpl;
class CZODIrevIradazErudido;

// Full-screen mode of a library frame: while it is on, the frame's content
// fills the whole monitor and the frame's window is larger than the screen.
// Every frame implementation embeds one.
class CDovoFullScreenImpl {
 public:
  explicit CDovoFullScreenImpl(CDovoFrameImpl* impl) : m_pImpl(impl) {}
  virtual ~CDovoFullScreenImpl();
  CDovoFullScreenImpl(const CDovoFullScreenImpl&) = delete;
  CDovoFullScreenImpl& operator=(const CDovoFullScreenImpl&) = delete;

  // Leaves full screen for the owner's frame when it is on, enters it otherwise.
  void ToggleFullScreen();
  // Hides every bar, grows the frame so that its content covers the
  // monitor it is on and floats the bar that leads back. Refused in print
  // preview and while an MDI frame's active child shows nothing.
  void EnterFullScreen(CFrameWnd* frame);
  // Puts the frame back where it was before and loads the state it had
  // then, which brings its bars back.
  void LeaveFullScreen(CFrameWnd* frame);
  BOOL IsFullScreen() const { return m_bFullScreen; }
  // The frame may grow to the full-screen rectangle, past the screen's
  // edges; nothing changes outside full screen.
  void FillMinMaxInfo(MINMAXINFO* info) const;

  // The monitors and the shell's taskbars as the mode sees them; a test
  // gives its own. Not owned; the system's when null is given.
  void SetShell(CDovoAppBarShell* shell) { m_pShell = shell != nullptr ? shell : &CDovoAppBarShell::System(); }

  // The frame's window rectangle in full screen (screen coordinates).
  CRect m_rectFullScreen;
  // Made on entering, deleted on leaving.
  CZODIrevIradazErudido* m_pFullScreenBar = nullptr;
  BOOL m_bFullScreen = FALSE;
  // The menu bar stays in full screen.
  BOOL m_bKeepMenuBar = TRUE;
  BOOL m_bMenuBarWasVisible = FALSE;
  // The frame's window rectangle before entering.
  CRect m_rectNormal;
  // The frame implementation that embeds this object.
  CDovoFrameImpl* m_pImpl;
  // The command that switches full screen on and off; -1 while the mode
  // is not enabled, and then nothing here does anything.
  UINT m_uiFullScreenCmd = static_cast<UINT>(-1);
  // An MDI frame docks the menu bar it keeps; clear, it floats it.
  BOOL m_bDockMenuBar = TRUE;
  // The workspace section the frame's state was saved under on entering.
  CString m_strRegSection;
  // Leaves a strip on each edge where a taskbar hides itself, so that the
  // taskbar can still be brought out with the mouse.
  BOOL m_bAvoidAutoHideTaskbars = FALSE;

  // State saved while a frame is in full screen goes to a section of its
  // own, not over the normal state.
  static inline BOOL m_bSeparateRegistryState = FALSE;

 private:
  BOOL MayEnter(CFrameWnd& frame) const;
  void SaveNormalState(CFrameWnd& frame);
  void HideBars(CFrameWnd& frame);
  // The frame's window rectangle in which its content covers `screen`.
  CRect CoveringRect(CFrameWnd& frame, const CRect& screen, BOOL ribbonRestored) const;
  void AvoidAutoHideTaskbars(CRect& rect);
  BOOL CreateFullScreenBar(CFrameWnd& frame, const CRect& screen);
  void DestroyFullScreenBar();
  void KeepMenuBar(CFrameWnd& frame);
  // Entering stopped after the bars went: they come back and the frame draws again.
  void UndoHiddenBars(CFrameWnd& frame);

  CDovoAppBarShell* m_pShell = &CDovoAppBarShell::System();  // not owned
  // The bars entering hid, as handles: the bars may go meanwhile.
  CArray<HWND, HWND> m_hiddenBars;
};
