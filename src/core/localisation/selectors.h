#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Localises the `Text` on its object when it is shown, once per language. A size or spacing of 0 keeps the text's own.
class WordSelector : public Component {
public:
    int font_size_cn = 0;
    int font_size_en = 0;
    float line_spacing_cn = 0;
    float line_spacing_en = 0;

private:
    void OnEnabled() override;

    bool loadedChinese_ = false;
    bool loadedEnglish_ = false;
};

/// Localises the options and the label of the `Dropdown` on its object.
class WordSelectorDropdown : public Component {
    void OnStarted() override;
};

/// Shows the current language's version of the `Image` on its object. A version that is not set is the picture of the
/// same name in "cn/" or "en/".
class ImageSelector : public Component {
public:
    Asset<Sprite> sprite_cn;
    Asset<Sprite> sprite_en;

private:
    void OnEnabled() override;

    std::string language_ = "cn";
};

}  // namespace orvanta
