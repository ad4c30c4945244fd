/*
 * Holds a fixed list of attachment names and turns an index into a body part object.
 * CdoMessage::get_Attachments builds it from names copied out of the message, so it keeps no tie
 * to the message and can outlive it.
 */
#pragma once

#include "platform/cdo/CdoInterfaces.h"
#include "platform/cdo/ComGuids.h"
#include "platform/cdo/DispatchObject.h"

#include <string>
#include <vector>

// A message's attachments, counted and taken by index from 1.
class CdoBodyParts final : public DispatchObject<CdoBodyPartsInterface, comguids::bodyPartsInterface> {
 public:
  explicit CdoBodyParts(std::vector<std::string> fileNames) : m_fileNames(std::move(fileNames)) {}

  HRESULT STDMETHODCALLTYPE get_Count(__LONG32* count) override;
  HRESULT STDMETHODCALLTYPE get_Item(__LONG32 index, CdoBodyPartInterface** part) override;

  // Without an enumerator, callers must loop over get_Count and get_Item.
  HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Delete(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeleteAll() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Add(__LONG32, CdoBodyPartInterface**) override { return E_NOTIMPL; }

 private:
  std::vector<std::string> m_fileNames;
};
