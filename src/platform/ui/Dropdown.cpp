/*
 * Shows the chosen option in a caption and builds the list afresh, on a screen canvas of its own,
 * each time the button is clicked. The entries and the backdrop call back into the dropdown, which
 * destroys the whole list through its root. Choosing an entry goes through `SetValue`, so it
 * follows the same rules as a change made by code.
 */
#include "platform/ui/Dropdown.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr int kListSortingOrder = 900;
constexpr int kMostEntriesInView = 6;
constexpr Color kBackdrop{0, 0, 0, 0.35f};
constexpr float kSmallestFont = 14;
constexpr Insets kTextMargin = Insets::Sides(10, 4);

}  // namespace

Dropdown& Dropdown::AddTo(SceneObject& object, Label& caption) {
    auto& dropdown = object.Add<Dropdown>();
    dropdown.caption = caption;
    dropdown.button = object.Get<Button>() ? object.Require<Button>() : object.Add<Button>();
    dropdown.button->OnClick.Subscribe(dropdown, &Dropdown::OpenList);
    return dropdown;
}

void Dropdown::SetOptions(std::vector<std::string> values) {
    // The entries of an open list carry indices into the old options.
    CloseList();
    options = std::move(values);
    value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // An index that is out of range or already chosen changes nothing and raises no event.
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    ShowValue();
    OnValueChanged.Raise(value);
}

bool Dropdown::Interactable() const { return button->Interactable(); }

void Dropdown::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void Dropdown::OpenList() {
    if (options.empty()) return;
    SceneObject& root = SceneObject::Create("DropdownList");
    list = root;
    const Canvas& canvas = Canvas::AddScreen(root, kListSortingOrder);
    // Created before the entries and stretched over the canvas, it lies behind them and takes the
    // presses beside the list.
    SceneObject& backdrop = RectTransform::Create(root, "CloseList").Stretch().GetObject();
    backdrop.Add<Image>(kBackdrop);
    backdrop.Add<Button>().OnClick.Subscribe(*this, &Dropdown::CloseList);

    // Under the button, or as far up as the screen's lower edge demands.
    const RectTransform& own = RectTransform::Of(GetObject());
    // Each entry is as tall as the button and at most six are in view: ten options on a button 40
    // high give a view of 240.
    const Vec2 size = own.Size() * Vec2(1, std::min<std::size_t>(options.size(), kMostEntriesInView));
    // `ScreenRect` is in pixels, while `Place` works in the canvas's units.
    const Vec2 corner = own.ScreenRect().min / canvas.ScaleFactor();
    RectTransform& view = RectTransform::Create(root, "Entries");
    // With the button's lower edge at 100 and a list 240 high, 100 - 240 is raised to 0, and the
    // list covers the button.
    view.Place(Anchor::kBottomLeft, {corner.x, std::max(corner.y - size.y, 0.0f)}, size);

    SceneObject& content = ScrollView::AddTo(view.GetObject()).Content().GetObject();
    content.Add<GridLayout>(own.Size(), 1);
    content.Add<ContentSizeFitter>();
    for (int i = 0; i < std::ssize(options); ++i) AddEntry(content, i);
}

void Dropdown::AddEntry(SceneObject& parent, int index) {
    SceneObject& entry = RectTransform::Create(parent, options[index]).GetObject();
    if (const Image* look = button->GetImage()) entry.Add<Image>(look->GetColor()).SetSprite(look->GetSprite());
    entry.Add<Button>().OnClick.Subscribe(*this, [this, index] {
        // Closing comes first, so handlers of `OnValueChanged` meet a dropdown whose list is
        // already closed.
        CloseList();
        SetValue(index);
    });
    SceneObject& text = RectTransform::Create(entry, "Text").Stretch(kTextMargin).GetObject();
    text.Add<Label>(options[index], caption->FontSize(), caption->GetColor()).SetShrinkToFit(kSmallestFont);
}

void Dropdown::CloseList() {
    // Also called with no list open, by `SetOptions` and `OnDisable`.
    if (list) list->Destroy();
    list = nullptr;
}

void Dropdown::ShowValue() { caption->SetText(options.empty() ? std::string_view() : options[value]); }
