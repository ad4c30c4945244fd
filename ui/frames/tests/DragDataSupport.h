#pragma once
#include <afxole.h>
#include <shlobj.h>

#include <cstring>
#include <memory>
#include <string>

#include "ui/bars/CDovoToolbarButton.h"

// Data as a drop target receives it, through the IDataObject of a source of
// our own: a toolbar button as a bar offers it, or a file as a file manager does.
class DragData {
 public:
  explicit DragData(CDovoToolbarButton& button) { button.PrepareDrag(*m_source); }
  explicit DragData(const std::wstring& path) {
    // The list of paths ends with an empty one.
    const SIZE_T bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* files = static_cast<DROPFILES*>(::GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::memcpy(reinterpret_cast<BYTE*>(files) + sizeof(DROPFILES), path.c_str(), path.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    m_source->CacheGlobalData(CF_HDROP, memory);
  }
  ~DragData() { m_source->InternalRelease(); }
  DragData(const DragData&) = delete;
  DragData& operator=(const DragData&) = delete;

  IDataObject* object() const { return static_cast<IDataObject*>(m_source->GetInterface(&IID_IDataObject)); }

 private:
  COleDataSource* m_source = new COleDataSource;
};

// OLE started the way the program starts it, for the object's span; an
// application object is made only when the test program has none.
class OleStarted {
 public:
  OleStarted() {
    if (AfxGetThread() == nullptr) m_app = std::make_unique<CWinApp>(L"DragDropTests");
    m_started = AfxOleInit();
  }
  ~OleStarted() {
    if (m_started) AfxOleTerm();
  }
  OleStarted(const OleStarted&) = delete;
  OleStarted& operator=(const OleStarted&) = delete;
  bool ok() const { return m_started != FALSE; }

 private:
  std::unique_ptr<CWinApp> m_app;
  BOOL m_started = FALSE;
};
