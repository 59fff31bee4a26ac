/*
 * Describes to scripts the plain value types, such as vectors and colours, and static services,
 * such as input and preferences. `Call`, `Property` and the SCRIPT_ macros turn functions, lambdas
 * and fields into members, which a `Class` groups under the name that scripts use. `ValueClasses`
 * builds this part of the table; `Classes` joins it with the scene, interface and application
 * parts and hands out the same list from then on.
 */
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "treatment/scripting/binding.h"
#include "treatment/scripting/classes.h"

namespace orvanta::script {
namespace {

// `make` is passed in because `New` takes one number for each component, and so differs between
// Vec2 and Vec3.
template <class Vector>
Class VectorClass(std::string_view name, Member make) {
    Class vectors{
        name,
        Holds<Vector>,
        {Call("Plus", [](Vector a, Vector b) { return a + b; }),
         Call("Minus", [](Vector a, Vector b) { return a - b; }),
         Call("Times", [](Vector a, float k) { return a * k; }),
         Call("Dot", [](Vector a, Vector b) { return glm::dot(a, b); }),
         Property("length", [](Vector a) { return glm::length(a); }), Property("normalized", Normalized<Vector>)},
        {std::move(make), Call("Lerp", Lerp<Vector>), Call("MoveTowards", MoveTowards<Vector>)}};
    // A member keeps only a view of its name, so names have to outlast the table, as these
    // literals do.
    constexpr std::string_view kAxes[] = {"x", "y", "z"};
    // `Vector::length()` is the count of components, not the magnitude: 2 for Vec2, which thus
    // gets x and y but no z. The lambdas copy `axis`, as the loop variable is gone when a script
    // calls them, and the setter takes a reference because it writes into the vector.
    for (int axis = 0; axis < Vector::length(); ++axis)
        vectors.members.push_back(Property(
            kAxes[axis], [axis](Vector a) { return a[axis]; }, [axis](Vector& a, float to) { a[axis] = to; }));
    return vectors;
}

// With the test as a template argument, each key check is a plain function that needs no capture.
template <bool (InputState::*test)(Key) const>
bool KeyIs(const std::string& name) {
    const auto key = Window::KeyNamed(name);
    // An empty answer from `KeyNamed` gives false, even for KeyUp, and the input is not asked.
    return key && (Input().*test)(*key);
}

}  // namespace

// Classes with a null `holds` have no members, only statics. Properties given as lambdas, like the
// screen's width, read their source at each access, so a script sees the present value and not the
// one from when the table was built.
std::vector<Class> ValueClasses() {
    return {
        VectorClass<Vec2>("Vec2", Call("New",
                                       [](float x, float y) {
                                           return Vec2{x, y};
                                       })),
        VectorClass<Vec3>("Vec3", Call("New",
                                       [](float x, float y, float z) {
                                           return Vec3{x, y, z};
                                       })),
        {"Quat",
         Holds<Quat>,
         {Property("euler", ToEuler), Call("Times", [](Quat a, Quat b) { return a * b; }),
          Call("Turn", [](Quat a, Vec3 vector) { return a * vector; })},
         {Call("FromEuler", FromEuler), Call("LookRotation", LookRotation)}},
        {"Ray",
         Holds<Ray>,
         {SCRIPT_FIELD(Ray, origin), SCRIPT_FIELD(Ray, direction), SCRIPT_CALL(Ray, At)},
         {Call("New",
               [](Vec3 origin, Vec3 direction) {
                   // The direction is handed on as given, with no normalising here.
                   return Ray{origin, direction};
               })}},
        {"Color",
         Holds<Color>,
         {SCRIPT_FIELD(Color, r), SCRIPT_FIELD(Color, g), SCRIPT_FIELD(Color, b), SCRIPT_FIELD(Color, a),
          SCRIPT_CALL(Color, WithAlpha)},
         {Call("New",
               [](float r, float g, float b, float a) {
                   return Color{r, g, b, a};
               }),
          SCRIPT_CALL(Color, Hex), Call("Lerp", Lerp<Color>)}},
        // A span of time is a number of seconds.
        {"DateTime",
         Holds<DateTime>,
         {SCRIPT_FIELD(DateTime, milliseconds), SCRIPT_CALL(DateTime, SecondsSince), SCRIPT_CALL(DateTime, PlusSeconds),
          Call("Format", [](DateTime time, const std::string& pattern) { return time.Format(pattern.c_str()); })},
         {SCRIPT_CALL(DateTime, Parse), SCRIPT_CALL(Time, Now)}},
        {"Time",
         nullptr,
         {},
         {SCRIPT_STATIC(Time, scale), Property("delta", Time::delta), Property("elapsed", Time::elapsed),
          Property("unscaledElapsed", Time::unscaledElapsed), Property("frameCount", Time::frameCount)}},
        {"Math",
         nullptr,
         {},
         {Call("RoundToInt", RoundToInt), Call("Clamp01", Clamp01), Call("Lerp", Lerp<float>),
          Call("Random", [](float bottom, float top) { return Random().Range(bottom, top); })}},
        {"Screen",
         nullptr,
         {},
         {Property("width", [] { return Screen::width; }), Property("height", [] { return Screen::height; }),
          Property("dpi", [] { return Screen::dpi; }), SCRIPT_STATIC(Screen, cursorVisible)}},
        {"Input",
         nullptr,
         {},
         {Call("KeyDown", KeyIs<&InputState::KeyDown>), Call("KeyHeld", KeyIs<&InputState::KeyHeld>),
          Call("KeyUp", KeyIs<&InputState::KeyUp>), Property("pointer", [] { return Input().pointer(); }),
          Property("pointerDown", [] { return Input().PointerDown(); })}},
        {"Preferences",
         nullptr,
         {},
         {SCRIPT_CALL(Preferences, GetInt), SCRIPT_CALL(Preferences, GetFloat), SCRIPT_CALL(Preferences, GetString),
          SCRIPT_CALL(Preferences, SetInt), SCRIPT_CALL(Preferences, SetFloat), SCRIPT_CALL(Preferences, SetString),
          SCRIPT_CALL(Preferences, HasKey), SCRIPT_CALL(Preferences, DeleteKey)}},
        {"Application", nullptr, {}, {SCRIPT_CALL(Application, Quit)}},
        {"Log", nullptr, {}, {SCRIPT_CALL(Log, Info), SCRIPT_CALL(Log, Warning), SCRIPT_CALL(Log, Error)}},
    };
}

const std::vector<Class>& Classes() {
    // Built during the first call, once even if several threads arrive together, and never
    // deleted, so the table is still there for whatever uses it while the program exits.
    static const auto& all = *new std::vector<Class>([] {
        std::vector<Class> classes;
        // The parts are copied, not moved, since the elements of a braced list are const.
        for (const auto& part : {ValueClasses(), SceneClasses(), InterfaceClasses(), ApplicationClasses()})
            classes.insert(classes.end(), part.begin(), part.end());
        return classes;
    }());
    return all;
}

}  // namespace orvanta::script
