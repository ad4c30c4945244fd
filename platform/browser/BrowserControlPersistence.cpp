// Persistence: the control starts empty each time and saves nothing.
#include "platform/browser/BrowserClassId.h"
#include "platform/browser/BrowserControl.h"

HRESULT BrowserControl::GetClassID(CLSID* classId) {
  if (classId == nullptr) return E_POINTER;
  *classId = kBrowserControlClassId;
  return S_OK;
}

// S_FALSE means unchanged since the last save, so a host need not ask to save.
HRESULT BrowserControl::IsDirty() { return S_FALSE; }

HRESULT BrowserControl::Load(LPSTREAM stream) { return stream != nullptr ? S_OK : E_POINTER; }

// The stream is checked but not written or moved, which matches Load reading nothing from it and
// GetSizeMax answering 0 bytes.
HRESULT BrowserControl::Save(LPSTREAM stream, BOOL) { return stream != nullptr ? S_OK : E_POINTER; }

HRESULT BrowserControl::GetSizeMax(ULARGE_INTEGER* size) {
  if (size == nullptr) return E_POINTER;
  size->QuadPart = 0;
  return S_OK;
}

HRESULT BrowserControl::InitNew() { return S_OK; }
