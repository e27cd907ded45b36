#pragma once
/// The maker's promotion of its other games: loads the feed "/crosspromotion/crosspromo.json"
/// from the configured server and every item's picture, once per app run, and picks items at
/// random by their weight. Survives scene loads.
///
/// Nothing is fetched unless a feed address is configured: `m_feedUrl` in content, or the
/// class-wide FeedBaseUrl (the executable's --feed-url), which wins. Loading runs as routines
/// that poll their transfers once a frame and never block one; a time-out routine stops the
/// loader after `m_timeOutTime` seconds, and the feed then stays unloaded for the run. The feed
/// is outside input: its size, its item count and its pictures' size are limited, pictures are
/// decoded defensively (an item whose picture fails keeps no picture), and link buttons open
/// only http and https pages. Nothing downloaded is ever run.
/// Content: {"type": "CrossPromotion", "ID": "tromble", "m_feedUrl": "", "m_timeOutTime": 10}.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/RenderTypes.h"
#include "game/core/SingletonBehaviour.h"
#include "game/crosspromotion/Data.h"

namespace Quillfen::CrossPromotion {

class CrossPromotion : public tromble::SingletonBehaviour<CrossPromotion> {
public:
    /// Path of the feed on the maker's server.
    inline static const std::string kFeedPath = "/crosspromotion/crosspromo.json";
    /// The maker's home page, opened by links of an unknown type.
    inline static const std::string kDefaultUrl = "https://www.example.com/quillfen";
    static constexpr std::size_t kMaxFeedBytes = 256u * 1024u;
    static constexpr std::size_t kMaxImageBytes = 2u * 1024u * 1024u;
    static constexpr int kMaxImageSide = 2048;
    static constexpr int m_adIntervalDefault = 5;
    static constexpr int m_squareIntervalDefault = 4;

    /// Feed server address set by the executable (empty: the content's m_feedUrl).
    inline static std::string FeedBaseUrl;
    /// The parsed feed, pictures included; none until loaded.
    inline static std::shared_ptr<const Data> Feed;
    inline static engine::Event<CrossPromotion> OnInitialized;
    inline static int AdInterval = m_adIntervalDefault;
    inline static bool InterstitialEnabled = false;
    inline static bool SquareEnabled = false;
    inline static int SquareInterval = m_squareIntervalDefault;
    inline static bool m_debugEnabled = false;

    /// This game's identifier in the feed.
    std::string ID = "tromble";
    std::string m_feedUrl;
    float m_timeOutTime = 10.0f;

    static bool IsInitialized() { return Feed != nullptr; }
    /// A random visible item other than this game's own, weighted by Priority; only items of
    /// Type "game" with `onlyDisplayItems`. None without candidates or with a Priority that is
    /// not a decimal integer.
    static const ItemData* GetRandomPromoItem(bool onlyDisplayItems);
    /// The label and address of a link button of `item`.
    static std::pair<std::string, std::string> GetLinkData(const Link& link, const ItemData& item);
    /// The configured identifier ("" without an instance).
    static std::string ConfiguredID();
    /// Back to the offline state (tests and a wiped run).
    static void ResetForTests();

    void Start() override;
    bool WantsUpdates() const override { return false; }
    /// Starts loading (once), unless loaded or no address is configured.
    void BeginLoading();
    /// The loader is still fetching.
    bool Loading() const { return m_loadRoutine.IsRunning(); }

    static void Reflect(engine::TypeBuilder<CrossPromotion>& type);

private:
    engine::Routine LoadData();
    engine::Routine Timer();
    std::shared_ptr<const engine::Sprite> MakeSprite(const std::vector<std::uint8_t>& bytes, const std::string& title);
    void ApplyOwnEntry(const Data& data);
    static void DebugLine(const std::string& line);

    float m_timer = 0.0f;
    engine::RoutineHandle m_loadRoutine;
    engine::RoutineHandle m_timeOutRoutine;
    bool m_started = false;
};

}  // namespace Quillfen::CrossPromotion
