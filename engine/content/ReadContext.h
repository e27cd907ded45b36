#pragma once
/// State shared while one content file is read: where we are (for error lines) and the
/// objects of the file by id (for references).
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

class GameObject;

struct ReadContext {
    std::string file;                                      // content path, for messages
    std::string objectName;                                // object being read
    std::string fieldName;                                 // field being read
    std::unordered_map<std::string, GameObject*>* ids = nullptr;  // objects of this file by id
    int errors = 0;

    /// Logs "FILE: object 'NAME', field 'F': MESSAGE" as an error and counts it.
    void Error(const std::string& message) {
        ++errors;
        std::string where = file.empty() ? std::string("content") : file;
        if (!objectName.empty()) where += ": object '" + objectName + "'";
        if (!fieldName.empty()) where += ", field '" + fieldName + "'";
        Log::Error(where + ": " + message);
    }
    GameObject* FindObject(const std::string& id) const {
        if (!ids) return nullptr;
        auto it = ids->find(id);
        return it == ids->end() ? nullptr : it->second;
    }
};

}  // namespace engine
