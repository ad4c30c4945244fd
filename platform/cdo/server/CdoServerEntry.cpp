// The exported entry points of the in-process server of the ADO stream and
// the CDO message.
#include "platform/cdo/AdoStream.h"
#include "platform/cdo/CdoMessage.h"
#include "platform/cdo/ComClassFactory.h"
#include "platform/cdo/ServerLock.h"
#include "platform/cdo/ServerRegistration.h"

#include <new>

namespace {

HMODULE serverModule = nullptr;

IUnknown *newStream()
{
    return static_cast<_Stream *>(new (std::nothrow) AdoStream());
}

IUnknown *newMessage()
{
    return static_cast<CdoMessageInterface *>(new (std::nothrow) CdoMessage());
}

struct ServedClass {
    ServerRegistration::ServerClass registration;
    ComClassFactory::Creator create;
};

const ServedClass servedClasses[] = {
    {{comguids::streamClass, L"ADODB.Stream", L"ADO stream"}, newStream},
    {{comguids::messageClass, L"CDO.Message", L"CDO message"}, newMessage},
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        serverModule = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void **out)
{
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    for (const ServedClass &served : servedClasses) {
        if (IsEqualCLSID(classId, served.registration.classId))
            return ComClassFactory::answer(served.create, iid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return ServerLock::idle() ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    for (const ServedClass &served : servedClasses) {
        HRESULT result = ServerRegistration::add(serverModule, served.registration);
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    HRESULT outcome = S_OK;
    for (const ServedClass &served : servedClasses) {
        HRESULT result = ServerRegistration::remove(serverModule, served.registration);
        if (FAILED(result))
            outcome = result;
    }
    return outcome;
}
