// The in-process server of the session and the profile objects, with the
// exported entry points every server shares.
#include "platform/cdo/InprocServerExports.h"
#include "platform/outlook/OutlookGuids.h"
#include "platform/outlook/ProfManProfiles.h"
#include "platform/outlook/ProfManPropertyBag.h"
#include "platform/outlook/RdoSession.h"

#include <new>

namespace {

template <class Object>
IUnknown* newObject() {
  return static_cast<IDispatch*>(new (std::nothrow) Object());
}

InprocServer server({
    {{outlookguids::sessionClass, L"Redemption.RDOSession", L"Message store session"}, newObject<RdoSession>},
    {{outlookguids::profilesClass, L"ProfMan.Profiles", L"Messaging profiles"}, newObject<ProfManProfiles>},
    {{outlookguids::propertyBagClass, L"ProfMan.PropertyBag", L"Messaging service properties"},
     newObject<ProfManPropertyBag>},
});

}  // namespace

InprocServer& inprocServer() { return server; }
