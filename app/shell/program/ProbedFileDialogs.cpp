// Linked only into the test build of the program: the Open and folder
// dialogs answer from the environment the test started the program with,
// so that a test in another process can pick files without a person.
// PROBE_PICKED_FILES holds the files of every Open, joined by "|";
// PROBE_PICKED_FOLDER the folder of every folder dialog. Where a variable
// is not set, the system's dialog shows.
#include <afxwin.h>

#include <iterator>
#include <vector>

#include "app/shell/ShellFileDialogs.h"

namespace {

CString Variable(const wchar_t* name) {
  wchar_t value[4096] = {};
  const DWORD length = ::GetEnvironmentVariableW(name, value, static_cast<DWORD>(std::size(value)));
  return length > 0 && length < std::size(value) ? CString(value) : CString();
}

class ProbedFileDialogs : public ShellFileDialogs {
 public:
  std::vector<CString> PickFiles(CWnd* owner, const CString& filter, const CString& title) override {
    const CString joined = Variable(L"PROBE_PICKED_FILES");
    if (joined.IsEmpty()) return ShellFileDialogs::PickFiles(owner, filter, title);
    std::vector<CString> files;
    int start = 0;
    for (CString file = joined.Tokenize(L"|", start); !file.IsEmpty(); file = joined.Tokenize(L"|", start)) {
      files.push_back(file);
    }
    return files;
  }

  CString PickFolder(CWnd* owner, const CString& title, PathBox box) override {
    const CString folder = Variable(L"PROBE_PICKED_FOLDER");
    return folder.IsEmpty() ? ShellFileDialogs::PickFolder(owner, title, box) : folder;
  }
};

struct Install {
  Install() {
    static ProbedFileDialogs dialogs;
    ShellFileDialogs::Replace(dialogs);
  }
} install;

}  // namespace
