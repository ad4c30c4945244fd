#pragma once
// Automation: COM exceptions, variants, OLE dates and dispatch drivers.
#include "afx.h"
#include "platform/mfc/COleDispatchException.h"
#include "platform/mfc/COleException.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/COleDateTimeSpan.h"
#include "platform/mfc/COleDispatchDriver.h"
#include "platform/mfc/COleVariant.h"
#include "platform/mfc/COleMessageFilter.h"
#include "platform/mfc/COccManager.h"
