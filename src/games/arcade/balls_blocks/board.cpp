/*
 * Runs the board and turns of a game in which balls wear down numbered blocks. Rows, blocks,
 * pickups and effects come from pools found by template name, and go back there hidden instead of
 * being destroyed. A turn goes from CtrGame::NextTurn through Turn to CtrBlock::NextTurn, whose
 * routine moves the rows, adds a new one on top and ends in NextTurnMoveEnd, which unlocks play.
 * The parts reach each other through static instance pointers, so these must be set before the
 * opening routine runs. A row that comes to the last place with items left ends the game.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "game.h"
#include "games/kit/game.h"
#include "mainscene/frame/ui_frame.h"

namespace orvanta::balls_blocks {
namespace {

constexpr float kEnterSeconds = 0.2f;
constexpr float kBreakEffectSeconds = 1;

// Clears the pointer only while it still names the component that goes, so a successor that has
// already registered stays.
template <class T>
void Forget(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace

std::string Grouped(int number) {
    std::string digits = std::to_string(std::abs(number));
    // Works from the right, so an inserted comma doesn't shift the places still to come: 1234567
    // becomes 1234,567, then 1,234,567. Stopping above 0 keeps 123 free of a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return number < 0 ? "-" + digits : digits;
}

// Pools.

void Pool::Init() {
    // Both OnCreated and CreatePool call this. Without a template it does nothing and can be
    // called again; once it has run, further calls have no effect.
    if (!prefab || initialised_) return;
    initialised_ = true;
    PoolManager::Add(*this);
    while (totalCount() < preLoad) Make();
    UIFrame::dirtyObjects.push_back(node());
}

void Pool::Make() {
    const Node made = Node::Instantiate(prefab, node());
    // The copy is not in a list yet, hence the + 1: the first one ends in 001.
    made.SetName(fmt::format("{}{:03}", prefab.name(), totalCount() + 1)).Hide();
    inactive.push_back(made);
}

Node Pool::Spawn(Vec3 position, float angle) {
    // Copies whose node is gone are dropped first, or an empty handle could be handed out below.
    std::erase_if(inactive, [](Node copy) { return !copy; });
    if (inactive.empty()) {
        // Only copies in use count against the limit. With maxCount 1, a second request while the
        // first is out gets an empty node; without limit, maxCount is ignored.
        if (limit && static_cast<int>(active.size()) >= maxCount) return {};
        Make();
    }
    const Node taken = inactive.front();
    inactive.erase(inactive.begin());
    taken.SetPosition(position).SetAngle(angle);
    if (taken.parent() != node()) taken.SetParent(node());
    active.push_back(taken);
    taken.Show();
    return taken;
}

void Pool::Despawn(Node instance) {
    // A copy given back twice, or one from another pool, stops here, so it can't get into the free
    // list twice.
    const auto found = std::find(active.begin(), active.end(), instance);
    if (found == active.end()) {
        Log::Warning(
            fmt::format("无法展开-找不到实例: {} 在对象池中 {}", instance ? instance.name() : "", prefab.name()));
        return;
    }
    // Blocks hang under their row while in use. Taking them back keeps them from moving or hiding
    // with that row later.
    if (instance.parent() != node()) instance.SetParent(node());
    active.erase(found);
    inactive.push_back(instance);
    instance.Hide();
}

void Pool::Despawn(Node instance, float seconds) { Start(DespawnLater(instance, seconds)); }

Routine Pool::DespawnLater(Node instance, float seconds) {
    // The wait also ends when the copy is gone or hidden; the check after it then skips the
    // return, which would only log a warning.
    for (float waited = 0; waited < seconds && instance && instance.activeSelf(); waited += Time::delta())
        co_await NextFrame();
    if (instance && instance.activeSelf()) Despawn(instance);
}

Pool& PoolManager::CreatePool(const Template& prefab, int preLoad, bool limit, int maxCount) {
    // A name that already has a live pool keeps it, and the new settings are ignored.
    if (const auto found = Pools.find(prefab.name()); found != Pools.end() && found->second) {
        Log::Error(prefab.name());
        return *found->second;
    }
    const Node holder = Node::Create("Pool " + prefab.name());
    auto& pool = holder.Add<Pool>();
    // Init reads these fields, so they are filled in first.
    pool.prefab = prefab, pool.preLoad = preLoad, pool.limit = limit, pool.maxCount = maxCount;
    pool.Init();
    return pool;
}

Node PoolManager::Spawn(const Template& prefab, Vec3 position, float angle) {
    const auto found = Pools.find(prefab.name());
    if (found == Pools.end() || !found->second) {
        Log::Info(fmt::format("{}: a pool was made for it", prefab.name()));
        // The new pool starts empty and without a limit, so its Spawn makes the first copy on the
        // spot.
        return CreatePool(prefab, 0, false, 0).Spawn(position, angle);
    }
    return found->second->Spawn(position, angle);
}

void PoolManager::Despawn(Node instance, float seconds) {
    for (const auto& [name, pool] : Pools) {
        // A copy doesn't know its pool, so each pool's list of copies in use is searched until one
        // holds it.
        if (!pool || std::find(pool->active.begin(), pool->active.end(), instance) == pool->active.end()) continue;
        if (seconds > 0)
            pool->Despawn(instance, seconds);
        else
            pool->Despawn(instance);
        return;
    }
    Log::Error("PoolManager找不到池，例如： " + (instance ? instance.name() : std::string()));
}

void PoolManager::Add(Pool& pool) {
    if (!pool.prefab) return Log::Error(pool.node().name() + " 是空的！无法将池添加到池字典.");
    // The lookup creates an empty entry for a new name; an entry that is empty may be filled, a
    // live one is kept.
    Ref<Pool>& entry = Pools[pool.prefab.name()];
    if (entry) return Log::Error(pool.prefab.name() + " 已添加到池词典.");
    entry = pool;
}

// Items of a row.

void BlockBase::SetData(int health) {
    // Destory left this set when the item went back to its pool; a reused block would otherwise
    // ignore every hit.
    isDestory = false;
    if (!textHealht) return;
    blockHealth = health;
    textHealht->text = Grouped(health);
}

void BlockBase::OnCollisionEnter(const Contact& contact) {
    if (contact.tag == "Ball" && !isDestory) InDamage(contact);
}

void BlockBase::InDamage(const Contact& contact) {
    HitFx();
    const Ball* ball = contact.other ? contact.other.TryGet<Ball>() : nullptr;
    // Damage comes from the ball; anything else that carries the tag takes off 1.
    blockHealth -= ball ? ball->damage : 1;
    if (textHealht) textHealht->text = Grouped(blockHealth);
    if (blockHealth > 0) return;
    CtrGame& game = *CtrGame::instance;
    // Points gather here during the volley. Turn adds them to the shown score, and NextTurnMoveEnd
    // sets them back to 0.
    game.turnScore += game.combo.Break();
    SoundManager::PlayEffect(
        fmt::format("sound_play_sfx_block{}_destory{}", game.combo.SoundGroup(), Random().Range(0, 3)));
    // Damage 5 on health 2 leaves -3. Block::InDamage picks its look from this value after the
    // call, so it is brought back to 0.
    blockHealth = 0;
    Destory();
}

void BlockBase::Destory() {
    if (isDestory) return;
    isDestory = true;
    if (!isBall) {
        const Node boom = PoolManager::Spawn(CtrPool::instance->pFxBlockBoom, node().position());
        if (boom) PoolManager::Despawn(boom, kBreakEffectSeconds);
    }
    Reset();
    // A row counts as cleared when this list is empty, so a broken item must leave it.
    if (blockGroup) std::erase_if(blockGroup->blockBases, [this](const Ref<BlockBase>& item) { return item == this; });
    PoolManager::Despawn(node());
}

void Block::Reset() {
    // Running tweens end first, or they would go on changing the colour, scale and place set
    // below.
    Tween::KillAll(shadow->node());
    Tween::KillAll(mySprite->node());
    Tween::KillAll(node());
    shadow->color.a = 0;
    mySprite->color.a = 0;
    mySprite->node().SetScale(1);
    const Vec3 at = node().localPosition();
    node().SetLocalPosition(Vec3{at.x, 0.3f, at.z});
}

void Block::SetData(int health) {
    bHealth = health;
    const auto looks = static_cast<int>(CtrBlock::instance->blockSprites.size());
    bSpriteCount = LookOfTurn(CtrGame::instance->turnCount, looks);
    mySprite->sprite = CtrBlock::instance->blockSprites[static_cast<int>(bSpriteCount)];
    Tween(shadow->node()).Fade(1, kEnterSeconds).With(Ease::OutCubic);
    Tween(mySprite->node()).Fade(1, kEnterSeconds).With(Ease::OutCubic);
    // Slides down from the 0.3 that Reset sets, keeping x. The block must therefore stand in its
    // slot before SetData is called.
    Tween(node()).MoveLocal(Vec3{Vec2{node().localPosition()}.x, 0, 0}, kEnterSeconds).With(Ease::OutCubic);
    BlockBase::SetData(health);
}

void Block::InDamage(const Contact& contact) {
    BlockBase::InDamage(contact);
    // The look depends on the health left, the starting health and the look it began with. The
    // clamp below keeps the result within the sprite list.
    const int look = LookAfterHit(blockHealth, bHealth, bSpriteCount);
    const auto& sprites = CtrBlock::instance->blockSprites;
    mySprite->sprite = sprites[std::clamp(look, 0, static_cast<int>(sprites.size()) - 1)];
}

void Block::HitFx() {
    const Node text = textHealht->node();
    // Quick hits overlap, so each one stops the last pulse and starts again from the resting scale
    // of 0.1.
    Tween::KillAll(text);
    text.SetScale(0.1f);
    Tween(text).Scale(0.125f, 0.05f).With(Ease::OutCubic).Scale(0.1f, 0.05f).With(Ease::OutCubic);
    fxHit->Play();
    const Node sprite = mySprite->node();
    Tween::KillAll(sprite);
    Tween(sprite).Scale(0.95f, 0.1f).With(Ease::OutCubic).Scale(1, 0.1f).With(Ease::OutCirc);
}

void BlockBall::SetData(int health) {
    // Undoes what OnTriggerEnter switched off when this copy was last collected.
    node().Get<Collider2D>().SetEnabled(true);
    const Vec3 at = node().localPosition();
    node().SetLocalPosition(Vec3{at.x, 0, at.z});
    fxLoop->node().Show();
    BlockBase::SetData(health);
}

void BlockBall::OnTriggerEnter(const Contact& contact) {
    if (contact.tag != "Ball" || isDestory) return;
    // A collected pickup no longer belongs to the row, so it can't end the game when the row
    // reaches the bottom.
    if (blockGroup) std::erase_if(blockGroup->blockBases, [this](const Ref<BlockBase>& item) { return item == this; });
    fxGet->Play();
    // A second ball can't collect it again while it falls.
    node().Get<Collider2D>().SetEnabled(false);
    const Node effect = PoolManager::Spawn(CtrPool::instance->pFxBallGet, node().position());
    if (effect) PoolManager::Despawn(effect, 1);
    fxLoop->node().Hide();
    SoundManager::PlayEffect("sound_play_sfx_addball");
    Player& player = *Player::instance;
    player.addBallBlock.push_back(*this);
    // Taken out from under the row, which would otherwise carry it along on the next step down.
    node().SetParent(CtrGame::instance->node());
    // A tenth of a second for each unit of height: 3 units above the launch height take 0.3
    // seconds.
    const float seconds = (node().position().y - player.nextPosition.y) * 0.1f;
    Tween(node()).MoveY(place::kPickupRestY, seconds).With(Ease::InCubic);
}

// Rows.

void BlockGroup::SetBlockGroup(int num, int health) {
    id = num;
    CtrBlock& board = *CtrBlock::instance;
    board.ShuffleSlot();
    const int n = GetBlockCount();
    for (int i = 0; i < std::min(n, static_cast<int>(board.firstTransform.size())); ++i) {
        // The first shuffled slot gets the pickup and the rest get blocks, so a row of 4 has one
        // pickup and three blocks.
        const Template& kind = i == 0 ? CtrPool::instance->pBlockAddBall : CtrPool::instance->pBlockDefault;
        const Node made = PoolManager::Spawn(kind, node().position());
        auto& item = made.Get<BlockBase>();
        item.Reset();
        made.SetParent(node());
        blockBases.push_back(item);
        blockBase = item;
        const Vec3 slot = board.firstTransform[i].position();
        // The slot's x is a world position, so the row's x is taken off: slot 2 in a row at 0.5
        // gives 1.5.
        made.SetLocalPosition(Vec3{slot.x - node().position().x, made.localPosition().y, 0});
        item.blockGroup = *this;
        item.SetData(health);
    }
}

int BlockGroup::GetBlockCount() {
    const int r = Random().Range(0, 100);
    per1 = r;
    return RowSize(r, CtrGame::instance->turnCount);
}

void BlockGroup::Move(float time) {
    id += 1;
    const auto& rows = CtrBlock::instance->transfomY;
    // Kept to the last place, so a row can't index past the end. With nine places, a row at 7
    // becomes 8 and is taken off the board on arrival.
    const Vec3 to = rows[std::min<size_t>(id, rows.size() - 1)].position();
    Tween(node()).Move(to, time).With(Ease::InOutSine).OnComplete([this, last = static_cast<int>(rows.size()) - 1] {
        if (id >= last) Destory(false);
    });
}

void BlockGroup::Destory(bool isContinue) {
    if (!blockBases.empty()) {
        // Walks a copy, because each item removes itself from blockBases as it breaks.
        for (const Ref<BlockBase>& item : std::vector(blockBases))
            if (item) item->Destory();
        // Only a row with something left ends the game, and an uncollected pickup counts too. A
        // row already cleared just goes.
        if (!isContinue) CtrGame::instance->GameOver();
    }
    blockBases.clear();
    std::erase_if(CtrBlock::instance->blockGroups, [this](const Ref<BlockGroup>& row) { return row == this; });
    PoolManager::Despawn(node());
}

void CtrBlock::SpwanBlock(int numY, int health) {
    const Node row = PoolManager::Spawn(CtrPool::instance->pBlockGroups, transfomY[numY].position());
    auto& group = row.Get<BlockGroup>();
    blockGroups.push_back(group);
    group.SetBlockGroup(numY, health);
}

void CtrBlock::NextTurn(float time) {
    SoundManager::PlayEffect("sound_play_sfx_block_down");
    Start(MoveRows(time));
}

Routine CtrBlock::MoveRows(float time) {
    for (const Ref<BlockGroup>& row : std::vector(blockGroups))
        if (row) row->Move(time);
    // The rows need the same time to step down, so the top place is free when the new row enters.
    // Its health is the turn number, already raised by NextTurn: 3 on the third turn.
    co_await Seconds(time);
    SpwanBlock(0, CtrGame::instance->turnCount);
    CtrGame::instance->NextTurnMoveEnd();
}

void CtrBlock::ShuffleSlot() {
    std::vector<Node> left = std::move(firstTransform);
    firstTransform.clear();
    while (!left.empty()) {
        // Draws without putting back, so each slot appears once and the first n of the result are
        // n different random slots.
        const int at = Random().Range(0, static_cast<int>(left.size()));
        firstTransform.push_back(left[at]);
        left.erase(left.begin() + at);
    }
}

void CtrBlock::OnDestroyed() { Forget(instance, this); }

// Turns.

bool CtrGame::IsLock() const {
    const bool ballsOut = Player::instance && !Player::instance->activeBall.empty();
    return !isStart || ballsOut || isGameOver || isLock;
}

Routine CtrGame::Opening() {
    Player::instance->SetData();
    co_await Seconds(0.01f);
    CtrBlock::instance->SpwanBlock(0, turnCount);
    co_await Seconds(0.5f);
    // IsLock holds until this is set, so no shot can be fired before the first row is in.
    isStart = true;
    isLock = false;
}

void CtrGame::NextTurn() {
    isLock = true;
    turnCount += 1;
    Start(Turn());
}

Routine CtrGame::Turn() {
    CtrUI::instance->AddScore(turnScore);
    co_await Seconds(0.2f);
    CtrBlock::instance->NextTurn(0.2f);
}

void CtrGame::NextTurnMoveEnd() {
    // The row step may just have ended the game; the lock then stays on.
    if (isGameOver) return;
    turnScore = 0;
    combo = {};
    isLock = false;
    Player::instance->guideLine->GuidelineOn();
}

void CtrGame::GameOver() {
    Log::Info("GameOver");
    isGameOver = true;
    isLock = true;
    CtrUI::instance->ShowResult();
}

void CtrGame::ShotSound() {
    // Counts 0, 1 and 2 play, so a big volley makes three shot sounds at most until the count is
    // set back.
    if (shotSoundCount > 2) return;
    SoundManager::PlayEffect("sound_play_sfx_ball");
    shotSoundCount += 1;
}

void CtrGame::OnDestroyed() { Forget(instance, this); }

// Score and buttons.

void CtrUI::OnCreated() {
    instance = this;
    // Scale 0 is how this button is hidden; the bot also reads the scale to tell whether it can be
    // pressed.
    btnReturnBall.SetScale(0);
}

void CtrUI::OnDestroyed() { Forget(instance, this); }

int CtrUI::topScore() { return kit::Play::Best(kTopScoreKey); }

void CtrUI::AddScore(int num) {
    bScore += num;
    textScore->text = std::to_string(bScore);
    play_.SetScore(bScore);
}

void CtrUI::ShowResult() {
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    if (bScore > topScore()) kit::Play::KeepBest(kTopScoreKey, bScore);
}

void CtrUI::SetBallCount(int ballCount) { textBallCount->text = fmt::format("x{}", ballCount); }

void CtrUI::SetReturnBallButton(bool value) {
    // A growing tween still running would bring the button back after it was hidden.
    Tween::KillAll(btnReturnBall);
    if (value)
        Tween(btnReturnBall).Scale(1, 0.1f).With(Ease::OutCubic);
    else
        btnReturnBall.SetScale(0);
}

void CtrUI::Click_ReturnBall() {
    Player& player = *Player::instance;
    // Further presses do nothing until the flag is cleared, so one volley is called back once.
    if (player.isReturnBall) return;
    player.isReturnBall = true;
    SoundManager::PlayEffect("sound_play_common_sfx_ballcollect");
    player.ReturnBall();
}

void CtrUI::Click_Pause() { SoundManager::PlayEffect("sound_common_btn_in"); }

// Pools of the scene, and its sounds.

void CtrPool::OnCreated() {
    instance = this;
    // The numbers are copies made in advance; these pools grow when more are needed. Only the last
    // one below is limited, to a single copy in use.
    PoolManager::CreatePool(pBlockGroups, 10, false, 0);
    PoolManager::CreatePool(pComboEffect, 10, false, 0);
    PoolManager::CreatePool(pBlockDefault, 20, false, 0);
    PoolManager::CreatePool(pBlockAddBall, 8, false, 0);
    PoolManager::CreatePool(pFxBlockHit, 10, false, 0);
    PoolManager::CreatePool(pFxBlockBoom, 5, false, 0);
    PoolManager::CreatePool(pFxBallGet, 3, false, 0);
    PoolManager::CreatePool(pRoket, 1, true, 1);
}

void CtrPool::OnDestroyed() { Forget(instance, this); }

void SoundManager::OnStarted() { activeBGM->volume = FrameActions::sound_music(); }

void SoundManager::OnDestroyed() { Forget(Instance, this); }

void SoundManager::PlayEffect(std::string_view effect) { kit::PlayEffect(Asset<AudioClip>(std::string(effect))); }

}  // namespace orvanta::balls_blocks
