#pragma once
/// Opening links in the system's browser. Only http and https links are ever opened: anything
/// else (file:, javascript:, intent:, a bare path...) is refused with a warning line, whatever
/// opener is installed, so a link from content or a download cannot start a local program.
///
/// The desktop front end installs SdlUrlOpener; without one (headless runs, tests) links are
/// logged and not opened. Tests install a recording opener.
#include <memory>
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens an already checked http or https link; false when the system could not.
    virtual bool Open(const std::string& url) = 0;

    /// Replaces the opener (null: none).
    static void Install(std::unique_ptr<UrlOpener> opener);
    /// Whether `url` is an http or https link with a host (scheme case-insensitive).
    static bool IsWebLink(const std::string& url);
    /// Opens `url` if it is a web link and an opener is installed; false (logged) otherwise.
    static bool OpenUrl(const std::string& url);
};

/// The system's URL opener through SDL.
class SdlUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace engine
