#include "platform/mfc/AfxResourceHandle.h"

#include <atomic>

namespace {

std::atomic<HINSTANCE> resourceHandle{nullptr};

}  // namespace

HINSTANCE AFXAPI AfxGetResourceHandle() {
  const HINSTANCE handle = resourceHandle.load();
  return handle != nullptr ? handle : GetModuleHandleW(nullptr);
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { resourceHandle.store(hInstResource); }
