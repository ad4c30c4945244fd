// The five exported entry points of an in-process server DLL, over the one
// server that the DLL's entry file defines. Included by exactly that file.
#pragma once

#include "platform/cdo/InprocServer.h"

InprocServer& inprocServer();

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) inprocServer().attach(instance);
  if (reason == DLL_THREAD_DETACH) inprocServer().threadEnded();
  return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** out) {
  return inprocServer().getClassObject(classId, iid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return inprocServer().canUnloadNow(); }

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() { return inprocServer().registerClasses(); }

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() { return inprocServer().unregisterClasses(); }
