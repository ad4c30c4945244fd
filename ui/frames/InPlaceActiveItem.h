#pragma once
#include <afxole.h>
#include <afxwin.h>

// The item active in place in the active view of frame's active frame;
// none in print preview, or when the view's document holds no items.
COleClientItem* FindInPlaceActiveItem(CFrameWnd& frame);

// An item whose menus and tools are up in the frame, with its hook there.
BOOL HasInPlaceUserInterface(const COleClientItem* item);

// The frame's caption once an item's menus come up or go: the look's
// caption gives way to the system's while they are up, unless the frame
// had a caption of its own anyway; the look is then applied anew.
void ApplyInPlaceCaption(CFrameWnd& frame, BOOL inPlace, BOOL hadCaption);
