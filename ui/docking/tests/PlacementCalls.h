#pragma once
// The program's calls that move and paint windows, recorded in order while
// they still reach the system: a window moved at once, a window put into a
// batch, where batches begin and end, and a paint forced at once.
#include <windows.h>

#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "testing/win32/win32/ImportSlots.h"

namespace docktest {

class PlacementCalls {
 public:
  enum class Kind { move, begin, defer, end, paint };
  struct Call {
    Kind kind;
    HWND window;  // none for begin and end
    bool operator==(const Call& other) const { return kind == other.kind && window == other.window; }
  };

  PlacementCalls() {
    Replace("SetWindowPos", reinterpret_cast<void*>(&SetPos));
    Replace("BeginDeferWindowPos", reinterpret_cast<void*>(&Begin));
    Replace("DeferWindowPos", reinterpret_cast<void*>(&Defer));
    Replace("EndDeferWindowPos", reinterpret_cast<void*>(&End));
    Replace("UpdateWindow", reinterpret_cast<void*>(&Update));
    Replace("RedrawWindow", reinterpret_cast<void*>(&Redraw));
    s_raw.clear();
    s_open.clear();
    s_batches = 0;
  }
  ~PlacementCalls() {
    for (const Replaced& replaced : m_replaced) wintest::pointImportSlots(replaced.slots, replaced.system);
  }
  PlacementCalls(const PlacementCalls&) = delete;
  PlacementCalls& operator=(const PlacementCalls&) = delete;

  bool installed() const { return m_replaced.size() == 6; }

  // The calls that concern the windows, with the begin and end of every
  // batch that holds one of them.
  std::vector<Call> Of(const std::set<HWND>& windows) const {
    std::set<int> batches;
    for (const Raw& raw : s_raw) {
      if (raw.kind == Kind::defer && windows.count(raw.window) != 0) batches.insert(raw.batch);
    }
    std::vector<Call> calls;
    for (const Raw& raw : s_raw) {
      const bool batchCall = raw.kind == Kind::begin || raw.kind == Kind::end;
      if (batchCall ? batches.count(raw.batch) != 0 : windows.count(raw.window) != 0) {
        calls.push_back({raw.kind, batchCall ? nullptr : raw.window});
      }
    }
    return calls;
  }

 private:
  struct Raw {
    Kind kind;
    HWND window;
    int batch;  // the batch's number, 0 for none
  };
  struct Replaced {
    std::vector<void**> slots;
    void* system;
  };

  void Replace(const char* name, void* standIn) {
    void* system = wintest::userFunction(name);
    std::vector<void**> slots = wintest::importSlotsOf(system);
    if (slots.empty()) return;
    wintest::pointImportSlots(slots, standIn);
    m_replaced.push_back({slots, system});
  }

  template <typename Function>
  static Function System(const char* name) {
    return reinterpret_cast<Function>(wintest::userFunction(name));
  }

  static BOOL WINAPI SetPos(HWND window, HWND after, int x, int y, int cx, int cy, UINT flags) {
    s_raw.push_back({Kind::move, window, 0});
    return System<decltype(&SetPos)>("SetWindowPos")(window, after, x, y, cx, cy, flags);
  }
  static HDWP WINAPI Begin(int count) {
    HDWP batch = System<decltype(&Begin)>("BeginDeferWindowPos")(count);
    s_open[batch] = ++s_batches;
    s_raw.push_back({Kind::begin, nullptr, s_batches});
    return batch;
  }
  // A batch may hand out a new handle that stands for it from then on.
  static HDWP WINAPI Defer(HDWP batch, HWND window, HWND after, int x, int y, int cx, int cy, UINT flags) {
    const int number = s_open[batch];
    HDWP next = System<decltype(&Defer)>("DeferWindowPos")(batch, window, after, x, y, cx, cy, flags);
    s_open.erase(batch);
    if (next != nullptr) s_open[next] = number;
    s_raw.push_back({Kind::defer, window, number});
    return next;
  }
  static BOOL WINAPI End(HDWP batch) {
    s_raw.push_back({Kind::end, nullptr, s_open[batch]});
    s_open.erase(batch);
    return System<decltype(&End)>("EndDeferWindowPos")(batch);
  }
  static BOOL WINAPI Update(HWND window) {
    s_raw.push_back({Kind::paint, window, 0});
    return System<decltype(&Update)>("UpdateWindow")(window);
  }
  static BOOL WINAPI Redraw(HWND window, const RECT* rect, HRGN region, UINT flags) {
    if ((flags & RDW_UPDATENOW) != 0) s_raw.push_back({Kind::paint, window, 0});
    return System<decltype(&Redraw)>("RedrawWindow")(window, rect, region, flags);
  }

  static inline std::vector<Raw> s_raw;
  // The batches not ended yet, by their current handle.
  static inline std::map<HDWP, int> s_open;
  static inline int s_batches = 0;
  std::vector<Replaced> m_replaced;
};

inline std::ostream& operator<<(std::ostream& out, const PlacementCalls::Call& call) {
  static const char* const kNames[] = {"move", "begin", "defer", "end", "paint"};
  out << kNames[static_cast<int>(call.kind)];
  if (call.window != nullptr) out << " " << call.window;
  return out;
}

}  // namespace docktest
