/*
 * Fills the panels that lie over the game and moves the clouds in its sky. Opening a panel shows
 * its node and, for the lists, destroys the old rows and builds new ones from the player's data,
 * so nothing in a list outlives a reopening. Buttons change the player's data through closures,
 * then save and redraw. The volume sliders only change the data, and closing the settings saves
 * it. Volumes are kept in decibels and turned into a gain when asked for.
 */
#include <cmath>

#include "games/kit/game.h"
#include "runner_game.h"
#include "treatment/treat_manager.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

// Rows are 95 high, so this step leaves a gap of 10 between them: row 0 is centred at 270, row 1
// at 165.
constexpr float kRowHeight = 105;
// Higher than the camera sees near by, and spread wide, so that they pass over the meadow.
const Vec3 kCloudMinimumDistance{0, 13, 15}, kCloudSpread{50, 4, 4};
constexpr float kParallaxRatio = 0.5f;
const Color kPriceRed{1, 0, 0, 1}, kPriceBlack{0, 0, 0, 1};

void Clear(Node list) {
    for (const Node row : list.children()) row.Destroy();
}

/// One row of the shop: icon, name, prices, the count owned, and a button.
struct ShopRow {
    // Only the parts that change after a purchase are kept here. The diamonds label shows a price
    // in diamonds, not a number owned.
    Node row;
    Ref<Text> price, diamonds, count;
    Ref<Button> buy;
    Ref<Text> buyText;
};

// Builds the row without a click handler, which the caller adds. A premium of 0 hides the diamond
// group, but its label is still made, so RefreshRow can colour it without a test. The count starts
// empty, and only the power-up list fills it in.
ShopRow MakeRow(Node list, int index, const std::string& icon, const std::string& name, int price, int premium) {
    ShopRow r;
    r.row = widgets::Card(list, "Row", {0, 270 - kRowHeight * static_cast<float>(index), 1240, 95}).node();
    if (!icon.empty()) widgets::Picture(r.row, "Icon", icon, {-560, 0, 76, 76});
    widgets::Label(r.row, "Name", name, {-360, 0, 300, 80}, {.size = 36, .align = widgets::Align::Left});
    widgets::Picture(r.row, "Coin", "emoji/coin", {-110, 0, 56, 56});
    r.price = widgets::Label(r.row, "Price", std::to_string(price), {-10, 0, 130, 70}, {.size = 34});
    const Node gem = widgets::Group(r.row, "Diamond", {150, 0, 200, 80});
    widgets::Picture(gem, "Gem", "emoji/gem-stone", {-50, 0, 56, 56});
    r.diamonds = widgets::Label(gem, "Price", std::to_string(premium), {30, 0, 90, 70}, {.size = 34});
    gem.SetActive(premium > 0);
    r.count = widgets::Label(r.row, "Count", "", {320, 0, 110, 70}, {.size = 34, .color = palette::kSoftInk});
    auto& buy = widgets::TextButton(r.row, "Buy", "购买", {500, 0, 200, 80});
    r.buy = buy;
    // The label is looked up by the child name "Text", so that a refresh can change the button's
    // words later.
    r.buyText = buy.node().Find("Text").Get<Text>();
    return r;
}

/// Colours the prices and takes the button away where the player's money is short; a disabled button stays so until
/// the list is made again.
void RefreshRow(ShopRow& r, const Offer& offer, const PlayerData& player) {
    // Both colours are set on every call, so a price that was black turns red as soon as another
    // purchase has used up the money for it. An owned item loses its button whatever the player
    // can pay.
    if (offer.CoinsShort(player)) r.buy->interactable = false;
    r.price->color = offer.CoinsShort(player) ? kPriceRed : kPriceBlack;
    if (offer.DiamondsShort(player)) r.buy->interactable = false;
    r.diamonds->color = offer.DiamondsShort(player) ? kPriceRed : kPriceBlack;
    if (offer.owned) r.buy->interactable = false;
}

}  // namespace

// The list number is stored first because RefreshShop reads it from there: 0 shows the power-ups,
// 1 the characters, and any other value the accessories.
void RunnerGame::OpenShop(int list) {
    shopList_ = list;
    screens.shop.Show();
    RefreshShop();
}

