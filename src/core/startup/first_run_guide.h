#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// The two pages on which the international edition asks for a language and a server, before it loads.
class InitGuid : public Component {
public:
    /// The template, for a canvas.
    static void Build(Node canvas);

private:
    void OnEnabled() override;
    void BuildLanguagePage(Node page);
    void BuildServerPage(Node page);

    void ChooseLanguage(Node choice, const char* code);
    void ChooseServer(Node choice, const std::string& url);
    void OnPanel0GoClick();
    void OnPanel1GoClick();
    void ShowPage(Node page);

    Node Panel0, Panel1;
    std::string lang_;
};

}  // namespace orvanta
