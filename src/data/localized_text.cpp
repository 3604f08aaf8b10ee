/*
 * Takes the text for a key, tints it when asked, fills in a marker and finally changes case,
 * working directly on the text element.
 */
#include "data/localized_text.h"

#include "data/data_log.h"
#include "data/language_localization_manager.h"
#include "data/text_case.h"
#include "data/text_replace.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

namespace data {

void LocalizedText::UpdateText() {
    auto* element = GetComponent<engine::Text>();
    LanguageLocalizationManager* manager = LanguageLocalizationManager::instance();
    if (!element || !manager) {
        LogDataWarning("[LocalizedText] " + gameObject().name + ": " +
                       (element ? "no localisation manager" : "no text element"));
        return;
    }
    element->text = manager->GetString(textID);
    if (randomColor)
        element->color = colorRange.Evaluate(engine::Random::Range(0.0f, 1.0f));
    if (!XXX.empty())
        ReplaceAll(element->text, "XXX", XXX);
    // Comes after the replacement so that inserted text is upper-cased too; ToUpperText leaves
    // colour tags as written.
    if (capitalized)
        element->text = ToUpperText(element->text);
}

}  // namespace data
