/*
 * Keeps enabled drawables in the render system's list, each knowing its index, so that leaving
 * takes no search.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

void Drawable::OnEnable() {
    std::vector<Drawable*>& list = Engine::Get<RenderSystem>().drawables;
    listIndex = list.size();
    list.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& list = Engine::Get<RenderSystem>().drawables;
    // The last entry fills the gap, so the order of the list changes. If this is the last one, it
    // replaces itself.
    list.back()->listIndex = listIndex;
    list[listIndex] = list.back();
    list.pop_back();
}
