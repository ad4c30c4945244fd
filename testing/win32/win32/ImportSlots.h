#pragma once

#include <windows.h>

#include <vector>

namespace wintest {

// The test program's import address slots that hold `function`: where code
// linked into the program finds a system function it calls. Pointing them
// elsewhere lets a test stand in for the function.
std::vector<void**> importSlotsOf(void* function);

// Points every slot at `function`.
void pointImportSlots(const std::vector<void**>& slots, void* function);

// The system's own `name` of user32.dll.
void* userFunction(const char* name);

// While it lives, the program's calls of `module`'s `name` reach `standIn`.
class ImportStandIn {
 public:
  ImportStandIn(const wchar_t* module, const char* name, void* standIn);
  ~ImportStandIn();
  ImportStandIn(const ImportStandIn&) = delete;
  ImportStandIn& operator=(const ImportStandIn&) = delete;

  // False when the program links no call of the function.
  bool installed() const { return !m_slots.empty(); }

 private:
  void* m_system;
  std::vector<void**> m_slots;
};

}  // namespace wintest
