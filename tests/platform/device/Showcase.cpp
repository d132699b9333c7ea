/*
 * Builds a scene from code: a world with a camera, sea, models, particles and a sign, and over it
 * a screen interface with labels, a scrolling list and a model view. Small helpers create a named
 * object, place it and return it, so that components can be chained on. Sizes and positions matter
 * beyond looks, because picture tests find objects by name and sample the colours at their places.
 */
#include "Showcase.h"

#include <fmt/format.h>

#include "platform/model/Models.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr Color kInk = Color::Hex(0x4A2C14);

// Names should stay unique where a test looks an object up by name.
SceneObject& Put(const std::string& name, Vec3 position) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    return object;
}

SceneObject& PutModel(const std::string& name, std::string_view model, Vec3 position, float shadow) {
    SceneObject& object = Put(name, position);
    AddModel(object, model);
    object.Add<BlobShadow>(shadow);
    return object;
}

SceneObject& PutRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    return RectTransform::Create(parent, name).Place(anchor, position, size).GetObject();
}

/// Level, two units across.
std::shared_ptr<const Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    // Texture coordinates from 0 to 1 are stretched to positions from -1 to 1, so (1, 0) becomes
    // the corner (1, 0, -1).
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh->vertices.push_back({.position = {uv.x * 2 - 1, 0, uv.y * 2 - 1}, .normal = kUp, .uv = uv});
    }
    // The order makes both triangles face up like their normals: the first has the edges (0, 0, 2)
    // and (2, 0, 2), whose cross product is (0, 4, 0).
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->ComputeBounds();
    return mesh;
}

void BuildIsland() {
    SceneObject& camera = Put("Camera", {0, 26, -20});
    camera.Add<Camera>();
    camera.GetTransform().SetRotation(Euler({55, 0, 0}));

    SceneObject& sea = Put("Sea", {0, -0.9f, 0});
    sea.Add<MeshRenderer>(Square(), Material::Load("water"));
    // The square is two units across, so the sea spans 400.
    sea.GetTransform().SetLocalScale(200);

    SceneObject& plaza = Put("Plaza", Vec3(0));
    AddModel(plaza, "plaza");
    plaza.Add<NavSurface>().outlines = {{{-7, -4}, {-7, 4}, {7, 4}, {7, -4}}};
    // The obstacle stands at the origin, in the way of a bee that crosses the plaza from left to
    // right, and so forces a detour.
    PutModel("Hive", "buildings/hive", Vec3(0), 1.8f).Add<NavObstacle>(NavShape::Cylinder(1.8f));
    PutModel("Flower", "flowers/1", {4, 0, -3}, 0.6f);
    // The agent's height equals the y at which the bee is put, so it flies at the level where it
    // starts.
    PutModel("Bee", "bees/player", {-5, 1.2f, -0.2f}, 0.5f).Add<NavAgent>().height = 1.2f;

    SceneObject& guide = Put("Guide", {0, 0.1f, -3.6f});
    // The strip becomes 4 by 1 units, and the texture repeats four times along it, so each arrow
    // covers one unit square and is not stretched.
    guide.GetTransform().SetLocalScale({2, 1, 0.5f});
    guide.Add<MeshRenderer>(Square(), Material::Load("guide_arrow")).OwnMaterial().SetMainTextureScale({4, 1});

    Put("Sparks", {-4, 0.5f, 9})
        .Add<ParticleSystem>(ParticleSettings{
            .looping = true, .playOnEnable = true, .rate = 60, .size = 0.6f, .color = Color::Hex(0xFF2080)});

    SceneObject& sign = Put("Sign", {0, 3.8f, 0.6f});
    Canvas::AddWorld(sign, {400, 100});
    // Taking over the camera's rotation turns the sign flat towards the viewer, so the camera must
    // have been rotated before.
    sign.GetTransform().SetRotation(camera.GetTransform().Rotation());
    PutRect(sign, "Price", Anchor::kCenter, {}, {400, 100}).Add<Label>("<sprite=0> 1.25 K", 70).SetOutline(kInk);
}

void BuildInterface() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    Canvas::AddScreen(canvas);
    PutRect(canvas, "Latin", Anchor::kTop, {0, -20}, {500, 50}).Add<Label>("Sweet honey", 38).SetOutline(kInk);
    PutRect(canvas, "Cyrillic", Anchor::kTop, {0, -70}, {500, 50}).Add<Label>("Сладкий мёд", 38).SetOutline(kInk);
    PutRect(canvas, "Inline", Anchor::kTop, {0, -120}, {500, 50}).Add<Label>("+ 12 <sprite=0>", 30, kInk);

    SceneObject& panel = PutRect(canvas, "Panel", Anchor::kBottom, {0, 20}, {500, 240});
    panel.Add<Image>("ui/panel");
    RectTransform& content = ScrollView::AddTo(PutRect(panel, "List", Anchor::kLeft, {24, 4}, {250, 170})).Content();
    // The content is far taller than the 170 of the list, which leaves something to scroll and to
    // clip.
    content.SetSizeDelta({0, 600});
    for (int i = 0; i < 10; ++i) {
        // Rows are 60 high at steps of 64, which leaves gaps of 4. The third runs from 128 to 188
        // and so crosses the list's lower edge at 170.
        SceneObject& row = PutRect(content.GetObject(), "Row", Anchor::kTop, {0, -64.0f * i}, {250, 60});
        row.Add<Image>("ui/button_blue");
        PutRect(row, "Text", Anchor::kCenter, {0, 3}, {250, 40}).Add<Label>(fmt::format("Пчела {}", i + 1), 22);
    }

    SceneObject& portrait = PutRect(panel, "Portrait", Anchor::kRight, {-20, 4}, {200, 200});
    // The model goes onto the view's own stage, not under the interface object.
    AddModel(ModelView::AddTo(portrait, {1, 0.6f, 1.8f}).Stage(), "bees/2_showcase");
}

}  // namespace

void BuildShowcase() {
    // Set before the labels are made, since their text refers to this list by index: `<sprite=0>`
    // is the honey icon.
    Label::SetInlineSprites({"icons/honey"});
    BuildIsland();
    BuildInterface();
}
