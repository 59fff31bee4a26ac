/*
 * Describes the interface controls to scripts as a table of classes. Each entry gives the global's
 * name, a test that tells whether a value holds such an object, the members of its objects and,
 * for some, statics. MemberOf in the Lua bridge searches these entries whenever a script reads or
 * sets a member.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "treatment/scripting/binding.h"
#include "treatment/scripting/classes.h"

namespace orvanta::script {
namespace {

/// Makes a function the one listener of a control's event.
template <class Control, class... Values>
Member Listen(std::string_view name, Event<Values...> Control::*event) {
    // Clear comes before Add, so a second call replaces the first listener, and listeners that C++
    // code added to the same event go too. Harmless logs a failing listener, so its error does not
    // travel into the control that raised the event.
    return Call(name, [event](Control& control, Function listener) {
        (control.*event).Clear();
        (control.*event).Add([listener](Values... values) { Harmless(listener, {ToValue(values)...})(); });
    });
}

}  // namespace

std::vector<Class> InterfaceClasses() {
    // Dropdown's value is read from the field but written through SetValue. EventSystem has no
    // test, so no object ever matches it: its one function is reached through the global, as
    // EventSystem.IsOverGraphic.
    return {
        {"Canvas", Holds<Canvas>, {Property("scaleFactor", &Canvas::scaleFactor), Property("camera", &Canvas::camera)}},
        {"Graphic",
         Holds<Graphic>,
         {SCRIPT_FIELD(Graphic, color), SCRIPT_FIELD(Graphic, material), SCRIPT_FIELD(Graphic, raycastTarget)}},
        {"Image", Holds<Image>, {SCRIPT_FIELD(Image, sprite), SCRIPT_FIELD(Image, fillAmount)}},
        {"Text", Holds<Text>, {SCRIPT_FIELD(Text, text), SCRIPT_FIELD(Text, fontSize)}},
        {"Selectable", Holds<Selectable>, {SCRIPT_FIELD(Selectable, interactable)}},
        {"Button", Holds<Button>, {Listen("OnClick", &Button::onClick), SCRIPT_CALL(Button, Click)}},
        {"Toggle", Holds<Toggle>, {SCRIPT_FIELD(Toggle, isOn), Listen("OnValueChanged", &Toggle::onValueChanged)}},
        {"Slider",
         Holds<Slider>,
         {SCRIPT_FIELD(Slider, value), SCRIPT_FIELD(Slider, minValue), SCRIPT_FIELD(Slider, maxValue),
          Listen("OnValueChanged", &Slider::onValueChanged)}},
        {"Dropdown",
         Holds<Dropdown>,
         {Property(
              "value", [](Dropdown& list) { return list.value; }, &Dropdown::SetValue),
          Property("selectedText", &Dropdown::selectedText), Listen("OnValueChanged", &Dropdown::onValueChanged),
          Call("AddOption", [](Dropdown& list, const std::string& text) { list.options.push_back(text); })}},
        {"InputField",
         Holds<InputField>,
         {SCRIPT_FIELD(InputField, text), Listen("OnValueChanged", &InputField::onValueChanged)}},
        {"EventSystem", nullptr, {}, {SCRIPT_CALL(EventSystem, IsOverGraphic)}},
    };
}

}  // namespace orvanta::script
