// The cross-promotion feed and its pictures: any bytes as the downloaded feed, and as a picture.
#include "engine/render/Bitmap.h"
#include "fuzz/FuzzTarget.h"
#include "game/crosspromotion/Data.h"

TROMBLE_FUZZ_TARGET(promo_feed) {
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto feed = Quillfen::CrossPromotion::Data::Parse(text, error))
        for (const auto& item : feed->ItemData) (void)Quillfen::CrossPromotion::ParseDecimal(item.Priority);
    (void)engine::Bitmap::DecodeWithin(std::vector<std::uint8_t>(data, data + size), 256);
}
