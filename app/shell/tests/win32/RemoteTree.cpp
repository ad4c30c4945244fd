/*
 * Reads the item texts of a tree control that lives in another process. The control can only
 * follow pointers valid in its own process, so the constructor allocates a block there, and Text
 * writes its request into that block, sends the message and copies the answer back. Lines walks
 * the tree recursively through Children and Next, which need no block because item handles travel
 * in the message itself.
 */
#include "app/shell/tests/win32/RemoteTree.h"

namespace {

// Holds a TVITEMW followed by kTextLength wide characters, 1024 bytes of text, so raising
// kTextLength may mean raising this too.
constexpr SIZE_T kMemory = 4096;
constexpr int kTextLength = 512;

}  // namespace

RemoteTree::RemoteTree(HWND tree) : tree_(tree) {
  DWORD processId = 0;
  ::GetWindowThreadProcessId(tree, &processId);
  process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process_ != nullptr) {
    memory_ = ::VirtualAllocEx(process_, nullptr, kMemory, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
}

RemoteTree::~RemoteTree() {
  if (memory_ != nullptr) ::VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
  if (process_ != nullptr) ::CloseHandle(process_);
}

std::vector<std::wstring> RemoteTree::Lines(HTREEITEM parent, int depth) const {
  std::vector<std::wstring> lines;
  if (memory_ == nullptr) return lines;
  for (HTREEITEM item : Children(parent)) {
    lines.push_back(std::wstring(depth * 2, L' ') + Text(item));
    for (const std::wstring& line : Lines(item, depth + 1)) lines.push_back(line);
  }
  return lines;
}

std::vector<HTREEITEM> RemoteTree::Children(HTREEITEM parent) const {
  std::vector<HTREEITEM> children;
  for (HTREEITEM item = Next(parent, TVGN_CHILD); item != nullptr; item = Next(item, TVGN_NEXT)) {
    children.push_back(item);
  }
  return children;
}

HTREEITEM RemoteTree::Next(HTREEITEM item, UINT relation) const {
  // A null item with TVGN_CHILD asks for the first top-level item, so TVI_ROOT and null both mean
  // the top level.
  if (item == TVI_ROOT) item = nullptr;
  return reinterpret_cast<HTREEITEM>(::SendMessageW(tree_, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

std::wstring RemoteTree::Text(HTREEITEM item) const {
  if (memory_ == nullptr) return std::wstring();
  auto* remoteText = reinterpret_cast<wchar_t*>(static_cast<char*>(memory_) + sizeof(TVITEMW));
  TVITEMW request = {};
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = remoteText;
  request.cchTextMax = kTextLength;
  ::WriteProcessMemory(process_, memory_, &request, sizeof(request), nullptr);
  ::SendMessageW(tree_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(memory_));
  // Zeroed, and the read leaves out the last character, so the text is terminated whatever comes
  // back.
  wchar_t text[kTextLength] = {};
  ::ReadProcessMemory(process_, remoteText, text, sizeof(text) - sizeof(wchar_t), nullptr);
  return text;
}