// Builds the chosen list from nothing. Each row puts a closure into a shared vector that brings
// its count, colours and button up to date, and each purchase runs the whole vector, since
// spending on one row can make the others too dear.
void RunnerGame::RefreshShop() {
    PlayerData& data = player();
    const Node listRoot = screens.shopList;
    Clear(listRoot);
    // Each row's refresh, run at once and after every purchase.
    auto refreshers = std::make_shared<std::vector<std::function<void()>>>();
    // The vector is held by shared pointer because the click handlers use it after this function
    // has returned. They also see entries that are added to it later, such as the counters' one at
    // the end.
    const auto refreshAll = [this, refreshers] {
        for (const auto& refresh : *refreshers) refresh();
        player().Save();
    };
    int index = 0;
    if (shopList_ == 0) {
        for (const PowerUpInfo& info : PowerUps()) {
            auto row = std::make_shared<ShopRow>(
                MakeRow(listRoot, index++, IconOf(info.type), info.name, info.price, info.premiumCost));
            const PowerUp type = info.type;
            // Power-ups can be bought again and again, so the offer is never marked as owned and
            // only a lack of money disables the button.
            refreshers->push_back([this, row, type] {
                const PowerUpInfo& i = InfoOf(type);
                row->count->text = std::to_string(player().Owned(type));
                RefreshRow(*row, Offer{i.price, i.premiumCost, false}, player());
            });
            // The price is taken without a test here: RefreshRow must already have disabled the
            // button of a row that the player can't pay for. The stock changes before refreshAll,
            // so that the new count is both shown and saved.
            row->buy->onClick.Add([this, type, refreshAll] {
                const PowerUpInfo& i = InfoOf(type);
                player().coins -= i.price;
                player().diamonds -= i.premiumCost;
                player().Add(type);
                refreshAll();
            });
        }
    } else if (shopList_ == 1) {
        for (const CharacterInfo& character : Characters()) {
            auto row = std::make_shared<ShopRow>(MakeRow(listRoot, index++, "emoji/person-running",
                                                         TipsController::Text(character.name), character.cost,
                                                         character.diamondCost >= 1 ? character.diamondCost : 0));
            // The closures keep the name and look the character up again when they run. The result
            // is used without a null test, so the name must stay one that CharacterNamed finds.
            const std::string name = character.name;
            refreshers->push_back([this, row, name] {
                const CharacterInfo& c = *CharacterNamed(name);
                const bool owned = player().OwnsCharacter(name);
                RefreshRow(*row, Offer{c.cost, c.diamondCost, owned}, player());
                if (owned) row->buyText->text = "Owend";
            });
            row->buy->onClick.Add([this, name, refreshAll] {
                const CharacterInfo& c = *CharacterNamed(name);
                player().coins -= c.cost;
                player().diamonds -= c.diamondCost;
                player().AddCharacter(name);
                refreshAll();
            });
        }
    } else {
        // A header takes an index just as a row does, so both share one column. With two
        // accessories, the first character fills places 0 to 2 and the next header stands at place
        // 3, at 270 - 315 = -45.
        for (const CharacterInfo& character : Characters()) {
            if (character.accessories.empty()) continue;
            const Node header = widgets::Label(listRoot, "Header", TipsController::Text(character.name),
                                               {-480, 270 - kRowHeight * static_cast<float>(index++), 300, 80},
                                               {.size = 38, .color = palette::kOrange, .align = widgets::Align::Left})
                                    .node();
            (void)header;
            for (const CharacterInfo::Accessory& accessory : character.accessories) {
                // Ownership is stored under a key made from the character's and the accessory's
                // names, so the same key must serve the test and the purchase.
                const std::string key = AccessoryKey(character.name, accessory.name);
                auto row =
                    std::make_shared<ShopRow>(MakeRow(listRoot, index++, "", TipsController::Text(accessory.name),
                                                      accessory.cost, accessory.diamondCost));
                const int cost = accessory.cost, diamonds = accessory.diamondCost;
                refreshers->push_back([this, row, key, cost, diamonds] {
                    const bool owned = player().OwnsAccessory(key);
                    RefreshRow(*row, Offer{cost, diamonds, owned}, player());
                    if (owned) row->buyText->text = "Owned";
                });
                row->buy->onClick.Add([this, key, cost, diamonds, refreshAll] {
                    player().coins -= cost;
                    player().diamonds -= diamonds;
                    player().AddAccessory(key);
                    refreshAll();
                });
            }
        }
    }
    // The first pass runs the closures directly and not through refreshAll, because nothing has
    // been bought yet and there is nothing to save.
    for (const auto& refresh : *refreshers) refresh();
    screens.shopCoins->text = std::to_string(data.coins);
    screens.shopDiamonds->text = std::to_string(data.diamonds);
    // The counters follow every purchase.
    refreshers->push_back([this] {
        screens.shopCoins->text = std::to_string(player().coins);
        screens.shopDiamonds->text = std::to_string(player().diamonds);
    });
}

