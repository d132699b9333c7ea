#pragma once

#include <string>

#include "platform/scene/Template.h"

/// The objects of the reward effect. A bunch is instantiated under a canvas, and fills it.
namespace Tolvex::UIResVFXTemplates {

/// For `TheObjectPool::Add`: its name is the tag that a bunch asks for.
Template PooledIcon();
Template PooledBunch();

/// For `Addressables::Register`, at the address that the bunch is given.
Template AsyncIcon();
Template AsyncBunch(std::string iconAddress);

}  // namespace Tolvex::UIResVFXTemplates
