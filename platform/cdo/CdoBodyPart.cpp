/*
 * Hands the stored attachment name to the caller as a BSTR.
 */
#include "platform/cdo/CdoBodyPart.h"

#include "platform/cdo/BstrText.h"

HRESULT CdoBodyPart::get_FileName(BSTR* fileName) { return BstrText::answer(m_fileName, fileName); }
