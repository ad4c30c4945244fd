#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pst/PstNodeDatabase.h"
#include "platform/pst/PstProperty.h"
#include "platform/pst/PstTableBuilder.h"
#include "platform/pst/PstTableContext.h"

// One folder while a store is open: its properties, its subfolder table and its
// contents table, read once and written back at commit when changed.
class PstFolder {
 public:
  PstFolder() = default;
  PstFolder(uint32_t id, uint32_t parent, const std::string& name, const std::string& containerClass);

  bool load(PstNodeDatabase& database, uint32_t id);
  // Writes the folder's nodes; a new folder also gets its empty associated-contents table.
  bool save(PstNodeDatabase& database);

  uint32_t id() const { return id_; }
  uint32_t parent() const { return parent_; }
  bool changed() const { return changed_; }
  const PstPropertyList& properties() const { return properties_; }
  // The rows of the subfolder table, one per subfolder.
  const std::vector<PstTableRow>& children() const { return children_; }

  // The subfolder of that name (compared without regard to ASCII case), or 0.
  uint32_t findChild(const std::string& name) const;
  // Adds or refreshes the subfolder's row.
  void updateChild(const PstFolder& child);
  // Whether the contents table can take the message's row.
  bool hasRoomFor(const PstPropertyList& properties) const;
  // Adds the message's row, made from the properties the store keeps for it.
  void addMessage(uint32_t nodeId, const PstPropertyList& properties);
  // Drops the message's row; false when the folder has none for it.
  bool removeMessage(uint32_t nodeId);

 private:
  PstTableRow contentsRow(uint32_t nodeId, const PstPropertyList& properties) const;
  void setCount(uint32_t tag, uint32_t value);
  uint32_t count(uint32_t tag) const;

  uint32_t id_ = 0;
  uint32_t parent_ = 0;
  bool isNew_ = false;
  bool changed_ = false;
  PstPropertyList properties_;
  std::vector<uint32_t> hierarchyColumns_;
  std::vector<PstTableRow> children_;
  std::vector<uint32_t> contentsColumns_;
  // Kept built, so that a save writes what the added rows changed.
  PstTableBuilder contents_;
};
