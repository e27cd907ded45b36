#pragma once
/// Reads and parses the templates a scene names while the scene itself is being parsed: the
/// scene's text is scanned for "template" keys, and each template not loaded yet is read and
/// parsed by JsonFastReader on one of two worker threads. The template loader then takes the
/// parsed document instead of reading the file (waiting for it if it is not ready). A template
/// the quick reader cannot read is left to the loader, which reports its error as always; nothing
/// is logged on the workers. Templates that templates name are loaded as before, when they are
/// reached.
///
/// Game thread only (the workers are private); one scene load at a time.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace engine {

class TemplatePrefetch {
public:
    static TemplatePrefetch& Shared();

    TemplatePrefetch() = default;
    TemplatePrefetch(const TemplatePrefetch&) = delete;
    TemplatePrefetch& operator=(const TemplatePrefetch&) = delete;
    ~TemplatePrefetch() { Finish(); }

    /// Starts reading the not yet loaded templates that `sceneText` names.
    void Start(std::string_view sceneText);
    /// The parsed document of the template file `file`, if it was prefetched and read; waits for
    /// it when its worker is still busy. Each document is handed out once.
    std::optional<Json> Take(const std::string& file);
    /// Waits for the workers and drops whatever was not taken.
    void Finish();

    /// The content paths of the "template" keys in a scene's text, each once, in order of first
    /// appearance.
    static std::vector<std::string> TemplatePaths(std::string_view sceneText);

private:
    struct Job {
        bool done = false;
        std::optional<Json> document;
    };

    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;    // files not yet picked up by a worker
    std::map<std::string, Job> m_jobs;  // by file
    std::vector<std::thread> m_workers;
};

}  // namespace engine
