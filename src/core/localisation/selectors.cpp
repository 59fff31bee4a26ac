/*
 * Each component swaps its object's content for the current language's: words and pictures when
 * they are shown, dropdown options once at the start. Members remember what has been done, so
 * showing an object again costs nothing and keeps later changes.
 */
#include "core/localisation/selectors.h"

#include "core/localisation/tips_controller.h"
#include "core/settings/setting.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {

void WordSelector::OnEnabled() {
    // Before the first `Load` there is no language, and the flags must stay unset for a later
    // showing.
    if (TipsController::curr_words_key.empty()) return;
    const bool english = TipsController::IsEnglish();
    if (std::exchange(english ? loadedEnglish_ : loadedChinese_, true)) return;

    Text& label = node().Get<Text>();
    label.text = Tr(label.text);
    if (const int size = english ? font_size_en : font_size_cn) label.fontSize = size;
    if (const float spacing = english ? line_spacing_en : line_spacing_cn) label.lineSpacing = spacing;
}

void WordSelectorDropdown::OnStarted() {
    // The label follows the chosen option by itself.
    for (std::string& option : node().Get<Dropdown>().options) option = Tr(option);
}

void ImageSelector::OnEnabled() {
    const bool english = TipsController::IsEnglish();
    const std::string wanted = english ? Setting::LangEN : Setting::LangCN;
    // `language_` starts as "cn", so a picture first shown in Chinese stays as it is.
    if (std::exchange(language_, wanted) == wanted) return;

    Image& image = node().Get<Image>();
    Asset<Sprite>& version = english ? sprite_en : sprite_cn;
    // Only the last part of the name counts: "cn/title" becomes "en/title".
    if (!version) version = wanted + "/" + std::filesystem::path(image.sprite->name).filename().string();
    image.sprite = version;
}

}  // namespace orvanta
