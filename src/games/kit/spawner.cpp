/*
 * Spawns copies of random templates at random places in a box, in waves or on request, and takes
 * them back. `copies_` ties this together: `Spawn` marks an entry as out, `Release` marks it as
 * back, and `Take` drops entries whose node is gone and, with `reuse`, hands out a returned one of
 * the same kind.
 */
#include "spawner.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "games/kit/game.h"

namespace orvanta::kit {

void Spawner::OnFrame() {
    // The pause runs down even while the cap is reached, so a wave may start in the first frame
    // with room.
    if (!waves || (pause_ -= Time::delta()) > 0 || (most > 0 && out() >= most)) return;
    pause_ = Random().Range(pauseMin, pauseMax);
    for (int i = 0; i < perWave; ++i) Spawn();
}

int Spawner::out() const {
    return static_cast<int>(std::ranges::count_if(copies_, [](const Copy& copy) { return copy.out && copy.node; }));
}

Spawner::Copy& Spawner::Take(size_t kind) {
    std::erase_if(copies_, [](const Copy& copy) { return !copy.node; });
    if (reuse)
        for (Copy& copy : copies_)
            if (!copy.out && copy.kind == kind) return copy;
    const Node node = Node::Instantiate(templates[kind], into);
    return copies_.emplace_back(Copy{node, kind, node.localScale()});
}

Node Spawner::Spawn(float lowerBy) {
    if (templates.empty() || (most > 0 && out() >= most)) return {};
    const Vec3 share{Random().Value(), Random().Value(), Random().Value()};
    Copy& copy = Take(Random().Index(templates));
    copy.out = true;
    const int spawns = ++copy.spawns;
    const Node node = copy.node;
    node.SetPosition(box.position() + box.localScale() * (share - 0.5f) - Vec3{0, lowerBy, 0});
    // Scaled from the scale stored when the copy was made, so that reuse does not compound the
    // random factors.
    node.SetScale(copy.scale * Random().Range(scaleMin, scaleMax)).Show();
    // The count tells the uses of one node apart: released and spawned again before its time is
    // up, it has count 2, and the first timer, which holds 1, leaves it alone.
    if (lifetime > 0 && reuse)
        After(lifetime, [this, node, spawns] {
            const auto copy = std::ranges::find(copies_, node, &Copy::node);
            if (copy != copies_.end() && copy->spawns == spawns && copy->out) Release(node);
        });
    else if (lifetime > 0)
        node.Destroy(lifetime);
    onSpawned(node);
    return node;
}

void Spawner::Release(Node copy) {
    const auto found = std::ranges::find(copies_, copy, &Copy::node);
    if (!copy || found == copies_.end()) throw std::invalid_argument("Only a spawner's own copies go back to it");
    found->out = false;
    if (reuse)
        copy.Hide();
    else
        copy.Destroy();
}

}  // namespace orvanta::kit
