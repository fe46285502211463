#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

// Records of one kind by their key, for resolving references; refuses a second record with the same key.
template <class T>
class CatalogueKeyIndex {
public:
    void Add(const CatalogueReader& reader, const std::string& key, const T* record) {
        if (!records_.emplace(key, record).second) reader.Fail("duplicate key '" + key + "'");
    }

    const T* Find(const std::string& key) const {
        auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second;
    }

    // The record a reference names; a dangling reference fails with what it should have named.
    const T* Resolve(const CatalogueReader& reader, const char* field, const std::string& key,
                     const char* kind) const {
        const T* record = Find(key);
        if (record == nullptr) {
            reader.Fail(std::string("field '") + field + "' names '" + key + "', which is not " + kind);
        }
        return record;
    }

    // The records a list of references names (absent: none), in list order.
    std::vector<const T*> ResolveAll(CatalogueReader& reader, const CatalogueJson& object, const char* field,
                                     const char* kind) const {
        std::vector<const T*> records;
        for (const std::string& key : reader.References(object, field)) {
            records.push_back(Resolve(reader, field, key, kind));
        }
        return records;
    }

private:
    std::unordered_map<std::string, const T*> records_;
};

}  // namespace game
