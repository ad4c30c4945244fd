/*
 * Names the property tags, flag bits and attachment methods that store code shares. A tag holds
 * the property's number in its high 16 bits and its value type in the low 16, so changing the low
 * half also changes how a table cell is sized and read.
 */
#pragma once

#include <cstdint>

// The property tags the store itself reads or fills in.
namespace pst {

constexpr uint32_t kTagMessageClass = 0x001A001F;
constexpr uint32_t kTagSubject = 0x0037001F;
constexpr uint32_t kTagMessageFlags = 0x0E070003;
constexpr uint32_t kTagMessageSize = 0x0E080003;
constexpr uint32_t kTagRecordKey = 0x0FF90102;
constexpr uint32_t kTagDisplayName = 0x3001001F;
constexpr uint32_t kTagContentCount = 0x36020003;
constexpr uint32_t kTagContentUnreadCount = 0x36030003;
constexpr uint32_t kTagSubfolders = 0x360A000B;
constexpr uint32_t kTagContainerClass = 0x3613001F;
// The next two share number 0x3701 and differ only in type, binary or object, so they must be
// compared as whole tags.
constexpr uint32_t kTagAttachDataBinary = 0x37010102;
constexpr uint32_t kTagAttachDataObject = 0x3701000D;
constexpr uint32_t kTagAttachMethod = 0x37050003;
constexpr uint32_t kTagAttachSize = 0x0E200003;
constexpr uint32_t kTagRenderingPosition = 0x370B0003;
constexpr uint32_t kTagIpmSubtreeEntryId = 0x35E00102;
constexpr uint32_t kTagIpmWastebasketEntryId = 0x35E30102;
constexpr uint32_t kTagFinderEntryId = 0x35E70102;
constexpr uint32_t kTagValidFolderMask = 0x35DF0003;
constexpr uint32_t kTagStoreSupportMask = 0x340D0003;
constexpr uint32_t kTagPstPassword = 0x67FF0003;
constexpr uint32_t kTagNameIdBucketCount = 0x00010003;
constexpr uint32_t kTagNameIdStreamGuid = 0x00020102;
constexpr uint32_t kTagNameIdStreamEntry = 0x00030102;
constexpr uint32_t kTagNameIdStreamString = 0x00040102;

// Bits to be combined in the message flags.
constexpr uint32_t kMessageRead = 0x01;
constexpr uint32_t kMessageHasAttachment = 0x10;
// Values of the attachment method, not bits: 5 does not include 1.
constexpr uint32_t kAttachByValue = 1;
constexpr uint32_t kAttachEmbeddedMessage = 5;

}  // namespace pst
