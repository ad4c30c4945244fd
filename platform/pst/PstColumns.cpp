#include "platform/pst/PstColumns.h"

#include "platform/pst/PstTags.h"

const std::vector<uint32_t>& PstColumns::hierarchy() {
  static const std::vector<uint32_t> columns = {
      pst::kTagDisplayName, pst::kTagContentCount,   pst::kTagContentUnreadCount,
      pst::kTagSubfolders,  pst::kTagContainerClass,
  };
  return columns;
}

const std::vector<uint32_t>& PstColumns::contents() {
  static const std::vector<uint32_t> columns = {
      0x00170003,  // importance
      pst::kTagMessageClass,
      0x00360003,  // sensitivity
      pst::kTagSubject,
      0x00390040,  // client submit time
      0x0042001F,  // sent representing name
      0x0E03001F,  // display cc
      0x0E04001F,  // display to
      0x0E060040,  // delivery time
      pst::kTagMessageFlags,
      0x0E080003,  // message size
      0x0E170003,  // message status
      0x30080040,  // last modification time
  };
  return columns;
}

const std::vector<uint32_t>& PstColumns::associatedContents() {
  static const std::vector<uint32_t> columns = {pst::kTagMessageClass, pst::kTagMessageFlags, pst::kTagDisplayName};
  return columns;
}

const std::vector<uint32_t>& PstColumns::recipients() {
  static const std::vector<uint32_t> columns = {
      0x0C150003,  // recipient type
      0x0E0F000B,  // responsibility
      pst::kTagRecordKey,
      0x0FFE0003,  // object type
      0x0FFF0102,  // entry identifier
      pst::kTagDisplayName,
      0x3002001F,  // address type
      0x3003001F,  // e-mail address
      0x300B0102,  // search key
      0x39000003,  // display type
      0x39FF001F,  // 7-bit display name
      0x3A40000B,  // send rich info
  };
  return columns;
}

const std::vector<uint32_t>& PstColumns::attachments() {
  static const std::vector<uint32_t> columns = {
      pst::kTagAttachSize,
      0x3704001F,  // file name
      pst::kTagAttachMethod,
      pst::kTagRenderingPosition,
  };
  return columns;
}

const std::vector<uint32_t>& PstColumns::receiveFolders() {
  static const std::vector<uint32_t> columns = {
      pst::kTagMessageClass, pst::kTagRecordKey,
      0x0FFF0102,  // entry identifier of the folder
  };
  return columns;
}
