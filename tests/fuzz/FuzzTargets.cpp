// The fuzz targets compiled into the test program, each registering itself by name, so that the
// saved regression inputs run through exactly the code the fuzzers run.
#include "fuzz/FuzzSupport.cpp"
#include "fuzz/targets/animation_clip.cpp"
#include "fuzz/targets/gltf_loader.cpp"
#include "fuzz/targets/json_fast_reader.cpp"
#include "fuzz/targets/ogg_reader.cpp"
#include "fuzz/targets/promo_feed.cpp"
#include "fuzz/targets/scene_loader.cpp"
#include "fuzz/targets/script_parser.cpp"
#include "fuzz/targets/sprite_sheet.cpp"
#include "fuzz/targets/store_open.cpp"
#include "fuzz/targets/wav_reader.cpp"
