/*
 * Shows the ranking of the current game in a dialog, and sets up the canvas for rank panels.
 * RankDialog builds the hidden dialog and ties its close button and pad menu to OnCloseClick. When
 * RankList is enabled it asks the server for the places and adds the rows, which then stay until
 * ResetValue. Rank stands apart and picks its canvas mode by the scene's name.
 */
#include "core/panels/rank_list.h"

#include "core/dialogs/message_box.h"
#include "core/gamepad/pad_menu.h"
#include "core/localisation/tips_controller.h"
#include "core/look/filter_safe.h"
#include "core/look/widgets.h"
#include "core/panels/table.h"
#include "core/server/account_info.h"
#include "core/server/http_api.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

/// The server may add the user's own place to those asked for.
constexpr int kPlacesAsked = 10, kMaxRows = 11;

constexpr Table::Column kColumns[] = {
    {"Rank", "排名", 190}, {"Name", "姓名", 330}, {"Score", "得分", 200}, {"createTime", "时间", 380}};
constexpr Table kTable{kColumns, 54};

/// These draw their rank panel as an overlay.
constexpr std::string_view kOverlayScenes[] = {
    "lts_bianshishibiao",  "lts_qingwaguohe",   "lts_zhaoyuanjin",         "lts_lianliankan",
    "rhs_blocks",          "rhs_weixiaogou",    "rhs_dongtaishicharonghe", "maze",
    "sjjx_caibilainshuzi", "sjjx_dazhuankuai",  "countingtheanimals",      "pickingeggs",
    "sjcj_zhuabao",        "sjcj_pinyincaidan", "sjcj_zhishengjifeiya",    "sjjx_shuzitaoquan",
    "tss_kuangtaodongwu"};

void AddRow(Node rows, const Json& item) {
    const std::string rank = item["rank"].Text(), name = item["name"].Text();
    // The user's row is found by comparing its name with the account, then marked and tinted: rank
    // 3 reads "3 (我)" in Chinese.
    const bool own = name == AccountInfo::Account;
    Node row =
        kTable.AddRow(rows, {own ? Tr("{} (我)", rank) : rank, name, item["score"].Text(), item["createTime"].Text()});
    if (own) row.Get<Image>().color = widgets::Pastel(palette::kYellow);
}

}  // namespace

void RankList::OnEnabled() {
    // Showing the dialog again keeps the rows already loaded, without a new request.
    if (isLoaded_) return;
    objParent.DestroyChildren();
    emptyNotice.Hide();
    const Json reply = HttpApi::GetRankListByGamename(SceneManager::currentSceneInfo.sceneName, kPlacesAsked);
    if (!IsSuccess(reply)) {
        MessageBox::ShowMessageBox("请求不到排行榜数据", {}, {}, MessageBox::Style::OKAndClose);
        // Closes while isLoaded_ is still false, so the next showing asks again.
        OnCloseClick();
        return;
    }
    isLoaded_ = true;
    const Json::List& places = reply["content"].items();
    // Stops at kMaxRows even if the reply is longer; an empty reply adds no rows and brings up the
    // notice.
    for (int i = 0; i < kMaxRows && i < std::ssize(places); ++i) AddRow(objParent, places[i]);
    emptyNotice.SetActive(places.empty());
}

void RankList::OnCloseClick() {
    // A `close` action replaces the default entirely: time scale and visibility are then left to
    // it.
    if (close) return close();
    Time::scale = 1;
    node().Hide();
}

// Doesn't load by itself; the next time the list is enabled it makes a fresh request.
void RankList::ResetValue() {
    isLoaded_ = false;
    objParent.DestroyChildren();
    emptyNotice.Hide();
}

Node RankDialog(Node parent, std::string name) {
    using namespace widgets;
    Node card = Dialog(parent, std::move(name), "排行榜", {1220, 840});
    // Dialog returns the card, but its parent is what gets shown and hidden, so the list and the
    // pad menu belong on the parent.
    Node dialog = card.parent().Hide().With<Modal>();
    auto& list = dialog.Add<RankList>();
    // Shared by the button and the pad's dismiss, so both ways out do the same.
    const Action close = [&list] { list.OnCloseClick(); };

    FilterSafe(card.Find("Title"), palette::kYellow);
    Node button = IconButton(card, "Close", "icons/close", {28, 28, 104, 104, anchor::kTopRight}, close).node();
    auto& menu = dialog.Add<PadMenu>();
    menu.buttons = {FilterSafe(button, palette::kRed)};
    menu.dismiss = close;
    list.objParent = kTable.Build(card, 90);
    // Starts hidden; OnEnabled shows it once a successful reply turns out to have no places.
    list.emptyNotice = Label(card, "Empty", "暂无排名", {0, -40, 900, 80}, {.size = 40, .bold = false}).node().Hide();
    return dialog;
}

void Rank::OnEnabled() {
    auto& canvas = node().Get<Canvas>();
    const bool overlay = std::ranges::count(kOverlayScenes, SceneManager::currentSceneInfo.sceneName) > 0;
    // Scenes outside the list keep the mode their canvas already has, and get the main camera, a
    // plane distance of 3 and sorting order 8.
    const Canvas::Mode mode = overlay ? Canvas::Mode::Overlay : canvas.mode();
    if (!overlay) canvas.SetCamera(Camera::Main()).SetPlaneDistance(3).sortingOrder = 8;
    canvas.SetMode(mode);
}

}  // namespace orvanta
