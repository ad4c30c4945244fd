#pragma once
// Frames whose docking layout is saved and read back, and blobs built by
// hand in the layout block's byte order.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/DovoDockLayoutRecord.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/SerializedRecord.h"

namespace docktest {

constexpr UINT kLayoutId = 0x80;

// Little-endian pieces of a hand-built block.
class Blob {
 public:
  Blob& Int(int value) { return Raw(&value, 4); }
  Blob& Ints(std::initializer_list<int> values) {
    for (int value : values) Int(value);
    return *this;
  }
  Blob& Word(WORD value) { return Raw(&value, 2); }
  Blob& Rect(const CRect& rect) { return Ints({rect.left, rect.top, rect.right, rect.bottom}); }
  // A class the archive has not seen yet: its tag, schema and name.
  Blob& NewClass(const char* name, WORD schema) {
    Word(0xFFFF).Word(schema).Word(static_cast<WORD>(strlen(name)));
    return Raw(name, static_cast<UINT>(strlen(name)));
  }
  Blob& Append(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  Blob& Raw(const void* data, UINT size) {
    const auto* bytes = static_cast<const BYTE*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    return *this;
  }
  const Bytes& bytes() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

inline int CountWindows(HWND parent) {
  int count = 0;
  auto counter = [](HWND, LPARAM data) -> BOOL {
    ++*reinterpret_cast<int*>(data);
    return TRUE;
  };
  if (parent != nullptr) {
    ::EnumChildWindows(parent, counter, reinterpret_cast<LPARAM>(&count));
  } else {
    ::EnumThreadWindows(::GetCurrentThreadId(), counter, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

// Docked panes in a frame whose application keeps its state in a sandbox.
class DockStatePersistTest : public DockedPaneTest {
 protected:
  void TearDown() override {
    CDovoDockingControlBar::m_showThroughAutoHideBar = FALSE;
    DockedPaneTest::TearDown();
  }

  std::wstring LayoutKey() const {
    return std::wstring(m_application.ApplicationPath()) + L"DOVODockManagers\\DOVODockManager-" +
           std::to_wstring(kLayoutId);
  }
  BOOL LoadBlob(const Bytes& bytes) {
    EXPECT_TRUE(wintest::writeUserValue(LayoutKey(), kDovoDockLayoutValue, REG_BINARY, bytes));
    return manager().LoadState(nullptr, kLayoutId);
  }
  // What the frame holds: its windows, its own and the thread's, and its
  // lists.
  struct Shape {
    int children;
    int threadWindows;
    Bars bars;
    INT_PTR miniFrames;
    bool operator==(const Shape& other) const {
      return children == other.children && threadWindows == other.threadWindows && bars == other.bars &&
             miniFrames == other.miniFrames;
    }
  };
  Shape ShapeNow() {
    return {CountWindows(m_frame->GetSafeHwnd()), CountWindows(nullptr), Listed(manager().m_lstControlBars),
            manager().m_lstMiniFrames.GetCount()};
  }

  SandboxedApplication m_application;
};

}  // namespace docktest
