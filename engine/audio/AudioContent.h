#pragma once
/// Audio data in content files: clips are assets by path ("sounds/ButtonClickPositive"), loaded
/// from ".wav" or ".ogg" files, cached and shared; roll-off modes are written by name
/// ("Logarithmic", "Linear"). Outside headless runs the samples of every clip loaded are read
/// ahead on the `ClipPrefetcher` thread.
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceSettings.h"
#include "engine/content/Assets.h"
#include "engine/content/EnumTraits.h"

TROMBLE_ASSET_TYPE(engine::AudioClip);
TROMBLE_ENUM(engine::AudioRollOff, Logarithmic, Linear);

namespace engine {

/// Registers the clip loader with Assets. Runs by itself in any program that includes this
/// header; calling it again changes nothing.
bool RegisterAudioAssets();
inline const bool g_audioAssetsRegistered = RegisterAudioAssets();

}  // namespace engine
