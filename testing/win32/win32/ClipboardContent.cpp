#include "testing/win32/win32/ClipboardContent.h"

#include <cstring>

namespace wintest {
namespace {

// Puts the handle in the format on an emptied clipboard; the clipboard owns
// it once taken, the caller's cleanup frees it otherwise.
bool put(HWND owner, UINT format, HANDLE data) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  const bool taken = SetClipboardData(format, data) != nullptr;
  CloseClipboard();
  return taken;
}

}  // namespace

bool emptyClipboard(HWND owner) {
  if (!OpenClipboard(owner)) return false;
  const bool emptied = EmptyClipboard() != FALSE;
  CloseClipboard();
  return emptied;
}

bool putClipboardBytes(HWND owner, UINT format, const void* data, std::size_t size) {
  // A block of no bytes cannot be allocated; one byte stands for it.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
  if (block == nullptr) return false;
  if (size != 0) std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  if (put(owner, format, block)) return true;
  GlobalFree(block);
  return false;
}

bool putClipboardText(HWND owner, const std::wstring& text) {
  return putClipboardBytes(owner, CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool putClipboardBitmap(HWND owner, HBITMAP bitmap) {
  if (put(owner, CF_BITMAP, bitmap)) return true;
  DeleteObject(bitmap);
  return false;
}

std::string clipboardBytes(HWND owner, UINT format) {
  std::string bytes;
  if (!OpenClipboard(owner)) return bytes;
  if (HANDLE block = GetClipboardData(format)) {
    if (const char* data = static_cast<const char*>(GlobalLock(block))) {
      bytes.assign(data, GlobalSize(block));
      GlobalUnlock(block);
    }
  }
  CloseClipboard();
  return bytes;
}

std::wstring clipboardText(HWND owner) {
  const std::string bytes = clipboardBytes(owner, CF_UNICODETEXT);
  std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(&text[0], bytes.data(), text.size() * sizeof(wchar_t));
  return text.substr(0, text.find(L'\0'));
}

MemoryCanvas clipboardBitmap(HWND owner) {
  MemoryCanvas none(SIZE{0, 0});
  if (!OpenClipboard(owner)) return none;
  const auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info = {};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) {
    CloseClipboard();
    return none;
  }
  MemoryCanvas canvas(SIZE{info.bmWidth, info.bmHeight});
  // The bitmap stays the clipboard's: it is only drawn from while open.
  HDC source = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(source, bitmap);
  BitBlt(canvas.dc(), 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
  CloseClipboard();
  return canvas;
}

}  // namespace wintest
