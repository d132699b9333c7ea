#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/AManager.h"
#include "framework/core/PoolObject.h"
#include "platform/scene/Template.h"

class Camera;
class Material;

namespace Tolvex {

/// Keeps ready-made copies of templates under tags, so that short-lived objects are reused. It exists only where a
/// scene carries it: the static operations never create one, and without one they give nothing.
class TheObjectPool final : public AManager<TheObjectPool> {
public:
    /// What a pool does when it has run out.
    enum class ResizePolicy {
        LIMIT,  ///< Gives nothing.
        REUSE,  ///< Takes back the object that was activated last.
        GROW,   ///< Makes one more.
    };

    struct Pool {
        std::string Tag;
        /// Used in turn. Each has a `PoolObject` on its root.
        std::vector<Template> Prefabs;
        int Size = 0;
        ResizePolicy Resize = ResizePolicy::LIMIT;
    };

    /// For a component of a pooled object that wants to know when it is handed out and taken back.
    class IPoolObject {
    public:
        virtual void PoolBeginPlay() = 0;
        virtual void PoolEndPlay() = 0;

    protected:
        ~IPoolObject() = default;
    };

    class GOPool;

    TheObjectPool();
    ~TheObjectPool() override;

    // Read once, when the manager is set up.
    std::vector<Pool> Pools;
    std::vector<Ref<SceneObject>> SceneObjects;

    std::vector<std::shared_ptr<const Material>> Materials;

    /// An active object of that pool, or null.
    static SceneObject* Get(std::string_view tag, bool bSetPosAndRot = true);
    static SceneObject* Get(std::string_view tag, Vec3 position, Quat rotation, bool bSetPosAndRot = true);
    /// As `Get`, but only for a position that is on the screen.
    static SceneObject* PlayVFX(std::string_view id, Vec3 position, Quat rotation = {});
    static bool Has(std::string_view tag);
    /// Switches an object that is in use, which stays in use.
    static void SetActive(std::string_view tag, Ref<PoolObject> object, bool active);
    /// Harmless for an object that is back already.
    static void PutBack(Ref<PoolObject> object);

    static SceneObject* GetSceneObject(std::string_view name);
    static std::shared_ptr<const Material> GetMaterial(int index);
    static Transform* GetTransform();

    /// Lists a pool under the template's name, for a manager that has not been set up yet.
    void Add(const Template& prefab, int amount, ResizePolicy policy);
    /// Makes such a pool now.
    void RuntimeAdd(const Template& prefab, int amount, ResizePolicy policy);

    /// Null when there is none with that tag.
    GOPool* FindPool(std::string_view tag) const;

private:
    void Init() override;
    void SetUpPool(const Pool& pool);
    /// As `FindPool`, but a missing one is logged.
    GOPool* RequirePool(std::string_view tag) const;

    Ref<Camera> Cam;
    std::map<std::string, std::unique_ptr<GOPool>, std::less<>> PoolDict;
    std::map<std::string, Ref<SceneObject>, std::less<>> SceneObjDic;
};

}  // namespace Tolvex
