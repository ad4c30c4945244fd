#pragma once
#include <afxwin.h>

// The one table of caption-button hit codes, shared by the buttons of
// docking panes, mini frames, frames and dialogs and by the looks that draw
// them, with the system command and the glyph of each window button.

enum DovoCaptionHit : UINT {
  kCaptionHitMenu = 8,
  kCaptionHitPin = 9,
  kCaptionHitClose = 19,
  kCaptionHitMiniFrameClose = 20,
  kCaptionHitMaximize = 26,
  kCaptionHitMinimize = 27,
  kCaptionHitHelp = 28,
};

// Numbers in the library's glyph set.
enum DovoCaptionGlyph : int {
  kCaptionGlyphNone = -1,
  kCaptionGlyphDownArrow = 0,
  kCaptionGlyphMinimize = 3,
  kCaptionGlyphRestore = 4,
  kCaptionGlyphClose = 5,
  kCaptionGlyphMaximize = 6,
  kCaptionGlyphPin = 15,
};

// The system command a window button gives a window of the given style; 0
// for a code that is no window button.
inline UINT CaptionHitSysCommand(UINT hit, DWORD style) {
  switch (hit) {
    case kCaptionHitClose:
      return SC_CLOSE;
    case kCaptionHitMaximize:
      return (style & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE;
    case kCaptionHitMinimize:
      return (style & WS_MINIMIZE) != 0 ? SC_RESTORE : SC_MINIMIZE;
    case kCaptionHitHelp:
      return SC_CONTEXTHELP;
    default:
      return 0;
  }
}

// The glyph of the button that gives a system command.
inline int SysCommandGlyph(UINT command) {
  switch (command) {
    case SC_CLOSE:
      return kCaptionGlyphClose;
    case SC_MINIMIZE:
      return kCaptionGlyphMinimize;
    case SC_MAXIMIZE:
      return kCaptionGlyphMaximize;
    case SC_RESTORE:
      return kCaptionGlyphRestore;
    default:
      return kCaptionGlyphNone;
  }
}

// The system command whose picture a window button shows. The minimize
// button always shows minimize, even on a minimized window where it
// restores: only the maximize button turns into restore.
inline UINT CaptionHitShownCommand(UINT hit, BOOL maximized) {
  switch (hit) {
    case kCaptionHitMaximize:
      return maximized ? SC_RESTORE : SC_MAXIMIZE;
    case kCaptionHitMinimize:
      return SC_MINIMIZE;
    default:
      return CaptionHitSysCommand(hit, 0);
  }
}

// The glyph a caption button shows.
inline int CaptionHitGlyph(UINT hit, BOOL maximized) {
  if (hit == kCaptionHitMiniFrameClose) return kCaptionGlyphClose;
  return SysCommandGlyph(CaptionHitShownCommand(hit, maximized));
}
