/*
 * Hands the template files named in a scene's text to worker threads and gives the parsed results
 * back by resolved file name. Start fills the job map and the queue before it launches workers; a
 * worker pops a file, parses it and marks its job done, and Take blocks on that mark. The mutex
 * guards the queue and the map while workers run, and Finish joins them before a new batch begins.
 */
#include "engine/content/TemplatePrefetch.h"

#include <algorithm>
#include <system_error>

#include "engine/content/Assets.h"
#include "engine/content/JsonFastReader.h"
#include "engine/content/Prefab.h"
#include "engine/core/FileRead.h"

namespace engine {
namespace {

constexpr std::size_t kWorkers = 2;

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

}  // namespace

TemplatePrefetch& TemplatePrefetch::Shared() {
    static TemplatePrefetch prefetch;
    return prefetch;
}

std::vector<std::string> TemplatePrefetch::TemplatePaths(std::string_view sceneText) {
    constexpr std::string_view key = "\"template\"";
    std::vector<std::string> paths;
    // With `"template": "x/y"` at offset 0, the colon is found at 10, the opening quote at 12 and
    // the closing one at 16, so the path is the 3 characters from 13.
    for (std::size_t at = sceneText.find(key); at != std::string_view::npos; at = sceneText.find(key, at)) {
        at = SkipSpace(sceneText, at + key.size());
        if (at >= sceneText.size() || sceneText[at] != ':') continue;  // the word as a value, not a key
        at = SkipSpace(sceneText, at + 1);
        if (at >= sceneText.size() || sceneText[at] != '"') continue;
        const std::size_t end = sceneText.find('"', at + 1);
        if (end == std::string_view::npos) break;
        const std::string path(sceneText.substr(at + 1, end - at - 1));
        // Paths the asset cache would refuse are left to the loader, which reports them.
        if (Assets::IsContentPath(path) && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
        at = end + 1;
    }
    return paths;
}

void TemplatePrefetch::Start(std::string_view sceneText) {
    Finish();
    for (const std::string& path : TemplatePaths(sceneText)) {
        if (Assets::IsCached<Prefab>(path)) continue;
        const auto file = Assets::Resolve(path, {".json"});
        // Two paths may resolve to one file; the job map lets it into the queue once.
        if (!file || !m_jobs.try_emplace(*file).second) continue;
        m_queue.push_back(*file);
    }
    // Counted before a thread starts, since running workers shrink the queue: one file gets one
    // worker, five get two.
    const std::size_t workers = std::min(kWorkers, m_queue.size());
    try {
        for (std::size_t i = 0; i < workers; ++i) m_workers.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No thread to be had: the templates are read when they are reached, as without prefetching.
        if (m_workers.empty()) {
            // A job left here with no worker to finish it would make Take wait forever. If one
            // thread did start, it drains the queue alone.
            m_queue.clear();
            m_jobs.clear();
        }
    }
}

void TemplatePrefetch::Work() {
    for (;;) {
        std::string file;
        {
            const std::lock_guard lock(m_mutex);
            if (m_queue.empty()) return;
            file = std::move(m_queue.front());
            m_queue.pop_front();
        }
        std::optional<Json> document;
        if (const auto text = ReadFileText(file)) document = JsonFastReader::Read(*text);
        {
            const std::lock_guard lock(m_mutex);
            Job& job = m_jobs[file];
            job.document = std::move(document);
            // Set even when reading failed and the document is empty, so Take returns nullopt
            // instead of waiting on.
            job.done = true;
        }
        m_changed.notify_all();
    }
}

std::optional<Json> TemplatePrefetch::Take(const std::string& file) {
    std::unique_lock lock(m_mutex);
    const auto job = m_jobs.find(file);
    if (job == m_jobs.end()) return std::nullopt;
    m_changed.wait(lock, [&job] { return job->second.done; });
    std::optional<Json> document = std::move(job->second.document);
    m_jobs.erase(job);
    return document;
}

void TemplatePrefetch::Finish() {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.clear();  // files no worker picked up are not read at all
    }
    // Joined without holding the mutex, which a worker still needs to store its last result and to
    // see the queue empty.
    for (std::thread& worker : m_workers) worker.join();
    m_workers.clear();
    m_jobs.clear();
}

}  // namespace engine
