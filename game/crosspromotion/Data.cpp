/*
 * Turns the feed's JSON text into a Data value, or into an error message that the caller can log.
 * Data::Parse reads the top-level members and passes each entry of the item list to ReadItem,
 * which in turn reads the item's strings and buttons. The helpers return false at the first
 * mismatch and that passes straight up, so one bad item rejects the whole feed. Missing members
 * are accepted.
 */
#include "game/crosspromotion/Data.h"

#include <charconv>
#include <utility>

#include "engine/net/JsonValue.h"

namespace Quillfen::CrossPromotion {
namespace {

/// Reads the string member `name` of `object` into `out`; false (and `error`) for another type.
bool ReadString(const engine::JsonValue& object, const char* name, std::string& out, std::string& error) {
    const engine::JsonValue value = object.Member(name);
    // A missing member leaves `out` as it was and is no error. A member that is present but null
    // does not count as missing and goes on to the type check.
    if (value.IsNull() && !object.Has(name)) return true;
    const auto text = value.String();
    if (!text) {
        error = std::string("member \"") + name + "\" must be a string, not " + value.TypeName();
        return false;
    }
    out = *text;
    return true;
}

/// The array member `name` (empty when missing); false (and `error`) for another type or too many entries.
bool ReadArray(const engine::JsonValue& object, const char* name, std::size_t limit,
               std::vector<engine::JsonValue>& out, std::string& error) {
    if (!object.Has(name)) return true;
    const engine::JsonValue value = object.Member(name);
    if (!value.IsArray()) {
        error = std::string("member \"") + name + "\" must be an array, not " + value.TypeName();
        return false;
    }
    out = value.Elements();
    // A list exactly as long as the limit still passes. A longer one is refused rather than cut
    // short.
    if (out.size() > limit) {
        error = std::string("member \"") + name + "\" holds " + std::to_string(out.size()) + " entries, more than " +
                std::to_string(limit);
        return false;
    }
    return true;
}

bool ReadItem(const engine::JsonValue& json, ItemData& item, std::string& error) {
    if (!json.IsObject()) {
        error = "an item must be an object, not " + json.TypeName();
        return false;
    }
    // Pairs each JSON name with the field it fills, so a new text field needs only a row here.
    // Numbers and switches are text in the feed as well: "Priority": "5" is read, while
    // "Priority": 5 fails the type check. Their meaning is worked out later, for example by
    // ParseDecimal.
    const std::pair<const char*, std::string ItemData::*> members[] = {{"ID", &ItemData::ID},
                                                                       {"Type", &ItemData::Type},
                                                                       {"Priority", &ItemData::Priority},
                                                                       {"Title", &ItemData::Title},
                                                                       {"Description", &ItemData::Description},
                                                                       {"ImagePath", &ItemData::ImagePath},
                                                                       {"ShowOnAndroid", &ItemData::ShowOnAndroid},
                                                                       {"ShowOnIOS", &ItemData::ShowOnIOS},
                                                                       {"URLDownloadIOS", &ItemData::URLDownloadIOS},
                                                                       {"URLDownloadAndroid",
                                                                        &ItemData::URLDownloadAndroid},
                                                                       {"URLYoutube", &ItemData::URLYoutube},
                                                                       {"AdInterval", &ItemData::AdInterval},
                                                                       {"InterstitialEnabled",
                                                                        &ItemData::InterstitialEnabled},
                                                                       {"SquareEnabled", &ItemData::SquareEnabled},
                                                                       {"SquareInterval", &ItemData::SquareInterval}};
    for (const auto& [name, member] : members)
        if (!ReadString(json, name, item.*member, error)) return false;
    std::vector<engine::JsonValue> buttons;
    if (!ReadArray(json, "Buttons", Data::kMaxButtons, buttons, error)) return false;
    for (const engine::JsonValue& button : buttons) {
        if (!button.IsObject()) {
            error = "a button must be an object, not " + button.TypeName();
            return false;
        }
        Link link;
        // The type's value is not checked here; CrossPromotion::GetLinkData gives an unknown one
        // its default label and address.
        if (!ReadString(button, "Type", link.Type, error)) return false;
        item.Buttons.push_back(std::move(link));
    }
    return true;
}

}  // namespace

std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int. "12" gives 12 and "-3" gives -3, but
    // "12a" stops before the end, " 12" and "+12" do not start with a digit or minus sign, and
    // "99999999999" is out of range, so these give no value.
    if (text.empty() || problem != std::errc() || stop != end) return std::nullopt;
    return value;
}

// On failure `error` says what was wrong, and the partly filled Data is dropped rather than
// returned.
std::optional<Data> Data::Parse(const std::string& text, std::string& error) {
    const auto json = engine::JsonValue::Parse(text, error);
    if (!json) return std::nullopt;
    if (!json->IsObject()) {
        error = "the feed must be an object, not " + json->TypeName();
        return std::nullopt;
    }
    Data data;
    std::vector<engine::JsonValue> items;
    if (!ReadString(*json, "URLFacebook", data.URLFacebook, error) ||
        !ReadString(*json, "URLTwitter", data.URLTwitter, error) ||
        !ReadArray(*json, "ItemData", kMaxItems, items, error))
        return std::nullopt;
    // The item type is written with its full namespace because inside Data the plain name ItemData
    // means the list member.
    for (const engine::JsonValue& itemJson : items) {
        ::Quillfen::CrossPromotion::ItemData item;
        if (!ReadItem(itemJson, item, error)) return std::nullopt;
        data.ItemData.push_back(std::move(item));
    }
    return data;
}

}  // namespace Quillfen::CrossPromotion