// The loadout shows coins and stock that a purchase may have changed, so it is refreshed, but only
// while it is the state on top.
void RunnerGame::CloseShop() {
    if (topState() == FindState("Loadout")) LoadoutOf(*this).Refresh();
    screens.shop.Hide();
}

void RunnerGame::OpenMissions() {
    screens.missions.Show();
    PlayerData& data = player();
    Clear(screens.missionList);
    // There are three fixed places, at heights 190, 0 and -190. A place beyond the end of the
    // mission list gets a card with a notice in place of a mission.
    for (int slot = 0; slot < 3; ++slot) {
        const float y = 190 - 190.f * static_cast<float>(slot);
        if (slot >= static_cast<int>(data.missions.size())) {
            const Node free = widgets::Card(screens.missionList, "Free", {0, y, 1100, 160}, palette::kPaper).node();
            widgets::Label(free, "Text", "新的任务很快就来！", {0, 0, 900, 80},
                           {.size = 36, .color = palette::kSoftInk});
            continue;
        }
        const Mission* mission = data.missions[slot].get();
        const bool complete = mission->isComplete();
        const Color notCompleted = palette::kPaper, completed = palette::kGreen;
        const Node row =
            widgets::Card(screens.missionList, "Entry", {0, y, 1100, 160}, complete ? completed : notCompleted).node();
        auto& desc = widgets::Label(row, "Desc", mission->GetMissionDesc(), {-190, 30, 680, 70},
                                    {.size = 36, .align = widgets::Align::Left});
        // Both numbers are cut to whole ones, so a progress of 149.7 out of 150 reads 149/150 and
        // the mission doesn't look finished too early.
        auto& progress = widgets::Label(
            row, "Progress",
            std::to_string(static_cast<int>(mission->progress)) + "/" + std::to_string(static_cast<int>(mission->max)),
            {-190, -35, 680, 60}, {.size = 32, .align = widgets::Align::Left});
        widgets::Picture(row, "Gem", "emoji/gem-stone", {260, 0, 70, 70});
        auto& reward = widgets::Label(row, "Reward", std::to_string(mission->reward), {330, 0, 90, 70}, {.size = 38});
        // After a claim the panel is built again, so that the cards follow the missions that the
        // player has then.
        auto& claim = widgets::TextButton(row, "Claim", "领取", {460, 0, 180, 100}, [this, mission] {
            player().ClaimMission(mission);
            player().Save();
            OpenMissions();
        });
        // A card shows either the claim button or the progress, never both.
        claim.node().SetActive(complete);
        progress.node().SetActive(!complete);
        if (complete) {
            desc.color = reward.color = progress.color = Color{1, 1, 1, 1};
        } else {
            progress.color = Color{0, 0, 0, 1};
            desc.color = completed;
        }
    }
}

void RunnerGame::OpenLeaderboard() {
    screens.leaderboard.Show();
    Clear(screens.leaderboardList);
    const std::vector<BoardRow> rows = Leaderboard(player(), 3, std::nullopt);
    if (rows.empty())
        widgets::Label(screens.leaderboardList, "Empty", "还没有成绩，快去跑一次吧！", {0, 0, 800, 100},
                       {.size = 40, .color = palette::kSoftInk});
    // A row's height comes from its number and not from its place in the vector: number 1 stands
    // at 200, number 2 at 50 and number 3 at -100.
    for (const BoardRow& row : rows) {
        const Node r = widgets::Card(screens.leaderboardList, "Row", {0, 200 - 150.f * (row.number - 1), 820, 130},
                                     row.number == 1 ? palette::kYellow : palette::kPaper)
                           .node();
        widgets::Label(r, "Number", std::to_string(row.number), {-330, 0, 100, 100}, {.size = 56});
        widgets::Label(r, "Name", TipsController::Text(row.name), {-50, 0, 420, 90},
                       {.size = 40, .align = widgets::Align::Left});
        widgets::Label(r, "Score", std::to_string(row.score), {280, 0, 220, 90},
                       {.size = 48, .color = palette::kOrange});
    }
}

