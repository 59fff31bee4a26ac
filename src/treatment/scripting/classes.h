#pragma once

#include "treatment/scripting/script_value.h"

namespace orvanta::script {

// The parts of `Classes`.
std::vector<Class> ValueClasses();
std::vector<Class> SceneClasses();
std::vector<Class> InterfaceClasses();
std::vector<Class> ApplicationClasses();

}  // namespace orvanta::script
