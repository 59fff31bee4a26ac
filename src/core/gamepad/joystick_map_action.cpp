/*
 * Moves the gamepad's focus between linked stops. `BindMoves` puts the four moves into the
 * watcher's direction slots; a move follows one link, runs the old stop's `OnLost` and ends in
 * `Focus`, which selects the new stop and hands over its A action. `currNode` and `prevNode` are
 * shared by all screens and own their stops, while the links between stops do not.
 */
#include "core/gamepad/joystick_map_action.h"

#include "core/gamepad/joystick_watcher.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace orvanta {
namespace {

constexpr char kSelectBox[] = "SelectBox";
constexpr float kSelectBoxScale = 1.3f;

void MoveFocus(std::weak_ptr<JoystickMapAction> JoystickMapAction::*side) {
    const auto from = JoystickMapAction::currNode;
    const auto to = from ? ((*from).*side).lock() : nullptr;
    // A missing or expired neighbour leaves the focus where it is.
    if (!to) return;
    JoystickMapAction::prevNode = from;
    JoystickMapAction::currNode = to;
    // Has to run before the new stop is selected: the default `OnLost` clears the watcher's
    // `OnAUp`, and afterwards would wipe the action that the new stop has just set. Both static
    // pointers are already updated, so the callbacks see the new focus.
    from->OnLost();
    JoystickMapAction::Focus(to);
}

}  // namespace

Node SelectBoxOf(Node object) {
    // Looks for a box first, so repeated calls return the same one.
    if (Node box = object.Find(kSelectBox)) return box;
    Node box = object.Child(kSelectBox).Anchor(anchor::kCenter).Size(object.size() * kSelectBoxScale).Hide();
    auto& image = box.Add<Image>("ui/focus_box");
    image.type = Image::Type::Sliced;
    image.raycastTarget = false;
    // Keeps a layout on the object from arranging the box among its other children.
    box.Add<LayoutElement>().ignoreLayout = true;
    return box;
}

JoystickMapAction::Ptr JoystickMapAction::Init(Action OnSelect, Action OnLost, Action OnADown, Node obj) {
    auto made = std::make_shared<JoystickMapAction>();
    JoystickMapAction* stop = made.get();
    stop->obj = obj;
    if (obj) SelectBoxOf(obj);
    // The defaults capture a plain pointer, because a shared one stored inside its own stop would
    // keep that stop alive forever. They are bound to this very object, so a copied stop would
    // still call the original.
    stop->OnSelect = OnSelect ? std::move(OnSelect) : [stop] { stop->OnJoySticksSelect(); };
    stop->OnLost = OnLost ? std::move(OnLost) : [stop] { stop->OnJoySticksLost(); };
    stop->OnADown = OnADown ? std::move(OnADown) : [] {};
    return made;
}

void JoystickMapAction::OnJoySticksSelect() const {
    if (!JoystickWatcher::IsUseJoySticks) return;
    if (obj) SelectBoxOf(obj).Show();
    if (OnAUp) JoystickWatcher::OnAUp = OnAUp;
}

void JoystickMapAction::OnJoySticksLost() const {
    if (!obj) return;
    SelectBoxOf(obj).Hide();
    JoystickWatcher::OnAUp = nullptr;
}

void JoystickMapAction::OnJoyStickLeft() { MoveFocus(&JoystickMapAction::left); }
void JoystickMapAction::OnJoyStickRight() { MoveFocus(&JoystickMapAction::right); }
void JoystickMapAction::OnJoyStickUp() { MoveFocus(&JoystickMapAction::up); }
void JoystickMapAction::OnJoyStickDown() { MoveFocus(&JoystickMapAction::down); }

void JoystickMapAction::BindMoves() {
    JoystickWatcher::OnLeft = OnJoyStickLeft;
    JoystickWatcher::OnRight = OnJoyStickRight;
    JoystickWatcher::OnUp = OnJoyStickUp;
    JoystickWatcher::OnDown = OnJoyStickDown;
}

void JoystickMapAction::Focus(Ptr stop) {
    currNode = stop;
    if (!stop) return;
    stop->OnSelect();
    // Set after `OnSelect`, so the stop's own action replaces an A action that `OnSelect` may have
    // put there.
    JoystickWatcher::OnADown = stop->OnADown;
}

void JoystickMapAction::LoseFocus() {
    // The local pointer keeps the stop alive even if its `OnLost` changes `currNode`.
    if (const Ptr stop = currNode) stop->OnLost();
}

}  // namespace orvanta
