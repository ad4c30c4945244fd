#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoControlBar;
class CDovoPopupMenu;

// The popup menu hooks of the library's frames, whatever the frame's kind
// (frame, MDI frame, in-place frame). A window of another kind has none:
// it accepts every menu and keeps no torn-off bars.
namespace dovo_menu_frame {

BOOL ShowsPopupMenu(CFrameWnd* frame, CDovoPopupMenu* popup);
void ClosesPopupMenu(CFrameWnd* frame, CDovoPopupMenu* popup);
BOOL AcceptsTearOff(CFrameWnd* frame, CDovoPopupMenu* popup, CDovoControlBar* bar);
// Null for a frame that keeps none.
CList<CDovoControlBar*, CDovoControlBar*>* TearOffBars(CFrameWnd* frame);
// The frame's docked or torn-off bar with the control ID, or null.
CDovoControlBar* FindControlBar(CFrameWnd* frame, UINT id);

}  // namespace dovo_menu_frame
