#include "testing/win32/win32/ImportSlots.h"

namespace wintest {

std::vector<void**> importSlotsOf(void* function) {
  std::vector<void**> slots;
  BYTE* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0 || function == nullptr) return slots;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    // FirstThunk leads to the addresses the loader filled in, so they compare directly with the
    // function's.
    for (auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); entry->u1.Function != 0;
         ++entry) {
      if (reinterpret_cast<void*>(entry->u1.Function) == function)
        slots.push_back(reinterpret_cast<void**>(&entry->u1.Function));
    }
  }
  return slots;
}

void pointImportSlots(const std::vector<void**>& slots, void* function) {
  for (void** slot : slots) {
    DWORD protection = 0;
    // A slot whose page cannot be made writable keeps its old address.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) continue;
    *slot = function;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
  }
}

void* userFunction(const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
}

// m_system is declared before m_slots, so it is set by the time the slots are searched for.
ImportStandIn::ImportStandIn(const wchar_t* module, const char* name, void* standIn)
    : m_system(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name))),
      m_slots(importSlotsOf(m_system)) {
  pointImportSlots(m_slots, standIn);
}

ImportStandIn::~ImportStandIn() { pointImportSlots(m_slots, m_system); }

}  // namespace wintest
