// The exported entry points of the in-process server of the ADO stream and
// the CDO message.
#include "platform/cdo/AdoStream.h"
#include "platform/cdo/CdoMessage.h"
#include "platform/cdo/InprocServer.h"

#include <new>

namespace {

IUnknown *newStream()
{
    return static_cast<_Stream *>(new (std::nothrow) AdoStream());
}

IUnknown *newMessage()
{
    return static_cast<CdoMessageInterface *>(new (std::nothrow) CdoMessage());
}

InprocServer server({
    {{comguids::streamClass, L"ADODB.Stream", L"ADO stream"}, newStream},
    {{comguids::messageClass, L"CDO.Message", L"CDO message"}, newMessage},
});

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        server.attach(instance);
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void **out)
{
    return server.getClassObject(classId, iid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return server.canUnloadNow();
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    return server.registerClasses();
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    return server.unregisterClasses();
}