void RunnerGame::OpenSettings() {
    screens.settings.Show();
    PlayerData& data = player();
    // The volumes and the sliders are in the same order, all, music, effects, which is also the
    // order of SetVolume's first argument. A volume not set yet is shown as 0 dB without being
    // stored.
    const float volumes[] = {data.masterVolume, data.musicVolume, data.masterSFXVolume};
    Ref<Slider> sliders[] = {screens.masterSlider, screens.musicSlider, screens.effectsSlider};
    for (int i = 0; i < 3; ++i) {
        const float db = volumes[i] == PlayerData::kNotSet ? 0.f : volumes[i];
        sliders[i]->value = DecibelsToSlider(db);
    }
}

// The index must be 0, 1 or 2. After the first move of any slider all three volumes are set, which
// is why VolumeScale needs to test only the master volume.
void RunnerGame::SetVolume(int which, float slider) {
    PlayerData& data = player();
    float* volumes[] = {&data.masterVolume, &data.musicVolume, &data.masterSFXVolume};
    const float db = SliderToDecibels(slider);
    *volumes[which] = db;
    // Those not set yet take the mixer's present value, 0 dB.
    for (float* volume : volumes)
        if (*volume == PlayerData::kNotSet) *volume = 0;
}

// Adding decibels multiplies gains: a master of -6 and a music volume of -14 give -20 dB, a gain
// of 0.1. At -80 dB or below the result is exactly 0, so the sound is silent and not just faint.
// Without player data the gain is 1.
float RunnerGame::VolumeScale(bool music) const {
    const PlayerData* data = PlayerData::instance();
    if (!data || data->masterVolume == PlayerData::kNotSet) return 1;
    const float db = std::max(-80.f, data->masterVolume + (music ? data->musicVolume : data->masterSFXVolume));
    return db <= -80 ? 0.f : std::pow(10.f, db / 20);
}

void RunnerGame::CloseSettings() {
    player().Save();
    screens.settings.Hide();
}

// The chosen power-up is dropped with the old save, since the new one may not hold it, and the
// loadout is redrawn after that. The question closes on either answer.
void RunnerGame::ConfirmDelete(bool yes) {
    if (yes) {
        player().NewSave();
        player().Save();
        LoadoutOf(*this).powerUpToUse = PowerUp::None;
        LoadoutOf(*this).Refresh();
    }
    screens.confirmation.Hide();
}

void RunnerGame::MoveClouds() {
    // Under the stimulation the gratings take the place of the sky.
    const bool shown = topState() && topState()->GetName() != "Loadout" && TreatManager::currentStage != 4;
    for (const Node cloud : clouds) cloud.SetActive(shown);
    if (!shown) return;
    // With no run, or with the runner stopped, the speed is 0 and the clouds stand still, but new
    // ones are still given their places below.
    const float speed = run_ && run_->isMoving() ? run_->speed() : 0;
    float farthest = -1e9f;
    for (const Node cloud : clouds) farthest = std::max(farthest, cloud.localPosition().z);
    for (const Node cloud : clouds) {
        Vec3 at = cloud.localPosition();
        // The clouds go by at half the runner's speed.
        at.z -= speed * Time::delta() * (1 - kParallaxRatio);
        // A cloud is placed anew once it is more than 50 behind the origin. A height of exactly 0
        // marks one that has not been placed yet, since placed clouds lie between 11 and 15.
        if (at.z < -50 || at.y == 0) {
            // The new place is 13 to 17 beyond the farthest cloud and up to 25 to either side.
            // With the farthest at 60, it falls between 73 and 77.
            at = {kCloudMinimumDistance.x + (Random().Value() - 0.5f) * kCloudSpread.x,
                  kCloudMinimumDistance.y + (Random().Value() - 0.5f) * kCloudSpread.y,
                  (at.y == 0 ? farthest < -1e8f ? 20.f : farthest : farthest) + kCloudMinimumDistance.z +
                      (Random().Value() - 0.5f) * kCloudSpread.z};
            // The farthest mark moves on with each placed cloud, so that several placed in one
            // frame line up behind one another and don't bunch together.
            farthest = at.z;
            cloud.SetScale(1 + (Random().Value() - 0.5f) * 0.5f);
            cloud.SetLocalEuler({0, Random().Range(0.f, 360.f), 0});
        }
        cloud.SetLocalPosition(at);
    }
}

}  // namespace orvanta::lane_runner
