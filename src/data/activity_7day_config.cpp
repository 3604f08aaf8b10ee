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
    CSV table(NotANumber::ReadsZero);
    if (!table.loadDataPublic(text.text))
        return;
    for (int row = 1; row < table.getCount(); ++row) {
        GiftItem& day = _7dayConfig.emplace_back();
        GiftItem::loadItemData(row, day, table);
    }
}

}  // namespace data
