#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;

/// A button that shows one of several options and opens a list of them, drawn like itself, to choose from.
class Dropdown final : public Component {
public:
    /// Adds a dropdown with its button to `object`, whose image is its look. `caption` shows the chosen option.
    static Dropdown& AddTo(SceneObject& object, Label& caption);

    /// Raised with the index whenever the value becomes another.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// Starts at the first entry, without raising the event.
    void SetOptions(std::vector<std::string> values);
    int Value() const { return value; }
    void SetValue(int index);

    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    void OnDisable() override { CloseList(); }
    void OpenList();
    void AddEntry(SceneObject& parent, int index);
    void CloseList();
    void ShowValue();

    Ref<Button> button;
    Ref<Label> caption;
    Ref<SceneObject> list;
    std::vector<std::string> options;
    int value = 0;
};
