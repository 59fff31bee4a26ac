#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class Text;

/// A loading text that asks for patience when the wait grows long.
class UILoading : public Component {
public:
    Ref<Text> text;

private:
    void OnEnabled() override;
};

}  // namespace orvanta
