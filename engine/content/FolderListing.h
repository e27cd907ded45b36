#pragma once
/// The file names of content folders, each folder listed once: finding an asset among several
/// roots and extensions becomes a set lookup instead of a failed stat for every candidate file
/// (a level's hundred sounds would otherwise cost about five stats each).
///
/// A listing is taken the first time a folder is asked about and kept until Clear. A file added
/// to a folder after its listing is not seen by Holds; Assets::Resolve then falls back to asking
/// the file system, so new files are still found (only one that would shadow a file of a later
/// root goes unnoticed until Clear).
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class FolderListing {
public:
    /// True when `folder` held a regular file (or a link to one) named `fileName` when it was
    /// listed. A missing or unreadable folder holds nothing.
    bool Holds(const std::string& folder, const std::string& fileName);
    void Clear() { m_folders.clear(); }

private:
    const std::unordered_set<std::string>& Listing(const std::string& folder);

    std::unordered_map<std::string, std::unordered_set<std::string>> m_folders;
};

}  // namespace engine
