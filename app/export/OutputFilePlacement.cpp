#include "app/export/OutputFilePlacement.h"

#include <cstring>
#include <vector>

namespace {

// A folder holds far fewer outputs of one name than this.
const int kMaxNumberTries = 100000;

enum class Move { Done, Taken, Failed };

// A rename of the open file that does not replace: the new name is looked
// up once, by the rename itself, where a move would first look for it on
// its own.
Move MoveTo(const CString& from, const CString& to) {
  const HANDLE file = ::CreateFileW(from, DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Move::Failed;
  const DWORD nameBytes = static_cast<DWORD>(to.GetLength() * sizeof(wchar_t));
  std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = FALSE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = nameBytes;
  std::memcpy(rename->FileName, to.GetString(), nameBytes);
  const BOOL renamed = ::SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
  const DWORD error = renamed ? ERROR_SUCCESS : ::GetLastError();
  ::CloseHandle(file);
  if (renamed) return Move::Done;
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Move::Taken : Move::Failed;
}

CString Numbered(const CString& prefix, int number, const CString& extension) {
  CString name;
  name.Format(L"%s(%d)%s", prefix.GetString(), number, extension.GetString());
  return name;
}

}  // namespace

CString ClaimTemporaryFile(const CString& folder) {
  wchar_t path[MAX_PATH + 1] = {};
  CString directory = folder;
  directory.TrimRight(L'\\');
  if (::GetTempFileNameW(directory, L"~tv", 0, path) == 0) return CString();
  return path;
}

int PlaceNumberedFile(const CString& finishedPath, const CString& prefix, int first, const CString& extension) {
  const int nameStart = prefix.ReverseFind(L'\\') + 1;
  FolderNameIndex nothingKnown(prefix.Left(nameStart));
  return PlaceNumberedFile(finishedPath, nothingKnown, prefix.Mid(nameStart), first, extension);
}

int PlaceNumberedFile(const CString& finishedPath, FolderNameIndex& names, const CString& baseName, int first,
                      const CString& extension) {
  names.TakeInNewNames();
  for (int number = first < 1 ? 1 : first; number < first + kMaxNumberTries; ++number) {
    const CString name = Numbered(baseName, number, extension);
    if (names.Holds(name)) continue;
    const Move move = MoveTo(finishedPath, names.PathOf(name));
    if (move == Move::Failed) return 0;
    // Taken by a file made since the folder was listed.
    names.Add(name);
    if (move == Move::Done) return number;
  }
  return 0;
}

CString PlaceFile(const CString& finishedPath, const CString& path) {
  switch (MoveTo(finishedPath, path)) {
    case Move::Done:
      return path;
    case Move::Failed:
      return CString();
    case Move::Taken:
      break;
  }
  // Only the file name varies: a folder named with a dot stays as it is.
  const int nameStart = path.ReverseFind(L'\\') + 1;
  const int dot = path.ReverseFind(L'.');
  const int split = dot > nameStart ? dot : path.GetLength();
  const int number = PlaceNumberedFile(finishedPath, path.Left(split), 1, path.Mid(split));
  return number == 0 ? CString() : Numbered(path.Left(split), number, path.Mid(split));
}
