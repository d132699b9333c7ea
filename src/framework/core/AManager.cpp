/*
 * Demangles the type's name and keeps what follows the last colon, so `Tolvex::Audio` names its
 * object `Audio`.
 */
#include "framework/core/AManager.h"

#include <boost/core/demangle.hpp>

namespace Tolvex {

SceneObject& CreateObjectNamedAfter(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const std::size_t colon = name.rfind(':');
    return SceneObject::Create(colon == name.npos ? name : name.substr(colon + 1));
}

}  // namespace Tolvex
