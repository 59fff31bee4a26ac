#pragma once

#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace orvanta {

/// One stop of the gamepad's focus. A screen keeps the stops that it makes, links them, and sets `currNode`.
class JoystickMapAction {
public:
    using Action = std::function<void()>;
    using Ptr = std::shared_ptr<JoystickMapAction>;

    /// Neighbours do not keep each other alive, so a ring ends with its screen.
    std::weak_ptr<JoystickMapAction> left, right, up, down;
    Action OnSelect, OnLost;
    /// Become the gamepad's A actions while this stop has the focus.
    Action OnADown, OnAUp;
    Node obj;

    static inline Ptr currNode, prevNode;

    /// An empty action selects the default. `obj`, when given, gets a hidden focus box named "SelectBox".
    static Ptr Init(Action OnSelect, Action OnLost, Action OnADown, Node obj = {});

    /// The default for gaining the focus: shows the box, but only while the gamepad is in use.
    void OnJoySticksSelect() const;
    /// The default for losing it.
    void OnJoySticksLost() const;

    static void OnJoyStickLeft();
    static void OnJoyStickRight();
    static void OnJoyStickUp();
    static void OnJoyStickDown();
    /// Puts the four moves into the gamepad's direction slots.
    static void BindMoves();
    /// Makes a stop the current one: selects it and hands its A action to the gamepad.
    static void Focus(Ptr stop);
    /// Runs the current stop's `OnLost`, if there is one.
    static void LoseFocus();
};

/// The object's "SelectBox" child, made hidden when it has none.
Node SelectBoxOf(Node object);

}  // namespace orvanta
