#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orvanta {

/// The layer of short texts that slide and vanish by themselves.
class Toast : public Component {
public:
    static inline Ref<Toast> toast;

    Template global;
    Node loadingPanel;

    /// The layer's template.
    static void Build(Node root);

    /// The caller localises the text.
    void Run(const std::string& text, float seconds);
    void ShowLoadingWin();
    void CloseLoadingWin();

private:
    void OnCreated() override;

    Node canvas_;
};

}  // namespace orvanta
