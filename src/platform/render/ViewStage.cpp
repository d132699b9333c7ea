/*
 * Keeps the render system's list of stages, which `StageOf` searches, to those that are enabled.
 */
#include "platform/render/ViewStage.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

void ViewStage::OnEnable() { Engine::Get<RenderSystem>().stages.push_back(this); }

void ViewStage::OnDisable() { std::erase(Engine::Get<RenderSystem>().stages, this); }
