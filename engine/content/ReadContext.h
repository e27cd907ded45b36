#pragma once
/// State shared while one content file is read: where we are (for error lines) and the
/// objects of the file by id (for references).
#include <string>
#include <unordered_map>

#include "engine/content/ContentFault.h"
#include "engine/core/Log.h"

namespace engine {

class GameObject;

struct ReadContext {
    std::string file;                                             // content path, for messages
    std::string objectName;                                       // object being read
    std::string fieldName;                                        // field being read
    std::unordered_map<std::string, GameObject*>* ids = nullptr;  // objects of this file by id
    int errors = 0;
    std::string componentType;  // component being read, if any

    /// Logs "FILE: object 'NAME', field 'F': MESSAGE" as an error and counts it (or hands it to
    /// the content checker's sink as "NAME.COMPONENT.F").
    void Error(const std::string& message) {
        ++errors;
        if (ContentFaults::HasSink()) {
            ContentFaults::Report({file.empty() ? std::string("content") : file, FieldPath(), message});
            return;
        }
        std::string where = file.empty() ? std::string("content") : file;
        if (!objectName.empty()) where += ": object '" + objectName + "'";
        if (!fieldName.empty()) where += ", field '" + fieldName + "'";
        Log::Error(where + ": " + message);
    }
    /// "Object.Component.field", leaving out the parts not known.
    std::string FieldPath() const {
        std::string path;
        for (const std::string* part : {&objectName, &componentType, &fieldName})
            if (!part->empty()) path += (path.empty() ? "" : ".") + *part;
        return path;
    }
    GameObject* FindObject(const std::string& id) const {
        if (!ids) return nullptr;
        auto it = ids->find(id);
        return it == ids->end() ? nullptr : it->second;
    }
};

}  // namespace engine
