// The in-process server of the ADO stream and the CDO message, with the
// exported entry points every server shares.
#include "platform/cdo/AdoStream.h"
#include "platform/cdo/CdoMessage.h"
#include "platform/cdo/InprocServerExports.h"
#include "platform/cdo/server/ThreadHeap.h"

#include <new>

namespace {

IUnknown* newStream() { return static_cast<_Stream*>(new (std::nothrow) AdoStream()); }

IUnknown* newMessage() { return static_cast<CdoMessageInterface*>(new (std::nothrow) CdoMessage()); }

InprocServer server(
    {
        {{comguids::streamClass, L"ADODB.Stream", L"ADO stream"}, newStream},
        {{comguids::messageClass, L"CDO.Message", L"CDO message"}, newMessage},
    },
    &ThreadHeap::OnThreadEnd);

}  // namespace

InprocServer& inprocServer() { return server; }
