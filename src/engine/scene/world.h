#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

/// All objects, and the order of one frame.
struct World {
    /// Where the engine's own systems take their turn. A frame runs: input edges; started hooks; `Input`; started
    /// hooks; per fixed step (fixed hooks, `Physics`, routines); frame hooks; delayed calls; routines; tweens;
    /// `Animation`; late hooks; `Layout`; end-of-frame routines; destruction.
    enum class Phase { Input, Physics, Animation, Layout };

    /// Adds a system for the rest of the run. A system registers itself when its first component is made, so a scene
    /// pays nothing for what it does not use.
    static void AddSystem(Phase phase, std::function<void()> system);
    /// Advances everything by one frame of 1/60 s. Draws nothing.
    static void RunFrame();
    /// Calls once, after this frame's hooks and handlers have returned.
    static void AtEndOfFrame(std::function<void()> call);
    /// Destroys every object and drops what is pending.
    static void Clear();

    static std::vector<Node> roots();
    static int objectCount();
    /// The id that the next object gets: a mark for `DestroyRootsSince`.
    static uint64_t nextId();
    /// Sweeps up what a game has made without a parent.
    static void DestroyRootsSince(uint64_t mark);

    // Searches skip hidden objects and go in tree order.

    /// By name, or by a path of names that may start at any depth.
    static Node Find(std::string_view path);
    static Node FindWithTag(std::string_view tag);
    static std::vector<Node> FindAllWithTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (Node root : roots())
            for (T* found : root.FindAllInTree<T>()) all.push_back(found);
        return all;
    }
    template <class T>
    static T* Find() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Every live component in tree order. Valid until the tree changes; `treeVersion` tells when it has.
    static std::span<Component* const> liveComponents();
    static uint64_t treeVersion();
};

}  // namespace orvanta
