/*
 * Keeps the resource module in the current module state, so setting it affects that state only.
 * String lookups try this module first and then the program.
 */
#include "platform/mfc/AfxResourceHandle.h"

#include "platform/mfc/AfxModuleState.h"

namespace {

bool HasString(HINSTANCE module, UINT id) {
  // A zero buffer length only answers a pointer into the resource.
  const wchar_t* text = nullptr;
  // The result is the string's length, so an empty string counts as not there.
  return LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0) > 0;
}

}  // namespace

HINSTANCE AFXAPI AfxGetResourceHandle() {
  const HINSTANCE handle = AfxGetModuleState()->m_hCurrentResourceHandle.load();
  return handle != nullptr ? handle : GetModuleHandleW(nullptr);
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) {
  AfxGetModuleState()->m_hCurrentResourceHandle.store(hInstResource);
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID) {
  const HINSTANCE resources = AfxGetResourceHandle();
  if (HasString(resources, nID)) return resources;
  const HINSTANCE program = GetModuleHandleW(nullptr);
  // When the resource module is the program itself, it has just been searched and is not tried
  // again.
  return program != resources && HasString(program, nID) ? program : nullptr;
}
