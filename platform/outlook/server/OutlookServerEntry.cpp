// The exported entry points of the in-process server of the session and
// the profile objects.
#include "platform/cdo/InprocServer.h"
#include "platform/outlook/OutlookGuids.h"
#include "platform/outlook/ProfManProfiles.h"
#include "platform/outlook/ProfManPropertyBag.h"
#include "platform/outlook/RdoSession.h"

#include <new>

namespace {

template <class Object>
IUnknown *newObject()
{
    return static_cast<IDispatch *>(new (std::nothrow) Object());
}

InprocServer server({
    {{outlookguids::sessionClass, L"Redemption.RDOSession", L"Message store session"}, newObject<RdoSession>},
    {{outlookguids::profilesClass, L"ProfMan.Profiles", L"Messaging profiles"}, newObject<ProfManProfiles>},
    {{outlookguids::propertyBagClass, L"ProfMan.PropertyBag", L"Messaging service properties"},
     newObject<ProfManPropertyBag>},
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
