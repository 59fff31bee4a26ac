/*
 * Builds the node trees of the script-driven pieces in code and registers each one under the
 * prefab path that ComponentManager::LoadLuaComponent puts together. Each builder first makes its
 * root a canvas that carries a LuaCompontent, then adds the controls by name. The script is only
 * assigned here; it first runs when LuaCompontent::Init is called on the finished tree.
 */
#include "core/bundles/bundle_unit.h"
#include "core/look/widgets.h"
#include "engine/base/strings.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "treatment/scripting/lua_components.h"

namespace orvanta {
namespace {

using namespace widgets;

constexpr int kRankRows = 10;

/// The root is its own canvas.
void Host(Node root, const std::string& script, int order) {
    // The name is the script's file name without folder or ending: "rank" gives
    // Assets/Res/Txt/rank.lua.
    root.Add<LuaCompontent>().scriptFile = BundleUnit::LoadBundle<TextAsset>("Assets/Res/Txt/" + script + ".lua");
    AddCanvas(root, {}, order).shell = true;
}

Node ClosablePanel(Node root, Vec2 size) {
    const Node panel = PopsUp(Panel(Shade(root.With<Modal>(), "Image"), "Image", {0, 0, size.x, size.y}));
    IconButton(panel, "Close", "icons/close", {28, 28, 104, 104, anchor::kTopRight}, {}, palette::kRed);
    return panel;
}

void Debugger(Node root) {
    Host(root, "debugger", order::kBoxes);
    const Node panel = ClosablePanel(root, {980, 520});
    Picture(panel, "Icon", "icons/info", {0, -36, 96, 96, anchor::kTop}, palette::kOrange);
    Label(panel, "Text", "", {0, 10, 840, 210}, {.size = 46});
    TextButton(panel, "Cancel", "关闭", {-180, 50, 290, 112, anchor::kBottom}, {}, palette::kRed);
    TextButton(panel, "Sure", "确定", {180, 50, 290, 112, anchor::kBottom});
}

void Timer(Node root) {
    Host(root, "timer", order::kFrame);
    Label(Pill(root, "Image", {0, -20, 240, 80, anchor::kTop}, palette::kPaper).node(), "Text", "00:00",
          {0, 0, 210, 70});
}

void Rank(Node root) {
    Host(root, "rank", order::kPanels);
    const Node panel = ClosablePanel(root, {900, 860});
    Title(panel, "排行榜");
    // Rows are named Row1 to Row10. Each is 68 high on a step of 72, which leaves a gap of 4: row
    // 1 sits at -92 and row 10 at -740.
    for (int row = 1; row <= kRankRows; ++row)
        Label(panel, "Row" + ToText(row), "", {0, -20 - 72.f * row, 760, 68, anchor::kTop}, {.align = Align::Left})
            .richText = false;
}

// The paths must match what LoadLuaComponent builds from a piece's name, so a renamed piece has to
// change in both places.
const RegisterTemplate kTemplates[] = {{"Assets/Res/Prefabs/Components/debugger.prefab", Debugger},
                                       {"Assets/Res/Prefabs/Components/timer.prefab", Timer},
                                       {"Assets/Res/Prefabs/Components/rank.prefab", Rank}};

}  // namespace
}  // namespace orvanta
