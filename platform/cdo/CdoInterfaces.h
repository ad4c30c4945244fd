#pragma once

// The ADO stream and CDO message interfaces as the platform headers declare
// them. The CDO header wraps everything it includes in its own namespace, so
// the OLE and ADO headers come first to stay global; the ADO header's bare
// coclass declarations need -fpermissive, set on every target including this.
#include <windows.h>
#include <ocidl.h>
#include <adoint.h>
#include <cdosys.h>

using CdoMessageInterface = CDO::IMessage;
using CdoDataSourceInterface = CDO::IDataSource;
using CdoBodyPartInterface = CDO::IBodyPart;
using CdoBodyPartsInterface = CDO::IBodyParts;
