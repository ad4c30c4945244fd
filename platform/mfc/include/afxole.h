#pragma once
// OLE support: automation and shared-memory data exchange.
#include "afxdisp.h"
#include "platform/mfc/CSharedFile.h"
