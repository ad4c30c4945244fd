#pragma once

#include <cstdint>
#include <vector>

#include "platform/pst/PstProperty.h"
#include "platform/pst/PstPropertyName.h"

// The store's map from property names to the identifiers, from 0x8000 up, that stand for them.
class PstNameMap {
 public:
  bool parse(const PstPropertyList& properties);
  // The map as the store keeps it; a message file keeps the same streams
  // in fewer hash buckets.
  PstPropertyList properties(uint32_t buckets = kStoreBuckets) const;
  static constexpr uint32_t kStoreBuckets = 251;

  // The identifier of a name the map holds; false when it holds none.
  bool find(const PstPropertyName& name, uint16_t& id) const;
  // The identifier of the name, registering it when new.
  uint16_t idOf(const PstPropertyName& name);
  bool changed() const { return changed_; }
  void markSaved() { changed_ = false; }

 private:
  std::vector<PstPropertyName> names_;
  bool changed_ = false;
};
