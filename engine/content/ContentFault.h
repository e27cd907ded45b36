#pragma once
/// One fault found in content while it is read: the file, where inside it
/// ("Object.Component.m_field", empty for the whole file) and what is wrong. Normally faults are
/// log errors; the content checker installs a sink to collect them instead.
#include <functional>
#include <string>

namespace engine {

struct ContentFault {
    std::string file;
    std::string path;
    std::string message;

    /// "file: path: message" (the path left out when there is none).
    std::string Line() const { return file + ": " + (path.empty() ? "" : path + ": ") + message; }
};

class ContentFaults {
public:
    using Sink = std::function<void(const ContentFault&)>;

    /// While a sink is installed, content faults go to it instead of the log.
    static void SetSink(Sink sink) { SinkSlot() = std::move(sink); }
    static bool HasSink() { return static_cast<bool>(SinkSlot()); }
    static void Report(const ContentFault& fault) { SinkSlot()(fault); }

private:
    static Sink& SinkSlot() {
        static Sink sink;
        return sink;
    }
};

}  // namespace engine
