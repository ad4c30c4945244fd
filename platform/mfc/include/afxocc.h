#pragma once
// OLE control hosting: the manager, containers and sites, and the OLE
// controls a dialog template holds.
#include "afxdisp.h"
#include "platform/mfc/COccManager.h"
#include "platform/mfc/COleControlContainer.h"
#include "platform/mfc/COleControlSite.h"
#include "platform/mfc/OccDialogInfo.h"
