#include "core/startup/loading_screen.h"

#include "core/look/widgets.h"
#include "core/startup/first_run_guide.h"
#include "core/startup/loading.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta {

void LoadingScreen(Node root) {
    using namespace widgets;
    Loading& boot = root.Add<Loading>();
    InitGuid::Build(boot.canvasInit = ShellCanvas(root, "Guide", order::kPanels + 1).Hide());

    boot.loading = ShellCanvas(root, "Loading", order::kPanels);
    Backdrop(boot.loading, "backdrops/meadow");
    Floats(Picture(boot.loading, "Owl", "ui/owl", {0, 130, 420, 455}).node(), 14, 2);

    const Node card = Panel(boot.loading, "Card", {0, -270, 1000, 230});
    boot.slider = ProgressBar(card, "Bar", {0, 38, 860, 52}, palette::kOrange);
    boot.slider->fillAmount = 0;
    boot.text = Label(card, "Text", "", {0, -42, 860, 70});
}

}  // namespace orvanta
