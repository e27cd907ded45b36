#pragma once
/// The records of the maker's cross-promotion feed: one JSON object whose scalars are all JSON
/// strings (numbers and flags too), read by member name, names compared exactly. A missing
/// member reads as empty, a missing array as empty; a member of the wrong JSON type, a feed
/// that is not an object, or more items or buttons than the limits below make the whole feed
/// unreadable (the reason is given).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Quillfen::CrossPromotion {

struct Link {
    std::string Type;
};

struct ItemData {
    std::string ID;
    std::string Type;
    std::string Priority;
    std::string Title;
    std::string Description;
    std::string ImagePath;
    std::string ShowOnAndroid;
    std::string ShowOnIOS;
    std::string URLDownloadIOS;
    std::string URLDownloadAndroid;
    std::string URLYoutube;
    std::string AdInterval;
    std::string InterstitialEnabled;
    std::string SquareEnabled;
    std::string SquareInterval;
    std::vector<Link> Buttons;
    /// The downloaded picture, filled in by the loader (none when it could not be loaded).
    std::shared_ptr<const engine::Sprite> Sprite;
};

struct Data {
    static constexpr std::size_t kMaxItems = 64;
    static constexpr std::size_t kMaxButtons = 8;

    std::string URLFacebook;
    std::string URLTwitter;
    std::vector<::Quillfen::CrossPromotion::ItemData> ItemData;

    /// Reads a feed; none, with the reason in `error`, when it cannot be read.
    static std::optional<Data> Parse(const std::string& text, std::string& error);
};

/// `text` as a decimal integer (digits only, an optional leading minus), or none.
std::optional<int> ParseDecimal(const std::string& text);

}  // namespace Quillfen::CrossPromotion
