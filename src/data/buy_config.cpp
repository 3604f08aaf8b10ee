/*
 * Copies the counts, shared texts and picture of one pack kind into a self-contained record, so
 * callers can change it without touching the component.
 */
#include "data/buy_config.h"

namespace data {

BuyConfigInstance BuyConfig::GetConfig(int type) const {
    const std::vector<int>* counts = nullptr;
    switch (type) {
        case int(BuyType::Tili):
            counts = &TCounts_0;
            break;
        case int(BuyType::Coin):
            counts = &TCounts_1;
            break;
        case int(BuyType::Revive):
            counts = &TCounts_2;
            break;
        default:
            return {};
    }
    BuyConfigInstance config;
    config.counts = *counts;
    config.texts = TTexts;
    // A picture list shorter than the kinds leaves the sprite unset instead of reading past its
    // end.
    if (size_t(type) < TSprites.size())
        config.sprite = TSprites[size_t(type)];
    config.len = int(counts->size());
    return config;
}

}  // namespace data
