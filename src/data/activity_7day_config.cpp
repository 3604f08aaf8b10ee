#include "data/activity_7day_config.h"

#include "data/csv.h"

namespace data {
namespace {

engine::Ref<Activity7dayConfig>& Current() {
    static engine::Ref<Activity7dayConfig> current;
    return current;
}

}  // namespace

Activity7dayConfig* Activity7dayConfig::instance() {
    Activity7dayConfig* config = Current().get();
    // Emptiness is the only sign of an unbuilt list, so a table without data rows is parsed again
    // on each call.
    if (config && config->_7dayConfig.empty())
        config->LoadConfig();
    return config;
}

void Activity7dayConfig::Awake() {
    Current() = this;
    LoadConfig();
}

void Activity7dayConfig::LoadConfig() {
    _7dayConfig.clear();
    // Empty until the scene hands the table over, just after creating the component.
    if (text.text.empty())
        return;
    CSV table(NotANumber::ReadsZero);
    if (!table.loadTextAsset(text, "seven_day.csv"))
        return;
    for (int row = 1; row < table.getCount(); ++row) {
        GiftItem& day = _7dayConfig.emplace_back();
        GiftItem::loadItemData(row, day, table);
    }
}

}  // namespace data
