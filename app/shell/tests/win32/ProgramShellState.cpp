/*
 * Turns the text file a driven program writes about itself into fields that tests can compare.
 * Read deletes the old file, has the program write a new one, then cuts the text into lines and
 * each line into tab-separated fields, the first of which says where the others go. The two wait
 * methods repeat Read until their condition holds, so the object is left with the last state that
 * was read.
 */
#include "app/shell/tests/win32/ProgramShellState.h"

#include <string>

namespace {

std::string StatePath() {
  char full[MAX_PATH] = {};
  ::GetFullPathNameA(TEST_OUTPUT_DIR "/program-shell-state.txt", MAX_PATH, full, nullptr);
  return full;
}

std::wstring ReadUtf8(const std::string& path) {
  std::string bytes;
  const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return L"";
  char block[4096];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  // This first call only measures. With no bytes it returns 0, so an empty file gives an empty
  // text.
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
  return text;
}

std::wstring Unescaped(const std::wstring& text) {
  std::wstring plain;
  for (size_t index = 0; index < text.size(); ++index) {
    if (text[index] != L'\\' || index + 1 == text.size()) {
      plain += text[index];
      continue;
    }
    // A backslash before any other character stands for that character, so a doubled one gives a
    // single backslash. A lone backslash at the very end is kept by the branch above.
    const wchar_t code = text[++index];
    plain += code == L't' ? L'\t' : code == L'r' ? L'\r' : code == L'n' ? L'\n' : code;
  }
  return plain;
}

std::vector<std::wstring> Fields(const std::wstring& line) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find(L'\t', start)) != std::wstring::npos; start = tab + 1) {
    // The cut comes before the unescaping, so a tab written as \t stays inside its field.
    fields.push_back(Unescaped(line.substr(start, tab - start)));
  }
  // What follows the last tab is a field too, even when empty, so the result has at least one
  // entry and Read can take fields[0] unchecked.
  fields.push_back(Unescaped(line.substr(start)));
  return fields;
}

}  // namespace

bool ProgramShellState::Read(const wintest::ProgramProcess& program) {
  const std::string path = StatePath();
  ::DeleteFileA(path.c_str());
  if (!program.saveProgramState(path)) return false;
  *this = ProgramShellState();
  const std::wstring text = ReadUtf8(path);
  size_t start = 0;
  // Only a line ended by a line feed is taken; text after the last one is ignored.
  for (size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
    std::vector<std::wstring> fields = Fields(text.substr(start, end - start));
    const std::wstring name = fields[0];
    fields.erase(fields.begin());
    const std::wstring value = fields.empty() ? std::wstring() : fields[0];
    if (name == L"caption") caption = value;
    if (name == L"busy") busy = value == L"1";
    if (name == L"selected") selected = _wtoi(value.c_str());
    if (name == L"preview") preview = value;
    if (name == L"shows") {
      showsPage = value == L"page";
      // For example "shows", "text", "Hello" leaves showsPage false and shownText "Hello".
      shownText = fields.size() > 1 ? fields[1] : std::wstring();
    }
    // Rows are appended, which is why the whole object is reset after each successful save:
    // repeated reads would otherwise pile them up.
    if (name == L"row") rows.push_back(fields);
  }
  return true;
}

bool ProgramShellState::WaitForList(const wintest::ProgramProcess& program, const std::wstring& expectedCaption,
                                    DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  // The state is read at least once, even with a timeout of 0.
  do {
    if (Read(program) && !busy && caption == expectedCaption) return true;
    ::Sleep(50);
  } while (::GetTickCount64() < end);
  return false;
}

bool ProgramShellState::WaitForPreview(const wintest::ProgramProcess& program, int row, const std::wstring& pageBefore,
                                       DWORD timeoutMs) {
  const ULONGLONG end = ::GetTickCount64() + timeoutMs;
  do {
    if (Read(program) && selected == row && !preview.empty() && preview != pageBefore) return true;
    ::Sleep(50);
  } while (::GetTickCount64() < end);
  return false;
}
