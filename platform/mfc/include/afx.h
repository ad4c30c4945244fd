#pragma once
// Core of the class library: objects, exceptions, strings, files, archives,
// times and geometry.
#include "platform/mfc/AfxDefs.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CStringT.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemoryException.h"
#include "platform/mfc/CNotSupportedException.h"
#include "platform/mfc/CInvalidArgException.h"
#include "platform/mfc/CResourceException.h"
#include "platform/mfc/CFileException.h"
#include "platform/mfc/CArchiveException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CSize.h"
#include "platform/mfc/CRect.h"
