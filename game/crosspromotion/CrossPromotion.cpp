/*
 * Start sets the offline intervals and calls BeginLoading, which runs LoadData and Timer side by
 * side as routines. LoadData fetches and parses the feed, fetches the pictures, applies this
 * game's own entry to the static settings, and only then publishes Feed and raises OnInitialized.
 * Timer stops LoadData when time runs out, and LoadData stops Timer when it fails or finishes. The
 * static functions read Feed, which stays null until every picture has been dealt with.
 */
#include "game/crosspromotion/CrossPromotion.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/crosspromotion/ItemView.h"

namespace Quillfen::CrossPromotion {
namespace {

// Trailing slashes go because kFeedPath begins with one: "host//" becomes "host". A base made of
// slashes alone becomes empty, which BeginLoading treats as no address.
std::string TrimmedBase(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

/// The store page of `item` for the platform: the iPhone one on iPhones and in the desktop
/// editor, the Android one on Android, the maker's home page elsewhere.
std::string DownloadUrl(const ItemData& item) {
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android:
            return item.URLDownloadAndroid;
        case engine::RuntimePlatform::IPhone:
        case engine::RuntimePlatform::WindowsEditor:
            return item.URLDownloadIOS;
        default:
            return CrossPromotion::kDefaultUrl;
    }
}

}  // namespace

void CrossPromotion::Reflect(engine::TypeBuilder<CrossPromotion>& type) {
    ReflectSingleton(type);
    type.Field("ID", &CrossPromotion::ID)
        .Field("m_feedUrl", &CrossPromotion::m_feedUrl)
        .Field("m_timeOutTime", &CrossPromotion::m_timeOutTime);
}
TROMBLE_COMPONENT(CrossPromotion);

void CrossPromotion::DebugLine(const std::string& line) {
    if (m_debugEnabled) engine::Log::Info(line);
}

void CrossPromotion::ResetForTests() {
    Feed.reset();
    AdInterval = m_adIntervalDefault;
    SquareInterval = m_squareIntervalDefault;
    InterstitialEnabled = false;
    SquareEnabled = false;
}

// Lets the static functions reach the ID without an instance. The "" returned without one also
// equals an empty item ID, so such an item is then skipped as this game's own.
std::string CrossPromotion::ConfiguredID() {
    const CrossPromotion* instance = Instance();
    return instance ? instance->ID : std::string();
}

void CrossPromotion::Start() {
    SquareInterval = m_squareIntervalDefault;
    AdInterval = m_adIntervalDefault;
    DebugLine("SquareInterval set to offline value: " + std::to_string(SquareInterval));
    DebugLine("AdInterval set to offline value: " + std::to_string(AdInterval));
    BeginLoading();
}

void CrossPromotion::BeginLoading() {
    if (m_started || IsInitialized()) return;
    const std::string base = TrimmedBase(FeedBaseUrl.empty() ? m_feedUrl : FeedBaseUrl);
    if (base.empty()) {
        engine::Log::Debug("Cross promotion: no feed address configured, nothing is loaded");
        return;
    }
    // Set only once an address is known, so a call without one may be repeated later. It stays set
    // after a failure or time-out, which rules out a second attempt.
    m_started = true;
    m_timer = 0.0f;
    m_loadRoutine = StartCoroutine(LoadData());
    m_timeOutRoutine = StartCoroutine(Timer());
}

// One time budget covers the feed and all pictures together. With m_timeOutTime 10 and frames of
// 0.5 s, m_timer stands at 10 after 20 frames, which still passes the test; the 21st frame makes
// it 10.5 and ends the loop.
engine::Routine CrossPromotion::Timer() {
    while (m_timer <= m_timeOutTime) {
        co_await engine::NextFrame();
        m_timer += engine::Time::DeltaTime();
    }
    // LoadData sets Feed only near its end, so stopping it while pictures are still loading leaves
    // no partial feed behind.
    StopCoroutine(m_loadRoutine);
    engine::Log::Warning("Loading Cross Promotion data timed out.");
}

engine::Routine CrossPromotion::LoadData() {
    if (IsInitialized()) co_return;
    const std::string base = TrimmedBase(FeedBaseUrl.empty() ? m_feedUrl : FeedBaseUrl);
    const engine::HttpOptions feedOptions{m_timeOutTime, kMaxFeedBytes};
    std::shared_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(base + kFeedPath, feedOptions);
    auto feedDone = [request] { return request->Poll(); };
    co_await engine::WaitUntil(feedDone);
    if (request->state() != engine::HttpRequest::State::Succeeded) {
        engine::Log::Warning("Cross promotion feed could not be loaded from " + request->Url() + ": " +
                             request->Error());
        // Timer has to be stopped on the failure paths too, or it would later report a time-out
        // for a load that had already ended.
        StopCoroutine(m_timeOutRoutine);
        co_return;
    }
    std::string error;
    std::optional<Data> parsed = Data::Parse(request->BodyText(), error);
    if (!parsed) {
        engine::Log::Warning("Cross promotion feed is malformed (" + error + "): JSON parsing failed.");
        StopCoroutine(m_timeOutRoutine);
        co_return;
    }
    // A feed without items counts as a failure: Feed stays null and CrossPromotionPage keeps
    // showing its offline content.
    if (parsed->ItemData.empty()) {
        engine::Log::Warning("Couldn't load cross promotion data, stopping.");
        StopCoroutine(m_timeOutRoutine);
        co_return;
    }
    for (ItemData& item : parsed->ItemData) {
        if (item.ID == ID) continue;  // this game's own entry is never shown
        DebugLine("Downloading cross promotion image for " + item.Title);
        if (!engine::HttpRequest::IsWebAddress(item.ImagePath)) {
            engine::Log::Warning("Cross promotion item '" + item.Title + "' has no http or https picture address");
            continue;
        }
        // Pictures load one after another, so a slow one uses up time the later ones share. A
        // failed one costs only itself: the item stays in the feed without a new Sprite.
        std::shared_ptr<engine::HttpRequest> image = engine::HttpRequest::Get(item.ImagePath,
                                                                              engine::HttpOptions{m_timeOutTime,
                                                                                                  kMaxImageBytes});
        auto imageDone = [image] { return image->Poll(); };
        co_await engine::WaitUntil(imageDone);
        if (image->state() == engine::HttpRequest::State::Succeeded)
            item.Sprite = MakeSprite(image->Body(), item.Title);
        else
            engine::Log::Warning("Cross promotion picture of '" + item.Title +
                                 "' could not be loaded: " + image->Error());
    }
    // Settings come first, so that listeners of OnInitialized already find the feed's intervals
    // and switches. The pictures must be in place by now, since Feed points to const data, and
    // `parsed` must not be read after the move.
    ApplyOwnEntry(*parsed);
    Feed = std::make_shared<const Data>(std::move(*parsed));
    OnInitialized.Invoke();
    StopCoroutine(m_timeOutRoutine);
    engine::Log::Info("Cross promotion feed loaded: " + std::to_string(Feed->ItemData.size()) + " items");
}

std::shared_ptr<const engine::Sprite> CrossPromotion::MakeSprite(const std::vector<std::uint8_t>& bytes,
                                                                 const std::string& title) {
    const engine::Bitmap picture = engine::Bitmap::DecodeWithin(bytes, kMaxImageSide);
    if (picture.Empty()) {
        engine::Log::Warning("Cross promotion picture of '" + title + "' could not be decoded");
        return nullptr;
    }
    engine::RenderSystem* system = engine::RenderSystem::FindCurrent();
    engine::RenderDevice* device = system ? system->Device() : nullptr;
    if (!device) return nullptr;
    const engine::TextureId texture = device->CreateTexture(picture);
    return std::make_shared<engine::Sprite>(
        engine::Sprite::Make(texture, {picture.Width(), picture.Height()}, {}, engine::Vec2(0.0f, 1.0f)));
}

void CrossPromotion::ApplyOwnEntry(const Data& data) {
    for (const ItemData& item : data.ItemData) {
        if (item.ID != ID) continue;
        // Text that ParseDecimal refuses gives the default: "12" yields 12, but "" or "12s" yields
        // 5. The switches need exactly "true"; "True" or "1" turns them off.
        AdInterval = ParseDecimal(item.AdInterval).value_or(m_adIntervalDefault);
        SquareEnabled = item.SquareEnabled == "true";
        SquareInterval = ParseDecimal(item.SquareInterval).value_or(m_squareIntervalDefault);
        InterstitialEnabled = item.InterstitialEnabled == "true";
        DebugLine("Ad Interval set to: " + std::to_string(AdInterval));
        DebugLine(std::string("Cross promo InterstitialEnabled: ") + (InterstitialEnabled ? "true" : "false"));
        DebugLine(std::string("Cross promo Square enabled: ") + (SquareEnabled ? "true" : "false"));
        DebugLine("Cross promo SquareInterval set to online value: " + std::to_string(SquareInterval));
        return;
    }
    // Reached only when no item carries this game's ID. The intervals and InterstitialEnabled keep
    // the values they had.
    SquareEnabled = true;
    if (m_debugEnabled) engine::Log::Warning("Game ID of " + ID + " wasn't found in downloaded Cross Promodata!");
}

// The returned pointer leads into Feed, so it must not outlive that data.
const ItemData* CrossPromotion::GetRandomPromoItem(bool onlyDisplayItems) {
    if (!Feed) return nullptr;
    const std::string own = ConfiguredID();
    std::vector<const ItemData*> candidates;
    std::vector<int> weights;
    long long sum = 0;
    for (const ItemData& item : Feed->ItemData) {
        if (item.ID == own || (onlyDisplayItems && item.Type != "game") || !VisibleOnThisPlatform(item)) continue;
        const auto priority = ParseDecimal(item.Priority);
        // Items filtered out above never get their Priority read. On a remaining item, an
        // unreadable or negative one ends the whole call with null.
        if (!priority || *priority < 0) {
            engine::Log::Warning("Cross promotion item '" + item.Title +
                                 "' has a priority that is not a whole number: '" + item.Priority + "'");
            return nullptr;
        }
        candidates.push_back(&item);
        weights.push_back(*priority);
        sum += *priority;
    }
    if (candidates.empty()) {
        if (m_debugEnabled) engine::Log::Warning("Couldn't find a Cross Promo object!");
        return nullptr;
    }
    // The sum is 64-bit because several large priorities could overflow an int, and the cap of 1
    // << 30 keeps the cast in range. If all priorities are 0, nothing is drawn, r is 0 and the
    // first candidate is returned.
    const long long r = sum > 0 ? engine::Random::Range(0, static_cast<int>(std::min<long long>(sum, 1 << 30))) : 0;
    long long running = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        running += weights[i];
        if (running >= r) return candidates[i];
    }
    return candidates.back();
}

std::pair<std::string, std::string> CrossPromotion::GetLinkData(const Link& link, const ItemData& item) {
    if (link.Type == "download") return {"Download", DownloadUrl(item)};
    if (link.Type == "youtube") return {"Watch Video", item.URLYoutube};
    if (link.Type == "facebook") return {"Facebook", Feed ? Feed->URLFacebook : std::string()};
    if (link.Type == "twitter") return {"Twitter", Feed ? Feed->URLTwitter : std::string()};
    if (m_debugEnabled) engine::Log::Warning("Link Type not defined!");
    return {"Default", kDefaultUrl};
}

}  // namespace Quillfen::CrossPromotion
