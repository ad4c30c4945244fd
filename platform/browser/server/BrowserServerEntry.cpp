// The in-process server of the browser control.
#include <windows.h>

#include "platform/browser/BrowserClassId.h"
#include "platform/browser/BrowserControl.h"
#include "platform/browser/BrowserWindow.h"
#include "platform/browser/ServerClassRegistration.h"
#include "platform/cdo/ComClassFactory.h"
#include "platform/cdo/ServerLock.h"

namespace {

// Set when the DLL is attached, before an export can be called, so that registration records the
// path of this DLL and not of the process that loaded it.
HMODULE serverModule = nullptr;

// The object holds a reference to the class id and a pointer to the text, so both must live as
// long as it does.
const ServerClassRegistration registration(kBrowserControlClassId, L"Browser control");

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) serverModule = instance;
  // Windows does not remove a DLL's window classes when the DLL is unloaded.
  if (reason == DLL_PROCESS_DETACH) BrowserWindow::unregisterClass();
  return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(classId, kBrowserControlClassId)) return CLASS_E_CLASSNOTAVAILABLE;
  return ComClassFactory::answer(BrowserControl::create, iid, out);
}

// COM unloads the DLL only on S_OK.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return ServerLock::idle() ? S_OK : S_FALSE; }

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() { return registration.add(serverModule); }

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() { return registration.remove(serverModule); }
