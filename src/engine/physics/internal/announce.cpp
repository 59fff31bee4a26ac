/*
 * Tells both sides of a touching pair about an enter, stay or exit. `Announce` picks the channel
 * by moment and by trigger or collision, and settles whether each side hears it. `Tell` then
 * builds the contact as that side sees it and calls the listening components, the collider's event
 * and the body's event, in that order. Since handlers may change the scene, each recipient is
 * checked just before its call.
 */
#include "engine/physics/internal/announce.h"

#include "engine/physics/internal/actor.h"
#include "engine/scene/world.h"

namespace orvanta::physics {
namespace {

// Member pointers to an event and its matching hook, which let one `Tell` serve all six kinds of
// message.
struct Channel {
    Event<const Contact&> ContactEvents::*event;
    void (ContactListener::*hook)(const Contact&);
};

/// By `Moment`.
constexpr Channel kCollisionChannels[] = {{&ContactEvents::onCollisionEnter, &ContactListener::OnCollisionEnter},
                                          {&ContactEvents::onCollisionStay, &ContactListener::OnCollisionStay},
                                          {&ContactEvents::onCollisionExit, &ContactListener::OnCollisionExit}};
constexpr Channel kTriggerChannels[] = {{&ContactEvents::onTriggerEnter, &ContactListener::OnTriggerEnter},
                                        {&ContactEvents::onTriggerStay, &ContactListener::OnTriggerStay},
                                        {&ContactEvents::onTriggerExit, &ContactListener::OnTriggerExit}};

/// The live listeners on a collider's object and on its body's.
std::vector<Ref<Component>> ListenersOf(Node node, const Body* body) {
    std::vector<Ref<Component>> listeners;
    const auto collect = [&listeners](Node from) {
        for (Component* component : from.components())
            if (component->live() && dynamic_cast<ContactListener*>(component)) listeners.emplace_back(component);
    };
    if (node) collect(node);
    // A body on the collider's own object is skipped, or its listeners would be called twice.
    if (body && body->node() != node) collect(body->node());
    return listeners;
}

/// Resting pairs ask in every step, so the answer about components is kept until the tree changes.
bool Heard(Proxy& own, const Body* body, const Channel& channel) {
    // Only the answer about components is kept; the events of collider and body are looked at in
    // every call.
    if (const uint64_t version = World::treeVersion(); std::exchange(own.heardVersion, version) != version)
        own.heard = !ListenersOf(own.node, body).empty();
    const Collider* collider = own.collider.get();
    return own.heard || (collider && !(collider->*channel.event).empty()) || (body && !(body->*channel.event).empty());
}

Contact ContactFor(const Pair& pair, const Proxy& own) {
    const Proxy& other = &own == pair.a ? *pair.b : *pair.a;
    // The pair stores its vectors as `a` sees them. With `a` on a floor `b`, `a` gets the normal
    // (0, 1, 0) and `b` gets (0, -1, 0).
    const float side = &own == pair.a ? 1 : -1;
    return {.other = other.node,
            .name = other.node ? other.node.name() : other.lastName,
            .tag = other.node ? other.node.tag() : other.lastTag,
            .otherCollider = other.collider,
            .ownCollider = own.collider,
            .point = pair.point,
            .normal = pair.normal * side,
            .relativeVelocity = pair.relativeVelocity * side,
            .faceCount = pair.faceCount};
}

void Tell(const Pair& pair, Proxy& own, const Channel& channel) {
    const Ref<Body> body = own.owner ? own.owner->body() : nullptr;
    // Asked first, so that unheard pairs cost no copies of name and tag.
    if (!Heard(own, body.get(), channel)) return;

    const Contact contact = ContactFor(pair, own);
    // The list is complete before the first call, so handlers may add or remove components; a
    // `Ref` whose component is gone is passed over.
    for (const Ref<Component>& listener : ListenersOf(own.node, body.get())) {
        if (!listener || !listener->live()) continue;
        Guarded(listener->node(), [&] { (dynamic_cast<ContactListener&>(*listener).*channel.hook)(contact); });
    }
    if (own.collider && own.node.active()) ((*own.collider).*channel.event)(contact);
    if (body && body->live()) ((*body).*channel.event)(contact);
}

}  // namespace

void Announce(Pair& pair, Moment moment) {
    // An exit goes through even when a side is no longer live, since that may be what ended the
    // contact.
    if (moment != Moment::Exit && !(pair.a->live && pair.b->live)) return;
    const Channel& channel = (pair.trigger ? kTriggerChannels : kCollisionChannels)[static_cast<int>(moment)];
    for (auto [own, told] : {std::pair(pair.a, &pair.toldA), std::pair(pair.b, &pair.toldB)}) {
        // Settled at the enter and kept for later moments: a side that was inactive then hears
        // neither stay nor exit.
        if (moment == Moment::Enter) *told = own->node && own->node.active();
        if (*told) Tell(pair, *own, channel);
    }
}

}  // namespace orvanta::physics
