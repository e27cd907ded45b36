#pragma once
/// Backends keep their voices in a map by id; this finds one or gives null.
namespace engine {

template <typename Map, typename Key>
auto* FindVoice(Map& voices, Key id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
}

}  // namespace engine
