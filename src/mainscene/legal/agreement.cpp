/*
 * Reads the legal texts from bundles and shows them in a modal box with two tabs and a yes and a
 * no button. The Show methods each read their text anew and hand it to Open, which builds the box
 * if there is none and otherwise refills the one on screen. Answer saves the choice, passes it to
 * the running program and to a login form if one exists, then destroys the box.
 */
#include "mainscene/legal/agreement.h"

#include "core/bundles/bundle_unit.h"
#include "core/localisation/tips_controller.h"
#include "core/startup/loading.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "mainscene/login/login.h"

namespace orvanta {

using namespace widgets;

std::string TextDATA::Read(const std::string& name) {
    const std::string path = fmt::format("Assets/Res/Txt/{}_{}.txt", name, TipsController::IsEnglish() ? "en" : "cn");
    const auto asset = BundleUnit::LoadBundle<TextAsset>(path);
    // A text that fails to load comes back empty, so the box opens blank.
    return asset ? asset->text : "";
}

Document& Document::Add(Node parent, std::string name, Place place) {
    const ScrollView& view = ScrollList(parent, std::move(name), place);
    auto& text = view.content.Add<Text>("", 32, palette::kInk);
    text.alignment = anchor::kTopLeft;
    text.lineSpacing = 1.15f;
    return view.node().Add<Document>();
}

void Document::Show(std::string text) const {
    auto& view = node().Get<ScrollView>();
    auto& label = view.content.Get<Text>();
    label.text = std::move(text);
    // The height is measured after the text is set and is never below the view's own: a label 2000
    // high in a view of 620 leaves 1380 to scroll. Moving the content to 0, 0 undoes the scrolling
    // of the text shown before.
    view.content.Size(node().size().x, std::max(label.preferredHeight(), node().size().y)).At(0, 0);
}

void AgreeLicense::ShowLicense() { Open(TextDATA::License(), "License"); }
void AgreeLicense::ShowPrivacyPolicy() { Open(TextDATA::PrivacyPolicy(), "PrivacyPolicy"); }
void AgreeLicense::ShowProductLable() { Open(TextDATA::ProductLable()); }
void AgreeLicense::ShowSDK() { Open(TextDATA::SDK()); }

void AgreeLicense::Build(Node root) {
    const Node canvas = ShellCanvas(root.With<Modal>(), "Canvas", order::kBoxes + 1);
    const Node panel = Panel(Shade(canvas), "Panel", {0, 0, 1500, 980});
    TextButton(panel, "License", "用户服务协议", {-270, -40, 500, 100, anchor::kTop}, ShowLicense);
    TextButton(panel, "PrivacyPolicy", "隐私政策", {270, -40, 500, 100, anchor::kTop}, ShowPrivacyPolicy);
    Document::Add(panel, "Text", {0, 10, 1340, 620});
    TextButton(
        panel, "NO", "不同意", {-240, 46, 400, 112, anchor::kBottom}, [] { Answer(false); }, palette::kRed);
    TextButton(panel, "YES", "同意", {240, 46, 400, 112, anchor::kBottom}, [] { Answer(true); });
}

void AgreeLicense::Open(std::string text, std::string_view tab) {
    if (!screen_) screen_ = Node::Instantiate({"AgreeLicense", Build});
    auto& document = *screen_.FindInTree<Document>();
    document.Show(std::move(text));
    // ShowProductLable and ShowSDK pass no tab, so the empty name matches neither button and both
    // turn grey.
    for (const char* name : {"License", "PrivacyPolicy"})
        document.node().parent().Find(name).Get<Image>().color = name == tab ? palette::kOrange : palette::kGrey;
}

void AgreeLicense::Answer(bool agreed) {
    // Login::OnCreated compares this value with "true", so the spelling must stay the same in both
    // places.
    Preferences::SetString("IsAgreeLicense", agreed ? "true" : "false");
    Loading::IsAgreeLicense = agreed;
    if (const auto* login = World::Find<Login>()) login->LicencesToggle->SetOn(agreed);
    screen_.DestroyNow();
}

}  // namespace orvanta
