#pragma once

#include <string>

#include "core/look/widgets.h"
#include "engine/scene/component.h"

namespace orvanta {

/// The deployment's legal texts, in the user's language.
struct TextDATA {
    static std::string License() { return Read("license"); }
    static std::string PrivacyPolicy() { return Read("privacy_policy"); }
    static std::string ProductLable() { return Read("product_label"); }
    static std::string SDK() { return Read("service_kits"); }

private:
    static std::string Read(const std::string& name);
};

/// A long text that scrolls.
class Document : public Component {
public:
    static Document& Add(Node parent, std::string name, widgets::Place place);
    /// From its top.
    void Show(std::string text) const;
};

/// Shows a legal text over everything else, and records whether the user agrees.
class AgreeLicense {
public:
    static void ShowLicense();
    static void ShowPrivacyPolicy();
    static void ShowProductLable();
    static void ShowSDK();

private:
    static void Build(Node root);
    /// `tab` is the name of the tab to light, if any.
    static void Open(std::string text, std::string_view tab = {});
    static void Answer(bool agreed);

    /// Made anew each time, so that it is in the present language.
    static inline Node screen_;
};

}  // namespace orvanta
