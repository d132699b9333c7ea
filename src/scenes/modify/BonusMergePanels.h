#pragma once

class BeeCraftMainPanel;
class SceneObject;

namespace modify {

/// Adds the backdrop, the offer, the question before declining and the new bee's panel to `layer`, which covers the
/// window, and wires them to `screen`.
void AddBonusMergePanels(BeeCraftMainPanel& screen, SceneObject& layer);

}  // namespace modify
