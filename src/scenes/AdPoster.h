#pragma once

class SceneObject;

/// What stands in for an advertisement while no network is connected. It has no words, so it suits every language.
void BuildAdPoster(SceneObject& root);
