#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"

namespace wintest {

// What a test puts on this desktop's clipboard and reads back from it. Each
// call opens the clipboard for the owner window given (null for none) and
// closes it again; a put empties it first. False or empty when the
// clipboard would not open, as while another window holds it.

// Empties the clipboard.
bool emptyClipboard(HWND owner);
// The bytes in the format, as a movable memory block the clipboard takes.
bool putClipboardBytes(HWND owner, UINT format, const void* data, std::size_t size);
// The text as CF_UNICODETEXT, with its terminating zero.
bool putClipboardText(HWND owner, const std::wstring& text);
// The bitmap as CF_BITMAP: the clipboard's once put, deleted when it was not.
bool putClipboardBitmap(HWND owner, HBITMAP bitmap);

// The whole block of the format as the system sized it, or empty when the
// format is not there.
std::string clipboardBytes(HWND owner, UINT format);
// The CF_UNICODETEXT text up to its first zero.
std::wstring clipboardText(HWND owner);
// The CF_BITMAP bitmap drawn into a canvas of its size, or an invalid canvas
// when there is none.
MemoryCanvas clipboardBitmap(HWND owner);

}  // namespace wintest
