/*
 * Polls the two static counters of initGiftItem1 each frame and joins them into one label, so a
 * count of 2 with a limit of 5 reads "2/5".
 */
#include "meta/update_see_ad_text.h"

#include "meta/init_gift_item1.h"

namespace meta {

void updateSeeAdText::Awake() {
    if (!text)
        text = GetComponent<engine::Text>();
}

void updateSeeAdText::Update() {
    const int count = initGiftItem1::ADSLimitCount, most = initGiftItem1::ADSLimitCountMax;
    if (!text || (count == shownCount_ && most == shownMax_))
        return;
    shownCount_ = count;
    shownMax_ = most;
    text->text = std::to_string(count) + "/" + std::to_string(most);
}

}  // namespace meta
