#pragma once
// OLE support: automation, data transfer through the clipboard and drag
// and drop, and shared-memory data exchange.
#include "afxdisp.h"
#include "platform/mfc/CSharedFile.h"
#include "afxwin.h"
#include "platform/mfc/COleDataObject.h"
#include "platform/mfc/COleDataSource.h"
#include "platform/mfc/COleDropSource.h"
#include "platform/mfc/COleDropTarget.h"
#include "platform/mfc/COleDocument.h"
#include "platform/mfc/COleClientItem.h"
#include "platform/mfc/COleFrameHook.h"
#include "platform/mfc/COleServerDoc.h"
#include "platform/mfc/COleIPFrameWnd.h"
#include "platform/mfc/COleDocIPFrameWnd.h"
#include "platform/mfc/COleCntrFrameWnd.h"
