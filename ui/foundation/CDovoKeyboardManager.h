#pragma once
#include <afxwin.h>

#include <vector>

class CDocTemplate;
class CFrameWnd;

// Keeps the user's keyboard shortcuts: the accelerator tables of the
// multi-document templates and of the main frame, saved to and restored
// from the registry, replaced when the user reassigns a shortcut, and asked
// which keys they take. Everything is process-wide; UI thread only.
class CDovoKeyboardManager : public CObject {
 public:
  // The object the application made becomes the process's keyboard manager
  // until it is destroyed.
  CDovoKeyboardManager() { s_instance = this; }
  ~CDovoKeyboardManager() override {
    if (s_instance == this) s_instance = nullptr;
  }
  CDovoKeyboardManager(const CDovoKeyboardManager&) = delete;
  CDovoKeyboardManager& operator=(const CDovoKeyboardManager&) = delete;
  // Null when the application has none.
  static CDovoKeyboardManager* GetInstance() { return s_instance; }

  // Creates a table of the entries and installs it; FALSE when it could not.
  // No entries install no table: a target without one has no shortcuts.
  static BOOL UpdateAccelTable(CDocTemplate* docTemplate, LPACCEL entries, int count, CFrameWnd* frame = nullptr);
  // Installs the table and destroys the one it replaces, and gives the
  // template's table to every frame that shared it.
  static BOOL SetAccelTable(CDocTemplate* docTemplate, HACCEL table, CFrameWnd* frame = nullptr);
  // FALSE when nothing was written.
  static BOOL SaveAccelerators(LPCTSTR path, UINT id, HACCEL table);
  static BOOL LoadAccelerators(LPCTSTR path, UINT id, HACCEL& table);
  static BOOL LoadState(LPCTSTR explicitPath = nullptr, CFrameWnd* frame = nullptr);
  static BOOL SaveState(LPCTSTR explicitPath = nullptr, CFrameWnd* frame = nullptr);
  // Every multi-document template and the main frame take their table from
  // the resources again; a target whose resource has none keeps its own.
  static void ResetAll();

  // The shortcut text of the command in the frame's table: its first
  // shortcut, or all of them joined by "; " with s_allShortcuts. FALSE,
  // with an empty text, when it has none.
  static BOOL FindDefaultAccelerator(UINT command, CString& text, CFrameWnd* frame, BOOL defaultTable);
  // The key with exactly these flags is in the frame's table.
  static BOOL IsKeyHandled(WORD key, BYTE flags, CFrameWnd* frame, BOOL defaultTable);
  static BOOL IsKeyPrintable(UINT virtualKey);
  static UINT TranslateCharToUpper(UINT virtualKey);
  static void CleanUp();

  static BOOL s_allShortcuts;
  static BOOL s_alwaysAskLayout;
  // A key that belongs to one command may be moved to another.
  static BOOL s_allowReassign;

 private:
  static const std::vector<ACCEL>* CachedEntries(CFrameWnd* frame, BOOL defaultTable);

  static inline CDovoKeyboardManager* s_instance = nullptr;
};
