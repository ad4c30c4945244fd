#pragma once

#include <cstdint>
#include <vector>

// The columns a new store gives each kind of table; tables copy them from templates.
namespace PstColumns {

const std::vector<uint32_t>& hierarchy();
const std::vector<uint32_t>& contents();
const std::vector<uint32_t>& associatedContents();
const std::vector<uint32_t>& recipients();
const std::vector<uint32_t>& attachments();
// Which folder receives mail of which message class.
const std::vector<uint32_t>& receiveFolders();

}  // namespace PstColumns
